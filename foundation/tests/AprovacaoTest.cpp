// The supervisor approval dialogs on the offscreen platform, against a real database: typed logins and
// passwords, the discount, term and parameter rules, the wrong-password pause, and a simulated fingerprint
// reader laying scripted fingers (matches and misses).
#include <gtest/gtest.h>
#include "foundation/approval/SenhaAlcada.h"
#include "foundation/approval/SenhaLiberacao.h"
#include "foundation/session/USessao.h"
#include "foundation/connection/Util.Conexao.h"
#include "foundation/funcoes/funcoes.Acesso.h"
#include "foundation/funcoes/funcoes.Texto.h"
#include "parameters/ParametrosBO.h"
#include "platform/db/Db.h"
#include "platform/os/Os.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/LeitorBiometricoSimulado.h"
#include "tests/support/TestSupport.h"
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QThread>
#include <QTimer>

using ClassSenhaBiometrica::setObjSenhaBiometrica;
using SenhaAlcada::TFSenhaAlcada;
using SenhaLiberacao::TFSenhaLiberacao;
using TestSupport::TLeitorBiometricoSimulado;

namespace {

struct TUsuario {
    QString Login;
    QString Senha;
    QString Ativo = QStringLiteral("S");
    QString Gerente = QStringLiteral("N");
    QString Digital; // the same template in the three columns; empty: none
};

class Aprovacao : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        TestSupport::EnsureApplication(true);
        Util::Conexao::TConexao::get().DefineParametrosConexaoTemp(DatabasePath(), "SYSDBA", "masterkey");
        Os::SetSetting(QStringLiteral("SenhaAlcadaEsperaSegundos"), QStringLiteral("0"));
        Insere({QStringLiteral("GER"), QStringLiteral("segredo1"), QStringLiteral("S"), QStringLiteral("S"),
                QStringLiteral("DEDO-GER")});
        Insere({QStringLiteral("OPER"), QStringLiteral("abc"), QStringLiteral("S"), QStringLiteral("N"),
                QStringLiteral("DEDO-OPER")});
        Insere({QStringLiteral("VELHO"), QStringLiteral("abc"), QStringLiteral("N"), QStringLiteral("S"),
                QStringLiteral("DEDO-VELHO")});
        Insere({QStringLiteral("SEMDEDO"), QStringLiteral("abc"), QStringLiteral("S"), QStringLiteral("S")});
    }
    void TearDown() override
    {
        setObjSenhaBiometrica(nullptr);
        Os::SetSetting(QStringLiteral("SenhaAlcadaEsperaSegundos"), QString());
        Util::Conexao::TConexao::Finaliza();
        TDatabaseTest::TearDown();
    }

    static Db::TConnection *Shared() { return Util::Conexao::TConexao::get().getConn(); }
    static void Executa(const QString &sql) { Shared()->ExecSQL(sql); }

    static void Insere(const TUsuario &u)
    {
        Db::TQuery q(Shared());
        q.SQL().setText("insert into CADUSUA (USUARIO, SENHA, ATIVO, GERENTE, DIGITAL1, DIGITAL2, DIGITAL3) "
                        "values (:U, :S, :A, :G, :D, :D2, :D3)");
        q.ParamByName("U").setAsString(u.Login);
        q.ParamByName("S").setAsString(funcoes::CodificaCodigosASCII(u.Senha, 8));
        q.ParamByName("A").setAsString(u.Ativo);
        q.ParamByName("G").setAsString(u.Gerente);
        for (const char *p : {"D", "D2", "D3"})
            q.ParamByName(p).setAsString(u.Digital);
        q.ExecSQL();
    }

    // PARACAD's one row, with a reader model when asked.
    static void Parametros(const QString &modeloLeitor, const QString &prazoMedio = QStringLiteral("NULL"))
    {
        Executa("delete from PARACAD");
        Executa(QStringLiteral("insert into PARACAD (MODELOLEITORDIGITAL, PRAZOMEDIOORC) values ('%1', %2)")
                    .arg(modeloLeitor, prazoMedio));
    }

    static TLeitorBiometricoSimulado *InstalaLeitor()
    {
        auto leitor = std::make_unique<TLeitorBiometricoSimulado>();
        TLeitorBiometricoSimulado *l = leitor.get();
        setObjSenhaBiometrica(std::move(leitor));
        return l;
    }

    // Types login and password and presses OK.
    template <typename F> static void Digita(F &f, const QString &login, const QString &senha)
    {
        f.EdUsuario->setText(login);
        f.EdSenha->setText(senha);
        f.BtOk->click();
    }

    static void Tecla(QWidget *alvo, int codigo)
    {
        QKeyEvent ev(QEvent::KeyPress, codigo, Qt::NoModifier);
        QApplication::sendEvent(alvo, &ev);
        QKeyEvent solta(QEvent::KeyRelease, codigo, Qt::NoModifier);
        QApplication::sendEvent(alvo, &solta);
    }
};

