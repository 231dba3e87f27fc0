// Windows of other processes and the Caps Lock, on a private X server (Xvfb) when the machine has one.
#include <gtest/gtest.h>
#include "foundation/helpers/Util.Funcoes.h"
#include "platform/os/Window.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>
#include <cstdio>
#include <functional>
#include <memory>
#include <unistd.h>

using TestSupport::Espera;
using Util::Funcoes::TFuncoes;

namespace {

TFuncoes &F()
{
    return TFuncoes::get();
}

// Xvfb on a display number it picks itself; DISPLAY points at it while the object lives.
class TServidorX {
public:
    TServidorX()
    {
        const QString xvfb = QStandardPaths::findExecutable(QStringLiteral("Xvfb"));
        if (xvfb.isEmpty())
            return;
        FAnterior = qgetenv("DISPLAY");
        FProcesso.start(xvfb,
                        {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-noreset"),
                         QStringLiteral("-nolisten"), QStringLiteral("tcp"), QStringLiteral("-screen"),
                         QStringLiteral("0"), QStringLiteral("800x600x24")});
        if (!FProcesso.waitForStarted(5000))
            return;
        QByteArray saida;
        QElapsedTimer t;
        t.start();
        while (!saida.contains('\n') && t.elapsed() < 10000 && FProcesso.state() == QProcess::Running) {
            FProcesso.waitForReadyRead(200);
            saida += FProcesso.readAllStandardOutput();
        }
        bool ok = false;
        const int numero = saida.trimmed().toInt(&ok);
        if (!ok)
            return;
        FDisplay = QStringLiteral(":%1").arg(numero);
        qputenv("DISPLAY", FDisplay.toUtf8());
    }
    ~TServidorX()
    {
        if (FAnterior.isNull())
            qunsetenv("DISPLAY");
        else
            qputenv("DISPLAY", FAnterior);
        if (FProcesso.state() != QProcess::NotRunning) {
            FProcesso.terminate();
            if (!FProcesso.waitForFinished(5000)) {
                FProcesso.kill();
                FProcesso.waitForFinished(2000);
            }
        }
    }
    const QString &Display() const { return FDisplay; }

private:
    QProcess FProcesso;
    QString FDisplay;
    QByteArray FAnterior;
};

} // namespace

// Not a test of its own: the window the test below starts in a child process on the X server.
TEST(UtilFuncoesJanelaFilho, DISABLED_MostraJanela)
{
    if (qEnvironmentVariableIsEmpty("PLOVANT_TESTE_JANELA"))
        GTEST_SKIP();
    TestSupport::EnsureApplication(true);
    QWindow janela;
    janela.setTitle(QStringLiteral("Janela de teste"));
    janela.setGeometry(10, 10, 120, 80);
    QObject::connect(qGuiApp, &QGuiApplication::focusWindowChanged, [&](QWindow *w) {
        if (w == &janela) {
            std::printf("ATIVA\n");
            std::fflush(stdout);
        }
    });
    janela.show();
    std::printf("MOSTRADA\n");
    std::fflush(stdout);
    QTimer::singleShot(30000, qApp, &QCoreApplication::quit);
    QCoreApplication::exec();
}

TEST(UtilFuncoesJanela, JanelaDeOutroProcesso)
{
    TestSupport::EnsureApplication(true);
    TServidorX x;
    if (x.Display().isEmpty())
        GTEST_SKIP() << "sem Xvfb";

    QProcess filho;
    QProcessEnvironment ambiente = QProcessEnvironment::systemEnvironment();
    ambiente.insert(QStringLiteral("DISPLAY"), x.Display());
    ambiente.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    ambiente.insert(QStringLiteral("PLOVANT_TESTE_JANELA"), QStringLiteral("1"));
    filho.setProcessEnvironment(ambiente);
    filho.setProcessChannelMode(QProcess::SeparateChannels);
    filho.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"),
                 QStringLiteral("--gtest_filter=UtilFuncoesJanelaFilho.DISABLED_MostraJanela")});
    ASSERT_TRUE(filho.waitForStarted(5000));
    QByteArray saida;
    auto leu = [&](const char *marca) {
        return Espera(
                   [&] {
                       filho.waitForReadyRead(50);
                       saida += filho.readAllStandardOutput();
                       return saida.contains(marca) || filho.state() == QProcess::NotRunning;
                   },
                   15000) &&
            saida.contains(marca);
    };
    ASSERT_TRUE(leu("MOSTRADA")) << saida.toStdString() << filho.readAllStandardError().toStdString();

    quintptr janela = 0;
    EXPECT_TRUE(Espera([&] { return (janela = F().GetHWNDFromPID(filho.processId())) != 0; }, 15000));
    EXPECT_EQ(F().GetHWNDFromPID(filho.processId() + 100000), 0u);
    EXPECT_EQ(F().GetHWNDFromPID(-1), 0u);

    if (janela != 0) {
        F().SetaFocoProcessoExterno(janela);
        EXPECT_TRUE(leu("ATIVA")) << saida.toStdString();
    }
    filho.kill();
    filho.waitForFinished(5000);
}

TEST(UtilFuncoesJanela, CapsLock)
{
    TestSupport::EnsureApplication(true);
    TServidorX x;
    if (x.Display().isEmpty())
        GTEST_SKIP() << "sem Xvfb";
    bool ligado = true;
    ASSERT_TRUE(Os::CapsLockState(ligado));
    EXPECT_FALSE(ligado);
    F().LigaDesligaCapsLock(true);
    ASSERT_TRUE(Os::CapsLockState(ligado));
    EXPECT_TRUE(ligado);
    F().LigaDesligaCapsLock(true); // already on: stays on
    ASSERT_TRUE(Os::CapsLockState(ligado));
    EXPECT_TRUE(ligado);
    F().LigaDesligaCapsLock(false);
    ASSERT_TRUE(Os::CapsLockState(ligado));
    EXPECT_FALSE(ligado);
}

TEST(UtilFuncoesJanela, JanelaDesteProcesso)
{
    TestSupport::EnsureApplication(true);
    if (!qGuiApp)
        GTEST_SKIP() << "sem aplicação gráfica neste processo";
    QWindow janela;
    janela.show();
    QCoreApplication::processEvents();
    const quintptr id = F().GetHWNDFromPID(::getpid());
    EXPECT_EQ(id, static_cast<quintptr>(janela.winId()));
    janela.showMinimized();
    QCoreApplication::processEvents();
    F().SetaFocoProcessoExterno(id);
    QCoreApplication::processEvents();
    EXPECT_FALSE(janela.windowStates() & Qt::WindowMinimized);
    janela.hide();
    EXPECT_EQ(F().GetHWNDFromPID(::getpid()), 0u);
}
