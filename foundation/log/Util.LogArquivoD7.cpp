#include "foundation/log/Util.LogArquivoD7.h"
#include "foundation/helpers/Util.Enum.h"
#include "foundation/log/LogWriter.h"
#include "platform/os/Os.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSet>
#include <archive.h>
#include <archive_entry.h>
#include <chrono>
#include <filesystem>
#include <future>
#include <mutex>
#include <vector>

namespace Util::LogArquivoD7 {

using Util::Enum::TTipoLog;

namespace {

// A file being archived is renamed first, so lines logged meanwhile go to a new file instead of being lost.
const QString kSufixoArquivando = QStringLiteral(".arquivando");

// Overlapping archivings (two ValidaLogs, two logs on one folder) would both take a file left
// ".arquivando" and write the same temporary archive: one at a time in the process.
std::mutex gArquivamento;

LogWriter::TRelogio &Relogio()
{
    static LogWriter::TRelogio r;
    return r;
}

QString PastaLog()
{
    return Os::ProgramDir() + QStringLiteral("log/");
}

QString FormataLinha(const QDateTime &quando, quint64 thread, TTipoLog tipo, const QString &origem,
                     const QString &texto)
{
    return LogWriter::TextoQuando(quando) + u' ' + LogWriter::TextoThread(thread) + u' ' +
        Util::Enum::RetornaTextoTipoLog(tipo).trimmed() + QStringLiteral(" : [") + LogWriter::TextoOrigem(origem) +
        QStringLiteral("] ") + texto + QStringLiteral("\r\n");
}

// ---- archiving ----

struct TLiberaLeitura {
    void operator()(archive *a) const { archive_read_free(a); }
};
struct TLiberaEscrita {
    void operator()(archive *a) const { archive_write_free(a); }
};
struct TLiberaEntrada {
    void operator()(archive_entry *e) const { archive_entry_free(e); }
};

// Copies the entries of an existing archive into the one being written; their names go into `nomes`.
bool CopiaEntradas(const QString &zip, archive *destino, QSet<QString> &nomes)
{
    std::unique_ptr<archive, TLiberaLeitura> origem(archive_read_new());
    archive_read_support_format_zip(origem.get());
    if (archive_read_open_filename(origem.get(), QFile::encodeName(zip).constData(), 65536) != ARCHIVE_OK)
        return false;
    archive_entry *entrada = nullptr;
    int r;
    while ((r = archive_read_next_header(origem.get(), &entrada)) == ARCHIVE_OK) {
        const char *nome = archive_entry_pathname_utf8(entrada);
        nomes.insert(QString::fromUtf8(nome ? nome : archive_entry_pathname(entrada)));
        if (archive_write_header(destino, entrada) != ARCHIVE_OK)
            return false;
        const void *bloco = nullptr;
        size_t tamanho = 0;
        la_int64_t deslocamento = 0;
        int d;
        while ((d = archive_read_data_block(origem.get(), &bloco, &tamanho, &deslocamento)) == ARCHIVE_OK)
            if (archive_write_data(destino, bloco, tamanho) < 0)
                return false;
        if (d != ARCHIVE_EOF)
            return false;
    }
    return r == ARCHIVE_EOF;
}

// A name not yet in the archive: "x.txt", then "x-2.txt", "x-3.txt"...
QString NomeLivre(const QString &nome, const QSet<QString> &nomes)
{
    if (!nomes.contains(nome))
        return nome;
    const QFileInfo info(nome);
    const QString sufixo = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidato = info.completeBaseName() + u'-' + QString::number(n) + sufixo;
        if (!nomes.contains(candidato))
            return candidato;
    }
}

// Writes `zip` (keeping what it already holds) with the file `origem` added as `nomeEntrada`.
bool GravaZip(const QString &zip, const QString &origem, const QString &nomeEntrada)
{
    QFile arquivo(origem);
    if (!arquivo.open(QIODevice::ReadOnly))
        return false;
    const QString temporario = zip + QStringLiteral(".tmp");
    std::unique_ptr<archive, TLiberaEscrita> destino(archive_write_new());
    archive_write_set_format_zip(destino.get());
    archive_write_zip_set_compression_deflate(destino.get());
    if (archive_write_open_filename(destino.get(), QFile::encodeName(temporario).constData()) != ARCHIVE_OK)
        return false;
    bool ok = true;
    QSet<QString> nomes;
    if (QFileInfo(zip).isFile())
        ok = CopiaEntradas(zip, destino.get(), nomes);

    if (ok) {
        std::unique_ptr<archive_entry, TLiberaEntrada> entrada(archive_entry_new());
        archive_entry_set_pathname_utf8(entrada.get(), NomeLivre(nomeEntrada, nomes).toUtf8().constData());
        archive_entry_set_filetype(entrada.get(), AE_IFREG);
        archive_entry_set_perm(entrada.get(), 0644);
        archive_entry_set_size(entrada.get(), arquivo.size());
        archive_entry_set_mtime(entrada.get(), QFileInfo(origem).lastModified().toSecsSinceEpoch(), 0);
        ok = archive_write_header(destino.get(), entrada.get()) == ARCHIVE_OK;
        QByteArray bloco;
        while (ok && !arquivo.atEnd()) {
            bloco = arquivo.read(1 << 16);
            if (bloco.isEmpty() && arquivo.error() != QFileDevice::NoError)
                ok = false;
            else if (archive_write_data(destino.get(), bloco.constData(), static_cast<size_t>(bloco.size())) < 0)
                ok = false;
        }
    }
    ok = archive_write_close(destino.get()) == ARCHIVE_OK && ok;
    destino.reset();
    std::error_code erro;
    if (ok)
        std::filesystem::rename(QFile::encodeName(temporario).toStdString(), QFile::encodeName(zip).toStdString(),
                                erro);
    if (!ok || erro) {
        QFile::remove(temporario);
        return false;
    }
    return true;
}

void ArquivaUm(const QFileInfo &info, const QString &pasta, const QDate &hoje)
{
    // A file left renamed by an archiving that did not finish is archived under its own name.
    QString nomeOriginal = info.fileName();
    QString emArquivamento = info.absoluteFilePath();
    if (nomeOriginal.endsWith(kSufixoArquivando)) {
        nomeOriginal.chop(kSufixoArquivando.size());
    } else {
        emArquivamento += kSufixoArquivando;
        if (QFileInfo::exists(emArquivamento) || !QFile::rename(info.absoluteFilePath(), emArquivamento))
            return;
    }
    const QString zip = pasta + QFileInfo(nomeOriginal).completeBaseName() + u'-' +
        hoje.toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(".zip");
    if (GravaZip(zip, emArquivamento, nomeOriginal)) {
        QFile::remove(emArquivamento);
    } else if (!QFileInfo::exists(pasta + nomeOriginal)) {
        // Not archived: the file goes back in place, whole.
        QFile::rename(emArquivamento, pasta + nomeOriginal);
    }
}

} // namespace

