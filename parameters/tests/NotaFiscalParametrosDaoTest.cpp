#include "parameters/UParanfce.h"
#include "parameters/UParanfceDao.h"
#include "parameters/UParanfse.h"
#include "parameters/UParanfseDao.h"
#include "parameters/tests/ParametrosTeste.h"
#include "tests/support/TestHelpers.h"

using TestSupport::Contem;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using UParanfce::TParanfce;
using UParanfceDao::TParanfceDao;
using UParanfse::TParanfse;
using UParanfseDao::TParanfseDao;

namespace {

class NotaFiscalParametrosDaoTest : public ParametrosTeste::TParametrosTeste {
protected:
    TParanfceDao Nfce() { return TParanfceDao(&Conn()); }
    TParanfseDao Nfse() { return TParanfseDao(&Conn()); }
};

TEST_F(NotaFiscalParametrosDaoTest, NfceDefaultsOfANewRecordAndOfARowTheDatabaseFilled)
{
    const TParanfce novo;
    EXPECT_EQ(novo.PermiteContingencia(), 1);
    EXPECT_TRUE(novo.AgruparItensRepetidos());
    EXPECT_TRUE(novo.ExibeDescontoItens());
    EXPECT_FALSE(novo.UsaEndEntregaVendaDomicilio());
    EXPECT_EQ(novo.Tema(), QStringLiteral("KVL"));
    EXPECT_EQ(novo.LinkSite(), UParanfce::kLinkSitePadrao);
    EXPECT_EQ(novo.Tonalidade(), 3);
    EXPECT_EQ(novo.ImprimirSegundaViaDanfe(), 1);
    EXPECT_EQ(novo.Contingencia(), QString());

    Exec("insert into PARANFCE (CODEMPRESA) values ('01')");
    const auto lido = Nfce().FRetorna("01");
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Timeouttransmissao(), 20);
    EXPECT_EQ(lido->PermiteContingencia(), 1);
    EXPECT_TRUE(lido->AgruparItensRepetidos());
    EXPECT_FALSE(lido->ExibeDescontoItens()); // the database's default differs from the record's
    EXPECT_EQ(lido->Contingencia(), QStringLiteral("N"));
    EXPECT_EQ(lido->Tema(), QStringLiteral("KVL"));
    EXPECT_EQ(lido->LinkSite(), UParanfce::kLinkSitePadrao);

    // The theme and the other display settings come from their columns.
    Exec("update PARANFCE set TEMA = 'ESCURO', TONALIDADE = 5, SENHAAPI = 'x1', ENTREGAEMDOMICILIO = 1");
    const auto tema = Nfce().FRetorna("01");
    EXPECT_EQ(tema->Tema(), QStringLiteral("ESCURO"));
    EXPECT_EQ(tema->Tonalidade(), 5);
    EXPECT_EQ(tema->SenhaAPI(), QStringLiteral("x1"));
    EXPECT_EQ(tema->EntregaEmDomicilio(), 1);
}

TEST_F(NotaFiscalParametrosDaoTest, NfceByCompany)
{
    EXPECT_FALSE(Nfce().FRetorna("01"));
    EXPECT_FALSE(Nfce().FRetornaColecao());

    TParanfce a;
    a.setCodempresa("01");
    a.setIdtoken("000001");
    TParanfce b = a;
    b.setCodempresa("02");
    b.setIdtoken("000002");
    ASSERT_TRUE(Nfce().FInsere(a));
    ASSERT_TRUE(Nfce().FInsere(b));

    b.setIdtoken("000009");
    EXPECT_TRUE(Nfce().FUpdate(b));
    EXPECT_EQ(Nfce().FRetorna("01")->Idtoken(), QStringLiteral("000001"));
    EXPECT_EQ(Nfce().FRetorna("02")->Idtoken(), QStringLiteral("000009"));
    const auto todos = Nfce().FRetornaColecao();
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->Count(), 2);

    TParanfce ausente;
    ausente.setCodempresa("03");
    EXPECT_FALSE(Nfce().FUpdate(ausente));
    EXPECT_FALSE(Nfce().FDeleta("03"));
    EXPECT_TRUE(Nfce().FDeleta("01"));
    EXPECT_FALSE(Nfce().FRetorna("01"));
    EXPECT_TRUE(Nfce().FRetorna("02"));
}

