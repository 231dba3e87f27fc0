#include "platform/db/Db.h"
#include "tax/UCadsegmDao.h"
#include "tax/UCfopDao.h"
#include "tax/UClasfiscDao.h"
#include "tax/UCsosnDao.h"
#include "tax/UCsosn_cfopDao.h"
#include "tax/UCstDaoImpl.h"
#include "tax/UCst_cfopDao.h"
#include "tax/UCst_ipiDaoImpl.h"
#include "tax/UTipodeProdutoDao.h"
#include "tests/support/TestHelpers.h"

using TestSupport::MensagemDe;

namespace {

class CodigosFiscaisTest : public TestSupport::TDatabaseTest {
protected:
    void Executa(const QString &sql) { Conn().ExecSQL(sql); }
};

TEST_F(CodigosFiscaisTest, CsosnCfopPairIsAllowedOnlyWhenItsRowExists)
{
    UCsosn_cfopDao::TCsosn_cfopDAO dao(&Conn());
    UCsosn_cfop::TColCsosn_cfop pares;
    for (const auto &[csosn, cfop] : {std::pair{"0102", "5102"}, {"0102", "6102"}, {"0500", "5405"}}) {
        auto p = std::make_shared<UCsosn_cfop::TCsosn_cfop>();
        p->setCsosn(QString::fromLatin1(csosn));
        p->setCfop(QString::fromLatin1(cfop));
        pares.Adiciona(p);
    }
    ASSERT_TRUE(dao.InsereColecao(pares));

    struct {
        const char *csosn, *cfop;
        bool permitido;
    } casos[] = {{"0102", "5102", true},
                 {"0102", "6102", true},
                 {"0500", "5405", true},
                 {"0102", "5405", false},
                 {"102", "5102", false}};
    for (const auto &c : casos)
        EXPECT_EQ(bool(dao.Retorna(QString::fromLatin1(c.csosn), QString::fromLatin1(c.cfop))), c.permitido)
            << c.csosn << "/" << c.cfop;

    EXPECT_EQ(dao.RetornaColecao(QStringLiteral("CSOSN = '0102'"))->Count(), 2);
    EXPECT_EQ(dao.RetornaColecao(QStringLiteral("WHERE CFOP = '5405'"))->Count(), 1);
    EXPECT_FALSE(dao.RetornaColecao(QStringLiteral("CSOSN = '0900'")));

    // A pair is its own key: an update leaves the row as it was; a change is a delete and an insert.
    EXPECT_TRUE(dao.Update(*pares[0]));
    EXPECT_TRUE(dao.Deleta(QStringLiteral("0102"), QStringLiteral("5102")));
    EXPECT_FALSE(dao.Deleta(QStringLiteral("0102"), QStringLiteral("5102")));
    EXPECT_FALSE(dao.Retorna(QStringLiteral("0102"), QStringLiteral("5102")));
    EXPECT_FALSE(dao.Update(*pares[0]));

    // A repeated pair is refused with the class's text, and a list holding one writes none of it.
    const QString erro = MensagemDe([&] { dao.Insere(*pares[1]); });
    EXPECT_TRUE(
        erro.startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TCsosn_cfopDAO.\rMotivo: ")))
        << qPrintable(erro);
    UCsosn_cfop::TColCsosn_cfop mista;
    auto novo = std::make_shared<UCsosn_cfop::TCsosn_cfop>();
    novo->setCsosn(QStringLiteral("0900"));
    novo->setCfop(QStringLiteral("5949"));
    mista.Adiciona(novo);
    mista.Adiciona(pares[1]);
    EXPECT_THROW(dao.InsereColecao(mista), Rtl::Exception);
    EXPECT_FALSE(dao.Retorna(QStringLiteral("0900"), QStringLiteral("5949")));
}

TEST_F(CodigosFiscaisTest, CsosnListFindsCodesExactly)
{
    UCsosnDao::TCsosnDao dao(&Conn());
    EXPECT_FALSE(dao.FRetornaColecao());
    for (const char *c : {"0101", "0102", "0500"}) {
        UCsosn::TCsosn r;
        r.setCodcsosn(QString::fromLatin1(c));
        r.setDescricao(QStringLiteral("Código ") + QString::fromLatin1(c));
        ASSERT_TRUE(dao.FInsere(r));
    }
    const auto lista = dao.FRetornaColecao();
    ASSERT_TRUE(lista);
    ASSERT_TRUE(lista->FRetornaPorCod(QStringLiteral("0102")));
    EXPECT_EQ(lista->FRetornaPorCod(QStringLiteral("0102"))->Descricao(), QStringLiteral("Código 0102"));
    EXPECT_FALSE(lista->FRetornaPorCod(QStringLiteral("102")));
    EXPECT_FALSE(lista->FRetornaPorCod(QStringLiteral("00102")));
    EXPECT_FALSE(lista->FRetornaPorCod(QStringLiteral("0102 ")));

    auto r = dao.FRetorna(QStringLiteral("0500"));
    ASSERT_TRUE(r);
    r->setDescricao(QStringLiteral("Cobrado anteriormente por ST"));
    EXPECT_TRUE(dao.FUpdate(*r));
    EXPECT_EQ(dao.FRetorna(QStringLiteral("0500"))->Descricao(), QStringLiteral("Cobrado anteriormente por ST"));
    EXPECT_TRUE(dao.FDeleta(QStringLiteral("0500")));
    EXPECT_FALSE(dao.FDeleta(QStringLiteral("0500")));
}

TEST_F(CodigosFiscaisTest, ProductTypesAndSegmentsRoundTrip)
{
    UTipodeProdutoDao::TTipodeProdutoDao tipos(&Conn());
    for (const char *c : {"00", "04", "09"}) {
        UTipodeProduto::TTipodeProduto t;
        t.setCodTipoProduto(QString::fromLatin1(c));
        t.setDescricao(QStringLiteral("Tipo ") + QString::fromLatin1(c));
        ASSERT_TRUE(tipos.FInsere(t));
    }
    EXPECT_EQ(tipos.FRetornaColecao()->Count(), 3);
    EXPECT_EQ(tipos.FRetornaColecao(QString())->Count(), 3);
    const auto um = tipos.FRetornaColecao(QStringLiteral("CODTIPOPRODUTO = '04'"));
    ASSERT_TRUE(um);
    ASSERT_EQ(um->Count(), 1);
    EXPECT_EQ(um->FRetorna(0)->Descricao(), QStringLiteral("Tipo 04"));
    EXPECT_FALSE(tipos.FRetornaColecao(QStringLiteral("CODTIPOPRODUTO = '99'")));

    UCadsegmDao::TCadsegmDao segmentos(&Conn());
    UCadsegm::TCadsegm s;
    s.setCodsegmento(QStringLiteral("01"));
    s.setDescricao(QStringLiteral("Órgão público"));
    s.setRetempiscofins(QStringLiteral("S"));
    ASSERT_TRUE(segmentos.FInsere(s));
    s.setRetempiscofins(QStringLiteral("N"));
    EXPECT_TRUE(segmentos.FUpdate(s));
    const auto lido = segmentos.FRetorna(QStringLiteral("01"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Descricao(), QStringLiteral("Órgão público"));
    EXPECT_EQ(lido->Retempiscofins(), QStringLiteral("N"));
    s.setCodsegmento(QStringLiteral("02"));
    EXPECT_FALSE(segmentos.FUpdate(s));
}

TEST_F(CodigosFiscaisTest, CstCfopPairsAndTheHeaderCfopTheSituationAllows)
{
    for (const char *c : {"5102", "6102", "5405"})
        Executa(QStringLiteral("INSERT INTO CFOP (CFOP, DESCRICAO) VALUES ('%1', 'Venda')").arg(QLatin1String(c)));
    UCst_cfopDao::TCst_cfopDao dao(&Conn());
    const auto liga = [&](const char *cst, const char *cfop) {
        UCst_cfop::TCst_cfop r;
        r.setCodtribut(QString::fromLatin1(cst));
        r.setCfop(QString::fromLatin1(cfop));
        ASSERT_TRUE(dao.FInsere(r));
    };

    EXPECT_EQ(dao.FRetornaCST_CFOP(QStringLiteral("00"), QStringLiteral("5102/6102")), QString());
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("00")));
    liga("00", "6102");
    EXPECT_EQ(dao.FRetornaCST_CFOP(QStringLiteral("00"), QStringLiteral("5102/6102")), QStringLiteral("6102"));
    liga("00", "5102");
    EXPECT_EQ(dao.FRetornaCST_CFOP(QStringLiteral("00"), QStringLiteral("5102/6102")), QStringLiteral("5102"));
    EXPECT_EQ(dao.FRetornaCST_CFOP(QStringLiteral("00"), QStringLiteral("5405")), QString());
    // A CFOP linked but missing from the CFOP table does not count.
    liga("60", "5656");
    EXPECT_EQ(dao.FRetornaCST_CFOP(QStringLiteral("60"), QStringLiteral("5656")), QString());

    EXPECT_TRUE(dao.FRetorna(QStringLiteral("00"), QStringLiteral("5102")));
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("00"), QStringLiteral("5405")));
    EXPECT_TRUE(dao.FRetorna(QStringLiteral("60")));
    EXPECT_EQ(dao.FRetornaColecao()->Count(), 3);
    EXPECT_EQ(dao.FRetornaColecao(QStringLiteral("CODTRIBUT = '00'"))->Count(), 2);
    EXPECT_TRUE(dao.FDeleta(QStringLiteral("00"), QStringLiteral("6102")));
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("00"), QStringLiteral("6102")));
}

