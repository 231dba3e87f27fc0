#pragma once
// Data access of PARACAD, the one-row table of registration parameters. Statements have no key: the
// update and the delete act on every row.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParacad {
class TParacad;
class TColParacad;
} // namespace UParacad

namespace UParacadDao {

class TParacadDao {
public:
    // The connection is used, never owned.
    explicit TParacadDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The first row (constructor defaults where an optional column is missing); null for an empty table.
    std::unique_ptr<UParacad::TParacad> FRetorna();
    // Every row in the order of the result set; null for an empty table.
    std::unique_ptr<UParacad::TColParacad> FRetornaColecao();

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TParacadDao." with the reason.
    bool FInsere(const UParacad::TParacad &pObjParacad);
    bool FUpdate(const UParacad::TParacad &pObjParacad);
    bool FDeleta();
    // One write per element in order; false at the first that writes nothing (true for an empty list).
    bool FInsereColecao(const UParacad::TColParacad &pColParacad);
    bool FUpdateColecao(const UParacad::TColParacad &pColParacad);

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();
    bool Grava(const QString &pSql, const QString &pAcao, const UParacad::TParacad *pObjParacad);

    Db::TConnection *vConexao;
};

} // namespace UParacadDao
