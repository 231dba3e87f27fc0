// The shared inconsistency list driven as its callers and the user do: messages added while an operation runs,
// the list shown, sorted and exported, answered as a question and as a per-item choice list.
#include <gtest/gtest.h>
#include "foundation/dialogs/UListaGenericaView.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/Win1252.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestSupport.h"
#include <QAbstractItemModel>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QImage>
#include <QInputDevice>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

using UListaGenericaView::TfrmListaGenerica;
using namespace UListaGenericaView;

namespace {

class Inconsistencias : public ::testing::Test {
protected:
    void SetUp() override { TestSupport::EnsureApplication(true); }
    void TearDown() override { TfrmListaGenerica::destroiTela(); }

    QString Arquivo(const QString &nome) const { return FDir.filePath(nome); }
    QTemporaryDir FDir;
};

// Runs `acoes` once the list is on screen modally, then closes it if still open.
void NaTela(std::function<void(TfrmListaGenerica &)> acoes, bool &executou)
{
    executou = false;
    QTimer::singleShot(0, [acoes, &executou] {
        TfrmListaGenerica *f = TfrmListaGenerica::Tela();
        if (!f || !f->isVisible()) {
            ADD_FAILURE() << "a lista não abriu";
            return;
        }
        executou = true;
        acoes(*f);
        if (f->isVisible())
            f->close();
    });
}

bool tecla(TfrmListaGenerica &f, int codigo)
{
    QInputDevice teclado(QStringLiteral("teclado de teste"), 1, QInputDevice::DeviceType::Keyboard);
    QKeyEvent ev(QEvent::KeyPress, codigo, Qt::NoModifier, 0, 0, 0, QString(), false, 1, &teclado);
    return f.FormKeyDown(&ev);
}

QString celula(TfrmListaGenerica &f, int linha, int coluna)
{
    QAbstractItemModel *m = f.dbgDados->model();
    return m->data(m->index(linha, coluna)).toString();
}

void preencheTres()
{
    TfrmListaGenerica::insereMensagem(QStringLiteral("002"), QStringLiteral("Feijão"), QStringLiteral("Preço zerado"),
                                      QString(), tmAlerta, QString());
    TfrmListaGenerica::insereMensagem(QStringLiteral("001"), QStringLiteral("Arroz"), QStringLiteral("Falta NCM"),
                                      QStringLiteral("NCM vazio no cadastro"), tmErro, QStringLiteral("P"));
    TfrmListaGenerica::insereMensagem(QStringLiteral("003"), QStringLiteral("Óleo"), QStringLiteral("Sem estoque"),
                                      QString(), tmInformacao, QString());
}

} // namespace

