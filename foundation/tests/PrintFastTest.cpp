// The text print engine: what reaches the port byte by byte (control codes, code page, headers, pages), the
// page file beside it, and the jobs that end on a thermal printer or on the platform's printer.
#include <gtest/gtest.h>
#include "foundation/print/PFQReport.h"
#include "foundation/print/printfast.h"
#include "platform/os/Os.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>

using printfast::TPrintFast;
using TestSupport::LeArquivo;

namespace {

QByteArray sp(int n)
{
    return QByteArray(n, ' ');
}

int paginasDoPdf(const QByteArray &pdf)
{
    static const QRegularExpression re(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(pdf).count(re));
}

// Tokens separated by "|": hex bytes ("1B45") or ESC followed by text ("ESC(s10H").
QByteArray codigos(const char *descricao)
{
    QByteArray out;
    for (const QString &t : QString::fromLatin1(descricao).split(QLatin1Char('|'))) {
        if (t.startsWith(QLatin1String("ESC")))
            out += "\x1B" + t.mid(3).toLatin1();
        else
            out += QByteArray::fromHex(t.toLatin1());
    }
    return out;
}

class PrintFastTest : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::EnsureApplication(true); }
    void TearDown() override
    {
        Os::SetSetting(QStringLiteral("IMPRESSORA_PDF"), QString());
        Os::SetSetting(QStringLiteral("IMPRESSORA"), QString());
    }
    QString Arquivo(const char *nome) const { return FDir.path() + QLatin1Char('/') + QLatin1String(nome); }
    // An engine printing to a file port, keeping its page file, with no date in the header.
    void Prepara(TPrintFast &pf, const char *porta = "porta.prn", const char *paginas = "job.txt")
    {
        pf.setPrinterPort(Arquivo(porta));
        pf.SetNameFilePage(Arquivo(paginas));
        pf.HeaderData().PrintDateTime = false;
    }
    QTemporaryDir FDir;
};

TEST_F(PrintFastTest, SendsEachPrinterKindsControlCodes)
{
    const struct {
        printfast::TPrinterName Tipo;
        const char *Codigos;
    } casos[] = {
        {printfast::pfPadraoIBM, "0F|12|1E35|1E30|1E32|1E30|1B45|1B46|1B5701|1B5700|1B30|1B32|0C|1B43"},
        {printfast::pfDeskjet500,
         "ESC(s16.67H|ESC(s10H|ESC(s16.67H|ESC(s10H|ESC(s12H|ESC(s10H|ESC(s3B|ESC(s-3B|"
         "ESC(s3B|ESC(s-3B|ESC(s1P|ESC(s0P|0C|1B43"},
        {printfast::pfDeskjet600,
         "ESC(s16.67H|ESC(s10H|ESC(s20H|ESC(s10H|ESC(s12H|ESC(s10H|ESC(s3B|ESC(s-3B|"
         "ESC(s3B|ESC(s-3B|ESC(s1P|ESC(s0P|0C|1B43"},
        {printfast::pfRima, "0F|12|1B5B05|1B5B00|1B5B02|1B5B01|1B45|1B46|1B5701|1B5700|1B30|1B32|0C|1B43"},
        {printfast::pfEpson9pinos, "0F|12|1B4D0F|1B50|1B4D|1B50|1B45|1B46|1B5701|1B5700|1B30|1B32|0C|1B43"},
        {printfast::pfEmiliaPS, "0F|12|1E35|1E30|1E32|1E30|1B67|1B68|1B5701|1B5700|1B30|1B32|0C|1B43"},
        {printfast::pfEpsonStylusC2, "0F|12|1B4D0F|1B50|1B4D|1B50|1B45|1B46|1B5701|1B5700|1B30|1B32|0C|1B43"},
        {printfast::pfCanonBJC4000, "0F|12|1B4D0F|1B50|1B4D|1B50|1B45|1B46|1B5701|1B5700|1B30|1B32|0C|1B43"},
        {printfast::pfEpson24pinos, "0F|12|1B4D0F|1B50|1B4D|1B50|1B45|1B46|1B5701|1B5700|1B30|1B32|0C|1B43"},
        {printfast::pfBematech, "1DF92000|12|1B4D0F|1B50|1B4D|1B50|1B45|1B46|1B5701|1B5700|1B30|1B32|1B69|1B43"},
    };
    for (const auto &c : casos) {
        const QString nome = printfast::PrinterNameParaTexto(c.Tipo);
        TPrintFast pf;
        Prepara(pf);
        pf.setPrinterName(c.Tipo);
        ASSERT_TRUE(pf.IniciaImpr()) << qPrintable(nome);
        for (const QString &codigo : printfast::CodigosControle())
            pf.ImprComo(codigo);
        pf.FimImpr();
        EXPECT_EQ(LeArquivo(Arquivo("porta.prn")).toHex(' ').toStdString(), codigos(c.Codigos).toHex(' ').toStdString())
            << qPrintable(nome);

        printfast::TPrinterName lido = printfast::pfPadraoIBM;
        EXPECT_TRUE(printfast::TextoParaPrinterName(nome, lido));
        EXPECT_EQ(lido, c.Tipo);
    }
    printfast::TPrinterName tipo = printfast::pfRima;
    EXPECT_FALSE(printfast::TextoParaPrinterName(QStringLiteral("pfMatricial"), tipo));
    EXPECT_EQ(tipo, printfast::pfRima);
}

