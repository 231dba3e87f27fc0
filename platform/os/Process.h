#pragma once
// Processes of the machine, read from /proc, and starting programs without a shell.
#include <QString>
#include <QStringList>
#include <QList>

namespace Os {

// Splits a command line as the system's process starter does: blanks separate, double quotes group,
// "" inside quotes is one quote. False when there is no program.
bool SplitCommandLine(const QString &commandLine, QString &program, QStringList &arguments);

// The file to run for `program`: a name without a folder is looked up in the program's folder first,
// then in PATH; a path is made absolute. Empty when nothing runnable is found.
QString FindProgram(const QString &program);

// Starts a program detached from this one (no window, no console, standard streams closed) and
// returns its id, 0 when it did not start.
qint64 StartDetached(const QString &program, const QStringList &arguments);

// Ids of the running processes.
QList<qint64> ProcessIds();

// A process with this id exists and has not ended (zombies count as ended).
bool ProcessRunning(qint64 pid);

// Full path of the process's executable; empty when unknown or not readable (another user's process).
QString ProcessExePath(qint64 pid);

// File name of the process's executable: from its path, else from its first argument, else the
// kernel's short name. Empty when the process does not exist.
QString ProcessImageName(qint64 pid);

// Direct children of a process.
QList<qint64> ChildProcessIds(qint64 pid);

// Ends the process and every descendant at once (SIGKILL); false when the process could not be signalled.
bool KillProcessTree(qint64 pid);

} // namespace Os
