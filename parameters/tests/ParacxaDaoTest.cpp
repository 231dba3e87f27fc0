#include "parameters/UParacxa.h"
#include "parameters/UParacxaDao.h"
#include "parameters/tests/ParametrosTeste.h"
#include "tests/support/TestHelpers.h"

using TestSupport::Contem;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using UParacxa::TColParacxa;
using UParacxa::TParacxa;
using UParacxaDao::TParacxaDao;

namespace {

class ParacxaDaoTest : public ParametrosTeste::TParametrosTeste {
protected:
    TParacxaDao Dao() { return TParacxaDao(&Conn()); }
};

TEST_F(ParacxaDaoTest, AnEmptyTable)
{
    EXPECT_FALSE(Dao().Retorna());
    EXPECT_FALSE(Dao().RetornaColecao());
    EXPECT_EQ(Dao().RetornaTipoImp(), 0);
    EXPECT_FALSE(Dao().Update(TParacxa()));
    EXPECT_FALSE(Dao().UpdateAtualizaCampos(TParacxa()));
    EXPECT_FALSE(Dao().Deleta());
    EXPECT_TRUE(Dao().InsereColecao(TColParacxa()));
    EXPECT_TRUE(Dao().UpdateColecao(TColParacxa()));
    EXPECT_EQ(Valor("select count(*) from PARACXA"), QStringLiteral("0"));
}

TEST_F(ParacxaDaoTest, TwoRowsReadFirstAndAreAllRewritten)
{
    Exec("insert into PARACXA (CONTACXINI, IMPRESSAOFECHACXAFINANCEIRO) values ('1.01', 2)");
    Exec("insert into PARACXA (CONTACXINI, IMPRESSAOFECHACXAFINANCEIRO) values ('1.02', 5)");

    auto r = Dao().Retorna();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Contacxini(), QStringLiteral("1.01"));
    EXPECT_EQ(Dao().RetornaTipoImp(), 2);
    // database defaults of a row the database filled
    EXPECT_EQ(r->Usacxarecebimento(), QStringLiteral("S"));
    EXPECT_EQ(r->GeraCreditoOperador(), 1);
    EXPECT_EQ(r->Tipofechamento(), QStringLiteral("0"));

    r->setValortoleranciaecf(0.5);
    EXPECT_TRUE(Dao().Update(*r));
    EXPECT_EQ(Valor("select count(*) from PARACXA where VALORTOLERANCIAECF = 0.5"), QStringLiteral("2"));
    const auto todos = Dao().RetornaColecao();
    ASSERT_TRUE(todos);
    EXPECT_EQ(todos->Count(), 2);

    EXPECT_TRUE(Dao().Deleta());
    EXPECT_EQ(Valor("select count(*) from PARACXA"), QStringLiteral("0"));
}

TEST_F(ParacxaDaoTest, TheManagersPasswordAtCashOpeningIsLoadedAndSaved)
{
    TParacxa r;
    r.setSenhaGerenteAberturaCxa(1);
    r.setUsarValorFundoDeCaixa(1);
    ASSERT_TRUE(Dao().Insere(r));
    EXPECT_EQ(Valor("select SENHAGERENTEABERTURACXA from PARACXA"), QStringLiteral("1"));
    EXPECT_EQ(Dao().Retorna()->SenhaGerenteAberturaCxa(), 1);

    // an older table without the newer columns still reads
    Exec("alter table PARACXA drop SENHAGERENTEABERTURACXA");
    const auto antigo = Dao().Retorna();
    ASSERT_TRUE(antigo);
    EXPECT_EQ(antigo->SenhaGerenteAberturaCxa(), 0);
    EXPECT_EQ(antigo->UsarValorFundoDeCaixa(), 1);

    Exec("alter table PARACXA drop CONTAESTCP");
    const QString erro = MensagemDe<std::exception>([&] { Dao().Retorna(); });
    EXPECT_PRED_FORMAT2(Contem, erro, QStringLiteral("CONTAESTCP"));
}

TEST_F(ParacxaDaoTest, UpdatingTheOpeningAccountsWritesThoseOnly)
{
    Exec("insert into PARACXA (CONTACXINI, CONTAINCLUIABERTURA) values ('1.01', 'velha')");
    TParacxa r;
    r.setContaincluiabertura(QStringLiteral("2.01"));
    r.setContaexcluiabertura(QStringLiteral("2.02"));
    EXPECT_TRUE(Dao().UpdateAtualizaCampos(r));
    EXPECT_EQ(Valor("select CONTAINCLUIABERTURA || '/' || CONTAEXCLUIABERTURA || '/' || CONTACXINI from PARACXA"),
              QStringLiteral("2.01/2.02/1.01"));

    r.setContaexcluiabertura(QStringLiteral("conta longa demais"));
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { Dao().UpdateAtualizaCampos(r); }),
                        QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TParacxaDao.\rMotivo: "));
    EXPECT_EQ(Valor("select CONTAEXCLUIABERTURA from PARACXA"), QStringLiteral("2.02"));
}

TEST_F(ParacxaDaoTest, AFailingElementEndsTheListAndKeepsNothing)
{
    TColParacxa lista;
    for (const char *conta : {"1.01", "longa demais", "1.03"}) {
        auto r = std::make_shared<TParacxa>();
        r->setContacxini(QString::fromLatin1(conta));
        lista.PAdiciona(r);
    }
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { Dao().InsereColecao(lista); }),
                        QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TParacxaDao.\rMotivo: "));
    EXPECT_EQ(Valor("select count(*) from PARACXA"), QStringLiteral("0"));
}

} // namespace
