#pragma once
// Data access of ALIQFCPPORUF, the FCP rate of a product per state, on the generic data access (its
// failure texts). The state's generic FCP rate is read by any product of it.
#include "foundation/data/UGenericDAO.h"
#include <QString>
#include <memory>

namespace UAliquotaFCPModel {
class TColAliquotaFCPModel;
}

namespace UAliquotaFCPDao {

class TAliquotaFCPDao : public UGenericDAO::TGenericDAO {
public:
    explicit TAliquotaFCPDao(Db::TConnection *pConexao);

    // Every state of the product; null when none.
    std::unique_ptr<UAliquotaFCPModel::TColAliquotaFCPModel> carregarAliq(const QString &pCodProd);
    // The rate of the product in the state; 0 without a row.
    double retornaAliquota(const QString &pCodProd, const QString &pUF);
    bool deletarAliq(const QString &pCodProd, const QString &pUF);
    // Update-or-insert of every element marked "S", in list order and one transaction (joining the
    // caller's); false at the first write that changes nothing. No marked element: true, nothing written.
    bool gravarAliq(const UAliquotaFCPModel::TColAliquotaFCPModel &pAliquotas);

private:
    static QString Condicao(const QString &pCodProd, const QString &pUF);
};

} // namespace UAliquotaFCPDao
