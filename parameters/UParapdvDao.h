#pragma once
// Data access of PARAPDV, the one-row table of point-of-sale parameters. Its own operations are written
// out over the record's column map (no key: the update and the delete act on every row); the generic
// data access of its base works on the same table through the record's properties.
#include "foundation/data/UGenericDAO.h"
#include <QString>
#include <memory>

namespace UParapdv {
class TParapdv;
class TColParapdv;
} // namespace UParapdv

namespace UParapdvDao {

class TParapdvDao : public UGenericDAO::TGenericDAO {
public:
    // The connection is used, never owned.
    explicit TParapdvDao(Db::TConnection *pConexao);

    // The first row; null for an empty table. Every column must exist.
    std::unique_ptr<UParapdv::TParapdv> FRetorna();
    // Every row in the order of the result set; null for an empty table.
    std::unique_ptr<UParapdv::TColParapdv> FRetornaColecao();

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TParapdvDao." with the reason.
    bool FInsere(const UParapdv::TParapdv &pObjParapdv);
    bool FUpdate(const UParapdv::TParapdv &pObjParapdv);
    bool FDeleta();
    // One write per element in order, in one transaction; false at the first that writes nothing.
    bool FInsereColecao(const UParapdv::TColParapdv &pColParapdv);
    bool FUpdateColecao(const UParapdv::TColParapdv &pColParapdv);

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();
    bool Grava(const QString &pSql, const QString &pAcao, const UParapdv::TParapdv *pObjParapdv);
};

} // namespace UParapdvDao