TEST_F(Inconsistencias, AddingKeepsOneRowPerCodeAndMessage)
{
    EXPECT_EQ(TfrmListaGenerica::QuantidadeDeMensagens(), 0);
    EXPECT_EQ(TfrmListaGenerica::QuantidadeDeAlertasErros(), 0);
    EXPECT_TRUE(TfrmListaGenerica::RetornaListaAcoes().empty());

    TfrmListaGenerica::insereMensagem(QStringLiteral("10"), QStringLiteral("Caneta"), QStringLiteral("Sem preço"));
    TfrmListaGenerica::insereMensagem(QStringLiteral("10"), QStringLiteral("Caneta"), QStringLiteral("Sem preço"));
    EXPECT_EQ(TfrmListaGenerica::QuantidadeDeMensagens(), 1);
    TfrmListaGenerica::insereMensagem(QStringLiteral("10"), QStringLiteral("Caneta"), QStringLiteral("Sem NCM"),
                                      QString(), tmErro);
    TfrmListaGenerica::insereMensagem(QStringLiteral("11"), QStringLiteral("Lápis"), QStringLiteral("Sem preço"));
    EXPECT_EQ(TfrmListaGenerica::QuantidadeDeMensagens(), 3);

    // Compared and kept by the first 100 characters; codes by the 8 the column holds.
    const QString longa = QString(100, u'x');
    TfrmListaGenerica::insereMensagem(QStringLiteral("ABCDEFGHIJ"), QStringLiteral("Item"), longa + QString(20, u'a'));
    TfrmListaGenerica::insereMensagem(QStringLiteral("ABCDEFGHIJ"), QStringLiteral("Item"), longa + QString(20, u'b'));
    EXPECT_EQ(TfrmListaGenerica::QuantidadeDeMensagens(), 4);
    Db::TClientDataSet &ds = *TfrmListaGenerica::Tela()->cdsDados;
    ds.Last();
    EXPECT_EQ(ds.FieldByName(u"Mensagem").AsString(), longa);
    EXPECT_EQ(ds.FieldByName(u"Codigo").AsString(), QStringLiteral("ABCDEFGH"));
    EXPECT_EQ(ds.FieldByName(u"CodDesc").AsString(), QStringLiteral("ABCDEFGH - Item"));

    // Texts are kept in the code page: what it cannot hold becomes '?'.
    TfrmListaGenerica::insereMensagem(QStringLiteral("12"), QStringLiteral("Chá 🍵"), QStringLiteral("Sem preço"));
    ds.Last();
    EXPECT_EQ(ds.FieldByName(u"Descricao").AsString(), QStringLiteral("Chá ?"));

    // Ticked: informations are no longer added, alerts and errors are.
    TfrmListaGenerica::Tela()->ckbNaoExibirNovamente->setChecked(true);
    TfrmListaGenerica::insereMensagem(QStringLiteral("20"), QStringLiteral("Borracha"), QStringLiteral("Informativo"));
    EXPECT_EQ(TfrmListaGenerica::QuantidadeDeMensagens(), 5);
    TfrmListaGenerica::insereMensagem(QStringLiteral("20"), QStringLiteral("Borracha"), QStringLiteral("Alerta"),
                                      QString(), tmAlerta);
    EXPECT_EQ(TfrmListaGenerica::QuantidadeDeMensagens(), 6);

    EXPECT_EQ(TfrmListaGenerica::QuantidadeDeAlertasErros(), 2);
    EXPECT_FALSE(ds.Filtered());
    EXPECT_EQ(TfrmListaGenerica::QuantidadeDeMensagens(), 6);

    const TColAcaoSelecionada acoes = TfrmListaGenerica::RetornaListaAcoes();
    ASSERT_EQ(acoes.size(), 6u);
    EXPECT_EQ(acoes[0].Codigo, QStringLiteral("10"));
    EXPECT_TRUE(acoes[0].Acao.isEmpty());

    TfrmListaGenerica::limpaGrid();
    EXPECT_EQ(TfrmListaGenerica::QuantidadeDeMensagens(), 0);
    TfrmListaGenerica::destroiTela();
    EXPECT_EQ(TfrmListaGenerica::Tela(), nullptr);
    EXPECT_EQ(TfrmListaGenerica::QuantidadeDeMensagens(), 0);
}