TEST_F(PrintFastTest, PrintsAReportWithHeadersPagesAndCodes)
{
    Ui::TScriptedAnswerer respostas;
    TPrintFast pf;
    Prepara(pf);
    pf.setPageWidth(40);
    pf.setQtLines(8);
    pf.setForcarGuardarConteudo(true);
    auto &h = pf.HeaderData();
    h.Title1 = QStringLiteral("Relação");
    h.Left2 = QStringLiteral("Esq");
    h.Right2 = QStringLiteral("Dir");
    h.Title4 = QStringLiteral("Quarta");
    h.ColHeader1 = QStringLiteral("Cód,0;Descrição,10");
    ASSERT_TRUE(pf.IniciaImpr());
    pf.ImprComo(printfast::CodigosControle()[printfast::LigaNegrito]);
    pf.ImprString(QString(), QStringLiteral("Um"), 0, false);
    EXPECT_EQ(pf.LinesHeader(), 6);
    EXPECT_EQ(pf.PCol(), 2);
    pf.ImprString(printfast::CodigosControle()[printfast::LigaExpandido], QStringLiteral("1,50"), 10, true);
    EXPECT_EQ(pf.PCol(), 0);
    pf.ImprString(QString(), QStringLiteral("Dois"), 5, true); // fills page 1: page 2 starts at once
    EXPECT_EQ(pf.PageNumber(), 2);
    EXPECT_EQ(pf.LineNumber(), 7);
    pf.ImprString(QString(), QStringLiteral("Três"), 0, true);
    pf.Ejeta();
    pf.FimImpr();
    EXPECT_EQ(respostas.Count(), 0);

    const auto cabecalho = [](const char *pagina) {
        return sp(17) + "Rela\x87\xC6o" + sp(4) + "P\xA0gina:" + sp(1) + pagina + "\r\n" + // line 1
            "Esq" + sp(34) + "Dir\r\n" +                                                   // line 2
            sp(17) + "Quarta" + sp(17) + "\r\n" +                                          // line 4 (3 is empty)
            "\r\n" +                                                                       // before the columns
            "C\xA2"
            "d" +
            sp(7) + "Descri\x87\xC6o\r\n" + QByteArray(40, '-') + "\r\n";
    };
    const QByteArray esperado = QByteArray("\x1B\x45") + cabecalho("0001") + "Um" + "\x1B\x57\x01" + sp(8) +
        "1,50\r\n" + sp(5) + "Dois\r\n" + "\x0C" + cabecalho("0002") + "Tr\x88s\r\n" + "\x0C";
    EXPECT_EQ(LeArquivo(Arquivo("porta.prn")), esperado);

    // The page file keeps the lines as composed: no codes, letters unconverted (WIN1252).
    const auto paginaNoArquivo = [](int p) {
        const QByteArray n = QByteArray::number(p);
        const QByteArray chave = "[Pag" + n + ",Lin";
        return "[Pag" + n + " INICIO]\r\n" + chave + "1]=" + sp(17) + "Rela\xE7\xE3o" + sp(4) + "P\xE1gina:" + sp(1) +
            "000" + n + "\r\n" + chave + "2]=Esq" + sp(34) + "Dir\r\n" + chave + "3]=" + sp(17) + "Quarta" + sp(17) +
            "\r\n" + chave + "4]=\r\n" + chave +
            "5]=C\xF3"
            "d" +
            sp(7) + "Descri\xE7\xE3o\r\n" + chave + "6]=" + QByteArray(40, '-') + "\r\n";
    };
    EXPECT_EQ(LeArquivo(Arquivo("job.txt")),
              paginaNoArquivo(1) + "[Pag1,Lin7]=Um" + sp(8) + "1,50\r\n[Pag1,Lin8]=" + sp(5) +
                  "Dois\r\n[Pag1 FIM]\r\n" + paginaNoArquivo(2) + "[Pag2,Lin7]=Tr\xEAs\r\n[Pag2 FIM]\r\n");

    // The kept content: an empty line is one blank, and the last page is filled up to QtLines.
    const Rtl::TStringList &conteudo = pf.ConteudoRelatorio();
    ASSERT_EQ(conteudo.Count(), 16);
    EXPECT_EQ(conteudo[3], " ");
    EXPECT_EQ(conteudo[6], QStringLiteral("Um        1,50"));
    EXPECT_EQ(conteudo[14], QStringLiteral("Três"));
    EXPECT_EQ(conteudo[15], " ");
    EXPECT_EQ(pf.Conteudo(), conteudo.Text());
}

