// The preview's report view: a real job of the text engine laid out as pages, its exports, the font and page
// set-up, the switch back to the text view, saved prepared reports and the settings kept on closing.
#include <gtest/gtest.h>
#include "foundation/print/PFPrev.h"
#include "foundation/print/printfast.h"
#include "platform/db/Db.h"
#include "platform/report/Preview.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestSupport.h"
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <functional>

using PFPrev::TPFPreview;
using printfast::TPrintFast;

namespace {

QByteArray ler(const QString &nome)
{
    QFile f(nome);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

int paginasPdf(const QByteArray &pdf)
{
    static const QRegularExpression re(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(pdf).count(re));
}

bool temTinta(const QImage &img)
{
    for (int y = 0; y < img.height(); y += 2)
        for (int x = 0; x < img.width(); x += 2)
            if (qGray(img.pixel(x, y)) < 100)
                return true;
    return false;
}

void tecla(QWidget *w, int key, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QKeyEvent ev(QEvent::KeyPress, key, mods);
    QApplication::sendEvent(w, &ev);
}

class PFPrevFastReportTest : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TestSupport::EnsureApplication(true);
        TDatabaseTest::SetUp();
        printfast::setEstiloWindows(true);
    }
    void TearDown() override
    {
        printfast::setEstiloWindows(false);
        TDatabaseTest::TearDown();
    }
    QString Arq(const QString &nome) const { return ProgramDir() + nome; }

    // Runs a job of `linhas` lines, 10 per page, in the preview's report view; `naTela` runs while it shows.
    void Executa(const QStringList &linhas, const std::function<void(TPFPreview &)> &naTela, bool comConexao = false)
    {
        TPrintFast pf;
        pf.setPreview(true);
        pf.setUtilizarFastReport(true);
        pf.setPageHeader(false);
        pf.setQtLines(10);
        pf.SetNameFilePage(Arq(QStringLiteral("paginas.txt")));
        pf.setSistema(QStringLiteral("FAT"));
        pf.setOpcaoMenu(QStringLiteral("FLIQIND"));
        pf.setConfigLocal(QStringLiteral("CAIXA01"));
        pf.setNomeFonte(QStringLiteral("Courier New"));
        ASSERT_TRUE(pf.IniciaImpr(comConexao ? &Conn() : nullptr));
        for (const QString &l : linhas)
            pf.ImprString(QString(), l, 0, true);
        bool rodou = false;
        QTimer::singleShot(0, [&] {
            auto *form = qobject_cast<TPFPreview *>(QApplication::activeModalWidget());
            if (form) {
                rodou = true;
                naTela(*form);
                form->close();
            }
        });
        pf.FimImpr();
        EXPECT_TRUE(rodou);
    }

    static QStringList Linhas(int n)
    {
        QStringList l;
        for (int i = 1; i <= n; ++i)
            l << QStringLiteral("Linha %1;valor \"%2\"").arg(i).arg(i * 10);
        return l;
    }
};

} // namespace

