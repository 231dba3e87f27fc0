#include "foundation/dialogs/UListaGenericaView.h"
#include "foundation/helpers/uMessageUtil.h"
#include "foundation/web/uThreadDataAnalyticsRest.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSetModel.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Win1252.h"
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

using uMessageUtil::TMessageUtil;

namespace UListaGenericaView {

namespace {

const QColor kCorInformacao(0x99, 0xB4, 0xD1); // the active caption's colour
const QColor kCorAlerta(Qt::yellow);
const QColor kCorErro(0xFF, 0x99, 0x99);
const QColor kSelInformacao(0x46, 0x82, 0xB4); // steel blue
const QColor kSelAlerta(0x80, 0x80, 0x00);     // olive
const QColor kSelErro(Qt::red);

const char *const kTituloPadrao = "Lista de Inconsistências";

// The text as the 8-bit code page keeps it: what it cannot hold becomes '?'.
QString ansi(const QString &texto)
{
    QByteArray b;
    if (Rtl::ToWin1252(texto, b))
        return texto;
    QString out;
    out.reserve(texto.size());
    for (const char32_t c : texto.toUcs4()) {
        const QString um = QString::fromUcs4(&c, 1);
        out.append(Rtl::IsWin1252(um) ? um : QStringLiteral("?"));
    }
    return out;
}

// The one form of the process. Widgets may not outlive the application: at exit without one, it is let go.
struct TInstancia {
    std::unique_ptr<TfrmListaGenerica> Form;
    ~TInstancia()
    {
        if (!QCoreApplication::instance())
            (void)Form.release();
    }
};

TInstancia &instancia()
{
    static TInstancia i;
    return i;
}

} // namespace

// ---- grid: the fields of the columns, with the detail column drawn as an icon

class TfrmListaGenerica::TModelo : public Db::TDataSetModel {
public:
    using Db::TDataSetModel::TDataSetModel;

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (index.column() == colDetalhe && (role == Qt::DisplayRole || role == Qt::EditRole))
            return QVariant();
        return Db::TDataSetModel::data(index, role);
    }
    // Only the choice of the pick-list column is edited in the grid.
    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        Qt::ItemFlags f = Db::TDataSetModel::flags(index);
        if (index.column() != colPickList)
            f &= ~Qt::ItemIsEditable;
        return f;
    }
    // The detail column has no field of its own to sort by.
    void sort(int column, Qt::SortOrder order) override
    {
        if (column != colDetalhe)
            Db::TDataSetModel::sort(column, order);
    }
};

class TfrmListaGenerica::TDelegate : public QStyledItemDelegate {
public:
    explicit TDelegate(TfrmListaGenerica *form) : QStyledItemDelegate(form), FForm(form) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt(option);
        initStyleOption(&opt, index);
        const Db::TClientDataSet &ds = *FForm->cdsDados;
        const int campo = ds.FieldIndex(u"TipoMensagem");
        const QVariant tipo = campo >= 0 ? ds.Value(index.row(), campo) : QVariant();
        const QPalette &pal = FForm->palette();
        QColor fundo, selecao = pal.color(QPalette::Highlight);
        switch (tipo.isValid() && !tipo.isNull() ? tipo.toInt() : -1) {
        case tmInformacao:
            fundo = kCorInformacao;
            selecao = kSelInformacao;
            break;
        case tmAlerta:
            fundo = kCorAlerta;
            selecao = kSelAlerta;
            break;
        case tmErro:
            fundo = kCorErro;
            selecao = kSelErro;
            break;
        default: break;
        }
        const bool selecionada = opt.state & QStyle::State_Selected;
        if (selecionada) {
            painter->fillRect(opt.rect, selecao);
            opt.palette.setColor(QPalette::HighlightedText, pal.color(QPalette::Base));
            opt.palette.setColor(QPalette::Text, pal.color(QPalette::Base));
        } else if (fundo.isValid()) {
            painter->fillRect(opt.rect, fundo);
            opt.palette.setColor(QPalette::Text, pal.color(QPalette::WindowText));
        }
        opt.state &= ~QStyle::State_Selected;
        opt.backgroundBrush = Qt::NoBrush;
        if (index.column() == colDetalhe) {
            const QIcon icone = FForm->style()->standardIcon(QStyle::SP_FileDialogInfoView);
            const int lado = qMin(16, opt.rect.height() - 2);
            icone.paint(painter,
                        QRect(opt.rect.left() + 15, opt.rect.top() + (opt.rect.height() - lado) / 2, lado, lado));
            return;
        }
        QStyledItemDelegate::paint(painter, opt, index);
    }

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        if (index.column() != colPickList)
            return nullptr;
        auto *combo = new QComboBox(parent);
        combo->setObjectName(QStringLiteral("PickListEditor"));
        combo->addItems(FForm->vOpcoesPickList);
        return combo;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            combo->setCurrentIndex(combo->findText(index.data(Qt::EditRole).toString()));
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        if (auto *combo = qobject_cast<QComboBox *>(editor))
            model->setData(index, combo->currentText(), Qt::EditRole);
    }

