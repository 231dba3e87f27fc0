// The page file of a print job, the page selection and the reprint of chosen pages of a finished job.
#include <gtest/gtest.h>
#include "foundation/print/UnitRel.h"
#include "foundation/print/printfast.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"
#include "platform/rtl/Exception.h"
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

using printfast::TPrintFast;
using TestSupport::GravaArquivo;
using TestSupport::LeArquivo;
using UnitRel::TFilePage;

namespace {

class PaginaTest : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::EnsureApplication(true); }
    QString Arquivo(const char *nome) const { return FDir.path() + QLatin1Char('/') + QLatin1String(nome); }
    QTemporaryDir FDir;
};

TEST_F(PaginaTest, WritesTheKeyedFormatAndReadsPagesBack)
{
    TFilePage arquivo;
    arquivo.SetFileName(Arquivo("paginas.txt"));
    ASSERT_TRUE(arquivo.CriaFile());
    arquivo.WriteLine(1, 1, QStringLiteral("primeira linha"));
    arquivo.WriteLine(1, 2, QStringLiteral("segunda ação"));
    arquivo.WriteLine(2, 1, QStringLiteral("first line"));
    arquivo.WriteLine(2, 2, QString());
    arquivo.SaveFile();
    EXPECT_EQ(
        LeArquivo(arquivo.FileName()),
        QByteArray("[Pag1 INICIO]\r\n[Pag1,Lin1]=primeira linha\r\n[Pag1,Lin2]=segunda a\xE7\xE3o\r\n[Pag1 FIM]\r\n"
                   "[Pag2 INICIO]\r\n[Pag2,Lin1]=first line\r\n[Pag2,Lin2]=\r\n[Pag2 FIM]\r\n"));

    ASSERT_TRUE(arquivo.OpenFile());
    EXPECT_EQ(arquivo.TotNumPages(), 2);
    QString pagina;
    ASSERT_TRUE(arquivo.ReadPage(2, pagina));
    EXPECT_EQ(pagina, "first line\r\n\r\n"); // an empty line stays an empty line
    // Behind the last position: the file is read again from the start.
    ASSERT_TRUE(arquivo.ReadPage(1, pagina));
    EXPECT_EQ(pagina, QStringLiteral("primeira linha\r\nsegunda ação\r\n"));
    pagina = QStringLiteral("sobra");
    EXPECT_FALSE(arquivo.ReadPage(3, pagina));
    EXPECT_TRUE(pagina.isEmpty());
}

TEST_F(PaginaTest, ReadsIrregularFiles)
{
    const QString nome = Arquivo("irregular.txt");
    // Page 2 lacks line 2; the last page has no end marker; blank lines close the file.
    QByteArray bytes;
    for (int p = 1; p <= 7; ++p) {
        if (p == 4)
            continue;
        bytes += "[Pag" + QByteArray::number(p) + " INICIO]\r\n";
        for (int l = 1; l <= 3; ++l) {
            if (p == 2 && l == 2)
                continue;
            bytes += "[Pag" + QByteArray::number(p) + ",Lin" + QByteArray::number(l) + "]=p" + QByteArray::number(p) +
                "l" + QByteArray::number(l) + "\r\n";
        }
        if (p != 7)
            bytes += "[Pag" + QByteArray::number(p) + " FIM]\r\n";
    }
    bytes += "\r\n  \r\n";
    GravaArquivo(nome, bytes);

    TFilePage arquivo;
    arquivo.SetFileName(nome);
    ASSERT_TRUE(arquivo.OpenFile());
    const struct {
        int Pagina;
        bool Achou;
        const char *Texto;
    } casos[] = {
        {2, true, "p2l1\r\np2l3\r\n"},         // a missing line is skipped
        {7, true, "p7l1\r\np7l2\r\np7l3\r\n"}, // the end of the file ends the last page
        {3, true, "p3l1\r\np3l2\r\np3l3\r\n"}, // after page 7: read from the start again
        {4, false, ""},
        {5, true, "p5l1\r\np5l2\r\np5l3\r\n"},
        {9, false, ""},
        {1, true, "p1l1\r\np1l2\r\np1l3\r\n"},
    };
    for (const auto &c : casos) {
        QString pagina;
        EXPECT_EQ(arquivo.ReadPage(c.Pagina, pagina), c.Achou) << c.Pagina;
        EXPECT_EQ(pagina, QString::fromLatin1(c.Texto)) << c.Pagina;
    }
    EXPECT_EQ(arquivo.TotNumPages(), 7);
}

