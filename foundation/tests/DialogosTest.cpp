// The small shared dialogs on the offscreen platform: the account picker over a real chart of accounts, the
// text dialog's re-wrap and line limit, and the order colour settings stored in PARACAD.
#include <gtest/gtest.h>
#include "foundation/connection/Util.Conexao.h"
#include "foundation/dialogs/DlgMemo.h"
#include "foundation/dialogs/MostraContas.h"
#include "foundation/dialogs/uFConfigCorPedidos.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Db.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestSupport.h"
#include <QAbstractItemModel>
#include <QApplication>
#include <QColorDialog>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QWheelEvent>

using DlgMemo::TFDlgMemo;
using MostraContas::TFMostraContas;
using uFConfigCorPedidos::TFConfigCorPedidos;

namespace {

class Dialogos : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        TestSupport::EnsureApplication(true);
        Util::Conexao::TConexao::get().DefineParametrosConexaoTemp(DatabasePath(), "SYSDBA", "masterkey");
    }
    void TearDown() override
    {
        Util::Conexao::TConexao::Finaliza();
        TDatabaseTest::TearDown();
    }

    static void Executa(const QString &sql) { Util::Conexao::TConexao::get().getConn()->ExecSQL(sql); }

    static void PlanoDeContas()
    {
        const char *contas[] = {
            "1, '1', 'ATIVO', 'D', 'D', 'S', 1",
            "12, '1.1.01', 'CAIXA', 'D', 'D', 'A', 3",
            "120, '1.1.02', 'BANCOS', 'I', 'C', 'A', 3",
            "2, '2', 'PASSIVO', 'C', 'C', 'S', 1",
            "21, '2.1.01', 'FORNECEDORES', 'C', 'C', 'A', 3",
        };
        for (const char *c : contas)
            Executa(QStringLiteral("insert into CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, NATLANCAMENTOS, NATSALDO, "
                                   "ANALSINT, GRAU, CODEMPRESA) values (%1, '01')")
                        .arg(QString::fromUtf8(c)));
    }

    static QStringList Coluna(QTableView *grade, int coluna)
    {
        QStringList valores;
        QAbstractItemModel *m = grade->model();
        for (int r = 0; r < m->rowCount(); ++r)
            valores << m->data(m->index(r, coluna)).toString();
        return valores;
    }

    static void Tecla(QWidget *alvo, int codigo, const QString &texto = QString())
    {
        QKeyEvent ev(QEvent::KeyPress, codigo, Qt::NoModifier, texto);
        QApplication::sendEvent(alvo, &ev);
    }

    static QString Valor(const QString &sql)
    {
        Db::TQuery q(Util::Conexao::TConexao::get().getConn());
        q.SQL().setText(sql);
        q.Open();
        return q.Fields(0).AsString();
    }
};

// ---- account picker

TEST_F(Dialogos, AccountPickerFiltersByNatureAndKindAndNamesItsCaption)
{
    PlanoDeContas();
    struct Caso {
        const char *natLanc, *natSaldo;
        bool sinteticas;
        const char *titulo;
        QStringList reduzidas; // in description order
    } casos[] = {
        {"", "", true, "Pesquisa de Conta Contábil", {"1", "120", "12", "21", "2"}},
        {"D", "", true, "Contas Contábeis Débito", {"1", "120", "12"}},
        {"C", "", false, "Contas Contábeis Crédito", {"120", "21"}},
        {"I", "", true, "Contas Contábeis Indiferentes", {"120"}},
        {"", "D", true, "Pesquisa de Conta Contábil", {"1", "12"}},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.titulo);
        Ui::TScriptedAnswerer respostas;
        TFMostraContas f;
        f.MNatLancamentos = QString::fromUtf8(c.natLanc);
        f.MNatSaldo = QString::fromUtf8(c.natSaldo);
        f.MMostrarContasSint = c.sinteticas;
        f.show();
        EXPECT_EQ(f.windowTitle(), QString::fromUtf8(c.titulo));
        EXPECT_EQ(Coluna(f.GridContas, 1), c.reduzidas);
        EXPECT_EQ(respostas.Count(), 0);
    }
    TFMostraContas f;
    f.show();
    QAbstractItemModel *m = f.GridContas->model();
    EXPECT_EQ(m->headerData(0, Qt::Horizontal).toString(), "Ct. Analítica");
    EXPECT_EQ(m->headerData(3, Qt::Horizontal).toString(), "Nat. Lanc.");
    EXPECT_EQ(Coluna(f.GridContas, 3).mid(0, 2), QStringList({"Débito", "Indiferente"}));
    EXPECT_EQ(Coluna(f.GridContas, 4).mid(0, 2), QStringList({"Débito", "Crédito"}));
}