TEST_F(PFPrevFastReportTest, JobIsLaidOutInPagesAndExported)
{
    const QStringList linhas = Linhas(25);
    Executa(linhas, [&](TPFPreview &form) {
        Report::TPreviewControl *v = form.Preview();
        ASSERT_NE(v, nullptr);
        EXPECT_TRUE(v->isVisible());
        EXPECT_FALSE(form.RichEdit1->isVisible());
        EXPECT_TRUE(form.CheckBox2->isChecked());
        EXPECT_FALSE(form.RelatorioVazio());

        // A page after every 10 lines: 10, 10 and 5, the first page ending with the job's tenth line.
        const Report::TPreparedReport &r = form.Relatorio();
        ASSERT_EQ(r.PageCount(), 3);
        EXPECT_EQ(r.PageLines(0), linhas.mid(0, 10));
        EXPECT_EQ(r.PageLines(1), linhas.mid(10, 10));
        EXPECT_EQ(r.PageLines(2), linhas.mid(20));
        EXPECT_EQ(r.Font.family(), QStringLiteral("Courier New"));
        // Automatic font size for 10 lines of 80 columns on A4.
        EXPECT_GE(form.TamanhoFonte(), 5);
        EXPECT_EQ(form.speTamFonte->value(), form.TamanhoFonte());
        EXPECT_TRUE(v->PdfB->isVisible());
        EXPECT_TRUE(v->WordB->isVisible());
        EXPECT_FALSE(v->DesignerB->isVisible());

        // Every export of the view, each file well-formed.
        for (Report::TExportFormat f : Report::ExportFormats()) {
            const QString nome = Arq(QStringLiteral("job") + Report::ExportExtension(f));
            EXPECT_TRUE(v->ExportTo(f, nome));
            EXPECT_GT(QFile(nome).size(), 0) << nome.toStdString();
        }
        EXPECT_EQ(paginasPdf(ler(Arq(QStringLiteral("job.pdf")))), 3);
        QStringList csv = QString::fromUtf8(ler(Arq(QStringLiteral("job.csv")))).split(QStringLiteral("\r\n"));
        ASSERT_EQ(csv.size(), 26);
        for (int i = 0; i < 25; ++i) {
            QString esperado = linhas[i];
            esperado.replace(QLatin1Char('"'), QStringLiteral("\"\""));
            EXPECT_EQ(csv[i], QLatin1Char('"') + esperado + QLatin1Char('"'));
        }
        EXPECT_TRUE(ler(Arq(QStringLiteral("job.rtf"))).startsWith("{\\rtf1"));
        EXPECT_TRUE(ler(Arq(QStringLiteral("job.rtf"))).contains("Linha 25;valor \"250\""));
        for (const char *planilha : {"job.xlsx", "job.xls"})
            EXPECT_TRUE(ler(Arq(QString::fromLatin1(planilha))).startsWith("PK"));
        for (const char *imagem : {"job.png", "job_3.png", "job.jpg", "job_2.jpg", "job.bmp"}) {
            const QImage img(Arq(QString::fromLatin1(imagem)));
            EXPECT_TRUE(!img.isNull() && temTinta(img)) << imagem;
        }
        EXPECT_TRUE(QString::fromLatin1(ler(Arq(QStringLiteral("job.txt")))).startsWith(linhas[0]));

        // "Arquivo Texto...": the text view's lines.
        v->AskFileName = [&](const QString &, const QString &filtro, const QString &, bool) {
            EXPECT_EQ(filtro, QStringLiteral("Documentos de Texto (*.txt)"));
            return Arq(QStringLiteral("texto.txt"));
        };
        form.ArquivoTextoClick();
        EXPECT_EQ(QString::fromLatin1(ler(Arq(QStringLiteral("texto.txt")))).split(QStringLiteral("\r\n")).mid(0, 25),
                  linhas);

        // What the window shows is the report.
        EXPECT_TRUE(temTinta(form.grab().toImage()));
    });
}

TEST_F(PFPrevFastReportTest, FontSizeAndPageSetupPrepareAgain)
{
    Executa(Linhas(25), [&](TPFPreview &form) {
        Report::TPreviewControl *v = form.Preview();
        // A page set-up made in the preview survives a new font size.
        Report::TPageSetup paisagem;
        paisagem.Orientation = Report::orLandscape;
        paisagem.MarginLeft = 25;
        v->ApplyPageSetup(paisagem);
        EXPECT_EQ(form.Relatorio().Pages[0].Setup.Orientation, Report::orLandscape);
        form.speTamFonte->setValue(14);
        EXPECT_EQ(form.TamanhoFonte(), 14);
        const Report::TPreparedReport &r = form.Relatorio();
        EXPECT_EQ(r.Font.pointSize(), 14);
        EXPECT_EQ(r.Pages[0].Setup.Orientation, Report::orLandscape);
        EXPECT_EQ(r.Pages[0].Setup.MarginLeft, 25);
        // Still 10 lines a page, however large the font.
        EXPECT_EQ(r.PageCount(), 3);
        // Limits of the spin.
        form.speTamFonte->setValue(40);
        EXPECT_EQ(form.TamanhoFonte(), 30);
    });
}

