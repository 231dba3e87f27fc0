#include "parameters/UParamecf.h"
#include "parameters/UParamecfDao.h"
#include "parameters/tests/ParametrosTeste.h"
#include "tests/support/TestHelpers.h"

using TestSupport::Contem;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using UParamecf::TColParamecf;
using UParamecf::TParamecf;
using UParamecfDao::TParamecfDao;

namespace {

class ParamecfDaoTest : public ParametrosTeste::TParametrosTeste {
protected:
    TParamecfDao Dao() { return TParamecfDao(&Conn()); }

    static std::shared_ptr<TParamecf> Empresa(const char *codigo)
    {
        auto r = std::make_shared<TParamecf>();
        r->setCodempresa(QString::fromLatin1(codigo));
        return r;
    }
};

TEST_F(ParamecfDaoTest, ConstructorDefaultsAndTheNullRecord)
{
    const TParamecf r;
    EXPECT_TRUE(r.RecuperaDadosCupons());
    EXPECT_EQ(r.InformaCreditoDisponivel(), 1);
    EXPECT_EQ(r.Intervalosincjava(), 0);
    EXPECT_EQ(r.TipoConciliador(), UEnumerations::tcNenhum);
    EXPECT_EQ(r.Utilizapafecf(), QString());
    EXPECT_EQ(UParamecf::Utilizapafecf(&r), QString());
    EXPECT_EQ(UParamecf::Utilizapafecf(nullptr), QStringLiteral("N"));
}

TEST_F(ParamecfDaoTest, OneRowPerCompany)
{
    EXPECT_FALSE(Dao().FRetorna("01"));
    EXPECT_FALSE(Dao().FRetornaColecao());
    EXPECT_FALSE(Dao().FUpdate(*Empresa("01")));
    EXPECT_FALSE(Dao().FDeleta("01"));

    auto um = Empresa("01");
    um->setMensagem(QStringLiteral("Volte sempre"));
    um->setNumcredenciamento(QStringLiteral("CRED-1"));
    ASSERT_TRUE(Dao().FInsere(*um));
    ASSERT_TRUE(Dao().FInsere(*Empresa("02")));
    Exec("update PARAMECF set MENSAGEM = 'da dois' where CODEMPRESA = '02'");

    um->setTipoambrz(2);
    um->setMensagem(QStringLiteral("Obrigado"));
    EXPECT_TRUE(Dao().FUpdate(*um));
    const auto lido = Dao().FRetorna("01");
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Codempresa(), QStringLiteral("01"));
    EXPECT_EQ(lido->Tipoambrz(), 2);
    EXPECT_EQ(lido->Mensagem(), QStringLiteral("Obrigado"));
    EXPECT_EQ(Valor("select MENSAGEM from PARAMECF where CODEMPRESA = '02'"), QStringLiteral("da dois"));

    const auto todos = Dao().FRetornaColecao();
    ASSERT_TRUE(todos);
    ASSERT_EQ(todos->Count(), 2);
    EXPECT_EQ(todos->FRetorna(0)->Numcredenciamento(), QStringLiteral("CRED-1"));

    EXPECT_TRUE(Dao().FDeleta("01"));
    EXPECT_FALSE(Dao().FRetorna("01"));
    EXPECT_TRUE(Dao().FRetorna("02"));
}

TEST_F(ParamecfDaoTest, KeyOnlyRowTakesTheDatabaseDefaults)
{
    EXPECT_TRUE(Dao().fGeraParamECF("05"));
    const auto r = Dao().FRetorna("05");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Intervalosincjava(), 3);
    EXPECT_EQ(r->Utilizapafecf(), QStringLiteral("N"));
    EXPECT_TRUE(r->RecuperaDadosCupons());
    EXPECT_EQ(r->Tipoambrz(), -1);
    EXPECT_EQ(r->Fontetributoaprox(), QStringLiteral("IBPT"));
    EXPECT_EQ(r->Creditotrococheque(), QStringLiteral("T"));
    EXPECT_EQ(r->DescontoProdutoPromocao(), QStringLiteral("P"));

    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { Dao().fGeraParamECF("05"); }),
                        QStringLiteral("Ocorreu um erro ao tentar gerar os dados da TParamecfDao.\rMotivo: "));
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { Dao().FInsere(*Empresa("05")); }),
                        QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TParamecfDao.\rMotivo: "));
}

