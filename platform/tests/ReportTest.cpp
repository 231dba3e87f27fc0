#include <gtest/gtest.h>
#include "platform/report/Export.h"
#include "platform/report/Preview.h"
#include "platform/rtl/Exception.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestSupport.h"
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <archive.h>
#include <archive_entry.h>
#include <map>

using namespace Report;

namespace {

// A listing of customers grouped by city, the way the areas write their reports.
class TListaClientes : public TReport {
public:
    std::vector<std::pair<QString, QStringList>> Cidades;

protected:
    void PageHeader(TBands &bands, int page) override
    {
        TBand titulo = TBand::Linha(QStringLiteral("Clientes por cidade"), Qt::AlignHCenter);
        titulo.Bold = true;
        bands << titulo << TBand{{QStringLiteral("Nome"), 0, 80}, {QStringLiteral("Cidade"), 90, 60}};
    }
    void PageFooter(TBands &bands, int page) override
    {
        bands << TBand::Linha(QStringLiteral("Página [PAGINA] de [TOTALPAGINAS]"), Qt::AlignRight);
    }
    void Build(TReportWriter &w) override
    {
        w.Title(TBand::Linha(QStringLiteral("Listagem de clientes")));
        int total = 0;
        for (const auto &[cidade, nomes] : Cidades) {
            w.GroupHeader(TBand::Linha(QStringLiteral("Cidade: ") + cidade), cidade);
            for (const QString &n : nomes)
                w.Detail({{n, 0, 80}, {cidade, 90, 60}});
            w.GroupFooter(TBand{{QStringLiteral("Clientes: %1").arg(nomes.size()), 90, 60}});
            total += nomes.size();
        }
        w.Summary(TBand::Linha(QStringLiteral("Total: %1").arg(total)));
    }
};

TPreparedReport listaExemplo(int porCidade = 60)
{
    TListaClientes r;
    r.Name = QStringLiteral("Clientes");
    for (const QString &c : {QStringLiteral("Curitiba"), QStringLiteral("Londrina"), QStringLiteral("Maringá")}) {
        QStringList nomes;
        for (int i = 1; i <= porCidade; ++i)
            nomes << QStringLiteral("Cliente %1 de %2").arg(i).arg(c);
        r.Cidades.emplace_back(c, nomes);
    }
    return r.Prepare();
}

QByteArray ler(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void gravar(const QString &file, const QByteArray &bytes)
{
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The members of a zip file and their contents.
std::map<QString, QByteArray> membrosZip(const QString &file)
{
    std::map<QString, QByteArray> out;
    archive *a = archive_read_new();
    archive_read_support_format_zip(a);
    if (archive_read_open_filename(a, QFile::encodeName(file).constData(), 10240) == ARCHIVE_OK) {
        archive_entry *e;
        while (archive_read_next_header(a, &e) == ARCHIVE_OK) {
            QByteArray dados;
            char buf[8192];
            la_ssize_t n;
            while ((n = archive_read_data(a, buf, sizeof buf)) > 0)
                dados.append(buf, n);
            out[QString::fromUtf8(archive_entry_pathname(e))] = dados;
        }
    }
    archive_read_free(a);
    return out;
}

int paginasPdf(const QByteArray &pdf)
{
    static const QRegularExpression re(QStringLiteral("/Type\\s*/Page[^s]"));
    return static_cast<int>(QString::fromLatin1(pdf).count(re));
}

bool temTinta(const QImage &img)
{
    const QImage rgb = img.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < rgb.height(); y += 2)
        for (int x = 0; x < rgb.width(); x += 2)
            if (qGray(rgb.pixel(x, y)) < 128)
                return true;
    return false;
}

class ReportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSupport::EnsureApplication(true);
        ASSERT_TRUE(FDir.isValid());
    }
    QString Arq(const QString &name) const { return FDir.filePath(name); }
    QTemporaryDir FDir;
};

} // namespace

