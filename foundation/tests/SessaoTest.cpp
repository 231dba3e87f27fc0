#include "foundation/connection/Util.Conexao.h"
#include "foundation/registers/UCadusua.h"
#include "foundation/registers/UFiliais.h"
#include "foundation/session/USessao.h"
#include "foundation/web/uThreadDataAnalyticsRest.h"
#include "platform/os/Os.h"
#include "platform/rtl/Classes.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <functional>

using USessao::TSessao;
using USessao::TSistema;
using namespace UNivelAcesso;
using TestSupport::MensagemDe;

namespace {

class SessaoTest : public TestSupport::TSessaoTest {
protected:
    static TSessao &S() { return TSessao::get(); }

    // On the shared connection, so dropping a table meets no other attachment's statements.
    static void Executa(const QString &sql) { Util::Conexao::TConexao::get().getConn()->ExecSQL(sql); }

    static void InsereFilial(const QString &codigo, const QString &nome, const QString &cgc)
    {
        Db::TQuery q(Util::Conexao::TConexao::get().getConn());
        q.SQL().setText("insert into FILIAIS (CODEMPRESA, NOMEEMPRESA, CGC) values (:C, :N, :G)");
        q.ParamByName("C").setAsString(codigo);
        q.ParamByName("N").setAsString(nome);
        q.ParamByName("G").setAsString(cgc);
        q.ExecSQL();
    }

    static void InsereUsuario(const QString &usuario)
    {
        Db::TQuery q(Util::Conexao::TConexao::get().getConn());
        q.SQL().setText("insert into CADUSUA (USUARIO, ATIVO) values (:U, 'S')");
        q.ParamByName("U").setAsString(usuario);
        q.ExecSQL();
    }
};

} // namespace

TEST_F(SessaoTest, SessaoNovaComecaVazia)
{
    EXPECT_EQ(&TSessao::get(), &TSessao::getInstancia());
    EXPECT_FALSE(S().VerificaFilialLogada());
    EXPECT_EQ(MensagemDe([] { S().Filial(); }), "Filial Logada não definida.");
    EXPECT_EQ(MensagemDe([] { S().Usuario(); }), "Usuário logado não definido.");
    EXPECT_EQ(MensagemDe([] { S().NiveisAcesso(); }), "Níveis de acesso do usuário não definidos.");
    EXPECT_EQ(S().ColFilial(), nullptr);
    EXPECT_EQ(S().ESistema(), TSistema::Faturamento);
    EXPECT_EQ(S().Sistema(), "FAT");
    EXPECT_EQ(S().TextoMenu(), "");

    // The year of date zero, not this year; reading DataMov then fixes today.
    EXPECT_EQ(S().AnoBase(), 1899);
    const Rtl::TDateTime hoje = Rtl::Date();
    EXPECT_EQ(S().DataMov().Value(), hoje.Value());
    EXPECT_EQ(S().AnoBase(), hoje.ToQDate().year());
    S().DefineDataMovimento(Rtl::EncodeDate(2023, 5, 17));
    EXPECT_EQ(S().DataMov().Value(), Rtl::EncodeDate(2023, 5, 17).Value());
    EXPECT_EQ(S().AnoBase(), 2023);

    for (const Rtl::TPropInfo *p : Rtl::GetPropList(S().Links()))
        EXPECT_FALSE(Rtl::GetPropValue(S().Links(), *p).toBool()) << p->Name;
    EXPECT_EQ(Rtl::GetPropList(S().Links()).size(), 35u);
    EXPECT_EQ(S().Processos().CTe(), 0u);
    EXPECT_EQ(S().Processos().Core().Count(), 0);
}

