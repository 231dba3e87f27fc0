#include "foundation/approval/SenhaAlcada.h"
#include "foundation/session/USessao.h"
#include "foundation/funcoes/funcoes.Texto.h"
#include "foundation/helpers/uMessageUtil.h"
#include "foundation/registers/UFiliais.h"
#include "foundation/web/uThreadDataAnalyticsRest.h"
#include "parameters/ParametrosBO.h"
#include "parameters/UParamdav.h"
#include "parameters/UUsuarioalteraprecodav.h"
#include "platform/db/Db.h"
#include "platform/os/Os.h"
#include "platform/rtl/SysUtils.h"
#include <QDateTime>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QStyle>

using ClassSenhaBiometrica::objSenhaBiometrica;
using uMessageUtil::TMessageUtil;

namespace SenhaAlcada {

namespace {

const QChar kCr = QLatin1Char('\r');
const QString S = QStringLiteral("S");
const QString N = QStringLiteral("N");
const QString V = QStringLiteral("V");
const QString kNaoGerente = QStringLiteral("O usuário não é um gerente!");
const QString kDescontoExclamacao =
    QStringLiteral("O percentual de total de descontos é maior que o percentual máximo de descontos do usuário!");
const QString kSemTrocaDesconto = QStringLiteral("Esse usuário não tem permissão para liberação de desconto de troca!");

constexpr int kAlturaPainel = 40;
constexpr int kLargura = 310;
constexpr int kTentativas = 3;

// Wrong typed passwords in a row, for the whole process: closing and reopening the dialog starts no new
// count.
struct TBloqueio {
    int Erradas = 0;
    QDateTime Ate;
};
TBloqueio &bloqueio()
{
    static TBloqueio b;
    return b;
}

int SegundosEspera()
{
    return qMax(0, Os::Setting(QStringLiteral("SenhaAlcadaEsperaSegundos"), QStringLiteral("30")).toInt());
}

// Seconds still to wait; 0 when typed tries are allowed.
qint64 EsperaRestante()
{
    const TBloqueio &b = bloqueio();
    if (!b.Ate.isValid())
        return 0;
    const qint64 ms = QDateTime::currentDateTimeUtc().msecsTo(b.Ate);
    return ms <= 0 ? 0 : (ms + 999) / 1000;
}

} // namespace

TFSenhaAlcada::TFSenhaAlcada(QWidget *parent) : TAprovacaoBase(parent)
{
    setObjectName(QStringLiteral("FSenhaAlcada"));
    setWindowTitle(QStringLiteral("Senha Alçada"));

    LbUsuario = new QLabel(QStringLiteral("Usuário"), this);
    LbUsuario->setObjectName(QStringLiteral("LbUsuario"));
    LbUsuario->setGeometry(12, 14, 60, 18);
    EdUsuario = new QLineEdit(this);
    EdUsuario->setObjectName(QStringLiteral("EdUsuario"));
    EdUsuario->setGeometry(80, 12, 215, 24);
    LbSenha = new QLabel(QStringLiteral("Senha"), this);
    LbSenha->setObjectName(QStringLiteral("LbSenha"));
    LbSenha->setGeometry(12, 44, 60, 18);
    EdSenha = new QLineEdit(this);
    EdSenha->setObjectName(QStringLiteral("EdSenha"));
    EdSenha->setEchoMode(QLineEdit::Password);
    EdSenha->setGeometry(80, 42, 215, 24);
    LbUsuario->setBuddy(EdUsuario);
    LbSenha->setBuddy(EdSenha);

    Bevel = new QFrame(this);
    Bevel->setObjectName(QStringLiteral("Bevel"));
    Bevel->setFrameShape(QFrame::HLine);
    Bevel->setFrameShadow(QFrame::Sunken);
    Bevel->setGeometry(6, 76, kLargura - 12, 4);

    BtOk = new QPushButton(QStringLiteral("&Ok"), this);
    BtOk->setObjectName(QStringLiteral("BtOk"));
    BtOk->setGeometry(120, 88, 85, 30);
    BtCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtCancelar->setObjectName(QStringLiteral("BtCancelar"));
    BtCancelar->setGeometry(210, 88, 85, 30);
    for (QPushButton *b : {BtOk, BtCancelar}) {
        b->setAutoDefault(false);
        b->setDefault(false);
    }

    PanelSomenteBiometria = new QWidget(this);
    PanelSomenteBiometria->setObjectName(QStringLiteral("PanelSomenteBiometria"));
    Label3 = new QLabel(QStringLiteral("Esta operação requer acesso biométrico."), PanelSomenteBiometria);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(56, 20, kLargura - 60, 30);
    Label3->setWordWrap(true);
    ImgBiometria = new QLabel(PanelSomenteBiometria);
    ImgBiometria->setObjectName(QStringLiteral("ImgBiometria"));
    ImgBiometria->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxInformation).pixmap(32, 32));
    ImgBiometria->setGeometry(12, 18, 32, 32);
    PanelSomenteBiometria->hide();

    PanelBiometria = new QWidget(this);
    PanelBiometria->setObjectName(QStringLiteral("PanelBiometria"));
    PanelBiometria->setGeometry(0, kAltura - kAlturaPainel, kLargura, kAlturaPainel);
    lbMensagemSenhaBiometrica = new QLabel(PanelBiometria);
    lbMensagemSenhaBiometrica->setObjectName(QStringLiteral("lbMensagemSenhaBiometrica"));
    lbMensagemSenhaBiometrica->setGeometry(8, 0, kLargura - 16, 18);
    LbAguardaLeitor = new QLabel(QStringLiteral("Aguarde..."), PanelBiometria);
    LbAguardaLeitor->setObjectName(QStringLiteral("LbAguardaLeitor"));
    LbAguardaLeitor->setGeometry(8, 0, kLargura - 16, 18);
    LbAguardaLeitor->hide();
    BtReativarLeitor = new QPushButton(QStringLiteral("F2 - Reativar Leitor"), PanelBiometria);
    BtReativarLeitor->setObjectName(QStringLiteral("BtReativarLeitor"));
    BtReativarLeitor->setGeometry(8, 18, 150, 20);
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