private:
    TfrmListaGenerica *FForm;
};

// ---- form

TfrmListaGenerica::TfrmListaGenerica(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmListaGenerica"));
    setWindowTitle(QString::fromUtf8(kTituloPadrao));
    resize(900, 520);

    auto *principal = new QVBoxLayout(this);

    grbMensagem = new QGroupBox(this);
    grbMensagem->setObjectName(QStringLiteral("grbMensagem"));
    auto *lm = new QHBoxLayout(grbMensagem);
    imgMensagem = new QLabel(grbMensagem);
    imgMensagem->setObjectName(QStringLiteral("imgMensagem"));
    imgMensagem->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(32, 32));
    lm->addWidget(imgMensagem);
    lblMensagem = new QLabel(grbMensagem);
    lblMensagem->setObjectName(QStringLiteral("lblMensagem"));
    lblMensagem->setWordWrap(true);
    lm->addWidget(lblMensagem, 1);
    grbMensagem->hide();
    principal->addWidget(grbMensagem);

    lblAvisoImportante = new QLabel(this);
    lblAvisoImportante->setObjectName(QStringLiteral("lblAvisoImportante"));
    lblAvisoImportante->setWordWrap(true);
    QFont negrito = lblAvisoImportante->font();
    negrito.setBold(true);
    lblAvisoImportante->setFont(negrito);
    lblAvisoImportante->hide();
    principal->addWidget(lblAvisoImportante);

    dbgDados = new QTableView(this);
    dbgDados->setObjectName(QStringLiteral("dbgDados"));
    dbgDados->setSelectionBehavior(QAbstractItemView::SelectRows);
    dbgDados->setSelectionMode(QAbstractItemView::SingleSelection);
    dbgDados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    dbgDados->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    dbgDados->setTabKeyNavigation(false);
    dbgDados->verticalHeader()->hide();
    dbgDados->horizontalHeader()->setSectionsClickable(true);
    principal->addWidget(dbgDados, 1);

    pnlInferior = new QWidget(this);
    pnlInferior->setObjectName(QStringLiteral("pnlInferior"));
    auto *li = new QHBoxLayout(pnlInferior);
    li->setContentsMargins(0, 0, 0, 0);
    grbLegenda = new QGroupBox(QStringLiteral("Legenda"), pnlInferior);
    grbLegenda->setObjectName(QStringLiteral("grbLegenda"));
    auto *ll = new QHBoxLayout(grbLegenda);
    auto amostra = [&](QLabel *&shp, QLabel *&lbl, const QColor &cor, const QString &texto, const char *nome) {
        shp = new QLabel(grbLegenda);
        shp->setObjectName(QStringLiteral("shp") + QLatin1String(nome));
        shp->setFixedSize(16, 16);
        shp->setAutoFillBackground(true);
        shp->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid gray;").arg(cor.name()));
        lbl = new QLabel(texto, grbLegenda);
        lbl->setObjectName(QStringLiteral("lbl") + QLatin1String(nome));
        ll->addWidget(shp);
        ll->addWidget(lbl);
        ll->addSpacing(12);
    };
    amostra(shpLegendaVermelha, lblLegendaVermelha, kCorErro, QStringLiteral("Erro(s)"), "LegendaVermelha");
    amostra(shpLegendaAmarela, lblLegendaAmarela, kCorAlerta, QStringLiteral("Alerta(s)"), "LegendaAmarela");
    amostra(shpLegendaAzul, lblLegendaAzul, kCorInformacao, QStringLiteral("Informação(ões)"), "LegendaAzul");
    li->addWidget(grbLegenda);
    ckbNaoExibirNovamente = new QCheckBox(QStringLiteral("Não exibir a(s) informação(ões) novamente"), pnlInferior);
    ckbNaoExibirNovamente->setObjectName(QStringLiteral("ckbNaoExibirNovamente"));
    li->addWidget(ckbNaoExibirNovamente);
    li->addStretch(1);
    principal->addWidget(pnlInferior);

    auto *botoes = new QHBoxLayout;
    lblCount = new QLabel(QStringLiteral("Itens listados: "), this);
    lblCount->setObjectName(QStringLiteral("lblCount"));
    botoes->addWidget(lblCount);
    botoes->addStretch(1);
    auto botao = [&](const QString &texto, const char *nome) {
        auto *b = new QPushButton(texto, this);
        b->setObjectName(QLatin1String(nome));
        b->setAutoDefault(false);
        botoes->addWidget(b);
        return b;
    };
    btnExportar = botao(QStringLiteral("&Exportar"), "btnExportar");
    btnOk = botao(QStringLiteral("&Ok"), "btnOk");
    btnNao = botao(QStringLiteral("&Não"), "btnNao");
    btnSair = botao(QStringLiteral("&Sair"), "btnSair");
    btnNao->hide();
    btnSair->hide();
    principal->addLayout(botoes);

    SaveDialog1 = new QFileDialog(this);
    SaveDialog1->setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1->setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog1->setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1->setWindowTitle(QStringLiteral("Salvar"));
    SaveDialog1->setNameFilter(QStringLiteral("Arquivos de Texto (*.txt)"));
    SaveDialog1->setDefaultSuffix(QStringLiteral("txt"));

    CriaTabela();
    dsDados = new TModelo(cdsDados.get(), this);
    dsDados->setColumns({QStringLiteral("Codigo"), QStringLiteral("Descricao"), QStringLiteral("Grade"),
                         QStringLiteral("Mensagem"), QStringLiteral("MensagemDetalhe"), QStringLiteral("Picklist")});
    dsDados->setColumnTitle(QStringLiteral("Codigo"), QStringLiteral("Código"));
    dsDados->setColumnTitle(QStringLiteral("Descricao"), QStringLiteral("Descrição"));
    dsDados->setColumnTitle(QStringLiteral("Grade"), QStringLiteral("Grade"));
    dsDados->setColumnTitle(QStringLiteral("Mensagem"), QStringLiteral("Informação/Alerta/Erro"));
    dsDados->setColumnTitle(QStringLiteral("MensagemDetalhe"), QStringLiteral("Detalhes"));
    dsDados->setColumnTitle(QStringLiteral("Picklist"), QStringLiteral("Picklist"));
    dsDados->setEditable(true);
    dsDados->Bind(dbgDados);
    dbgDados->setItemDelegate(new TDelegate(this));
    QHeaderView *cab = dbgDados->horizontalHeader();
    cab->resizeSection(colCodigo, 80);
    cab->resizeSection(colDescricao, 260);
    cab->resizeSection(colGrade, 100);
    cab->resizeSection(colDetalhe, 60);
    cab->resizeSection(colPickList, 120);
    cab->setSectionResizeMode(colMensagem, QHeaderView::Stretch);
    dbgDados->setColumnHidden(colPickList, true);

    connect(btnOk, &QPushButton::clicked, this, [this] { Executa([this] { btnOkClick(); }); });
    connect(btnNao, &QPushButton::clicked, this, [this] { Executa([this] { btnNaoClick(); }); });
    connect(btnSair, &QPushButton::clicked, this, [this] { Executa([this] { btnSairClick(); }); });
    connect(btnExportar, &QPushButton::clicked, this, [this] { Executa([this] { btnExportarClick(); }); });
    connect(ckbNaoExibirNovamente, &QCheckBox::clicked, this,
            [this] { Executa([this] { ckbNaoExibirNovamenteClick(); }); });
    connect(dbgDados, &QTableView::doubleClicked, this,
            [this](const QModelIndex &i) { Executa([this, i] { dbgDadosDblClick(i); }); });
    connect(dbgDados, &QTableView::clicked, this,
            [this](const QModelIndex &i) { Executa([this, i] { dbgDadosColEnter(i); }); });
    connect(dbgDados->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &i) { Executa([this, i] { dbgDadosColEnter(i); }); });
    connect(cab, &QHeaderView::sectionClicked, this, [this](int c) { Executa([this, c] { dbgDadosTitleClick(c); }); });

    FFiltroTeclas = std::make_unique<Ui::TKeyFilter>(this, [this](QKeyEvent *k) { return FormKeyDown(k); });
}