TEST_F(Dialogos, AccountPickerWithNothingToListSaysSoAndCloses)
{
    Executa("insert into CONTACT (CONTAREDU, CONTAANAL, DESCRICAO, NATLANCAMENTOS) values (2, '2', 'PASSIVO', 'C')");
    struct Caso {
        const char *natLanc, *mensagem;
    } casos[] = {
        {"D", "Não localizou nenhuma Conta de Débito !"},
        {"I", "Não localizou nenhuma Conta !"},
    };
    for (const Caso &c : casos) {
        Ui::TScriptedAnswerer respostas;
        TFMostraContas f;
        f.MNatLancamentos = QString::fromUtf8(c.natLanc);
        bool travou = false;
        QTimer::singleShot(3000, &f, [&] {
            travou = true;
            f.reject();
        });
        EXPECT_EQ(f.exec(), QDialog::Rejected);
        EXPECT_FALSE(travou);
        EXPECT_EQ(respostas.LastText(), QString::fromUtf8(c.mensagem));
        EXPECT_TRUE(f.MContaAnal.isEmpty());
        EXPECT_EQ(f.MContaRedu, 0);
    }
    Executa("drop table CONTACT");
    Ui::TScriptedAnswerer respostas;
    TFMostraContas f;
    QTimer::singleShot(3000, &f, [&] { f.reject(); });
    f.exec();
    EXPECT_EQ(respostas.LastText(), "Erro ao tentar localizar as Contas Contábeis !");
}

