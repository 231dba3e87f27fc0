// The print preview driven as a user would: a finished job opened, searched, paged through in the printer
// view, printed again, saved; its font and zoom kept in RELATORP without touching the caller's transaction.
#include <gtest/gtest.h>
#include "foundation/print/PFPrev.h"
#include "foundation/print/PFQReport.h"
#include "foundation/print/printfast.h"
#include "platform/db/Db.h"
#include "platform/os/Os.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"
#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QImage>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrintPreviewWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSpinBox>
#include <QTextBlock>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTimer>
#include <QToolButton>
#include <functional>

using PFPrev::TPFPreview;
using printfast::TPrintFast;
using TestSupport::GravaArquivo;
using TestSupport::LeArquivo;

namespace {

int paginasDoPdf(const QByteArray &pdf)
{
    static const QRegularExpression re(QStringLiteral("/Type\\s*/Page(?!s)"));
    return static_cast<int>(QString::fromLatin1(pdf).count(re));
}

// A key as the window sees it before its controls. The event goes straight to the window's handler: a key
// sent through the application creates the platform's keyboard, which outlives the tests' application at exit.
bool tecla(TPFPreview &form, int codigo, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QInputDevice teclado(QStringLiteral("teclado de teste"), 1, QInputDevice::DeviceType::Keyboard);
    QKeyEvent ev(QEvent::KeyPress, codigo, mods, 0, 0, 0, QString(), false, 1, &teclado);
    return form.FormKeyDown(&ev);
}

// Runs `acoes` on the preview once it is shown and has its pages, then closes it when still open.
void NaVisualizacao(std::function<void(TPFPreview &)> acoes, bool &executou)
{
    executou = false;
    QTimer::singleShot(0, [acoes, &executou] {
        TPFPreview *form = nullptr;
        TestSupport::Espera(
            [&form] {
                form = nullptr;
                for (QWidget *w : QApplication::topLevelWidgets())
                    if (auto *p = qobject_cast<TPFPreview *>(w); p && p->isVisible())
                        form = p;
                return form && form->Carregado();
            },
            30000);
        if (!form) {
            ADD_FAILURE() << "a visualização não abriu";
            return;
        }
        acoes(*form);
        executou = true;
        if (form->isVisible())
            form->close();
    });
}

class PreviewTest : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TestSupport::TDatabaseTest::SetUp();
        TestSupport::EnsureApplication(true);
        Os::SetSetting(QStringLiteral("IMPRESSORA_PDF"), Arquivo("impressora.pdf"));
    }
    void TearDown() override
    {
        Os::SetSetting(QStringLiteral("IMPRESSORA_PDF"), QString());
        printfast::setEstiloWindows(false);
        TestSupport::TDatabaseTest::TearDown();
    }
    QString Arquivo(const char *nome) const { return ProgramDir() + QLatin1String(nome); }

    // A finished job of three pages (7 lines of text each, under a 3-line header), its page file kept.
    void ImprimeRelatorio(const char *paginas = "relatorio.txt")
    {
        TPrintFast job;
        job.setPrinterPort(Arquivo("original.prn"));
        job.SetNameFilePage(Arquivo(paginas));
        job.HeaderData().PrintDateTime = false;
        job.HeaderData().Title1 = QStringLiteral("Relatório de Teste");
        job.setQtLines(10);
        ASSERT_TRUE(job.IniciaImpr());
        for (int i = 1; i <= 20; ++i)
            job.ImprString(QString(), QStringLiteral("Linha %1 ação").arg(i), 0, true);
        job.Ejeta();
        job.FimImpr();
    }

    QVariantList LeConfiguracao(const char *opcaoMenu)
    {
        Db::TConnection outra;
        outra.Params() = Conn().Params();
        outra.Open();
        Db::TQuery q(&outra);
        q.SQL().setText(QStringLiteral("SELECT TAMFONTEWIN, ZOOM, NOMEFONTE, ESTILOFONTE, TAMANHOFORM FROM RELATORP "
                                       "WHERE SISTEMA = 'FAT' AND OPCAOMENU = :O AND NUMERORELATORIO = 0 "
                                       "AND CONFIGLOCAL = '*DEFAULT*'"));
        q.ParamByName(u"O").setAsString(QString::fromLatin1(opcaoMenu));
        q.Open();
        if (q.IsEmpty())
            return {};
        QVariantList v;
        for (int i = 0; i < q.FieldCount(); ++i)
            v << q.Fields(i).AsVariant();
        return v;
    }
};