TfrmListaGenerica::~TfrmListaGenerica()
{
    FFiltroTeclas.reset();
    // The grid lets go of the table before the table goes.
    dsDados->setDataSet(nullptr);
}

void TfrmListaGenerica::CriaTabela()
{
    if (!cdsDados)
        cdsDados = std::make_unique<Db::TClientDataSet>();
    if (cdsDados->Active())
        return;
    if (cdsDados->FieldCount() == 0 && cdsDados->FieldDefs().Count() == 0) {
        Db::TFieldDefs &d = cdsDados->FieldDefs();
        d.Add(QStringLiteral("Codigo"), Db::TFieldType::ftString, 8);
        d.Add(QStringLiteral("Descricao"), Db::TFieldType::ftString, 150);
        d.Add(QStringLiteral("CodDesc"), Db::TFieldType::ftString, 160);
        d.Add(QStringLiteral("TipoMensagem"), Db::TFieldType::ftInteger);
        d.Add(QStringLiteral("Mensagem"), Db::TFieldType::ftString, 100);
        d.Add(QStringLiteral("MensagemDetalhe"), Db::TFieldType::ftString, 500);
        d.Add(QStringLiteral("Grade"), Db::TFieldType::ftString, 60);
        d.Add(QStringLiteral("Picklist"), Db::TFieldType::ftString, 20);
        cdsDados->CreateDataSet();
    } else {
        cdsDados->Open();
    }
}

