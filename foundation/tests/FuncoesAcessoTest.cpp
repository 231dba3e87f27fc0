#include "foundation/funcoes/funcoes.h"
#include "foundation/helpers/Util.Criptografia.h"
#include "platform/db/ClientDataSet.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"
#include <QApplication>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QKeyEvent>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>

namespace {

class FuncoesAcessoTest : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        TestSupport::EnsureApplication(true);
        FUsuario = funcoes::UsuarioAtual;
        FConsulta = funcoes::UsuarioApenasConsulta;
        funcoes::DescritorTransacao = {};
    }
    void TearDown() override
    {
        funcoes::UsuarioAtual = FUsuario;
        funcoes::UsuarioApenasConsulta = FConsulta;
        if (Conn().InTransaction())
            Conn().Rollback();
        TDatabaseTest::TearDown();
    }

    void Executa(const QString &sql) { Conn().ExecSQL(sql); }

    int ContaPaises()
    {
        Db::TQuery q(&Conn());
        q.SQL().setText("select count(*) from PAISES where CODPAIS = '9999'");
        q.Open();
        return q.Fields(0).AsInteger();
    }

    // The logged user's windows as CarregaNivelAcessoForm leaves them.
    void CarregaComNiveis()
    {
        funcoes::CarregaAcessos(Conn());
        Db::TClientDataSet &t = *funcoes::TabelaAcessos();
        t.AppendRecord({QStringLiteral("FCADCLI"), QStringLiteral("3")});
        t.AppendRecord({QStringLiteral("FCADPROD"), QStringLiteral("2")});
        t.AppendRecord({QStringLiteral("FPDVNFISC"), QStringLiteral("3")});
        t.AppendRecord({QStringLiteral("FCONSULTA"), QStringLiteral("1")});
    }

    static bool ConsultaSim() { return true; }

    QString FUsuario;
    funcoes::TUsuarioApenasConsulta FConsulta = nullptr;
};

TEST_F(FuncoesAcessoTest, CarregaAcessosLeAsTabelasDoUsuarioEComecaSemJanelas)
{
    Executa("insert into CADUSUA (USUARIO, ATIVO, ALFA) values ('JOAO', 'S', 'X1')");
    Executa("insert into ACESSOS (USUARIO, OPCAOMENU, NIVELACESS) values ('JOAO', 'CADCLI', '2')");
    Executa("insert into ACESSOS (USUARIO, OPCAOMENU, NIVELACESS) values ('JOAO', 'CADPROD', '0')");

    funcoes::CarregaAcessos(Conn());
    ASSERT_NE(funcoes::TabelaAcessos(), nullptr);
    EXPECT_TRUE(funcoes::TabelaAcessos()->Active());
    EXPECT_TRUE(funcoes::TabelaAcessos()->IsEmpty());
    EXPECT_EQ(funcoes::TabelaAcessos()->FieldByName(u"FORM").Size(), 50);
    EXPECT_EQ(funcoes::TabelaAcessos()->FieldByName(u"NIVEL").Size(), 1);

    ASSERT_NE(funcoes::QueryAcessos(), nullptr);
    EXPECT_EQ(funcoes::QueryAcessos()->RecordCount(), 2);
    EXPECT_TRUE(funcoes::QueryAcessos()->Locate("USUARIO;OPCAOMENU", QVariantList{"JOAO", "CADCLI"}));
    EXPECT_EQ(funcoes::QueryAcessos()->FieldByName(u"NIVELACESS").AsString(), "2");
    ASSERT_NE(funcoes::QueryCadUsua(), nullptr);
    EXPECT_TRUE(funcoes::QueryCadUsua()->Locate("USUARIO", "JOAO"));
    EXPECT_EQ(funcoes::QueryCadUsua()->FieldByName(u"ALFA").AsString(), "X1");

    // Loading again starts the user's windows afresh.
    funcoes::TabelaAcessos()->AppendRecord({QStringLiteral("FCADCLI"), QStringLiteral("2")});
    funcoes::CarregaAcessos(Conn());
    EXPECT_TRUE(funcoes::TabelaAcessos()->IsEmpty());
}

TEST_F(FuncoesAcessoTest, CarregaAcessosComFalhaMantemOQueJaEstavaCarregado)
{
    CarregaComNiveis();
    Executa("drop table ACESSOS");
    EXPECT_THROW(funcoes::CarregaAcessos(Conn()), Db::EDatabaseError);
    QString nivel;
    funcoes::RetornaNivelAcesso("fCadCli", nivel);
    EXPECT_EQ(nivel, "3");
}