TEST_F(ReportTest, BandsAreLaidOutOnPagesWithHeadersFootersAndOutline)
{
    const TPreparedReport r = listaExemplo();
    ASSERT_GE(r.PageCount(), 3);
    const TPageSetup setup;
    for (int i = 0; i < r.PageCount(); ++i) {
        const QList<TPreparedRow> &rows = r.Pages[i].Rows;
        ASSERT_GE(rows.size(), 4);
        EXPECT_EQ(rows[0].Kind, bkPageHeader);
        EXPECT_EQ(rows[0].Cells[0].Text, QStringLiteral("Clientes por cidade"));
        EXPECT_TRUE(rows[0].Bold);
        EXPECT_EQ(rows.last().Kind, bkPageFooter);
        EXPECT_EQ(rows.last().Cells[0].Text, QStringLiteral("Página %1 de %2").arg(i + 1).arg(r.PageCount()));
        // Nothing runs past the bottom margin, and nothing overlaps.
        EXPECT_LE(rows.last().Top + rows.last().Height, setup.PrintableHeight() + 1e-6);
        for (int k = 1; k < rows.size(); ++k)
            EXPECT_GE(rows[k].Top + 1e-9, rows[k - 1].Top + rows[k - 1].Height) << "page " << i << " row " << k;
    }
    EXPECT_EQ(r.Pages[0].Rows[2].Kind, bkTitle);
    EXPECT_EQ(r.Pages.last().Rows[r.Pages.last().Rows.size() - 2].Cells[0].Text, QStringLiteral("Total: 180"));

    // One outline entry per group, pointing at the page holding its header.
    ASSERT_EQ(r.Outline.size(), 3);
    for (const TOutlineItem &o : r.Outline) {
        bool achou = false;
        for (const TPreparedRow &row : r.Pages[o.Page].Rows)
            achou = achou || (row.Kind == bkGroupHeader && row.Cells[0].Text == QStringLiteral("Cidade: ") + o.Text);
        EXPECT_TRUE(achou) << o.Text.toStdString();
    }

    // Every detail appears once, in order.
    QStringList detalhes;
    for (const TPreparedPage &p : r.Pages)
        for (const TPreparedRow &row : p.Rows)
            if (row.Kind == bkDetail)
                detalhes << row.Cells[0].Text;
    ASSERT_EQ(detalhes.size(), 180);
    EXPECT_EQ(detalhes[0], QStringLiteral("Cliente 1 de Curitiba"));
    EXPECT_EQ(detalhes[179], QStringLiteral("Cliente 60 de Maringá"));
}

TEST_F(ReportTest, NewPageAndBreaksOfTheWriter)
{
    struct TQuebras : TReport {
        void Build(TReportWriter &w) override
        {
            w.NewPage(); // on an empty page: nothing
            w.Detail(TBand::Linha(QStringLiteral("a")));
            w.NewPage();
            w.NewPage(); // twice: still one break
            TBand b = TBand::Linha(QStringLiteral("b"));
            b.NewPageAfter = true;
            w.Detail(b);
            w.Detail(TBand::Linha(QStringLiteral("c\nsegunda linha")));
        }
    } rel;
    const TPreparedReport r = rel.Prepare();
    ASSERT_EQ(r.PageCount(), 3);
    EXPECT_EQ(r.PageLines(0), QStringList{QStringLiteral("a")});
    EXPECT_EQ(r.PageLines(1), QStringList{QStringLiteral("b")});
    EXPECT_EQ(r.PageLines(2), QStringList{QStringLiteral("c\nsegunda linha")});
    EXPECT_NEAR(r.Pages[2].Rows[0].Height, 2 * LineHeight(rel.Font), 1e-9);

    struct TVazio : TReport {
        void Build(TReportWriter &) override {}
    } vazio;
    const TPreparedReport v = vazio.Prepare();
    EXPECT_EQ(v.PageCount(), 1);
    EXPECT_TRUE(v.IsEmpty());
    EXPECT_FALSE(r.IsEmpty());
}