void ArquivaLogsGrandes(const QString &pPastaLog, const QDate &pHoje)
{
    try {
        std::lock_guard<std::mutex> lock(gArquivamento);
        QString pasta = pPastaLog;
        if (!pasta.endsWith(u'/'))
            pasta += u'/';
        const QFileInfoList arquivos =
            QDir(pasta).entryInfoList({QStringLiteral("*.txt*")}, QDir::Files | QDir::Hidden, QDir::Name);
        for (const QFileInfo &info : arquivos)
            if (info.size() > kTamanhoMaximoLog)
                ArquivaUm(info, pasta, pHoje);
    } catch (...) {
        // Archiving is housekeeping: it never fails anyone.
    }
}

struct TLogArquivo::TImpl {
    QMutex NomeLock;
    QString vNomeArquivoLog;
    QDate vDataLog;
    QString vPrefixoLog;

    LogWriter::TEscritor Escritor{Relogio()};

    std::mutex ArquivamentoLock;
    std::vector<std::future<void>> Arquivamentos;

    QString NomeDatado(const QDate &dia) const
    {
        return PastaLog() + QStringLiteral("Log") + vPrefixoLog + dia.toString(QStringLiteral("yyyyMMdd")) +
            QStringLiteral(".txt");
    }

    QString NomeDoDia(const QDate &dia)
    {
        QMutexLocker lock(&NomeLock);
        if (dia != vDataLog) {
            vDataLog = dia;
            vNomeArquivoLog = NomeDatado(dia);
        }
        return vNomeArquivoLog;
    }

