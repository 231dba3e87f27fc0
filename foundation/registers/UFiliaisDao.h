#pragma once
// Data access of FILIAIS. Reading a company also reads its city and its state.
#include <QString>
#include <memory>

namespace Db {
class TClientDataSet;
class TConnection;
} // namespace Db
namespace UFiliais {
class TFiliais;
class TColFiliais;
} // namespace UFiliais

namespace UFiliaisDao {

class TFiliaisDao {
public:
    explicit TFiliaisDao(Db::TConnection *pConexao) : pConexao(pConexao) {}

    // Reads give new objects, or null when no row matches. Conditions are literal SQL.
    std::unique_ptr<UFiliais::TFiliais> FRetorna(const QString &pCodempresa);
    // pWhere without its WHERE keyword; without pOrdenarPor the companies come in code order.
    std::unique_ptr<UFiliais::TColFiliais> FRetornaColecao(const QString &pWhere = QString(),
                                                           const QString &pOrdenarPor = QString());
    // vWhere is a complete clause, WHERE included.
    std::unique_ptr<UFiliais::TFiliais> fRetornaWhere(const QString &vWhere);
    // The columns pCampos of the matching companies into pClient, by code (pOrdem not 0) or by name.
    void CarregaLista(const QString &pCampos, const QString &pCondicao, Db::TClientDataSet &pClient, quint8 pOrdem);

    bool FInsere(const UFiliais::TFiliais &vpObjFiliais);
    bool FInsereColecao(const UFiliais::TColFiliais &vpColeFiliais);
    bool FUpdate(const UFiliais::TFiliais &vpObjFiliais);
    bool FUpdateColecao(const UFiliais::TColFiliais &vpColeFiliais);
    bool FDeleta(const QString &pCodempresa);

    // Single columns of a company; empty when the company does not exist.
    QString RetornaCgcFilial(const QString &pCodempresa);
    QString retornaRegimeTributario(const QString &pCodEmpresa);
    QString RetornaEstadoFilial(const QString &pCodempresa);

    // The company's special regime of kind 1 is in force today.
    bool EmpresaEstaComRegimeEspecialValido(const QString &pCodempresa);
    // Writes only TOKEN_AUTOCENTER; false, with nothing run, without a record.
    bool UpdateTokenAutoCenter(const UFiliais::TFiliais *pFilial);

private:
    QString RetornaCampo(const QString &pCampo, const QString &pCodempresa);

    Db::TConnection *pConexao;
};

} // namespace UFiliaisDao
