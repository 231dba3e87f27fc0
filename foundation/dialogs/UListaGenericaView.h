#pragma once
// The shared inconsistency list: long operations add informations, alerts and errors about items while they
// run and show them to the user at once. It also serves as a yes/no confirmation and as a per-item choice
// list. Every operation is class-level and works on one form, created on first use and kept until destroiTela.
//
//   using UListaGenericaView::TfrmListaGenerica;
//   TfrmListaGenerica::insereMensagem(codigo, descricao, QStringLiteral("Sem NCM"), QString(), 2, QString());
//   TfrmListaGenerica::exibeListaMensagens();   // modal; closing it empties the list
#include "platform/ui/KeyFilter.h"
#include <QDialog>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QFileDialog;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QModelIndex;
class QPushButton;
class QTableView;

namespace Db {
class TClientDataSet;
}

namespace UListaGenericaView {

// Each callback may be absent; pRetorno comes in true, and false keeps the form open.
using TValidacaoFinal = std::function<void(bool &pRetorno)>;
using TValidacaoCheckBox = std::function<void(const QString &pDescricaoCheckBox, bool pEstadoChecked, bool &pRetorno)>;
using TValidacaoPickList = std::function<void(Db::TClientDataSet &pClientDataSet, bool &pRetorno)>;
using TOnClickCheckBox = std::function<void(QObject *Sender)>;

struct TAcaoSelecionada {
    QString Acao; // the pick-list choice
    QString Codigo;
};
using TColAcaoSelecionada = std::vector<TAcaoSelecionada>;

struct TConfiguracoes {
    bool Confirmacao = false;
    bool MostraBotaoSair = false;
    bool MostraLegenda = false;
    bool MostraCheckBox = false;
    bool ColunaPickList = false;
    bool MostraLblMensagem = false; // no effect
    bool PersonalizaLegenda = false;
    bool LegendaAzul = false;
    bool LegendaAmarela = false;
    bool LegendaVermelha = false;
    QString TituloTela;
    QString TituloPickList;
    QString MsgConfirmacao;
    QString CaptionCheckBox;
    QString TextoBotaoConfirmacao;
    QString AvisoImportante;
    QString TextoLegendaAzul;
    QString TextoLegendaAmarela;
    QString TextoLegendaVermelha;
    QStringList PickList;
    TValidacaoFinal ValidacaoFinal;
    TOnClickCheckBox OnClickCheckBox;
    TValidacaoCheckBox ValidacaoCheckBox;
    TValidacaoPickList ValidacaoPickList;
};

// Message types of the list.
enum : int { tmInformacao = 0, tmAlerta = 1, tmErro = 2 };

// Grid columns.
enum : int { colCodigo = 0, colDescricao = 1, colGrade = 2, colMensagem = 3, colDetalhe = 4, colPickList = 5 };

class TfrmListaGenerica : public QDialog {
    Q_OBJECT
public:
    // ---- class-level operations
    static void insereMensagem(const QString &pCodigo, const QString &pDescricao, const QString &pMensagem,
                               const QString &pMensagemDetalhe = QString(), int pTipoMensagem = tmInformacao,
                               const QString &pGrade = QString());
    // Shows the list modally when there is something to show.
    static void exibeListaMensagens(bool pOcultaInfoEDetalhe = false, const QString &pTitulo = QString(),
                                    bool pOcultaNaoMostrarNovamente = false, bool pConfirmacao = false);
    // Prepare the list; the caller then shows Tela() modally (Accepted: "&Sim"/confirmed).
    static void exibeListaMensagensRetorno(bool pOcultaInfoEDetalhe, const QString &pMsgConfirmacao,
                                           bool pFocaBotaoNao = false, bool pMostraCheckBoxNaoExibirNovamente = true);
    static void exibeListaMensagens(const TConfiguracoes &pConfiguracoes);
    static void limpaGrid();
    static void destroiTela();
    static int QuantidadeDeMensagens();
    static int QuantidadeDeAlertasErros();
    static TColAcaoSelecionada RetornaListaAcoes();
    // The shared form; null until an operation creates it.
    static TfrmListaGenerica *Tela();

    ~TfrmListaGenerica() override;

    // ---- state
    int vKey = 0;
    bool vConfirmacao = false;
    bool vPermiteAlterarGrid = false;
    bool vFocaBotaoNao = false;
    QString vTituloColunaPickList;
    QStringList vOpcoesPickList;
    TColAcaoSelecionada vColAcaoSelecionada;
    TValidacaoFinal vValidacaoFinal;
    TValidacaoCheckBox vValidacaoCheckBox;
    TValidacaoPickList vValidacaoPickList;
    TOnClickCheckBox vOnClickCheckBox;

    // ---- controls
    std::unique_ptr<Db::TClientDataSet> cdsDados;
    QTableView *dbgDados;
    QGroupBox *grbMensagem;
    QLabel *imgMensagem;
    QLabel *lblMensagem;
    QLabel *lblAvisoImportante;
    QWidget *pnlInferior;
    QGroupBox *grbLegenda;
    QLabel *shpLegendaAzul, *lblLegendaAzul;
    QLabel *shpLegendaAmarela, *lblLegendaAmarela;
    QLabel *shpLegendaVermelha, *lblLegendaVermelha;
    QCheckBox *ckbNaoExibirNovamente;
    QLabel *lblCount;
    QPushButton *btnOk;
    QPushButton *btnNao;
    QPushButton *btnExportar;
    QPushButton *btnSair;
    QFileDialog *SaveDialog1;

    // ---- event handlers
    void FormShow();
    void FormClose();
    bool FormKeyDown(QKeyEvent *Key); // true when the key was handled
    void btnOkClick();
    void btnNaoClick();
    void btnSairClick();
    void btnExportarClick();
    void ckbNaoExibirNovamenteClick();
    void dbgDadosDblClick(const QModelIndex &index);
    void dbgDadosTitleClick(int column);
    void dbgDadosColEnter(const QModelIndex &index);

    // Writes the visible columns that have a field to `arquivo` (WIN1252, CR LF); raises on failure.
    void ExportaArquivo(const QString &arquivo);

protected:
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void reject() override;

private:
    explicit TfrmListaGenerica(QWidget *parent = nullptr);
    static TfrmListaGenerica &Prepara();
    void CriaTabela();
    struct TVarredura {
        bool Grade = false, AlertaErro = false, Mensagem = false, Detalhe = false;
    };
    TVarredura Varre();
    bool NadaAMostrar(const TVarredura &v) const;
    void Fecha(int resultado);
    bool PermiteFechar();
    void Executa(const std::function<void()> &acao) { Ui::ExecutaAcao(this, acao); }

    class TModelo;
    class TDelegate;
    TModelo *dsDados;
    bool FCentraliza = false;
    std::unique_ptr<Ui::TKeyFilter> FFiltroTeclas;
};

} // namespace UListaGenericaView
