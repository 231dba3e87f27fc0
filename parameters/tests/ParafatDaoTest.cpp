#include "parameters/UParafat.h"
#include "parameters/UParafatDao.h"
#include "parameters/tests/ParametrosTeste.h"
#include "platform/rtl/DateTime.h"
#include "tests/support/TestHelpers.h"

using TestSupport::Contem;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using UParafat::TColParafat;
using UParafat::TParafat;
using UParafatDao::TParafatDao;

namespace {

class ParafatDaoTest : public ParametrosTeste::TParametrosTeste {
protected:
    TParafatDao Dao() { return TParafatDao(&Conn()); }
    int Linhas() { return Valor(QStringLiteral("select count(*) from PARAFAT")).toInt(); }
};

TEST_F(ParafatDaoTest, ConstructorDefaultsAgainstARowTheDatabaseFilled)
{
    const TParafat novo;
    EXPECT_EQ(novo.Clienteav(), QString());
    EXPECT_EQ(novo.Tamanhoserial(), 0);
    EXPECT_EQ(novo.Pedesenhamenorqueavistaquando(), 0);
    EXPECT_EQ(novo.Dt_movbloqueio().Value(), 0.0);
    EXPECT_EQ(novo.Tipo_Comissao_Escalonada(), UEnumerations::tceNaoUtiliza);
    EXPECT_EQ(novo.UtilizarDescAtcOrcamento(), 1);
    EXPECT_EQ(novo.UtilizarDescAtcPrevenda(), 1);
    EXPECT_EQ(novo.UtilizarDescAtcNFe(), 1);
    EXPECT_EQ(novo.UtilizarDescAtcNFCe(), 1);
    const auto blank = TParafat::StaticClass().Create();
    EXPECT_EQ(Rtl::GetPropValue(*blank, u"UtilizarDescAtcNFe").toInt(), 0);

    Exec("insert into PARAFAT (NUMERNF) values (7)");
    const auto lido = Dao().FRetorna();
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Numernf(), 7);
    EXPECT_EQ(lido->Tamanhoserial(), 11);
    EXPECT_EQ(lido->Pedesenhamenorqueavistaquando(), -1);
    EXPECT_EQ(lido->Tipomensagemboleta(), 2);
    EXPECT_EQ(lido->AnpGeraOrigCombCodArq(), 10);
    EXPECT_EQ(lido->Aceitacustozero(), QStringLiteral("S"));
    EXPECT_EQ(lido->Placaveiculotransp(), QStringLiteral("N"));
    EXPECT_EQ(lido->UtilizarDescAtcNFCe(), 1);
    EXPECT_EQ(lido->Usarmvacadprodreducaobase(), QStringLiteral("N"));
    EXPECT_EQ(lido->Clienteav(), QString()); // NULL
}

TEST_F(ParafatDaoTest, EmptyTableGivesNoRecordAndNoRowWritten)
{
    EXPECT_FALSE(Dao().FRetorna());
    EXPECT_FALSE(Dao().FRetornaColecao());
    EXPECT_FALSE(Dao().FUpdate(TParafat()));
    EXPECT_FALSE(Dao().FDeleta());
    EXPECT_EQ(Linhas(), 0);

    TColParafat vazia;
    EXPECT_TRUE(Dao().FInsereColecao(vazia));
    EXPECT_TRUE(Dao().FUpdateColecao(vazia));

    TColParafat duas;
    duas.PAdiciona(std::make_shared<TParafat>());
    duas.PAdiciona(std::make_shared<TParafat>());
    EXPECT_FALSE(Dao().FUpdateColecao(duas)); // the first writes nothing: stop there
    EXPECT_EQ(Linhas(), 0);
    EXPECT_TRUE(Dao().FInsereColecao(duas));
    EXPECT_EQ(Linhas(), 2);
    EXPECT_THROW(vazia.FRetorna(0), std::exception);
}

