#pragma once
// Data access of PRAZOSCONTRAENTREGA, the payment terms that are cash on delivery, keyed by company and
// term code.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UPrazoscontraentrega {
class TPrazoscontraentrega;
class TColPrazoscontraentrega;
} // namespace UPrazoscontraentrega

namespace UPrazoscontraentregaDao {

class TPrazoscontraentregaDao {
public:
    // The connection is used, never owned.
    explicit TPrazoscontraentregaDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // Every term, or those the condition (a full clause, "Where ...") selects; null when none.
    std::unique_ptr<UPrazoscontraentrega::TColPrazoscontraentrega> RetornaColecao(const QString &pCondicao = QString());
    // The company's terms ordered by term code; null, without a query, for a blank company code.
    std::unique_ptr<UPrazoscontraentrega::TColPrazoscontraentrega> RetornaColecaoPorEmpresa(const QString &pCodempresa);
    // That term of the company; null when none.
    std::unique_ptr<UPrazoscontraentrega::TPrazoscontraentrega> Retorna(const QString &pCodempresa,
                                                                        const QString &pCodprazo);

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TPrazoscontraentregaDao." with the reason.
    bool Insere(const UPrazoscontraentrega::TPrazoscontraentrega &pObj);
    // Writes the record's values into its row (both columns are the key): true when that row exists.
    bool Update(const UPrazoscontraentrega::TPrazoscontraentrega &pObj);
    // One write per element in order, in one transaction; false at the first that writes nothing.
    bool InsereColecao(const UPrazoscontraentrega::TColPrazoscontraentrega &pCol);
    bool UpdateColecao(const UPrazoscontraentrega::TColPrazoscontraentrega &pCol);
    bool Deleta(const QString &pCodempresa, const QString &pCodprazo);
    bool DeletaPorEmpresa(const QString &pCodempresa);

private:
    Db::TConnection *vConexao;
};

} // namespace UPrazoscontraentregaDao