// ---- the full dialog, typed

TEST_F(Aprovacao, TypedLoginWithDefaultInputsNeedsAnActiveManagerWithThePassword)
{
    struct Caso {
        const char *login, *senha, *mensagem;
        bool aprovado;
        bool usuarioVazio, senhaVazia;
    } casos[] = {
        {"NINGUEM", "abc", "Usuário não cadastrado!", false, true, false},
        {"VELHO", "abc", "Usuário informado não está ativo.", false, true, true},
        {"GER", "SEGREDO1", "Senha inválida!", false, false, true},
        {"GER", "segredo12", "Senha inválida!", false, false, true}, // the stored form holds 8 characters
        {"OPER", "abc", "O usuário não é um gerente!", false, false, false},
        {"GER ", "  segredo1 ", "", true, false, false},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QString(c.login + QStringLiteral("/") + c.senha).toStdString());
        Ui::TScriptedAnswerer respostas;
        TFSenhaAlcada f;
        f.show();
        Digita(f, QString::fromUtf8(c.login), QString::fromUtf8(c.senha));
        EXPECT_EQ(f.MLiberado, c.aprovado);
        EXPECT_EQ(respostas.LastText(), QString::fromUtf8(c.mensagem));
        if (!c.aprovado) {
            EXPECT_TRUE(f.isVisible()); // stays open for another try
            EXPECT_EQ(f.EdUsuario->text().isEmpty(), c.usuarioVazio);
            EXPECT_EQ(f.EdSenha->text().isEmpty(), c.senhaVazia);
        } else {
            EXPECT_FALSE(f.isVisible());
            EXPECT_EQ(f.MUsuLibera, "GER "); // exactly as typed
            EXPECT_TRUE(f.EdSenha->text() == "  segredo1 ");
        }
    }
}

TEST_F(Aprovacao, DiscountIsCheckedAgainstTheApproversLimitForTheTerm)
{
    Executa("update CADUSUA set PERCDESCMAX = 5, PERCDESCMAXCART = 2 where USUARIO = 'GER'");
    struct Caso {
        double valor;
        const char *prazo;
        bool aprovado;
        double limite;
    } casos[] = {
        {10, "", true, 5},     // 5% of 200: at the limit
        {10.02, "", false, 5}, // 5.01%
        {10, "CARTÃO DE CRÉDITO", false, 2},
        {4, "CARTAO DE CREDITO", true, 2},
        {10, "Cartão de Crédito", true, 5}, // other letter case: the ordinary limit
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(
            QString(QString::number(c.valor) + QStringLiteral(" ") + QString::fromUtf8(c.prazo)).toStdString());
        Ui::TScriptedAnswerer respostas;
        TFSenhaAlcada f;
        f.MVendaTroca = QStringLiteral("V");
        f.MTotalOrc = 200;
        f.MDescValor = c.valor;
        f.MPrazo = QString::fromUtf8(c.prazo);
        f.show();
        Digita(f, "GER", "segredo1");
        EXPECT_EQ(f.MLiberado, c.aprovado);
        EXPECT_DOUBLE_EQ(f.MDescPercMax, c.limite);
        if (!c.aprovado) {
            EXPECT_EQ(respostas.LastText(),
                      "O percentual de total de descontos é maior que o percentual máximo de "
                      "descontos do usuário!");
            EXPECT_EQ(respostas.Dialogs().back().Type, Ui::TMsgDlgType::mtInformation);
            EXPECT_EQ(f.EdUsuario->text(), "GER"); // nothing emptied
        }
    }
}

