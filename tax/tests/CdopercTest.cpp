#include "tax/UCdopercDaoImpl.h"
#include "tax/tests/TaxTeste.h"

using TestSupport::MensagemDe;
using UCdoperc::TCdoperc;
using UCdoperc::TColCdoperc;
using UCdopercDaoImpl::TCdopercDaoImpl;

namespace {

class CdopercTest : public TaxTeste::TTaxTeste {
protected:
    static void Natureza(const QString &codigo, const QString &mapavenda = "N", const QString &atualest = "N",
                         const QString &gerarec = "N")
    {
        Exec(QStringLiteral("insert into CDOPERC (CODOPER, DESCRICAO, MAPAVENDA, ATUALEST, GERAREC) "
                            "values ('%1', 'NAT %1', '%2', '%3', '%4')")
                 .arg(codigo, mapavenda, atualest, gerarec));
    }
};

TEST_F(CdopercTest, NaturezaNovaGravaSeusValoresIniciais)
{
    TCdopercDaoImpl dao(Shared());
    TCdoperc o;
    o.setCodoper("001");
    ASSERT_TRUE(dao.FInsere(o));
    EXPECT_EQ(Valor("select PISCOFINSINCIDEICMS from CDOPERC where CODOPER = '001'"), "1");
    EXPECT_EQ(Valor("select ORIGEMPROCESSOC111 from CDOPERC where CODOPER = '001'"), "2");
    EXPECT_EQ(Valor("select GERAICMSDESONERADO from CDOPERC where CODOPER = '001'"), "0");
    EXPECT_EQ(Valor("select GERAREC from CDOPERC where CODOPER = '001'"), "");

    auto lido = dao.FRetorna("001");
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->RetornaPisCofinsIncideICMS(), 1);
    EXPECT_EQ(lido->OrigemProcessoC111(), 2);
    EXPECT_FALSE(lido->Notacomplementodifal());
    EXPECT_FALSE(dao.FRetorna("999"));
}

TEST_F(CdopercTest, EscritasRespondemFalsoQuandoNenhumaLinhaMuda)
{
    TCdopercDaoImpl dao(Shared());
    TCdoperc o;
    o.setCodoper("X'1"); // a quote in the code reaches the condition quoted
    o.setDescricao("ORIGINAL");
    ASSERT_TRUE(dao.FInsere(o));
    o.setDescricao("ALTERADA");
    o.setNotacomplementodifal(true);
    EXPECT_TRUE(dao.FUpdate(o));
    auto lido = dao.FRetorna("X'1");
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Descricao(), "ALTERADA");
    EXPECT_TRUE(lido->Notacomplementodifal());

    TCdoperc outro;
    outro.setCodoper("404");
    EXPECT_FALSE(dao.FUpdate(outro));
    EXPECT_FALSE(dao.FDeleta("404"));
    EXPECT_TRUE(dao.FDeleta("X'1"));
    EXPECT_FALSE(dao.FRetorna("X'1"));
}

TEST_F(CdopercTest, ColecaoComFalhaNaoDeixaNadaGravado)
{
    Natureza("002");
    TCdopercDaoImpl dao(Shared());
    TColCdoperc lista;
    auto a = std::make_shared<TCdoperc>();
    a->setCodoper("001");
    auto b = std::make_shared<TCdoperc>();
    b->setCodoper("002"); // already there
    lista.PAdiciona(a);
    lista.PAdiciona(b);
    EXPECT_NE(MensagemDe<std::exception>([&] { dao.FInsereColecao(lista); }), TestSupport::SemErro());
    EXPECT_FALSE(dao.FRetorna("001"));
}

TEST_F(CdopercTest, NaturezasDeDavEPreVendaSeguemOMaiorCodigo)
{
    struct Caso {
        QString maior;
        QString dav, preVenda;
    };
    for (const Caso &c : {Caso{"", "002", "003"}, Caso{"015", "016", "017"}, Caso{"998", "999", "000"}}) {
        Exec("delete from CDOPERC");
        if (!c.maior.isEmpty())
            Natureza(c.maior);
        TCdopercDaoImpl dao(Shared());
        ASSERT_TRUE(dao.CriaTPOPadraoParaDAVPreVenda()) << c.maior.toStdString();
        auto dav = dao.FRetorna(c.dav);
        auto pre = dao.FRetorna(c.preVenda);
        ASSERT_TRUE(dav && pre) << c.maior.toStdString();
        EXPECT_EQ(dav->Descricao(), "DAV");
        EXPECT_EQ(pre->Descricao(), "PRE-VENDA");
        for (const auto &o : {dav, pre}) {
            EXPECT_EQ(o->Tpoperacao(), "4");
            EXPECT_EQ(o->Gerarec(), "N");
            EXPECT_EQ(o->Atualest(), "N");
            EXPECT_EQ(o->Nop(), "5102/");
            EXPECT_EQ(o->Nop2(), "    /");
            EXPECT_EQ(o->Naogerapiscofins(), 1);
            EXPECT_EQ(o->Imprimenf(), "D");
            EXPECT_EQ(o->Ativo(), "S");
            EXPECT_EQ(o->Icms(), "N");
            EXPECT_EQ(o->Piscofinsincideicmsst(), "N");
            EXPECT_EQ(o->Usaformadepagamento(), "S");
            EXPECT_EQ(o->PisCofinsIncideICMS(), 1);
        }
    }
}

