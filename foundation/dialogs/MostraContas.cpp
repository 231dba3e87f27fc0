#include "foundation/dialogs/MostraContas.h"
#include "foundation/connection/Util.Conexao.h"
#include "foundation/funcoes/funcoes.Recebimentos.h"
#include "foundation/helpers/uMessageUtil.h"
#include "foundation/web/uThreadDataAnalyticsRest.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/DataSetModel.h"
#include "platform/db/Db.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include <QApplication>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>
#include <QTableView>
#include <QVBoxLayout>
#include <QWheelEvent>

using uMessageUtil::TMessageUtil;

namespace MostraContas {

namespace {

const QString kTitulo = QStringLiteral("Pesquisa de Conta Contábil");

// "Crédito", "Débito" or "Indiferente" for the first letter; empty otherwise.
QString Natureza(const QString &letra)
{
    switch (letra.isEmpty() ? char16_t(0) : letra.at(0).unicode()) {
    case u'C': return QStringLiteral("Crédito");
    case u'D': return QStringLiteral("Débito");
    case u'I': return QStringLiteral("Indiferente");
    default: return QString();
    }
}

// The condition on a nature column: C and D also take the indifferent accounts.
QString CondicaoNatureza(const QString &coluna, const QString &letra)
{
    if (letra == QLatin1String("C") || letra == QLatin1String("D"))
        return QStringLiteral(" (%1 = \"%2\" or %1 = \"I\")").arg(coluna, letra);
    return QStringLiteral(" (%1 = \"I\")").arg(coluna);
}

} // namespace

TFMostraContas::TFMostraContas(QWidget *parent, TLeiaute pLeiaute) : QDialog(parent), FLeiaute(pLeiaute)
{
    setObjectName(QStringLiteral("FMostraContas"));
    setWindowTitle(kTitulo);
    resize(760, 460);

    ContaCt = std::make_unique<Db::TClientDataSet>();
    Db::TFieldDefs &d = ContaCt->FieldDefs();
    d.Add(QStringLiteral("CONTAREDU"), Db::TFieldType::ftInteger);
    d.Add(QStringLiteral("CONTAANAL"), Db::TFieldType::ftString, 30);
    d.Add(QStringLiteral("CODEMPRESA"), Db::TFieldType::ftString, 2);
    d.Add(QStringLiteral("DESCRICAO"), Db::TFieldType::ftString, 50);
    d.Add(QStringLiteral("NATLANCAMENTOS"), Db::TFieldType::ftString, 1);
    d.Add(QStringLiteral("NATSALDO"), Db::TFieldType::ftString, 1);
    d.Add(QStringLiteral("ANALSINT"), Db::TFieldType::ftString, 1);
    d.Add(QStringLiteral("GRAU"), Db::TFieldType::ftInteger);
    d.Add(QStringLiteral("CONTAREF"), Db::TFieldType::ftString, 20);
    d.Add(QStringLiteral("NatLancamentos2"), Db::TFieldType::ftString, 11);
    d.Add(QStringLiteral("NatSaldo2"), Db::TFieldType::ftString, 11);
    ContaCt->CreateDataSet();

    auto *principal = new QVBoxLayout(this);
    LbOrdenacao = new QLabel(QStringLiteral("Ordenação: <A>nalítica - <R>eduzida - <D>escrição"), this);
    LbOrdenacao->setObjectName(QStringLiteral("LbOrdenacao"));
    LbOrdenacao->setTextFormat(Qt::PlainText);
    principal->addWidget(LbOrdenacao);

    GridContas = new QTableView(this);
    GridContas->setObjectName(QStringLiteral("GridContas"));
    GridContas->setSelectionBehavior(QAbstractItemView::SelectRows);
    GridContas->setSelectionMode(QAbstractItemView::SingleSelection);
    GridContas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    GridContas->verticalHeader()->hide();
    FModelo = std::make_unique<Db::TDataSetModel>(ContaCt.get());
    FModelo->setColumns({QStringLiteral("CONTAANAL"), QStringLiteral("CONTAREDU"), QStringLiteral("DESCRICAO"),
                         QStringLiteral("NatLancamentos2"), QStringLiteral("NatSaldo2"), QStringLiteral("GRAU"),
                         QStringLiteral("CODEMPRESA")});
    FModelo->setColumnTitle(QStringLiteral("CONTAANAL"), QStringLiteral("Ct. Analítica"));
    FModelo->setColumnTitle(QStringLiteral("CONTAREDU"), QStringLiteral("Ct. Reduzida"));
    FModelo->setColumnTitle(QStringLiteral("DESCRICAO"), QStringLiteral("Descrição"));
    FModelo->setColumnTitle(QStringLiteral("NatLancamentos2"), QStringLiteral("Nat. Lanc."));
    FModelo->setColumnTitle(QStringLiteral("NatSaldo2"), QStringLiteral("Nat. Saldo"));
    FModelo->setColumnTitle(QStringLiteral("GRAU"), QStringLiteral("Grau"));
    FModelo->setColumnTitle(QStringLiteral("CODEMPRESA"), QStringLiteral("Cod. Empresa"));
    FModelo->Bind(GridContas);
    principal->addWidget(GridContas, 1);

    GbPesquisa = new QGroupBox(QStringLiteral("Digite parte ou todo o conteúdo a ser pesquisado:"), this);
    GbPesquisa->setObjectName(QStringLiteral("GbPesquisa"));
    auto *lp = new QHBoxLayout(GbPesquisa);
    RgFiltro = new QGroupBox(QStringLiteral("Pesquisar por:"), GbPesquisa);
    RgFiltro->setObjectName(QStringLiteral("RgFiltro"));
    auto *lr = new QHBoxLayout(RgFiltro);
    RgFiltroAnalitica = new QRadioButton(QStringLiteral("Ct. Analítica"), RgFiltro);
    RgFiltroReduzida = new QRadioButton(QStringLiteral("Ct. Reduzida"), RgFiltro);
    RgFiltroDescricao = new QRadioButton(QStringLiteral("Descrição"), RgFiltro);
    for (QRadioButton *r : {RgFiltroAnalitica, RgFiltroReduzida, RgFiltroDescricao}) {
        lr->addWidget(r);
        connect(r, &QRadioButton::toggled, this, [this](bool ligado) {
            if (ligado)
                RgFiltroClick();
        });
    }
    lp->addWidget(RgFiltro);
    DescContas = new QLineEdit(GbPesquisa);
    DescContas->setObjectName(QStringLiteral("DescContas"));
    lp->addWidget(DescContas, 1);
    BtLimpoa = new QPushButton(QStringLiteral("&Limpar"), GbPesquisa);
    BtLimpoa->setObjectName(QStringLiteral("BtLimpoa"));
    lp->addWidget(BtLimpoa);
    principal->addWidget(GbPesquisa);

    auto *botoes = new QHBoxLayout;
    botoes->addStretch(1);
    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    for (QPushButton *b : {BtLimpoa, BtOk, BtCancelar})
        b->setAutoDefault(false);
    botoes->addWidget(BtOk);
    botoes->addWidget(BtCancelar);
    principal->addLayout(botoes);

    connect(DescContas, &QLineEdit::textChanged, this, [this] { DescContasChange(); });
    connect(BtLimpoa, &QPushButton::clicked, this, [this] { BtLimpoaClick(); });
    connect(BtOk, &QPushButton::clicked, this, [this] { BtOkClick(); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { BtCancelarClick(); });
    connect(GridContas, &QTableView::doubleClicked, this, [this] { GridContasDblClick(); });

    RgFiltroDescricao->setChecked(true);

    if (FLeiaute == leDorvane) {
        setWindowTitle(QStringLiteral("Mostra Contas"));
        LbOrdenacao->setText(QStringLiteral("Selecione a Conta desejada."));
        GbPesquisa->hide();
        BtOk->setText(QStringLiteral("Ok <ENTER>"));
        BtCancelar->setText(QStringLiteral("Cancel <ESC>"));
        MOrdenacao = odContaAnal;
    }
}

TFMostraContas::~TFMostraContas()
{
    if (FFiltroAppInstalado)
        qApp->removeEventFilter(this);
    GridContas->setModel(nullptr);
}

int TFMostraContas::RgFiltroItemIndex() const
{
    if (RgFiltroAnalitica->isChecked())
        return 0;
    if (RgFiltroReduzida->isChecked())
        return 1;
    return RgFiltroDescricao->isChecked() ? 2 : -1;
}

void TFMostraContas::setRgFiltroItemIndex(int Value)
{
    QRadioButton *r[] = {RgFiltroAnalitica, RgFiltroReduzida, RgFiltroDescricao};
    if (Value >= 0 && Value < 3)
        r[Value]->setChecked(true);
}

void TFMostraContas::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous())
        FormShow();
}