TEST_F(Aprovacao, AverageTermLimitComesFromTheParametersUnlessTheApproverHasOne)
{
    Parametros(QString(), QStringLiteral("30"));
    struct Caso {
        int prazoUsuario;
        double pedido;
        bool aprovado;
    } casos[] = {{0, 30, true}, {0, 31, false}, {45, 31, true}, {45, 46, false}};
    for (const Caso &c : casos) {
        SCOPED_TRACE(
            QString(QString::number(c.prazoUsuario) + QStringLiteral("/") + QString::number(c.pedido)).toStdString());
        Executa(QStringLiteral("update CADUSUA set PRAZOMEDIOMAX = %1 where USUARIO = 'GER'").arg(c.prazoUsuario));
        Ui::TScriptedAnswerer respostas;
        TFSenhaAlcada f;
        f.MVendaTroca = QStringLiteral("V");
        f.MPrazoMedio = c.pedido;
        f.show();
        Digita(f, "GER", "segredo1");
        EXPECT_EQ(f.MLiberado, c.aprovado);
        if (!c.aprovado)
            EXPECT_EQ(respostas.LastText(), "O prazo médio é superior ao autorizado para este usuário!");
    }
}

TEST_F(Aprovacao, ExchangeAndManagerRulesOfEachOperation)
{
    Executa("update CADUSUA set LIBERATROCA = 'N' where USUARIO = 'GER'");
    Executa("update CADUSUA set LIBERATROCA = 'S', LIBERANFDEVOLUCAOCOMDIFERENCA = 1 where USUARIO = 'OPER'");
    struct Caso {
        const char *login, *senha, *vendaTroca, *regra;
        bool devNF, gerenteBasta;
        const char *mensagem; // empty: approved
    } casos[] = {
        {"GER", "segredo1", "T", "", false, false,
         "O usuário não tem permissão para liberar troca.\rVerifique as configurações de usuário."},
        {"GER", "segredo1", "T", "S", false, false,
         "Esse usuário não tem permissão para liberação de desconto de troca!"},
        {"OPER", "abc", "", "", true, false, ""},   // return invoice right without being a manager
        {"OPER", "abc", "", "", false, true, ""},   // MGerente waives the manager check
        {"OPER", "abc", "V", "", false, false, ""}, // exchange right suffices for a sale
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QString(QString::fromUtf8(c.login) + c.vendaTroca + c.regra).toStdString());
        Ui::TScriptedAnswerer respostas;
        TFSenhaAlcada f;
        f.MVendaTroca = QString::fromUtf8(c.vendaTroca);
        f.MRegraAlternativa = QString::fromUtf8(c.regra);
        f.vLiberaDevNF = c.devNF;
        f.MGerente = c.gerenteBasta;
        f.show();
        Digita(f, c.login, c.senha);
        EXPECT_EQ(f.MLiberado, *c.mensagem == 0);
        EXPECT_EQ(respostas.LastText(), QString::fromUtf8(c.mensagem));
    }
}

TEST_F(Aprovacao, ParameterModeChecksTheNamedRightOfAnActiveUser)
{
    Executa("update CADUSUA set ESTORNAPAGTODIGITAL = 1 where USUARIO in ('GER', 'VELHO')");
    struct Caso {
        const char *parametro, *login, *senha, *mensagem;
    } casos[] = {
        {"estornapagtodigital", "OPER", "abc", "Usuário não autorizado a realizar estorno de pagamento digital!"},
        {"estornapagtodigital", "GER", "segredo1", ""},
        {"CANCELAFATURAMENTOAPOSPRAZO", "GER", "segredo1",
         "Usuário não autorizado a realizar cancelamento fora do prazo!"},
        {"QUALQUERCOISA", "OPER", "abc", ""}, // login and password suffice
        {"QUALQUERCOISA", "OPER", "ABC", "Senha inválida!"},
        {"estornapagtodigital", "VELHO", "abc", "Usuário informado não está ativo."},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(QString(QString::fromUtf8(c.parametro) + QStringLiteral("/") + c.login).toStdString());
        Ui::TScriptedAnswerer respostas;
        TFSenhaAlcada f;
        QString titulo;
        QTimer::singleShot(0, &f, [&] {
            titulo = f.windowTitle();
            Digita(f, c.login, c.senha);
            if (f.isVisible())
                f.BtCancelar->click();
        });
        f.AbrirComParametro(QString::fromUtf8(c.parametro));
        EXPECT_EQ(titulo, "Senha de autorização");
        EXPECT_EQ(f.MLiberado, *c.mensagem == 0);
        EXPECT_EQ(respostas.LastText(), QString::fromUtf8(c.mensagem));
    }
}

