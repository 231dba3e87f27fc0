#include "platform/os/Window.h"
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QList>
#include <QMutex>
#include <QMutexLocker>
#include <QThread>
#include <QWindow>
#include <atomic>
#include <dlfcn.h>
#include <unistd.h>

namespace Os {

namespace {

// The few Xlib entry points used here, loaded at run time: nothing of X is needed to build or to run
// without an X server. The types follow the X protocol's C binding on LP64 systems.
using XDisplay = void;
using XWindowId = unsigned long;
using XAtom = unsigned long;
using XErrorHandlerFn = int (*)(XDisplay *, void *);

struct XkbStateStub {
    unsigned char bytes[18]; // locked modifiers at offset 9
};
constexpr int kLockedModsOffset = 9;
constexpr unsigned kXkbUseCoreKbd = 0x0100;
constexpr unsigned kLockMask = 1u << 1;

struct ClientMessageStub {
    int type;
    unsigned long serial;
    int send_event;
    XDisplay *display;
    XWindowId window;
    XAtom message_type;
    int format;
    long l[5];
};
union XEventStub {
    ClientMessageStub client;
    long pad[24];
};
static_assert(sizeof(XEventStub) == 24 * sizeof(long));

constexpr int kClientMessage = 33;
constexpr XAtom kXaCardinal = 6;
constexpr XAtom kXaWindow = 33;
constexpr long kSubstructureNotifyMask = 1L << 19;
constexpr long kSubstructureRedirectMask = 1L << 20;
constexpr int kRevertToParent = 2;
constexpr unsigned long kCurrentTime = 0;

struct TXlib {
    bool ok = false;
    XDisplay *(*OpenDisplay)(const char *) = nullptr;
    int (*CloseDisplay)(XDisplay *) = nullptr;
    XWindowId (*DefaultRootWindow)(XDisplay *) = nullptr;
    XAtom (*InternAtom)(XDisplay *, const char *, int) = nullptr;
    int (*GetWindowProperty)(XDisplay *, XWindowId, XAtom, long, long, int, XAtom, XAtom *, int *, unsigned long *,
                             unsigned long *, unsigned char **) = nullptr;
    int (*Free)(void *) = nullptr;
    int (*QueryTree)(XDisplay *, XWindowId, XWindowId *, XWindowId *, XWindowId **, unsigned int *) = nullptr;
    int (*SendEvent)(XDisplay *, XWindowId, int, long, XEventStub *) = nullptr;
    int (*MapRaised)(XDisplay *, XWindowId) = nullptr;
    int (*SetInputFocus)(XDisplay *, XWindowId, int, unsigned long) = nullptr;
    int (*Sync)(XDisplay *, int) = nullptr;
    XErrorHandlerFn (*SetErrorHandler)(XErrorHandlerFn) = nullptr;
    int (*XkbGetState)(XDisplay *, unsigned, XkbStateStub *) = nullptr;
    int (*XkbLockModifiers)(XDisplay *, unsigned, unsigned, unsigned) = nullptr;
};

template <typename T> bool Resolve(void *lib, const char *name, T &fn)
{
    fn = reinterpret_cast<T>(::dlsym(lib, name));
    return fn != nullptr;
}

TXlib LoadXlib()
{
    TXlib x;
    void *lib = ::dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL); // kept loaded for the process's life
    if (!lib)
        return x;
    x.ok = Resolve(lib, "XOpenDisplay", x.OpenDisplay) && Resolve(lib, "XCloseDisplay", x.CloseDisplay) &&
        Resolve(lib, "XDefaultRootWindow", x.DefaultRootWindow) && Resolve(lib, "XInternAtom", x.InternAtom) &&
        Resolve(lib, "XGetWindowProperty", x.GetWindowProperty) && Resolve(lib, "XFree", x.Free) &&
        Resolve(lib, "XQueryTree", x.QueryTree) && Resolve(lib, "XSendEvent", x.SendEvent) &&
        Resolve(lib, "XMapRaised", x.MapRaised) && Resolve(lib, "XSetInputFocus", x.SetInputFocus) &&
        Resolve(lib, "XSync", x.Sync) && Resolve(lib, "XSetErrorHandler", x.SetErrorHandler);
    Resolve(lib, "XkbGetState", x.XkbGetState);
    Resolve(lib, "XkbLockModifiers", x.XkbLockModifiers);
    return x;
}

const TXlib &X()
{
    static const TXlib x = LoadXlib();
    return x;
}

QMutex &XMutex()
{
    static QMutex m;
    return m;
}

std::atomic<bool> gErroX{false};

// Xlib's default handler ends the process on any error (a window that vanished between two calls).
int AnotaErro(XDisplay *, void *)
{
    gErroX = true;
    return 0;
}

// A private connection to the X server of DISPLAY, with errors noted instead of fatal.
class TConexaoX {
public:
    TConexaoX() : FLock(&XMutex())
    {
        if (qEnvironmentVariableIsEmpty("DISPLAY") || !X().ok)
            return;
        FAnterior = X().SetErrorHandler(AnotaErro);
        FRestaura = true;
        gErroX = false;
        FDisplay = X().OpenDisplay(nullptr);
    }
    ~TConexaoX()
    {
        if (FDisplay) {
            X().Sync(FDisplay, 0);
            X().CloseDisplay(FDisplay);
        }
        if (FRestaura)
            X().SetErrorHandler(FAnterior);
    }
    TConexaoX(const TConexaoX &) = delete;
    TConexaoX &operator=(const TConexaoX &) = delete;