TEST_F(FuncoesAcessoTest, RetornaNivelAcessoPeloNomeEmMaiusculas)
{
    CarregaComNiveis();
    struct Caso {
        const char *janela;
        const char *nivel;
    } casos[] = {
        {"FCADCLI", "3"}, {"fCadCli", "3"}, {"FCadProd", "2"}, {"FSEMLINHA", "0"}, {"", "0"},
    };
    for (const auto &c : casos) {
        QString nivel = "x";
        funcoes::RetornaNivelAcesso(c.janela, nivel);
        EXPECT_EQ(nivel, c.nivel) << c.janela;
    }
}

TEST_F(FuncoesAcessoTest, RetornaNivelAcessoFormPorUsuarioEConsultaApenas)
{
    Executa("insert into CADUSUA (USUARIO, ATIVO) values ('ADMIN', 'S')");
    Executa("insert into CADUSUA (USUARIO, ATIVO) values ('MESTRE', 'N')");
    Executa("insert into CADUSUA (USUARIO, ATIVO) values ('JOAO', 'S')");
    CarregaComNiveis();
    struct Caso {
        const char *usuario;
        bool apenasConsulta;
        const char *janela;
        const char *nivel;
    } casos[] = {
        {"ADMIN", false, "FSEMLINHA", "3"},
        {"MESTRE", false, "FCONSULTA", "1"}, // inactive: only its own level
        {"ADMIN", true, "FCADCLI", "1"},
        // Only the exact upper-case names are the privileged users.
        {"admin", false, "FCADPROD", "2"},
        {"Mestre", false, "FSEMLINHA", "0"},
        {"JOAO", false, "FCADCLI", "3"},
        {"JOAO", true, "FCADCLI", "1"},
        {"JOAO", true, "FCADPROD", "1"},
        {"JOAO", true, "FCONSULTA", "1"},
        {"JOAO", true, "FPDVNFISC", "3"},
        {"JOAO", true, "FSEMLINHA", "0"},
    };
    for (const auto &c : casos) {
        funcoes::UsuarioAtual = c.usuario;
        funcoes::UsuarioApenasConsulta = c.apenasConsulta ? &ConsultaSim : nullptr;
        QWidget janela;
        janela.setObjectName(c.janela);
        QString nivel;
        funcoes::RetornaNivelAcessoForm(&janela, nivel);
        EXPECT_EQ(nivel, c.nivel) << c.usuario << " " << c.apenasConsulta << " " << c.janela;
    }

    // Inactive or missing, the built-in logins are ordinary: the window's own level.
    Executa("update CADUSUA set ATIVO = 'N' where USUARIO = 'MESTRE'");
    Executa("delete from CADUSUA where USUARIO = 'ADMIN'");
    CarregaComNiveis();
    funcoes::UsuarioApenasConsulta = nullptr;
    for (const char *usuario : {"ADMIN", "MESTRE"}) {
        funcoes::UsuarioAtual = usuario;
        QWidget janela;
        janela.setObjectName("FSEMLINHA");
        QString nivel;
        funcoes::RetornaNivelAcessoForm(&janela, nivel);
        EXPECT_EQ(nivel, "0") << usuario;
        janela.setObjectName("FCADPROD");
        funcoes::RetornaNivelAcessoForm(&janela, nivel);
        EXPECT_EQ(nivel, "2") << usuario;
    }
}

TEST_F(FuncoesAcessoTest, JanelaMdiSemAcessoTemOsBotoesDesabilitados)
{
    CarregaComNiveis();
    funcoes::UsuarioAtual = "JOAO";

    QMainWindow principal;
    auto *area = new QMdiArea(&principal);
    principal.setCentralWidget(area);

    const auto abreFilha = [&](const QString &nome) {
        auto *filha = new QWidget;
        filha->setObjectName(nome);
        new QPushButton("Gravar", filha);
        new QPushButton("Excluir", filha);
        QMdiSubWindow *sub = area->addSubWindow(filha);
        sub->show();
        area->setActiveSubWindow(sub);
        return filha;
    };
    const auto botoesHabilitados = [](QWidget *w) {
        int n = 0;
        for (QPushButton *b : w->findChildren<QPushButton *>())
            n += b->isEnabled() ? 1 : 0;
        return n;
    };

    principal.show();
    QWidget *permitida = abreFilha("FCADCLI");
    QString nivel;
    funcoes::RetornaNivelAcessoForm(permitida, nivel);
    EXPECT_EQ(nivel, "3");
    EXPECT_EQ(botoesHabilitados(permitida), 2);

    // Without a window the active MDI child is asked about.
    QWidget *fechada = abreFilha("FSEMLINHA");
    ASSERT_EQ(area->activeSubWindow()->widget(), fechada);
    funcoes::RetornaNivelAcessoForm(nullptr, nivel);
    EXPECT_EQ(nivel, "0");
    EXPECT_EQ(botoesHabilitados(fechada), 0);
    EXPECT_EQ(botoesHabilitados(permitida), 2);

    // A window that is not an MDI child keeps its buttons.
    QWidget solta;
    solta.setObjectName("FSEMLINHA");
    auto *botao = new QPushButton("Ok", &solta);
    funcoes::RetornaNivelAcessoForm(&solta, nivel);
    EXPECT_EQ(nivel, "0");
    EXPECT_TRUE(botao->isEnabled());
}