void TFMostraContas::FormShow()
{
    uThreadDataAnalyticsRest::TThreadDataAnalyticsRest::EnviaRotina(QStringLiteral("MostraContas"), windowTitle());
    // While open, the form sees every key before its controls, and the mouse wheel walks the focused
    // control as the arrow keys do.
    if (!FFiltroAppInstalado) {
        qApp->installEventFilter(this);
        FFiltroAppInstalado = true;
    }
    if (pCodEmpresa.isEmpty())
        pCodEmpresa = funcoes::EmpresaAtual;
    FEmExibicao = true;
    AbreContas();
    FEmExibicao = false;
}

void TFMostraContas::AbreContas()
{
    QStringList condicoes;
    if (MNatLancamentos == QLatin1String("C") || MNatLancamentos == QLatin1String("D") ||
        MNatLancamentos == QLatin1String("I")) {
        condicoes << CondicaoNatureza(QStringLiteral("NatLancamentos"), MNatLancamentos);
        const QString prefixo =
            FLeiaute == leDorvane ? QStringLiteral("Mostra Contas ") : QStringLiteral("Contas Contábeis ");
        setWindowTitle(prefixo +
                       (MNatLancamentos == QLatin1String("C")       ? QStringLiteral("Crédito")
                            : MNatLancamentos == QLatin1String("D") ? QStringLiteral("Débito")
                                                                    : QStringLiteral("Indiferentes")));
    }
    if (MNatSaldo == QLatin1String("C") || MNatSaldo == QLatin1String("D") || MNatSaldo == QLatin1String("I"))
        condicoes << CondicaoNatureza(QStringLiteral("NatSaldo"), MNatSaldo);
    if (!MMostrarContasSint)
        condicoes << QStringLiteral(" (AnalSint = \"A\")");

    QStringList sql;
    if (FLeiaute == leDorvane)
        sql << QStringLiteral("Select * From ContaCt");
    else
        sql << QStringLiteral("Select CONTAREDU, CONTAANAL, CODEMPRESA, DESCRICAO, NATLANCAMENTOS, NATSALDO, "
                              "ANALSINT, GRAU, CONTAREF")
            << QStringLiteral("From ContaCt");
    for (int i = 0; i < condicoes.size(); ++i)
        sql << (i == 0 ? QStringLiteral("Where") : QStringLiteral("And")) + condicoes.at(i);
    switch (MOrdenacao) {
    case odContaAnal: sql << QStringLiteral("Order By ContaAnal"); break;
    case odContaRedu: sql << QStringLiteral("Order By ContaRedu"); break;
    case odDescricao: sql << QStringLiteral("Order By Descricao, CodEmpresa"); break;
    }
    FSQL = sql.join(QLatin1Char('\n'));

    try {
        Db::TConnection *conexao = Util::Conexao::TConexao::getInstance().getConn();
        if (!conexao)
            throw Rtl::Exception(QStringLiteral("Conexão não definida."));
        Db::TQuery q(conexao);
        q.SQL().setText(FSQL);
        q.Open();
        ContaCt->DisableControls();
        ContaCt->EmptyDataSet();
        for (; !q.Eof(); q.Next()) {
            const QString natLanc = q.FieldByName(u"NATLANCAMENTOS").AsString();
            const QString natSaldo = q.FieldByName(u"NATSALDO").AsString();
            ContaCt->AppendRecord({q.FieldByName(u"CONTAREDU").AsVariant(), q.FieldByName(u"CONTAANAL").AsVariant(),
                                   q.FieldByName(u"CODEMPRESA").AsVariant(), q.FieldByName(u"DESCRICAO").AsVariant(),
                                   q.FieldByName(u"NATLANCAMENTOS").AsVariant(), q.FieldByName(u"NATSALDO").AsVariant(),
                                   q.FieldByName(u"ANALSINT").AsVariant(), q.FieldByName(u"GRAU").AsVariant(),
                                   q.FieldByName(u"CONTAREF").AsVariant(), Natureza(natLanc), Natureza(natSaldo)});
        }
        ContaCt->First();
        ContaCt->EnableControls();
    } catch (const std::exception &) {
        ContaCt->EnableControls();
        TMessageUtil::Informacao(QStringLiteral("Erro ao tentar localizar as Contas Contábeis !"));
        Cancela();
        return;
    }
    if (ContaCt->RecordCount() == 0 && !ContaCt->Filtered()) {
        TMessageUtil::Informacao(
            MNatLancamentos == QLatin1String("C")       ? QStringLiteral("Não localizou nenhuma Conta de Crédito !")
                : MNatLancamentos == QLatin1String("D") ? QStringLiteral("Não localizou nenhuma Conta de Débito !")
                                                        : QStringLiteral("Não localizou nenhuma Conta !"));
        Cancela();
        return;
    }
    if (FLeiaute == leDorvane)
        GridContas->setFocus();
}

