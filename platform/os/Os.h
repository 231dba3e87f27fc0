#pragma once
// Facts about the running program and the machine.
#include <QString>

namespace Os {

// Folder of the running executable, with a trailing separator ("/").
// Tests move it with SetProgramDir; an empty text restores the real folder.
QString ProgramDir();
void SetProgramDir(const QString &dir);

// Full path of the running executable and its file name without extension.
QString ProgramPath();
QString ProgramName();

// Identifier of the calling thread as the log lines show it.
quint64 CurrentThreadId();

// True when the process has no graphical application object (a console program).
bool IsConsole();

// A setting of the installation: the environment variable PLOVANT_<name> when set, otherwise a value given
// with SetSetting, otherwise `defaultValue`. Built-in passwords and keys of the system are read through here.
QString Setting(const QString &name, const QString &defaultValue);
void SetSetting(const QString &name, const QString &value); // empty value removes it

} // namespace Os