TEST_F(CodigosFiscaisTest, CstKeepsOnlyTheDateOfItsVersion)
{
    UCstDaoImpl::TCstDaoImpl dao(&Conn());
    EXPECT_FALSE(dao.FRetornaColecao());
    UCst::TCst cst;
    cst.setCodtribut(QStringLiteral("40"));
    cst.setIsentooutras(QStringLiteral("1"));
    cst.setVersion(Rtl::EncodeDateTime(2024, 3, 15, 14, 30, 0, 0));
    cst.setIdcstjava(77);
    cst.setNaogeracreditoICMS(QStringLiteral("S"));
    ASSERT_TRUE(dao.FInsere(cst));
    auto lido = dao.FRetorna(QStringLiteral("40"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Version().Value(), Rtl::EncodeDate(2024, 3, 15).Value());
    EXPECT_EQ(lido->Idcstjava(), 77);
    EXPECT_EQ(lido->NaogeracreditoICMS(), QStringLiteral("S"));

    lido->setVersion(Rtl::EncodeDateTime(2025, 1, 2, 23, 59, 0, 0));
    EXPECT_TRUE(dao.FUpdate(*lido));
    EXPECT_EQ(dao.FRetorna(QStringLiteral("40"))->Version().Value(), Rtl::EncodeDate(2025, 1, 2).Value());

    UCst_ipiDaoImpl::TCst_ipiDaoImpl ipi(&Conn());
    EXPECT_FALSE(ipi.FRetornaColecao());
    UCst_ipi::TCst_ipi s;
    s.setCodcstipi(QStringLiteral("50"));
    s.setDescricao(QStringLiteral("Saída tributada"));
    ASSERT_TRUE(ipi.FInsere(s));
    EXPECT_EQ(ipi.FRetorna(QStringLiteral("50"))->Descricao(), QStringLiteral("Saída tributada"));
    EXPECT_FALSE(ipi.FRetorna(QStringLiteral("99")));
}

TEST_F(CodigosFiscaisTest, CfopReadsWithoutTheDefaultEntryColumnAndWritesInOneTransaction)
{
    UCfopDao::TCfopDao dao(&Conn());
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("5102")));
    UCfop::TCfop c;
    c.setCfop(QStringLiteral("5102"));
    c.setDescricao(QStringLiteral("Venda de mercadoria"));
    c.setNaoCalcPrecoCustoEnt(1);
    c.setNaoGeraDIFAL(1);
    c.setCFOPPadraoEntrada(QStringLiteral("1102"));
    ASSERT_TRUE(dao.FInsere(c));
    auto lido = dao.FRetorna(QStringLiteral("5102"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->NaoCalcPrecoCustoEnt(), 1);
    EXPECT_EQ(lido->NaoGeraDIFAL(), 1);
    EXPECT_EQ(lido->CFOPPadraoEntrada(), QStringLiteral("1102"));
    EXPECT_EQ(dao.FRetornaColecao(QStringLiteral("WHERE NAOGERADIFAL = 1"))->Count(), 1);

    // A pair of update-or-inserts: the second item missing leaves the first unwritten.
    UCfop::TColCfop lista;
    auto novo = std::make_shared<UCfop::TCfop>(c);
    novo->setCfop(QStringLiteral("6102"));
    lista.PAdiciona(novo);
    lista.PAdiciona(nullptr);
    EXPECT_FALSE(dao.AlteraOuInsere(nullptr));
    EXPECT_FALSE(dao.AlteraOuInsereColecao(lista));
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("6102")));
    lista.Delete(1);
    EXPECT_TRUE(dao.AlteraOuInsereColecao(lista));
    EXPECT_TRUE(dao.FRetorna(QStringLiteral("6102")));

    // A CFOP longer than the column is refused with the text of AlteraOuInsere.
    novo->setCfop(QStringLiteral("61020"));
    const QString erro = MensagemDe([&] { dao.AlteraOuInsere(novo.get()); });
    EXPECT_TRUE(erro.startsWith(QStringLiteral("Houve um erro ao gravar os CFOPs.\r"))) << qPrintable(erro);

    Executa(QStringLiteral("ALTER TABLE CFOP DROP CFOPPADRAOENTRADA"));
    UCfopDao::TCfopDao antigo(&Conn());
    lido = antigo.FRetorna(QStringLiteral("5102"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Descricao(), QStringLiteral("Venda de mercadoria"));
    EXPECT_EQ(lido->CFOPPadraoEntrada(), QString());
}