TEST_F(ReportTest, PreparedReportFileRoundTripAndRefusals)
{
    TPreparedReport r = listaExemplo(5);
    r.Font.setBold(true);
    r.Pages[0].Setup.Orientation = orLandscape;
    const QString arquivo = Arq(QStringLiteral("clientes.prp"));
    r.SaveToFile(arquivo);

    const TPreparedReport lido = TPreparedReport::LoadFromFile(arquivo);
    EXPECT_EQ(lido.Name, r.Name);
    EXPECT_EQ(lido.Font.family(), r.Font.family());
    EXPECT_TRUE(lido.Font.bold());
    ASSERT_EQ(lido.PageCount(), r.PageCount());
    EXPECT_TRUE(lido.Pages[0].Setup == r.Pages[0].Setup);
    for (int i = 0; i < r.PageCount(); ++i)
        EXPECT_EQ(lido.PageLines(i), r.PageLines(i));
    ASSERT_EQ(lido.Outline.size(), r.Outline.size());
    EXPECT_EQ(lido.Outline[1].Text, QStringLiteral("Londrina"));

    const QByteArray bom = ler(arquivo);
    const qsizetype l1 = bom.indexOf('\n'), l2 = bom.indexOf('\n', l1 + 1);
    QByteArray corpoAlterado = bom;
    corpoAlterado[corpoAlterado.size() - 20] = corpoAlterado[corpoAlterado.size() - 20] == 'x' ? 'y' : 'x';
    QByteArray semDigest = bom.left(l2 + 1);
    struct TCaso {
        const char *nome;
        QByteArray conteudo;
        const char *mensagem;
    } casos[] = {
        {"outro arquivo", QByteArrayLiteral("%PDF-1.4\n..."), "não é um relatório preparado"},
        {"vazio", QByteArray(), "não é um relatório preparado"},
        {"outra versão", bom.left(l1 + 1) + "2" + bom.mid(l2),
         "tem a versão 2 do formato; este programa lê a versão 1"},
        {"versão ilegível", bom.left(l1 + 1) + "um" + bom.mid(l2), "está danificado: versão ilegível"},
        {"cortado", bom.left(bom.size() / 2), "está danificado"},
        {"sem corpo", semDigest, "está danificado"},
        {"byte trocado", corpoAlterado, "está danificado"},
    };
    for (const TCaso &c : casos) {
        const QString f = Arq(QStringLiteral("ruim.prp"));
        gravar(f, c.conteudo);
        try {
            TPreparedReport::LoadFromFile(f);
            ADD_FAILURE() << c.nome << ": accepted";
        } catch (const EReportFile &e) {
            EXPECT_TRUE(e.Message().contains(QString::fromUtf8(c.mensagem)))
                << c.nome << ": " << e.Message().toStdString();
        }
    }
    EXPECT_THROW(TPreparedReport::LoadFromFile(Arq(QStringLiteral("nao-existe.prp"))), EReportFile);
}

