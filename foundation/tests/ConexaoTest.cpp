#include "foundation/connection/Util.Conexao.h"
#include "foundation/connection/Util.WindowsRegistry.h"
#include "foundation/helpers/Util.Criptografia.h"
#include "foundation/helpers/Util.Enum.h"
#include "foundation/log/Util.LogArquivo.h"
#include "platform/db/Db.h"
#include "platform/os/Os.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using TestSupport::Contem;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using Util::Conexao::TConexao;

namespace {

QString scramble(const QString &s)
{
    return Util::Criptografia::TCriptografia::get()->encriptaString(s, 32);
}

// The configuration files are Latin-1 text.
void writeFile(const QString &path, const QString &text)
{
    TestSupport::GravaArquivo(path, text.toLatin1());
}

QString currentUser(Db::TConnection *c)
{
    Db::TQuery q(c);
    q.SQL().setText("select current_user as U from RDB$DATABASE");
    q.Open();
    return q.FieldByName("U").AsString().trimmed();
}

class ConexaoTest : public TestSupport::TDatabaseTest {
protected:
    // One program folder for the whole process: the daily log keeps the folder it was created in.
    static QString programFolder()
    {
        static QTemporaryDir folder;
        return folder.path() + '/';
    }
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        TConexao::Finaliza();
        Os::SetProgramDir(programFolder());
        for (const char *name : {"Caminho.ini", "Caminho.dir", "Plovant.ini", "PlovantCheckout.ini"})
            QFile::remove(programFolder() + name);
        QDir(programFolder() + "registro").removeRecursively();
        qputenv("PLOVANT_REGISTRY_DIR", (programFolder() + "registro").toUtf8());
        Util::Enum::setSistemaCorrente(Util::Enum::sisFaturamento);
    }
    void TearDown() override
    {
        TConexao::Finaliza();
        Util::Enum::setSistemaCorrente(Util::Enum::sisFaturamento);
        qunsetenv("PLOVANT_REGISTRY_DIR");
        TDatabaseTest::TearDown();
    }
    QString logText()
    {
        auto &log = Util::LogArquivo::RetornaLogArquivo();
        log.Flush();
        return QString::fromUtf8(TestSupport::LeArquivo(log.NomeLog()));
    }
    QString dir() const { return programFolder(); }
};

} // namespace

TEST_F(ConexaoTest, CaminhoIniSectionsAndDefaults)
{
    // Only Caminho in DATABASE: DATABASENF is not read; user and password become the defaults.
    writeFile(dir() + "Caminho.ini",
              "[DATABASE]\r\nCaminho=" + DatabasePath() +
                  "\r\n[DATABASENF]\r\nCaminho=/nao/existe.fdb\r\nUsuario=" + scramble("NF") + "\r\n");
    Db::TConnection *c = TConexao::get().getConn();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(currentUser(c), "SYSDBA");
    EXPECT_EQ(TConexao::get().CaminhoBD(), DatabasePath());
    const QString log = logText();
    EXPECT_TRUE(log.contains("Carregando parâmetros de conexão via Caminho.ini"));
    EXPECT_FALSE(log.contains(TConexao::SenhaPadrao()));
}

TEST_F(ConexaoTest, EmptyDatabaseSectionFallsBackToDatabaseNf)
{
    writeFile(dir() + "Caminho.ini",
              "[database]\r\n[DATABASENF]\r\ncaminho=" + DatabasePath() + "\r\nUsuario=" + scramble("PDV") +
                  "\r\nSenha=" + scramble("segredo") + "\r\n");
    writeFile(dir() + "Caminho.dir", "/outro/banco.fdb\r\n"); // ignored: Caminho.ini wins
    Db::TConnection *c = TConexao::get().getConn();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(currentUser(c), "PDV");
    EXPECT_EQ(c->Param("Password"), "segredo");
    EXPECT_EQ(c->Param("SQLDialect"), "1");
    EXPECT_EQ(c->Param("CharacterSet"), "WIN1252");
}