TEST_F(FuncoesAcessoTest, TransacaoAninhadaComOMesmoIdJuntaSeAPrimeira)
{
    funcoes::IniciaTransacao(Conn(), 7);
    ASSERT_TRUE(Conn().InTransaction());
    Executa("insert into PAISES (CODPAIS, NOMEPAIS) values ('9999', 'TESTE')");
    funcoes::IniciaTransacao(Conn(), 7); // joins
    EXPECT_EQ(funcoes::DescritorTransacao.TransactionID, 7);
    EXPECT_EQ(funcoes::DescritorTransacao.IsolationLevel, Db::TIsolation::xiReadCommitted);

    // Another id is a second start, which the connection refuses while one runs.
    EXPECT_THROW(funcoes::IniciaTransacao(Conn(), 8), Db::EDatabaseError);
    EXPECT_TRUE(Conn().InTransaction());

    funcoes::ConfirmaTransacao(Conn(), 7);
    EXPECT_FALSE(Conn().InTransaction());
    EXPECT_EQ(ContaPaises(), 1);

    // Nothing running: both end calls leave the descriptor as the commit left it.
    funcoes::ConfirmaTransacao(Conn(), 9);
    funcoes::CancelaTransacao(Conn(), 9);
    EXPECT_EQ(funcoes::DescritorTransacao.TransactionID, 7);
}

TEST_F(FuncoesAcessoTest, CancelaTransacaoDesfazOQueFoiGravado)
{
    funcoes::IniciaTransacao(Conn(), 0);
    Executa("insert into PAISES (CODPAIS, NOMEPAIS) values ('9999', 'TESTE')");
    funcoes::CancelaTransacao(Conn(), 0);
    EXPECT_FALSE(Conn().InTransaction());
    EXPECT_EQ(ContaPaises(), 0);

    // After the end a new start with the same id starts a new transaction.
    funcoes::IniciaTransacao(Conn(), 0);
    EXPECT_TRUE(Conn().InTransaction());
    funcoes::CancelaTransacao(Conn(), 0);
}

TEST_F(FuncoesAcessoTest, IdNegativoNuncaSeJuntaATransacaoEmCurso)
{
    funcoes::IniciaTransacao(Conn(), -1);
    EXPECT_THROW(funcoes::IniciaTransacao(Conn(), -1), Db::EDatabaseError);
    funcoes::CancelaTransacao(Conn(), -1);
}

// Types the text as the user would, key by key.
void Digita(QWidget *w, const QString &texto)
{
    for (QChar c : texto) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &release);
    }
}

// Runs `acao` on the password box once it is shown.
void NaCaixa(std::function<void(QWidget &)> acao, bool &abriu)
{
    abriu = false;
    QTimer::singleShot(0, [acao, &abriu] {
        QWidget *caixa = QApplication::activeModalWidget();
        if (!caixa) {
            ADD_FAILURE() << "a caixa não abriu";
            return;
        }
        abriu = true;
        acao(*caixa);
    });
}

TEST_F(FuncoesAcessoTest, InputBoxSenhaOkDevolveOTextoEmMaiusculas)
{
    bool abriu = false;
    NaCaixa(
        [](QWidget &caixa) {
            EXPECT_EQ(caixa.windowTitle(), "Senha");
            auto *edit = caixa.findChild<QLineEdit *>("Edit");
            ASSERT_NE(edit, nullptr);
            EXPECT_EQ(edit->echoMode(), QLineEdit::Password);
            EXPECT_EQ(edit->maxLength(), 255);
            EXPECT_EQ(edit->text(), "ANTIGA");
            EXPECT_EQ(edit->selectedText(), "ANTIGA");
            Digita(edit, "abc1"); // replaces the selection
            EXPECT_EQ(edit->text(), "ABC1");
            caixa.findChild<QPushButton *>("BtOk")->click();
        },
        abriu);
    QString valor = "antiga";
    EXPECT_TRUE(funcoes::InputBoxSenha("Senha", "Informe a senha:", valor));
    EXPECT_TRUE(abriu);
    EXPECT_EQ(valor, "ABC1");
}

