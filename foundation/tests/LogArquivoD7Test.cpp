#include <gtest/gtest.h>
#include "foundation/log/Util.LogArquivoD7.h"
#include "foundation/tests/LogTestSupport.h"
#include "platform/os/Os.h"
#include "platform/rtl/Exception.h"
#include "tests/support/TestHelpers.h"
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <archive.h>
#include <archive_entry.h>
#include <stdexcept>

using LogTestSupport::Linhas;
using LogTestSupport::TRelogioManual;
using TestSupport::GravaArquivo;
using Util::LogArquivoD7::TLogArquivo;

namespace {

const QRegularExpression kLinha(QStringLiteral(
    R"(^(\d{4}-\d{2}-\d{2} \d{2}:\d{2}:\d{2}) ([0-9A-F]{8}) (DEBUG|INFO|ALERTA|ERRO) : \[(.*?)\] (.*)$)"));

// Entries of a zip file, name -> content.
QMap<QString, QByteArray> LeZip(const QString &zip)
{
    QMap<QString, QByteArray> entradas;
    archive *a = archive_read_new();
    archive_read_support_format_zip(a);
    if (archive_read_open_filename(a, QFile::encodeName(zip).constData(), 65536) == ARCHIVE_OK) {
        archive_entry *e = nullptr;
        while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
            QByteArray dados;
            char bloco[65536];
            la_ssize_t n;
            while ((n = archive_read_data(a, bloco, sizeof bloco)) > 0)
                dados.append(bloco, n);
            entradas.insert(QString::fromUtf8(archive_entry_pathname(e)), dados);
        }
    }
    archive_read_free(a);
    return entradas;
}

QByteArray Conteudo(qint64 tamanho, char marca)
{
    QByteArray linha = QByteArray("2026-12-16 09:15:02 00001A2C INFO : [*] linha de teste ") + marca + "\r\n";
    QByteArray dados;
    dados.reserve(tamanho);
    while (dados.size() < tamanho)
        dados += linha;
    dados.truncate(tamanho);
    return dados;
}

class LogArquivoD7Test : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        Os::SetProgramDir(FDir.path());
    }
    void TearDown() override
    {
        Util::LogArquivoD7::SetRelogio({});
        Os::SetProgramDir(QString());
    }

    QString Pasta() const { return FDir.path() + QStringLiteral("/log/"); }
    QString Datado(const QString &prefixo, const QDate &dia) const
    {
        return Pasta() + QStringLiteral("Log") + prefixo + dia.toString(QStringLiteral("yyyyMMdd")) +
            QStringLiteral(".txt");
    }

    void UsaRelogio(TRelogioManual &r)
    {
        Util::LogArquivoD7::SetRelogio([&r] { return r.Le(); });
    }

    QTemporaryDir FDir;
};

TEST_F(LogArquivoD7Test, DatedLogStartsAndEndsWithItsOwnLines)
{
    TRelogioManual relogio;
    relogio.Define(QDateTime(QDate(2026, 12, 16), QTime(9, 15, 2, 500)));
    UsaRelogio(relogio);
    const QString arquivo = Datado(QStringLiteral("NFSe"), QDate(2026, 12, 16));
    const QString thread = LogTestSupport::ThreadAtual();
    {
        TLogArquivo log(QStringLiteral("NFSe"), true);
        EXPECT_EQ(log.NomeLog(), arquivo);
        log.Info(QStringLiteral("TNFSeController"), QStringLiteral("Lote enviado"));
    }
    const QStringList linhas = Linhas(arquivo);
    ASSERT_EQ(linhas.size(), 3);
    const QString prefixo = QStringLiteral("2026-12-16 09:15:02 ") + thread + u' ';
    EXPECT_EQ(linhas[0], prefixo + QStringLiteral("INFO : [TLogArquivo                     ] **** Log iniciado ****"));
    EXPECT_EQ(linhas[1], prefixo + QStringLiteral("INFO : [TNFSeController                 ] Lote enviado"));
    EXPECT_EQ(linhas[2],
              prefixo + QStringLiteral("INFO : [TLogArquivo                     ] **** Log finalizado ****"));

    // The shared instance: dated, named after the program.
    EXPECT_EQ(QFileInfo(Util::LogArquivoD7::RetornaLogArquivoD7().NomeLog()).fileName(),
              QFileInfo(Datado(Os::ProgramName(), QDate(2026, 12, 16))).fileName());
    Util::LogArquivoD7::RetornaLogArquivoD7().Flush();
}