TEST_F(NotaFiscalParametrosDaoTest, NfceFlagsDatesAndTheApiAddress)
{
    struct {
        const char *Valor;
        bool Esperado;
    } const casos[] = {{"1", true}, {"0", false}, {"2", false}, {"null", false}};
    Exec("insert into PARANFCE (CODEMPRESA) values ('01')");
    for (const auto &c : casos) {
        Exec(QStringLiteral("update PARANFCE set AGRUPARITENSREPETIDOS = %1, EXIBEDESCONTOITENS = %1, "
                            "USAENDENTREGAVENDADOMICILIO = %1")
                 .arg(QLatin1String(c.Valor)));
        const auto r = Nfce().FRetorna("01");
        EXPECT_EQ(r->AgruparItensRepetidos(), c.Esperado) << c.Valor;
        EXPECT_EQ(r->ExibeDescontoItens(), c.Esperado) << c.Valor;
        EXPECT_EQ(r->UsaEndEntregaVendaDomicilio(), c.Esperado) << c.Valor;
    }

    auto r = Nfce().FRetorna("01");
    r->setAgruparItensRepetidos(false);
    r->setExibeDescontoItens(true);
    r->setFlagmonitor(Rtl::TDateTime(45000.75));
    r->setConsumo_indevido(Rtl::TDateTime(45000.75));
    r->setEnderecoAPI("https://api.exemplo/nfce");
    ASSERT_TRUE(Nfce().FUpdate(*r));
    EXPECT_EQ(Valor("select AGRUPARITENSREPETIDOS || '/' || EXIBEDESCONTOITENS from PARANFCE"), QStringLiteral("0/1"));
    EXPECT_EQ(Valor("select ENDERECOAPI from PARANFCE"), QString()); // written elsewhere, never here

    Exec("update PARANFCE set ENDERECOAPI = 'https://api.loja/nfce'");
    r = Nfce().FRetorna("01");
    EXPECT_EQ(r->Flagmonitor().Value(), 45000.0); // the date alone
    EXPECT_EQ(r->Consumo_indevido().Value(), 45000.75);
    EXPECT_EQ(r->EnderecoAPI(), QStringLiteral("https://api.loja/nfce"));
    r->setEnderecoAPI(QString());
    ASSERT_TRUE(Nfce().FUpdate(*r));
    EXPECT_EQ(Valor("select ENDERECOAPI from PARANFCE"), QStringLiteral("https://api.loja/nfce"));
}

TEST_F(NotaFiscalParametrosDaoTest, NfceOlderDatabases)
{
    Exec("insert into PARANFCE (CODEMPRESA, GERARGRUPOCOMBUSTIVEL, ACEITAPAGAMENTOPIX, TEMA) values ('01', 1, 1, 'X')");

    // Without the columns of later versions both reads keep the record's defaults.
    Exec("alter table PARANFCE drop ACEITAPAGAMENTOPIX");
    Exec("alter table PARANFCE drop ENDERECOAPI");
    Exec("alter table PARANFCE drop TEMA");
    auto r = Nfce().FRetorna("01");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->AceitaPagamentoPix(), 0);
    EXPECT_EQ(r->Tema(), QStringLiteral("KVL"));
    EXPECT_EQ(r->GerarGrupoCombustivel(), 1);
    ASSERT_TRUE(Nfce().FRetornaColecao());

    // Four older columns the read of one company may do without, while the list read may not.
    for (const char *c :
         {"GERARGRUPOCOMBUSTIVEL", "PERMITECONTINGENCIA", "EXIBEDESCONTOITENS", "USAENDENTREGAVENDADOMICILIO"})
        Exec(QStringLiteral("alter table PARANFCE drop %1").arg(QLatin1String(c)));
    r = Nfce().FRetorna("01");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GerarGrupoCombustivel(), 0);
    EXPECT_EQ(r->PermiteContingencia(), 1);
    EXPECT_TRUE(r->ExibeDescontoItens());
    EXPECT_FALSE(r->UsaEndEntregaVendaDomicilio());
    const QString erro = MensagemDe([&] { Nfce().FRetornaColecao(); });
    EXPECT_PRED_FORMAT2(Contem, erro, QStringLiteral("GERARGRUPOCOMBUSTIVEL"));
    EXPECT_FALSE(erro.startsWith(QStringLiteral("Ocorreu"))) << qPrintable(erro);

    Exec("alter table PARANFCE drop CODIGOTOKEN");
    EXPECT_PRED_FORMAT2(Contem, MensagemDe([&] { Nfce().FRetorna("01"); }), QStringLiteral("CODIGOTOKEN"));
}