void TFMostraContas::DescContasChange()
{
    const QString texto = DescContas->text();
    if (texto.isEmpty()) {
        ContaCt->setFiltered(false);
        ContaCt->setFilter(QString());
        return;
    }
    QString filtro;
    switch (RgFiltroItemIndex()) {
    case 0: filtro = QStringLiteral("ContaAnal = ") + Rtl::QuotedStr(texto + QLatin1Char('*')); break;
    case 1: filtro = QStringLiteral("ContaRedu = ") + Rtl::QuotedStr(texto); break;
    default: filtro = QStringLiteral("Descricao = ") + Rtl::QuotedStr(texto + QLatin1Char('*')); break;
    }
    try {
        ContaCt->setFilter(filtro);
        ContaCt->setFiltered(true);
    } catch (const std::exception &) {
        // A reduced code that is no number ("1.2") matches nothing.
        ContaCt->setFilter(QStringLiteral("ContaRedu = -1 and ContaRedu = -2"));
        ContaCt->setFiltered(true);
    }
}

void TFMostraContas::RgFiltroClick()
{
    static const int tamanhos[] = {20, 8, 30};
    const int i = qMax(0, RgFiltroItemIndex());
    DescContas->setMaxLength(tamanhos[i]);
    // The reduced code takes digits and points only.
    if (i == 1)
        DescContas->setValidator(
            new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), DescContas));
    else
        DescContas->setValidator(nullptr);
    DescContasChange();
}

