// Suppliers: the full round trip, conditions, the main-supplier list, the lookup by document and writes
// that find no row.
#include "sales/UFornecedor.h"
#include "sales/UFornecedorDaoImpl.h"
#include "sales/tests/VendasTeste.h"

using TestSupport::Contem;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using UFornecedor::TColFornecedor;
using UFornecedor::TFornecedor;
using UFornecedorDaoImpl::TFornecedorDaoImpl;

namespace {

class FornecedorDaoTest : public VendasTeste::TVendasTeste {
protected:
    void Fornecedor(const char *cod, const char *nome, const char *ativo, const char *cgc = "")
    {
        Exec(QStringLiteral("insert into FORNECE (CODFORNEC, NOME, ATIVO, CGCCPF) values ('%1', '%2', '%3', '%4')")
                 .arg(cod, nome, ativo, cgc));
    }
};

TEST_F(FornecedorDaoTest, NewSupplierHasTaxRegimeCodesAt99)
{
    TFornecedor f;
    EXPECT_EQ(f.CaraTribut(), 99);
    EXPECT_EQ(f.RegTributario(), 99);
    EXPECT_EQ(f.DetalheRegime(), 99);
    EXPECT_EQ(f.Comissao(), 0.0);
    EXPECT_EQ(f.Identificacao(), 0);
    EXPECT_TRUE(f.Nome().isEmpty());
}

TEST_F(FornecedorDaoTest, InsertedSupplierReadsBackWithEveryColumn)
{
    TFornecedorDaoImpl dao(&Conn());
    TFornecedor f;
    int i = 0;
    // Every text property gets a value of its own, so a column swapped in the statements shows.
    for (const auto *p : TFornecedor::StaticClass().Properties())
        if (p->Kind == Rtl::TPropKind::pkString)
            Rtl::SetPropValue(f, *p, QStringLiteral("V%1").arg(++i));
    f.setCodfornec(QStringLiteral("000123"));
    f.setEstado(QStringLiteral("SP"));
    f.setPessoa_fj(QStringLiteral("J"));
    f.setAtivo(QStringLiteral("S"));
    f.setTipofornece(QStringLiteral("1"));
    f.setObservacao(QStringLiteral("Observação com acentuação"));
    f.setComissao(2.5);
    f.setCaraTribut(1);
    f.setRegTributario(2);
    f.setDetalheRegime(3);
    ASSERT_TRUE(dao.FInsere(f));

    auto lido = dao.FRetorna(QStringLiteral("000123"));
    ASSERT_TRUE(lido);
    for (const auto *p : TFornecedor::StaticClass().Properties())
        EXPECT_EQ(Rtl::GetPropValue(*lido, *p), Rtl::GetPropValue(f, *p)) << p->Name;
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("999999")));
}

TEST_F(FornecedorDaoTest, NullTaxRegimeCodesReadAsZero)
{
    Fornecedor("000001", "A", "S");
    auto f = TFornecedorDaoImpl(&Conn()).FRetorna(QStringLiteral("000001"));
    ASSERT_TRUE(f);
    EXPECT_EQ(f->CaraTribut(), 0);
    EXPECT_EQ(f->RegTributario(), 0);
    EXPECT_EQ(f->DetalheRegime(), 0);
}

TEST_F(FornecedorDaoTest, ConditionsOfTheListAndOfTheSingleRead)
{
    TFornecedorDaoImpl dao(&Conn());
    EXPECT_FALSE(dao.FRetornaColecao(QString()));
    Fornecedor("000001", "B", "S");
    Fornecedor("000002", "A", "N");

    EXPECT_EQ(dao.FRetornaColecao(QStringLiteral("   "))->Count(), 2);
    auto ordenada = dao.FRetornaColecao(QStringLiteral("where ATIVO in ('S', 'N') order by NOME"));
    ASSERT_TRUE(ordenada);
    EXPECT_EQ(ordenada->FRetorna(0)->Codfornec(), QStringLiteral("000002"));
    EXPECT_FALSE(dao.FRetornaColecao(QStringLiteral("where NOME = 'Z'")));

    EXPECT_TRUE(dao.FRetorna(QString(), 7));
    auto porCondicao = dao.FRetorna(QStringLiteral("NOME = 'B'"), 0);
    ASSERT_TRUE(porCondicao);
    EXPECT_EQ(porCondicao->Codfornec(), QStringLiteral("000001"));
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("NOME = 'Z'"), 0));
    // A malformed condition is the database's error, unchanged.
    EXPECT_NE(MensagemDe<std::exception>([&] { dao.FRetornaColecao(QStringLiteral("where NOPE = 1")); }),
              TestSupport::SemErro());
}

