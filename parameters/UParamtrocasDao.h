#pragma once
// Data access of PARAMTROCAS, the one-row table of product-exchange parameters. Statements have no key:
// the update and the delete act on every row. The display masks and INFORMARVENDEDOR are read, never
// written: a save leaves their stored values as they are.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParamtrocas {
class TParamtrocas;
class TColParamtrocas;
} // namespace UParamtrocas

namespace UParamtrocasDao {

class TParamtrocasDao {
public:
    // The connection is used, never owned.
    explicit TParamtrocasDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The first row (constructor defaults where a newer column is missing); null for an empty table.
    std::unique_ptr<UParamtrocas::TParamtrocas> FRetorna();
    // Every row in the order of the result set; null for an empty table.
    std::unique_ptr<UParamtrocas::TColParamtrocas> FRetornaColecao();

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TParamtrocasDao." with the reason.
    bool FInsere(const UParamtrocas::TParamtrocas &pObjParamtrocas);
    bool FUpdate(const UParamtrocas::TParamtrocas &pObjParamtrocas);
    bool FDeleta();
    // One write per element in order, in one transaction; false at the first that writes nothing.
    bool FInsereColecao(const UParamtrocas::TColParamtrocas &pColParamtrocas);
    bool FUpdateColecao(const UParamtrocas::TColParamtrocas &pColParamtrocas);

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();
    bool Grava(const QString &pSql, const QString &pAcao, const UParamtrocas::TParamtrocas *pObjParamtrocas);

    Db::TConnection *vConexao;
};

} // namespace UParamtrocasDao