TEST_F(PaginaTest, CountsPages)
{
    const QString nome = Arquivo("contagem.txt");
    TFilePage arquivo;
    arquivo.SetFileName(nome);

    GravaArquivo(nome, "[Pag12 INICIO]\r\n[Pag12,Lin1]=x\r\n[Pag12 FIM]\r\n");
    ASSERT_TRUE(arquivo.OpenFile());
    EXPECT_EQ(arquivo.TotNumPages(), 12);

    GravaArquivo(nome, QByteArray());
    ASSERT_TRUE(arquivo.OpenFile());
    EXPECT_EQ(arquivo.TotNumPages(), 1);

    arquivo.SetFileName(Arquivo("nao/existe.txt"));
    EXPECT_FALSE(arquivo.OpenFile());
    EXPECT_TRUE(arquivo.FileError());
    EXPECT_EQ(arquivo.TotNumPages(), 0);
    QString pagina;
    EXPECT_FALSE(arquivo.ReadPage(1, pagina));
    arquivo.WriteLine(1, 1, QStringLiteral("ignorada")); // a failed file takes nothing
    arquivo.SaveFile();
    EXPECT_FALSE(QFile::exists(arquivo.FileName()));
    EXPECT_FALSE(arquivo.CriaFile());
}

TEST_F(PaginaTest, LineZeroBelongsToItsPage)
{
    // Reports without page header start every page at line 0.
    TFilePage arquivo;
    arquivo.SetFileName(Arquivo("linha0.txt"));
    ASSERT_TRUE(arquivo.CriaFile());
    arquivo.WriteLine(1, 0, QStringLiteral("topo 1"));
    arquivo.WriteLine(1, 1, QStringLiteral("corpo 1"));
    arquivo.WriteLine(2, 0, QStringLiteral("topo 2"));
    arquivo.WriteLine(2, 1, QStringLiteral("corpo 2"));
    arquivo.SaveFile();
    EXPECT_EQ(LeArquivo(arquivo.FileName()),
              QByteArray("[Pag1 INICIO]\r\n[Pag1,Lin0]=topo 1\r\n[Pag1,Lin1]=corpo 1\r\n[Pag1 FIM]\r\n"
                         "[Pag2 INICIO]\r\n[Pag2,Lin0]=topo 2\r\n[Pag2,Lin1]=corpo 2\r\n[Pag2 FIM]\r\n"));
    ASSERT_TRUE(arquivo.OpenFile());
    QString pagina;
    ASSERT_TRUE(arquivo.ReadPage(2, pagina));
    EXPECT_EQ(pagina, "topo 2\r\ncorpo 2\r\n");
    ASSERT_TRUE(arquivo.ReadPage(1, pagina));
    EXPECT_EQ(pagina, "topo 1\r\ncorpo 1\r\n");
}

TEST_F(PaginaTest, NormalizesPageLists)
{
    const struct {
        const char *Entrada;
        const char *Pages;
    } casos[] = {
        {"3", "3;"},     {"2;5-7", "2;5;6;7;"}, {" 1;4 ", "1;4;"}, {"5-5", "5;"}, {";-3", ""}, // ";-" is refused
        {"-3", "3;"},   // what comes before the first digit is dropped
        {"1;8-", "1;"}, // an item that does not convert is left out
        {"7-5", ""},    // an inverted range drops the whole list
        {"1;7-5;9", ""}, {"1;;2", ""},          {"1--2", ""},      {"1-;2", ""},  {"2a", ""},  {"", ""}, {"-", ""},
    };
    TPrintFast pf;
    for (const auto &c : casos) {
        pf.SetPages(QString::fromLatin1(c.Entrada));
        EXPECT_EQ(pf.Pages(), QString::fromLatin1(c.Pages)) << c.Entrada;
    }

    pf.SetPages(QStringLiteral("2;5-7"));
    pf.SetAllPages(false);
    for (int p = 1; p <= 8; ++p)
        EXPECT_EQ(pf.PaginaSelecionada(p), p == 2 || (p >= 5 && p <= 7)) << p;
    pf.SetAllPages(true);
    EXPECT_TRUE(pf.PaginaSelecionada(3));
    // A list without ranges is kept as typed; its numbers still count as numbers.
    pf.SetPages(QStringLiteral("07;3"));
    pf.SetAllPages(false);
    EXPECT_EQ(pf.Pages(), "07;3;");
    EXPECT_TRUE(pf.PaginaSelecionada(7));
    EXPECT_TRUE(pf.PaginaSelecionada(3));
    EXPECT_FALSE(pf.PaginaSelecionada(0));
    pf.SetAllPages(true);
    pf.SetAllPages(false);
    pf.SetPages(QStringLiteral("x")); // no list: every page
    EXPECT_TRUE(pf.PaginaSelecionada(3));

    pf.SetNameFilePage(Arquivo("paginas.txt"));
    EXPECT_EQ(pf.NameFilePage(), Arquivo("paginas.txt"));
    pf.SetNameFilePage(Arquivo("sem/pasta.txt"));
    EXPECT_TRUE(pf.NameFilePage().isEmpty());
}

