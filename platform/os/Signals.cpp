#include "platform/os/Signals.h"
#include <QCoreApplication>
#include <QMetaObject>
#include <atomic>
#include <chrono>
#include <csignal>
#include <pthread.h>
#include <thread>
#include <unistd.h>

namespace Os {

namespace {
std::atomic<int> &sinal()
{
    static std::atomic<int> s{0};
    return s;
}
} // namespace

void EncerraPorSinal(std::function<void(int sinal)> aoEncerrar, int prazoMs)
{
    sigset_t sinais;
    sigemptyset(&sinais);
    sigaddset(&sinais, SIGTERM);
    sigaddset(&sinais, SIGINT);
    sigaddset(&sinais, SIGHUP);
    pthread_sigmask(SIG_BLOCK, &sinais, nullptr);
    std::thread([sinais, aoEncerrar = std::move(aoEncerrar), prazoMs] {
        int recebido = 0;
        while (sigwait(&sinais, &recebido) != 0) {
        }
        sinal() = recebido;
        if (aoEncerrar)
            aoEncerrar(recebido);
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [recebido] { QCoreApplication::exit(128 + recebido); }, Qt::QueuedConnection);
        std::this_thread::sleep_for(std::chrono::milliseconds(prazoMs));
        // Still running: busy where the event loop cannot be reached.
        _exit(128 + recebido);
    }).detach();
}

int SinalRecebido()
{
    return sinal().load();
}

} // namespace Os
