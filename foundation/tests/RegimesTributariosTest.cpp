#include "foundation/registers/URegimeEspecial.h"
#include "foundation/registers/URegimeEspecialDao.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"

using Rtl::EncodeDate;
using TestSupport::MensagemDe;
using URegimeEspecial::TColRegimeEspecial;
using URegimeEspecial::TRegimeEspecial;
using URegimeEspecialDao::TRegimeEspecialDao;

namespace {

class RegimeEspecialTest : public TestSupport::TDatabaseTest {
protected:
    static std::shared_ptr<TRegimeEspecial> Regime(int id, const QString &empresa, int tipo, Rtl::TDateTime ini,
                                                   Rtl::TDateTime fim, const QString &codigo = "RE-1")
    {
        auto r = std::make_shared<TRegimeEspecial>();
        r->setId(id);
        r->setCodEmpresa(empresa);
        r->setCodRegimeEspecial(codigo);
        r->setPeriodoInicial(ini);
        r->setPeriodoFinal(fim);
        r->setDescricao(QStringLiteral("Regime %1 ação").arg(id));
        r->setTipo(tipo);
        r->setEmbasamentoFiscal(QStringLiteral("Art. %1 do RICMS").arg(id));
        return r;
    }
    void Insere(std::initializer_list<std::shared_ptr<TRegimeEspecial>> regimes)
    {
        TColRegimeEspecial col;
        for (const auto &r : regimes)
            col.PAdiciona(r);
        ASSERT_TRUE(TRegimeEspecialDao(&Conn()).FInsereColecao(col));
    }
};

} // namespace

TEST_F(RegimeEspecialTest, WriteReadAndDelete)
{
    TRegimeEspecialDao dao(&Conn());
    EXPECT_EQ(dao.FRetorna(1), nullptr);
    EXPECT_EQ(dao.FRetornaColecao("01"), nullptr);
    EXPECT_TRUE(dao.FInsereColecao(TColRegimeEspecial()));

    Insere({Regime(1, "01", 1, EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31)),
            Regime(2, "01", 2, EncodeDate(2025, 1, 1), EncodeDate(2025, 6, 30)),
            Regime(3, "02", 1, EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31))});

    auto r = dao.FRetorna(2);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->Id(), 2);
    EXPECT_EQ(r->CodEmpresa(), "01");
    EXPECT_EQ(r->CodRegimeEspecial(), "RE-1");
    EXPECT_EQ(r->PeriodoInicial(), EncodeDate(2025, 1, 1));
    EXPECT_EQ(r->PeriodoFinal(), EncodeDate(2025, 6, 30));
    EXPECT_EQ(r->Descricao(), "Regime 2 ação");
    EXPECT_EQ(r->Tipo(), 2);
    EXPECT_EQ(r->EmbasamentoFiscal(), "Art. 2 do RICMS");

    auto col = dao.FRetornaColecao("01");
    ASSERT_NE(col, nullptr);
    EXPECT_EQ(col->Count(), 2);

    r->setCodEmpresa("03");
    r->setTipo(1);
    r->setDescricao("Alterado");
    r->setPeriodoFinal(EncodeDate(2025, 7, 31));
    EXPECT_TRUE(dao.FUpdate(*r));
    auto lido = dao.FRetorna(2);
    EXPECT_EQ(lido->CodEmpresa(), "03");
    EXPECT_EQ(lido->Tipo(), 1);
    EXPECT_EQ(lido->Descricao(), "Alterado");
    EXPECT_EQ(lido->PeriodoFinal(), EncodeDate(2025, 7, 31));

    EXPECT_TRUE(dao.FDeleta(2));
    EXPECT_FALSE(dao.FDeleta(2));
    EXPECT_EQ(dao.FRetorna(2), nullptr);

    EXPECT_FALSE(dao.DeletaRegimeEmpresa("09"));
    EXPECT_TRUE(dao.DeletaRegimeEmpresa("01"));
    EXPECT_EQ(dao.FRetornaColecao("01"), nullptr);
    EXPECT_NE(dao.FRetorna(3), nullptr);
}

TEST_F(RegimeEspecialTest, UpdateOfACollectionWithAMissingRowChangesNothing)
{
    Insere({Regime(1, "01", 1, EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31)),
            Regime(3, "01", 1, EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31))});
    TColRegimeEspecial col;
    for (int id : {1, 2, 3}) {
        auto r = Regime(id, "01", 1, EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31), "NOVO");
        col.PAdiciona(r);
    }
    TRegimeEspecialDao dao(&Conn());
    EXPECT_FALSE(dao.FUpdateColecao(col));
    EXPECT_EQ(dao.FRetorna(1)->CodRegimeEspecial(), "RE-1");
    EXPECT_EQ(dao.FRetorna(3)->CodRegimeEspecial(), "RE-1");
    col = TColRegimeEspecial();
    col.PAdiciona(Regime(1, "01", 1, 0, 0, "A"));
    col.PAdiciona(Regime(3, "01", 1, 0, 0, "B"));
    EXPECT_TRUE(dao.FUpdateColecao(col));
    EXPECT_EQ(dao.FRetorna(3)->CodRegimeEspecial(), "B");
}