TEST_F(ConexaoTest, CaminhoDirAndPlovantIniOverride)
{
    writeFile(dir() + "Caminho.dir", DatabasePath() + "\r\nsegunda linha\r\n");
    Db::TConnection *c = TConexao::get().getConn();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(currentUser(c), "SYSDBA");
    TConexao::Finaliza();

    // Plovant.ini without a Conexao section: defaults even when Caminho.ini gave others.
    writeFile(dir() + "Caminho.ini",
              "[DATABASE]\r\nCaminho=" + DatabasePath() + "\r\nUsuario=" + scramble("PDV") + "\r\n");
    writeFile(dir() + "Plovant.ini", "[Outra]\r\nX=1\r\n");
    EXPECT_EQ(currentUser(TConexao::get().getConn()), "SYSDBA");
    TConexao::Finaliza();

    writeFile(dir() + "Plovant.ini", "[Conexao]\r\nUsuario=" + scramble("GERENTE") + "\r\n");
    EXPECT_EQ(currentUser(TConexao::get().getConn()), "GERENTE");
}

TEST_F(ConexaoTest, RegistrySourceWithDefaults)
{
    auto &reg = *Util::WindowsRegistry::TWindowsRegistryUtil::get();
    reg.WriteString(QStringLiteral("Plovant"), QStringLiteral("CaminhoBD"), DatabasePath());
    Db::TConnection *c = TConexao::get().getConn();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(currentUser(c), "SYSDBA");
    EXPECT_EQ(TConexao::get().CaminhoBDRegistroWindows(), DatabasePath());

    EXPECT_TRUE(TConexao::get().AtualizaOuInsereParametrosConexaoRegistroWindows("", DatabasePath(), "CAIXA", "x1"));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Plovant"), QStringLiteral("SenhaBD")).size(), 64);
    EXPECT_TRUE(TConexao::get().VerificaParametrosConexaoRegistroWindows("Plovant"));
    EXPECT_EQ(TConexao::get().UsuarioBDRegistroWindows(), "CAIXA");
    EXPECT_EQ(TConexao::get().SenhaBDRegistroWindows(), "x1");
    EXPECT_FALSE(TConexao::get().VerificaParametrosConexaoRegistroWindows("NaoExiste"));
}

TEST_F(ConexaoTest, CheckoutAndBackupSystems)
{
    Util::Enum::setSistemaCorrente(Util::Enum::sisCheckout);
    const QString senha = Util::Criptografia::TCriptografia::get()->EncriptaASCII("abc", 3);
    writeFile(dir() + "PlovantCheckout.ini",
              "[CONEXAO]\r\nCaminho=" + DatabasePath() + "\r\nUsuario=OPERADOR\r\nSenha=" + senha + "\r\n");
    Db::TConnection *c = TConexao::get().getConn();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(currentUser(c), "OPERADOR");
    EXPECT_EQ(c->Param("Password"), "abc");
    TConexao::Finaliza();

    Util::Enum::setSistemaCorrente(Util::Enum::sisBackup);
    Util::WindowsRegistry::TWindowsRegistryUtil::get()->WriteString(
        Util::Enum::RetornaNomeSistema(Util::Enum::sisBackup), QStringLiteral("CaminhoBD"), DatabasePath());
    c = TConexao::get().getConn();
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Param("SQLDialect"), "3");
}

TEST_F(ConexaoTest, NoSourceAndFailures)
{
    EXPECT_EQ(TConexao::get().getConn(), nullptr);
    EXPECT_EQ(TConexao::get().CreateConnection("", "", ""), nullptr);
    EXPECT_FALSE(TConexao::get().TestaConexao());

    writeFile(dir() + "Caminho.dir", dir() + "nao_existe.fdb\r\n");
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([] { TConexao::get().getConn(); }),
                        "Ocorreu um erro ao ao tentar comunicar com o banco de dados.\r\nMotivo: ");
    EXPECT_TRUE(logText().contains("Ocorreu um erro ao ao tentar comunicar"));
    // The failed connection was not kept: the next call reads the sources again.
    writeFile(dir() + "Caminho.dir", DatabasePath() + "\r\n");
    EXPECT_NE(TConexao::get().getConn(), nullptr);
    EXPECT_TRUE(TConexao::get().TestaConexao());

    EXPECT_EQ(MensagemDe([&] {
                  TConexao::get().DefineParametrosConexaoTemp(dir() + "outro_que_nao_existe.fdb", "SYSDBA", "x");
              }),
              "Não foi possível estabelecer a conexão com o banco de dados.");
    EXPECT_TRUE(TConexao::get().DefineParametrosPadrao());
    EXPECT_TRUE(TConexao::get().getConn()->Connected());
}

