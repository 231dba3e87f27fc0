#pragma once
// Data access of PARACTB, the one-row table of accounting parameters. Statements have no key: the update and
// the delete act on every row. The four periods are written as dates, without time of day.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParactb {
class TParactb;
class TColParactb;
} // namespace UParactb

namespace UParactbDao {

class TParactbDao {
public:
    // The connection is used, never owned.
    explicit TParactbDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The first row; null for an empty table.
    std::unique_ptr<UParactb::TParactb> Retorna();
    // Every row in the order of the result set; null for an empty table.
    std::unique_ptr<UParactb::TColParactb> RetornaColecao();

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TParactbDao." with the reason.
    bool Insere(const UParactb::TParactb &vpObjParactb);
    bool Update(const UParactb::TParactb &vpObjParactb);
    bool Deleta();
    // One write per element in order, in one transaction; false at the first that writes nothing (true for an
    // empty list).
    bool InsereColecao(const UParactb::TColParactb &pColecao);
    bool UpdateColecao(const UParactb::TColParactb &pColecao);

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();
    std::unique_ptr<UParactb::TParactb> Le(const QString &pSql);
    bool Grava(const QString &pSql, const QString &pAcao, const UParactb::TParactb *pRegistro);

    Db::TConnection *vConexao;
};

} // namespace UParactbDao