TEST_F(Dialogos, AccountPickerSearchBoxAndOrderKeys)
{
    PlanoDeContas();
    TFMostraContas f;
    f.show();
    f.DescContas->setFocus();

    // description (the default): starts with the text
    for (const QString &l : {QStringLiteral("B"), QStringLiteral("A")})
        f.DescContas->insert(l);
    EXPECT_EQ(Coluna(f.GridContas, 2), QStringList({"BANCOS"}));
    f.BtLimpoa->click();
    EXPECT_EQ(f.GridContas->model()->rowCount(), 5);

    // reduced account: equal to the text; letters refused
    f.setRgFiltroItemIndex(1);
    EXPECT_EQ(f.DescContas->maxLength(), 8);
    Tecla(f.DescContas, Qt::Key_1, "1");
    Tecla(f.DescContas, Qt::Key_2, "2");
    Tecla(f.DescContas, Qt::Key_X, "x");
    EXPECT_EQ(f.DescContas->text(), "12");
    EXPECT_EQ(Coluna(f.GridContas, 1), QStringList({"12"}));
    Tecla(f.DescContas, Qt::Key_Period, ".");
    EXPECT_EQ(f.GridContas->model()->rowCount(), 0); // "12." is no reduced code
    f.BtLimpoa->click();

    // analytic account: starts with the text
    f.setRgFiltroItemIndex(0);
    EXPECT_EQ(f.DescContas->maxLength(), 20);
    f.DescContas->setText("1.1");
    EXPECT_EQ(Coluna(f.GridContas, 0), QStringList({"1.1.02", "1.1.01"}));
    f.BtLimpoa->click();

    // R re-reads the list by reduced account, A by analytic account
    Tecla(f.GridContas, Qt::Key_R, "r");
    EXPECT_TRUE(f.SQLContas().endsWith("Order By ContaRedu"));
    EXPECT_EQ(Coluna(f.GridContas, 1), QStringList({"1", "2", "12", "21", "120"}));
    Tecla(f.GridContas, Qt::Key_A, "a");
    EXPECT_EQ(Coluna(f.GridContas, 0), QStringList({"1", "1.1.01", "1.1.02", "2", "2.1.01"}));

    // arrows in the search box walk the grid
    f.DescContas->setFocus();
    Tecla(f.DescContas, Qt::Key_Down);
    Tecla(f.DescContas, Qt::Key_Down);
    EXPECT_EQ(f.GridContas->currentIndex().row(), 2);
    Tecla(f.DescContas, Qt::Key_Up);
    EXPECT_EQ(f.GridContas->currentIndex().row(), 1);
    // and so does the wheel, wherever it turns: back is down, forward is up
    auto roda = [&](int delta) {
        QWheelEvent ev(QPointF(5, 5), QPointF(5, 5), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
        QApplication::sendEvent(f.GridContas->viewport(), &ev);
    };
    roda(-120);
    roda(-120);
    EXPECT_EQ(f.GridContas->currentIndex().row(), 3);
    roda(120);
    EXPECT_EQ(f.GridContas->currentIndex().row(), 2);
}

TEST_F(Dialogos, AccountPickerChoosesWithEnterOnTheGridAndCancelsWithEscape)
{
    PlanoDeContas();
    {
        TFMostraContas f;
        f.MOrdenacao = MostraContas::odContaRedu;
        f.show();
        f.GridContas->setFocus();
        f.GridContas->setCurrentIndex(f.GridContas->model()->index(4, 0)); // 120
        Tecla(f.GridContas, Qt::Key_Return);
        EXPECT_EQ(f.result(), QDialog::Accepted);
        EXPECT_EQ(f.MContaRedu, 120);
        EXPECT_EQ(f.MContaAnal, "1.1.02");
        EXPECT_EQ(f.MDescricao, "BANCOS");
        EXPECT_EQ(f.MAnalSint, "A");
        EXPECT_EQ(f.MNatLancamentos, "I");
        EXPECT_EQ(f.MNatSaldo, "C");
    }
    TFMostraContas f;
    f.show();
    f.GridContas->setFocus();
    Tecla(f.GridContas, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_TRUE(f.MContaAnal.isEmpty());
    EXPECT_EQ(f.MContaRedu, 0);
}

TEST_F(Dialogos, AccountPickerInDorvanesEarlierLayout)
{
    PlanoDeContas();
    TFMostraContas f(nullptr, MostraContas::leDorvane);
    EXPECT_EQ(f.windowTitle(), "Mostra Contas");
    EXPECT_EQ(f.BtOk->text(), "Ok <ENTER>");
    EXPECT_EQ(f.BtCancelar->text(), "Cancel <ESC>");
    f.MNatLancamentos = QStringLiteral("D");
    f.show();
    EXPECT_EQ(f.windowTitle(), "Mostra Contas Débito");
    EXPECT_FALSE(f.GbPesquisa->isVisible());
    EXPECT_TRUE(f.SQLContas().startsWith("Select * From ContaCt\nWhere"));
    EXPECT_EQ(Coluna(f.GridContas, 0), QStringList({"1", "1.1.01", "1.1.02"}));
    EXPECT_EQ(f.focusWidget(), f.GridContas);
    const QString antes = f.SQLContas();
    Tecla(f.GridContas, Qt::Key_R, "r"); // no order keys here
    EXPECT_EQ(f.SQLContas(), antes);
    f.GridContas->setCurrentIndex(f.GridContas->model()->index(1, 0));
    Tecla(f.GridContas, Qt::Key_Return);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(f.MContaAnal, "1.1.01");
    EXPECT_EQ(f.MContaRedu, 12);
    EXPECT_TRUE(f.MDescricao.isEmpty());
    EXPECT_EQ(f.MNatLancamentos, "D"); // as the caller set it
}

// ---- text dialog

TEST_F(Dialogos, TextDialogHoldsTheLineLimitAndReWrapsAtTheColumnLimit)
{
    {
        Ui::TScriptedAnswerer respostas;
        TFDlgMemo d;
        QString texto = QStringLiteral("um\r\ndois\r\ntrês");
        bool aberto = false;
        QTimer::singleShot(0, &d, [&] {
            EXPECT_EQ(d.lbLinhas->text(), "3 Linha(s)");
            d.btOk->click();
            aberto = d.isVisible();
            d.btCancela->click();
        });
        EXPECT_FALSE(d.FEditaString(QStringLiteral("Obs"), texto, 0, 2));
        EXPECT_TRUE(aberto);
        EXPECT_EQ(respostas.LastText(), "A observação não pode conter mais do que 2 linhas!");
        EXPECT_EQ(texto, "um\r\ndois\r\ntrês");
    }
    TFDlgMemo d;
    QString texto = QStringLiteral("um dois tres quatro  ");
    QTimer::singleShot(0, &d, [&] { d.btOk->click(); });
    EXPECT_TRUE(d.FEditaString(QStringLiteral("Obs"), texto, 10, 3));
    EXPECT_EQ(texto, "um dois\r\ntres\r\nquatro");
}

TEST_F(Dialogos, TextDialogLongSingleLineTakesTheLinesTheBoxShows)
{
    QStringList palavras;
    for (int i = 0; i < 20; ++i)
        palavras << QStringLiteral("pal%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString linha = palavras.join(QLatin1Char(' ')); // 119 characters
    TFDlgMemo d;
    QStringList exibidas;
    QString texto = linha;
    QTimer::singleShot(0, &d, [&] {
        exibidas = d.LinhasExibidas();
        d.btOk->click();
    });
    EXPECT_TRUE(d.FEditaString(QStringLiteral("Obs"), texto, 40, 0));
    ASSERT_GT(exibidas.size(), 1);
    QStringList esperadas;
    for (const QString &l : exibidas)
        esperadas << l.trimmed();
    EXPECT_EQ(texto, esperadas.join("\r\n"));
    EXPECT_EQ(texto.split("\r\n").join(' '), linha); // nothing lost
}

TEST_F(Dialogos, TextDialogReadOnlyViewClosesWithEnter)
{
    TFDlgMemo d;
    d.PExibeTexto2(QStringLiteral("Pedido 123"));
    bool somenteLeitura = false, cancelaOculto = false, pedidoVisivel = false;
    QTimer::singleShot(0, &d, [&] {
        somenteLeitura = d.Memo1->isReadOnly();
        cancelaOculto = d.btCancela->isHidden();
        pedidoVisivel = d.MemoPedido->isVisible();
        Tecla(d.Memo1, Qt::Key_Return);
    });
    QTimer::singleShot(3000, &d, [&] { d.reject(); });
    d.PExibeTexto(QStringLiteral("Observações"), QStringLiteral("linha 1\r\nlinha 2"));
    EXPECT_TRUE(somenteLeitura);
    EXPECT_TRUE(cancelaOculto);
    EXPECT_TRUE(pedidoVisivel);
    EXPECT_EQ(d.result(), QDialog::Accepted);
    EXPECT_EQ(d.windowTitle(), "Observações");
    EXPECT_EQ(d.lbLinhas->text(), "2 Linha(s)");
}

// ---- order colours

TEST_F(Dialogos, OrderColoursShowWhatIsStoredOnlyWhenBothAreFilled)
{
    struct Caso {
        const char *faturado, *naoFaturado;
        Graphics::TColor esperadoF, esperadoN;
    } casos[] = {
        {"clRed", "$00FF0000", Graphics::clRed, Graphics::clBlue},
        {"clRed", "", Graphics::clWindowText, Graphics::clWindowText},
        {"", "", Graphics::clWindowText, Graphics::clWindowText},
    };
    Executa("insert into PARACAD (USARLOG) values ('N')");
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.faturado);
        Executa(QStringLiteral("update PARACAD set COR_PEDIDOFATURADO = '%1', COR_PEDIDONAOFATURADO = '%2'")
                    .arg(QString::fromUtf8(c.faturado), QString::fromUtf8(c.naoFaturado)));
        TFConfigCorPedidos f;
        f.show();
        EXPECT_EQ(f.CorFaturado(), c.esperadoF);
        EXPECT_EQ(f.CorNaoFaturado(), c.esperadoN);
        EXPECT_EQ(f.EFaturado->palette().color(QPalette::Base), Graphics::ColorToQColor(c.esperadoF, f.palette()));
        EXPECT_EQ(f.focusWidget(), f.BtFaturado);
    }
}

TEST_F(Dialogos, OrderColoursChosenSavedAndCleared)
{
    Executa("insert into PARACAD (USARLOG) values ('N')");
    Ui::TScriptedAnswerer respostas;
    TFConfigCorPedidos f;
    f.show();
    QTimer::singleShot(0, &f, [&] {
        f.ColorDialog->setCurrentColor(QColor(0x12, 0x34, 0x56));
        f.ColorDialog->accept();
    });
    f.BtFaturado->click();
    EXPECT_EQ(f.CorFaturado(), 0x563412);
    QTimer::singleShot(0, &f, [&] { f.ColorDialog->reject(); });
    f.BtNaoFaturado->click();
    EXPECT_EQ(f.CorNaoFaturado(), Graphics::clBtnFace); // no choice

    f.BtSalvar->click();
    EXPECT_EQ(respostas.LastText(), "A alteração entrará em vigor na próxima vez que abrir o Cadastro de Clientes.");
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(Valor("select COR_PEDIDOFATURADO from PARACAD"), "$00563412");
    EXPECT_EQ(Valor("select COR_PEDIDONAOFATURADO from PARACAD"), "clBtnFace");

    TFConfigCorPedidos g;
    g.show();
    EXPECT_EQ(g.CorFaturado(), 0x563412);
    g.BtLimpar->click();
    EXPECT_EQ(g.CorFaturado(), Graphics::clWindowText);
    EXPECT_EQ(Valor("select COR_PEDIDOFATURADO || '/' || COR_PEDIDONAOFATURADO from PARACAD"),
              "clWindowText/clWindowText");
    EXPECT_TRUE(g.isVisible());
}

TEST_F(Dialogos, OrderColoursFailedWriteIsRolledBackAndReported)
{
    Executa("insert into PARACAD (USARLOG, COR_PEDIDOFATURADO, COR_PEDIDONAOFATURADO) values ('N', 'clRed', 'clBlue')");
    Executa("create exception E_TRAVADO 'parametros travados'");
    Executa("create trigger PARACAD_TRAVA for PARACAD before update as begin exception E_TRAVADO; end");
    Ui::TScriptedAnswerer respostas;
    TFConfigCorPedidos f;
    f.show();
    f.BtLimpar->click();
    EXPECT_TRUE(respostas.LastText().startsWith("Problema ao gravar a configuração.\rMotivo: "));
    EXPECT_TRUE(respostas.LastText().contains("parametros travados"));
    EXPECT_EQ(Valor("select COR_PEDIDOFATURADO || '/' || COR_PEDIDONAOFATURADO from PARACAD"), "clRed/clBlue");
    EXPECT_FALSE(Util::Conexao::TConexao::get().getConn()->InTransaction());
}

} // namespace
