#pragma once
// Helpers of the text log tests.
#include <gtest/gtest.h>
#include "platform/os/Os.h"
#include <QDateTime>
#include <QFile>
#include <QMutex>
#include <QStringList>

namespace LogTestSupport {

// A clock the test moves by hand.
struct TRelogioManual {
    QMutex Lock;
    QDateTime Agora;
    void Define(const QDateTime &dt)
    {
        QMutexLocker l(&Lock);
        Agora = dt;
    }
    QDateTime Le()
    {
        QMutexLocker l(&Lock);
        return Agora;
    }
};

// Lines of a log file, each checked to end with CR LF and to hold no other line break.
inline QStringList Linhas(const QString &arquivo)
{
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const QString texto = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(texto.endsWith(QStringLiteral("\r\n")));
    QStringList linhas = texto.split(QStringLiteral("\r\n"));
    linhas.removeLast();
    for (const QString &l : linhas)
        EXPECT_FALSE(l.contains(u'\n') || l.contains(u'\r')) << qPrintable(l);
    return linhas;
}

// The calling thread's id as the logs write it.
inline QString ThreadAtual()
{
    return QStringLiteral("%1").arg(Os::CurrentThreadId(), 8, 16, QLatin1Char('0')).toUpper();
}

} // namespace LogTestSupport