TEST_F(ReportTest, ExportsWriteWellFormedFiles)
{
    const TPreparedReport r = listaExemplo();
    const int paginas = r.PageCount();

    Export(r, efPdf, Arq(QStringLiteral("r.pdf")));
    const QByteArray pdf = ler(Arq(QStringLiteral("r.pdf")));
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.trimmed().endsWith("%%EOF"));
    EXPECT_EQ(paginasPdf(pdf), paginas);

    // XLSX, and the legacy XLS entry that writes the same workbook.
    for (TExportFormat f : {efXlsx, efXls}) {
        const QString nome = Arq(QStringLiteral("r") + ExportExtension(f));
        Export(r, f, nome);
        const auto membros = membrosZip(nome);
        ASSERT_TRUE(membros.count(QStringLiteral("xl/worksheets/sheet1.xml"))) << nome.toStdString();
        ASSERT_TRUE(membros.count(QStringLiteral("xl/workbook.xml")));
        EXPECT_TRUE(membros.at(QStringLiteral("xl/workbook.xml")).contains("name=\"Relatorio\""));
        const QByteArray textos = membros.count(QStringLiteral("xl/sharedStrings.xml"))
            ? membros.at(QStringLiteral("xl/sharedStrings.xml"))
            : membros.at(QStringLiteral("xl/worksheets/sheet1.xml"));
        EXPECT_TRUE(textos.contains(QStringLiteral("Cliente 60 de Maringá").toUtf8()));
        // Name and city in two columns.
        EXPECT_TRUE(membros.at(QStringLiteral("xl/worksheets/sheet1.xml")).contains("r=\"B"));
    }

    // CSV: one line per row, cells in the column of their left edge.
    Export(r, efCsv, Arq(QStringLiteral("r.csv")));
    const QStringList linhas = QString::fromUtf8(ler(Arq(QStringLiteral("r.csv")))).split(QStringLiteral("\r\n"));
    QStringList esperadas;
    for (const TPreparedPage &p : r.Pages)
        for (const TPreparedRow &row : p.Rows) {
            if (row.Cells.size() == 2)
                esperadas << row.Cells[0].Text + QLatin1Char(';') + row.Cells[1].Text;
            else if (row.Cells[0].Left > 0)
                esperadas << QLatin1Char(';') + row.Cells[0].Text;
            else
                esperadas << row.Cells[0].Text;
        }
    esperadas << QString();
    EXPECT_EQ(linhas, esperadas);

    Export(r, efRtf, Arq(QStringLiteral("r.rtf")));
    const QByteArray rtf = ler(Arq(QStringLiteral("r.rtf")));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi"));
    EXPECT_EQ(rtf.count('{') - rtf.count("\\{"), rtf.count('}') - rtf.count("\\}"));
    EXPECT_EQ(rtf.count("\\sect\\sectd"), paginas - 1);
    EXPECT_TRUE(rtf.contains("Cliente 60 de Maring\\u225?"));

    Export(r, efText, Arq(QStringLiteral("r.txt")));
    const QByteArray txt = ler(Arq(QStringLiteral("r.txt")));
    EXPECT_EQ(txt.count('\f'), paginas - 1);
    EXPECT_TRUE(txt.contains("Cliente 1 de Curitiba"));
    EXPECT_TRUE(txt.contains("Maring\xe1")); // WIN1252

    for (TExportFormat f : {efPng, efJpeg, efBmp}) {
        const QStringList arquivos = Export(r, f, Arq(QStringLiteral("pagina") + ExportExtension(f)));
        ASSERT_EQ(arquivos.size(), paginas);
        EXPECT_TRUE(arquivos[1].endsWith(QStringLiteral("pagina_2") + ExportExtension(f)));
        const QImage img(arquivos[0]);
        ASSERT_FALSE(img.isNull()) << arquivos[0].toStdString();
        EXPECT_EQ(img.width(), 2480); // A4 at 300 dpi
        EXPECT_EQ(img.height(), 3508);
        EXPECT_TRUE(temTinta(img));
        if (f != efJpeg)
            EXPECT_NEAR(img.dotsPerMeterX(), 11811, 2);
    }

    EXPECT_THROW(ExportCsv(r, Arq(QStringLiteral("nao/existe/r.csv"))), EReportFile);
    EXPECT_THROW(ExportXlsx(r, Arq(QStringLiteral("nao/existe/r.xlsx"))), EReportFile);
}