TEST_F(NotaFiscalParametrosDaoTest, NfseDefaultsTimeOutAndOlderDatabases)
{
    const TParanfse novo;
    EXPECT_EQ(novo.Enviacodigocnae(), QStringLiteral("S"));
    EXPECT_EQ(novo.Aliqcreditoisspf(), 0.0);
    EXPECT_FALSE(novo.UsaArredondamentoABNT());

    Exec("insert into PARANFSE (CODEMPRESA) values ('01')");
    auto r = Nfse().FRetorna("01");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->TimeOut(), 30000);
    EXPECT_EQ(r->Aliqcreditoisspf(), 30.0);
    EXPECT_EQ(r->Aliqcreditoissmeepp(), 3.0);
    EXPECT_EQ(r->Certificadoa3(), QStringLiteral("N"));

    r->setTimeOut(5);
    r->setUsaArredondamentoABNT(true);
    ASSERT_TRUE(Nfse().FUpdate(*r));
    EXPECT_EQ(Valor("select TIMEOUT || '/' || USAARREDONDAMENTOABNT from PARANFSE"), QStringLiteral("30000/1"));
    Exec("update PARANFSE set USAARREDONDAMENTOABNT = 2");
    EXPECT_FALSE(Nfse().FRetorna("01")->UsaArredondamentoABNT());

    for (const char *c : {"USAARREDONDAMENTOABNT", "USAMODOASSINCRONO", "ENVIACODIGOCNAE", "ALIQISSPREFEITURA",
                          "USUARIOPREFEITURA", "SENHAPREFEITURA", "TIMEOUT"})
        Exec(QStringLiteral("alter table PARANFSE drop %1").arg(QLatin1String(c)));
    const auto um = Nfse().FRetorna("01");
    const auto lista = Nfse().FRetornaColecao();
    ASSERT_TRUE(um);
    ASSERT_TRUE(lista);
    for (const TParanfse *x : {um.get(), lista->FRetorna(0).get()}) {
        EXPECT_EQ(x->Enviacodigocnae(), QStringLiteral("S"));
        EXPECT_EQ(x->TimeOut(), 0);
        EXPECT_FALSE(x->UsaArredondamentoABNT());
        EXPECT_EQ(x->Aliqcreditoisspf(), 30.0);
    }
    Exec("alter table PARANFSE drop SERIERPS");
    EXPECT_PRED_FORMAT2(Contem, MensagemDe([&] { Nfse().FRetornaColecao(); }), QStringLiteral("SERIERPS"));
}

TEST_F(NotaFiscalParametrosDaoTest, NfseByCompanyAndItsCityHall)
{
    EXPECT_FALSE(Nfse().FRetorna("01"));
    TParanfse r;
    r.setCodempresa("01");
    r.setPrefeitura(3550308);
    ASSERT_TRUE(Nfse().FInsere(r));
    Exec("insert into PARANFSE (CODEMPRESA) values ('02')");

    EXPECT_EQ(Nfse().RetornaIDPrefeitura("01"), 3550308);
    EXPECT_EQ(Nfse().RetornaIDPrefeitura("02"), 0); // NULL
    EXPECT_EQ(Nfse().RetornaIDPrefeitura("03"), 0); // no row

    TParanfse ausente;
    ausente.setCodempresa("04");
    EXPECT_FALSE(Nfse().FUpdate(ausente));
    EXPECT_FALSE(Nfse().FDeleta("04"));
    EXPECT_TRUE(Nfse().FDeleta("02"));
    EXPECT_EQ(Nfse().FRetornaColecao()->Count(), 1);

    Exec("alter table PARANFSE drop PREFEITURA");
    EXPECT_EQ(Nfse().RetornaIDPrefeitura("   "), 0); // a blank code asks nothing
    const QString erro = MensagemDe([&] { Nfse().RetornaIDPrefeitura("01"); });
    EXPECT_PRED_FORMAT2(IniciaCom, erro, QStringLiteral("Houve um erro ao consultar o ID da prefeitura \r"));
    EXPECT_PRED_FORMAT2(Contem, erro, QStringLiteral("PREFEITURA"));
    EXPECT_TRUE(erro.endsWith(QStringLiteral("\rEDatabaseError"))) << qPrintable(erro);
}

} // namespace
