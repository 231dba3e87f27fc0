#pragma once
// Usage analytics: reports that a routine (screen) was opened.
//
//   uThreadDataAnalyticsRest::TThreadDataAnalyticsRest::EnviaRotina(QStringLiteral("UFrmCadClie"), Caption());
//
// The call returns at once and never raises; the message is posted by a thread of its own, bounded by
// ANALYTICS_TIMEOUT_MS. The service address (setting ANALYTICS_URL) and the Authorization value
// (ANALYTICS_AUTHORIZATION) are empty unless the installation sets them, and with no address nothing
// leaves the machine.
#include <QString>
#include <functional>

namespace uThreadDataAnalyticsRest {

enum class TTipoEvento { Rotina, teInformacao, teAlerta, teErro };

// The logged company as the message shows it.
struct TEmpresaLogada {
    QString CNPJ; // CNPJ or CPF, digits
    QString Nome;
};

class TThreadDataAnalyticsRest {
public:
    TThreadDataAnalyticsRest() = default;

    static void EnviaRotina(const QString &pUnit, const QString &pRotina) noexcept;

    // The JSON message of a routine event, members in the service's order. Raises when no company is logged.
    static QString GeraCorpoRotina(const QString &pUnit, const QString &pRotina);

    TTipoEvento TipoEvento() const { return vTipoEvento; }
    void setTipoEvento(TTipoEvento pTipo) { vTipoEvento = pTipo; }
    QString CorpoRequisicao() const { return vCorpoRequisicao; }
    void setCorpoRequisicao(const QString &pCorpo) { vCorpoRequisicao = pCorpo; }

    // What the thread runs: posts the event; every failure is swallowed.
    void Execute() noexcept;

    // Waits until no send is in progress; false when some is still running after `pTempoMs`.
    static bool AguardaEnvios(int pTempoMs);

    // Where the logged company comes from (the session). Without a source, or when it raises, no company
    // is logged and nothing is sent.
    static void setFonteEmpresa(std::function<TEmpresaLogada()> pFonte);

private:
    void EnviaEvento();

    TTipoEvento vTipoEvento = TTipoEvento::Rotina;
    QString vCorpoRequisicao;
};

} // namespace uThreadDataAnalyticsRest