TEST_F(PreviewTest, OpensAFinishedJobSearchesPagesAndPrintsAgain)
{
    ImprimeRelatorio();
    Ui::TScriptedAnswerer respostas;
    QString arquivoImpressao;
    bool executou = false;
    NaVisualizacao(
        [&](TPFPreview &f) {
            arquivoImpressao = f.Path();
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Visualização de Impressão"));
            EXPECT_EQ(f.Status(), QStringLiteral("Concluído !"));
            EXPECT_FALSE(f.ProgressBar1->isVisible());
            EXPECT_TRUE(f.SpeedButton1->isEnabled());
            EXPECT_TRUE(f.SpeedButton2->isEnabled());
            EXPECT_TRUE(f.RichEdit1->isVisible());
            EXPECT_FALSE(f.QRPreview1->isVisible());
            EXPECT_EQ(f.CheckBox1->text(), QStringLiteral("Im&prime para Windows"));
            EXPECT_EQ(f.SpeedButton2->toolTip(), QStringLiteral("Imprime Relatório"));
            // Three pages, each filled to its 10 lines.
            EXPECT_EQ(f.RichEdit1->document()->blockCount(), 30);
            EXPECT_EQ(
                f.RichEdit1->document()->findBlockByNumber(10).text(),
                f.RichEdit1->document()->firstBlock().text().replace(QLatin1String("0001"), QLatin1String("0002")));
            EXPECT_EQ(f.RichEdit1->document()->findBlockByNumber(23).text(), QStringLiteral("Linha 15 ação"));

            // Search: from after the selection, whatever the case.
            f.SpeedButton13->click();
            EXPECT_TRUE(f.FindDialog1->isVisible());
            f.FindDialog1->setFindText(QStringLiteral("linha 8"));
            f.FindDialog1->BtLocalizar->click();
            EXPECT_EQ(f.RichEdit1->textCursor().selectedText(), QStringLiteral("Linha 8"));
            f.FindDialog1->setFindText(QStringLiteral("LINHA 1"));
            f.FindDialog1->BtLocalizar->click();
            EXPECT_EQ(f.RichEdit1->textCursor().block().text(), QStringLiteral("Linha 10 ação"));
            f.FindDialog1->setFindText(QStringLiteral("linha 8"));
            f.FindDialog1->BtLocalizar->click();
            EXPECT_EQ(respostas.LastText(), QStringLiteral("Texto não encontrado!"));
            EXPECT_EQ(f.RichEdit1->textCursor().block().text(), QStringLiteral("Linha 10 ação"));

            // Save as text, in the program's folder.
            QTimer::singleShot(0, [&f, this] {
                f.SaveDialog1->selectFile(Arquivo("salvo.txt"));
                static_cast<QDialog *>(f.SaveDialog1)->accept();
            });
            f.SpeedButton5->click();
            const QByteArray salvo = LeArquivo(Arquivo("salvo.txt"));
            EXPECT_TRUE(salvo.contains("\r\nLinha 20 a\xE7\xE3o\r\n"));
            EXPECT_EQ(salvo.count("\r\n"), 30);

            // The printer view: pages, zoom, font size.
            f.CheckBox1->click();
            EXPECT_TRUE(f.Win());
            EXPECT_TRUE(f.QRPreview1->isVisible());
            EXPECT_TRUE(f.PanWindows->isVisible());
            EXPECT_FALSE(f.RichEdit1->isVisible());
            EXPECT_FALSE(f.SpeedButton5->isVisible());
            EXPECT_EQ(f.NumPaginas(), 3);
            EXPECT_EQ(f.PanStatus->text(), "1/3");
            const struct {
                QToolButton *Botao;
                const char *Status;
            } navegacao[] = {{f.SpeedButton8, "2/3"}, {f.SpeedButton9, "3/3"}, {f.SpeedButton8, "3/3"},
                             {f.SpeedButton7, "2/3"}, {f.SpeedButton6, "1/3"}, {f.SpeedButton7, "1/3"}};
            for (const auto &n : navegacao) {
                n.Botao->click();
                EXPECT_EQ(f.PanStatus->text(), QString::fromLatin1(n.Status)) << n.Botao->toolTip().toStdString();
            }
            f.SpeedButton12->click();
            EXPECT_EQ(f.Zoom->value(), static_cast<int>(std::lround(f.QRPreview1->zoomFactor() * 100)));
            f.SpeedButton10->click();
            EXPECT_EQ(f.Zoom->value(), 100);
            const int automatico = f.Fonte->value();
            EXPECT_GE(automatico, 1);
            f.Fonte->setValue(automatico > 5 ? automatico - 2 : automatico + 2);
            ASSERT_TRUE(f.RPFQReport);
            EXPECT_EQ(f.RPFQReport->TamFonte, f.Fonte->value());

            const QString foto = Arquivo("preview.png");
            ASSERT_TRUE(f.grab().save(foto));
            const QImage imagem(foto);
            QSet<QRgb> cores;
            for (int y = 0; y < imagem.height(); y += 3)
                for (int x = 0; x < imagem.width(); x += 3)
                    cores.insert(imagem.pixel(x, y));
            EXPECT_GT(cores.size(), 8);

            // Printed through the platform's printer: the pages as shown.
            f.SpeedButton2->click();
            const QByteArray pdf = LeArquivo(Arquivo("impressora.pdf"));
            EXPECT_TRUE(pdf.startsWith("%PDF"));
            EXPECT_EQ(paginasDoPdf(pdf), 3);

            // Alt+P back to the text view.
            EXPECT_TRUE(tecla(f, Qt::Key_P, Qt::AltModifier));
            EXPECT_FALSE(f.Win());
            EXPECT_TRUE(f.RichEdit1->isVisible());
            EXPECT_FALSE(f.QRPreview1->isVisible());

            // Printed again to the port: the print file as it is, codes and code page included.
            f.RichEdit1->moveCursor(QTextCursor::Start);
            const QByteArray arquivo = LeArquivo(f.Path());
            EXPECT_TRUE(arquivo.contains("Linha 20 a\x87\xC6o\r\n"));
            EXPECT_EQ(arquivo.count('\x0C'), 3);
            f.SpeedButton2->click();
            EXPECT_EQ(LeArquivo(Arquivo("reimpressao.prn")), arquivo + "\r\n");

            // Only the selection, when the user says so.
            const int respondidas = respostas.Count();
            QTextCursor c(f.RichEdit1->document()->findBlockByNumber(3));
            c.setPosition(f.RichEdit1->document()->findBlockByNumber(4).position() + 7, QTextCursor::KeepAnchor);
            f.RichEdit1->setTextCursor(c);
            f.SpeedButton2->click();
            ASSERT_EQ(respostas.Count(), respondidas + 1);
            EXPECT_EQ(respostas.LastText(), QStringLiteral("Imprimir apenas o Texto Selecionado ?"));
            EXPECT_EQ(LeArquivo(Arquivo("reimpressao.prn")), QByteArray("Linha 1 a\x87\xC6o\r\nLinha 2"));
            EXPECT_TRUE(f.RichEdit2->toPlainText().isEmpty());

            EXPECT_FALSE(tecla(f, Qt::Key_A));
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(tecla(f, Qt::Key_Escape));
            EXPECT_FALSE(f.isVisible());
        },
        executou);
    EXPECT_TRUE(PFPrev::ShowPreview(Arquivo("relatorio.txt"), &Conn(), Arquivo("reimpressao.prn")));
    EXPECT_TRUE(executou);
    EXPECT_FALSE(arquivoImpressao.isEmpty());
    EXPECT_FALSE(QFile::exists(arquivoImpressao));
    EXPECT_TRUE(QFile::exists(Arquivo("relatorio.txt")));

    // Chosen pages only.
    NaVisualizacao(
        [](TPFPreview &f) {
            EXPECT_EQ(f.RichEdit1->document()->blockCount(), 20);
            EXPECT_TRUE(f.Texto().contains(QStringLiteral("Linha 20 ação")));
            EXPECT_FALSE(f.Texto().contains(QStringLiteral("Linha 8 ação")));
        },
        executou);
    EXPECT_TRUE(PFPrev::ShowPreview(Arquivo("relatorio.txt"), nullptr, QString(), QStringLiteral("1;3")));
    EXPECT_TRUE(executou);

    respostas.Clear();
    EXPECT_FALSE(PFPrev::ShowPreview(Arquivo("nao_existe.txt")));
    EXPECT_TRUE(respostas.LastText().startsWith(QStringLiteral("Arquivo de impressão não encontrado:")));

    // A damaged file is told to the user, not thrown at the caller.
    {
        QFile f(Arquivo("danificado.txt"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("[Pag1 INICIO]\r\n[Pag1,Lin2147483647]=x\r\n");
    }
    respostas.Clear();
    EXPECT_FALSE(PFPrev::ShowPreview(Arquivo("danificado.txt")));
    EXPECT_TRUE(respostas.LastText().startsWith(QStringLiteral("Arquivo de páginas \"%1\" danificado: ")
                                                    .arg(QFileInfo(Arquivo("danificado.txt")).absoluteFilePath())));
}

TEST_F(PreviewTest, KeepsTheReportSettingsInATransactionOfItsOwn)
{
    Conn().ExecSQL(
        QStringLiteral("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, NUMERORELATORIO, CONFIGLOCAL, TAMANHOFORM) "
                       "VALUES ('FAT', 'FCADPAIS', 0, '*DEFAULT*', 66)"));
    // The caller has work of its own open.
    Conn().StartTransaction();
    Conn().ExecSQL(QStringLiteral("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, NUMERORELATORIO, CONFIGLOCAL) "
                                  "VALUES ('FAT', 'FCADCLIE', 0, '*DEFAULT*')"));

    Ui::TScriptedAnswerer respostas;
    printfast::setEstiloWindows(true);
    TPrintFast pf;
    pf.setPreview(true);
    pf.setPrinterPort(Arquivo("porta.prn"));
    pf.SetNameFilePage(QString());
    pf.setSistema(QStringLiteral("FAT"));
    pf.setOpcaoMenu(QStringLiteral("FCADPAIS"));
    pf.setConfigLocal(QStringLiteral("*DEFAULT*"));
    pf.setNomeFonte(QStringLiteral("Courier New"));
    pf.setEstiloFonte(printfast::TFontStyle::fsBold | printfast::TFontStyle::fsItalic);
    ASSERT_TRUE(pf.IniciaImpr(&Conn()));
    for (int i = 1; i <= 70; ++i)
        pf.ImprString(QString(), QStringLiteral("Registro %1").arg(i), 0, true);
    pf.Ejeta();
    bool executou = false;
    NaVisualizacao(
        [&](TPFPreview &f) {
            EXPECT_TRUE(f.Win());
            EXPECT_TRUE(f.CheckBox1->isChecked());
            EXPECT_TRUE(f.QRPreview1->isVisible());
            EXPECT_EQ(f.NumPaginas(), 2);
            EXPECT_EQ(pf.Conteudo(), f.Texto());
            f.Fonte->setValue(11);
            f.Zoom->setValue(150);
            EXPECT_EQ(pf.Zoom(), 150);
            f.SpeedButton1->click();
            EXPECT_FALSE(f.isVisible());
        },
        executou);
    pf.FimImpr();
    EXPECT_TRUE(executou);
    EXPECT_EQ(respostas.Count(), 0) << qPrintable(respostas.LastText());
    EXPECT_EQ(pf.TamFonteWin(), 11);

    EXPECT_TRUE(Conn().InTransaction());
    EXPECT_EQ(LeConfiguracao("FCADPAIS"),
              QVariantList({11, 150, QStringLiteral("Courier New"), QStringLiteral("[fsBold,fsItalic]"), 66}));
    Conn().Rollback();
    EXPECT_TRUE(LeConfiguracao("FCADCLIE").isEmpty());
    EXPECT_FALSE(LeConfiguracao("FCADPAIS").isEmpty());

    // A report with no row yet gets one; the text view alone saves nothing.
    const struct {
        const char *Opcao;
        bool Windows;
        bool Grava;
    } casos[] = {{"FCADESTA", true, true}, {"FCADCIDA", false, false}};
    for (const auto &c : casos) {
        printfast::setEstiloWindows(c.Windows);
        TPrintFast outro;
        outro.setPreview(true);
        outro.setPrinterPort(Arquivo("porta.prn"));
        outro.SetNameFilePage(QString());
        outro.setSistema(QStringLiteral("FAT"));
        outro.setOpcaoMenu(QString::fromLatin1(c.Opcao));
        outro.setConfigLocal(QStringLiteral("*DEFAULT*"));
        outro.setTamFonteWin(9);
        ASSERT_TRUE(outro.IniciaImpr(&Conn()));
        outro.ImprString(QString(), QStringLiteral("Estados"), 0, true);
        NaVisualizacao([](TPFPreview &f) { f.close(); }, executou);
        outro.FimImpr();
        EXPECT_TRUE(executou);
        const QVariantList lido = LeConfiguracao(c.Opcao);
        EXPECT_EQ(!lido.isEmpty(), c.Grava) << c.Opcao;
        if (!lido.isEmpty()) {
            EXPECT_EQ(lido.at(0).toInt(), 9);
            EXPECT_EQ(lido.at(1).toInt(), 100);
            EXPECT_EQ(lido.at(3).toString(), "[]");
        }
    }
}

TEST_F(PreviewTest, FailedSaveIsReportedAndLeavesTheCallerAlone)
{
    Conn().ExecSQL(
        QStringLiteral("INSERT INTO RELATORP (SISTEMA, OPCAOMENU, NUMERORELATORIO, CONFIGLOCAL, TAMANHOFORM) "
                       "VALUES ('FAT', 'FCADPAIS', 0, '*DEFAULT*', 66)"));
    Conn().StartTransaction();
    Conn().ExecSQL(QStringLiteral("UPDATE RELATORP SET TAMANHOFORM = 70 WHERE OPCAOMENU = 'FCADPAIS'"));

    Ui::TScriptedAnswerer respostas;
    printfast::setEstiloWindows(true);
    TPrintFast pf;
    pf.setPreview(true);
    pf.setPrinterPort(Arquivo("porta.prn"));
    pf.SetNameFilePage(QString());
    pf.setSistema(QStringLiteral("FAT"));
    pf.setOpcaoMenu(QStringLiteral("FCADPAIS"));
    pf.setConfigLocal(QStringLiteral("*DEFAULT*"));
    ASSERT_TRUE(pf.IniciaImpr(&Conn()));
    pf.ImprString(QString(), QStringLiteral("Países"), 0, true);
    bool executou = false;
    NaVisualizacao([](TPFPreview &f) { f.close(); }, executou);
    pf.FimImpr();
    EXPECT_TRUE(executou);
    ASSERT_EQ(respostas.Count(), 1);
    EXPECT_EQ(respostas.Dialogs()[0].Type, Ui::TMsgDlgType::mtWarning);
    EXPECT_TRUE(respostas.LastText().startsWith(
        QStringLiteral("Ocorreu um erro ao tentar salvar as configurações de impressão:\r")))
        << qPrintable(respostas.LastText());
    EXPECT_TRUE(Conn().InTransaction());
    Conn().Commit();
    EXPECT_EQ(LeConfiguracao("FCADPAIS").at(4).toInt(), 70);
}

TEST_F(PreviewTest, ClosingWhileLoadingIsRefused)
{
    Ui::TScriptedAnswerer respostas;
    TPFPreview f(nullptr, nullptr);
    f.SetPrintFileSaved(true);
    f.show();
    EXPECT_FALSE(f.Carregado());
    EXPECT_FALSE(f.SpeedButton1->isEnabled());
    EXPECT_FALSE(f.CheckBox1->isEnabled());
    EXPECT_TRUE(f.ProgressBar1->isVisible());
    f.SetProgressMax(4);
    f.PPaginaStatus(2);
    EXPECT_EQ(f.Status(), QStringLiteral("Carregando página 2 de 4 ..."));
    EXPECT_EQ(f.Progress(), 2);

    f.close();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(respostas.LastText(), QStringLiteral("Aguarde, carregando relatório..."));

    f.ConcluiReimpressao();
    EXPECT_EQ(f.Status(), QStringLiteral("Concluído !"));
    EXPECT_TRUE(f.SpeedButton1->isEnabled());
    EXPECT_TRUE(f.SpeedButton2->isEnabled());
    EXPECT_FALSE(f.ProgressBar1->isVisible());
    f.close();
    EXPECT_FALSE(f.isVisible());
}

// Printing again from the text view: the whole print file without asking when nothing is selected, else the
// selection (after a yes) line by line, its last line left open, however long it is.
TEST(PreviewTexto, PrintsTheFileOrTheSelection)
{
    TestSupport::EnsureApplication(true);
    QTemporaryDir dir;
    const QString porta = dir.filePath(QStringLiteral("porta.prn"));
    const QString arquivo = dir.filePath(QStringLiteral("job.01"));
    GravaArquivo(arquivo, "Rela\x87\xC6o\r\nsegunda\r\n\x0C");
    const QString longa1(200, QLatin1Char('a')), longa2(200, QLatin1Char('b'));
    const struct {
        const char *Nome;
        int Inicio, Fim; // selection in the text; -1: none
        bool Pergunta;
        QByteArray Porta;
    } casos[] = {
        {"sem seleção", -1, -1, false, QByteArray("Rela\x87\xC6o\r\nsegunda\r\n\x0C\r\n")},
        {"uma linha", 0, 5, true, QByteArray("aaaaa")},
        {"seleção longa", 0, 401, true, QByteArray(200, 'a') + "\r\n" + QByteArray(200, 'b')},
    };
    for (const auto &c : casos) {
        Ui::TScriptedAnswerer respostas;
        TPFPreview f(nullptr, nullptr);
        f.AdicionaLinha(longa1);
        f.AdicionaLinha(longa2);
        f.CursorNoInicio();
        f.SetPath(arquivo);
        f.PrintFast1->setPrinterPort(porta);
        if (c.Inicio >= 0) {
            QTextCursor cursor(f.RichEdit1->document());
            cursor.setPosition(c.Inicio);
            cursor.setPosition(c.Fim, QTextCursor::KeepAnchor);
            f.RichEdit1->setTextCursor(cursor);
        }
        f.SpeedButton2->click();
        EXPECT_EQ(respostas.Count(), c.Pergunta ? 1 : 0) << c.Nome << qPrintable(respostas.LastText());
        if (c.Pergunta)
            EXPECT_EQ(respostas.LastText(), QStringLiteral("Imprimir apenas o Texto Selecionado ?"));
        EXPECT_EQ(LeArquivo(porta), c.Porta) << c.Nome;
        EXPECT_TRUE(f.RichEdit2->toPlainText().isEmpty());
    }
}

TEST(PreviewFonte, AutomaticSizeFitsLinesAndColumns)
{
    TestSupport::EnsureApplication(true);
    PFQReport::TRPFQReport r;
    r.NumLinhas = 60;
    r.NumColunas = 80;
    const int tam80 = PFQReport::TamanhoFonteAutomatico(r, 0);
    r.NumColunas = 132;
    const int tam132 = PFQReport::TamanhoFonteAutomatico(r, 0);
    EXPECT_LT(tam132, tam80);
    EXPECT_GE(tam132, 1);
    r.NumColunas = 5000;
    EXPECT_EQ(PFQReport::TamanhoFonteAutomatico(r, 0), 1);
    EXPECT_EQ(PFQReport::TamanhoFonteAutomatico(r, 9), 9);
    // Landscape gives the columns more room; the lines may still limit the size.
    r.Paisagem = true;
    r.NumColunas = 132;
    EXPECT_GE(PFQReport::TamanhoFonteAutomatico(r, 0), tam132);
}

} // namespace