TEST_F(PrintFastTest, ConvertsAccentsForCodePage850)
{
    TPrintFast pf;
    Prepara(pf);
    pf.setPageHeader(false);
    ASSERT_TRUE(pf.IniciaImpr());
    pf.ImprString(QString(), QStringLiteral("áÁãÃâÂäÄàÀéÉêÊëËíÍîÎïÏóÓõÕôÔöÖúÚûÛüÜçÇñÑªº"), 0, true);
    pf.ImprString(QString(), QStringLiteral("ÿ€→ok"), 0, true); // outside the table: as WIN1252, else "?"
    pf.FimImpr();
    EXPECT_EQ(
        LeArquivo(Arquivo("porta.prn")).toHex(' ').toStdString(),
        QByteArray::fromHex("A0B5C6C783B6848E85B78290 88D289D3A1D68CD78BD8A2E0E4E593E29499A3E996EA819A8780A4A5A6A7"
                            "0D0A FF803F6F6B0D0A")
            .toHex(' ')
            .toStdString());
    EXPECT_EQ(pf.ConvASC(QStringLiteral("São Tomé")),
              QString(QStringLiteral("S")) + QChar(0xC6) + QStringLiteral("o Tom") + QChar(0x201A));
}

TEST_F(PrintFastTest, PlacesTextsAndLines)
{
    TPrintFast pf;
    Prepara(pf);
    pf.setPageHeader(false);
    pf.setForcarGuardarConteudo(true);
    ASSERT_TRUE(pf.IniciaImpr());
    pf.ImprString(QString(), QStringLiteral("abcdef"), 0, false);
    pf.ImprString(QString(), QStringLiteral("X"), 3, false); // left of the last text: follows it
    pf.ImprString(QString(), QStringLiteral("Y"), 6, true);  // counted from column 3 + 1
    pf.ImprString(QString(), QString(), 0, true);            // an empty line
    pf.Say(4, 5, QStringLiteral("abc"));
    pf.Say(1, 0, QStringLiteral("x")); // behind the current line: a new page
    pf.ImprString(QString(), QString(), 0, true);
    pf.FimImpr();
    EXPECT_EQ(LeArquivo(Arquivo("porta.prn")), QByteArray("abcdefX  Y\r\n\r\n\r\n\r\n     abc\x0C\r\nx\r\n"));
    EXPECT_EQ(LeArquivo(Arquivo("job.txt")),
              QByteArray("[Pag1 INICIO]\r\n[Pag1,Lin0]=abcdefX  Y\r\n[Pag1,Lin1]=\r\n[Pag1,Lin2]=\r\n[Pag1,Lin3]=\r\n"
                         "[Pag1 FIM]\r\n[Pag2 INICIO]\r\n[Pag2,Lin0]=     abc\r\n[Pag2,Lin1]=x\r\n[Pag2 FIM]\r\n"));
    const Rtl::TStringList &conteudo = pf.ConteudoRelatorio();
    ASSERT_GE(conteudo.Count(), 2);
    EXPECT_EQ(conteudo[1], " ");
}

