#include "foundation/dialogs/uFConfigCorPedidos.h"
#include "foundation/connection/Util.Conexao.h"
#include "foundation/funcoes/funcoes.Acesso.h"
#include "foundation/helpers/uMessageUtil.h"
#include "foundation/web/uThreadDataAnalyticsRest.h"
#include "platform/db/Db.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QVBoxLayout>

using Graphics::TColor;
using uMessageUtil::TMessageUtil;

namespace uFConfigCorPedidos {

namespace {
const QChar kCr = QLatin1Char('\r');
constexpr TColor kPadrao = Graphics::clWindowText;

Db::TConnection &Conexao()
{
    Db::TConnection *c = Util::Conexao::TConexao::getInstance().getConn();
    if (!c)
        throw Rtl::Exception(QStringLiteral("Conexão não definida."));
    return *c;
}
} // namespace

TFConfigCorPedidos::TFConfigCorPedidos(QWidget *parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FConfigCorPedidos"));
    setWindowTitle(QStringLiteral("Configuração da Cor dos Pedidos"));

    auto *principal = new QVBoxLayout(this);
    auto *grade = new QGridLayout;
    auto caixa = [&](QLineEdit *&e, QPushButton *&b, const QString &rotulo, const char *nomeE, const char *nomeB,
                     int linha) {
        auto *l = new QLabel(rotulo, this);
        e = new QLineEdit(this);
        e->setObjectName(QLatin1String(nomeE));
        e->setReadOnly(true);
        e->setFocusPolicy(Qt::NoFocus);
        e->setAutoFillBackground(true);
        b = new QPushButton(QStringLiteral("..."), this);
        b->setObjectName(QLatin1String(nomeB));
        b->setAutoDefault(false);
        grade->addWidget(l, linha, 0);
        grade->addWidget(e, linha, 1);
        grade->addWidget(b, linha, 2);
    };
    caixa(EFaturado, BtFaturado, QStringLiteral("Pedidos Faturados"), "EFaturado", "BtFaturado", 0);
    caixa(ENaoFaturado, BtNaoFaturado, QStringLiteral("Pedidos Não Faturados"), "ENaoFaturado", "BtNaoFaturado", 1);
    principal->addLayout(grade);

    auto *botoes = new QHBoxLayout;
    BtSalvar = new QPushButton(QStringLiteral("Gravar"), this);
    BtSalvar->setObjectName(QStringLiteral("BtSalvar"));
    BtSalvar->setToolTip(QStringLiteral("Gravar"));
    BtLimpar = new QPushButton(QStringLiteral("Limpar"), this);
    BtLimpar->setObjectName(QStringLiteral("BtLimpar"));
    BtSair = new QPushButton(QStringLiteral("Sair"), this);
    BtSair->setObjectName(QStringLiteral("BtSair"));
    for (QPushButton *b : {BtSalvar, BtLimpar, BtSair}) {
        b->setAutoDefault(false);
        botoes->addWidget(b);
    }
    principal->addLayout(botoes);

    ColorDialog = new QColorDialog(this);
    ColorDialog->setObjectName(QStringLiteral("ColorDialog"));
    ColorDialog->setOption(QColorDialog::DontUseNativeDialog);

    auto executa = [this](void (TFConfigCorPedidos::*h)()) {
        return [this, h] {
            try {
                (this->*h)();
            } catch (const std::exception &e) {
                TMessageUtil::Erro(Rtl::ExceptionMessage(e), this);
            }
        };
    };
    connect(BtFaturado, &QPushButton::clicked, this, executa(&TFConfigCorPedidos::BtFaturadoClick));
    connect(BtNaoFaturado, &QPushButton::clicked, this, executa(&TFConfigCorPedidos::BtNaoFaturadoClick));
    connect(BtSalvar, &QPushButton::clicked, this, executa(&TFConfigCorPedidos::BtSalvarClick));
    connect(BtLimpar, &QPushButton::clicked, this, executa(&TFConfigCorPedidos::BtLimparClick));
    connect(BtSair, &QPushButton::clicked, this, executa(&TFConfigCorPedidos::BtSairClick));

    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        if (w != ColorDialog && !ColorDialog->isAncestorOf(w))
            w->installEventFilter(this);
    Pinta(EFaturado, FCorFaturado, kPadrao);
    Pinta(ENaoFaturado, FCorNaoFaturado, kPadrao);
}

TFConfigCorPedidos::~TFConfigCorPedidos() = default;

void TFConfigCorPedidos::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!event->spontaneous()) {
        try {
            FormShow();
        } catch (const std::exception &e) {
            TMessageUtil::Erro(Rtl::ExceptionMessage(e), this);
        }
    }
}

