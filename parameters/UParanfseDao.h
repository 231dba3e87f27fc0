#pragma once
// Data access of PARANFSE, the NFS-e parameters per company (key CODEMPRESA). The newer columns are read only
// when the database has them; TIMEOUT is read, never written. The city-hall password is kept as the back
// office writes it, but never shown in an error text.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParanfse {
class TParanfse;
class TColParanfse;
} // namespace UParanfse

namespace UParanfseDao {

class TParanfseDao {
public:
    // The connection is used, never owned.
    explicit TParanfseDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The company's row (the code bound unchanged); null when it has none.
    std::unique_ptr<UParanfse::TParanfse> FRetorna(const QString &pCodempresa);
    // Every row in the order of the result set; null for an empty table.
    std::unique_ptr<UParanfse::TColParanfse> FRetornaColecao();

    // Each true when the database reports at least one row written (an update or delete of a company
    // without a row is false); failures raise "Ocorreu um erro ao tentar ... os dados da TParanfseDao." with
    // the reason. The update takes the key from the record.
    bool FInsere(const UParanfse::TParanfse &pParanfse);
    bool FUpdate(const UParanfse::TParanfse &pParanfse);
    bool FDeleta(const QString &pCodempresa);
    // One write per element in order, in one transaction; false at the first that writes nothing (true for an
    // empty list).
    bool FInsereColecao(const UParanfse::TColParanfse &pParanfse);
    bool FUpdateColecao(const UParanfse::TColParanfse &pParanfse);
    // The city-hall identifier (PREFEITURA) of the company; 0 for a blank code (nothing is asked), a company
    // without a row, or a NULL column. A failure raises "Houve um erro ao consultar o ID da prefeitura ", CR,
    // the reason, CR and the error's class name.
    int RetornaIDPrefeitura(const QString &pCodEmpresa);

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();
    bool Grava(const QString &pSql, const QString &pAcao, const UParanfse::TParanfse *pRegistro,
               const QString &pCodempresa = QString());

    Db::TConnection *vConexao;
};

} // namespace UParanfseDao