// ---- class-level operations

TfrmListaGenerica *TfrmListaGenerica::Tela()
{
    return instancia().Form.get();
}

TfrmListaGenerica &TfrmListaGenerica::Prepara()
{
    std::unique_ptr<TfrmListaGenerica> &form = instancia().Form;
    if (!form)
        form.reset(new TfrmListaGenerica);
    form->CriaTabela();
    form->vValidacaoFinal = nullptr;
    form->vValidacaoCheckBox = nullptr;
    form->vValidacaoPickList = nullptr;
    form->vFocaBotaoNao = false;
    return *form;
}

void TfrmListaGenerica::insereMensagem(const QString &pCodigo, const QString &pDescricao, const QString &pMensagem,
                                       const QString &pMensagemDetalhe, int pTipoMensagem, const QString &pGrade)
{
    TfrmListaGenerica &f = Prepara();
    Db::TClientDataSet &ds = *f.cdsDados;
    // Compared as stored: in the code page and cut to the columns' sizes.
    const QString codigo = ansi(pCodigo).left(8);
    const QString mensagem = ansi(pMensagem).left(100);
    if (ds.Locate(QStringLiteral("Codigo;Mensagem"), QVariantList{codigo, mensagem}))
        return;
    if (f.ckbNaoExibirNovamente->isChecked() && pTipoMensagem == tmInformacao)
        return;
    const QString descricao = ansi(pDescricao);
    f.vPermiteAlterarGrid = true;
    try {
        ds.Append();
        ds.FieldByName(u"Codigo").setAsString(codigo);
        ds.FieldByName(u"Descricao").setAsString(descricao);
        ds.FieldByName(u"CodDesc").setAsString(codigo + QStringLiteral(" - ") + descricao);
        ds.FieldByName(u"TipoMensagem").setAsInteger(pTipoMensagem);
        ds.FieldByName(u"Mensagem").setAsString(mensagem);
        ds.FieldByName(u"MensagemDetalhe").setAsString(ansi(pMensagemDetalhe));
        ds.FieldByName(u"Grade").setAsString(ansi(pGrade));
        ds.Post();
    } catch (...) {
        if (ds.State() != Db::TDataSetState::dsBrowse)
            ds.Cancel();
        f.vPermiteAlterarGrid = false;
        throw;
    }
    f.vPermiteAlterarGrid = false;
}

TfrmListaGenerica::TVarredura TfrmListaGenerica::Varre()
{
    TVarredura v;
    Db::TClientDataSet &ds = *cdsDados;
    const int grade = ds.FieldIndex(u"Grade"), tipo = ds.FieldIndex(u"TipoMensagem");
    const int msg = ds.FieldIndex(u"Mensagem"), det = ds.FieldIndex(u"MensagemDetalhe");
    for (int r = 0; r < ds.RecordCount(); ++r) {
        v.Grade = v.Grade || !ds.Value(r, grade).toString().trimmed().isEmpty();
        v.AlertaErro = v.AlertaErro || ds.Value(r, tipo).toInt() != tmInformacao;
        v.Mensagem = v.Mensagem || !ds.Value(r, msg).toString().trimmed().isEmpty();
        v.Detalhe = v.Detalhe || !ds.Value(r, det).toString().trimmed().isEmpty();
    }
    return v;
}