TEST_F(SessaoTest, NivelDeAcessoPorFormulario)
{
    S().DefineNivelAcesso("2", "FCADCLIE");
    S().DefineNivelAcesso("3", "FCADPROD");
    EXPECT_EQ(S().NivelDeAcesso("fcadclie", false), tnIncAlt);
    // Redefined in lower case with a non-number: still one entry, now last, with no access.
    S().DefineNivelAcesso("x", "fcadclie");
    ASSERT_EQ(S().NiveisAcesso().Count(), 2);
    EXPECT_EQ(S().NiveisAcesso().Retorna(0)->Form(), "FCADPROD");
    EXPECT_EQ(S().NiveisAcesso().Retorna(1)->Form(), "FCADCLIE");
    EXPECT_EQ(S().NivelDeAcesso("FCADCLIE", false), tnNenhum);

    const struct {
        const char *Nivel;
        TTpNivelAcesso Esperado;
    } casos[] = {{"0", tnNenhum}, {"1", tnConsulta}, {"2", tnIncAlt}, {"3", tnTotal},
                 {"4", tnNenhum}, {"", tnNenhum},    {"-1", tnNenhum}};
    for (const auto &c : casos) {
        S().DefineNivelAcesso(c.Nivel, "FTESTE");
        EXPECT_EQ(S().NivelDeAcesso("FTESTE", false), c.Esperado) << c.Nivel;
    }
    EXPECT_EQ(S().NivelDeAcesso("NUNCADEFINIDO", false), tnNenhum);
    EXPECT_EQ(S().NiveisAcesso().Count(), 3);

    // The administrator's pass needs a logged user; only the exact login "ADMIN" gets it.
    EXPECT_EQ(MensagemDe([] { S().NivelDeAcesso("FCADPROD", true); }), "Usuário logado não definido.");
    InsereUsuario("ADMIN");
    InsereUsuario("admin");
    S().DefineUsuarioLogado("ADMIN");
    EXPECT_EQ(S().NivelDeAcesso("FCADCLIE", true), tnTotal);
    EXPECT_EQ(S().NivelDeAcesso("FCADCLIE", false), tnNenhum);
    S().DefineUsuarioLogado("admin");
    EXPECT_EQ(S().NivelDeAcesso("FCADCLIE", true), tnNenhum);
    // An inactive ADMIN has no pass.
    Executa("update CADUSUA set ATIVO = 'N' where USUARIO = 'ADMIN'");
    S().DefineUsuarioLogado("ADMIN");
    EXPECT_EQ(S().NivelDeAcesso("FCADCLIE", true), tnNenhum);

    S().limpaAcessos();
    EXPECT_EQ(MensagemDe([] { S().NivelDeAcesso("FCADPROD", false); }), "Níveis de acesso do usuário não definidos.");
}

TEST_F(SessaoTest, SistemaPelaSigla)
{
    const struct {
        const char *Sigla;
        TSistema Sistema;
        const char *SiglaDevolvida;
        const char *Nome;
    } casos[] = {
        {"NFC", TSistema::NFCe, "NFC", "NFC-e"},
        {"FAT", TSistema::Faturamento, "FAT", "Faturamento"},
        {"CMP", TSistema::Compras, "CMP", "Compras"},
        {"COM", TSistema::Compras, "CMP", "Compras"},
        {"UTL", TSistema::Utilitarios, "", "Utilitários"},
        {"CBC", TSistema::ConciliacaoBancaria, "CBC", ""},
        {"nfc", TSistema::Indefinido, "", ""},
        {"XYZ", TSistema::Indefinido, "", ""},
        {"", TSistema::Indefinido, "", ""},
    };
    for (const auto &c : casos) {
        S().DefineSistema(c.Sigla);
        EXPECT_EQ(S().ESistema(), c.Sistema) << c.Sigla;
        EXPECT_EQ(S().Sistema(), c.SiglaDevolvida) << c.Sigla;
        EXPECT_EQ(S().NomeSistema(), QString::fromUtf8(c.Nome)) << c.Sigla;
    }

    // Every acronym given back leads to its own system again, and each is used once.
    int siglas = 0, nomes = 0;
    QStringList vistas;
    for (int i = 0; i <= static_cast<int>(TSistema::Indefinido); ++i) {
        const auto sistema = static_cast<TSistema>(i);
        const QString sigla = USessao::SiglaSistema(sistema);
        if (!sigla.isEmpty()) {
            ++siglas;
            EXPECT_EQ(sigla.size(), 3);
            EXPECT_FALSE(vistas.contains(sigla)) << sigla.toStdString();
            vistas << sigla;
            EXPECT_EQ(USessao::SistemaDaSigla(sigla), sistema) << sigla.toStdString();
        }
        if (!USessao::NomeDoSistema(sistema).isEmpty())
            ++nomes;
    }
    EXPECT_EQ(siglas, 27);
    EXPECT_EQ(nomes, 26);
}

TEST_F(SessaoTest, FilialLogadaEColecao)
{
    InsereFilial("01", "Loja Centro", "12345678000195");
    InsereFilial("02", "Loja Norte", "98765432100");

    S().DefineNomeEmpresa("Plovant");
    S().DefineFilialLogada("01");
    ASSERT_TRUE(S().VerificaFilialLogada());
    EXPECT_EQ(S().Filial().Nomeempresa(), "Loja Centro");
    EXPECT_EQ(&S().RetornaFilial(), &S().Filial());
    EXPECT_EQ(S().TextoMenu(), "Plovant/01-Loja Centro");

    // A code that names no company leaves none logged.
    S().DefineFilialLogada("99");
    EXPECT_FALSE(S().VerificaFilialLogada());
    EXPECT_EQ(MensagemDe([] { S().Filial(); }), "Filial Logada não definida.");
    EXPECT_EQ(S().TextoMenu(), "");

    S().DefineColecaoFilial();
    ASSERT_NE(S().ColFilial(), nullptr);
    ASSERT_EQ(S().ColFilial()->Count(), 2);
    EXPECT_EQ(S().ColFilial()->FRetorna(1)->Codempresa(), "02");

    // A failed lookup leaves no company logged and keeps the reason.
    S().DefineFilialLogada("01");
    Executa("drop table FILIAIS");
    EXPECT_TRUE(MensagemDe([] {
                    S().DefineFilialLogada("01");
                }).startsWith("Falha ao definir a filial logada.\rFalha ao buscar dados da Filial \"01\".\r"));
    EXPECT_FALSE(S().VerificaFilialLogada());
    EXPECT_TRUE(MensagemDe([] { S().DefineColecaoFilial(); }).startsWith("Falha ao definir a coleção de filial.\r"));
    EXPECT_EQ(S().ColFilial(), nullptr);
}