TEST_F(LogArquivoD7Test, LevelsOriginsAndErrorTexts)
{
    QString arquivo;
    {
        TLogArquivo log(QStringLiteral("Niveis"), false);
        arquivo = log.NomeLog();
        EXPECT_EQ(arquivo, Pasta() + QStringLiteral("LogNiveis.txt"));
        const QString longa = QStringLiteral("TClasseComUmNomeBemMaiorQueTrintaEDoisCaracteres");
        log.Debug(QStringLiteral("TA"), QStringLiteral("um"));
        log.Info(QString(), QStringLiteral("dois"));
        log.Alerta(longa, QStringLiteral("três ção"));
        log.Erro(QStringLiteral("TB"), QString());
        log.AlertaExcecao(QStringLiteral("TC"), Rtl::EConvertError(QStringLiteral("'x' não é um número")));
        log.ErroExcecao(QStringLiteral("TD"), Rtl::Exception(QString()));
        log.ErroExcecao(QStringLiteral("TE"), std::runtime_error("falhou"));
    }
    const struct {
        const char *Nivel;
        QString Origem, Texto;
    } esperado[] = {
        {"DEBUG", QStringLiteral("TA").leftJustified(32), QStringLiteral("um")},
        {"INFO", QStringLiteral("*"), QStringLiteral("dois")},
        {"ALERTA", QStringLiteral("TClasseComUmNomeBemMaiorQueTrintaEDoisCaracteres"), QStringLiteral("três ção")},
        {"ERRO", QStringLiteral("TB").leftJustified(32), QString()},
        {"ALERTA", QStringLiteral("TC").leftJustified(32),
         QStringLiteral("Exceção EConvertError: 'x' não é um número")},
        {"ERRO", QStringLiteral("TD").leftJustified(32), QStringLiteral("Exceção Exception: ")},
        {"ERRO", QStringLiteral("TE").leftJustified(32), QStringLiteral("Exceção Exception: falhou")},
        {"INFO", QStringLiteral("TLogArquivo").leftJustified(32), QStringLiteral("**** Log finalizado ****")},
    };
    // The undated form writes no start line.
    const QStringList linhas = Linhas(arquivo);
    ASSERT_EQ(linhas.size(), static_cast<int>(std::size(esperado)));
    for (int i = 0; i < linhas.size(); ++i) {
        const auto m = kLinha.match(linhas[i]);
        ASSERT_TRUE(m.hasMatch()) << qPrintable(linhas[i]);
        EXPECT_EQ(m.captured(3), QLatin1String(esperado[i].Nivel)) << i;
        EXPECT_EQ(m.captured(4), esperado[i].Origem) << i;
        EXPECT_EQ(m.captured(5), esperado[i].Texto) << i;
    }
}

