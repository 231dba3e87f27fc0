#pragma once
// Data access of PARANFCE, the NFC-e parameters per company (key CODEMPRESA). The newer columns are read only
// when the database has them (the list read requires four of them that the single read does not);
// ENDERECOAPI is read, never written. The CSC token and API password are kept as the back office writes them,
// but never shown in an error text.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParanfce {
class TParanfce;
class TColParanfce;
} // namespace UParanfce

namespace UParanfceDao {

class TParanfceDao {
public:
    // The connection is used, never owned.
    explicit TParanfceDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The company's row (the code bound unchanged); null when it has none.
    std::unique_ptr<UParanfce::TParanfce> FRetorna(const QString &pCodempresa);
    // Every row in the order of the result set; null for an empty table.
    std::unique_ptr<UParanfce::TColParanfce> FRetornaColecao();

    // Each true when the database reports at least one row written (an update or delete of a company
    // without a row is false); failures raise "Ocorreu um erro ao tentar ... os dados da TParanfceDao." with
    // the reason. The update takes the key from the record.
    bool FInsere(const UParanfce::TParanfce &pParanfce);
    bool FUpdate(const UParanfce::TParanfce &pParanfce);
    bool FDeleta(const QString &pCodempresa);
    // One write per element in order, in one transaction; false at the first that writes nothing (true for an
    // empty list).
    bool FInsereColecao(const UParanfce::TColParanfce &pParanfce);
    bool FUpdateColecao(const UParanfce::TColParanfce &pParanfce);

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();
    bool Grava(const QString &pSql, const QString &pAcao, const UParanfce::TParanfce *pRegistro,
               const QString &pCodempresa = QString());

    Db::TConnection *vConexao;
};

} // namespace UParanfceDao
