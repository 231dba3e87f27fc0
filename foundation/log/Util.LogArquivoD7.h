#pragma once
// The older daily text log, kept for the code that still writes to it. Same folder and file names as
// Util.LogArquivo ("<program folder>log/Log<prefix><yyyymmdd>.txt"), a shorter line without the version
// text and with the level unpadded:
//   2026-12-16 09:15:02 00001A2C INFO : [TNFSeController                 ] Lote enviado
//
// Every call returns at once: lines are queued and written by the instance's own worker thread. Logging
// never raises; a line that cannot be written is lost. ValidaLogs archives oversized log files (over
// 10,485,760 bytes) into "<name>-<yyyy-mm-dd>.zip" beside them, on a thread of its own.
#include <QString>
#include <exception>
#include <functional>
#include <memory>

class QDate;
class QDateTime;

namespace Util::LogArquivoD7 {

// Files larger than this are archived by ValidaLogs; a file of exactly this size stays.
constexpr qint64 kTamanhoMaximoLog = 10485760;

class TLogArquivo {
public:
    // An empty prefix takes the program's file name without extension. The dated form writes
    // INFO "**** Log iniciado ****" first; the undated one ("Log<prefix>.txt") writes no start line and
    // moves to the dated name at the first change of day.
    explicit TLogArquivo(const QString &pPrefixoLog = QString(), bool pNomeComData = true);
    // Writes INFO "**** Log finalizado ****" and waits for every queued line and archiving in progress.
    ~TLogArquivo();
    TLogArquivo(const TLogArquivo &) = delete;
    TLogArquivo &operator=(const TLogArquivo &) = delete;

    // pObj: the class name of the object that logs; empty writes "*".
    void Debug(const QString &pObj, const QString &pTexto);
    void Info(const QString &pObj, const QString &pTexto);
    void Alerta(const QString &pObj, const QString &pTexto);
    void Erro(const QString &pObj, const QString &pTexto);
    // "Exceção <class>: <message>"
    void AlertaExcecao(const QString &pObj, const std::exception &E);
    void ErroExcecao(const QString &pObj, const std::exception &E);

    QString NomeLog();

    // Archives the oversized files of the log folder on a thread of its own; returns at once.
    void ValidaLogs();

    // Waits until every line queued so far is written and every archiving started so far has ended.
    void Flush();

private:
    struct TImpl;
    std::unique_ptr<TImpl> d;
};

// The shared instance, dated, without prefix; created on first use and kept until the process ends.
TLogArquivo &RetornaLogArquivoD7();

// What the archiving thread runs, on the calling thread: every "*.txt*" file of `pPastaLog` over
// kTamanhoMaximoLog goes into "<pPastaLog><name without extension>-<pHoje as yyyy-MM-dd>.zip" under its
// own name and is then removed. A file whose archive cannot be written stays. Raises nothing.
void ArquivaLogsGrandes(const QString &pPastaLog, const QDate &pHoje);

// Test hook: the clock of these logs (local date and time). An empty function restores the real one.
void SetRelogio(std::function<QDateTime()> pRelogio);

} // namespace Util::LogArquivoD7