    XDisplay *d() const { return FDisplay; }
    // True when the requests so far went through without error.
    bool Sincroniza() const
    {
        X().Sync(FDisplay, 0);
        return !gErroX;
    }

private:
    QMutexLocker<QMutex> FLock;
    XDisplay *FDisplay = nullptr;
    XErrorHandlerFn FAnterior = nullptr;
    bool FRestaura = false;
};

QList<unsigned long> Propriedade32(XDisplay *d, XWindowId w, XAtom prop, XAtom tipo)
{
    XAtom tipoReal = 0;
    int formato = 0;
    unsigned long n = 0, resto = 0;
    unsigned char *dados = nullptr;
    QList<unsigned long> r;
    if (X().GetWindowProperty(d, w, prop, 0, 65536, 0, tipo, &tipoReal, &formato, &n, &resto, &dados) != 0)
        return r;
    if (dados && formato == 32) {
        // Format-32 data comes as an array of C longs.
        const auto *valores = reinterpret_cast<const unsigned long *>(dados);
        for (unsigned long i = 0; i < n; ++i)
            r << valores[i];
    }
    if (dados)
        X().Free(dados);
    return r;
}

QGuiApplication *AplicacaoNestaThread()
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    return app && QThread::currentThread() == app->thread() ? app : nullptr;
}

quintptr JanelaQtPropria()
{
    if (!AplicacaoNestaThread())
        return 0;
    auto aceita = [](QWindow *w) {
        return w && w->isTopLevel() && w->isVisible() && (w->type() == Qt::Window || w->type() == Qt::Dialog);
    };
    if (QWindow *f = QGuiApplication::focusWindow(); aceita(f))
        return static_cast<quintptr>(f->winId());
    const auto janelas = QGuiApplication::topLevelWindows();
    for (QWindow *w : janelas)
        if (aceita(w))
            return static_cast<quintptr>(w->winId());
    return 0;
}

quintptr JanelaX(qint64 pid)
{
    TConexaoX x;
    if (!x.d())
        return 0;
    const XAtom atomPid = X().InternAtom(x.d(), "_NET_WM_PID", 1);
    if (atomPid == 0)
        return 0;
    const XWindowId raiz = X().DefaultRootWindow(x.d());
    // The window manager's list bottom to top; without one, the root's children, also bottom to top.
    QList<unsigned long> janelas;
    if (const XAtom pilha = X().InternAtom(x.d(), "_NET_CLIENT_LIST_STACKING", 1); pilha != 0)
        janelas = Propriedade32(x.d(), raiz, pilha, kXaWindow);
    if (janelas.isEmpty()) {
        XWindowId r = 0, pai = 0, *filhos = nullptr;
        unsigned int n = 0;
        if (X().QueryTree(x.d(), raiz, &r, &pai, &filhos, &n) && filhos) {
            for (unsigned int i = 0; i < n; ++i)
                janelas << filhos[i];
            X().Free(filhos);
        }
    }
    for (qsizetype i = janelas.size() - 1; i >= 0; --i) {
        const QList<unsigned long> dono = Propriedade32(x.d(), janelas.at(i), atomPid, kXaCardinal);
        if (!dono.isEmpty() && static_cast<qint64>(dono.first()) == pid)
            return static_cast<quintptr>(janelas.at(i));
    }
    return 0;
}

} // namespace

