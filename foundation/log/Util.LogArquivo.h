#pragma once
// Daily text log: one file per program and day, "<program folder>log/Log<prefix><yyyymmdd>.txt".
//
// Every call returns at once: the line is queued and written by the instance's own worker thread, so
// lines are whole and the calls of one thread reach the file in their order. Logging never raises and
// never reports failures; a line that cannot be written is lost.
//
// The origin is the class name of the object that logs; callers pass their own, e.g.
//   Util::LogArquivo::RetornaLogArquivo().Debug(QStringLiteral("TConexao"), QStringLiteral("CarregaParametros"));
// An empty origin writes "*".
#include <QString>
#include <exception>
#include <functional>
#include <memory>

class QDateTime;

namespace Util::LogArquivo {

class TLogArquivo {
public:
    // An empty prefix takes the program's file name without extension.
    explicit TLogArquivo(const QString &pPrefixoLog = QString());
    // Writes INFO "**** Log finalizado ****" and waits until every queued line is in the file.
    ~TLogArquivo();
    TLogArquivo(const TLogArquivo &) = delete;
    TLogArquivo &operator=(const TLogArquivo &) = delete;

    void Debug(const QString &pObj, const QString &pTexto);
    void Info(const QString &pObj, const QString &pTexto);
    void Alerta(const QString &pObj, const QString &pTexto);
    void Erro(const QString &pObj, const QString &pTexto);
    // "Exceção <class>: <message>"
    void AlertaExcecao(const QString &pObj, const std::exception &E);
    void ErroExcecao(const QString &pObj, const std::exception &E);

    // Today's file name; switches to the new day's file once the day has changed.
    QString NomeLog();

    bool LogAtivo() const;
    void setLogAtivo(bool pAtivo);

    // Waits until every line queued so far has been written (or given up).
    void Flush();

private:
    struct TImpl;
    std::unique_ptr<TImpl> d;
};

// The program's shared log, created on first use without a prefix and kept until the process ends.
TLogArquivo &RetornaLogArquivo();

// Test hook: the clock every log reads (local date and time). An empty function restores the real one.
void SetRelogio(std::function<QDateTime()> pRelogio);

} // namespace Util::LogArquivo
