#include "platform/os/Process.h"
#include "platform/os/Os.h"
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <csignal>
#include <sys/types.h>
#include <unistd.h>

namespace Os {

namespace {

QByteArray ReadProcFile(qint64 pid, const char *name)
{
    QFile f(QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(name)));
    if (!f.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return QByteArray();
    return f.readAll();
}

// State letter and parent id from /proc/<pid>/stat; the name in parentheses may hold blanks and ')'.
bool ReadStat(qint64 pid, char &state, qint64 &ppid)
{
    const QByteArray stat = ReadProcFile(pid, "stat");
    const qsizetype fecha = stat.lastIndexOf(')');
    if (fecha < 0 || stat.size() < fecha + 4)
        return false;
    const QList<QByteArray> campos = stat.mid(fecha + 2).split(' ');
    if (campos.size() < 2 || campos.at(0).isEmpty())
        return false;
    state = campos.at(0).at(0);
    bool ok = false;
    ppid = campos.at(1).toLongLong(&ok);
    return ok;
}

} // namespace

bool SplitCommandLine(const QString &commandLine, QString &program, QStringList &arguments)
{
    QStringList partes;
    QString atual;
    bool temParte = false;
    bool entreAspas = false;
    for (qsizetype i = 0; i < commandLine.size(); ++i) {
        const QChar c = commandLine.at(i);
        if (c == QLatin1Char('"')) {
            if (entreAspas && i + 1 < commandLine.size() && commandLine.at(i + 1) == QLatin1Char('"')) {
                atual += c;
                ++i;
            } else {
                entreAspas = !entreAspas;
            }
            temParte = true;
        } else if (!entreAspas && (c == QLatin1Char(' ') || c == QLatin1Char('\t'))) {
            if (temParte)
                partes << atual;
            atual.clear();
            temParte = false;
        } else {
            atual += c;
            temParte = true;
        }
    }
    if (temParte)
        partes << atual;
    if (partes.isEmpty() || partes.first().isEmpty())
        return false;
    program = partes.takeFirst();
    arguments = partes;
    return true;
}

QString FindProgram(const QString &program)
{
    if (program.isEmpty())
        return QString();
    auto executavel = [](const QString &caminho) {
        const QFileInfo fi(caminho);
        return fi.isFile() && fi.isExecutable();
    };
    if (program.contains(QLatin1Char('/'))) {
        const QString caminho = QFileInfo(program).absoluteFilePath();
        return executavel(caminho) ? caminho : QString();
    }
    const QString aoLado = ProgramDir() + program;
    if (executavel(aoLado))
        return aoLado;
    return QStandardPaths::findExecutable(program);
}

qint64 StartDetached(const QString &program, const QStringList &arguments)
{
    const QString caminho = FindProgram(program);
    if (caminho.isEmpty())
        return 0;
    QProcess processo;
    processo.setProgram(caminho);
    processo.setArguments(arguments);
    processo.setStandardInputFile(QProcess::nullDevice());
    processo.setStandardOutputFile(QProcess::nullDevice());
    processo.setStandardErrorFile(QProcess::nullDevice());
    qint64 pid = 0;
    if (!processo.startDetached(&pid))
        return 0;
    return pid;
}

QList<qint64> ProcessIds()
{
    QList<qint64> ids;
    const QStringList nomes = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString &nome : nomes) {
        bool ok = false;
        const qint64 pid = nome.toLongLong(&ok);
        if (ok && pid > 0)
            ids << pid;
    }
    return ids;
}

bool ProcessRunning(qint64 pid)
{
    if (pid <= 0)
        return false;
    char estado = 0;
    qint64 pai = 0;
    return ReadStat(pid, estado, pai) && estado != 'Z' && estado != 'X' && estado != 'x';
}

QString ProcessExePath(qint64 pid)
{
    if (pid <= 0)
        return QString();
    QString destino = QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid));
    const QLatin1String apagado(" (deleted)");
    if (destino.endsWith(apagado))
        destino.chop(apagado.size());
    return destino;
}

QString ProcessImageName(qint64 pid)
{
    if (pid <= 0)
        return QString();
    const QString exe = ProcessExePath(pid);
    if (!exe.isEmpty())
        return QFileInfo(exe).fileName();
    const QByteArray cmdline = ReadProcFile(pid, "cmdline");
    if (!cmdline.isEmpty()) {
        const QString primeiro = QString::fromLocal8Bit(cmdline.left(cmdline.indexOf('\0')));
        if (!primeiro.isEmpty())
            return QFileInfo(primeiro).fileName();
    }
    return QString::fromLocal8Bit(ReadProcFile(pid, "comm")).trimmed();
}

QList<qint64> ChildProcessIds(qint64 pid)
{
    QList<qint64> filhos;
    for (qint64 id : ProcessIds()) {
        char estado = 0;
        qint64 pai = 0;
        if (ReadStat(id, estado, pai) && pai == pid)
            filhos << id;
    }
    return filhos;
}

bool KillProcessTree(qint64 pid)
{
    if (pid <= 0)
        return false;
    // Stop the whole tree first so nobody starts new children while it is collected, then kill it.
    // This process itself is never stopped (nobody would wake it) and goes last.
    const qint64 eu = ::getpid();
    auto para = [eu](qint64 id) {
        return id == eu ? ::kill(static_cast<pid_t>(id), 0) : ::kill(static_cast<pid_t>(id), SIGSTOP);
    };
    if (para(pid) != 0)
        return false;
    QList<qint64> arvore{pid};
    QSet<qint64> vistos{pid};
    for (qsizetype i = 0; i < arvore.size(); ++i) {
        for (qint64 filho : ChildProcessIds(arvore.at(i))) {
            if (vistos.contains(filho))
                continue;
            vistos.insert(filho);
            para(filho);
            arvore << filho;
        }
    }
    for (qint64 id : arvore)
        if (id != eu)
            ::kill(static_cast<pid_t>(id), SIGKILL);
    if (vistos.contains(eu))
        ::kill(static_cast<pid_t>(eu), SIGKILL);
    return true;
}

} // namespace Os
