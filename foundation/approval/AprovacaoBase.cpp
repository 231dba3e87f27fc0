#include "foundation/approval/AprovacaoBase.h"
#include "foundation/connection/Util.Conexao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/funcoes/funcoes.Texto.h"
#include "foundation/helpers/uMessageUtil.h"
#include "platform/db/Db.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

using ClassSenhaBiometrica::objSenhaBiometrica;
using ClassSenhaBiometrica::TColecaoUsuarioBiometrico;
using ClassSenhaBiometrica::TSenhaBiometrica;
using ClassSenhaBiometrica::TUsuarioBiometrico;
using uMessageUtil::TMessageUtil;

namespace AprovacaoBase {

namespace {
const QChar kCr = QLatin1Char('\r');
}

bool SenhaConfere(const QString &pSenhaGravada, const QString &pSenhaDigitada)
{
    const QString gravada = Rtl::Trim(funcoes::DecodificaCodigosASCII(Rtl::Copy(pSenhaGravada, 1, 24), 8));
    return gravada == Rtl::Trim(pSenhaDigitada);
}

TAprovacaoBase::TAprovacaoBase(QWidget *parent) : QDialog(parent)
{
}

TAprovacaoBase::~TAprovacaoBase() = default;

void TAprovacaoBase::AbreParametros()
{
    FConexao = Util::Conexao::TConexao::getInstance().getConn();
    try {
        if (!FConexao)
            throw Rtl::Exception(QStringLiteral("Conexão não definida."));
        CadUsua = std::make_unique<Db::TQuery>(FConexao);
        ParaCad = std::make_unique<Db::TQuery>(FConexao);
        ParaCad->SQL().setText(QStringLiteral("SELECT * FROM PARACAD"));
        ParaCad->Close();
        ParaCad->Open();
    } catch (const std::exception &) {
        TMessageUtil::Alerta(QStringLiteral("Problemas ao abrir tabela ParaCad. Atualize a base de dados para "
                                            "solucionar o problema."));
    }
}

QString TAprovacaoBase::ModeloLeitor() const
{
    try {
        if (!ParaCad || !ParaCad->Active() || ParaCad->IsEmpty())
            return QString();
        const auto campo = ParaCad->FindField(u"MODELOLEITORDIGITAL");
        return campo ? Rtl::Trim(campo->AsString()) : QString();
    } catch (const std::exception &) {
        return QString();
    }
}

bool TAprovacaoBase::PrazoMedioParametro(double &pValor) const
{
    if (!ParaCad || !ParaCad->Active() || ParaCad->IsEmpty())
        return false;
    const auto campo = ParaCad->FindField(u"PRAZOMEDIOORC");
    if (!campo || campo->IsNull())
        return false;
    pValor = campo->AsFloat();
    return true;
}

bool TAprovacaoBase::AtivaLeitor(bool pIniciaCaptura)
{
    TSenhaBiometrica *leitor = objSenhaBiometrica();
    try {
        if (!leitor->Ativo()) {
            lbMensagemSenhaBiometrica->setText(QStringLiteral("Efetuando ativação do leitor biométrico..."));
            if (!leitor->AtivarLeitor()) {
                lbMensagemSenhaBiometrica->setText(
                    QStringLiteral("Não foi possível ativar o leitor(Tecle F2 para tentar novamente.)"));
                return false;
            }
        }
        lbMensagemSenhaBiometrica->setText(QStringLiteral("Leitor biométrico ativado."));
        leitor->setOnBeforeCapture(nullptr);
        QPointer<TAprovacaoBase> eu(this);
        leitor->setOnAfterCapture([eu](TSenhaBiometrica *ASender, const QString &AMensagem) {
            if (eu)
                eu->Executa([&] { eu->PDigitalCapturada(ASender, AMensagem); });
        });
        if (pIniciaCaptura)
            leitor->IniciaCaptura(ClassSenhaBiometrica::sVerificando);
        if (!objColUsuarioBiometrico)
            FCarregaUsuariosBiometricos();
        return true;
    } catch (const std::exception &e) {
        TMessageUtil::Alerta(QStringLiteral("Problemas ao iniciar leitor biométrico.") + kCr +
                             QStringLiteral("Motivo: ") + Rtl::ExceptionMessage(e));
        return false;
    }
}

void TAprovacaoBase::FCarregaUsuariosBiometricos()
{
    QueryBdeDbExpress::TQueryBdeDbExpress q(FConexao);
    q.SQL().Add(QStringLiteral("SELECT USUARIO, SENHA, DIGITAL1, DIGITAL2, DIGITAL3 FROM CADUSUA"));
    q.SQL().Add(QStringLiteral(" WHERE DIGITAL1 <> '' AND DIGITAL2 <> '' AND DIGITAL3 <> ''"));
    if (MGerente)
        q.SQL().Add(QStringLiteral("   AND UPPER(GERENTE) = 'S'"));
    q.SQL().Add(QStringLiteral(" ORDER BY USUARIO"));
    q.Open();
    auto lista = std::make_unique<TColecaoUsuarioBiometrico>();
    for (; !q.Eof(); q.Next()) {
        auto u = std::make_unique<TUsuarioBiometrico>();
        u->setUsuario(q.FieldByName(u"USUARIO").AsString());
        u->setSenha(q.FieldByName(u"SENHA").AsString());
        u->setDigitais({q.FieldByName(u"DIGITAL1").AsString(), q.FieldByName(u"DIGITAL2").AsString(),
                        q.FieldByName(u"DIGITAL3").AsString()});
        lista->AdicionaUsuario(std::move(u));
    }
    objColUsuarioBiometrico = std::move(lista);
}

void TAprovacaoBase::PDigitalCapturada(TSenhaBiometrica *ASender, const QString &AMensagem)
{
    TSenhaBiometrica *leitor = objSenhaBiometrica();
    if (!leitor)
        return;
    static const TColecaoUsuarioBiometrico vazia;
    // The candidate is ours and goes when this block ends, whatever happens.
    const std::unique_ptr<TUsuarioBiometrico> candidato =
        leitor->FVerificaUsuario(objColUsuarioBiometrico ? *objColUsuarioBiometrico : vazia);
    if (!candidato) {
        lbMensagemSenhaBiometrica->clear();
        TMessageUtil::Alerta(QStringLiteral("Permissão não concedida."));
        return;
    }
    // The finger stands for the password: the stored password is never decoded into the box.
    if (!AprovaDigital(candidato->Usuario(), AMensagem))
        lbMensagemSenhaBiometrica->setText(QStringLiteral("Não foi possível validar usuário."));
}

void TAprovacaoBase::BtReativarLeitorClick()
{
    PReativaLeitor();
}

void TAprovacaoBase::PReativaLeitor()
{
    if (OcultaMensagemAoReativar())
        lbMensagemSenhaBiometrica->hide();
    LbAguardaLeitor->show();
    BtReativarLeitor->setEnabled(false);
    QApplication::processEvents();
    struct TFinal {
        TAprovacaoBase *f;
        ~TFinal()
        {
            if (f->EdUsuario->isVisible() && f->EdUsuario->isEnabled())
                f->EdUsuario->setFocus();
            f->LbAguardaLeitor->hide();
            f->lbMensagemSenhaBiometrica->show();
            f->BtReativarLeitor->setEnabled(true);
        }
    } final{this};
    TSenhaBiometrica *leitor = objSenhaBiometrica();
    if (!leitor) {
        TMessageUtil::Alerta(QStringLiteral("Não foi encontrado leitor biométrico para ativar.") + kCr +
                             QStringLiteral("Verifique se o leitor esta instalado corretamente e reinicie o sistema."));
        return;
    }
    if (leitor->ReAtivarLeitor()) {
        PIniciaLeitor();
        AvisoReativacao(QStringLiteral("Reativação feita com sucesso."));
    } else {
        AvisoReativacao(QStringLiteral("Reativação não realizada.") + kCr +
                        QStringLiteral("Verifique se o leitor esta instalado corretamente."));
    }
}

bool TAprovacaoBase::FormKeyDown(QKeyEvent *Key)
{
    MKey = Key->key();
    switch (Key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // A button takes Enter as its click; elsewhere Enter walks to the next control.
        if (auto *botao = qobject_cast<QPushButton *>(focusWidget())) {
            botao->click();
            return true;
        }
        focusNextChild();
        return true;
    case Qt::Key_Escape:
        if (!EdUsuario->text().isEmpty() || !EdSenha->text().isEmpty()) {
            EdUsuario->clear();
            EdSenha->clear();
        } else {
            reject();
        }
        return true;
    case Qt::Key_Up: focusPreviousChild(); return true;
    case Qt::Key_F2:
        if (PanelBiometria->isVisible()) {
            PReativaLeitor();
            return true;
        }
        return false;
    default: return false;
    }
}

void TAprovacaoBase::FormKeyUp(QKeyEvent *)
{
    MKey = 0;
}

void TAprovacaoBase::Executa(const std::function<void()> &acao)
{
    try {
        acao();
    } catch (const std::exception &e) {
        TMessageUtil::Erro(Rtl::ExceptionMessage(e), this);
    }
}

void TAprovacaoBase::InstalaFiltroTeclas()
{
    installEventFilter(this);
    for (QWidget *w : findChildren<QWidget *>())
        w->installEventFilter(this);
}

bool TAprovacaoBase::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        bool tratada = false;
        Executa([&] { tratada = FormKeyDown(static_cast<QKeyEvent *>(event)); });
        return tratada;
    }
    if (event->type() == QEvent::KeyRelease)
        FormKeyUp(static_cast<QKeyEvent *>(event));
    return QDialog::eventFilter(watched, event);
}

} // namespace AprovacaoBase