bool TfrmListaGenerica::NadaAMostrar(const TVarredura &v) const
{
    return cdsDados->IsEmpty() || (!v.AlertaErro && ckbNaoExibirNovamente->isChecked());
}

void TfrmListaGenerica::exibeListaMensagens(bool pOcultaInfoEDetalhe, const QString &pTitulo,
                                            bool pOcultaNaoMostrarNovamente, bool pConfirmacao)
{
    TfrmListaGenerica &f = Prepara();
    const TVarredura v = f.Varre();
    if (f.NadaAMostrar(v))
        return;
    const bool mostra = !pOcultaInfoEDetalhe;
    f.setWindowTitle(pOcultaInfoEDetalhe ? QStringLiteral("Lista") : QString::fromUtf8(kTituloPadrao));
    f.pnlInferior->setVisible(mostra);
    f.grbLegenda->setVisible(mostra);
    f.ckbNaoExibirNovamente->setVisible(mostra);
    f.dbgDados->setColumnHidden(colMensagem, !mostra);
    f.dbgDados->setColumnHidden(colDetalhe, !mostra);
    f.dbgDados->setColumnHidden(colGrade, !v.Grade);
    f.dbgDados->setColumnHidden(colPickList, true);
    if (!pTitulo.isEmpty())
        f.setWindowTitle(pTitulo);
    if (pOcultaNaoMostrarNovamente)
        f.ckbNaoExibirNovamente->hide();
    if (pConfirmacao)
        f.vConfirmacao = true;
    f.cdsDados->First();
    f.exec();
}

void TfrmListaGenerica::exibeListaMensagensRetorno(bool pOcultaInfoEDetalhe, const QString &pMsgConfirmacao,
                                                   bool pFocaBotaoNao, bool pMostraCheckBoxNaoExibirNovamente)
{
    TfrmListaGenerica &f = Prepara();
    f.vFocaBotaoNao = pFocaBotaoNao;
    if (f.cdsDados->IsEmpty())
        return;
    if (!pMsgConfirmacao.isEmpty()) {
        f.vConfirmacao = true;
        f.lblMensagem->setText(pMsgConfirmacao);
        f.grbMensagem->show();
        f.imgMensagem->show();
        f.btnOk->setText(QStringLiteral("&Sim"));
        f.btnNao->show();
        f.btnNao->setEnabled(true);
        f.FCentraliza = true;
        f.grbLegenda->hide();
        f.ckbNaoExibirNovamente->hide();
    } else {
        f.btnNao->hide();
        f.btnNao->setEnabled(false);
        f.btnSair->hide();
        f.btnSair->setEnabled(false);
    }
    const TVarredura v = f.Varre();
    if (f.NadaAMostrar(v))
        return;
    const bool mostra = !pOcultaInfoEDetalhe;
    f.setWindowTitle(pOcultaInfoEDetalhe ? QStringLiteral("Atenção") : QString::fromUtf8(kTituloPadrao));
    f.pnlInferior->setVisible(mostra);
    f.grbLegenda->setVisible(mostra);
    f.dbgDados->setColumnHidden(colMensagem, !mostra);
    f.dbgDados->setColumnHidden(colDetalhe, !mostra);
    f.ckbNaoExibirNovamente->setVisible(mostra && pMostraCheckBoxNaoExibirNovamente);
    f.dbgDados->setColumnHidden(colGrade, !v.Grade);
    f.dbgDados->setColumnHidden(colPickList, true);
}