TEST_F(Inconsistencias, ShownSortedExportedAndEmptiedOnClose)
{
    preencheTres();
    const QString png = Arquivo(QStringLiteral("lista.png"));
    const QString txt = Arquivo(QStringLiteral("Lista.txt"));
    bool executou = false;
    NaTela(
        [&](TfrmListaGenerica &f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Lista de Inconsistências"));
            EXPECT_TRUE(f.grbLegenda->isVisible());
            EXPECT_TRUE(f.ckbNaoExibirNovamente->isVisible());
            EXPECT_FALSE(f.dbgDados->isColumnHidden(colGrade));
            EXPECT_FALSE(f.dbgDados->isColumnHidden(colMensagem));
            EXPECT_FALSE(f.dbgDados->isColumnHidden(colDetalhe));
            EXPECT_TRUE(f.dbgDados->isColumnHidden(colPickList));
            EXPECT_EQ(f.dbgDados->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
            QAbstractItemModel *m = f.dbgDados->model();
            EXPECT_EQ(m->headerData(colCodigo, Qt::Horizontal).toString(), QStringLiteral("Código"));
            EXPECT_EQ(m->headerData(colMensagem, Qt::Horizontal).toString(), QStringLiteral("Informação/Alerta/Erro"));
            EXPECT_EQ(m->headerData(colDetalhe, Qt::Horizontal).toString(), QStringLiteral("Detalhes"));
            EXPECT_TRUE(celula(f, 0, colDetalhe).isEmpty());

            // Clicking a title sorts by that column; the detail column has nothing to sort by.
            EXPECT_EQ(celula(f, 0, colDescricao), QStringLiteral("Feijão"));
            emit f.dbgDados->horizontalHeader()->sectionClicked(colDescricao);
            EXPECT_EQ(celula(f, 0, colDescricao), QStringLiteral("Arroz"));
            EXPECT_EQ(celula(f, 1, colDescricao), QStringLiteral("Feijão"));
            emit f.dbgDados->horizontalHeader()->sectionClicked(colDetalhe);
            EXPECT_EQ(celula(f, 0, colDescricao), QStringLiteral("Arroz"));

            // The rows are painted in their type's colour.
            QCoreApplication::processEvents();
            const QImage img = f.grab().toImage();
            ASSERT_TRUE(img.save(png));
            QSet<QRgb> cores;
            for (int y = 0; y < img.height(); y += 2)
                for (int x = 0; x < img.width(); x += 2)
                    cores.insert(img.pixel(x, y) & 0xFFFFFF);
            EXPECT_GT(cores.size(), 10);
            EXPECT_TRUE(cores.contains(QColor(Qt::yellow).rgb() & 0xFFFFFF));

            // The detail of a row opens by its type.
            {
                Ui::TScriptedAnswerer respostas;
                f.dbgDadosDblClick(m->index(0, colDetalhe));
                f.dbgDadosDblClick(m->index(1, colDetalhe)); // no detail
                ASSERT_EQ(respostas.Count(), 1);
                EXPECT_EQ(respostas.Dialogs()[0].Type, Ui::TMsgDlgType::mtError);
                EXPECT_EQ(respostas.LastText(), QStringLiteral("NCM vazio no cadastro"));
            }

            Ui::TScriptedAnswerer respostas;
            QTimer::singleShot(0, [&] {
                EXPECT_TRUE(f.SaveDialog1->isVisible());
                EXPECT_EQ(f.SaveDialog1->windowTitle(), QStringLiteral("Salvar"));
                f.SaveDialog1->selectFile(txt);
                static_cast<QDialog *>(f.SaveDialog1)->accept();
            });
            f.btnExportar->click();
            EXPECT_EQ(respostas.LastText(),
                      QStringLiteral("Dados exportados com sucesso. Arquivo disponível em: ") + txt);
            EXPECT_EQ(f.cdsDados->RecNo(), 1);
            f.btnOk->click();
            EXPECT_FALSE(f.isVisible());
        },
        executou);
    TfrmListaGenerica::exibeListaMensagens();
    EXPECT_TRUE(executou);
    EXPECT_EQ(TfrmListaGenerica::QuantidadeDeMensagens(), 0);

    EXPECT_GT(QImage(png).width(), 0);
    QFile f(txt);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString texto = Rtl::FromWin1252(f.readAll());
    auto pad = [](const QString &s, int n) { return s.leftJustified(n) + QLatin1Char(' '); };
    const QStringList esperado{
        QStringLiteral("Lista de Inconsistências"),
        QString(),
        pad(QStringLiteral("Código"), 8) + pad(QStringLiteral("Descrição"), 50) + pad(QStringLiteral("Grade"), 60) +
            pad(QStringLiteral("Informação/Alerta/Erro"), 100),
        pad(QStringLiteral("001"), 8) + pad(QStringLiteral("Arroz"), 50) + pad(QStringLiteral("P"), 60) +
            QStringLiteral("Falta NCM "),
        pad(QStringLiteral("002"), 8) + pad(QStringLiteral("Feijão"), 50) + pad(QString(), 60) +
            QStringLiteral("Preço zerado "),
        pad(QStringLiteral("003"), 8) + pad(QStringLiteral("Óleo"), 50) + pad(QString(), 60) +
            QStringLiteral("Sem estoque "),
    };
    EXPECT_EQ(texto, esperado.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"));
}

TEST_F(Inconsistencias, SimpleListHidesWhatIsAskedAndShowsNothingWithoutNews)
{
    // Only informations while "do not show again" is ticked: nothing is shown.
    TfrmListaGenerica::insereMensagem(QStringLiteral("1"), QStringLiteral("Item"), QStringLiteral("Informativo"));
    TfrmListaGenerica::Tela()->ckbNaoExibirNovamente->setChecked(true);
    bool abriu = false;
    QTimer::singleShot(0, [&] {
        if (TfrmListaGenerica::Tela()->isVisible()) {
            abriu = true;
            TfrmListaGenerica::Tela()->close();
        }
    });
    TfrmListaGenerica::exibeListaMensagens();
    EXPECT_FALSE(abriu);
    QCoreApplication::processEvents();
    EXPECT_EQ(TfrmListaGenerica::QuantidadeDeMensagens(), 1);

    TfrmListaGenerica::Tela()->ckbNaoExibirNovamente->setChecked(false);
    bool executou = false;
    NaTela(
        [this](TfrmListaGenerica &f) {
            EXPECT_EQ(f.windowTitle(), QStringLiteral("Meu título"));
            EXPECT_FALSE(f.pnlInferior->isVisible());
            EXPECT_TRUE(f.dbgDados->isColumnHidden(colMensagem));
            EXPECT_TRUE(f.dbgDados->isColumnHidden(colDetalhe));
            EXPECT_TRUE(f.dbgDados->isColumnHidden(colGrade));
            // Exported columns follow what is shown: the message is left out here.
            const QString arq = Arquivo(QStringLiteral("oculta.txt"));
            f.ExportaArquivo(arq);
            QFile a(arq);
            ASSERT_TRUE(a.open(QIODevice::ReadOnly));
            const QList<QByteArray> linhas = a.readAll().split('\n');
            ASSERT_GE(linhas.size(), 4);
            EXPECT_EQ(linhas[3], QByteArray("1") + QByteArray(8, ' ') + "Item" + QByteArray(47, ' ') + "\r");

            // Esc asks first; No keeps the list open.
            Ui::TScriptedAnswerer respostas{Ui::mrNo};
            EXPECT_TRUE(tecla(f, Qt::Key_Escape));
            EXPECT_EQ(respostas.LastText(), QStringLiteral("Deseja fechar esta tela?"));
            EXPECT_TRUE(f.isVisible());
            EXPECT_TRUE(tecla(f, Qt::Key_Escape)); // the default answer: yes
            EXPECT_FALSE(f.isVisible());
        },
        executou);
    TfrmListaGenerica::exibeListaMensagens(true, QStringLiteral("Meu título"));
    EXPECT_TRUE(executou);
    EXPECT_EQ(TfrmListaGenerica::QuantidadeDeMensagens(), 0);
}

TEST_F(Inconsistencias, QuestionAnsweredYesOrNo)
{
    for (const bool sim : {true, false}) {
        preencheTres();
        TfrmListaGenerica::exibeListaMensagensRetorno(false, QStringLiteral("Deseja continuar?"), true, false);
        TfrmListaGenerica &f = *TfrmListaGenerica::Tela();
        EXPECT_EQ(f.btnOk->text(), QStringLiteral("&Sim"));
        EXPECT_EQ(f.lblMensagem->text(), QStringLiteral("Deseja continuar?"));
        f.show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(f.btnNao->isVisible() && f.btnNao->isEnabled());
        EXPECT_TRUE(f.grbMensagem->isVisible());
        EXPECT_FALSE(f.ckbNaoExibirNovamente->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), f.btnNao);
        // Tab leaves the grid for the OK button; Enter and up arrow walk the other controls.
        f.dbgDados->setFocus();
        EXPECT_TRUE(tecla(f, Qt::Key_Tab));
        EXPECT_EQ(QApplication::focusWidget(), f.btnOk);
        EXPECT_TRUE(tecla(f, Qt::Key_Return));
        EXPECT_EQ(QApplication::focusWidget(), f.btnNao);
        EXPECT_TRUE(tecla(f, Qt::Key_Up));
        EXPECT_EQ(QApplication::focusWidget(), f.btnOk);
        f.dbgDados->setFocus();
        EXPECT_FALSE(tecla(f, Qt::Key_Return));
        (sim ? f.btnOk : f.btnNao)->click();
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(f.result(), sim ? QDialog::Accepted : QDialog::Rejected);
        EXPECT_EQ(TfrmListaGenerica::QuantidadeDeMensagens(), 0);
    }
    // Nothing to ask about: nothing is prepared.
    TfrmListaGenerica::destroiTela();
    TfrmListaGenerica::exibeListaMensagensRetorno(true, QStringLiteral("Continua?"));
    EXPECT_EQ(TfrmListaGenerica::Tela()->btnOk->text(), QStringLiteral("&Ok"));
}

TEST_F(Inconsistencias, ChoiceListValidatedBeforeClosing)
{
    preencheTres();
    int chamadasPickList = 0, chamadasFinal = 0;
    bool aceitaPickList = false;
    TConfiguracoes c;
    c.Confirmacao = true;
    c.ColunaPickList = true;
    c.PickList = {QStringLiteral("Manter"), QStringLiteral("Excluir")};
    c.TituloPickList = QStringLiteral("Ação");
    c.TituloTela = QStringLiteral("Itens a revisar");
    c.TextoBotaoConfirmacao = QStringLiteral("&Confirmar");
    c.AvisoImportante = QStringLiteral("Revise antes de continuar");
    c.MostraBotaoSair = true;
    c.MostraLegenda = true;
    c.PersonalizaLegenda = true;
    c.LegendaVermelha = true;
    c.TextoLegendaVermelha = QStringLiteral("Bloqueados");
    c.ValidacaoPickList = [&](Db::TClientDataSet &ds, bool &ret) {
        ++chamadasPickList;
        EXPECT_EQ(ds.RecordCount(), 3);
        ret = aceitaPickList;
    };
    c.ValidacaoFinal = [&](bool &ret) {
        ++chamadasFinal;
        ret = true;
    };
    TfrmListaGenerica::exibeListaMensagens(c);
    TfrmListaGenerica &f = *TfrmListaGenerica::Tela();
    f.show();
    QCoreApplication::processEvents();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Itens a revisar"));
    EXPECT_EQ(f.btnOk->text(), QStringLiteral("&Confirmar"));
    EXPECT_TRUE(f.lblAvisoImportante->isVisible());
    EXPECT_EQ(f.lblCount->text(), QStringLiteral("Itens listados: 3"));
    EXPECT_FALSE(f.ckbNaoExibirNovamente->isVisible());
    EXPECT_FALSE(f.btnNao->isVisible());
    // The exit button the caller asked for can be pressed.
    EXPECT_TRUE(f.btnSair->isVisible() && f.btnSair->isEnabled());
    EXPECT_TRUE(f.lblLegendaVermelha->isVisible());
    EXPECT_EQ(f.lblLegendaVermelha->text(), QStringLiteral("Bloqueados"));
    EXPECT_FALSE(f.lblLegendaAzul->isVisible());
    EXPECT_FALSE(f.dbgDados->isColumnHidden(colPickList));
    EXPECT_FALSE(f.dbgDados->isColumnHidden(colDetalhe));
    QAbstractItemModel *m = f.dbgDados->model();
    EXPECT_EQ(m->headerData(colPickList, Qt::Horizontal).toString(), QStringLiteral("Ação"));

    // Entering the choice column edits it at once; other columns are read-only.
    f.dbgDados->setCurrentIndex(m->index(0, colPickList));
    QCoreApplication::processEvents();
    EXPECT_NE(f.dbgDados->editTriggers(), QAbstractItemView::NoEditTriggers);
    f.dbgDados->setCurrentIndex(m->index(0, colCodigo));
    EXPECT_EQ(f.dbgDados->editTriggers(), QAbstractItemView::NoEditTriggers);
    EXPECT_FALSE(m->setData(m->index(0, colCodigo), QStringLiteral("X")));
    ASSERT_TRUE(m->setData(m->index(0, colPickList), QStringLiteral("Excluir")));
    ASSERT_TRUE(m->setData(m->index(2, colPickList), QStringLiteral("Manter")));

    f.btnOk->click();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(chamadasPickList, 1);
    EXPECT_EQ(chamadasFinal, 0);
    aceitaPickList = true;
    f.btnOk->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(chamadasFinal, 1);
    EXPECT_EQ(f.result(), QDialog::Accepted);
    ASSERT_EQ(f.vColAcaoSelecionada.size(), 3u);
    EXPECT_EQ(f.vColAcaoSelecionada[0].Acao, QStringLiteral("Excluir"));
    EXPECT_EQ(f.vColAcaoSelecionada[0].Codigo, QStringLiteral("002"));
    EXPECT_TRUE(f.vColAcaoSelecionada[1].Acao.isEmpty());
    EXPECT_EQ(f.vColAcaoSelecionada[2].Acao, QStringLiteral("Manter"));
}

TEST_F(Inconsistencias, ExitAskedThroughTheCheckBoxCallbacks)
{
    preencheTres();
    QString legenda;
    bool libera = false;
    int cliques = 0;
    TConfiguracoes c;
    c.MostraCheckBox = true;
    c.CaptionCheckBox = QStringLiteral("Ignorar estes itens");
    c.MostraBotaoSair = true;
    c.OnClickCheckBox = [&](QObject *) { ++cliques; };
    c.ValidacaoCheckBox = [&](const QString &texto, bool marcado, bool &ret) {
        legenda = texto;
        ret = marcado || libera;
    };
    c.ValidacaoFinal = [&](bool &ret) { ret = libera; };
    TfrmListaGenerica::exibeListaMensagens(c);
    TfrmListaGenerica &f = *TfrmListaGenerica::Tela();
    f.show();
    QCoreApplication::processEvents();

    f.btnSair->click(); // not ticked: the check-box callback refuses
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(legenda, QStringLiteral("Ignorar estes itens"));
    f.ckbNaoExibirNovamente->click();
    EXPECT_EQ(cliques, 1);
    f.btnSair->click(); // ticked: only the final callback's yes closes
    EXPECT_TRUE(f.isVisible());
    libera = true;
    f.btnSair->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Rejected);
}

TEST_F(Inconsistencias, ExportWithoutRowsOrToAnUnwritablePlace)
{
    TfrmListaGenerica::insereMensagem(QStringLiteral("1"), QStringLiteral("Item"), QStringLiteral("Alerta"), QString(),
                                      tmAlerta);
    TfrmListaGenerica &f = *TfrmListaGenerica::Tela();
    EXPECT_THROW(f.ExportaArquivo(Arquivo(QStringLiteral("nao/existe/Lista.txt"))), std::exception);
    TfrmListaGenerica::limpaGrid();
    Ui::TScriptedAnswerer respostas;
    f.btnExportar->click();
    EXPECT_EQ(respostas.LastText(), QStringLiteral("Não há dados para exportar."));
    EXPECT_EQ(respostas.Dialogs().at(0).Type, Ui::TMsgDlgType::mtWarning);
}
