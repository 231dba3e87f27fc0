#include "foundation/web/uThreadDataAnalyticsRest.h"
#include "foundation/helpers/Util.Enum.h"
#include "foundation/helpers/Util.Funcoes.h"
#include "foundation/web/BO.REST.h"
#include "foundation/web/Util.REST.h"
#include "platform/os/Os.h"
#include "platform/rtl/Exception.h"
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace uThreadDataAnalyticsRest {

namespace {

constexpr int kTempoLimitePadraoMs = 10000;
constexpr int kEsperaNoEncerramentoMs = 3000;

// Sends in progress. Never freed: a send may still be ending while the process goes down.
struct TEstado {
    std::mutex Lock;
    std::condition_variable Terminou;
    int Ativos = 0;
    bool Encerrando = false;
    std::function<TEmpresaLogada()> FonteEmpresa;
};

TEstado &Estado()
{
    static TEstado *const estado = new TEstado;
    return *estado;
}

// At the end of the program no send may be left on the network: abort them and let their threads end.
void EncerraEnvios()
{
    {
        TEstado &e = Estado();
        std::lock_guard<std::mutex> l(e.Lock);
        e.Encerrando = true;
    }
    BO::REST::TRESTBO::EncerraRequisicoes();
    TThreadDataAnalyticsRest::AguardaEnvios(kEsperaNoEncerramentoMs);
}

QString TextoJSON(const QString &valor)
{
    const QByteArray texto = QJsonDocument(QJsonArray{valor}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(texto.mid(1, texto.size() - 2));
}

int TempoLimite()
{
    bool ok = false;
    const int ms =
        Os::Setting(QStringLiteral("ANALYTICS_TIMEOUT_MS"), QString::number(kTempoLimitePadraoMs)).toInt(&ok);
    return ok && ms > 0 ? ms : kTempoLimitePadraoMs;
}

} // namespace

QString TThreadDataAnalyticsRest::GeraCorpoRotina(const QString &pUnit, const QString &pRotina)
{
    std::function<TEmpresaLogada()> fonte;
    {
        TEstado &e = Estado();
        std::lock_guard<std::mutex> l(e.Lock);
        fonte = e.FonteEmpresa;
    }
    if (!fonte)
        throw Rtl::Exception(QStringLiteral("Filial Logada não definida."));
    const TEmpresaLogada empresa = fonte();

    const std::pair<const char *, QString> membros[] = {
        {"nomeUsuario", Util::Funcoes::TFuncoes::get().RetornaNomeUsuarioMaquina()},
        {"unit", pUnit},
        {"rotina", pRotina},
        {"cnpj", Util::Funcoes::TFuncoes::get().FormataCNPJCPF(empresa.CNPJ)},
        {"nomeCnpj", empresa.Nome},
        {"versao", Util::Enum::TextoVersao()},
    };
    QString corpo = QStringLiteral("{");
    for (const auto &[nome, valor] : membros) {
        if (corpo.size() > 1)
            corpo += u',';
        corpo += u'"' + QLatin1String(nome) + QStringLiteral("\":") + TextoJSON(valor);
    }
    return corpo + u'}';
}

void TThreadDataAnalyticsRest::EnviaRotina(const QString &pUnit, const QString &pRotina) noexcept
{
    try {
        // Nothing leaves the machine until the installation names the service.
        if (Os::Setting(QStringLiteral("ANALYTICS_URL"), QString()).trimmed().isEmpty())
            return;
        auto evento = std::make_unique<TThreadDataAnalyticsRest>();
        evento->setTipoEvento(TTipoEvento::Rotina);
        evento->setCorpoRequisicao(GeraCorpoRotina(pUnit, pRotina));

        static std::once_flag registrado;
        if (QCoreApplication::instance())
            std::call_once(registrado, [] { qAddPostRoutine(EncerraEnvios); });

        TEstado &e = Estado();
        {
            std::lock_guard<std::mutex> l(e.Lock);
            if (e.Encerrando)
                return;
            ++e.Ativos;
        }
        try {
            std::thread([evento = std::move(evento)] {
                evento->Execute();
                TEstado &e = Estado();
                std::lock_guard<std::mutex> l(e.Lock);
                --e.Ativos;
                e.Terminou.notify_all();
            }).detach();
        } catch (...) {
            std::lock_guard<std::mutex> l(e.Lock);
            --e.Ativos;
            e.Terminou.notify_all();
        }
    } catch (...) {
        // No company logged, no thread available: the event is simply not reported.
    }
}

void TThreadDataAnalyticsRest::Execute() noexcept
{
    try {
        EnviaEvento();
    } catch (...) {
        // The answer, or its absence, is of no interest to anyone.
    }
}

void TThreadDataAnalyticsRest::EnviaEvento()
{
    Util::REST::TRESTBuilder construtor;
    construtor.Tipo(Model::REST::TRESTRequestType::RequestPOST)
        .UrlBase(Os::Setting(QStringLiteral("ANALYTICS_URL"), QString()))
        .Rota(vTipoEvento == TTipoEvento::Rotina ? QStringLiteral("/rotina") : QString())
        .CorpoJSON(vCorpoRequisicao)
        .Autenticacao(Os::Setting(QStringLiteral("ANALYTICS_AUTHORIZATION"), QString()));
    auto executor = construtor.GeraExecutor();
    executor->setTempoLimite(TempoLimite());
    executor->Executa();
}

bool TThreadDataAnalyticsRest::AguardaEnvios(int pTempoMs)
{
    TEstado &e = Estado();
    std::unique_lock<std::mutex> l(e.Lock);
    return e.Terminou.wait_for(l, std::chrono::milliseconds(pTempoMs), [&e] { return e.Ativos == 0; });
}

void TThreadDataAnalyticsRest::setFonteEmpresa(std::function<TEmpresaLogada()> pFonte)
{
    TEstado &e = Estado();
    std::lock_guard<std::mutex> l(e.Lock);
    e.FonteEmpresa = std::move(pFonte);
}

} // namespace uThreadDataAnalyticsRest
