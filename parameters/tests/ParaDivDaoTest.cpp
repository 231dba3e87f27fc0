#include "parameters/UParaDiv.h"
#include "parameters/UParaDivDao.h"
#include "parameters/tests/ParametrosTeste.h"
#include "platform/rtl/DateTime.h"
#include "tests/support/TestHelpers.h"

using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using UParaDiv::TColParaDiv;
using UParaDiv::TParaDiv;
using UParaDivDao::TParaDivDao;

namespace {

class ParaDivDaoTest : public ParametrosTeste::TParametrosTeste {
protected:
    TParaDivDao Dao() { return TParaDivDao(&Conn()); }
};

TEST_F(ParaDivDaoTest, AMissingNameGivesAnEmptyRecord)
{
    Exec("insert into PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) values ('OUTRO', 'I', 7)");
    const auto r = Dao().Retorna(QStringLiteral("HORARIO_VERAO_ATIVO"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Id_descricao(), QString());
    EXPECT_EQ(r->Tipo(), QString());
    EXPECT_EQ(r->RetornaCampoInteger(), 0);
    EXPECT_EQ(r->CampoDate().Value(), 0.0);
    EXPECT_EQ(r->CampoString(), QString());
}

TEST_F(ParaDivDaoTest, TheNameIsLookedUpAsPassed)
{
    Exec("insert into PARADIV (ID_DESCRICAO, TIPO, CAMPOINTEGER) values ('UTILIZADAV', 'I', 1)");
    EXPECT_EQ(Dao().Retorna(QStringLiteral("UTILIZADAV"))->RetornaCampoInteger(), 1);
    EXPECT_EQ(Dao().Retorna(QStringLiteral("utilizadav"))->RetornaCampoInteger(), 0);
}

TEST_F(ParaDivDaoTest, OnlyPlainLettersOfTheNameAreUpperCased)
{
    TParaDiv r;
    r.setId_descricao(QStringLiteral("utilizadav"));
    EXPECT_EQ(r.Id_descricao(), QStringLiteral("UTILIZADAV"));
    r.DefineId_descricao(QStringLiteral("opção_1.5"));
    EXPECT_EQ(r.RetornaId_descricao(), QStringLiteral("OPçãO_1.5"));
}

TEST_F(ParaDivDaoTest, WritesKeepTheTimeOfDayAndReplaceTheRow)
{
    TParaDiv r;
    r.setId_descricao(QStringLiteral("HORARIOVERAO"));
    r.setTipo(QStringLiteral("D"));
    r.setCampoDate(Rtl::EncodeDateTime(2024, 3, 2, 14, 30, 15, 0));
    r.setCampoBlob(QStringLiteral("linha 1\r\nação"));
    ASSERT_TRUE(Dao().AlteraOuInsere(r));

    auto lido = Dao().Retorna(QStringLiteral("HORARIOVERAO"));
    EXPECT_EQ(lido->Tipo(), QStringLiteral("D"));
    EXPECT_NEAR(lido->CampoDate().Value(), r.CampoDate().Value(), 1e-6);
    EXPECT_EQ(lido->CampoBlob(), r.CampoBlob());

    // Written again as a text parameter: one row, the unused value columns reset.
    r.setTipo(QStringLiteral("S"));
    r.setCampoString(QStringLiteral("SP,RJ"));
    r.setCampoDate(Rtl::TDateTime());
    r.setCampoBlob(QString());
    ASSERT_TRUE(Dao().AlteraOuInsere(r));
    EXPECT_EQ(Valor("select count(*) from PARADIV"), QStringLiteral("1"));
    lido = Dao().Retorna(QStringLiteral("HORARIOVERAO"));
    EXPECT_EQ(lido->CampoString(), QStringLiteral("SP,RJ"));
    EXPECT_EQ(lido->CampoDate().Value(), 0.0);
    EXPECT_EQ(lido->CampoInteger(), 0);
    EXPECT_EQ(Valor("select extract(year from CAMPODATE) from PARADIV"), QStringLiteral("1899"));
}

TEST_F(ParaDivDaoTest, ListsAndFailures)
{
    EXPECT_FALSE(Dao().RetornaColecao());
    EXPECT_TRUE(Dao().InsereColecao(TColParaDiv()));

    TColParaDiv lista;
    for (const char *nome : {"A", "B"}) {
        auto p = std::make_shared<TParaDiv>();
        p->setId_descricao(QString::fromLatin1(nome));
        p->setTipo(QStringLiteral("I"));
        p->setCampoInteger(nome[0]);
        lista.Adiciona(p);
    }
    EXPECT_TRUE(Dao().InsereColecao(lista));
    const auto todos = Dao().RetornaColecao();
    ASSERT_TRUE(todos);
    ASSERT_EQ(todos->Count(), 2);

    TParaDiv longo;
    longo.setId_descricao(QString(51, QLatin1Char('X')));
    EXPECT_PRED_FORMAT2(
        IniciaCom, MensagemDe([&] { Dao().AlteraOuInsere(longo); }),
        QStringLiteral("Ocorreu um erro ao tentar inserir ou atualizar os dados da TParaDivDao.\rMotivo: "))
        << "gravou um nome maior que a coluna";
    EXPECT_EQ(Valor("select count(*) from PARADIV"), QStringLiteral("2"));
}

} // namespace
