// Sellers: lookups by code, bar code and back-office id with their company, the condition forms of the
// lists, the light list, and writes that find no row.
#include "foundation/registers/UFiliais.h"
#include "sales/UVendedor.h"
#include "sales/UVendedorDaoImpl.h"
#include "sales/tests/VendasTeste.h"

using TestSupport::Contem;
using TestSupport::MensagemDe;
using UVendedor::TColVendend;
using UVendedor::TVendedor;
using UVendedorDaoImpl::TVendedorDaoImpl;

namespace {

class VendedorDaoTest : public VendasTeste::TVendasTeste {
protected:
    void SetUp() override
    {
        TVendasTeste::SetUp();
        Exec("insert into FILIAIS (CODEMPRESA, NOMEEMPRESA) values ('01', 'Loja')");
        Vendedor("0001", "ANA", "01", "7890001", "J1");
        Vendedor("7890001", "", "", "", ""); // a code equal to ANA's bar code must not be found by it
        Vendedor("0002", "BETO", "09", "", "J2");
    }
    void Vendedor(const char *cod, const char *nome, const char *emp, const char *barras, const char *java)
    {
        Exec(QStringLiteral("insert into VENDEND (CODVENDEDOR, NOME, CODEMPRESA, CODBARRASVEND, COD_VENDEDOR_JAVA, "
                            "COMISSAO, ATIVO) values ('%1', '%2', '%3', '%4', '%5', 1.5, 'S')")
                 .arg(QString::fromLatin1(cod).left(4), nome, emp, barras, java));
    }
};

TEST_F(VendedorDaoTest, NewSellerHoldsAnEmptyCompany)
{
    TVendedor v;
    ASSERT_TRUE(v.Filial());
    EXPECT_TRUE(v.Filial()->Codempresa().isEmpty());
    EXPECT_EQ(v.Comissao(), 0.0);
}

TEST_F(VendedorDaoTest, LookupsByCodeBarCodeAndBackOfficeId)
{
    TVendedorDaoImpl dao(&Conn());
    auto ana = dao.FRetorna(QStringLiteral("0001"));
    ASSERT_TRUE(ana);
    EXPECT_EQ(ana->Nome(), QStringLiteral("ANA"));
    ASSERT_TRUE(ana->Filial());
    EXPECT_EQ(ana->Filial()->Nomeempresa(), QStringLiteral("Loja"));

    auto porBarras = dao.FRetorna(QStringLiteral("7890001"), true);
    ASSERT_TRUE(porBarras);
    EXPECT_EQ(porBarras->Codvendedor(), QStringLiteral("0001"));
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("0002"), true));

    auto beto = dao.FRetorna2(QStringLiteral("J2"));
    ASSERT_TRUE(beto);
    EXPECT_EQ(beto->Codvendedor(), QStringLiteral("0002"));
    EXPECT_FALSE(beto->Filial()); // company 09 does not exist
    EXPECT_FALSE(dao.FRetorna2(QStringLiteral("J9")));

    EXPECT_EQ(dao.FRetornaNomeVendedor(QStringLiteral("0002")), QStringLiteral("BETO"));
    EXPECT_EQ(dao.FRetornaNomeVendedor(QStringLiteral("9999")), QString());
    // A quote in the typed code stays a value.
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("x' or '1'='1")));
}

TEST_F(VendedorDaoTest, ListsTakeTheCallersCondition)
{
    TVendedorDaoImpl dao(&Conn());
    auto todos = dao.FRetornaColecao();
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->Count(), 3);
    for (const auto &v : *todos)
        EXPECT_EQ(static_cast<bool>(v->Filial()), v->CodEmpresa() == QStringLiteral("01"));
    auto comWhere = dao.FRetornaColecao(QStringLiteral("WHERE NOME = 'BETO'"));
    ASSERT_TRUE(comWhere);
    EXPECT_EQ(comWhere->Count(), 1);
    EXPECT_EQ(dao.FRetornaColecao(QStringLiteral("NOME = 'ANA'"))->Count(), 1);
    EXPECT_FALSE(dao.FRetornaColecao(QStringLiteral("NOME = 'NINGUEM'")));

    auto simples = dao.FRetornaColecaoSimples(QStringLiteral("CODEMPRESA = '01'"));
    ASSERT_TRUE(simples);
    ASSERT_EQ(simples->Count(), 1);
    EXPECT_EQ(simples->FRetorna(0)->CodVendedor(), QStringLiteral("0001"));
    EXPECT_EQ(simples->FRetorna(0)->Comissao(), 1.5);
    EXPECT_FALSE(dao.FRetornaColecaoSimples(QStringLiteral("NOME = 'NINGUEM'")));
    EXPECT_PRED_FORMAT2(Contem, MensagemDe([&] { dao.FRetornaColecaoSimples(QStringLiteral("NOPE = 1")); }),
                        QStringLiteral("Houve um problema na montagem dos vendedores do DAV/Pré-Venda.\r"));
}

TEST_F(VendedorDaoTest, WritesAnswerWhetherARowChanged)
{
    TVendedorDaoImpl dao(&Conn());
    auto ana = dao.FRetorna(QStringLiteral("0001"));
    ana->setNome(QStringLiteral("ANA MARIA"));
    EXPECT_TRUE(dao.FUpdate(*ana));
    EXPECT_EQ(dao.FRetornaNomeVendedor(QStringLiteral("0001")), QStringLiteral("ANA MARIA"));

    TVendedor novo;
    novo.setCodvendedor(QStringLiteral("0009"));
    EXPECT_FALSE(dao.FUpdate(novo));
    EXPECT_FALSE(dao.FDeleta(QStringLiteral("0009")));
    EXPECT_TRUE(dao.FDeleta(QStringLiteral("0002")));

    // The second insert repeats a key: the error passes and the list leaves nothing behind.
    TColVendend lista;
    for (const char *cod : {"0010", "0001", "0011"}) {
        auto v = std::make_shared<TVendedor>();
        v->setCodvendedor(QString::fromLatin1(cod));
        lista.PAdiciona(v);
    }
    EXPECT_NE(MensagemDe<std::exception>([&] { dao.FInsereColecao(lista); }), TestSupport::SemErro());
    EXPECT_EQ(Valor("select count(*) from VENDEND where CODVENDEDOR in ('0010', '0011')"), QStringLiteral("0"));
    EXPECT_TRUE(dao.FInsereColecao(TColVendend()));
}

} // namespace
