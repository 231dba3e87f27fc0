#include "parameters/UParapesq.h"
#include "parameters/UParapesqDao.h"
#include "parameters/UParatlm.h"
#include "parameters/UParatlmDao.h"
#include "parameters/tests/ParametrosTeste.h"
#include "tests/support/TestHelpers.h"

using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using UParapesq::TParapesq;
using UParapesqDao::TParapesqDao;
using UParatlm::TParatlm;
using UParatlmDao::TParatlmDao;

namespace {

class ParatlmDaoTest : public ParametrosTeste::TParametrosTeste {
protected:
    TParatlmDao Dao() { return TParatlmDao(&Conn()); }
};

TEST(Paratlm, ANewRecordIsBlankButForTheOldWindowsMessage)
{
    EXPECT_EQ(TParatlm(Rtl::TBlank()).ExibirMsgParaWindowsAntigo(), 0);
    const TParatlm r;
    for (const Rtl::TPropInfo *p : r.ClassType().Properties()) {
        const QVariant v = Rtl::GetPropValue(r, *p);
        if (p->PropName() == QLatin1String("ExibirMsgParaWindowsAntigo"))
            EXPECT_EQ(v.toInt(), 1);
        else if (p->Kind == Rtl::TPropKind::pkString)
            EXPECT_TRUE(v.toString().isEmpty()) << p->Name;
        else
            EXPECT_EQ(v.toDouble(), 0.0) << p->Name;
    }
    EXPECT_EQ(r.ClassType().Properties().size(), 198u);
}

TEST_F(ParatlmDaoTest, AnEmptyTableGivesNoRecordAndNoRowWritten)
{
    EXPECT_FALSE(Dao().FRetorna());
    EXPECT_FALSE(Dao().FRetornaColecao());
    EXPECT_FALSE(Dao().FUpdate(TParatlm()));
    EXPECT_FALSE(Dao().FDeleta());
    Dao().FUpdateCampoDeExibicaoMsgWindows(); // nothing to clear is no failure
}

TEST_F(ParatlmDaoTest, UpdateAndClearingTheMessageActOnEveryRow)
{
    Exec("insert into PARATLM (MASCPRECO, INTEGGERAL) values ('0.00', 1)");
    Exec("insert into PARATLM (MASCPRECO, INTEGGERAL) values ('0.000', 0)");
    const auto todos = Dao().FRetornaColecao();
    ASSERT_TRUE(todos);
    ASSERT_EQ(todos->Count(), 2);
    EXPECT_EQ(todos->FRetorna(1)->Mascpreco(), QStringLiteral("0.000"));
    // Rows other tools made take the database's defaults.
    EXPECT_EQ(todos->FRetorna(0)->Tipopagamentobonus(), QStringLiteral("/01/"));
    EXPECT_EQ(todos->FRetorna(0)->ExibirMsgParaWindowsAntigo(), 1);

    Dao().FUpdateCampoDeExibicaoMsgWindows();
    EXPECT_EQ(Valor("select count(*) from PARATLM where EXIBIRMSGPARAWINDOWSANTIGO = 0"), QStringLiteral("2"));

    auto r = Dao().FRetorna();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mascpreco(), QStringLiteral("0.00"));
    r->setC0ntrolaregistroemuso(QStringLiteral("S"));
    r->setControlaregistroemuso(QStringLiteral("N"));
    EXPECT_TRUE(Dao().FUpdate(*r));
    EXPECT_EQ(Valor("select count(*) from PARATLM where MASCPRECO = '0.00' and C0NTROLAREGISTROEMUSO = 'S' "
                    "and CONTROLAREGISTROEMUSO = 'N'"),
              QStringLiteral("2"));
    EXPECT_TRUE(Dao().FDeleta());
    EXPECT_FALSE(Dao().FRetorna());
}

TEST_F(ParatlmDaoTest, AnOlderTableWithoutTheNewestColumnsIsReadButNotWritten)
{
    Exec("insert into PARATLM (MASCPRECO, MANTERFILTROSNATELA, EXIBIRMSGPARAWINDOWSANTIGO) values ('0.0', 1, 0)");
    for (const char *coluna :
         {"MULTIPLASLOCALIZACOESPRODUTO", "EXIBIRMSGPARAWINDOWSANTIGO", "USARCREDITOTODASFILIAISFORNECE",
          "CONCATENAR_PRODUTO_GRADE", "DATA_CONCATENAR_PRODUTO_GRADE", "UTILIZA_QUANTIDADE_ADICIONAL", "ALIQIRRFPROD",
          "MANTERFILTROSNATELA"})
        Exec(QStringLiteral("alter table PARATLM drop %1").arg(QLatin1String(coluna)));

    const auto r = Dao().FRetorna();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Mascpreco(), QStringLiteral("0.0"));
    EXPECT_EQ(r->ExibirMsgParaWindowsAntigo(), 1); // the constructor's, not the dropped column's
    EXPECT_EQ(r->ManterFiltrosNaTela(), 0);

    // The list read requires the message column; writes name every column.
    EXPECT_THROW(Dao().FRetornaColecao(), std::exception);
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { Dao().FUpdate(*r); }),
                        QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TParatlmDao.\rMotivo: "));
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { Dao().FInsere(*r); }),
                        QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TParatlmDao.\rMotivo: "));
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { Dao().FUpdateCampoDeExibicaoMsgWindows(); }),
                        QStringLiteral("Ocorreu um erro ao atualizar a TParatlmDao.\rMotivo: "));
    EXPECT_EQ(Valor("select MASCPRECO from PARATLM"), QStringLiteral("0.0"));
}

class ParapesqDaoTest : public ParametrosTeste::TParametrosTeste {
protected:
    TParapesqDao Dao() { return TParapesqDao(&Conn()); }
};

TEST_F(ParapesqDaoTest, TheOneRowIsReadWrittenAndDeleted)
{
    EXPECT_FALSE(Dao().FRetorna());
    EXPECT_FALSE(Dao().FRetornaColecao());
    EXPECT_FALSE(Dao().FUpdate(TParapesq())); // no row changed
    EXPECT_FALSE(Dao().FDeleta());

    // A row made elsewhere takes the database's defaults; a new record does not.
    Exec("insert into PARAPESQ (CHAVE1) values ('Referência')");
    const auto r = Dao().FRetorna();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Chave1(), QStringLiteral("Referência"));
    EXPECT_EQ(r->ExibeProdBloqDesativado(), 1);
    EXPECT_EQ(TParapesq().ExibeProdBloqDesativado(), 0);

    r->setEstoqueTotalFiliais(1);
    r->setChave2(QStringLiteral("Código Produto"));
    EXPECT_TRUE(Dao().FUpdate(*r));
    const auto lido = Dao().FRetorna();
    EXPECT_EQ(lido->EstoqueTotalFiliais(), 1);
    EXPECT_EQ(lido->Chave2(), QStringLiteral("Código Produto"));
    EXPECT_EQ(Valor("select MARCA from PARAPESQ"), QStringLiteral("N")); // left alone
    EXPECT_TRUE(Dao().FDeleta());
}

TEST_F(ParapesqDaoTest, EveryColumnIsRequiredOnRead)
{
    Exec("insert into PARAPESQ (CHAVE1) values ('Referência')");
    Exec("alter table PARAPESQ drop ESTOQUETOTALFILIAIS");
    EXPECT_THROW(Dao().FRetorna(), std::exception);
    EXPECT_THROW(Dao().FRetornaColecao(), std::exception);
}

} // namespace