TEST_F(LogArquivoD7Test, NextDayMovesBothFormsToTheDatedFile)
{
    TRelogioManual relogio;
    const QDate ontem(2026, 12, 31), hoje(2027, 1, 1);
    relogio.Define(QDateTime(ontem, QTime(23, 59, 59)));
    UsaRelogio(relogio);
    TLogArquivo datado(QStringLiteral("D"), true);
    TLogArquivo semData(QStringLiteral("S"), false);
    datado.Info(QStringLiteral("TA"), QStringLiteral("antes"));
    semData.Info(QStringLiteral("TA"), QStringLiteral("antes"));
    relogio.Define(QDateTime(hoje, QTime(0, 0, 1)));
    datado.Info(QStringLiteral("TA"), QStringLiteral("depois"));
    semData.Info(QStringLiteral("TA"), QStringLiteral("depois"));
    datado.Flush();
    semData.Flush();

    EXPECT_EQ(semData.NomeLog(), Datado(QStringLiteral("S"), hoje));
    const QStringList d1 = Linhas(Datado(QStringLiteral("D"), ontem));
    const QStringList d2 = Linhas(Datado(QStringLiteral("D"), hoje));
    const QStringList s1 = Linhas(Pasta() + QStringLiteral("LogS.txt"));
    const QStringList s2 = Linhas(Datado(QStringLiteral("S"), hoje));
    ASSERT_EQ(d1.size(), 2); // start line and "antes"
    ASSERT_EQ(d2.size(), 1);
    ASSERT_EQ(s1.size(), 1);
    ASSERT_EQ(s2.size(), 1);
    EXPECT_TRUE(d1[1].endsWith(QStringLiteral("] antes")));
    EXPECT_TRUE(s1[0].startsWith(QStringLiteral("2026-12-31 23:59:59 ")));
    EXPECT_TRUE(d2[0].startsWith(QStringLiteral("2027-01-01 00:00:01 ")));
    EXPECT_TRUE(s2[0].endsWith(QStringLiteral("] depois")));
}

TEST_F(LogArquivoD7Test, ArchivesOnlyFilesOverTheLimit)
{
    const QDate hoje(2026, 12, 16);
    QDir().mkpath(Pasta());
    const QByteArray grande = Conteudo(Util::LogArquivoD7::kTamanhoMaximoLog + 1, 'G');
    const QByteArray limite = Conteudo(Util::LogArquivoD7::kTamanhoMaximoLog, 'L');
    GravaArquivo(Pasta() + QStringLiteral("LogDorvane20261215.txt"), grande);
    GravaArquivo(Pasta() + QStringLiteral("LogNoLimite.txt"), limite);
    GravaArquivo(Pasta() + QStringLiteral("LogAntigo.txt.bak"), grande);
    GravaArquivo(Pasta() + QStringLiteral("Dados.bin"), grande);
    QDir().mkpath(Pasta() + QStringLiteral("Pasta.txt"));

    Util::LogArquivoD7::ArquivaLogsGrandes(Pasta(), hoje);

    const QMap<QString, QByteArray> zip = LeZip(Pasta() + QStringLiteral("LogDorvane20261215-2026-12-16.zip"));
    ASSERT_EQ(zip.keys(), QStringList{QStringLiteral("LogDorvane20261215.txt")});
    EXPECT_TRUE(zip.first() == grande);
    EXPECT_FALSE(QFile::exists(Pasta() + QStringLiteral("LogDorvane20261215.txt")));
    // "*.txt*" also takes other extensions after .txt; only the last extension leaves the archive's name.
    EXPECT_EQ(
        LeZip(Pasta() + QStringLiteral("LogAntigo.txt-2026-12-16.zip")).value(QStringLiteral("LogAntigo.txt.bak")),
        grande);
    EXPECT_EQ(QFileInfo(Pasta() + QStringLiteral("LogNoLimite.txt")).size(), Util::LogArquivoD7::kTamanhoMaximoLog);
    EXPECT_TRUE(QFile::exists(Pasta() + QStringLiteral("Dados.bin")));
    EXPECT_TRUE(QFileInfo(Pasta() + QStringLiteral("Pasta.txt")).isDir());
    const QStringList sobras =
        QDir(Pasta()).entryList({QStringLiteral("*.arquivando"), QStringLiteral("*.tmp")}, QDir::Files);
    EXPECT_TRUE(sobras.isEmpty()) << qPrintable(sobras.join(u' '));
}

