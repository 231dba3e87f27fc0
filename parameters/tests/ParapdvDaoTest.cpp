#include "parameters/UParapdv.h"
#include "parameters/UParapdvDao.h"
#include "parameters/tests/ParametrosTeste.h"
#include "tests/support/TestHelpers.h"

using TestSupport::Contem;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using UParapdv::TColParapdv;
using UParapdv::TParapdv;
using UParapdvDao::TParapdvDao;

namespace {

class ParapdvDaoTest : public ParametrosTeste::TParametrosTeste {
protected:
    TParapdvDao Dao() { return TParapdvDao(&Conn()); }
};

TEST_F(ParapdvDaoTest, AnEmptyTable)
{
    EXPECT_FALSE(Dao().FRetorna());
    EXPECT_FALSE(Dao().FRetornaColecao());
    EXPECT_FALSE(Dao().FUpdate(TParapdv()));
    EXPECT_FALSE(Dao().FDeleta());
    EXPECT_TRUE(Dao().FInsereColecao(TColParapdv()));
    EXPECT_TRUE(Dao().FUpdateColecao(TColParapdv()));
}

TEST_F(ParapdvDaoTest, ANewRecordStoresEmptyFlagsAndLeavesTheOtherColumnsToTheDatabase)
{
    ASSERT_TRUE(Dao().FInsere(TParapdv()));
    EXPECT_EQ(Valor("select '[' || PERMITEIMPF12 || ']' || TRUNCARVALORES || '/' || cast(TXJUROSCH as integer) || "
                    "'/' || DATAENTREGAPADRAO || '/' || KARDEXMOSTRAPRECOCUSTO from PARAPDV"),
              QStringLiteral("[]/0/1/0"));
}

TEST_F(ParapdvDaoTest, TwoRowsReadFirstAndAreAllRewritten)
{
    Exec("insert into PARAPDV (AVISALIMCREDF10, PRECOKIT) values ('s', 1)");
    Exec("insert into PARAPDV (AVISALIMCREDF10, PRECOKIT) values ('X', 2)");
    auto r = Dao().FRetorna();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Avisalimcredf10(), QStringLiteral("s")); // flags are kept as stored
    EXPECT_EQ(r->Precokit(), 1);
    EXPECT_EQ(r->Truncarvalores(), QStringLiteral("S"));
    EXPECT_EQ(r->Numerodiasexibicaokardex(), 0); // NULL

    const QString campos = QString(5000, QLatin1Char('c')) + QStringLiteral(";ção");
    r->setCamposPesquisa(campos);
    EXPECT_TRUE(Dao().FUpdate(*r));
    EXPECT_EQ(Valor("select count(*) from PARAPDV where AVISALIMCREDF10 = 's' and PRECOKIT = 1"), QStringLiteral("2"));
    const auto todos = Dao().FRetornaColecao();
    ASSERT_TRUE(todos);
    ASSERT_EQ(todos->Count(), 2);
    EXPECT_EQ(todos->FRetorna(1)->CamposPesquisa(), campos);

    EXPECT_TRUE(Dao().FDeleta());
    EXPECT_FALSE(Dao().FRetorna());
}

TEST_F(ParapdvDaoTest, EveryColumnIsRequiredAndWritesReportTheirClass)
{
    Exec("insert into PARAPDV (PRECOKIT) values (1)");
    TParapdv r;
    r.setLogomarca(QString(300, QLatin1Char('x')));
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { Dao().FUpdate(r); }),
                        QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TParapdvDao.\rMotivo: "));
    EXPECT_EQ(Valor("select PRECOKIT from PARAPDV"), QStringLiteral("1"));

    Exec("alter table PARAPDV drop LINKMENSAGEM");
    const QString erro = MensagemDe<std::exception>([&] { Dao().FRetorna(); });
    EXPECT_PRED_FORMAT2(Contem, erro, QStringLiteral("LINKMENSAGEM"));
    EXPECT_FALSE(erro.startsWith(QStringLiteral("Ocorreu"))) << qPrintable(erro);
}

TEST_F(ParapdvDaoTest, TheGenericAccessWorksOnTheSameTable)
{
    TParapdv r;
    r.setTitulopesqprodpreco(QStringLiteral("Varejo"));
    ASSERT_TRUE(Dao().Insere(r));
    const auto lido = Dao().Retorna<TParapdv>();
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Titulopesqprodpreco(), QStringLiteral("Varejo"));
}

} // namespace
