#include "foundation/log/Util.LogArquivo.h"
#include "foundation/connection/Util.Enum.h"
#include "platform/os/Os.h"
#include "platform/rtl/Exception.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace Util::LogArquivo {

using Util::Enum::TTipoLog;

namespace {

constexpr int kTentativasAbertura = 16;
constexpr int kLarguraOrigem = 32;

struct TRelogio {
    QMutex Lock;
    std::function<QDateTime()> Funcao;
};

TRelogio &Relogio()
{
    static TRelogio r;
    return r;
}

QDateTime Agora()
{
    std::function<QDateTime()> funcao;
    {
        TRelogio &r = Relogio();
        QMutexLocker lock(&r.Lock);
        funcao = r.Funcao;
    }
    return funcao ? funcao() : QDateTime::currentDateTime();
}

// One event, captured on the caller's thread.
struct TEvento {
    QDateTime Quando;
    quint64 Thread = 0;
    TTipoLog Tipo = TTipoLog::Info;
    QString Origem;
    QString Texto;
    QString Versao;
};

QString FormataLinha(const TEvento &e)
{
    const QDate dia = e.Quando.date();
    const QTime hora = e.Quando.time();
    const QString quando = QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", dia.year(), dia.month(), dia.day(),
                                             hora.hour(), hora.minute(), hora.second());
    const QString thread = QStringLiteral("%1").arg(e.Thread, 8, 16, QLatin1Char('0')).toUpper();
    const QString origem = e.Origem.isEmpty() ? QStringLiteral("*") : e.Origem.leftJustified(kLarguraOrigem);
    return quando + u' ' + e.Versao + u' ' + thread + u' ' + Util::Enum::RetornaTextoTipoLog(e.Tipo)
           + QStringLiteral(" : [") + origem + QStringLiteral("] ") + e.Texto + QStringLiteral("\r\n");
}

// Appends to the file, creating it when absent. Another writer (another program on the same file) may
// hold it for a moment, hence the short random waits between attempts.
void GravaNoArquivo(const QString &nomeArquivo, const QByteArray &dados)
{
    for (int tentativa = 1; tentativa <= kTentativasAbertura; ++tentativa) {
        QFile arquivo(nomeArquivo);
        if (arquivo.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered)) {
            arquivo.write(dados);
            return;
        }
        if (tentativa < kTentativasAbertura)
            std::this_thread::sleep_for(std::chrono::milliseconds(QRandomGenerator::global()->bounded(1, 17)));
    }
}

} // namespace

struct TLogArquivo::TImpl {
    // File name of the current day; guarded by NomeLock.
    QMutex NomeLock;
    QString vNomeArquivoLog;
    QDate vDataLog;
    QString vPrefixoLog;
    std::atomic<bool> vLogAtivo{true};

    // Queue of the worker.
    std::mutex FilaLock;
    std::condition_variable TemTrabalho;
    std::condition_variable Ociosa;
    std::deque<TEvento> Fila;
    bool Gravando = false;
    bool Parar = false;
    std::thread Trabalhador;

    QString NomeDoDia(const QDate &dia)
    {
        QMutexLocker lock(&NomeLock);
        if (dia != vDataLog || vNomeArquivoLog.isEmpty()) {
            vDataLog = dia;
            vNomeArquivoLog = Os::ProgramDir() + QStringLiteral("log/Log") + vPrefixoLog
                              + dia.toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(".txt");
        }
        return vNomeArquivoLog;
    }

    void EscreveLog(TTipoLog tipo, const QString &origem, const QString &texto) noexcept
    {
        if (!vLogAtivo.load())
            return;
        try {
            TEvento e;
            e.Thread = Os::CurrentThreadId();
            e.Tipo = tipo;
            e.Origem = origem;
            e.Texto = texto;
            e.Versao = Util::Enum::TextoVersao();
            std::lock_guard<std::mutex> lock(FilaLock);
            // Time taken under the queue lock so the lines of the file keep the order of their times.
            e.Quando = Agora();
            if (!Trabalhador.joinable())
                Trabalhador = std::thread([this] { Executa(); });
            Fila.push_back(std::move(e));
            TemTrabalho.notify_one();
        } catch (...) {
            // Logging never fails the caller.
        }
    }

