#pragma once
// What the two text logs (Util.LogArquivo and Util.LogArquivoD7) share: the replaceable clock, the
// queue with its worker thread that appends the lines to the files, and the pieces of a line that both
// write alike. Each log keeps its own line layout and file names.
#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>

class QDateTime;

namespace LogWriter {

// Local date and time, replaceable by tests. Each log has its own.
class TRelogio {
public:
    QDateTime Agora();
    // An empty function restores the real clock.
    void Define(std::function<QDateTime()> pFuncao);

private:
    std::mutex Lock;
    std::function<QDateTime()> Funcao;
};

// One line and the file it goes to.
struct TLinha {
    QString Arquivo;
    QString Linha;
};

// Queue and worker thread of one log. Lines go to their files in the order they were queued; the lines
// of one file taken together go in one write, so no other writer splits them. Nothing here raises: a line
// that cannot be written is lost.
class TEscritor {
public:
    explicit TEscritor(TRelogio &pRelogio);
    // Encerra.
    ~TEscritor();
    TEscritor(const TEscritor &) = delete;
    TEscritor &operator=(const TEscritor &) = delete;

    // Reads the clock and builds the line with `pMonta` under the queue lock, so the file keeps the lines
    // in the order of their times. The thread starts with the first line.
    void Escreve(const std::function<TLinha(const QDateTime &pQuando)> &pMonta) noexcept;

    // Waits until every line queued so far has been written (or given up).
    void Flush();

    // Writes what is queued and ends the thread.
    void Encerra();

private:
    struct TImpl;
    std::unique_ptr<TImpl> d;
};

// "yyyy-MM-dd hh:mm:ss"
QString TextoQuando(const QDateTime &pQuando);
// Thread id as eight upper-case hex digits.
QString TextoThread(quint64 pThread);
// The origin padded to 32 columns; empty becomes "*".
QString TextoOrigem(const QString &pOrigem);
// "Exceção <class>: <message>"
QString TextoExcecao(const std::exception &E);

} // namespace LogWriter