TEST_F(Aprovacao, PriceChangeNeedsTheApproverInTheCompanysDavList)
{
    Executa("insert into FILIAIS (CODEMPRESA, NOMEEMPRESA) values ('01', 'Loja')");
    Executa("insert into PARAMDAV (CODEMPRESA) values ('01')");
    Executa("insert into USUARIOALTERAPRECODAV (CODEMPRESA, USUARIO) values ('01', 'GER')");
    Executa("insert into USUARIOALTERAPRECODAV (CODEMPRESA, USUARIO) values ('02', 'OPER')");
    Executa("update CADUSUA set GERENTE = 'S' where USUARIO = 'OPER'");
    USessao::TSessao::Finaliza();
    ParametrosBO::TParametrosBO::DestroyInstancia();
    USessao::TSessao::get().DefineFilialLogada("01");
    struct TFim {
        ~TFim()
        {
            USessao::TSessao::Finaliza();
            ParametrosBO::TParametrosBO::DestroyInstancia();
        }
    } fim;
    struct Caso {
        const char *login, *senha;
        bool aprovado;
    } casos[] = {{"GER", "segredo1", true}, {"OPER", "abc", false}}; // OPER is listed for another company
    for (const Caso &c : casos) {
        SCOPED_TRACE(QString(c.login).toStdString());
        Ui::TScriptedAnswerer respostas;
        TFSenhaAlcada f;
        f.setValidacaoPreco(true);
        f.show();
        Digita(f, c.login, c.senha);
        EXPECT_EQ(f.MLiberado, c.aprovado);
        if (!c.aprovado) {
            EXPECT_EQ(respostas.LastText(), "Usuário não autorizado a alterar preço de produto!");
            EXPECT_TRUE(f.EdUsuario->text().isEmpty());
            EXPECT_TRUE(f.EdSenha->text().isEmpty());
        }
    }
}

TEST_F(Aprovacao, FingerOnlyLayoutWhenAReaderIsConfigured)
{
    TFSenhaAlcada semLeitor; // PARACAD without a reader model: typing stays
    semLeitor.show();
    semLeitor.PHabilitaDigitacaoBiometria(false, true);
    EXPECT_TRUE(semLeitor.EdUsuario->isVisible());
    EXPECT_FALSE(semLeitor.PanelSomenteBiometria->isVisible());

    Parametros(QStringLiteral("1"));
    TFSenhaAlcada f;
    f.show();
    f.PHabilitaDigitacaoBiometria(false, true);
    for (QWidget *w : {static_cast<QWidget *>(f.LbUsuario), static_cast<QWidget *>(f.EdUsuario),
                       static_cast<QWidget *>(f.LbSenha), static_cast<QWidget *>(f.EdSenha)})
        EXPECT_FALSE(w->isVisible()) << w->objectName().toStdString();
    ASSERT_TRUE(f.PanelSomenteBiometria->isVisible());
    EXPECT_EQ(f.PanelSomenteBiometria->y(), 0);
    EXPECT_EQ(f.PanelSomenteBiometria->height(), f.Bevel->y() - 2);
    EXPECT_EQ(f.Label3->text(), "Esta operação requer acesso biométrico.");
    f.PHabilitaDigitacaoBiometria(true, true);
    EXPECT_TRUE(f.EdSenha->isVisible());
    EXPECT_FALSE(f.PanelSomenteBiometria->isVisible());
    f.PHabilitaDigitacaoBiometria(false, false); // without checking the parameter: finger only
    EXPECT_FALSE(f.EdSenha->isVisible());
}

TEST_F(Aprovacao, EscapeEmptiesTheBoxesFirstAndThenCloses)
{
    TFSenhaAlcada f;
    f.show();
    f.EdSenha->setText("x");
    Tecla(f.EdUsuario, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.EdUsuario->text().isEmpty());
    EXPECT_TRUE(f.EdSenha->text().isEmpty());
    Tecla(f.EdUsuario, Qt::Key_Escape);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.MLiberado);
}

