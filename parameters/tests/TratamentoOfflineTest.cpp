#include "parameters/ClassTratamentoOffline.h"
#include "parameters/tests/ParametrosTeste.h"
#include "tests/support/TestHelpers.h"

using ClassTratamentoOffline::TTratamentoOffline;
using TestSupport::MensagemDe;

namespace {

class TratamentoOfflineTest : public ParametrosTeste::TParametrosTeste {
protected:
    TTratamentoOffline Offline() { return TTratamentoOffline(&Conn()); }
    void ParaWeb(const char *servidor, const char *web = "null")
    {
        Exec("delete from PARAWEB");
        Exec(QStringLiteral("insert into PARAWEB (CLIENTESERVIDOR, UTILIZAINTEGWEBSERVICE) values (%1, %2)")
                 .arg(QLatin1String(servidor), QLatin1String(web)));
    }
    void Filial(const char *codigo)
    {
        Exec(QStringLiteral("insert into FILIAIS (CODEMPRESA) values ('%1')").arg(QLatin1String(codigo)));
    }
    void Cliente(const char *codigo)
    {
        Exec(QStringLiteral("insert into IGFMAQUINA (MAQUINA) values ('%1')").arg(QLatin1String(codigo)));
    }
};

TEST_F(TratamentoOfflineTest, RoleOfTheInstallation)
{
    struct {
        const char *Servidor, *Web;
        bool UsaOffline, Login, Servidor_;
    } const casos[] = {
        {"'SERVIDOR'", "null", true, true, true}, {"'Servidor'", "null", true, true, false},
        {"'CLIENTE'", "'N'", true, true, false},  {"''", "null", true, false, false},
        {"null", "null", true, false, false},     {"'SERVIDOR'", "'S'", false, true, true},
        {"'SERVIDOR'", "'s'", true, true, true},
    };
    for (const auto &c : casos) {
        ParaWeb(c.Servidor, c.Web);
        EXPECT_EQ(Offline().FClienteUsaOffline(), c.UsaOffline) << c.Servidor << "/" << c.Web;
        EXPECT_EQ(Offline().FClienteUsaOfflineLogin(), c.Login) << c.Servidor;
        EXPECT_EQ(Offline().FFilialServidor(), c.Servidor_) << c.Servidor;
    }

    // no row: only the offline question still answers true
    Exec("delete from PARAWEB");
    EXPECT_TRUE(Offline().FClienteUsaOffline());
    EXPECT_FALSE(Offline().FClienteUsaOfflineLogin());
    EXPECT_FALSE(Offline().FFilialServidor());
    EXPECT_FALSE(Offline().FLiquidacaoPagarConfigurada());
    EXPECT_FALSE(Offline().CadatraTodasFiliaisCentralizador());
    EXPECT_EQ(Offline().FRetornaFiliaisPermitidas(), QStringLiteral("''"));
}

TEST_F(TratamentoOfflineTest, WithoutTheOptionalOrTheRoleColumns)
{
    ParaWeb("'SERVIDOR'", "'S'");
    Exec("update PARAWEB set CADASTROFILIAISCENTRALIZADOR = 1");
    EXPECT_TRUE(Offline().CadatraTodasFiliaisCentralizador());
    Exec("alter table PARAWEB drop UTILIZAINTEGWEBSERVICE");
    Exec("alter table PARAWEB drop CADASTROFILIAISCENTRALIZADOR");
    EXPECT_TRUE(Offline().FClienteUsaOffline());
    EXPECT_FALSE(Offline().CadatraTodasFiliaisCentralizador());

    Exec("alter table PARAWEB drop CLIENTESERVIDOR");
    EXPECT_FALSE(Offline().FClienteUsaOffline());
    EXPECT_FALSE(Offline().FClienteUsaOfflineLogin());
    EXPECT_FALSE(MensagemDe([&] { Offline().FFilialServidor(); }).isEmpty()) << "the database error reaches the caller";
}

TEST_F(TratamentoOfflineTest, FlagsAreExactlyUpperCaseSOrOne)
{
    Exec("insert into PARAWEB (INTEGPAGAR, INTEGRECEBER, CADASTROFILIAISCENTRALIZADOR) values ('S', 's', 2)");
    EXPECT_TRUE(Offline().FLiquidacaoPagarConfigurada());
    EXPECT_FALSE(Offline().FLiquidacaoReceberConfigurada());
    EXPECT_FALSE(Offline().CadatraTodasFiliaisCentralizador());
    EXPECT_TRUE(TTratamentoOffline::FBuscaParaWebBoolean(&Conn(), QStringLiteral("INTEGPAGAR")));
    EXPECT_FALSE(TTratamentoOffline::FBuscaParaWebBoolean(&Conn(), QStringLiteral("INTEGRECEBER")));
    EXPECT_FALSE(TTratamentoOffline::FBuscaParaWebBoolean(&Conn(), QStringLiteral("NAOEXISTE")));
    EXPECT_FALSE(TTratamentoOffline::FBuscaParaWebBoolean(nullptr, QStringLiteral("INTEGPAGAR")));
}

TEST_F(TratamentoOfflineTest, AllowedCompanies)
{
    Filial("01");
    Filial("02");
    Filial("03");
    Cliente("02");
    ParaWeb("'SERVIDOR'");
    EXPECT_EQ(Offline().FRetornaFiliaisPermitidas(), QStringLiteral("'01','03'"));
    EXPECT_TRUE(Offline().FFilialClienteIntegracaoOffLine(QStringLiteral("02")));
    EXPECT_FALSE(Offline().FFilialClienteIntegracaoOffLine(QStringLiteral("01")));
    EXPECT_FALSE(Offline().FFilialClienteIntegracaoOffLine(QString()));
    Cliente("01");
    Cliente("03");
    EXPECT_EQ(Offline().FRetornaFiliaisPermitidas(), QString());

    ParaWeb("'CLIENTE'");
    Exec("update PARAWEB set CODEMPRESALOCAL = '05'");
    EXPECT_EQ(Offline().FRetornaFiliaisPermitidas(), QStringLiteral("'05'"));
    Exec("update PARAWEB set CODEMPRESALOCAL = 'O'''");
    EXPECT_EQ(Offline().FRetornaFiliaisPermitidas(), QStringLiteral("'O'''"));
}

TEST_F(TratamentoOfflineTest, ReceivablesTriggersAsTyped)
{
    EXPECT_FALSE(Offline().FExisteIntegracaoReceberConfigurada());
    Exec("create table DOCUREC_T (ID integer)");
    Exec("create trigger docurec_alt for DOCUREC_T after update as begin end");
    EXPECT_TRUE(Offline().FExisteIntegracaoReceberConfigurada());
}

TEST(TratamentoOffline, ConsultOnlyFlagIsOneForTheProcess)
{
    EXPECT_FALSE(TTratamentoOffline::FGetUsuarioApenasConsulta());
    TTratamentoOffline::PSetUsuarioApenasConsulta(true);
    EXPECT_TRUE(TTratamentoOffline::FGetUsuarioApenasConsulta());
    TTratamentoOffline::PSetUsuarioApenasConsulta(false);
    EXPECT_FALSE(TTratamentoOffline::FGetUsuarioApenasConsulta());
}

} // namespace
