#pragma once
// Data access of PARAINT, the one-row table of integration switches. Statements have no key: the update and
// the delete act on every row.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParaint {
class TParaint;
class TColParaint;
} // namespace UParaint

namespace UParaintDao {

class TParaintDao {
public:
    // The connection is used, never owned.
    explicit TParaintDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The first row; null for an empty table.
    std::unique_ptr<UParaint::TParaint> FRetorna();
    // Every row in the order of the result set; null for an empty table.
    std::unique_ptr<UParaint::TColParaint> FRetornaColecao();

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TParaintDao." with the reason.
    bool FInsere(const UParaint::TParaint &pParaint);
    bool FUpdate(const UParaint::TParaint &pParaint);
    bool FDeleta();
    // One write per element in order, in one transaction; false at the first that writes nothing (true for an
    // empty list).
    bool FInsereColecao(const UParaint::TColParaint &pColecao);
    bool FUpdateColecao(const UParaint::TColParaint &pColecao);

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();
    std::unique_ptr<UParaint::TParaint> Le(const QString &pSql);
    bool Grava(const QString &pSql, const QString &pAcao, const UParaint::TParaint *pRegistro);

    Db::TConnection *vConexao;
};

} // namespace UParaintDao