void TfrmListaGenerica::exibeListaMensagens(const TConfiguracoes &c)
{
    TfrmListaGenerica &f = Prepara();
    const TVarredura v = f.Varre();
    if (f.NadaAMostrar(v))
        return;
    if (c.Confirmacao) {
        f.vConfirmacao = true;
        f.btnOk->setText(QStringLiteral("&Sim"));
        f.btnNao->show();
        f.btnNao->setEnabled(true);
        f.FCentraliza = true;
    }
    if (!c.MsgConfirmacao.isEmpty()) {
        f.vConfirmacao = true;
        f.lblMensagem->setText(c.MsgConfirmacao);
        f.grbMensagem->show();
        f.imgMensagem->show();
    } else {
        f.btnNao->hide();
        f.btnNao->setEnabled(false);
        f.btnSair->hide();
        f.btnSair->setEnabled(false);
    }
    f.setWindowTitle(c.TituloTela.isEmpty() ? QString::fromUtf8(kTituloPadrao) : c.TituloTela);
    if (!c.TextoBotaoConfirmacao.isEmpty())
        f.btnOk->setText(c.TextoBotaoConfirmacao);
    f.lblAvisoImportante->setText(c.AvisoImportante);
    f.lblAvisoImportante->setVisible(!c.AvisoImportante.trimmed().isEmpty());
    if (c.MostraCheckBox)
        f.ckbNaoExibirNovamente->setText(c.CaptionCheckBox);
    f.ckbNaoExibirNovamente->setVisible(c.MostraCheckBox);

    f.pnlInferior->show();
    // The button the caller asks to be shown is one the user can press.
    f.btnSair->setVisible(c.MostraBotaoSair);
    f.btnSair->setEnabled(c.MostraBotaoSair || f.btnSair->isEnabled());
    f.btnNao->setVisible(!c.MostraBotaoSair);
    f.btnNao->setEnabled(!c.MostraBotaoSair || f.btnNao->isEnabled());
    f.grbLegenda->setVisible(c.MostraLegenda);
    if (c.PersonalizaLegenda) {
        f.shpLegendaAzul->setVisible(c.LegendaAzul);
        f.lblLegendaAzul->setVisible(c.LegendaAzul);
        f.lblLegendaAzul->setText(c.TextoLegendaAzul);
        f.shpLegendaAmarela->setVisible(c.LegendaAmarela);
        f.lblLegendaAmarela->setVisible(c.LegendaAmarela);
        f.lblLegendaAmarela->setText(c.TextoLegendaAmarela);
        f.shpLegendaVermelha->setVisible(c.LegendaVermelha);
        f.lblLegendaVermelha->setVisible(c.LegendaVermelha);
        f.lblLegendaVermelha->setText(c.TextoLegendaVermelha);
    }

    f.vValidacaoFinal = c.ValidacaoFinal;
    f.vValidacaoCheckBox = c.ValidacaoCheckBox;
    f.vValidacaoPickList = c.ValidacaoPickList;
    f.vOnClickCheckBox = c.OnClickCheckBox;

    f.dbgDados->setColumnHidden(colGrade, !v.Grade);
    f.dbgDados->setColumnHidden(colMensagem, !v.Mensagem);
    f.dbgDados->setColumnHidden(colDetalhe, !v.Detalhe);
    if (c.ColunaPickList) {
        f.vOpcoesPickList = c.PickList;
        f.vTituloColunaPickList = c.TituloPickList;
        f.dsDados->setColumnTitle(QStringLiteral("Picklist"), c.TituloPickList);
    }
    f.dbgDados->setColumnHidden(colPickList, !c.ColunaPickList);

    f.cdsDados->First();
    f.lblCount->setText(QStringLiteral("Itens listados: ") + QString::number(f.cdsDados->RecordCount()));
}

void TfrmListaGenerica::limpaGrid()
{
    TfrmListaGenerica *f = Tela();
    if (f && f->cdsDados && f->cdsDados->Active())
        f->cdsDados->EmptyDataSet();
}

void TfrmListaGenerica::destroiTela()
{
    std::unique_ptr<TfrmListaGenerica> &form = instancia().Form;
    if (!form)
        return;
    limpaGrid();
    form->hide();
    form.reset();
}

int TfrmListaGenerica::QuantidadeDeMensagens()
{
    const TfrmListaGenerica *f = Tela();
    if (!f || !f->cdsDados || !f->cdsDados->Active())
        return 0;
    return f->cdsDados->RecordCount();
}

int TfrmListaGenerica::QuantidadeDeAlertasErros()
{
    TfrmListaGenerica *f = Tela();
    if (!f || !f->cdsDados || !f->cdsDados->Active())
        return 0;
    Db::TClientDataSet &ds = *f->cdsDados;
    struct TRemoveFiltro {
        Db::TClientDataSet &ds;
        ~TRemoveFiltro()
        {
            ds.setFiltered(false);
            ds.setFilter(QString());
        }
    } remove{ds};
    ds.setFilter(QStringLiteral("TIPOMENSAGEM <> 0"));
    ds.setFiltered(true);
    return ds.RecordCount();
}