TFSenhaAlcada::~TFSenhaAlcada() = default;

void TFSenhaAlcada::FormCreate()
{
    MLiberado = false;
    MUsuLibera.clear();
    MGerente = false;
    FValidacaoPreco = false;
    EdUsuario->clear();
    EdSenha->clear();
    AbreParametros();
}

void TFSenhaAlcada::showEvent(QShowEvent *event)
{
    TAprovacaoBase::showEvent(event);
    if (!event->spontaneous())
        Executa([this] { FormShow(); });
}

void TFSenhaAlcada::FormShow()
{
    uThreadDataAnalyticsRest::TThreadDataAnalyticsRest::EnviaRotina(QStringLiteral("SenhaAlcada"), windowTitle());
    // The parameters were closed with the last showing; the reader needs them again.
    if (ParaCad && !ParaCad->Active()) {
        try {
            ParaCad->Open();
        } catch (const std::exception &) {
        }
    }
    EdUsuario->setFocus();
    PIniciaLeitor();
}

void TFSenhaAlcada::done(int r)
{
    Executa([this] { FormClose(); });
    TAprovacaoBase::done(r);
}

void TFSenhaAlcada::FormClose()
{
    if (ParaCad)
        ParaCad->Close();
    if (auto *leitor = objSenhaBiometrica()) {
        leitor->FinalizaCaptura();
        leitor->setOnBeforeCapture(nullptr);
        leitor->setOnAfterCapture(nullptr);
        LiberaUsuariosBiometricos();
    }
}

void TFSenhaAlcada::BtOkClick()
{
    if (const qint64 espera = EsperaRestante(); espera > 0) {
        TMessageUtil::Alerta(QStringLiteral("Senha inválida digitada %1 vezes seguidas. Aguarde %2 segundo(s) para "
                                            "tentar novamente.")
                                 .arg(kTentativas)
                                 .arg(espera),
                             EdSenha);
        return;
    }
    const bool ok = Rtl::Trim(vParametro).isEmpty() ? FValidaUsuario() : FValidaUsuarioParametro();
    if (ok)
        PLibera();
}

void TFSenhaAlcada::BtCancelarClick()
{
    reject();
}

void TFSenhaAlcada::PLibera()
{
    MLiberado = true;
    MUsuLibera = EdUsuario->text();
    accept();
}

int TFSenhaAlcada::AbrirComParametro(const QString &pParametro)
{
    vParametro = pParametro;
    if (!vParametro.isEmpty())
        setWindowTitle(QStringLiteral("Senha de autorização"));
    return exec();
}

void TFSenhaAlcada::PHabilitaDigitacaoBiometria(bool VpHabilita, bool VpVerificaParametro)
{
    for (QWidget *w : {static_cast<QWidget *>(LbUsuario), static_cast<QWidget *>(EdUsuario),
                       static_cast<QWidget *>(LbSenha), static_cast<QWidget *>(EdSenha)})
        w->show();
    PanelSomenteBiometria->hide();
    if (VpHabilita)
        return;
    if (VpVerificaParametro) {
        // Without a reader model (or without the parameters) typing stays on.
        if (ModeloLeitor().isEmpty())
            return;
    }
    for (QWidget *w : {static_cast<QWidget *>(LbUsuario), static_cast<QWidget *>(EdUsuario),
                       static_cast<QWidget *>(LbSenha), static_cast<QWidget *>(EdSenha)})
        w->hide();
    PanelSomenteBiometria->setGeometry(0, 0, width(), Bevel->y() - 2);
    PanelSomenteBiometria->show();
    PanelSomenteBiometria->raise();
}

