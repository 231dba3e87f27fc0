#pragma once
// The audit of sale-document cancellations (AUDITORIA), written by the billing cancellation and the PDV,
// listed by the cancellation screens.
#include <QString>

namespace UAuditoria {
class TAuditoria;
}
namespace Db {
class TClientDataSet;
}

namespace AuditoriaBO {

class TAuditoriaBO {
public:
    static TAuditoriaBO &getInstancia();
    static TAuditoriaBO &get() { return getInstancia(); }

    TAuditoriaBO(const TAuditoriaBO &) = delete;
    TAuditoriaBO &operator=(const TAuditoriaBO &) = delete;

    // Inserts the record (it stays the caller's) on the shared connection, in its current transaction;
    // false, writing nothing, for no record. Raises "Falha ao registrar Log da movimentação." with the reason.
    bool RegistraAuditoria(UAuditoria::TAuditoria *pAuditoria);
    // A row matches the condition (a literal SQL fragment); false for an empty one without asking.
    bool ExisteAuditoria(const QString &pFiltro);
    // Loads the cancellation list matching the condition into the in-memory dataset.
    void CarregaDocumentos(Db::TClientDataSet &pDados, const QString &pCondicao);

private:
    TAuditoriaBO() = default;
};

} // namespace AuditoriaBO