TEST_F(FornecedorDaoTest, MainSuppliersAreActiveDistinctAndByName)
{
    Fornecedor("000001", "ZETA", "S");
    Fornecedor("000002", "ALFA", "S");
    Fornecedor("000003", "INATIVO", "N");
    Fornecedor("000004", "SEM PRODUTO", "S");
    for (const char *p : {"000010:000001", "000011:000001", "000012:000002", "000013:000003"}) {
        const QStringList par = QString::fromLatin1(p).split(QLatin1Char(':'));
        Exec(QStringLiteral("insert into PRODUTO (CODPROD, PRINCIPALFORNEC) values ('%1', '%2')").arg(par[0], par[1]));
    }
    auto col = TFornecedorDaoImpl(&Conn()).retornaColecaoPrincipalFornec();
    ASSERT_TRUE(col);
    ASSERT_EQ(col->Count(), 2);
    EXPECT_EQ(col->FRetorna(0)->Nome(), QStringLiteral("ALFA"));
    EXPECT_EQ(col->FRetorna(1)->Nome(), QStringLiteral("ZETA"));
    EXPECT_EQ(col->FRetorna(0)->CaraTribut(), 99); // columns not read keep the constructor's values
}

TEST_F(FornecedorDaoTest, BasicSupplierByDocument)
{
    TFornecedorDaoImpl dao(&Conn());
    Fornecedor("000001", "A", "S", "12ABC34501DE35");
    EXPECT_FALSE(dao.RetornaFornecedorBasicoPorCNPJ(QStringLiteral("   ")));
    EXPECT_FALSE(dao.RetornaFornecedorBasicoPorCNPJ(QStringLiteral("11222333000181")));
    auto b = dao.RetornaFornecedorBasicoPorCNPJ(QStringLiteral("12ABC34501DE35"));
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Codfornec(), QStringLiteral("000001"));
    EXPECT_EQ(b->Ativo(), QStringLiteral("S"));
}

TEST_F(FornecedorDaoTest, WritesAnswerFalseWhenNoRowMatchesAndListsStopThere)
{
    TFornecedorDaoImpl dao(&Conn());
    Fornecedor("000001", "A", "S");
    Fornecedor("000003", "C", "S");
    TColFornecedor col;
    for (const char *cod : {"000001", "000002", "000003"}) {
        auto f = std::make_shared<TFornecedor>();
        f->setCodfornec(QString::fromLatin1(cod));
        f->setNome(QStringLiteral("NOVO"));
        col.PAdiciona(f);
    }
    EXPECT_FALSE(dao.FUpdate(*col.FRetorna(1)));
    EXPECT_FALSE(dao.FUpdateColecao(col));
    // The list is one write: nothing of it stays, the third was never tried.
    EXPECT_EQ(Valor("select count(*) from FORNECE where NOME = 'NOVO'"), QStringLiteral("0"));
    EXPECT_TRUE(dao.FUpdateColecao(TColFornecedor()));
    EXPECT_TRUE(dao.FInsereColecao(TColFornecedor()));

    EXPECT_TRUE(dao.FDeleta(QStringLiteral("000001")));
    EXPECT_FALSE(dao.FDeleta(QStringLiteral("000001")));

    const QString erro = MensagemDe([&] { dao.FInsere(*col.FRetorna(2)); });
    EXPECT_PRED_FORMAT2(IniciaCom, erro,
                        QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TFornecedorDaoImpl.\rMotivo: "));
}

} // namespace
