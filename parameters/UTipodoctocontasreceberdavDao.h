#pragma once
// Data access of TIPODOCTOCONTASRECEBERDAV, the receivable document types of each company's DAV: one row per company.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UTipodoctocontasreceberdav {
class TTipodoctocontasreceberdav;
class TColTipodoctocontasreceberdav;
} // namespace UTipodoctocontasreceberdav

namespace UTipodoctocontasreceberdavDao {

class TTipodoctocontasreceberdavDao {
public:
    // The connection is used, never owned.
    explicit TTipodoctocontasreceberdavDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // Every company's row; null when none.
    std::unique_ptr<UTipodoctocontasreceberdav::TColTipodoctocontasreceberdav> FRetornaColecao();
    // The company's row; null when it has none.
    std::unique_ptr<UTipodoctocontasreceberdav::TTipodoctocontasreceberdav> FRetorna(const QString &pCodempresa);

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TTipodoctocontasreceberdavDao." with the reason.
    bool FInsere(const UTipodoctocontasreceberdav::TTipodoctocontasreceberdav &pObj);
    // The row of the record's company.
    bool FUpdate(const UTipodoctocontasreceberdav::TTipodoctocontasreceberdav &pObj);
    // One write per element in order, in one transaction; false at the first that writes nothing.
    bool FInsereColecao(const UTipodoctocontasreceberdav::TColTipodoctocontasreceberdav &pCol);
    bool FUpdateColecao(const UTipodoctocontasreceberdav::TColTipodoctocontasreceberdav &pCol);
    bool FDeleta(const QString &pCodempresa);

private:
    Db::TConnection *vConexao;
};

} // namespace UTipodoctocontasreceberdavDao