TEST_F(CdopercTest, NaturezaDePedidosCS)
{
    Natureza("041");
    TCdopercDaoImpl dao(Shared());
    ASSERT_TRUE(dao.CriaTPOPedidosCS(true));
    auto lanc = dao.FRetorna("042");
    ASSERT_TRUE(lanc);
    EXPECT_EQ(lanc->Descricao(), QStringLiteral("LANÇAMENTO"));
    EXPECT_EQ(lanc->Tpoperacao(), "3");
    EXPECT_TRUE(dao.retornaGeraReceber("042"));
    EXPECT_FALSE(dao.VerificaSeTPOBaixaEstoqueOuGeraVendas("042"));
    EXPECT_EQ(lanc->Nop2(), " /");
    EXPECT_EQ(lanc->Naogerapiscofins(), 0);

    ASSERT_TRUE(dao.CriaTPOPedidosCS(false));
    auto saida = dao.FRetorna("043");
    ASSERT_TRUE(saida);
    EXPECT_EQ(saida->Descricao(), QStringLiteral("AUTORIZAÇÃO DE SAÍDA"));
    EXPECT_EQ(saida->Tpoperacao(), "B");
    EXPECT_FALSE(dao.retornaGeraReceber("043"));
    EXPECT_TRUE(dao.VerificaSeTPOBaixaEstoqueOuGeraVendas("043"));
}

TEST_F(CdopercTest, FalhaAoCriarNaturezaDizOQueHouve)
{
    Natureza("ABC"); // a highest code that is not a number
    TCdopercDaoImpl dao(Shared());
    const QString msg = MensagemDe([&] { dao.CriaTPOPadraoParaDAVPreVenda(); });
    EXPECT_PRED_FORMAT2(
        TestSupport::IniciaCom, msg,
        QStringLiteral("Houve um problema ao criar o tipo de operação próprio para o DAV/Pré-Venda.\r"));
    EXPECT_PRED_FORMAT2(TestSupport::IniciaCom, MensagemDe([&] { dao.CriaTPOPedidosCS(true); }),
                        QStringLiteral("Houve um problema ao criar o tipo de operação próprio para o PedidosCS.\r"));
    EXPECT_EQ(Valor("select count(*) from CDOPERC"), "1");
}

TEST_F(CdopercTest, BaixaEstoqueOuGeraVendas)
{
    Natureza("001", "N", "S");
    Natureza("002", "N", "N");
    Natureza("003", "S", "N");
    Natureza("004", "", "");
    TCdopercDaoImpl dao(Shared());
    struct Caso {
        QString codigo;
        bool esperado;
    };
    for (const Caso &c : {Caso{"001", true}, Caso{"002", false}, Caso{"003", true}, Caso{"004", false},
                          Caso{"   ", false}, Caso{"", false}, Caso{"999", false}})
        EXPECT_EQ(dao.VerificaSeTPOBaixaEstoqueOuGeraVendas(c.codigo), c.esperado) << c.codigo.toStdString();
}

TEST_F(CdopercTest, GeraReceberEDescricao)
{
    Natureza("001", "N", "N", "S");
    Natureza("002", "N", "N", "");
    Natureza("003", "N", "N", "s");
    TCdopercDaoImpl dao(Shared());
    EXPECT_TRUE(dao.retornaGeraReceber("001"));
    EXPECT_FALSE(dao.retornaGeraReceber("002"));
    EXPECT_FALSE(dao.retornaGeraReceber("003"));
    EXPECT_FALSE(dao.retornaGeraReceber("999"));
    EXPECT_EQ(dao.RetornaDescricaoTPO("001"), "NAT 001");
    EXPECT_EQ(dao.RetornaDescricaoTPO("999"), "");
}

TEST_F(CdopercTest, ContaContabilGravadaAparada)
{
    Natureza("001");
    TCdopercDaoImpl dao(Shared());
    EXPECT_TRUE(dao.GravaContaContabilNoTipoDeOperacao(" 001 ", " 1.1.01 ", "3.2'01 "));
    EXPECT_EQ(Valor("select CONTAANAL from CDOPERC where CODOPER = '001'"), "1.1.01");
    EXPECT_EQ(Valor("select CONTACONTABILSERVICO from CDOPERC where CODOPER = '001'"), "3.2'01");
    EXPECT_FALSE(dao.GravaContaContabilNoTipoDeOperacao("999", "1", "2"));
}

TEST_F(CdopercTest, ColecaoPorCondicao)
{
    Natureza("001", "S");
    Natureza("002", "N");
    Natureza("003", "S");
    TCdopercDaoImpl dao(Shared());
    auto lista = dao.FRetornaColecao("MAPAVENDA = 'S'");
    ASSERT_TRUE(lista);
    EXPECT_EQ(lista->Count(), 2);
    EXPECT_FALSE(dao.FRetornaColecao("MAPAVENDA = 'X'"));
}

} // namespace