void TFMostraContas::BtLimpoaClick()
{
    DescContas->clear();
    DescContas->setFocus();
}

void TFMostraContas::Escolhe()
{
    if (ContaCt->IsEmpty())
        return;
    MContaAnal = ContaCt->FieldByName(u"CONTAANAL").AsString();
    MContaRedu = ContaCt->FieldByName(u"CONTAREDU").AsInteger();
    if (FLeiaute == leDorvane) {
        accept();
        return;
    }
    MDescricao = ContaCt->FieldByName(u"DESCRICAO").AsString();
    MAnalSint = ContaCt->FieldByName(u"ANALSINT").AsString();
    MNatSaldo = ContaCt->FieldByName(u"NATSALDO").AsString();
    MNatLancamentos = ContaCt->FieldByName(u"NATLANCAMENTOS").AsString();
    accept();
}

void TFMostraContas::Cancela()
{
    MContaAnal.clear();
    MDescricao.clear();
    MContaRedu = 0;
    // Closing from inside the show: the modal loop has to start first.
    if (FEmExibicao)
        QMetaObject::invokeMethod(
            this, [this] { reject(); }, Qt::QueuedConnection);
    else
        reject();
}

void TFMostraContas::BtOkClick()
{
    Escolhe();
}

void TFMostraContas::BtCancelarClick()
{
    Cancela();
}

void TFMostraContas::GridContasDblClick()
{
    Escolhe();
}

void TFMostraContas::done(int r)
{
    FormClose();
    QDialog::done(r);
}

void TFMostraContas::FormClose()
{
    if (FFiltroAppInstalado) {
        qApp->removeEventFilter(this);
        FFiltroAppInstalado = false;
    }
}

bool TFMostraContas::FormKeyDown(QKeyEvent *Key)
{
    switch (Key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        if (focusWidget() == GridContas) {
            Escolhe();
            return true;
        }
        return false;
    case Qt::Key_Escape: Cancela(); return true;
    case Qt::Key_A:
    case Qt::Key_R:
    case Qt::Key_D:
        if (FLeiaute == leDorvane || (Key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return false;
        MOrdenacao = Key->key() == Qt::Key_A ? odContaAnal : Key->key() == Qt::Key_R ? odContaRedu : odDescricao;
        AbreContas();
        return false; // typed in the search box, the letter goes in too
    case Qt::Key_Up:
    case Qt::Key_Down:
        if (focusWidget() == DescContas) {
            Key->key() == Qt::Key_Up ? ContaCt->Prior() : ContaCt->Next();
            return true;
        }
        return false;
    default: return false;
    }
}

bool TFMostraContas::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Wheel && isVisible() && FLeiaute != leDorvane) {
        auto *w = qobject_cast<QWidget *>(watched);
        QWidget *foco = focusWidget();
        if (w && foco && (w == this || isAncestorOf(w))) {
            const int tecla = static_cast<QWheelEvent *>(event)->angleDelta().y() > 0 ? Qt::Key_Up : Qt::Key_Down;
            QKeyEvent ev(QEvent::KeyPress, tecla, Qt::NoModifier);
            QApplication::sendEvent(foco, &ev);
            return true;
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto *w = qobject_cast<QWidget *>(watched);
        if (w && w->window() == this) {
            try {
                return FormKeyDown(static_cast<QKeyEvent *>(event));
            } catch (const std::exception &e) {
                TMessageUtil::Erro(Rtl::ExceptionMessage(e), this);
                return true;
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace MostraContas
