#include "platform/os/Service.h"
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

namespace Os {

namespace {

constexpr int kEsperaMs = 30000;

// A unit name goes to systemctl as one argument after "--", so it can never be read as an option.
bool NomeAceitavel(const QString &name)
{
    return !name.trimmed().isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QChar(0));
}

bool Systemctl(const QStringList &argumentos, QByteArray *saida = nullptr)
{
    const QString programa = QStandardPaths::findExecutable(QStringLiteral("systemctl"));
    if (programa.isEmpty())
        return false;
    QProcess p;
    p.setStandardInputFile(QProcess::nullDevice());
    p.setProcessChannelMode(QProcess::SeparateChannels);
    p.start(programa, argumentos);
    if (!p.waitForStarted(kEsperaMs))
        return false;
    if (!p.waitForFinished(kEsperaMs)) {
        p.kill();
        p.waitForFinished(1000);
        return false;
    }
    if (saida)
        *saida = p.readAllStandardOutput();
    return p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

} // namespace

TServiceState ServiceState(const QString &name)
{
    if (!NomeAceitavel(name))
        return TServiceState::NotInstalled;
    QByteArray saida;
    if (!Systemctl({QStringLiteral("show"), QStringLiteral("--no-pager"),
                    QStringLiteral("--property=LoadState,ActiveState,FreezerState"), QStringLiteral("--"),
                    name.trimmed()},
                   &saida))
        return TServiceState::Unknown;
    QString carga, ativo, congelado;
    for (const QByteArray &linha : saida.split('\n')) {
        const QString l = QString::fromUtf8(linha).trimmed();
        if (l.startsWith(QLatin1String("LoadState=")))
            carga = l.mid(10);
        else if (l.startsWith(QLatin1String("ActiveState=")))
            ativo = l.mid(12);
        else if (l.startsWith(QLatin1String("FreezerState=")))
            congelado = l.mid(13);
    }
    if (carga.isEmpty() || ativo.isEmpty())
        return TServiceState::Unknown;
    if (carga == QLatin1String("not-found"))
        return TServiceState::NotInstalled;
    if (ativo == QLatin1String("active") || ativo == QLatin1String("reloading"))
        return congelado == QLatin1String("frozen") ? TServiceState::Paused : TServiceState::Running;
    if (ativo == QLatin1String("inactive") || ativo == QLatin1String("failed"))
        return TServiceState::Stopped;
    if (ativo == QLatin1String("activating") || ativo == QLatin1String("deactivating") ||
        ativo == QLatin1String("maintenance") || ativo == QLatin1String("refreshing"))
        return TServiceState::Unknown;
    return TServiceState::NotInstalled;
}

bool StartService(const QString &name)
{
    return NomeAceitavel(name) &&
        Systemctl({QStringLiteral("start"), QStringLiteral("--no-block"), QStringLiteral("--no-ask-password"),
                   QStringLiteral("--"), name.trimmed()});
}

bool StopService(const QString &name)
{
    return NomeAceitavel(name) &&
        Systemctl({QStringLiteral("stop"), QStringLiteral("--no-block"), QStringLiteral("--no-ask-password"),
                   QStringLiteral("--"), name.trimmed()});
}

} // namespace Os