TColAcaoSelecionada TfrmListaGenerica::RetornaListaAcoes()
{
    TColAcaoSelecionada lista;
    const TfrmListaGenerica *f = Tela();
    if (!f || !f->cdsDados || !f->cdsDados->Active())
        return lista;
    const Db::TClientDataSet &ds = *f->cdsDados;
    const int acao = ds.FieldIndex(u"Picklist"), codigo = ds.FieldIndex(u"Codigo");
    for (int r = 0; r < ds.RecordCount(); ++r)
        lista.push_back({ds.Value(r, acao).toString(), ds.Value(r, codigo).toString()});
    return lista;
}

// ---- showing and closing

void TfrmListaGenerica::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    Executa([this] { FormShow(); });
}

void TfrmListaGenerica::FormShow()
{
    uThreadDataAnalyticsRest::TThreadDataAnalyticsRest::EnviaRotina(QStringLiteral("UListaGenericaView"),
                                                                    windowTitle());
    if (FCentraliza) {
        if (const QScreen *tela = screen())
            move(tela->availableGeometry().center() - rect().center());
    }
    if (vFocaBotaoNao)
        btnNao->setFocus();
}

void TfrmListaGenerica::FormClose()
{
    // Whatever was shown has been seen: the next operation starts a new list.
    limpaGrid();
}

void TfrmListaGenerica::Fecha(int resultado)
{
    FormClose();
    done(resultado);
}

void TfrmListaGenerica::reject()
{
    close();
}

void TfrmListaGenerica::closeEvent(QCloseEvent *event)
{
    Executa([this] { FormClose(); });
    setResult(QDialog::Rejected);
    event->accept();
}

// ---- buttons

void TfrmListaGenerica::btnOkClick()
{
    bool retorno = true;
    if (vValidacaoCheckBox) {
        vValidacaoCheckBox(ckbNaoExibirNovamente->text(), ckbNaoExibirNovamente->isChecked(), retorno);
        if (!retorno)
            return;
    }
    if (vValidacaoPickList) {
        cdsDados->CheckBrowseMode();
        vValidacaoPickList(*cdsDados, retorno);
        if (retorno && vValidacaoFinal)
            vValidacaoFinal(retorno);
        if (!retorno)
            return;
    }
    if (vConfirmacao) {
        if (!dbgDados->isColumnHidden(colPickList))
            vColAcaoSelecionada = RetornaListaAcoes();
        Fecha(QDialog::Accepted);
    } else {
        Fecha(QDialog::Rejected);
    }
}

bool TfrmListaGenerica::PermiteFechar()
{
    bool retorno = true;
    if (vValidacaoCheckBox) {
        vValidacaoCheckBox(ckbNaoExibirNovamente->text(), ckbNaoExibirNovamente->isChecked(), retorno);
        if (!retorno)
            return false;
    }
    if (ckbNaoExibirNovamente->isChecked() && vValidacaoFinal) {
        vValidacaoFinal(retorno);
        return retorno;
    }
    return true;
}

void TfrmListaGenerica::btnNaoClick()
{
    if (PermiteFechar())
        Fecha(QDialog::Rejected);
}

void TfrmListaGenerica::btnSairClick()
{
    if (PermiteFechar())
        Fecha(QDialog::Rejected);
}

void TfrmListaGenerica::ckbNaoExibirNovamenteClick()
{
    if (vOnClickCheckBox)
        vOnClickCheckBox(ckbNaoExibirNovamente);
}

// ---- grid

void TfrmListaGenerica::dbgDadosDblClick(const QModelIndex &index)
{
    if (!index.isValid() || index.column() != colDetalhe)
        return;
    const int r = index.row();
    const QString detalhe = cdsDados->Value(r, cdsDados->FieldIndex(u"MensagemDetalhe")).toString();
    if (detalhe.trimmed().isEmpty())
        return;
    switch (cdsDados->Value(r, cdsDados->FieldIndex(u"TipoMensagem")).toInt()) {
    case tmInformacao: TMessageUtil::Informacao(detalhe, this); break;
    case tmAlerta: TMessageUtil::Alerta(detalhe, this); break;
    case tmErro: TMessageUtil::Erro(detalhe, this); break;
    default: break;
    }
}

void TfrmListaGenerica::dbgDadosTitleClick(int column)
{
    dsDados->sort(column, Qt::AscendingOrder);
}