void TFConfigCorPedidos::FormShow()
{
    uThreadDataAnalyticsRest::TThreadDataAnalyticsRest::EnviaRotina(QStringLiteral("uFConfigCorPedidos"),
                                                                    windowTitle());
    Db::TQuery q(&Conexao());
    q.SQL().setText(QStringLiteral("SELECT COR_PEDIDOFATURADO, COR_PEDIDONAOFATURADO FROM PARACAD"));
    q.Open();
    const QString faturado = q.IsEmpty() ? QString() : Rtl::Trim(q.FieldByName(u"COR_PEDIDOFATURADO").AsString());
    const QString naoFaturado = q.IsEmpty() ? QString() : Rtl::Trim(q.FieldByName(u"COR_PEDIDONAOFATURADO").AsString());
    TColor corF = kPadrao, corN = kPadrao;
    // Both filled and both readable, or both take the default.
    if (faturado.isEmpty() || naoFaturado.isEmpty() || !Graphics::IdentToColor(faturado, corF) ||
        !Graphics::IdentToColor(naoFaturado, corN)) {
        corF = corN = kPadrao;
    }
    Pinta(EFaturado, FCorFaturado, corF);
    Pinta(ENaoFaturado, FCorNaoFaturado, corN);
    BtFaturado->setFocus();
}

void TFConfigCorPedidos::Pinta(QLineEdit *caixa, TColor &guardada, TColor cor)
{
    guardada = cor;
    QPalette p = caixa->palette();
    p.setColor(QPalette::Base, Graphics::ColorToQColor(cor, palette()));
    caixa->setPalette(p);
}

void TFConfigCorPedidos::EscolheCor(QLineEdit *caixa, TColor &guardada)
{
    try {
        ColorDialog->setCurrentColor(Graphics::ColorToQColor(guardada, palette()));
        if (ColorDialog->exec() == QDialog::Accepted)
            Pinta(caixa, guardada, Graphics::QColorToColor(ColorDialog->currentColor()));
        else
            Pinta(caixa, guardada, Graphics::clBtnFace);
    } catch (const std::exception &e) {
        TMessageUtil::Alerta(QStringLiteral("Erro ao selecionar cor.") + kCr + Rtl::ExceptionMessage(e));
    }
}

void TFConfigCorPedidos::BtFaturadoClick()
{
    EscolheCor(EFaturado, FCorFaturado);
}

void TFConfigCorPedidos::BtNaoFaturadoClick()
{
    EscolheCor(ENaoFaturado, FCorNaoFaturado);
}

bool TFConfigCorPedidos::Grava(const QString &faturado, const QString &naoFaturado)
{
    Db::TConnection &c = Conexao();
    try {
        funcoes::IniciaTransacao(c, 1);
        Db::TQuery q(&c);
        q.SQL().setText(QStringLiteral("UPDATE PARACAD SET PARACAD.COR_PEDIDOFATURADO = :PCOR_PEDIDOFATURADO, "
                                       "PARACAD.COR_PEDIDONAOFATURADO = :PCOR_PEDIDONAOFATURADO"));
        q.ParamByName(u"PCOR_PEDIDOFATURADO").setAsString(faturado);
        q.ParamByName(u"PCOR_PEDIDONAOFATURADO").setAsString(naoFaturado);
        q.ExecSQL();
        funcoes::ConfirmaTransacao(c, 1);
        return true;
    } catch (const std::exception &e) {
        try {
            funcoes::CancelaTransacao(c, 1);
        } catch (const std::exception &) {
        }
        TMessageUtil::Alerta(QStringLiteral("Problema ao gravar a configuração.") + kCr + QStringLiteral("Motivo: ") +
                             Rtl::ExceptionMessage(e));
        return false;
    }
}

void TFConfigCorPedidos::BtSalvarClick()
{
    if (Grava(Graphics::ColorToString(FCorFaturado), Graphics::ColorToString(FCorNaoFaturado)))
        TMessageUtil::Informacao(
            QStringLiteral("A alteração entrará em vigor na próxima vez que abrir o Cadastro de Clientes."));
    close();
}

void TFConfigCorPedidos::BtLimparClick()
{
    Pinta(EFaturado, FCorFaturado, kPadrao);
    Pinta(ENaoFaturado, FCorNaoFaturado, kPadrao);
    const QString padrao = Graphics::ColorToString(kPadrao);
    Grava(padrao, padrao);
}

void TFConfigCorPedidos::BtSairClick()
{
    close();
}

bool TFConfigCorPedidos::FormKeyDown(QKeyEvent *Key)
{
    MKey = Key->key();
    switch (Key->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Up: focusNextChild(); return true;
    case Qt::Key_Escape: reject(); return true;
    default: return false;
    }
}

bool TFConfigCorPedidos::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress)
        return FormKeyDown(static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

} // namespace uFConfigCorPedidos