TEST_F(PrintFastTest, HeaderEdges)
{
    TPrintFast pf;
    Prepara(pf);
    pf.setPageWidth(10);
    pf.HeaderData().Title1 = QStringLiteral("Título comprido"); // wider than the page
    pf.HeaderData().PrintPageNumber = false;
    pf.setQtLines(0);
    ASSERT_TRUE(pf.IniciaImpr());
    EXPECT_EQ(pf.QtLines(), 60);
    pf.ImprString(QString(), QStringLiteral("a"), 0, true);
    pf.FimImpr();
    // No column headers: no empty line before the dashes; lines 3 and 4 are left out.
    EXPECT_EQ(LeArquivo(Arquivo("porta.prn")),
              QByteArray("T\xA1tulo comprido\r\n") + sp(10) + "\r\n" + QByteArray(10, '-') + "\r\na\r\n");

    TPrintFast grande;
    Prepara(grande, "grande.prn", "grande.txt");
    grande.HeaderData().FirstPage = 12345;
    ASSERT_TRUE(grande.IniciaImpr());
    grande.ImprString(QString(), QStringLiteral("a"), 0, true);
    grande.FimImpr();
    EXPECT_TRUE(LeArquivo(Arquivo("grande.prn")).startsWith(sp(40) + sp(28) + "P\xA0gina: 12345\r\n"));

    TPrintFast errado;
    Prepara(errado, "errado.prn", "errado.txt");
    errado.HeaderData().ColHeader1 = QStringLiteral("Código;Nome,10");
    ASSERT_TRUE(errado.IniciaImpr());
    EXPECT_THROW(errado.ImprString(QString(), QStringLiteral("a"), 0, true), Rtl::EConvertError);
    errado.FimImpr();
}

TEST_F(PrintFastTest, CodesReachUnselectedPagesTextsDoNot)
{
    TPrintFast pf;
    Prepara(pf);
    pf.setPageHeader(false);
    pf.SetPages(QStringLiteral("2"));
    pf.SetAllPages(false);
    ASSERT_TRUE(pf.IniciaImpr());
    pf.ImprComo(printfast::CodigosControle()[printfast::LigaNegrito]);
    pf.ImprString(QString(), QStringLiteral("página um"), 0, true);
    pf.Ejeta();
    pf.ImprString(QString(), QStringLiteral("página dois"), 0, false);
    pf.ImprString(QString(), QStringLiteral("!"), 20, true);
    pf.Ejeta();
    pf.ImprString(QString(), QStringLiteral("página três"), 0, true);
    pf.FimImpr();
    EXPECT_EQ(LeArquivo(Arquivo("porta.prn")), QByteArray("\x1B\x45p\xA0gina dois") + sp(9) + "!\r\n\x0C");
}

TEST_F(PrintFastTest, BeforeNewPageHandler)
{
    TPrintFast pf;
    Prepara(pf);
    pf.setPageHeader(false);
    QList<int> paginas;
    pf.setOnBeforeNewPage([&](TPrintFast &sender, int &pagina) {
        EXPECT_TRUE(sender.InBeforeNewPage());
        paginas << pagina;
        if (pagina == 1)
            pagina = 11;
    });
    ASSERT_TRUE(pf.IniciaImpr());
    pf.ImprString(QString(), QStringLiteral("a"), 0, true);
    pf.Ejeta();
    pf.ImprString(QString(), QStringLiteral("b"), 0, true);
    pf.FimImpr();
    EXPECT_EQ(paginas, QList<int>({1, 12}));
    // Without page header the handler starts the page at line 1.
    EXPECT_TRUE(LeArquivo(Arquivo("job.txt")).startsWith("[Pag11 INICIO]\r\n[Pag11,Lin1]=a\r\n"));

    TPrintFast falha;
    Prepara(falha, "falha.prn", "falha.txt");
    falha.setOnBeforeNewPage([](TPrintFast &, int &) { throw Rtl::Exception(QStringLiteral("recusada")); });
    ASSERT_TRUE(falha.IniciaImpr());
    EXPECT_THROW(falha.ImprString(QString(), QStringLiteral("a"), 0, true), Rtl::Exception);
    EXPECT_FALSE(falha.InBeforeNewPage());
    falha.FimImpr();
}

