#pragma once
// Data access of PARAPAG, the one-row table of payables parameters. Statements have no key: the update and the
// delete act on every row. PERMITEPARCELASPAGARDATASIGUAIS travels as PARCPAGARIGUAIS.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParapag {
class TParapag;
class TColParapag;
} // namespace UParapag

namespace UParapagDao {

class TParapagDao {
public:
    // The connection is used, never owned.
    explicit TParapagDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The first row; null for an empty table.
    std::unique_ptr<UParapag::TParapag> FRetorna();
    // Every row in the order of the result set; null for an empty table.
    std::unique_ptr<UParapag::TColParapag> FRetornaColecao();

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TParapagDao." with the reason.
    bool FInsere(const UParapag::TParapag &pParapag);
    bool FUpdate(const UParapag::TParapag &pParapag);
    bool FDeleta();
    // One write per element in order, in one transaction; false at the first that writes nothing (true for an
    // empty list).
    bool FInsereColecao(const UParapag::TColParapag &pColecao);
    bool FUpdateColecao(const UParapag::TColParapag &pColecao);

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();
    std::unique_ptr<UParapag::TParapag> Le(const QString &pSql);
    bool Grava(const QString &pSql, const QString &pAcao, const UParapag::TParapag *pRegistro);

    Db::TConnection *vConexao;
};

} // namespace UParapagDao