TEST_F(LogArquivoD7Test, ValidaLogsArchivesOnItsOwnThreadAndKeepsEarlierArchives)
{
    TRelogioManual relogio;
    relogio.Define(QDateTime(QDate(2026, 12, 16), QTime(18, 0)));
    UsaRelogio(relogio);
    TLogArquivo log(QStringLiteral("Grande"), true);
    log.Flush();
    const QString arquivo = log.NomeLog();
    const QString zip = Pasta() + QStringLiteral("LogGrande20261216-2026-12-16.zip");

    // The same day's file grows past the limit twice: both parts stay in the day's archive.
    const QByteArray primeira = Conteudo(Util::LogArquivoD7::kTamanhoMaximoLog + 10, '1');
    GravaArquivo(arquivo, primeira);
    log.ValidaLogs();
    log.Flush();
    EXPECT_FALSE(QFile::exists(arquivo));
    const QByteArray segunda = Conteudo(Util::LogArquivoD7::kTamanhoMaximoLog + 20, '2');
    GravaArquivo(arquivo, segunda);
    log.ValidaLogs();
    log.Flush();

    const QMap<QString, QByteArray> entradas = LeZip(zip);
    ASSERT_EQ(entradas.size(), 2);
    EXPECT_TRUE(entradas.value(QStringLiteral("LogGrande20261216.txt")) == primeira);
    EXPECT_TRUE(entradas.value(QStringLiteral("LogGrande20261216-2.txt")) == segunda);

    // Logging goes on in a new file.
    log.Info(QStringLiteral("TA"), QStringLiteral("depois do arquivamento"));
    log.Flush();
    ASSERT_EQ(Linhas(arquivo).size(), 1);
}

TEST_F(LogArquivoD7Test, ArchivingsStartedTogetherDoNotSpoilEachOther)
{
    TRelogioManual relogio;
    relogio.Define(QDateTime(QDate(2026, 12, 16), QTime(18, 0)));
    UsaRelogio(relogio);
    TLogArquivo log(QStringLiteral("Junto"), true);
    TLogArquivo outro(QStringLiteral("Outro"), true);
    log.Flush();
    outro.Flush();
    const QString arquivo = Pasta() + QStringLiteral("LogJunto20261215.txt");
    const QByteArray dados = Conteudo(3 * Util::LogArquivoD7::kTamanhoMaximoLog, 'J');
    GravaArquivo(arquivo, dados);
    // Left half-way by an archiving that was cut short.
    const QByteArray restante = Conteudo(2 * Util::LogArquivoD7::kTamanhoMaximoLog, 'R');
    GravaArquivo(Pasta() + QStringLiteral("LogResto20261214.txt.arquivando"), restante);

    // Screens call ValidaLogs as they open; two calls, and two logs on one folder, may overlap.
    log.ValidaLogs();
    outro.ValidaLogs();
    log.ValidaLogs();
    log.Flush();
    outro.Flush();

    const QMap<QString, QByteArray> entradas = LeZip(Pasta() + QStringLiteral("LogJunto20261215-2026-12-16.zip"));
    ASSERT_EQ(entradas.keys(), QStringList{QStringLiteral("LogJunto20261215.txt")});
    EXPECT_TRUE(entradas.first() == dados);
    EXPECT_FALSE(QFile::exists(arquivo));
    const QMap<QString, QByteArray> resto = LeZip(Pasta() + QStringLiteral("LogResto20261214-2026-12-16.zip"));
    ASSERT_EQ(resto.keys(), QStringList{QStringLiteral("LogResto20261214.txt")});
    EXPECT_TRUE(resto.first() == restante);
    EXPECT_FALSE(QFile::exists(Pasta() + QStringLiteral("LogResto20261214.txt")));
    EXPECT_TRUE(
        QDir(Pasta()).entryList({QStringLiteral("*.arquivando"), QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
}

TEST_F(LogArquivoD7Test, FileStaysWholeWhenItsArchiveCannotBeWritten)
{
    QDir().mkpath(Pasta());
    const QString arquivo = Pasta() + QStringLiteral("LogPreso20261216.txt");
    const QByteArray dados = Conteudo(Util::LogArquivoD7::kTamanhoMaximoLog + 1, 'P');
    GravaArquivo(arquivo, dados);
    // A folder where the archive should go.
    QDir().mkpath(Pasta() + QStringLiteral("LogPreso20261216-2026-12-16.zip"));

    Util::LogArquivoD7::ArquivaLogsGrandes(Pasta(), QDate(2026, 12, 16));

    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll() == dados);
    EXPECT_TRUE(
        QDir(Pasta()).entryList({QStringLiteral("*.arquivando"), QStringLiteral("*.tmp")}, QDir::Files).isEmpty());
}

} // namespace