TEST_F(ConexaoTest, TransactionsDoNotNest)
{
    writeFile(dir() + "Caminho.dir", DatabasePath() + "\r\n");
    auto &cx = TConexao::get();
    cx.getConn()->ExecSQL("create table T (I integer)");
    EXPECT_TRUE(cx.iniciaTransacao());
    EXPECT_TRUE(cx.iniciaTransacao());
    cx.getConn()->ExecSQL("insert into T values (1)");
    EXPECT_TRUE(cx.confirmaTransacao());
    EXPECT_FALSE(cx.getConn()->InTransaction());
    EXPECT_TRUE(cx.confirmaTransacao()); // nothing active: no-op
    EXPECT_TRUE(cx.iniciaTransacao());
    cx.getConn()->ExecSQL("insert into T values (2)");
    EXPECT_TRUE(cx.cancelaTransacao());
    Db::TQuery q(&Conn());
    q.SQL().setText("select count(*) as N from T");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 1);
}

TEST_F(ConexaoTest, ServerDateTimeAndCloning)
{
    writeFile(dir() + "Caminho.dir", DatabasePath() + "\r\n");
    auto &cx = TConexao::get();
    const Rtl::TDateTime antes = Rtl::Now();
    const Rtl::TDateTime data = cx.DataServidor();
    EXPECT_NEAR(data.Value(), antes.Value(), 2.0 / 86400); // dialect 1: the date carries the time
    EXPECT_TRUE(cx.HoraServidor().contains(QRegularExpression("^\\d\\d:\\d\\d:\\d\\d$")));

    auto base = cx.CreateConnection();
    Db::TConnection copia;
    TConexao::CloneConnection(base.get(), &copia);
    EXPECT_TRUE(copia.Connected());
    EXPECT_EQ(copia.Params(), base->Params());
    EXPECT_EQ(copia.FormatOptions(), base->FormatOptions());
    EXPECT_EQ(cx.QuantidadeUsuariosConectados(), 1);
}

TEST(ConexaoServerTest, ServerAttachmentsDateAndPassword)
{
    if (!TestSupport::TServer::Available())
        GTEST_SKIP() << "Firebird server not running";
    QTemporaryDir dir;
    Os::SetProgramDir(dir.path());
    TConexao::Finaliza();
    const QString banco = TestSupport::TServer::CreateDatabase("conexao");
    writeFile(dir.path() + "/Caminho.ini",
              "[DATABASE]\r\nCaminho=" + banco + "\r\nUsuario=" + scramble("SYSDBA") +
                  "\r\nSenha=" + scramble(TestSupport::TServer::Password()) + "\r\n");
    auto &cx = TConexao::get();
    ASSERT_NE(cx.getConn(), nullptr);
    EXPECT_NEAR(cx.DataServidor().Value(), Rtl::Now().Value(), 5.0 / 86400);
    // Two more attachments from this machine: still one address.
    auto a = cx.CreateConnection();
    auto b = cx.CreateConnection();
    EXPECT_EQ(cx.QuantidadeUsuariosConectados(), 1);
    // Inside a transaction the count does not drop the caller's work.
    cx.getConn()->ExecSQL("create table T (I integer)");
    cx.iniciaTransacao();
    cx.getConn()->ExecSQL("insert into T values (1)");
    EXPECT_EQ(cx.QuantidadeUsuariosConectados(), 1);
    EXPECT_TRUE(cx.getConn()->InTransaction());
    cx.confirmaTransacao();

    // A wrong password is refused with the database's reason.
    EXPECT_PRED_FORMAT2(Contem, MensagemDe([&] { cx.CreateConnection(banco, "SYSDBA", "senha-errada"); }), "Motivo: ");
    TConexao::Finaliza();
    Os::SetProgramDir(QString());
}
