#include <gtest/gtest.h>
#include "foundation/helpers/Util.Enum.h"
#include "foundation/log/Util.LogArquivo.h"
#include "foundation/tests/LogTestSupport.h"
#include "platform/os/Os.h"
#include "platform/rtl/Exception.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <stdexcept>
#include <thread>

using LogTestSupport::Linhas;
using LogTestSupport::TRelogioManual;
using Util::LogArquivo::TLogArquivo;

namespace {

const QRegularExpression kLinha(QStringLiteral(
    R"(^(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}) (.*) ([0-9A-F]{8}) (DEBUG |INFO  |ALERTA|ERRO  ) : \[(.*?)\] (.*)$)"));

class LogArquivoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        Os::SetProgramDir(FDir.path());
        FVersaoAnterior = Util::Enum::TextoVersao();
        Util::Enum::setTextoVersao(QStringLiteral("1.0.0.7"));
    }
    void TearDown() override
    {
        Util::LogArquivo::SetRelogio({});
        Util::Enum::setTextoVersao(FVersaoAnterior);
        Os::SetProgramDir(QString());
    }

    QString Arquivo(const QString &prefixo, const QDate &dia) const
    {
        return FDir.path() + QStringLiteral("/log/Log") + prefixo + dia.toString(QStringLiteral("yyyyMMdd")) +
            QStringLiteral(".txt");
    }

    void UsaRelogio(TRelogioManual &r)
    {
        Util::LogArquivo::SetRelogio([&r] { return r.Le(); });
    }

    QTemporaryDir FDir;
    QString FVersaoAnterior;
};

TEST_F(LogArquivoTest, CreatesFolderAndNamesTodaysFile)
{
    TLogArquivo log(QStringLiteral("Teste"));
    EXPECT_TRUE(QDir(FDir.path() + QStringLiteral("/log")).exists());
    EXPECT_EQ(log.NomeLog(), Arquivo(QStringLiteral("Teste"), QDate::currentDate()));
    EXPECT_TRUE(log.LogAtivo());

    TLogArquivo semPrefixo;
    EXPECT_EQ(semPrefixo.NomeLog(), Arquivo(Os::ProgramName(), QDate::currentDate()));
}

TEST_F(LogArquivoTest, LineFormatIsExact)
{
    TRelogioManual relogio;
    relogio.Define(QDateTime(QDate(2026, 12, 16), QTime(9, 15, 2, 734)));
    UsaRelogio(relogio);
    const QString arquivo = Arquivo(QStringLiteral("Dorvane"), QDate(2026, 12, 16));
    {
        TLogArquivo log(QStringLiteral("Dorvane"));
        log.Debug(QStringLiteral("TConexao"), QStringLiteral("CarregaParametros"));
        log.Flush();
        const QStringList linhas = Linhas(arquivo);
        ASSERT_EQ(linhas.size(), 1);
        const QString thread = LogTestSupport::ThreadAtual();
        EXPECT_EQ(linhas[0],
                  QStringLiteral("2026-12-16 09:15:02 1.0.0.7 ") + thread +
                      QStringLiteral(" DEBUG  : [TConexao                        ] CarregaParametros"));
    }
    // Closing the log writes its last line.
    const QStringList linhas = Linhas(arquivo);
    ASSERT_EQ(linhas.size(), 2);
    const auto m = kLinha.match(linhas[1]);
    ASSERT_TRUE(m.hasMatch()) << qPrintable(linhas[1]);
    EXPECT_EQ(m.captured(4), "INFO  ");
    EXPECT_EQ(m.captured(5), QStringLiteral("TLogArquivo").leftJustified(32));
    EXPECT_EQ(m.captured(6), "**** Log finalizado ****");
}

TEST_F(LogArquivoTest, LevelsOriginsAndErrorTexts)
{
    TLogArquivo log(QStringLiteral("Niveis"));
    const QString longa = QStringLiteral("TClasseComUmNomeBemMaiorQueTrintaEDoisCaracteres");
    log.Debug(QStringLiteral("TA"), QStringLiteral("um"));
    log.Info(QString(), QStringLiteral("dois"));
    log.Alerta(longa, QStringLiteral("três ção"));
    log.Erro(QStringLiteral("TB"), QString());
    log.AlertaExcecao(QStringLiteral("TC"), Rtl::EConvertError(QStringLiteral("'x' não é um número")));
    log.ErroExcecao(QStringLiteral("TD"), Rtl::Exception(QString()));
    log.ErroExcecao(QStringLiteral("TE"), std::runtime_error("falhou"));
    log.Flush();

    const struct {
        const char *Nivel;
        QString Origem;
        QString Texto;
    } esperado[] = {
        {"DEBUG ", QStringLiteral("TA").leftJustified(32), QStringLiteral("um")},
        {"INFO  ", QStringLiteral("*"), QStringLiteral("dois")},
        {"ALERTA", longa, QStringLiteral("três ção")},
        {"ERRO  ", QStringLiteral("TB").leftJustified(32), QString()},
        {"ALERTA", QStringLiteral("TC").leftJustified(32),
         QStringLiteral("Exceção EConvertError: 'x' não é um número")},
        {"ERRO  ", QStringLiteral("TD").leftJustified(32), QStringLiteral("Exceção Exception: ")},
        {"ERRO  ", QStringLiteral("TE").leftJustified(32), QStringLiteral("Exceção Exception: falhou")},
    };
    const QStringList linhas = Linhas(log.NomeLog());
    ASSERT_EQ(linhas.size(), static_cast<int>(std::size(esperado)));
    for (int i = 0; i < linhas.size(); ++i) {
        const auto m = kLinha.match(linhas[i]);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(linhas[i]);
        EXPECT_EQ(m.captured(2), "1.0.0.7");
        EXPECT_EQ(m.captured(4), QLatin1String(esperado[i].Nivel)) << i;
        EXPECT_EQ(m.captured(5), esperado[i].Origem) << i;
        EXPECT_EQ(m.captured(6), esperado[i].Texto) << i;
    }
}