TEST_F(RegimeEspecialTest, RegimeOfKindOneValidAtADate)
{
    Insere({Regime(1, "01", 2, EncodeDate(2020, 1, 1), EncodeDate(2030, 12, 31), "TIPO2"),
            Regime(2, "01", 1, EncodeDate(2024, 3, 10), EncodeDate(2024, 3, 20), "TIPO1"),
            Regime(3, "02", 2, EncodeDate(2020, 1, 1), EncodeDate(2030, 12, 31), "OUTRA")});
    TRegimeEspecialDao dao(&Conn());
    const struct {
        const char *Empresa;
        const char *Data;
        const char *Codigo; // empty: none
    } casos[] = {
        {"01", "", "TIPO1"},
        {"01", "   ", "TIPO1"},
        {"01", "15/03/2024", "TIPO1"},
        {"01", "10/03/2024", "TIPO1"},
        {"01", " 20/03/2024 ", "TIPO1"},
        {"01", "09/03/2024", ""},
        {"01", "21/03/2024", ""},
        {"01", "15/06/2026", ""},
        {"02", "", ""},
        {"02", "01/01/2025", ""},
        {"03", "", ""},
    };
    for (const auto &c : casos) {
        const auto r = dao.FRetornaCodEmpresa(QString::fromUtf8(c.Empresa), QString::fromUtf8(c.Data));
        EXPECT_EQ(r ? r->CodRegimeEspecial() : QString(), QString::fromUtf8(c.Codigo)) << c.Empresa << " " << c.Data;
    }
    EXPECT_TRUE(dao.FRetornaRegistroTipo("01"));
    EXPECT_FALSE(dao.FRetornaRegistroTipo("02"));
    EXPECT_FALSE(dao.FRetornaRegistroTipo("03"));
}

TEST_F(RegimeEspecialTest, DateTextCannotChangeTheStatement)
{
    Insere({Regime(1, "01", 1, EncodeDate(2024, 3, 10), EncodeDate(2024, 3, 20))});
    TRegimeEspecialDao dao(&Conn());
    EXPECT_THROW(dao.FRetornaCodEmpresa("01", "01/01/2000') OR (1=1"), Db::EDatabaseError);
    EXPECT_THROW(dao.FRetornaCodEmpresa("01", "ontem"), Db::EDatabaseError);
}

TEST_F(RegimeEspecialTest, NextIdCreatesTheGeneratorWhenMissing)
{
    TRegimeEspecialDao dao(&Conn());
    EXPECT_EQ(dao.RetornaGenRegimeEspecial("01"), 1);
    EXPECT_EQ(dao.RetornaGenRegimeEspecial("01"), 2);
    Conn().ExecSQL("drop generator GEN_REGIMEESPECIAL");
    EXPECT_EQ(dao.RetornaGenRegimeEspecial("01"), 1);
    EXPECT_EQ(dao.RetornaGenRegimeEspecial("01"), 2);
    EXPECT_EQ(dao.RetornaGenRegimeEspecial(""), 3);
    EXPECT_EQ(Db::GenId(Conn(), "GEN_REGIMEESPECIAL", 0), 3);

    // Inside the caller's transaction as well.
    Conn().ExecSQL("drop generator GEN_REGIMEESPECIAL");
    Conn().StartTransaction();
    EXPECT_EQ(dao.RetornaGenRegimeEspecial("01"), 1);
    EXPECT_EQ(dao.RetornaGenRegimeEspecial("01"), 2);
    Conn().Commit();
    EXPECT_EQ(dao.RetornaGenRegimeEspecial("01"), 3);
}

TEST_F(RegimeEspecialTest, WriteFailuresCarryTheSystemsTexts)
{
    TRegimeEspecialDao dao(&Conn());
    Insere({Regime(1, "01", 1, EncodeDate(2024, 1, 1), EncodeDate(2024, 12, 31))});
    const QString prefixo = QStringLiteral("Ocorreu um erro ao tentar %1 os dados da TRegimeEspecialDao.\rMotivo: ");
    QString m = MensagemDe([&] { dao.FInsere(*Regime(1, "01", 1, 0, 0)); });
    EXPECT_TRUE(m.startsWith(prefixo.arg("inserir"))) << m.toStdString();
    EXPECT_EQ(dao.FRetorna(1)->CodRegimeEspecial(), "RE-1");

    Conn().ExecSQL("drop table REGIMEESPECIAL");
    const struct {
        std::function<void()> Acao;
        const char *Verbo;
    } casos[] = {
        {[&] { dao.FUpdate(*Regime(1, "01", 1, 0, 0)); }, "atualizar"},
        {[&] { dao.FDeleta(1); }, "apagar"},
        {[&] { dao.DeletaRegimeEmpresa("01"); }, "apagar"},
    };
    for (const auto &c : casos) {
        m = MensagemDe(c.Acao);
        EXPECT_TRUE(m.startsWith(prefixo.arg(c.Verbo))) << m.toStdString();
        EXPECT_GT(m.size(), prefixo.arg(c.Verbo).size());
    }
    EXPECT_THROW(dao.FRetorna(1), Db::EDatabaseError);
}