TEST_F(PFPrevFastReportTest, KeysSwitchViewsAndFullScreen)
{
    Executa(Linhas(12), [&](TPFPreview &form) {
        Report::TPreviewControl *v = form.Preview();
        tecla(&form, Qt::Key_F11);
        EXPECT_TRUE(v->FullScreen());
        EXPECT_TRUE(v->ToolBar->isHidden());
        tecla(&form, Qt::Key_F11);
        EXPECT_FALSE(v->FullScreen());

        // Alt+P: the text view, and back through its own check box.
        tecla(&form, Qt::Key_P, Qt::AltModifier);
        EXPECT_FALSE(form.Win());
        EXPECT_FALSE(v->isVisible());
        EXPECT_TRUE(form.RichEdit1->isVisible());
        EXPECT_FALSE(form.CheckBox1->isChecked());
        form.CheckBox1->click();
        EXPECT_TRUE(form.Win());
        EXPECT_TRUE(v->isVisible());
        EXPECT_TRUE(form.CheckBox2->isChecked());
    });
}

TEST_F(PFPrevFastReportTest, EmptyJobRefusesExports)
{
    Executa({}, [&](TPFPreview &form) {
        EXPECT_TRUE(form.RelatorioVazio());
        EXPECT_EQ(form.TamanhoFonte(), 5);
        Report::TPreviewControl *v = form.Preview();
        Ui::TScriptedAnswerer respostas;
        v->AskFileName = [&](const QString &, const QString &, const QString &, bool) {
            return Arq(QStringLiteral("vazio.out"));
        };
        for (Report::TExportFormat f : Report::ExportFormats())
            EXPECT_FALSE(v->ExportTo(f, Arq(QStringLiteral("vazio.out"))));
        v->PdfB->click();
        form.ArquivoTextoClick();
        EXPECT_FALSE(QFile::exists(Arq(QStringLiteral("vazio.out"))));
        ASSERT_GE(respostas.Count(), 1);
        EXPECT_EQ(respostas.LastText(), QStringLiteral("O relatório está vazio: não há dados para exportar."));
    });
}

TEST_F(PFPrevFastReportTest, ClosingKeepsFontSizeAndZoomOne)
{
    Executa(
        Linhas(5), [&](TPFPreview &form) { form.speTamFonte->setValue(12); }, true);
    Db::TQuery q(&Conn());
    q.SQL().setText(QStringLiteral("SELECT TAMFONTEWIN, ZOOM, NOMEFONTE, NUMERORELATORIO FROM RELATORP "
                                   "WHERE SISTEMA = 'FAT' AND OPCAOMENU = 'FLIQIND' AND CONFIGLOCAL = 'CAIXA01'"));
    q.Open();
    ASSERT_FALSE(q.Eof());
    EXPECT_EQ(q.FieldByName(u"TAMFONTEWIN").AsInteger(), 12);
    EXPECT_EQ(q.FieldByName(u"ZOOM").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(u"NOMEFONTE").AsString(), QStringLiteral("Courier New"));
}

TEST_F(PFPrevFastReportTest, SavedPreparedReportOpensInItsOwnWindow)
{
    QString salvo = Arq(QStringLiteral("salvo.prp"));
    Executa(Linhas(15), [&](TPFPreview &form) { form.Preview()->SaveToFile(salvo); });

    auto abre = [](const QString &arquivo, const std::function<void(TPFPreview &)> &naTela) {
        bool rodou = false;
        QTimer::singleShot(0, [&] {
            if (auto *form = qobject_cast<TPFPreview *>(QApplication::activeModalWidget())) {
                rodou = true;
                naTela(*form);
                form->close();
            }
        });
        TPFPreview::AbrirArquivoRel(nullptr, arquivo);
        EXPECT_TRUE(rodou);
    };
    abre(salvo, [](TPFPreview &form) {
        EXPECT_TRUE(form.AbrirRelSalvoFastReport());
        EXPECT_EQ(form.Relatorio().PageCount(), 2);
        EXPECT_EQ(form.Relatorio().PageLines(1).first(), QStringLiteral("Linha 11;valor \"110\""));
        EXPECT_FALSE(form.CheckBox2->isVisible());
        EXPECT_FALSE(form.CheckBox2->isEnabled());
        EXPECT_TRUE(form.Preview()->isVisible());
    });

    QFile f(salvo);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.resize(f.size() - 10);
    f.close();
    Ui::TScriptedAnswerer respostas;
    abre(salvo, [](TPFPreview &form) { EXPECT_EQ(form.Relatorio().PageCount(), 0); });
    EXPECT_TRUE(respostas.LastText().contains(QStringLiteral("está danificado"))) << respostas.LastText().toStdString();
}