TEST_F(FuncoesAcessoTest, InputBoxSenhaCanceladaNaoMudaOValor)
{
    bool abriu = false;
    NaCaixa(
        [](QWidget &caixa) {
            auto *cancelar = caixa.findChild<QPushButton *>("BtCancelar");
            ASSERT_NE(cancelar, nullptr);
            EXPECT_EQ(cancelar->text(), "Cancelar");
            Digita(caixa.findChild<QLineEdit *>("Edit"), "xyz");
            cancelar->click();
        },
        abriu);
    QString valor = "antiga";
    EXPECT_FALSE(funcoes::InputBoxSenha("Senha", "Informe a senha:", valor));
    EXPECT_TRUE(abriu);
    EXPECT_EQ(valor, "antiga");
}

TEST(FuncoesAcessoTexto, DecriptaStringDesfazOEmbaralhamento)
{
    const auto *cripto = Util::Criptografia::TCriptografia::get();
    for (const QString &texto : {QString("masterkey"), QString("S3nh@ Longa 123"), QString()}) {
        EXPECT_EQ(funcoes::DecriptaString(cripto->encriptaString(texto, 20)), texto);
        EXPECT_EQ(funcoes::DecriptaString(cripto->encriptaString(texto, 0)), texto);
    }
}

TEST(FuncoesAcessoTexto, InicioDaUnidade)
{
    // Before any test ran: the search helper exists and dates are day/month/year.
    EXPECT_NE(funcoes::Pesquisa, nullptr);
    EXPECT_EQ(Rtl::FormatSettings().ShortDateFormat, "dd/mm/yyyy");
    EXPECT_EQ(Rtl::FormatDateTime("ddddd", Rtl::EncodeDate(2026, 3, 5)), "05/03/2026");
}

TEST_F(FuncoesAcessoTest, DefineConexaoQuerysLevaAsConsultasParaOutraConexao)
{
    Conn().ExecSQL("insert into CADUSUA (USUARIO) values ('OUTRA')");
    Db::TConnection outra;
    outra.setParam("Database", DatabasePath());
    outra.setParam("User_Name", "SYSDBA");
    outra.setParam("SQLDialect", "1");
    outra.setParam("CharacterSet", "WIN1252");
    Db::TQuery a(&Conn()), b(&Conn());
    a.SQL().setText("select count(*) from CADUSUA");
    b.SQL().setText("select count(*) from ACESSOS");
    a.Open();
    a.Close(); // prepared on the first connection

    // A closed connection, none, or an open query: refused before any query moves.
    EXPECT_EQ(TestSupport::MensagemDe([&] {
                  funcoes::DefineConexaoQuerys({&a, &b}, &outra);
              }),
              "A conexão com o banco de dados não está aberta.");
    EXPECT_EQ(TestSupport::MensagemDe([&] {
                  funcoes::DefineConexaoQuerys({&a, &b}, nullptr);
              }),
              "Objeto de conexão não informado");
    outra.Open();
    b.Open();
    EXPECT_EQ(TestSupport::MensagemDe([&] {
                  funcoes::DefineConexaoQuerys({&a, &b}, &outra);
              }),
              "Não é possível trocar a conexão de uma consulta aberta.");
    EXPECT_EQ(a.Connection(), &Conn());
    b.Close();

    funcoes::DefineConexaoQuerys({&a, &b, nullptr}, &outra);
    EXPECT_EQ(a.Connection(), &outra);
    EXPECT_EQ(b.Connection(), &outra);
    // The rows the other connection's transaction sees: the uncommitted insert of the first is not there.
    Conn().StartTransaction();
    Conn().ExecSQL("insert into CADUSUA (USUARIO) values ('NAOVISTO')");
    a.Open();
    EXPECT_EQ(a.Fields(0).AsInteger(), 1);
    a.Close();
    Conn().Rollback();
    // Closing the connection leaves the queries usable once it opens again.
    outra.Close();
    outra.Open();
    a.Open();
    EXPECT_EQ(a.Fields(0).AsInteger(), 1);
}

} // namespace