TEST_F(PrintFastTest, Helpers)
{
    EXPECT_EQ(TPrintFast::Repete(QLatin1Char('='), 3), "===");
    EXPECT_EQ(TPrintFast::Repete(QLatin1Char('='), 0), "");
    EXPECT_EQ(TPrintFast::Repete(QLatin1Char('='), -2), "");
    EXPECT_EQ(TPrintFast::MascaraVlr(QStringLiteral("###,##0.00"), 1234.5), "  1.234,50");
    EXPECT_EQ(TPrintFast::MascaraVlr(QStringLiteral("0.00"), 123456.789), "123456,79");

    EXPECT_EQ(printfast::EstiloFonteParaTexto({}), "[]");
    EXPECT_EQ(printfast::EstiloFonteParaTexto(printfast::TFontStyle::fsItalic | printfast::TFontStyle::fsBold),
              "[fsBold,fsItalic]");
    EXPECT_EQ(printfast::EstiloFonteParaTexto(printfast::TFontStyle::fsStrikeOut | printfast::TFontStyle::fsUnderline),
              "[fsUnderline,fsStrikeOut]");

    const struct {
        const char *Porta;
        const char *Dispositivo;
    } portas[] = {{"LPT1", "/dev/lp0"},
                  {"lpt3:", "/dev/lp2"},
                  {"COM2", "/dev/ttyS1"},
                  {"/tmp/saida.prn", "/tmp/saida.prn"},
                  {"LPT10", "LPT10"}};
    for (const auto &p : portas)
        EXPECT_EQ(printfast::DispositivoDaPorta(QString::fromLatin1(p.Porta)), QString::fromLatin1(p.Dispositivo));
    EXPECT_TRUE(printfast::EhImpressoraPlataforma(QString()));
    EXPECT_FALSE(printfast::EhImpressoraPlataforma(QStringLiteral("LPT1")));
}

TEST_F(PrintFastTest, PortStatus)
{
    const struct {
        quint8 Status;
        const char *Erro; // null: ready
    } casos[] = {
        {0x90, nullptr},
        {0xD0, nullptr},
        {0xC8, "IMPRESSORA DESLIGADA"},
        {0xD8, "IMPRESSORA DESLIGADA"},
        {0x18, "IMPRESSORA SEM PAPEL"},
        {0x98, "IMPRESSORA SEM PAPEL"},
        {0x80, "PROBLEMA COM IMPRESSORA"},
        {0x00, "PROBLEMA COM IMPRESSORA"},
    };
    for (const auto &c : casos) {
        if (!c.Erro) {
            EXPECT_EQ(TPrintFast::AvaliaStatusPorta(c.Status), 0) << int(c.Status);
            continue;
        }
        try {
            TPrintFast::AvaliaStatusPorta(c.Status);
            ADD_FAILURE() << int(c.Status);
        } catch (const printfast::EDirectError &e) {
            EXPECT_EQ(e.Message(), QString::fromLatin1(c.Erro)) << int(c.Status);
            EXPECT_EQ(e.ClassName(), "EDirectError");
        }
    }
    TPrintFast pf;
    pf.setPrinterPort(Arquivo("porta.prn"));
    EXPECT_EQ(pf.SetPrinterOn(), 0); // only parallel ports report a status
    if (!QFileInfo::exists(QStringLiteral("/dev/lp8"))) {
        pf.setPrinterPort(QStringLiteral("LPT9"));
        EXPECT_THROW(pf.SetPrinterOn(), printfast::EDirectError);
    }
}