TEST_F(LogArquivoTest, SwitchedOffWritesNothing)
{
    QString arquivo;
    {
        TLogArquivo log(QStringLiteral("Desligado"));
        arquivo = log.NomeLog();
        log.setLogAtivo(false);
        EXPECT_FALSE(log.LogAtivo());
        log.Info(QStringLiteral("TA"), QStringLiteral("não vai"));
        log.ErroExcecao(QStringLiteral("TA"), Rtl::Exception(QStringLiteral("nem esta")));
        log.Flush();
    }
    EXPECT_FALSE(QFile::exists(arquivo));
}

TEST_F(LogArquivoTest, TwoThreadsKeepLinesWholeAndInOrder)
{
    constexpr int kPorThread = 500;
    TLogArquivo log(QStringLiteral("Concorrente"));
    auto escreve = [&log](const QString &origem) {
        for (int i = 0; i < kPorThread; ++i)
            log.Info(origem, QStringLiteral("linha %1 ").arg(i) + QString(40, u'x'));
    };
    std::thread a(escreve, QStringLiteral("TThreadA"));
    std::thread b(escreve, QStringLiteral("TThreadB"));
    a.join();
    b.join();
    log.Flush();

    const QStringList linhas = Linhas(log.NomeLog());
    ASSERT_EQ(linhas.size(), 2 * kPorThread);
    QHash<QString, int> proxima;
    for (const QString &linha : linhas) {
        const auto m = kLinha.match(linha);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(linha);
        const QString origem = m.captured(5).trimmed();
        EXPECT_EQ(m.captured(6), QStringLiteral("linha %1 ").arg(proxima[origem]) + QString(40, u'x'));
        ++proxima[origem];
    }
    EXPECT_EQ(proxima.value(QStringLiteral("TThreadA")), kPorThread);
    EXPECT_EQ(proxima.value(QStringLiteral("TThreadB")), kPorThread);
}

TEST_F(LogArquivoTest, MidnightStartsTheNextDaysFile)
{
    TRelogioManual relogio;
    const QDate ontem(2026, 12, 31), hoje(2027, 1, 1);
    relogio.Define(QDateTime(ontem, QTime(23, 59, 59)));
    UsaRelogio(relogio);
    TLogArquivo log(QStringLiteral("Virada"));
    log.Info(QStringLiteral("TA"), QStringLiteral("antes"));
    relogio.Define(QDateTime(hoje, QTime(0, 0, 1)));
    log.Info(QStringLiteral("TA"), QStringLiteral("depois"));
    log.Flush();

    EXPECT_EQ(log.NomeLog(), Arquivo(QStringLiteral("Virada"), hoje));
    const QStringList antes = Linhas(Arquivo(QStringLiteral("Virada"), ontem));
    const QStringList depois = Linhas(Arquivo(QStringLiteral("Virada"), hoje));
    ASSERT_EQ(antes.size(), 1);
    ASSERT_EQ(depois.size(), 1);
    EXPECT_TRUE(antes[0].startsWith(QStringLiteral("2026-12-31 23:59:59 ")));
    EXPECT_TRUE(antes[0].endsWith(QStringLiteral("] antes")));
    EXPECT_TRUE(depois[0].startsWith(QStringLiteral("2027-01-01 00:00:01 ")));
    EXPECT_TRUE(depois[0].endsWith(QStringLiteral("] depois")));
}

TEST_F(LogArquivoTest, ClosingWaitsForEveryQueuedLine)
{
    QString arquivo;
    {
        TLogArquivo log(QStringLiteral("Fim"));
        arquivo = log.NomeLog();
        for (int i = 0; i < 300; ++i)
            log.Debug(QStringLiteral("TA"), QString::number(i));
    }
    const QStringList linhas = Linhas(arquivo);
    ASSERT_EQ(linhas.size(), 301);
    EXPECT_TRUE(linhas[299].endsWith(QStringLiteral("] 299")));
    EXPECT_TRUE(linhas[300].endsWith(QStringLiteral("[TLogArquivo                     ] **** Log finalizado ****")));
}

TEST_F(LogArquivoTest, UnwritableFolderLosesLinesSilently)
{
    // A file where the folder should be: the folder cannot be made and no line can be written.
    QTemporaryDir outro;
    QFile bloqueio(outro.path() + QStringLiteral("/log"));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    Os::SetProgramDir(outro.path());
    {
        TLogArquivo log(QStringLiteral("Perdido"));
        log.Erro(QStringLiteral("TA"), QStringLiteral("some"));
        log.Flush();
        EXPECT_FALSE(QFile::exists(log.NomeLog()));
    }
    EXPECT_EQ(QFileInfo(bloqueio.fileName()).size(), 0);
}

} // namespace