// A report of `paginas` pages of `linhas` lines, without page header, to a file port.
void imprimeSemCabecalho(TPrintFast &pf, int paginas, int linhas)
{
    ASSERT_TRUE(pf.IniciaImpr());
    for (int p = 1; p <= paginas; ++p) {
        for (int l = 0; l < linhas; ++l)
            pf.ImprString(QString(), QStringLiteral("pág %1 lin %2").arg(p).arg(l), 0, true);
        pf.Ejeta();
    }
    pf.FimImpr();
}

TEST_F(PaginaTest, SelectedPagesAreTheOnlyOnesPrintedAndKept)
{
    Ui::TScriptedAnswerer respostas;
    TPrintFast pf;
    pf.setPageHeader(false);
    pf.setQtLines(5);
    pf.setPrinterPort(Arquivo("porta.prn"));
    pf.SetNameFilePage(Arquivo("job.txt"));
    pf.SetPages(QStringLiteral("2;4"));
    pf.SetAllPages(false);
    imprimeSemCabecalho(pf, 4, 2);
    EXPECT_EQ(respostas.Count(), 0);

    // Only pages 2 and 4 reach the port, each closed by its form feed.
    EXPECT_EQ(LeArquivo(Arquivo("porta.prn")),
              QByteArray("p\xA0g 2 lin 0\r\np\xA0g 2 lin 1\r\n\x0C"
                         "p\xA0g 4 lin 0\r\np\xA0g 4 lin 1\r\n\x0C"));
    TFilePage arquivo;
    arquivo.SetFileName(Arquivo("job.txt"));
    ASSERT_TRUE(arquivo.OpenFile());
    QString pagina;
    EXPECT_FALSE(arquivo.ReadPage(1, pagina));
    EXPECT_TRUE(arquivo.ReadPage(2, pagina));
    EXPECT_FALSE(arquivo.ReadPage(3, pagina));
    EXPECT_TRUE(arquivo.ReadPage(4, pagina));
    EXPECT_EQ(pagina, QStringLiteral("pág 4 lin 0\r\npág 4 lin 1\r\n"));
}

TEST_F(PaginaTest, ReprintsChosenPagesOfASavedJob)
{
    Ui::TScriptedAnswerer respostas;
    {
        TPrintFast pf;
        pf.setPageHeader(false);
        pf.setPrinterPort(Arquivo("original.prn"));
        pf.SetNameFilePage(Arquivo("job.txt"));
        imprimeSemCabecalho(pf, 3, 3);
    }
    ASSERT_TRUE(QFile::exists(Arquivo("job.txt"))); // kept for a later reprint

    TPrintFast pf;
    pf.setPrinterPort(Arquivo("reimpressao.prn"));
    pf.SetPages(QStringLiteral("1;3"));
    pf.SetAllPages(false);
    pf.SetNameFilePage(Arquivo("job.txt"));
    pf.SetPrintFileSaved(true);
    ASSERT_TRUE(pf.IniciaImpr());
    int chamadas = 0;
    pf.setOnBeforeNewPage([&](TPrintFast &, int &pagina) {
        ++chamadas;
        pagina = 99; // put back while a saved file is reprinted
    });
    pf.PPrintFileSaved();
    EXPECT_GT(chamadas, 0);
    EXPECT_FALSE(pf.PrintFileSaved());
    // Line 0 of every page comes back: pages of reports without header start there.
    EXPECT_EQ(LeArquivo(Arquivo("reimpressao.prn")),
              QByteArray("p\xA0g 1 lin 0\r\np\xA0g 1 lin 1\r\np\xA0g 1 lin 2\r\n\x0C"
                         "p\xA0g 3 lin 0\r\np\xA0g 3 lin 1\r\np\xA0g 3 lin 2\r\n\x0C"));
    EXPECT_EQ(respostas.Count(), 0);
    EXPECT_TRUE(QFile::exists(Arquivo("job.txt")));
}

TEST_F(PaginaTest, ReprintOfAMissingFileTellsTheUser)
{
    Ui::TScriptedAnswerer respostas;
    TPrintFast pf;
    pf.setPrinterPort(Arquivo("reimpressao.prn"));
    pf.SetNameFilePage(Arquivo("job.txt")); // the folder exists, the file does not
    pf.SetPrintFileSaved(true);
    ASSERT_TRUE(pf.IniciaImpr());
    pf.PPrintFileSaved();
    EXPECT_EQ(respostas.LastText(),
              QStringLiteral("Atenção !!! Não conseguiu abrir o arquivo que permite a seleção "
                             "das páginas a serem impressas. "));
    EXPECT_FALSE(pf.PrintFileSaved());
}