void TFSenhaAlcada::PIniciaLeitor()
{
    setFixedHeight(kAltura - PanelBiometria->height());
    PanelBiometria->hide();
    if (ModeloLeitor().isEmpty() || !objSenhaBiometrica())
        return;
    if (!AtivaLeitor(true))
        return;
    setFixedHeight(height() + PanelBiometria->height());
    PanelBiometria->move(0, height() - PanelBiometria->height());
    PanelBiometria->show();
}

bool TFSenhaAlcada::FValidaUsuario()
{
    return Valida(false);
}

bool TFSenhaAlcada::FValidaUsuarioParametro()
{
    return ValidaParametro(false);
}

void TFSenhaAlcada::RecusaInformando(const QString &pTexto)
{
    TMessageUtil::Informacao(pTexto, EdUsuario);
}

bool TFSenhaAlcada::ConfereSenhaDigitada(const QString &pSenhaGravada)
{
    if (AprovacaoBase::SenhaConfere(pSenhaGravada, EdSenha->text())) {
        bloqueio().Erradas = 0;
        return true;
    }
    TBloqueio &b = bloqueio();
    if (++b.Erradas >= kTentativas) {
        b.Erradas = 0;
        b.Ate = QDateTime::currentDateTimeUtc().addSecs(SegundosEspera());
    }
    return false;
}

bool TFSenhaAlcada::Valida(bool pDigital)
{
    Db::TQuery &q = *CadUsua;
    q.Close();
    q.SQL().setText(QStringLiteral("SELECT USUARIO, SENHA, PERCDESCMAX, PERCDESCMAXCART, PRAZOMEDIOMAX, GERENTE, "
                                   "LIBERATROCA, ATIVO, LIBERANFDEVOLUCAOCOMDIFERENCA FROM CADUSUA "
                                   "WHERE USUARIO = :USUARIO"));
    q.ParamByName(u"USUARIO").setAsString(Rtl::Trim(EdUsuario->text()));
    q.Open();

    // 1 to 3: the login, active, with its password (a recognised finger stands for the password)
    if (q.IsEmpty()) {
        EdUsuario->clear();
        TMessageUtil::Alerta(QStringLiteral("Usuário não cadastrado!"), EdUsuario);
        return false;
    }
    if (q.FieldByName(u"ATIVO").AsString() != S) {
        EdUsuario->clear();
        EdSenha->clear();
        TMessageUtil::Alerta(QStringLiteral("Usuário informado não está ativo."), EdUsuario);
        return false;
    }
    if (!pDigital && !ConfereSenhaDigitada(q.FieldByName(u"SENHA").AsString())) {
        EdSenha->clear();
        TMessageUtil::Alerta(QStringLiteral("Senha inválida!"), EdSenha);
        return false;
    }

    const QString gerente = q.FieldByName(u"GERENTE").AsString();
    const QString liberaTroca = q.FieldByName(u"LIBERATROCA").AsString();

    // 4, 5: the approver's limit and the percentage asked
    MDescPercMax = q.FieldByName(u"PERCDESCMAX").AsFloat();
    if (MPrazo == QLatin1String("CARTAO DE CREDITO") || MPrazo == QStringLiteral("CARTÃO DE CRÉDITO"))
        MDescPercMax = q.FieldByName(u"PERCDESCMAXCART").AsFloat();
    const double pedido = MDescPerc + (MTotalOrc != 0 ? MDescValor * 100 / MTotalOrc : 0);
    const bool excede = funcoes::FRound(4, pedido) > funcoes::FRound(4, MDescPercMax);

    // 6: discount and exchange rights
    const bool venda = MVendaTroca == V;
    if (MRegraAlternativa != S) {
        if (!venda) {
            if (liberaTroca == N && MVendaTroca == QLatin1String("T")) {
                RecusaInformando(QStringLiteral("O usuário não tem permissão para liberar troca.") + kCr +
                                 QStringLiteral("Verifique as configurações de usuário."));
                return false;
            }
        } else if (vLibDescPorItemPV) {
            if (excede) {
                RecusaInformando(QStringLiteral("O percentual de total de descontos é maior que o percentual máximo "
                                                "de descontos do usuário."));
                return false;
            }
        } else if (MDescPercMax > 0 && excede) {
            RecusaInformando(kDescontoExclamacao);
            return false;
        }
    } else if (!venda) {
        if (liberaTroca == N) {
            RecusaInformando(kSemTrocaDesconto);
            return false;
        }
    } else {
        if (excede) {
            RecusaInformando(kDescontoExclamacao);
            return false;
        }
        if (MLiberaTroca && liberaTroca == N) {
            RecusaInformando(kSemTrocaDesconto);
            return false;
        }
    }

    // 7: average term
    if (venda) {
        double limite = 0;
        if (!PrazoMedioParametro(limite) || limite < 0)
            limite = 0;
        const int prazoUsuario = q.FieldByName(u"PRAZOMEDIOMAX").AsInteger();
        if (prazoUsuario != 0)
            limite = prazoUsuario;
        if (limite > 0 && limite < MPrazoMedio) {
            RecusaInformando(QStringLiteral("O prazo médio é superior ao autorizado para este usuário!"));
            return false;
        }
    }

    // 8: manager rights (no program is exempt by its file name)
    if (!venda) {
        if (vLiberaDevNF) {
            if (q.FieldByName(u"LIBERANFDEVOLUCAOCOMDIFERENCA").AsInteger() == 0 && gerente != S) {
                RecusaInformando(QStringLiteral("O usuário não é um gerente nem possui acesso a liberação de notas "
                                                "fiscais de devolução com diferença no financeiro."));
                return false;
            }
        } else if (!MGerente && gerente != S) {
            RecusaInformando(kNaoGerente);
            return false;
        }
    } else if (vLibDescPorItemPV) {
        if (gerente != S) {
            RecusaInformando(QStringLiteral("O usuário não é um gerente."));
            return false;
        }
    } else if (liberaTroca != S && gerente != S) {
        RecusaInformando(QStringLiteral("O usuário não é um gerente nem possui acesso de liberação de trocas!"));
        return false;
    }

    // 9: price changes need the company's DAV list
    if (!FValidacaoPreco)
        return true;
    const QString empresa = USessao::TSessao::get().Filial().Codempresa();
    const auto paramdav = ParametrosBO::TParametrosBO::get().getParamdav(empresa);
    if (paramdav &&
        UUsuarioalteraprecodav::TColUsuarioalteraprecodav::existe(paramdav->UsuarioAlteraPrecoDav().get(), empresa,
                                                                  EdUsuario->text()))
        return true;
    EdUsuario->clear();
    EdSenha->clear();
    RecusaInformando(QStringLiteral("Usuário não autorizado a alterar preço de produto!"));
    return false;
}