    void EscreveLog(TTipoLog tipo, const QString &origem, const QString &texto) noexcept
    {
        try {
            const quint64 thread = Os::CurrentThreadId();
            // The file is fixed when the line is logged.
            Escritor.Escreve([&](const QDateTime &quando) {
                return LogWriter::TLinha{NomeDoDia(quando.date()), FormataLinha(quando, thread, tipo, origem, texto)};
            });
        } catch (...) {
            // Logging never fails the caller.
        }
    }

    void EscreveExcecao(TTipoLog tipo, const QString &origem, const std::exception &E) noexcept
    {
        try {
            EscreveLog(tipo, origem, LogWriter::TextoExcecao(E));
        } catch (...) {
        }
    }

    void AguardaArquivamentos()
    {
        std::vector<std::future<void>> pendentes;
        {
            std::lock_guard<std::mutex> lock(ArquivamentoLock);
            pendentes.swap(Arquivamentos);
        }
        for (auto &f : pendentes)
            f.wait();
    }
};

TLogArquivo::TLogArquivo(const QString &pPrefixoLog, bool pNomeComData) : d(std::make_unique<TImpl>())
{
    // Statics read until the last line are made first, so they outlive the shared instance.
    Util::Enum::RetornaTextoTipoLog(TTipoLog::Info);
    Relogio();

    d->vPrefixoLog = pPrefixoLog.isEmpty() ? Os::ProgramName() : pPrefixoLog;
    d->vDataLog = Relogio().Agora().date();
    d->vNomeArquivoLog = pNomeComData ? d->NomeDatado(d->vDataLog)
                                      : PastaLog() + QStringLiteral("Log") + d->vPrefixoLog + QStringLiteral(".txt");
    // Also for the undated form: without the folder every line would be lost.
    QDir().mkpath(PastaLog());
    if (pNomeComData)
        d->EscreveLog(TTipoLog::Info, QStringLiteral("TLogArquivo"), QStringLiteral("**** Log iniciado ****"));
}

TLogArquivo::~TLogArquivo()
{
    d->EscreveLog(TTipoLog::Info, QStringLiteral("TLogArquivo"), QStringLiteral("**** Log finalizado ****"));
    d->Escritor.Encerra();
    d->AguardaArquivamentos();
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

void TLogArquivo::ValidaLogs()
{
    try {
        const QString pasta = PastaLog();
        const QDate hoje = Relogio().Agora().date();
        std::lock_guard<std::mutex> lock(d->ArquivamentoLock);
        std::erase_if(d->Arquivamentos, [](const std::future<void> &f) {
            return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
        });
        d->Arquivamentos.push_back(std::async(std::launch::async, [pasta, hoje] { ArquivaLogsGrandes(pasta, hoje); }));
    } catch (...) {
        // No thread to spare: the files wait for the next call.
    }
}

void TLogArquivo::Flush()
{
    d->Escritor.Flush();
    d->AguardaArquivamentos();
}

TLogArquivo &RetornaLogArquivoD7()
{
    static TLogArquivo log;
    return log;
}

void SetRelogio(std::function<QDateTime()> pRelogio)
{
    Relogio().Define(std::move(pRelogio));
}

} // namespace Util::LogArquivoD7