TEST_F(CodigosFiscaisTest, ClassificationCodesSkipTheTakenOnes)
{
    UClasfiscDao::TClasfiscDao dao(&Conn());
    const auto cria = [&](const QString &codigo, const QString &ncm) {
        UClasfisc::TClasfisc c;
        c.setCodclasfis(codigo);
        c.setCodigoncm(ncm);
        c.setVersion(Rtl::EncodeDateTime(2024, 5, 6, 7, 8, 9, 0));
        ASSERT_TRUE(dao.FInsere(c));
    };
    for (const char *c : {"0001", "0002", "0003"})
        cria(QString::fromLatin1(c), QStringLiteral("22021000"));
    EXPECT_EQ(dao.ProximoCodigo(), QStringLiteral("0004"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT GEN_ID(GEN_COD_CLASFISC, 0) FROM RDB$DATABASE")), QStringLiteral("4"));

    // 10005 stands for code 0005; taken, the next draw gives 0006.
    Executa(QStringLiteral("SET GENERATOR GEN_COD_CLASFISC TO 10004"));
    EXPECT_EQ(dao.ProximoCodigo(), QStringLiteral("0005"));
    Executa(QStringLiteral("SET GENERATOR GEN_COD_CLASFISC TO 10004"));
    cria(QStringLiteral("0005"), QStringLiteral("84713012"));
    EXPECT_EQ(dao.ProximoCodigo(), QStringLiteral("0006"));

    EXPECT_TRUE(dao.buscaCodigoClasFisc(QStringLiteral("5")));
    EXPECT_FALSE(dao.buscaCodigoClasFisc(QStringLiteral("7")));
    EXPECT_EQ(dao.RetornaCodigoPeloNCM(QStringLiteral("84713012")), QStringLiteral("0005"));
    EXPECT_TRUE(QStringList({QStringLiteral("0001"), QStringLiteral("0002"), QStringLiteral("0003")})
                    .contains(dao.RetornaCodigoPeloNCM(QStringLiteral("22021000"))));
    EXPECT_EQ(dao.RetornaCodigoPeloNCM(QStringLiteral("99999999")), QString());
    EXPECT_EQ(dao.FRetorna(QStringLiteral("0005"))->Version().Value(), Rtl::EncodeDate(2024, 5, 6).Value());
    EXPECT_EQ(dao.FRetornaColecao()->First()->Codigoncm(), QStringLiteral("22021000"));
}

TEST_F(CodigosFiscaisTest, ClassificationNumberingStopsWhenEveryCodeIsTaken)
{
    Executa(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 10000) DO BEGIN "
                           "INSERT INTO CLASFISC (CODCLASFIS) VALUES (LPAD(:I, 4, '0')); I = I + 1; END END"));
    UClasfiscDao::TClasfiscDao dao(&Conn());
    EXPECT_EQ(
        MensagemDe([&] { dao.ProximoCodigo(); }),
        QStringLiteral("Não há código livre para a classificação fiscal: os códigos de 0000 a 9999 estão em uso."));

    // One code free again: the draws find it.
    Executa(QStringLiteral("DELETE FROM CLASFISC WHERE CODCLASFIS = '4321'"));
    Executa(QStringLiteral("SET GENERATOR GEN_COD_CLASFISC TO 14318"));
    EXPECT_EQ(dao.ProximoCodigo(), QStringLiteral("4321"));
}

} // namespace
