// Sale types: the active filter, older tables, the list's conditions, the progressive-discount list,
// the discount or surcharge percentage and writes that find no row.
#include "sales/UTipovenda.h"
#include "sales/UTipovendaDao.h"
#include "sales/tests/VendasTeste.h"

using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using UTipovenda::TColTipovenda;
using UTipovenda::TTipovenda;
using UTipovendaDao::TTipovendaDao;

namespace {

class TipovendaDaoTest : public VendasTeste::TVendasTeste {
protected:
    void Tipo(const char *cod, int ativo, int progressivo, double desc = 0, double acresc = 0)
    {
        Exec(QStringLiteral("insert into TIPOVENDA (CODTVENDA, DESCRICAO, ATIVO, USADESCONTOPROGRESSIVO, "
                            "MESESDESCONTOPROGRESSIVO, DESCPERC, ACRESCIMOPERC, DESCONSIDERA_PRECO_PROMOCIONAL) "
                            "values ('%1', 'Tipo %1', %2, %3, 6, %4, %5, 1)")
                 .arg(QString::fromLatin1(cod))
                 .arg(ativo)
                 .arg(progressivo)
                 .arg(desc)
                 .arg(acresc));
    }
};

TEST_F(TipovendaDaoTest, InsertedSaleTypeReadsBackWithItsStoredColumns)
{
    TTipovendaDao dao(&Conn());
    TTipovenda t;
    EXPECT_EQ(t.Ativo(), 0);
    EXPECT_FALSE(t.UsaDescontoProgressivo());
    t.setCodtvenda(QStringLiteral("01"));
    t.setDescricao(QStringLiteral("À vista"));
    t.setUsarpreco(2);
    t.setDescperc(5);
    t.setAcrescimoperc(3);
    t.setPerc_lucro_p4(40);
    t.setVendaavista(QStringLiteral("S"));
    t.setUsaDescontoProgressivo(true);
    t.setMesesDescontoProgressivo(3);
    t.setMostraDescontoAcrescimo(1);
    t.setAtivo(1);
    t.setSubsidio(99);                      // not stored
    t.setDesconsidera_Preco_Promocional(1); // read only
    ASSERT_TRUE(dao.FInsere(t));

    auto lido = dao.FRetorna(QStringLiteral("01"), true);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Descricao(), QStringLiteral("À vista"));
    EXPECT_EQ(lido->Usarpreco(), 2);
    EXPECT_EQ(lido->Perc_lucro_p4(), 40.0);
    EXPECT_TRUE(lido->UsaDescontoProgressivo());
    EXPECT_EQ(lido->MesesDescontoProgressivo(), 3);
    EXPECT_EQ(lido->MostraDescontoAcrescimo(), 1);
    EXPECT_EQ(lido->Subsidio(), 0.0);
    EXPECT_EQ(lido->Desconsidera_Preco_Promocional(), 0);
    EXPECT_EQ(Valor("select USADESCONTOPROGRESSIVO from TIPOVENDA"), QStringLiteral("1"));
}

TEST_F(TipovendaDaoTest, InactiveSaleTypeOnlyWithoutTheFilter)
{
    TTipovendaDao dao(&Conn());
    Tipo("02", 0, 1);
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("02"), true));
    auto t = dao.FRetorna(QStringLiteral("02"), false);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Desconsidera_Preco_Promocional(), 1);
}

TEST_F(TipovendaDaoTest, OlderTableWithoutDisplayAndActiveColumnsStillReads)
{
    Exec("alter table TIPOVENDA drop MOSTRADESCONTOACRESCIMO");
    Exec("alter table TIPOVENDA drop ATIVO");
    Exec("insert into TIPOVENDA (CODTVENDA, DESCRICAO) values ('03', 'Antigo')");
    auto t = TTipovendaDao(&Conn()).FRetorna(QStringLiteral("03"), false);
    ASSERT_TRUE(t);
    EXPECT_EQ(t->Descricao(), QStringLiteral("Antigo"));
    EXPECT_EQ(t->Ativo(), 0);
    EXPECT_EQ(t->MostraDescontoAcrescimo(), 0);
}

