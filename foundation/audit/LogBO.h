#pragma once
// The audit trail of user actions: one MOVLOG row per audited action on a business record. Callers that
// honour the installation's choice test PARACAD.USARLOG first; RegistraLog itself always writes.
//
//   LogBO::TLogBO::get().RegistraLog("PRODUTO", codProd, UMovlog::tpAlteracao, "Preço alterado");
#include "foundation/audit/UMovlog.h"
#include <QString>

namespace LogBO {

class TLogBO {
public:
    static TLogBO &getInstancia();
    static TLogBO &get() { return getInstancia(); }

    TLogBO(const TLogBO &) = delete;
    TLogBO &operator=(const TLogBO &) = delete;

    // Writes the row on the shared connection, in its current transaction: the table upper-cased, the
    // server's date and time, the local time, the session's user and system. Raises "Falha ao registrar
    // Log da movimentação." with the reason; nothing is written then.
    bool RegistraLog(const QString &pTabela, const QString &pChave, UMovlog::TTipoAcaoLog pAcao, const QString &pObs);
    // A row matches the condition (a literal SQL fragment); false for an empty one without asking.
    bool ExisteLog(const QString &pFiltro);

private:
    TLogBO() = default;
};

} // namespace LogBO