quintptr TopLevelWindowOfProcess(qint64 pid)
{
    if (pid <= 0)
        return 0;
    if (const quintptr w = JanelaX(pid))
        return w;
    return pid == ::getpid() ? JanelaQtPropria() : 0;
}

bool RestoreAndActivateWindow(quintptr window)
{
    if (window == 0)
        return false;
    if (AplicacaoNestaThread()) {
        const auto janelas = QGuiApplication::topLevelWindows();
        for (QWindow *w : janelas) {
            if (!w->handle() || static_cast<quintptr>(w->winId()) != window)
                continue;
            if (w->windowStates() & Qt::WindowMinimized)
                w->setWindowStates(w->windowStates() & ~Qt::WindowMinimized);
            else
                w->showNormal();
            w->show();
            w->raise();
            w->requestActivate();
            return true;
        }
    }
    TConexaoX x;
    if (!x.d())
        return false;
    const XWindowId raiz = X().DefaultRootWindow(x.d());
    const XAtom verificaGerenciador = X().InternAtom(x.d(), "_NET_SUPPORTING_WM_CHECK", 1);
    const bool temGerenciador =
        verificaGerenciador != 0 && !Propriedade32(x.d(), raiz, verificaGerenciador, kXaWindow).isEmpty();
    X().MapRaised(x.d(), window);
    if (temGerenciador) {
        XEventStub ev{};
        ev.client.type = kClientMessage;
        ev.client.display = x.d();
        ev.client.window = window;
        ev.client.message_type = X().InternAtom(x.d(), "_NET_ACTIVE_WINDOW", 0);
        ev.client.format = 32;
        ev.client.l[0] = 2; // asked for by a pager-like tool, so the manager does not refuse it
        ev.client.l[1] = static_cast<long>(kCurrentTime);
        X().SendEvent(x.d(), raiz, 0, kSubstructureRedirectMask | kSubstructureNotifyMask, &ev);
    } else {
        // Focus can only go to a viewable window: let the map take effect first.
        X().Sync(x.d(), 0);
        X().SetInputFocus(x.d(), window, kRevertToParent, kCurrentTime);
    }
    return x.Sincroniza();
}

bool CapsLockState(bool &on)
{
    on = false;
    {
        TConexaoX x;
        if (x.d() && X().XkbGetState) {
            XkbStateStub estado{};
            if (X().XkbGetState(x.d(), kXkbUseCoreKbd, &estado) == 0 && x.Sincroniza()) {
                on = (estado.bytes[kLockedModsOffset] & kLockMask) != 0;
                return true;
            }
        }
    }
    // Without an X server, the keyboard's light says it.
    const QDir leds(QStringLiteral("/sys/class/leds"));
    bool achou = false;
    for (const QString &nome : leds.entryList(QDir::AllEntries | QDir::NoDotAndDotDot)) {
        if (!nome.endsWith(QLatin1String("::capslock")))
            continue;
        QFile f(leds.filePath(nome) + QStringLiteral("/brightness"));
        if (!f.open(QIODevice::ReadOnly))
            continue;
        achou = true;
        on = on || f.readAll().trimmed() != "0";
    }
    return achou;
}

bool SetCapsLock(bool on)
{
    TConexaoX x;
    if (!x.d() || !X().XkbLockModifiers)
        return false;
    const bool aceito = X().XkbLockModifiers(x.d(), kXkbUseCoreKbd, kLockMask, on ? kLockMask : 0) != 0;
    return x.Sincroniza() && aceito;
}

} // namespace Os
