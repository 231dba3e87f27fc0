#include "foundation/log/Util.LogArquivo.h"
#include "foundation/helpers/Util.Enum.h"
#include "foundation/log/LogWriter.h"
#include "platform/os/Os.h"
#include <QDateTime>
#include <QDir>
#include <QMutex>
#include <QMutexLocker>
#include <atomic>

namespace Util::LogArquivo {

using Util::Enum::TTipoLog;

namespace {

LogWriter::TRelogio &Relogio()
{
    static LogWriter::TRelogio r;
    return r;
}

QString FormataLinha(const QDateTime &quando, const QString &versao, quint64 thread, TTipoLog tipo,
                     const QString &origem, const QString &texto)
{
    return LogWriter::TextoQuando(quando) + u' ' + versao + u' ' + LogWriter::TextoThread(thread) + u' ' +
        Util::Enum::RetornaTextoTipoLog(tipo) + QStringLiteral(" : [") + LogWriter::TextoOrigem(origem) +
        QStringLiteral("] ") + texto + QStringLiteral("\r\n");
}

} // namespace

struct TLogArquivo::TImpl {
    // File name of the current day; guarded by NomeLock.
    QMutex NomeLock;
    QString vNomeArquivoLog;
    QDate vDataLog;
    QString vPrefixoLog;
    std::atomic<bool> vLogAtivo{true};

    LogWriter::TEscritor Escritor{Relogio()};

    QString NomeDoDia(const QDate &dia)
    {
        QMutexLocker lock(&NomeLock);
        if (dia != vDataLog || vNomeArquivoLog.isEmpty()) {
            vDataLog = dia;
            vNomeArquivoLog = Os::ProgramDir() + QStringLiteral("log/Log") + vPrefixoLog +
                dia.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
        }
        return vNomeArquivoLog;
    }

    void EscreveLog(TTipoLog tipo, const QString &origem, const QString &texto) noexcept
    {
        if (!vLogAtivo.load())
            return;
        try {
            const quint64 thread = Os::CurrentThreadId();
            const QString versao = Util::Enum::TextoVersao();
            Escritor.Escreve([&](const QDateTime &quando) {
                return LogWriter::TLinha{NomeDoDia(quando.date()),
                                         FormataLinha(quando, versao, thread, tipo, origem, texto)};
            });
        } catch (...) {
            // Logging never fails the caller.
        }
    }

    void EscreveExcecao(TTipoLog tipo, const QString &origem, const std::exception &E) noexcept
    {
        // Switched off: not even the text is made.
        if (!vLogAtivo.load())
            return;
        try {
            EscreveLog(tipo, origem, LogWriter::TextoExcecao(E));
        } catch (...) {
        }
    }
};

TLogArquivo::TLogArquivo(const QString &pPrefixoLog) : d(std::make_unique<TImpl>())
{
    // Statics this object reads until its last line are made first, so they outlive the shared instance.
    Util::Enum::TextoVersao();
    Relogio();

    d->vPrefixoLog = pPrefixoLog.isEmpty() ? Os::ProgramName() : pPrefixoLog;
    d->NomeDoDia(Relogio().Agora().date());
    QDir().mkpath(Os::ProgramDir() + QStringLiteral("log"));
}

TLogArquivo::~TLogArquivo()
{
    d->EscreveLog(TTipoLog::Info, QStringLiteral("TLogArquivo"), QStringLiteral("**** Log finalizado ****"));
    d->Escritor.Encerra();
}

void TLogArquivo::Debug(const QString &pObj, const QString &pTexto)
{
    d->EscreveLog(TTipoLog::Debug, pObj, pTexto);
}

void TLogArquivo::Info(const QString &pObj, const QString &pTexto)
{
    d->EscreveLog(TTipoLog::Info, pObj, pTexto);
}

void TLogArquivo::Alerta(const QString &pObj, const QString &pTexto)
{
    d->EscreveLog(TTipoLog::Alerta, pObj, pTexto);
}

void TLogArquivo::Erro(const QString &pObj, const QString &pTexto)
{
    d->EscreveLog(TTipoLog::Erro, pObj, pTexto);
}

void TLogArquivo::AlertaExcecao(const QString &pObj, const std::exception &E)
{
    d->EscreveExcecao(TTipoLog::Alerta, pObj, E);
}

void TLogArquivo::ErroExcecao(const QString &pObj, const std::exception &E)
{
    d->EscreveExcecao(TTipoLog::Erro, pObj, E);
}

QString TLogArquivo::NomeLog()
{
    return d->NomeDoDia(Relogio().Agora().date());
}

bool TLogArquivo::LogAtivo() const
{
    return d->vLogAtivo.load();
}

void TLogArquivo::setLogAtivo(bool pAtivo)
{
    d->vLogAtivo.store(pAtivo);
}

void TLogArquivo::Flush()
{
    d->Escritor.Flush();
}

TLogArquivo &RetornaLogArquivo()
{
    static TLogArquivo log;
    return log;
}

void SetRelogio(std::function<QDateTime()> pRelogio)
{
    Relogio().Define(std::move(pRelogio));
}

} // namespace Util::LogArquivo