TEST_F(ReportTest, PreviewControlZoomNavigationFindAndPanels)
{
    TPreviewControl v;
    v.resize(900, 700);
    v.show();
    v.setReport(listaExemplo());
    const int paginas = v.PageCount();
    EXPECT_EQ(v.PageNo(), 1);
    EXPECT_EQ(v.StatusPanel[0]->text(), QStringLiteral("Página 1 de %1").arg(paginas));
    for (QToolButton *b : {v.PrintB, v.SaveB, v.ExportB, v.PdfB, v.WordB, v.FindB, v.PageSettingsB})
        EXPECT_TRUE(b->isEnabled()) << b->objectName().toStdString();

    // Zoom steps of 25 points, the list's texts, the fitting modes.
    v.ApplyZoomText(QStringLiteral("100%"));
    v.ZoomPlusB->click();
    EXPECT_DOUBLE_EQ(v.Zoom(), 1.25);
    EXPECT_EQ(v.ZoomCB->currentText(), QStringLiteral("125%"));
    v.ZoomMinusB->click();
    v.ZoomMinusB->click();
    EXPECT_DOUBLE_EQ(v.Zoom(), 0.75);
    const struct {
        const char *texto;
        double zoom;
    } zooms[] = {{"150%", 1.5}, {" 80 % ", 0.8}, {"25", 0.25}, {"abc", 0.25}, {"%", 0.25}};
    for (const auto &z : zooms) {
        v.ApplyZoomText(QString::fromUtf8(z.texto));
        EXPECT_DOUBLE_EQ(v.Zoom(), z.zoom) << z.texto;
    }
    EXPECT_EQ(v.ZoomCB->currentText(), QStringLiteral("25%"));
    v.ApplyZoomText(QStringLiteral("Largura da página"));
    EXPECT_EQ(v.ZoomMode(), zmPageWidth);
    const double largura = v.Zoom();
    v.ApplyZoomText(QStringLiteral("Página inteira"));
    EXPECT_EQ(v.ZoomMode(), zmWholePage);
    EXPECT_LT(v.Zoom(), largura);

    // Navigation: buttons and the page box.
    v.LastB->click();
    EXPECT_EQ(v.PageNo(), paginas);
    v.NextB->click();
    EXPECT_EQ(v.PageNo(), paginas);
    v.FirstB->click();
    v.NextB->click();
    EXPECT_EQ(v.PageNo(), 2);
    EXPECT_EQ(v.PageE->text(), QStringLiteral("2"));
    v.PageE->setText(QStringLiteral("3"));
    emit v.PageE->returnPressed();
    EXPECT_EQ(v.PageNo(), 3);
    // Digits only: typed letters are refused.
    v.PageE->clear();
    v.PageE->insert(QStringLiteral("a1"));
    EXPECT_EQ(v.PageE->text(), QString());

    // Find: the next match each time, on its page; at the end "Texto não encontrado!".
    v.FirstB->click();
    EXPECT_TRUE(v.Find(QStringLiteral("cidade: maringá")));
    const int paginaMaringa = v.PageNo();
    EXPECT_EQ(paginaMaringa, v.Report().Outline[2].Page + 1);
    EXPECT_TRUE(v.Find(QStringLiteral("Cliente 40 de")));
    EXPECT_TRUE(v.Find(QStringLiteral("Cliente 40 de")));
    EXPECT_TRUE(v.Find(QStringLiteral("Cliente 40 de")));
    EXPECT_FALSE(v.Find(QStringLiteral("Cliente 40 de")));
    {
        Ui::TScriptedAnswerer respostas;
        v.AskFindText = [] { return QStringLiteral("Porto Alegre"); };
        v.FindB->click();
        EXPECT_EQ(respostas.LastText(), QStringLiteral("Texto não encontrado!"));
    }

    // Outline and thumbnails.
    EXPECT_FALSE(v.OutlineVisible());
    v.OutlineB->click();
    EXPECT_TRUE(v.OutlineVisible());
    ASSERT_EQ(v.OutlineTree->topLevelItemCount(), 3);
    emit v.OutlineTree->itemClicked(v.OutlineTree->topLevelItem(2), 0);
    EXPECT_EQ(v.PageNo(), paginaMaringa);
    v.ThumbB->click();
    EXPECT_TRUE(v.ThumbnailsVisible());
    EXPECT_EQ(v.Thumbnails->count(), paginas);
    v.Thumbnails->setCurrentRow(0);
    EXPECT_EQ(v.PageNo(), 1);
    v.OutlineB->click();
    EXPECT_FALSE(v.OutlineVisible());

    // Full screen hides the bars and brings them back.
    v.FullScreenBtn->click();
    EXPECT_TRUE(v.FullScreen());
    EXPECT_TRUE(v.ToolBar->isHidden());
    EXPECT_TRUE(v.window()->windowState() & Qt::WindowMaximized);
    v.SwitchToFullScreen();
    EXPECT_FALSE(v.ToolBar->isHidden());
    EXPECT_FALSE(v.StatusBar->isHidden());

    // Status texts.
    v.SetMessageText(QStringLiteral("Preparando"), false);
    v.SetMessageText(QString(), true);
    EXPECT_EQ(v.StatusPanel[1]->text(), QStringLiteral("Preparando"));
    v.SetMessageText(QStringLiteral("Dica"), true);
    v.SetMessageText(QString(), true);
    EXPECT_EQ(v.StatusPanel[2]->text(), QString());

    // What the screen shows is the report, not a blank area.
    v.ApplyZoomText(QStringLiteral("100%"));
    EXPECT_TRUE(temTinta(v.grab().toImage()));
}

