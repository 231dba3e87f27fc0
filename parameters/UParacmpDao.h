#pragma once
// Data access of PARACMP, the one-row table of purchasing parameters. Statements have no key: the update and
// the delete act on every row. Every column must exist.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParacmp {
class TParacmp;
class TColParacmp;
} // namespace UParacmp

namespace UParacmpDao {

class TParacmpDao {
public:
    // The connection is used, never owned.
    explicit TParacmpDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The first row; null for an empty table.
    std::unique_ptr<UParacmp::TParacmp> FRetorna();
    // Every row in the order of the result set; null for an empty table.
    std::unique_ptr<UParacmp::TColParacmp> FRetornaColecao();

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TParacmpDao." with the reason.
    bool FInsere(const UParacmp::TParacmp &pObjParacmp);
    bool FUpdate(const UParacmp::TParacmp &pObjParacmp);
    bool FDeleta();
    // One write per element in order, in one transaction; false at the first that writes nothing (true for an
    // empty list).
    bool FInsereColecao(const UParacmp::TColParacmp &pColecao);
    bool FUpdateColecao(const UParacmp::TColParacmp &pColecao);

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();
    std::unique_ptr<UParacmp::TParacmp> Le(const QString &pSql);
    bool Grava(const QString &pSql, const QString &pAcao, const UParacmp::TParacmp *pRegistro);

    Db::TConnection *vConexao;
};

} // namespace UParacmpDao