TEST_F(Aprovacao, ThreeWrongPasswordsPauseTypedTries)
{
    Os::SetSetting(QStringLiteral("SenhaAlcadaEsperaSegundos"), QStringLiteral("1"));
    Ui::TScriptedAnswerer respostas;
    {
        TFSenhaAlcada f; // a right password clears what earlier tries counted
        f.show();
        Digita(f, "GER", "segredo1");
        ASSERT_TRUE(f.MLiberado);
    }
    TFSenhaAlcada f;
    f.show();
    for (int i = 0; i < 3; ++i)
        Digita(f, "GER", "errada");
    Digita(f, "GER", "segredo1");
    EXPECT_FALSE(f.MLiberado);
    EXPECT_TRUE(respostas.LastText().startsWith("Senha inválida digitada 3 vezes seguidas."));
    {
        TFSenhaAlcada outro; // a new dialog waits as well
        outro.show();
        Digita(outro, "GER", "segredo1");
        EXPECT_FALSE(outro.MLiberado);
    }
    QThread::msleep(1100);
    Digita(f, "GER", "segredo1");
    EXPECT_TRUE(f.MLiberado);
}

TEST_F(Aprovacao, WithoutAReaderModelTypingOnlyAtTheReducedHeight)
{
    InstalaLeitor();
    Parametros(QString());
    TFSenhaAlcada f;
    f.show();
    EXPECT_FALSE(f.PanelBiometria->isVisible());
    EXPECT_EQ(f.height(), TFSenhaAlcada::kAltura - f.PanelBiometria->height());
    EXPECT_EQ(f.ColUsuarioBiometrico(), nullptr);
}

// ---- the full dialog, fingerprints

TEST_F(Aprovacao, RecognisedFingerApprovesWithoutRevealingThePassword)
{
    TLeitorBiometricoSimulado *leitor = InstalaLeitor();
    Parametros(QStringLiteral("1"));
    Ui::TScriptedAnswerer respostas;
    TFSenhaAlcada f;
    f.show();
    ASSERT_TRUE(f.PanelBiometria->isVisible());
    EXPECT_EQ(f.height(), TFSenhaAlcada::kAltura);
    EXPECT_EQ(f.lbMensagemSenhaBiometrica->text(), "Leitor biométrico ativado.");
    EXPECT_EQ(leitor->UltimoStatusPedido, ClassSenhaBiometrica::sVerificando);
    ASSERT_NE(f.ColUsuarioBiometrico(), nullptr);
    EXPECT_EQ(f.ColUsuarioBiometrico()->Count(), 3); // SEMDEDO has no templates

    leitor->ColocaDedo("DEDO-DESCONHECIDO");
    EXPECT_EQ(respostas.LastText(), "Permissão não concedida.");
    EXPECT_TRUE(f.isVisible());

    leitor->ColocaDedo("DEDO-VELHO"); // an inactive user's finger
    EXPECT_FALSE(f.MLiberado);
    EXPECT_EQ(f.lbMensagemSenhaBiometrica->text(), "Não foi possível validar usuário.");

    f.EdSenha->setText("x");
    leitor->ColocaDedo("DEDO-GER");
    EXPECT_TRUE(f.MLiberado);
    EXPECT_EQ(f.MUsuLibera, "GER");
    EXPECT_TRUE(f.EdSenha->text().isEmpty());
    EXPECT_EQ(f.lbMensagemSenhaBiometrica->text(), leitor->MensagemCaptura);
    // Closing let go of the reader.
    EXPECT_FALSE(leitor->OnAfterCapture());
    EXPECT_EQ(leitor->Status(), ClassSenhaBiometrica::sNone);
    EXPECT_EQ(f.ColUsuarioBiometrico(), nullptr);
}

TEST_F(Aprovacao, FingerInParameterModeNeedsTheRightAsTheTypedLoginDoes)
{
    TLeitorBiometricoSimulado *leitor = InstalaLeitor();
    Parametros(QStringLiteral("1"));
    Ui::TScriptedAnswerer respostas;
    TFSenhaAlcada f;
    QTimer::singleShot(0, &f, [&] {
        leitor->ColocaDedo("DEDO-GER"); // no ESTORNAPAGTODIGITAL right
        EXPECT_EQ(respostas.LastText(), "Usuário não autorizado a realizar estorno de pagamento digital!");
        Executa("update CADUSUA set ESTORNAPAGTODIGITAL = 1 where USUARIO = 'OPER'");
        leitor->ColocaDedo("DEDO-OPER");
    });
    f.AbrirComParametro("ESTORNAPAGTODIGITAL");
    EXPECT_TRUE(f.MLiberado);
    EXPECT_EQ(f.MUsuLibera, "OPER");
}

