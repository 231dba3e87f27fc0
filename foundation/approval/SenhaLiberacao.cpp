#include "foundation/approval/SenhaLiberacao.h"
#include "foundation/funcoes/funcoes.Acesso.h"
#include "foundation/helpers/uMessageUtil.h"
#include "foundation/web/uThreadDataAnalyticsRest.h"
#include "platform/db/Db.h"
#include "platform/rtl/SysUtils.h"
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

using ClassSenhaBiometrica::objSenhaBiometrica;
using uMessageUtil::TMessageUtil;

namespace SenhaLiberacao {

namespace {
constexpr int kAlturaPainel = 40;
constexpr int kLargura = 300;
const QString S = QStringLiteral("S");
} // namespace

TFSenhaLiberacao::TFSenhaLiberacao(QWidget *parent) : TAprovacaoBase(parent)
{
    setObjectName(QStringLiteral("FSenhaLiberacao"));
    setWindowTitle(QStringLiteral("Senha Alçada"));

    lbMensagemSenhaBiometrica = new QLabel(this);
    lbMensagemSenhaBiometrica->setObjectName(QStringLiteral("lbMensagemSenhaBiometrica"));
    lbMensagemSenhaBiometrica->setGeometry(8, 4, kLargura - 16, 18);

    GroupBox1 = new QGroupBox(this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(6, 22, kLargura - 12, 80);
    Label1 = new QLabel(QStringLiteral("Usuário:"), GroupBox1);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(10, 14, 60, 18);
    EdUsuario = new QLineEdit(GroupBox1);
    EdUsuario->setObjectName(QStringLiteral("EdUsuario"));
    EdUsuario->setGeometry(74, 12, 200, 24);
    Label2 = new QLabel(QStringLiteral("Senha:"), GroupBox1);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setGeometry(10, 46, 60, 18);
    EdSenha = new QLineEdit(GroupBox1);
    EdSenha->setObjectName(QStringLiteral("EdSenha"));
    EdSenha->setEchoMode(QLineEdit::Password);
    EdSenha->setGeometry(74, 44, 200, 24);

    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setGeometry(110, 110, 85, 30);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtCancelar->setGeometry(200, 110, 85, 30);
    for (QPushButton *b : {BtOk, BtCancelar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    PanelBiometria = new QWidget(this);
    PanelBiometria->setObjectName(QStringLiteral("PanelBiometria"));
    PanelBiometria->setGeometry(0, kAltura - kAlturaPainel, kLargura, kAlturaPainel);
    LbAguardaLeitor = new QLabel(QStringLiteral("Aguarde..."), PanelBiometria);
    LbAguardaLeitor->setObjectName(QStringLiteral("LbAguardaLeitor"));
    LbAguardaLeitor->setGeometry(170, 14, 100, 18);
    LbAguardaLeitor->hide();
    BtReativarLeitor = new QPushButton(QStringLiteral("F2 - Reativar Leitor"), PanelBiometria);
    BtReativarLeitor->setObjectName(QStringLiteral("BtReativarLeitor"));
    BtReativarLeitor->setGeometry(8, 10, 150, 24);
    BtReativarLeitor->setAutoDefault(false);
    BtReativarLeitor->setFocusPolicy(Qt::NoFocus);

    setFixedSize(kLargura, kAltura);
    setTabOrder(EdUsuario, EdSenha);
    setTabOrder(EdSenha, BtOk);
    setTabOrder(BtOk, BtCancelar);

    connect(BtOk, &QPushButton::clicked, this, [this] { Executa([this] { BtOkClick(); }); });
    connect(BtCancelar, &QPushButton::clicked, this, [this] { Executa([this] { BtCancelarClick(); }); });
    connect(BtReativarLeitor, &QPushButton::clicked, this, [this] { Executa([this] { BtReativarLeitorClick(); }); });
    InstalaFiltroTeclas();

    FormCreate();
}

TFSenhaLiberacao::~TFSenhaLiberacao() = default;

void TFSenhaLiberacao::FormCreate()
{
    AbreParametros();
}

void TFSenhaLiberacao::showEvent(QShowEvent *event)
{
    TAprovacaoBase::showEvent(event);
    if (!event->spontaneous())
        Executa([this] { FormShow(); });
}

void TFSenhaLiberacao::FormShow()
{
    uThreadDataAnalyticsRest::TThreadDataAnalyticsRest::EnviaRotina(QStringLiteral("SenhaLiberacao"), windowTitle());
    MLiberado = false;
    EdUsuario->setFocus();
    EdUsuario->clear();
    EdSenha->clear();
    PIniciaLeitor();
}

void TFSenhaLiberacao::BtOkClick()
{
    if (FValidaUsuario())
        PLibera();
}

void TFSenhaLiberacao::BtCancelarClick()
{
    reject();
}

void TFSenhaLiberacao::PLibera()
{
    vUsuarioLib = Rtl::Trim(EdUsuario->text());
    MLiberado = true;
    funcoes::OperacaoCancelada = false;
    accept();
}

void TFSenhaLiberacao::PIniciaLeitor()
{
    if (PanelBiometria->isVisible() || !PanelBiometria->isHidden()) {
        setFixedHeight(height() - PanelBiometria->height());
        PanelBiometria->hide();
    }
    if (ModeloLeitor().isEmpty() || !objSenhaBiometrica())
        return;
    // This dialog leaves the reader in the capture mode it has.
    if (!AtivaLeitor(false))
        return;
    setFixedHeight(height() + PanelBiometria->height());
    PanelBiometria->move(0, height() - PanelBiometria->height());
    PanelBiometria->show();
}

bool TFSenhaLiberacao::FValidaUsuario()
{
    return Valida(false);
}

bool TFSenhaLiberacao::Valida(bool pDigital)
{
    Db::TQuery &q = *CadUsua;
    q.Close();
    q.SQL().setText(QStringLiteral("SELECT USUARIO, SENHA, PERCDESCMAX, PERCDESCMAXCART, PRAZOMEDIOMAX, GERENTE, "
                                   "LIBERATROCA, ATIVO FROM CADUSUA WHERE USUARIO = :USUARIO"));
    q.ParamByName(u"USUARIO").setAsString(Rtl::Trim(EdUsuario->text()));
    q.Open();
    // Every refusal ends this attempt.
    auto recusa = [this](const QString &texto, QWidget *foco) {
        TMessageUtil::Alerta(texto, foco);
        reject();
        return false;
    };
    if (q.IsEmpty()) {
        EdUsuario->clear();
        return recusa(QStringLiteral("Usuário não cadastrado!"), EdUsuario);
    }
    if (q.FieldByName(u"ATIVO").AsString() != S)
        return recusa(QStringLiteral("Usuário inativo!"), EdUsuario);
    if (!pDigital && !AprovacaoBase::SenhaConfere(q.FieldByName(u"SENHA").AsString(), EdSenha->text())) {
        EdSenha->clear();
        return recusa(QStringLiteral("Senha inválida!"), EdSenha);
    }
    if (MGerente && q.FieldByName(u"GERENTE").AsString() != S)
        return recusa(QStringLiteral("O usuário não é um gerente!"), EdUsuario);
    return true;
}

bool TFSenhaLiberacao::AprovaDigital(const QString &pUsuario, const QString &AMensagem)
{
    EdUsuario->setText(pUsuario);
    EdSenha->clear();
    if (!Valida(true))
        return false;
    lbMensagemSenhaBiometrica->setText(AMensagem);
    PLibera();
    return true;
}

void TFSenhaLiberacao::AvisoReativacao(const QString &pTexto)
{
    TMessageUtil::Alerta(pTexto);
}

} // namespace SenhaLiberacao