    void Executa()
    {
        QStringEncoder codificador(QStringConverter::System);
        for (;;) {
            std::deque<TEvento> lote;
            {
                std::unique_lock<std::mutex> lock(FilaLock);
                TemTrabalho.wait(lock, [this] { return Parar || !Fila.empty(); });
                if (Fila.empty())
                    return;
                lote.swap(Fila);
                Gravando = true;
            }
            try {
                Grava(lote, codificador);
            } catch (...) {
                // The lines are lost; the log must not take the program down.
            }
            {
                std::lock_guard<std::mutex> lock(FilaLock);
                Gravando = false;
                if (Fila.empty())
                    Ociosa.notify_all();
            }
        }
    }

    // Lines of one file go in one write, so none is split by another writer.
    void Grava(const std::deque<TEvento> &lote, QStringEncoder &codificador)
    {
        QString nomeAtual;
        QByteArray dados;
        for (const TEvento &e : lote) {
            const QString nome = NomeDoDia(e.Quando.date());
            if (nome != nomeAtual && !dados.isEmpty()) {
                GravaNoArquivo(nomeAtual, dados);
                dados.clear();
            }
            nomeAtual = nome;
            dados += codificador.encode(FormataLinha(e));
        }
        if (!dados.isEmpty())
            GravaNoArquivo(nomeAtual, dados);
    }
};

TLogArquivo::TLogArquivo(const QString &pPrefixoLog)
    : d(std::make_unique<TImpl>())
{
    // Statics this object reads until its last line are made first, so they outlive the shared instance.
    Util::Enum::TextoVersao();
    Relogio();

    d->vPrefixoLog = pPrefixoLog.isEmpty() ? Os::ProgramName() : pPrefixoLog;
    d->NomeDoDia(Agora().date());
    QDir().mkpath(Os::ProgramDir() + QStringLiteral("log"));
}

TLogArquivo::~TLogArquivo()
{
    d->EscreveLog(TTipoLog::Info, QStringLiteral("TLogArquivo"), QStringLiteral("**** Log finalizado ****"));
    {
        std::lock_guard<std::mutex> lock(d->FilaLock);
        d->Parar = true;
        d->TemTrabalho.notify_one();
    }
    if (d->Trabalhador.joinable())
        d->Trabalhador.join();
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

namespace {
QString TextoExcecao(const std::exception &E)
{
    return QStringLiteral("Exceção %1: %2").arg(Rtl::ExceptionClassName(E), Rtl::ExceptionMessage(E));
}
} // namespace

void TLogArquivo::AlertaExcecao(const QString &pObj, const std::exception &E)
{
    if (!d->vLogAtivo.load())
        return;
    try {
        d->EscreveLog(TTipoLog::Alerta, pObj, TextoExcecao(E));
    } catch (...) {
    }
}

void TLogArquivo::ErroExcecao(const QString &pObj, const std::exception &E)
{
    if (!d->vLogAtivo.load())
        return;
    try {
        d->EscreveLog(TTipoLog::Erro, pObj, TextoExcecao(E));
    } catch (...) {
    }
}

QString TLogArquivo::NomeLog()
{
    return d->NomeDoDia(Agora().date());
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
    std::unique_lock<std::mutex> lock(d->FilaLock);
    d->Ociosa.wait(lock, [this] { return d->Fila.empty() && !d->Gravando; });
}

TLogArquivo &RetornaLogArquivo()
{
    static TLogArquivo log;
    return log;
}

void SetRelogio(std::function<QDateTime()> pRelogio)
{
    TRelogio &r = Relogio();
    QMutexLocker lock(&r.Lock);
    r.Funcao = std::move(pRelogio);
}

} // namespace Util::LogArquivo