TEST_F(TipovendaDaoTest, ListsLeaveTheProgressiveDiscountAtItsDefaults)
{
    TTipovendaDao dao(&Conn());
    EXPECT_FALSE(dao.FRetornaColecao(QString(), false));
    Tipo("01", 1, 1);
    Tipo("02", 0, 0);
    auto todos = dao.FRetornaColecao(QStringLiteral("  "), false);
    ASSERT_TRUE(todos);
    ASSERT_EQ(todos->Count(), 2);
    EXPECT_FALSE(todos->FRetorna(0)->UsaDescontoProgressivo());
    EXPECT_EQ(todos->FRetorna(0)->MesesDescontoProgressivo(), 0);
    EXPECT_EQ(dao.FRetornaColecao(QString(), true)->Count(), 1);
    EXPECT_EQ(dao.FRetornaColecao(QStringLiteral("Where CODTVENDA = '02'"), false)->Count(), 1);
    EXPECT_FALSE(dao.FRetornaColecao(QStringLiteral("And CODTVENDA = '02'"), true));
}

TEST_F(TipovendaDaoTest, ProgressiveDiscountListSplitsByBands)
{
    TTipovendaDao dao(&Conn());
    Tipo("01", 1, 1);
    Tipo("02", 1, 1);
    Tipo("03", 1, 0);
    Exec("insert into DESCONTOPROGRESSIVO (ID, CODTIPOVENDA) values (1, '01')");
    auto com = dao.FRetornaColecaoDescontoProgressivo(true);
    ASSERT_TRUE(com);
    ASSERT_EQ(com->Count(), 1);
    EXPECT_EQ(com->FRetorna(0)->Codtvenda(), QStringLiteral("01"));
    EXPECT_EQ(com->FRetorna(0)->Ativo(), 1);
    auto sem = dao.FRetornaColecaoDescontoProgressivo(false);
    ASSERT_TRUE(sem);
    ASSERT_EQ(sem->Count(), 1);
    EXPECT_EQ(sem->FRetorna(0)->Codtvenda(), QStringLiteral("02"));
}

TEST_F(TipovendaDaoTest, DiscountOrSurchargePercentage)
{
    TTipovendaDao dao(&Conn());
    Tipo("01", 1, 0, 7.5, 2.25);
    EXPECT_EQ(dao.RetornaDescontoAcrescimoPercentual(QStringLiteral("01"), true), 7.5);
    EXPECT_EQ(dao.RetornaDescontoAcrescimoPercentual(QStringLiteral("01"), false), 2.25);
    EXPECT_EQ(dao.RetornaDescontoAcrescimoPercentual(QStringLiteral("99"), true), 0.0);
    Exec("drop table DESCONTOPROGRESSIVO");
    Exec("drop table TIPOVENDA");
    // Blanks answer 0 without a statement: the missing table is not noticed.
    EXPECT_EQ(dao.RetornaDescontoAcrescimoPercentual(QStringLiteral("  "), true), 0.0);
    EXPECT_NE(MensagemDe([&] { dao.RetornaDescontoAcrescimoPercentual(QStringLiteral("01"), true); }),
              TestSupport::SemErro());
}

TEST_F(TipovendaDaoTest, WritesAnswerWhetherARowChanged)
{
    TTipovendaDao dao(&Conn());
    Tipo("01", 1, 0);
    TTipovenda t;
    t.setCodtvenda(QStringLiteral("XX"));
    EXPECT_FALSE(dao.FUpdate(t));
    EXPECT_FALSE(dao.FDeleta(QStringLiteral("XX")));
    t.setCodtvenda(QStringLiteral("01"));
    t.setDescricao(QStringLiteral("Novo"));
    EXPECT_TRUE(dao.FUpdate(t));
    EXPECT_EQ(Valor("select DESCRICAO from TIPOVENDA where CODTVENDA = '01'"), QStringLiteral("Novo"));
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { dao.FInsere(t); }),
                        QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TTipovendaDao.\rMotivo: "));
    EXPECT_TRUE(dao.FDeleta(QStringLiteral("01")));
    EXPECT_TRUE(dao.FInsereColecao(TColTipovenda()));
}

} // namespace