TEST_F(ParafatDaoTest, TwoRowsReadFirstAndAreAllRewritten)
{
    Exec("insert into PARAFAT (CLIENTEAV, NUMERNF) values ('00000001', 1)");
    Exec("insert into PARAFAT (CLIENTEAV, NUMERNF) values ('00000002', 2)");
    const auto primeiro = Dao().FRetorna();
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(primeiro->Clienteav(), QStringLiteral("00000001"));
    const auto todos = Dao().FRetornaColecao();
    ASSERT_TRUE(todos);
    ASSERT_EQ(todos->Count(), 2);
    EXPECT_EQ(todos->FRetorna(1)->Numernf(), 2);

    // what the synchronizer does with the cash-sale customer
    primeiro->setClienteav(QStringLiteral("00000099"));
    EXPECT_TRUE(Dao().FUpdate(*primeiro));
    EXPECT_EQ(Valor("select count(*) from PARAFAT where CLIENTEAV = '00000099' and NUMERNF = 1"), QStringLiteral("2"));
    EXPECT_TRUE(Dao().FDeleta());
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(ParafatDaoTest, ColumnsEarlierLoadsDroppedAreReadAndWritten)
{
    Exec("insert into PARAFAT (USARMVACADPRODREDUCAOBASE, CTACXAPADRAO) values ('S', '1.01.01')");
    const auto r = Dao().FRetorna();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Usarmvacadprodreducaobase(), QStringLiteral("S"));
    EXPECT_EQ(r->Ctacxapadrao(), QStringLiteral("1.01.01"));
    r->setCtacxapadrao(QStringLiteral("1.01.02"));
    ASSERT_TRUE(Dao().FUpdate(*r));
    EXPECT_EQ(Valor("select USARMVACADPRODREDUCAOBASE || CTACXAPADRAO from PARAFAT"), QStringLiteral("S1.01.02"));
}

TEST_F(ParafatDaoTest, EnumerationAndDateColumns)
{
    Exec("insert into PARAFAT (TIPO_COMISSAO_ESCALONADA) values (1)");
    auto r = Dao().FRetorna();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Tipo_Comissao_Escalonada(), UEnumerations::tcePorDescontoConcedido);

    r->setDt_movbloqueio(Rtl::EncodeDateTime(2024, 3, 2, 14, 30, 15, 0));
    ASSERT_TRUE(Dao().FUpdate(*r));
    EXPECT_EQ(Valor("select TIPO_COMISSAO_ESCALONADA from PARAFAT"), QStringLiteral("1"));
    r = Dao().FRetorna();
    EXPECT_EQ(r->Dt_movbloqueio().Value(), Rtl::EncodeDate(2024, 3, 2).Value()) << "a movement lock date has no time";
}

TEST_F(ParafatDaoTest, MissingOptionalColumnsKeepTheDefaultsButWritesFail)
{
    Exec("insert into PARAFAT (UTILIZAR_DESC_ATC_NFE, MUDARCHAT, NUMERNF) values (0, 1, 5)");
    Exec("alter table PARAFAT drop UTILIZAR_DESC_ATC_NFE");
    Exec("alter table PARAFAT drop MUDARCHAT");

    const auto r = Dao().FRetorna();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->UtilizarDescAtcNFe(), 1);
    EXPECT_EQ(r->MudarChat(), 0);
    EXPECT_EQ(r->Numernf(), 5);

    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { Dao().FUpdate(*r); }),
                        QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TParafatDao.\rMotivo: "));
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { Dao().FInsere(*r); }),
                        QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TParafatDao.\rMotivo: "));
    EXPECT_EQ(Linhas(), 1);
}

TEST_F(ParafatDaoTest, MissingRequiredColumnFailsTheReadUnwrapped)
{
    Exec("insert into PARAFAT (NUMERNF) values (1)");
    Exec("alter table PARAFAT drop NUMERARPEDAUTO");
    const QString erro = MensagemDe([&] { Dao().FRetorna(); });
    EXPECT_PRED_FORMAT2(Contem, erro, QStringLiteral("NUMERARPEDAUTO"));
    EXPECT_FALSE(erro.startsWith(QStringLiteral("Ocorreu"))) << qPrintable(erro);
}

TEST_F(ParafatDaoTest, FailedInsertIsOneMessageOfTwoLines)
{
    TParafat r;
    r.setNumerarpedauto(QStringLiteral("SIM")); // longer than the column
    const QString erro = MensagemDe([&] { Dao().FInsere(r); });
    const QStringList linhas = erro.split(QLatin1Char('\r'));
    ASSERT_EQ(linhas.size(), 2) << qPrintable(erro);
    EXPECT_EQ(linhas[0], QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TParafatDao."));
    EXPECT_TRUE(linhas[1].startsWith(QStringLiteral("Motivo: ")) && linhas[1].size() > 8) << qPrintable(erro);
    EXPECT_EQ(Linhas(), 0);
}

} // namespace