TEST_F(ParamecfDaoTest, FlagsAndTheReconciliationProvider)
{
    struct {
        const char *Valor;
        bool Esperado;
    } const casos[] = {{"1", true}, {"0", false}, {"2", false}, {"null", false}};
    for (const auto &c : casos) {
        Exec("delete from PARAMECF");
        Exec(QStringLiteral("insert into PARAMECF (CODEMPRESA, RECUPERADADOSCUPONS, OBRIGAVALIDARCAIXAJAVA, "
                            "TIPOCONCILIADOR) values ('01', %1, %1, 2)")
                 .arg(QLatin1String(c.Valor)));
        const auto r = Dao().FRetorna("01");
        ASSERT_TRUE(r);
        EXPECT_EQ(r->RecuperaDadosCupons(), c.Esperado) << c.Valor;
        EXPECT_EQ(r->ObrigaValidarCaixaJava(), c.Esperado) << c.Valor;
        EXPECT_EQ(r->TipoConciliador(), UEnumerations::tcConciliadorCartoes);
    }

    auto r = Empresa("03");
    r->setUsaFundoCaixaOperador(true);
    r->setTipoConciliador(UEnumerations::tcPlovantCard);
    r->setUsacat52(QStringLiteral("s")); // flags are kept as given
    ASSERT_TRUE(Dao().FInsere(*r));
    EXPECT_EQ(Valor("select USAFUNDOCAIXAOPERADOR || '/' || RECUPERADADOSCUPONS || '/' || TIPOCONCILIADOR || '/' || "
                    "SINCNFCECONTINGENCIAJAVA from PARAMECF where CODEMPRESA = '03'"),
              QStringLiteral("1/1/1/0"));
    EXPECT_EQ(Dao().FRetorna("03")->Usacat52(), QStringLiteral("s"));
}

TEST_F(ParamecfDaoTest, OlderTableKeepsTheDefaultsOfTheMissingColumns)
{
    Exec("insert into PARAMECF (CODEMPRESA, UTILIZAPAFECF, RECUPERADADOSCUPONS, INFORMACREDITODISPONIVEL, "
         "OBRIGACLIENTE) values ('01', 'S', 0, 0, 1)");
    Exec("alter table PARAMECF drop UTILIZAPAFECF");
    Exec("alter table PARAMECF drop RECUPERADADOSCUPONS");
    Exec("alter table PARAMECF drop INFORMACREDITODISPONIVEL");
    Exec("alter table PARAMECF drop OBRIGACLIENTE");

    const auto r = Dao().FRetorna("01");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Utilizapafecf(), QStringLiteral("N"));
    EXPECT_TRUE(r->RecuperaDadosCupons());
    EXPECT_EQ(r->InformaCreditoDisponivel(), 1);
    EXPECT_EQ(r->ObrigaCliente(), 0);
    const auto todos = Dao().FRetornaColecao();
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->FRetorna(0)->Utilizapafecf(), QStringLiteral("N"));

    Exec("alter table PARAMECF drop VALIDAREST");
    const QString erro = MensagemDe<std::exception>([&] { Dao().FRetorna("01"); });
    EXPECT_PRED_FORMAT2(Contem, erro, QStringLiteral("VALIDAREST"));
    EXPECT_FALSE(erro.startsWith(QStringLiteral("Ocorreu"))) << qPrintable(erro);
}

TEST_F(ParamecfDaoTest, UpdatingAListStopsAtACompanyWithoutARow)
{
    ASSERT_TRUE(Dao().fGeraParamECF("01"));
    ASSERT_TRUE(Dao().fGeraParamECF("03"));
    TColParamecf lista;
    for (const char *c : {"01", "02", "03"}) {
        auto r = Empresa(c);
        r->setCdoperecf(QStringLiteral("999"));
        lista.PAdiciona(r);
    }
    EXPECT_FALSE(Dao().FUpdateColecao(lista));
    // nothing of a failed list stays written
    EXPECT_EQ(Valor("select count(*) from PARAMECF where CDOPERECF = '999'"), QStringLiteral("0"));
    EXPECT_TRUE(Dao().FUpdateColecao(TColParamecf()));
    EXPECT_TRUE(Dao().FInsereColecao(TColParamecf()));
}

TEST_F(ParamecfDaoTest, AFailedSaveDoesNotShowTheProxyPasswords)
{
    auto r = Empresa("01");
    r->setSenhaproxyws(QStringLiteral("segredo-proxy-1"));
    r->setSenhaproxywsjava(QStringLiteral("segredo-proxy-2"));
    r->setSenhaproxywspedido(QStringLiteral("segredo-proxy-3"));
    r->setSenhacdl(QStringLiteral("cdl-senha-longa")); // longer than its column
    const QString erro = MensagemDe([&] { Dao().FInsere(*r); });
    EXPECT_PRED_FORMAT2(IniciaCom, erro,
                        QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TParamecfDao.\rMotivo: "));
    for (const char *segredo : {"segredo-proxy", "cdl-senha"})
        EXPECT_FALSE(erro.contains(QLatin1String(segredo))) << qPrintable(erro);
    EXPECT_EQ(Valor("select count(*) from PARAMECF"), QStringLiteral("0"));
}

} // namespace
