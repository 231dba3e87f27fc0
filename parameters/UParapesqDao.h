#pragma once
// Data access of PARAPESQ, the one-row table of product search parameters. Statements have no key: the
// update and the delete act on every row.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParapesq {
class TParapesq;
class TColParapesq;
} // namespace UParapesq

namespace UParapesqDao {

class TParapesqDao {
public:
    // The connection is used, never owned.
    explicit TParapesqDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The first row; null for an empty table.
    std::unique_ptr<UParapesq::TParapesq> FRetorna();
    // Every row in the order of the result set; null for an empty table.
    std::unique_ptr<UParapesq::TColParapesq> FRetornaColecao();

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TParapesqDao." with the reason.
    bool FInsere(const UParapesq::TParapesq &pObjParapesq);
    bool FUpdate(const UParapesq::TParapesq &pObjParapesq);
    bool FDeleta();
    // One write per element in order; false at the first that writes nothing (true for an empty list).
    bool FInsereColecao(const UParapesq::TColParapesq &pColParapesq);
    bool FUpdateColecao(const UParapesq::TColParapesq &pColParapesq);

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();
    bool Grava(const QString &pSql, const QString &pAcao, const UParapesq::TParapesq *pObjParapesq);

    Db::TConnection *vConexao;
};

} // namespace UParapesqDao