TEST_F(ReportTest, PreviewControlFilesPrintingAndPageSetup)
{
    TPreviewControl v;
    v.resize(800, 600);
    v.show();
    for (QToolButton *b : {v.PrintB, v.SaveB, v.ExportB, v.PdfB, v.FindB})
        EXPECT_FALSE(b->isEnabled()) << b->objectName().toStdString();
    EXPECT_TRUE(v.OpenB->isEnabled());
    // The export menu: one item per format, the text file last; the right-click menu repeats the buttons and
    // follows their state.
    QStringList itens;
    for (QAction *a : v.ExportPopup->actions())
        itens << a->text();
    EXPECT_EQ(itens.size(), 9);
    EXPECT_EQ(itens.first(), QStringLiteral("Documento PDF..."));
    EXPECT_TRUE(itens.contains(QStringLiteral("Planilha do Excel 97-2003 (XLS)...")));
    EXPECT_EQ(itens.last(), QStringLiteral("Arquivo Texto..."));
    QAction *imprimir = nullptr;
    for (QAction *a : v.RightMenu->actions())
        if (a->toolTip() == QStringLiteral("Imprimir"))
            imprimir = a;
    ASSERT_NE(imprimir, nullptr);
    EXPECT_FALSE(imprimir->isEnabled());
    v.setReport(listaExemplo());
    EXPECT_TRUE(imprimir->isEnabled());
    const int paginas = v.PageCount();

    // Save, then open again through the buttons.
    QString resposta = Arq(QStringLiteral("salvo.prp"));
    QString sugerido;
    v.AskFileName = [&](const QString &, const QString &, const QString &sugestao, bool) {
        sugerido = sugestao;
        return resposta;
    };
    v.SaveB->click();
    EXPECT_EQ(sugerido, QStringLiteral("Clientes.prp"));
    TPreviewControl outro;
    outro.AskFileName = v.AskFileName;
    outro.OpenB->click();
    EXPECT_EQ(outro.PageCount(), paginas);
    EXPECT_EQ(outro.Report().PageLines(1), v.Report().PageLines(1));
    EXPECT_EQ(outro.windowTitle(), QStringLiteral("Clientes"));

    // A damaged file is refused with its reason, and the report shown stays.
    gravar(Arq(QStringLiteral("ruim.prp")), QByteArrayLiteral("lixo"));
    resposta = Arq(QStringLiteral("ruim.prp"));
    {
        Ui::TScriptedAnswerer respostas;
        outro.OpenB->click();
        EXPECT_TRUE(respostas.LastText().contains(QStringLiteral("não é um relatório preparado")));
    }
    EXPECT_EQ(outro.PageCount(), paginas);

    // Export through the PDF button: suggested name ddmmyyyyhhnn.pdf.
    resposta = Arq(QStringLiteral("botao.pdf"));
    v.PdfB->click();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^\\d{12}\\.pdf$")).match(sugerido).hasMatch())
        << sugerido.toStdString();
    EXPECT_EQ(paginasPdf(ler(resposta)), paginas);
    // The window may refuse.
    v.ExportAllowed = [] { return false; };
    resposta = Arq(QStringLiteral("recusado.rtf"));
    v.WordB->click();
    EXPECT_FALSE(QFile::exists(resposta));
    v.ExportAllowed = nullptr;

    // Printing: every page, or the range asked.
    v.AskPrinter = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(Arq(QStringLiteral("impresso.pdf")));
        return true;
    };
    v.PrintB->click();
    EXPECT_EQ(paginasPdf(ler(Arq(QStringLiteral("impresso.pdf")))), paginas);
    QPrinter parte(QPrinter::HighResolution);
    parte.setOutputFormat(QPrinter::PdfFormat);
    parte.setOutputFileName(Arq(QStringLiteral("parte.pdf")));
    parte.setFromTo(2, 3);
    v.Print(parte);
    EXPECT_EQ(paginasPdf(ler(Arq(QStringLiteral("parte.pdf")))), 2);

    // Page set-up: landscape pages.
    v.AskPageSetup = [](TPageSetup &s) {
        s.Orientation = orLandscape;
        s.MarginLeft = 20;
        return true;
    };
    v.PageSettingsB->click();
    EXPECT_EQ(v.Report().Pages[0].Setup.Orientation, orLandscape);
    EXPECT_EQ(v.Report().Pages[0].Setup.MarginLeft, 20);
    const QImage pagina = v.PageImage(0, 1.0);
    EXPECT_GT(pagina.width(), pagina.height());
}