TEST_F(PrintFastTest, OutputThatCannotBeOpened)
{
    Ui::TScriptedAnswerer respostas;
    TPrintFast pf;
    pf.setPrinterPort(Arquivo("sem/pasta/porta.prn"));
    pf.SetNameFilePage(Arquivo("job.txt"));
    EXPECT_FALSE(pf.IniciaImpr());
    ASSERT_EQ(respostas.Count(), 1);
    EXPECT_EQ(respostas.Dialogs()[0].Type, Ui::TMsgDlgType::mtWarning);
    EXPECT_EQ(respostas.LastText(), QStringLiteral("Impressora sendo utilizada ou não pronta."));

    // The print folder cannot be created: the folder message, then the busy one.
    respostas.Clear();
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    QFile arquivo(Arquivo("nao_e_pasta"));
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
    arquivo.close();
    qputenv("TMPDIR", Arquivo("nao_e_pasta").toLocal8Bit());
    TPrintFast termica;
    termica.setPrinterTermic(true);
    termica.setPrinterPort(Arquivo("termica.prn"));
    termica.SetNameFilePage(QString());
    const bool iniciou = termica.IniciaImpr();
    if (tmpAntes.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpAntes);
    EXPECT_FALSE(iniciou);
    const auto dialogos = respostas.Dialogs();
    ASSERT_EQ(dialogos.size(), 2u);
    EXPECT_EQ(dialogos[0].Type, Ui::TMsgDlgType::mtInformation);
    EXPECT_EQ(dialogos[0].Text,
              QStringLiteral("Atenção!!! O sistema está tentando criar os arquivos utilizados pela "
                             "impressora em um Diretório Inválido !\rVerifique se a pasta "
                             "\"/PlovwinCs/Tmp/\" existe em sua unidade local."));
    EXPECT_EQ(dialogos[1].Text, QStringLiteral("Impressora sendo utilizada ou não pronta."));
}

TEST_F(PrintFastTest, ThermalJobIsCopiedToThePort)
{
    Ui::TScriptedAnswerer respostas;
    TPrintFast pf;
    Prepara(pf, "termica.prn");
    pf.setPrinterName(printfast::pfBematech);
    pf.setPrinterTermic(true);
    pf.setPageHeader(false);
    ASSERT_TRUE(pf.IniciaImpr());
    const QString arquivoImpressao = printfast::ArquivoImpressao();
    EXPECT_TRUE(arquivoImpressao.startsWith(Arquivo("job.")));
    pf.ImprString(QString(), QStringLiteral("Cupom"), 0, true);
    pf.Ejeta();
    EXPECT_TRUE(LeArquivo(Arquivo("termica.prn")).isEmpty()); // nothing until the job ends
    pf.FimImpr();
    EXPECT_EQ(LeArquivo(Arquivo("termica.prn")), QByteArray("Cupom\r\n\x1B\x69"));
    EXPECT_EQ(respostas.LastText(), "Printed Termic");
    EXPECT_FALSE(QFile::exists(arquivoImpressao));

    // A port that cannot take the copy is reported, not hidden behind "Printed Termic".
    respostas.Clear();
    TPrintFast falha;
    Prepara(falha, "sem/pasta/termica.prn", "falha.txt");
    falha.setPrinterTermic(true);
    ASSERT_TRUE(falha.IniciaImpr());
    falha.ImprString(QString(), QStringLiteral("Cupom"), 0, true);
    falha.FimImpr();
    EXPECT_EQ(respostas.LastText(), QStringLiteral("Impressora sendo utilizada ou não pronta."));
}

