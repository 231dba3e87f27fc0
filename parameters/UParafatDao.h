#pragma once
// Data access of PARAFAT, the one-row table of billing parameters. Statements have no key: the update
// and the delete act on every row. Writes answer whether a row changed.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParafat {
class TParafat;
class TColParafat;
} // namespace UParafat
namespace UPadraoParametros {
class TMapaColunas;
}

namespace UParafatDao {

class TParafatDao {
public:
    // The connection is used, never owned.
    explicit TParafatDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The first row (constructor defaults where an optional column is missing); null for an empty table.
    std::unique_ptr<UParafat::TParafat> FRetorna();
    // Every row in the order of the result set; null for an empty table.
    std::unique_ptr<UParafat::TColParafat> FRetornaColecao();

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TParafatDao." with the reason.
    bool FInsere(const UParafat::TParafat &pObjParafat);
    bool FUpdate(const UParafat::TParafat &pObjParafat);
    bool FDeleta();
    // One write per element in order, in one transaction; false at the first that writes nothing (true
    // for an empty list).
    bool FInsereColecao(const UParafat::TColParafat &pColParafat);
    bool FUpdateColecao(const UParafat::TColParafat &pColParafat);

    // The columns and how each is read and bound.
    static const UPadraoParametros::TMapaColunas &Mapa();

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();

    Db::TConnection *vConexao;
};

} // namespace UParafatDao