TEST_F(PaginaTest, KeepsTheLastLineOfAnInterruptedJob)
{
    // An interrupted job has no end marker; its last line may follow a gap or lack its line end.
    const struct {
        const char *Conteudo;
        const char *Pagina;
    } casos[] = {
        {"[Pag1 INICIO]\r\n[Pag1,Lin1]=a\r\n[Pag1,Lin3]=c", "a\r\nc\r\n"},
        {"[Pag1 INICIO]\r\n[Pag1,Lin1]=a\r\n[Pag1,Lin3]=c\r\n\r\n", "a\r\nc\r\n"},
        {"[Pag1 INICIO]\r\n[Pag1,Lin1]=a\r\n[Pag1,Lin2]=b", "a\r\nb\r\n"},
        {"[Pag1 INICIO]\n[Pag1,Lin1]=a\n[Pag1,Lin2]=b\n", "a\r\nb\r\n"},
    };
    for (const auto &c : casos) {
        GravaArquivo(Arquivo("interrompido.txt"), c.Conteudo);
        TFilePage arquivo;
        arquivo.SetFileName(Arquivo("interrompido.txt"));
        ASSERT_TRUE(arquivo.OpenFile());
        QString pagina;
        EXPECT_TRUE(arquivo.ReadPage(1, pagina)) << c.Conteudo;
        EXPECT_EQ(pagina, QString::fromLatin1(c.Pagina)) << c.Conteudo;
    }
}

TEST_F(PaginaTest, RefusesLineNumbersTheFileCannotHold)
{
    for (const char *conteudo : {"[Pag1 INICIO]\r\n[Pag1,Lin2147483647]=x\r\n[Pag1 FIM]\r\n",
                                 "[Pag1 INICIO]\r\n[Pag1,Lin1]=a\r\n[Pag1,Lin9]=x\r\n", "[Pag2147483647 INICIO]\r\n"}) {
        GravaArquivo(Arquivo("danificado.txt"), conteudo);
        TFilePage arquivo;
        arquivo.SetFileName(Arquivo("danificado.txt"));
        try {
            arquivo.OpenFile();
            ADD_FAILURE() << conteudo;
        } catch (const Rtl::EInOutError &e) {
            EXPECT_TRUE(e.Message().contains(QStringLiteral("danificado"))) << e.Message().toStdString();
        }
    }
}

// A reprint of every page of the file, without preview, to a file port; answers the time it took.
qint64 reimprime(const QString &job, const QString &porta)
{
    TPrintFast pf;
    pf.setPrinterPort(porta);
    pf.SetNameFilePage(job);
    pf.SetPrintFileSaved(true);
    QElapsedTimer relogio;
    relogio.start();
    EXPECT_TRUE(pf.IniciaImpr());
    pf.PPrintFileSaved();
    return relogio.elapsed();
}

TEST_F(PaginaTest, FarPageNumbersAndPlainTextReprintQuickly)
{
    Ui::TScriptedAnswerer respostas;
    // Page numbers far beyond the pages the file holds: only the pages held are visited.
    GravaArquivo(Arquivo("longe.txt"), "[Pag3 INICIO]\r\n[Pag3,Lin1]=tres\r\n[Pag3 FIM]\r\n[Pag2000000000 FIM]\r\n");
    {
        TFilePage arquivo;
        arquivo.SetFileName(Arquivo("longe.txt"));
        ASSERT_TRUE(arquivo.OpenFile());
        EXPECT_EQ(arquivo.TotNumPages(), 2000000000);
        EXPECT_EQ(arquivo.ProximaPagina(0), 3);
        EXPECT_EQ(arquivo.ProximaPagina(3), 0);
    }
    EXPECT_LT(reimprime(Arquivo("longe.txt"), Arquivo("longe.prn")), 5000);
    EXPECT_EQ(LeArquivo(Arquivo("longe.prn")), QByteArray("tres\r\n\x0C"));

    // A plain text file is read once: no pages, whatever its length.
    QByteArray texto;
    for (int i = 0; i < 20000; ++i)
        texto += "linha de texto comum " + QByteArray::number(i) + "\r\n";
    GravaArquivo(Arquivo("texto.txt"), texto);
    EXPECT_LT(reimprime(Arquivo("texto.txt"), Arquivo("texto.prn")), 5000);
    EXPECT_TRUE(LeArquivo(Arquivo("texto.prn")).isEmpty());
    EXPECT_EQ(respostas.Count(), 0);
}

} // namespace