void TfrmListaGenerica::dbgDadosColEnter(const QModelIndex &index)
{
    if (index.isValid() && index.column() == colPickList && !ckbNaoExibirNovamente->isChecked()) {
        dbgDados->setEditTriggers(QAbstractItemView::AllEditTriggers);
        if (!dbgDados->indexWidget(index)) {
            dbgDados->edit(index);
            // The choices open at once.
            if (auto *combo = qobject_cast<QComboBox *>(dbgDados->indexWidget(index)))
                QTimer::singleShot(0, combo, [combo] { combo->showPopup(); });
        }
    } else {
        dbgDados->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
}

// ---- keys

bool TfrmListaGenerica::FormKeyDown(QKeyEvent *Key)
{
    vKey = Key->key();
    QWidget *foco = QApplication::focusWidget();
    const bool naGrade = foco && (foco == dbgDados || dbgDados->isAncestorOf(foco));
    const Qt::KeyboardModifiers mods = Key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::ShiftModifier);
    if (mods != Qt::NoModifier)
        return false;
    switch (Key->key()) {
    case Qt::Key_Escape:
        if (TMessageUtil::Pergunta(QStringLiteral("Deseja fechar esta tela?"), this, Ui::TMsgDlgBtn::mbYes))
            close();
        return true;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (naGrade)
            return false;
        focusNextChild();
        return true;
    case Qt::Key_Up:
        if (naGrade)
            return false;
        focusPreviousChild();
        return true;
    case Qt::Key_Tab:
        if (!naGrade || dbgDados->indexWidget(dbgDados->currentIndex()))
            return false;
        btnOk->setFocus(Qt::TabFocusReason);
        return true;
    default: return false;
    }
}

// ---- export

void TfrmListaGenerica::btnExportarClick()
{
    if (cdsDados->IsEmpty()) {
        TMessageUtil::Alerta(QStringLiteral("Não há dados para exportar."), this);
        return;
    }
    // The root of the system drive, where the user used to find it.
    SaveDialog1->setDirectory(QDir::rootPath());
    SaveDialog1->selectFile(QStringLiteral("Lista.txt"));
    if (SaveDialog1->exec() != QDialog::Accepted || SaveDialog1->selectedFiles().isEmpty())
        return;
    const QString arquivo = SaveDialog1->selectedFiles().constFirst();
    try {
        ExportaArquivo(arquivo);
    } catch (const std::exception &e) {
        TMessageUtil::Alerta(QStringLiteral("Não foi possível exportar os dados. Motivo: ") + Rtl::ExceptionMessage(e),
                             this);
        return;
    }
    TMessageUtil::Informacao(QStringLiteral("Dados exportados com sucesso. Arquivo disponível em: ") + arquivo, this);
}

void TfrmListaGenerica::ExportaArquivo(const QString &arquivo)
{
    struct TColuna {
        int Campo;
        int Largura;
        bool Mensagem;
    };
    std::vector<TColuna> colunas;
    QString cabecalho;
    auto preenche = [](const QString &texto, int largura) { return texto.leftJustified(largura) + QLatin1Char(' '); };
    for (int c = 0; c < dsDados->columnCount(); ++c) {
        if (c == colDetalhe || dbgDados->isColumnHidden(c))
            continue;
        const int campo = dsDados->ColumnField(c);
        if (campo < 0)
            continue;
        const Db::TClientField f = cdsDados->Fields(campo);
        const int largura = f.FieldName() == QLatin1String("Descricao") ? 50 : f.Size();
        colunas.push_back({campo, largura, c == colMensagem});
        cabecalho += preenche(dsDados->headerData(c, Qt::Horizontal).toString(), largura);
    }
    QStringList linhas{windowTitle(), QString(), cabecalho};
    for (int r = 0; r < cdsDados->RecordCount(); ++r) {
        QString linha;
        for (const TColuna &col : colunas) {
            const QString valor = cdsDados->DisplayText(r, col.Campo);
            linha += col.Mensagem ? valor + QLatin1Char(' ') : preenche(valor, col.Largura);
        }
        linhas.append(linha);
    }
    QByteArray bytes;
    for (const QString &l : linhas) {
        QByteArray b;
        Rtl::ToWin1252(ansi(l), b);
        bytes += b + "\r\n";
    }
    QFile f(arquivo);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw Rtl::EInOutError(
            QStringLiteral("Não foi possível criar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
    if (f.write(bytes) != bytes.size())
        throw Rtl::EInOutError(QStringLiteral("Erro ao gravar o arquivo \"%1\": %2").arg(arquivo, f.errorString()));
}

} // namespace UListaGenericaView