TEST_F(SessaoTest, UsuarioLogado)
{
    InsereUsuario("ANA");
    S().DefineUsuarioLogado("ANA");
    EXPECT_EQ(S().Usuario().Usuario(), "ANA");

    S().DefineUsuarioLogado("NINGUEM");
    EXPECT_EQ(MensagemDe([] { S().Usuario(); }), "Usuário logado não definido.");

    // A failed read keeps the user logged before.
    S().DefineUsuarioLogado("ANA");
    Executa("drop table CADUSUA");
    EXPECT_TRUE(MensagemDe([] { S().DefineUsuarioLogado("BETO"); }).startsWith("Falha ao definir usuário logado.\r"));
    EXPECT_EQ(S().Usuario().Usuario(), "ANA");
}

TEST_F(SessaoTest, DataDoServidorEFatosDaMaquina)
{
    const double servidor = S().DataServidor().Value();
    EXPECT_NEAR(servidor, Rtl::Now().Value(), 1.0 / 24);

    const QString marca = S().HashMaquina();
    EXPECT_TRUE(QRegularExpression("^[0-9A-Za-z]{30}$").match(marca).hasMatch()) << marca.toStdString();
    EXPECT_EQ(S().HashMaquina(), marca);
    EXPECT_EQ(S().NomeComputador(), S().NomeComputador());
    EXPECT_EQ(S().SerialHD(), S().RetornaSerialHD());
}

TEST_F(SessaoTest, SerialDoTerminalLidoACadaChamada)
{
    EXPECT_EQ(S().SerialTerminalPOS(), "");
    const QString caminho = Os::ProgramDir() + "PreVenda.ini";
    TestSupport::GravaArquivo(caminho, "[fDavConf]\r\nSERIALTERMINALPOS=ABC123\r\n");
    EXPECT_EQ(S().SerialTerminalPOS(), "ABC123");
    TestSupport::GravaArquivo(caminho, "[fDavConf]\r\nSERIALTERMINALPOS=XYZ9\r\n");
    EXPECT_EQ(S().SerialTerminalPOS(), "XYZ9");
}

TEST_F(SessaoTest, ProcessosDoCore)
{
    S().Processos().Core().Add("FCADCLIE=1234");
    S().Processos().Core().Add("FTROCA=abc");
    S().Processos().Core().Add("FVAZIO=");
    EXPECT_EQ(S().Processos().getCoreProcess("FCADCLIE"), 1234u);
    EXPECT_EQ(S().Processos().getCoreProcess("FTROCA"), 0u);
    EXPECT_EQ(S().Processos().getCoreProcess("FVAZIO"), 0u);
    EXPECT_EQ(S().Processos().getCoreProcess("FOUTRO"), 0u);
}

TEST_F(SessaoTest, AnaliseDeUsoNomeiaAFilialLogada)
{
    using uThreadDataAnalyticsRest::TThreadDataAnalyticsRest;
    S(); // the session registers itself as the source
    EXPECT_EQ(MensagemDe([] { TThreadDataAnalyticsRest::GeraCorpoRotina("UFrmX", "Tela"); }),
              "Filial Logada não definida.");

    InsereFilial("01", "Loja Centro", "12345678000195");
    S().DefineFilialLogada("01");
    const QJsonObject corpo =
        QJsonDocument::fromJson(TThreadDataAnalyticsRest::GeraCorpoRotina("UFrmX", "Tela").toUtf8()).object();
    EXPECT_EQ(corpo.value("cnpj").toString(), "12.345.678/0001-95");
    EXPECT_EQ(corpo.value("nomeCnpj").toString(), "Loja Centro");

    // Once the session is gone, nothing is named any more.
    TSessao::Finaliza();
    EXPECT_THROW(TThreadDataAnalyticsRest::GeraCorpoRotina("UFrmX", "Tela"), Rtl::Exception);
}
