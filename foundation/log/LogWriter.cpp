#include "foundation/log/LogWriter.h"
#include "platform/rtl/Exception.h"
#include <QDateTime>
#include <QFile>
#include <QRandomGenerator>
#include <QStringEncoder>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <thread>

namespace LogWriter {

namespace {

constexpr int kTentativasAbertura = 16;
constexpr int kLarguraOrigem = 32;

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

QDateTime TRelogio::Agora()
{
    std::function<QDateTime()> funcao;
    {
        std::lock_guard<std::mutex> lock(Lock);
        funcao = Funcao;
    }
    return funcao ? funcao() : QDateTime::currentDateTime();
}

void TRelogio::Define(std::function<QDateTime()> pFuncao)
{
    std::lock_guard<std::mutex> lock(Lock);
    Funcao = std::move(pFuncao);
}

struct TEscritor::TImpl {
    explicit TImpl(TRelogio &relogio) : Relogio(relogio) {}

    TRelogio &Relogio;
    std::mutex FilaLock;
    std::condition_variable TemTrabalho;
    std::condition_variable Ociosa;
    std::deque<TLinha> Fila;
    bool Gravando = false;
    bool Parar = false;
    std::thread Trabalhador;

    void Executa()
    {
        QStringEncoder codificador(QStringConverter::System);
        for (;;) {
            std::deque<TLinha> lote;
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

    static void Grava(const std::deque<TLinha> &lote, QStringEncoder &codificador)
    {
        QString nomeAtual;
        QByteArray dados;
        for (const TLinha &l : lote) {
            if (l.Arquivo != nomeAtual && !dados.isEmpty()) {
                GravaNoArquivo(nomeAtual, dados);
                dados.clear();
            }
            nomeAtual = l.Arquivo;
            dados += codificador.encode(l.Linha);
        }
        if (!dados.isEmpty())
            GravaNoArquivo(nomeAtual, dados);
    }
};

TEscritor::TEscritor(TRelogio &pRelogio) : d(std::make_unique<TImpl>(pRelogio))
{
}

TEscritor::~TEscritor()
{
    Encerra();
}

void TEscritor::Escreve(const std::function<TLinha(const QDateTime &pQuando)> &pMonta) noexcept
{
    try {
        std::lock_guard<std::mutex> lock(d->FilaLock);
        TLinha linha = pMonta(d->Relogio.Agora());
        if (!d->Trabalhador.joinable())
            d->Trabalhador = std::thread([this] { d->Executa(); });
        d->Fila.push_back(std::move(linha));
        d->TemTrabalho.notify_one();
    } catch (...) {
        // Logging never fails the caller.
    }
}

void TEscritor::Flush()
{
    std::unique_lock<std::mutex> lock(d->FilaLock);
    d->Ociosa.wait(lock, [this] { return d->Fila.empty() && !d->Gravando; });
}

void TEscritor::Encerra()
{
    {
        std::lock_guard<std::mutex> lock(d->FilaLock);
        d->Parar = true;
        d->TemTrabalho.notify_one();
    }
    if (d->Trabalhador.joinable())
        d->Trabalhador.join();
}

QString TextoQuando(const QDateTime &pQuando)
{
    const QDate dia = pQuando.date();
    const QTime hora = pQuando.time();
    return QString::asprintf("%04d-%02d-%02d %02d:%02d:%02d", dia.year(), dia.month(), dia.day(), hora.hour(),
                             hora.minute(), hora.second());
}

QString TextoThread(quint64 pThread)
{
    return QStringLiteral("%1").arg(pThread, 8, 16, QLatin1Char('0')).toUpper();
}

QString TextoOrigem(const QString &pOrigem)
{
    return pOrigem.isEmpty() ? QStringLiteral("*") : pOrigem.leftJustified(kLarguraOrigem);
}

QString TextoExcecao(const std::exception &E)
{
    return QStringLiteral("Exceção %1: %2").arg(Rtl::ExceptionClassName(E), Rtl::ExceptionMessage(E));
}

} // namespace LogWriter