TEST_F(Aprovacao, ReaderThatWillNotStartLeavesTypingAndF2TriesAgain)
{
    TLeitorBiometricoSimulado *leitor = InstalaLeitor();
    leitor->LigaComSucesso = false;
    Parametros(QStringLiteral("1"));
    Ui::TScriptedAnswerer respostas;
    TFSenhaAlcada f;
    f.show();
    EXPECT_FALSE(f.PanelBiometria->isVisible());
    EXPECT_EQ(f.lbMensagemSenhaBiometrica->text(), "Não foi possível ativar o leitor(Tecle F2 para tentar novamente.)");

    leitor->ErroAoLigar = QStringLiteral("porta fechada");
    f.PanelBiometria->show();
    Tecla(f.EdUsuario, Qt::Key_F2);
    EXPECT_TRUE(respostas.LastText().startsWith("Erro de comunicação com o leitor biométrico."));
    EXPECT_TRUE(respostas.LastText().endsWith("Erro: porta fechada"));
    EXPECT_TRUE(f.BtReativarLeitor->isEnabled());

    leitor->ErroAoLigar.clear();
    leitor->LigaComSucesso = true;
    Tecla(f.EdUsuario, Qt::Key_F2);
    EXPECT_EQ(respostas.LastText(), "Reativação feita com sucesso.");
    EXPECT_TRUE(f.PanelBiometria->isVisible());
    EXPECT_TRUE(f.BtReativarLeitor->isEnabled());
    EXPECT_TRUE(f.LbAguardaLeitor->isHidden());
}

// ---- the short dialog

TEST_F(Aprovacao, ShortDialogGivesOneAttemptPerShowing)
{
    struct Caso {
        bool gerente;
        const char *login, *senha, *mensagem;
    } casos[] = {
        {false, "OPER", "ABC", "Senha inválida!"},
        {false, "VELHO", "abc", "Usuário inativo!"},
        {false, "NINGUEM", "abc", "Usuário não cadastrado!"},
        {true, "OPER", "abc", "O usuário não é um gerente!"},
        {false, " OPER ", "abc", ""},
        {true, "GER", "segredo1", ""},
    };
    TFSenhaLiberacao f;
    for (const Caso &c : casos) {
        SCOPED_TRACE(QString(QString::fromUtf8(c.login) + QStringLiteral("/") + c.senha).toStdString());
        Ui::TScriptedAnswerer respostas;
        funcoes::OperacaoCancelada = true;
        f.MGerente = c.gerente;
        f.show();
        EXPECT_TRUE(f.EdUsuario->text().isEmpty()); // a fresh attempt
        EXPECT_TRUE(f.EdSenha->text().isEmpty());
        Digita(f, c.login, c.senha);
        EXPECT_FALSE(f.isVisible());
        EXPECT_EQ(respostas.LastText(), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(f.MLiberado, *c.mensagem == 0);
        if (f.MLiberado) {
            EXPECT_EQ(f.vUsuarioLib, QString::fromUtf8(c.login).trimmed());
            EXPECT_FALSE(funcoes::OperacaoCancelada);
        }
    }
}

TEST_F(Aprovacao, ShortDialogFingerAndAReaderOutlivingTheDialog)
{
    TLeitorBiometricoSimulado *leitor = InstalaLeitor();
    Parametros(QStringLiteral("1"));
    Ui::TScriptedAnswerer respostas;
    leitor->IniciaCaptura(ClassSenhaBiometrica::sComparando);
    {
        TFSenhaLiberacao f;
        f.MGerente = true;
        f.show();
        ASSERT_TRUE(f.PanelBiometria->isVisible());
        EXPECT_EQ(f.height(), TFSenhaLiberacao::kAltura);
        EXPECT_EQ(leitor->Status(), ClassSenhaBiometrica::sComparando); // capture mode left as it was
        EXPECT_EQ(f.ColUsuarioBiometrico()->Count(), 2);                // managers with templates: GER, VELHO
        leitor->ColocaDedo("DEDO-OPER");
        EXPECT_EQ(respostas.LastText(), "Permissão não concedida.");
        leitor->ColocaDedo("DEDO-GER");
        EXPECT_TRUE(f.MLiberado);
        EXPECT_EQ(f.vUsuarioLib, "GER");
        EXPECT_TRUE(f.EdSenha->text().isEmpty());
    }
    // The dialog is gone but the reader kept its handler: a finger now reaches nothing.
    respostas.Clear();
    leitor->ColocaDedo("DEDO-GER");
    EXPECT_EQ(respostas.Count(), 0);
}

} // namespace
