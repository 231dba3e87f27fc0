// A program ends on SIGTERM and SIGINT while busy, also when a library has taken the signals for itself.
#include <gtest/gtest.h>
#include "platform/os/Signals.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <csignal>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// What the database client library does: a handler of its own that keeps the process going.
void ignoraComoABiblioteca(int)
{
}

TEST(SignalsTest, BusyProgramEndsWithinSecondsAfterItsLastWords)
{
    QTemporaryDir pasta;
    for (const int sinal : {SIGTERM, SIGINT}) {
        const QByteArray marca = QFile::encodeName(pasta.filePath(QStringLiteral("fim%1").arg(sinal)));
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            Os::EncerraPorSinal(
                [&marca](int recebido) {
                    QFile f(QFile::decodeName(marca));
                    if (f.open(QIODevice::WriteOnly))
                        f.write(QByteArray::number(recebido));
                },
                300);
            struct sigaction acao = {};
            acao.sa_handler = ignoraComoABiblioteca;
            sigaction(SIGTERM, &acao, nullptr);
            sigaction(SIGINT, &acao, nullptr);
            // Busy: no event loop to hear of anything.
            QElapsedTimer ocupado;
            ocupado.start();
            volatile unsigned long voltas = 0;
            while (ocupado.elapsed() < 30000)
                voltas = voltas + 1;
            _exit(0);
        }
        usleep(300 * 1000);
        QElapsedTimer relogio;
        relogio.start();
        ASSERT_EQ(kill(pid, sinal), 0);
        int status = 0;
        pid_t fim = 0;
        while ((fim = waitpid(pid, &status, WNOHANG)) == 0 && relogio.elapsed() < 5000)
            usleep(20 * 1000);
        if (fim == 0) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            ADD_FAILURE() << "still running 5 s after signal " << sinal;
            continue;
        }
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 128 + sinal) << sinal;
        QFile f(QFile::decodeName(marca));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << sinal;
        EXPECT_EQ(f.readAll(), QByteArray::number(sinal));
    }
}

} // namespace
