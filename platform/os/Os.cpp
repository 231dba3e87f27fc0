#include "platform/os/Os.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QMutexLocker>
#include <QGuiApplication>
#include <unistd.h>
#include <sys/syscall.h>

namespace Os {

namespace {
QMutex &dirMutex()
{
    static QMutex m;
    return m;
}
QString &dirOverride()
{
    static QString d;
    return d;
}
} // namespace

QString ProgramPath()
{
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

QString ProgramDir()
{
    {
        QMutexLocker lock(&dirMutex());
        if (!dirOverride().isEmpty())
            return dirOverride();
    }
    QString dir = QFileInfo(ProgramPath()).absolutePath();
    if (!dir.endsWith(QLatin1Char('/')))
        dir += QLatin1Char('/');
    return dir;
}

void SetProgramDir(const QString &dir)
{
    QMutexLocker lock(&dirMutex());
    QString d = dir;
    if (!d.isEmpty() && !d.endsWith(QLatin1Char('/')))
        d += QLatin1Char('/');
    dirOverride() = d;
}

QString ProgramName()
{
    return QFileInfo(ProgramPath()).completeBaseName();
}

quint64 CurrentThreadId()
{
    return static_cast<quint64>(::syscall(SYS_gettid));
}

bool IsConsole()
{
    return qobject_cast<QGuiApplication *>(QCoreApplication::instance()) == nullptr;
}

namespace {
QHash<QString, QString> &settings()
{
    static QHash<QString, QString> s;
    return s;
}
} // namespace

QString Setting(const QString &name, const QString &defaultValue)
{
    const QByteArray env = qgetenv(("PLOVANT_" + name.toUpper()).toUtf8().constData());
    if (!env.isEmpty())
        return QString::fromUtf8(env);
    QMutexLocker lock(&dirMutex());
    auto it = settings().constFind(name.toUpper());
    return it == settings().constEnd() ? defaultValue : it.value();
}

void SetSetting(const QString &name, const QString &value)
{
    QMutexLocker lock(&dirMutex());
    if (value.isEmpty())
        settings().remove(name.toUpper());
    else
        settings().insert(name.toUpper(), value);
}

} // namespace Os