TEST_F(PrintFastTest, JobsForThePlatformPrinterArePrinted)
{
    const QByteArray tmpAntes = qgetenv("TMPDIR");
    qputenv("TMPDIR", FDir.path().toLocal8Bit());
    const struct {
        const char *Nome;
        bool PeloWindows; // Windows style with the preview off, or just no port
    } casos[] = {{"windows", true}, {"sem_porta", false}};
    for (const auto &c : casos) {
        Ui::TScriptedAnswerer respostas;
        const QString pdf = Arquivo(c.Nome) + QStringLiteral(".pdf");
        Os::SetSetting(QStringLiteral("IMPRESSORA_PDF"), pdf);
        TPrintFast pf;
        pf.HeaderData().PrintDateTime = false;
        pf.SetNameFilePage(QString());
        pf.Windows().PrintForWindows = c.PeloWindows;
        pf.setQtLines(20);
        ASSERT_TRUE(pf.IniciaImpr()) << c.Nome;
        const QString arquivoImpressao = printfast::ArquivoImpressao();
        EXPECT_TRUE(
            QRegularExpression(QStringLiteral("/PlovWinCs/Tmp/\\d{8}\\.\\d{2}$")).match(arquivoImpressao).hasMatch())
            << qPrintable(arquivoImpressao);
        EXPECT_TRUE(QFile::exists(arquivoImpressao));
        pf.ImprComo(printfast::CodigosControle()[printfast::LigaNegrito]);
        for (int i = 1; i <= 30; ++i)
            pf.ImprString(printfast::CodigosControle()[printfast::LigaExpandido], QStringLiteral("linha %1").arg(i), 2,
                          true);
        if (c.PeloWindows) // printing through the driver: no codes at all
            EXPECT_FALSE(LeArquivo(arquivoImpressao).contains('\x1B')) << c.Nome;
        pf.Ejeta();
        pf.FimImpr();
        EXPECT_EQ(respostas.Count(), 0) << qPrintable(respostas.LastText());
        const QByteArray conteudo = LeArquivo(pdf);
        EXPECT_TRUE(conteudo.startsWith("%PDF")) << c.Nome;
        EXPECT_EQ(paginasDoPdf(conteudo), 2) << c.Nome;
        EXPECT_FALSE(QFile::exists(arquivoImpressao));
        EXPECT_FALSE(QFile::exists(Rtl::ChangeFileExt(arquivoImpressao, QStringLiteral(".txt"))));
    }
    if (tmpAntes.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpAntes);

    // No printer to print on: the user is told.
    Ui::TScriptedAnswerer respostas;
    Os::SetSetting(QStringLiteral("IMPRESSORA_PDF"), QString());
    Os::SetSetting(QStringLiteral("IMPRESSORA"), QStringLiteral("impressora-que-nao-existe"));
    TPrintFast pf;
    Prepara(pf, "x", "sem_impressora.txt");
    pf.setPrinterPort(QString());
    pf.Windows().PrintForWindows = true;
    ASSERT_TRUE(pf.IniciaImpr());
    pf.ImprString(QString(), QStringLiteral("perdida?"), 0, true);
    pf.FimImpr();
    ASSERT_EQ(respostas.Count(), 1);
    EXPECT_EQ(respostas.Dialogs()[0].Type, Ui::TMsgDlgType::mtWarning);
    EXPECT_TRUE(respostas.LastText().startsWith(QStringLiteral("O relatório não foi impresso.\r")))
        << qPrintable(respostas.LastText());
}

TEST_F(PrintFastTest, JobInMemoryOnly)
{
    TPrintFast pf;
    Prepara(pf);
    pf.setGerarRelatorioMemoria(true);
    pf.setForcarGuardarConteudo(true);
    pf.setPageHeader(false);
    ASSERT_TRUE(pf.IniciaImpr());
    pf.ImprComo(printfast::CodigosControle()[printfast::LigaNegrito]);
    pf.ImprString(QString(), QStringLiteral("só na memória"), 0, true);
    pf.FimImpr();
    EXPECT_FALSE(QFile::exists(Arquivo("porta.prn")));
    EXPECT_FALSE(QFile::exists(Arquivo("job.txt")));
    EXPECT_EQ(pf.Conteudo(), QStringLiteral("só na memória\r\n"));
}

TEST_F(PrintFastTest, TemporaryFilesAreRemoved)
{
    Ui::TScriptedAnswerer respostas;
    TPrintFast pf;
    Prepara(pf, "porta.prn", "job.txt");
    pf.setPrinterTermic(true);
    ASSERT_TRUE(pf.IniciaImpr());
    pf.ImprString(QString(), QStringLiteral("cancelado"), 0, true);
    const QString arquivoImpressao = printfast::ArquivoImpressao();
    QFile porta(Arquivo("porta.prn"));
    ASSERT_TRUE(porta.open(QIODevice::WriteOnly));
    porta.close();
    pf.ApagaArquivosTemp();
    EXPECT_FALSE(QFile::exists(arquivoImpressao));
    EXPECT_FALSE(QFile::exists(Arquivo("job.txt")));
    EXPECT_FALSE(QFile::exists(Arquivo("porta.prn")));
}

} // namespace
