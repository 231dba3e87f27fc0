// The dorvane program as started from a shell: its command line and its end on a signal while busy.
#include <gtest/gtest.h>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <csignal>
#include <unistd.h>

namespace {

// A program folder of its own (Caminho.ini, log) holding the built program, linked when it can be.
class DorvaneProgramTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString origem = QStringLiteral(PLOVANT_DORVANE);
        FPasta = std::make_unique<QTemporaryDir>(QFileInfo(origem).absolutePath() + QStringLiteral("/teste-XXXXXX"));
        ASSERT_TRUE(FPasta->isValid());
        FPrograma = FPasta->filePath(QStringLiteral("dorvane"));
        if (::link(QFile::encodeName(origem).constData(), QFile::encodeName(FPrograma).constData()) != 0)
            ASSERT_TRUE(QFile::copy(origem, FPrograma));
    }

    void Grava(const QString &nome, const QByteArray &bytes)
    {
        QFile f(FPasta->filePath(nome));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    QString Log() const
    {
        QString texto;
        for (const QFileInfo &i : QDir(FPasta->filePath(QStringLiteral("log"))).entryInfoList(QDir::Files)) {
            QFile f(i.absoluteFilePath());
            if (f.open(QIODevice::ReadOnly))
                texto += QString::fromUtf8(f.readAll());
        }
        return texto;
    }

    void Inicia(QProcess &p, const QStringList &argumentos)
    {
        QProcessEnvironment amb = QProcessEnvironment::systemEnvironment();
        amb.insert(QStringLiteral("PLOVANT_REGISTRY_DIR"), FPasta->filePath(QStringLiteral("registro")));
        p.setProcessEnvironment(amb);
        p.start(FPrograma, argumentos);
        ASSERT_TRUE(p.waitForStarted(10000));
    }

    std::unique_ptr<QTemporaryDir> FPasta;
    QString FPrograma;
};

TEST_F(DorvaneProgramTest, ViewingWithoutAFileSaysWhatIsMissing)
{
    const QStringList casos[] = {
        {QStringLiteral("--visualizar")},
        {QStringLiteral("--visualizar"), QStringLiteral("-platform"), QStringLiteral("offscreen")},
        {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--visualizar")},
    };
    for (const QStringList &argumentos : casos) {
        QProcess p;
        Inicia(p, argumentos);
        ASSERT_TRUE(p.waitForFinished(30000)) << argumentos.join(u' ').toStdString();
        EXPECT_EQ(p.exitCode(), 2) << argumentos.join(u' ').toStdString();
        EXPECT_TRUE(QString::fromLocal8Bit(p.readAllStandardError())
                        .contains(QStringLiteral("Informe o arquivo de páginas a visualizar")))
            << argumentos.join(u' ').toStdString();
    }
}

// Busy: connected to its database and showing the preview of a page file, which waits for the user.
TEST_F(DorvaneProgramTest, EndsWithinSecondsOnASignalWhileBusy)
{
    QFile::copy(QStringLiteral(PLOVANT_TEMPLATE_DB), FPasta->filePath(QStringLiteral("base.fdb")));
    Grava(QStringLiteral("Caminho.ini"),
          "[DATABASE]\r\nCaminho=" + QFile::encodeName(FPasta->filePath(QStringLiteral("base.fdb"))) + "\r\n");
    Grava(QStringLiteral("job.txt"), "[Pag1 INICIO]\r\n[Pag1,Lin1]=linha\r\n[Pag1 FIM]\r\n");
    for (const int sinal : {SIGTERM, SIGINT}) {
        QDir(FPasta->filePath(QStringLiteral("log"))).removeRecursively();
        QProcess p;
        // Qt's options before and after the file do not take its place.
        Inicia(p,
               {QStringLiteral("-platform"), QStringLiteral("offscreen"), QStringLiteral("--visualizar"),
                FPasta->filePath(QStringLiteral("job.txt")), QStringLiteral("-style"), QStringLiteral("fusion")});
        // Settled once the connection is made (its parameters are logged) and a moment has passed.
        QElapsedTimer espera;
        espera.start();
        while (!Log().contains(QStringLiteral("Caminho.ini")) && espera.elapsed() < 30000 &&
               p.state() == QProcess::Running)
            QThread::msleep(50);
        QThread::msleep(1000);
        ASSERT_EQ(p.state(), QProcess::Running) << p.readAllStandardError().toStdString();

        QElapsedTimer relogio;
        relogio.start();
        ::kill(static_cast<pid_t>(p.processId()), sinal);
        EXPECT_TRUE(p.waitForFinished(5000)) << sinal;
        EXPECT_LT(relogio.elapsed(), 5000) << sinal;
        if (p.state() != QProcess::NotRunning) {
            p.kill();
            p.waitForFinished(5000);
        }
        EXPECT_TRUE(Log().contains(QStringLiteral("Programa encerrado pelo sinal %1").arg(sinal)))
            << Log().toStdString();
    }
}

} // namespace