bool TFSenhaAlcada::ValidaParametro(bool pDigital)
{
    Db::TQuery &q = *CadUsua;
    q.Close();
    q.SQL().setText(QStringLiteral("SELECT * FROM CADUSUA WHERE USUARIO = :USUARIO"));
    q.ParamByName(u"USUARIO").setAsString(Rtl::Trim(EdUsuario->text()));
    q.Open();
    if (q.IsEmpty()) {
        EdUsuario->clear();
        RecusaInformando(QStringLiteral("Usuário não cadastrado!"));
        return false;
    }
    // An inactive user approves nothing, whatever right the row still holds.
    if (q.FieldByName(u"ATIVO").AsString() != S) {
        EdUsuario->clear();
        EdSenha->clear();
        RecusaInformando(QStringLiteral("Usuário informado não está ativo."));
        return false;
    }
    if (!pDigital && !ConfereSenhaDigitada(q.FieldByName(u"SENHA").AsString())) {
        EdSenha->clear();
        TMessageUtil::Informacao(QStringLiteral("Senha inválida!"), EdSenha);
        return false;
    }
    const QString parametro = Rtl::Trim(vParametro).toUpper();
    auto direito = [&](const QString &recusa) {
        if (q.FieldByName(parametro).AsInteger() == 1)
            return true;
        EdUsuario->clear();
        EdSenha->clear();
        RecusaInformando(recusa);
        return false;
    };
    if (parametro == QLatin1String("CANCELAFATURAMENTOAPOSPRAZO"))
        return direito(QStringLiteral("Usuário não autorizado a realizar cancelamento fora do prazo!"));
    if (parametro == QLatin1String("ESTORNAPAGTODIGITAL"))
        return direito(QStringLiteral("Usuário não autorizado a realizar estorno de pagamento digital!"));
    return true;
}

bool TFSenhaAlcada::AprovaDigital(const QString &pUsuario, const QString &AMensagem)
{
    EdUsuario->setText(pUsuario);
    EdSenha->clear();
    const bool ok = Rtl::Trim(vParametro).isEmpty() ? Valida(true) : ValidaParametro(true);
    if (!ok)
        return false;
    lbMensagemSenhaBiometrica->setText(AMensagem);
    PLibera();
    return true;
}

void TFSenhaAlcada::AvisoReativacao(const QString &pTexto)
{
    TMessageUtil::Informacao(pTexto);
}

} // namespace SenhaAlcada
