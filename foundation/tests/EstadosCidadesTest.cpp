#include "foundation/connection/Util.Conexao.h"
#include "foundation/registers/UCidades.h"
#include "foundation/registers/UCidadesBO.h"
#include "foundation/registers/UCidadesDao.h"
#include "foundation/registers/UEstados.h"
#include "foundation/registers/UEstadosDao.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"

using TestSupport::MensagemDe;
using UCidades::TCidades;
using UCidades::TColCidades;
using UCidadesBO::TCidadesBO;
using UCidadesDao::TCidadesDao;
using UEstados::TColEstados;
using UEstados::TEstados;
using UEstadosDao::TEstadosDao;

namespace {

class EstadosCidadesTest : public TestSupport::TSessaoTest {
protected:
    static std::shared_ptr<TEstados> Estado(const QString &uf, double aliq, bool descBase, bool descAbate)
    {
        auto e = std::make_shared<TEstados>();
        e->setEstado(uf);
        e->setAliqicm(aliq);
        e->setAliqICMSST(aliq + 1);
        e->setBaseICMSST(aliq + 2.5);
        e->setMVA(aliq + 3.25);
        e->setUsaCnvIcms5291(7);
        e->setDescBaseICMSST(descBase);
        e->setDescAbateICMS(descAbate);
        return e;
    }
    static std::shared_ptr<TCidades> Cidade(const QString &cod, const QString &nome, const QString &uf,
                                            const QString &ibge = QString())
    {
        auto c = std::make_shared<TCidades>();
        c->setCodcidade(cod);
        c->setCidade(nome);
        c->setEstado(uf);
        c->setCodmunicipio(ibge);
        c->setCodsiafi(QStringLiteral("S") + cod);
        c->setAliqIRRF(1.5);
        c->setAliqIRRFProd(0.75);
        return c;
    }
    void InsereCidades(std::initializer_list<std::shared_ptr<TCidades>> cidades)
    {
        TColCidades col;
        for (const auto &c : cidades)
            col.PAdiciona(c);
        ASSERT_TRUE(TCidadesDao(&Conn()).FInsereColecao(col));
    }
    static QStringList Codigos(const TColCidades *col)
    {
        QStringList l;
        if (col)
            for (const auto &c : *col)
                l << c->Codcidade();
        return l;
    }
};

} // namespace

TEST(EstadosCodigo, IbgeCodeOfTheAcronym)
{
    const struct {
        const char *Uf;
        int Codigo;
    } casos[] = {{"SP", 35}, {"sp", 35}, {"Rs", 43}, {"RO", 11}, {"AC", 12}, {"DF", 53},
                 {"TO", 17}, {"MG", 31}, {"XX", 0},  {"", 0},    {" SP", 0}, {"SPX", 0}};
    for (const auto &c : casos) {
        TEstados e;
        e.setEstado(QString::fromUtf8(c.Uf));
        EXPECT_EQ(e.Codigo(), c.Codigo) << c.Uf;
    }
}

TEST(EstadosCodigo, NewRecordsAreEmpty)
{
    TEstados e;
    EXPECT_TRUE(e.Estado().isEmpty());
    EXPECT_EQ(e.Aliqicm(), 0);
    EXPECT_EQ(e.UsaCnvIcms5291(), 0);
    EXPECT_FALSE(e.DescBaseICMSST());
    EXPECT_FALSE(e.DescAbateICMS());
    TCidades c;
    EXPECT_TRUE(c.Codcidade().isEmpty());
    EXPECT_EQ(c.AliqIRRF(), 0);
    EXPECT_EQ(c.AliqIRRFProd(), 0);
}

TEST(EstadosCodigo, CodeIsAReadOnlyPublishedProperty)
{
    TEstados e;
    e.setEstado("ba");
    const Rtl::TPropInfo *codigo = Rtl::GetPropInfo(e, u"CODIGO");
    ASSERT_NE(codigo, nullptr);
    EXPECT_FALSE(codigo->Writable());
    EXPECT_EQ(Rtl::GetPropValue(e, *codigo).toInt(), 29);
    EXPECT_EQ(Rtl::GetPropList(e).size(), 9u);
    EXPECT_EQ(Rtl::GetPropList(TCidades()).size(), 7u);
    EXPECT_THROW(Rtl::SetPropValue(e, u"Codigo", 1), Rtl::EPropertyError);
}

TEST_F(EstadosCidadesTest, StatesWriteReadAndDelete)
{
    TEstadosDao dao(&Conn());
    EXPECT_EQ(dao.FRetornaColecao(), nullptr);
    EXPECT_EQ(dao.FRetorna("SP"), nullptr);

    TColEstados col;
    col.PAdiciona(Estado("SP", 18, true, false));
    col.PAdiciona(Estado("MG", 12, false, true));
    ASSERT_TRUE(dao.FInsereColecao(col));

    auto sp = dao.FRetorna("SP");
    ASSERT_NE(sp, nullptr);
    EXPECT_EQ(sp->Estado(), "SP");
    EXPECT_DOUBLE_EQ(sp->Aliqicm(), 18);
    EXPECT_DOUBLE_EQ(sp->AliqICMSST(), 19);
    EXPECT_DOUBLE_EQ(sp->BaseICMSST(), 20.5);
    EXPECT_DOUBLE_EQ(sp->MVA(), 21.25);
    EXPECT_EQ(sp->UsaCnvIcms5291(), 7);
    EXPECT_TRUE(sp->DescBaseICMSST());
    EXPECT_FALSE(sp->DescAbateICMS());
    EXPECT_EQ(sp->Codigo(), 35);

    auto todos = dao.FRetornaColecao();
    ASSERT_NE(todos, nullptr);
    ASSERT_EQ(todos->Count(), 2);
    EXPECT_TRUE(todos->FRetorna(0)->DescBaseICMSST() != todos->FRetorna(1)->DescBaseICMSST());

    sp->setAliqicm(17);
    sp->setDescBaseICMSST(false);
    sp->setDescAbateICMS(true);
    ASSERT_TRUE(dao.FUpdate(*sp));
    auto lido = dao.FRetorna("SP");
    EXPECT_DOUBLE_EQ(lido->Aliqicm(), 17);
    EXPECT_FALSE(lido->DescBaseICMSST());
    EXPECT_TRUE(lido->DescAbateICMS());
    EXPECT_DOUBLE_EQ(dao.FRetorna("MG")->Aliqicm(), 12);

    EXPECT_TRUE(dao.FDeleta("SP"));
    EXPECT_EQ(dao.FRetorna("SP"), nullptr);
    EXPECT_NE(dao.FRetorna("MG"), nullptr);
    EXPECT_TRUE(dao.FInsereColecao(TColEstados()));
}

TEST_F(EstadosCidadesTest, StateFlagsOnlyOneIsTrueAndOptionalColumnsMayBeMissing)
{
    Conn().ExecSQL("insert into ESTADOS (ESTADO, ALIQICM, ALIQICMSST, BASEICMSST, MVA, USACONVENIOICMS5291, "
                   "DESCBASEICMSST, DESCABATEICMS) values ('PR', 19, 0, 0, 0, 1, 2, 1)");
    TEstadosDao dao(&Conn());
    auto pr = dao.FRetorna("PR");
    EXPECT_FALSE(pr->DescBaseICMSST());
    EXPECT_TRUE(pr->DescAbateICMS());

    Conn().ExecSQL("alter table ESTADOS drop DESCBASEICMSST");
    Conn().ExecSQL("alter table ESTADOS drop USACONVENIOICMS5291");
    pr = dao.FRetorna("PR");
    ASSERT_NE(pr, nullptr);
    EXPECT_DOUBLE_EQ(pr->Aliqicm(), 19);
    EXPECT_FALSE(pr->DescBaseICMSST());
    EXPECT_EQ(pr->UsaCnvIcms5291(), 0);
    EXPECT_TRUE(pr->DescAbateICMS());
}

TEST_F(EstadosCidadesTest, CitiesWriteReadAndDelete)
{
    TCidadesDao dao(&Conn());
    EXPECT_EQ(dao.FRetorna("1"), nullptr);
    EXPECT_TRUE(dao.FInsereColecao(TColCidades()));
    InsereCidades({Cidade("1", "SAO PAULO", "SP", "3550308"), Cidade("2", "BELO HORIZONTE", "MG", "3106200")});

    auto c = dao.FRetorna("1");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Cidade(), "SAO PAULO");
    EXPECT_EQ(c->Estado(), "SP");
    EXPECT_EQ(c->Codmunicipio(), "3550308");
    EXPECT_EQ(c->Codsiafi(), "S1");
    EXPECT_DOUBLE_EQ(c->AliqIRRF(), 1.5);
    EXPECT_DOUBLE_EQ(c->AliqIRRFProd(), 0.75);

    auto porIbge = dao.FRetorna2("3106200");
    ASSERT_NE(porIbge, nullptr);
    EXPECT_EQ(porIbge->Codcidade(), "2");
    EXPECT_EQ(dao.FRetorna2("9999999"), nullptr);

    c->setCidade("SÃO PAULO");
    c->setAliqIRRFProd(2);
    ASSERT_TRUE(dao.FUpdate(*c));
    EXPECT_EQ(dao.FRetorna("1")->Cidade(), "SÃO PAULO");
    EXPECT_DOUBLE_EQ(dao.FRetorna("1")->AliqIRRFProd(), 2);
    EXPECT_EQ(dao.FRetorna("2")->Cidade(), "BELO HORIZONTE");

    ASSERT_TRUE(dao.FDeleta("1"));
    EXPECT_EQ(dao.FRetorna("1"), nullptr);
}

TEST_F(EstadosCidadesTest, CityReadWithoutTheLaterRateColumn)
{
    InsereCidades({Cidade("1", "CURITIBA", "PR")});
    Conn().ExecSQL("alter table CIDADES drop ALIQIRRFPROD");
    auto c = TCidadesDao(&Conn()).FRetorna("1");
    ASSERT_NE(c, nullptr);
    EXPECT_DOUBLE_EQ(c->AliqIRRF(), 1.5);
    EXPECT_EQ(c->AliqIRRFProd(), 0);
}

TEST_F(EstadosCidadesTest, CityConditionGetsWhereOnlyWhenMissing)
{
    InsereCidades({Cidade("1", "CURITIBA", "PR"), Cidade("2", "LONDRINA", "PR"), Cidade("3", "CUIABA", "MT")});
    TCidadesDao dao(&Conn());
    EXPECT_EQ(Codigos(dao.FRetornaColecao("ESTADO = 'PR' ORDER BY CODCIDADE").get()), QStringList({"1", "2"}));
    EXPECT_EQ(Codigos(dao.FRetornaColecao("where ESTADO = 'MT'").get()), QStringList({"3"}));
    EXPECT_EQ(Codigos(dao.FRetornaColecao("WhErE CIDADE STARTING 'CU' ORDER BY 1").get()), QStringList({"1", "3"}));
    EXPECT_EQ(Codigos(dao.FRetornaColecao("").get()).size(), 3);
    EXPECT_EQ(dao.FRetornaColecao("ESTADO = 'SP'"), nullptr);
}

TEST_F(EstadosCidadesTest, CitiesOfAStateAndAllCitiesInOrder)
{
    TCidadesDao dao(&Conn());
    EXPECT_EQ(dao.RetornaTodasCidades(), nullptr);
    InsereCidades({Cidade("5", "RIO BRANCO", "AC", "1200401"), Cidade("1", "MACEIO", "AL", "2704302"),
                   Cidade("3", "ACRELANDIA", "AC", ""), Cidade("4", "XAPURI", "AC", "1200708"),
                   Cidade("2", "BRASILEIA", "AC", "1200104")});
    EXPECT_EQ(Codigos(dao.RetornaTodasCidades().get()), QStringList({"3", "2", "5", "4", "1"}));

    QStringList doAcre = Codigos(dao.RetornaColecao("AC", false).get());
    doAcre.sort();
    EXPECT_EQ(doAcre, QStringList({"2", "3", "4", "5"}));
    QStringList comIbge = Codigos(dao.RetornaColecao("AC", true).get());
    comIbge.sort();
    EXPECT_EQ(comIbge, QStringList({"2", "4", "5"}));
    EXPECT_EQ(dao.RetornaColecao("SP", false), nullptr);

    // A null IBGE code counts as missing too.
    Conn().ExecSQL("update CIDADES set CODMUNICIPIO = null where CODCIDADE = '2'");
    comIbge = Codigos(dao.RetornaColecao("AC", true).get());
    comIbge.sort();
    EXPECT_EQ(comIbge, QStringList({"4", "5"}));
}

TEST_F(EstadosCidadesTest, FailuresCarryTheSystemsTexts)
{
    TEstadosDao estados(&Conn());
    TCidadesDao cidades(&Conn());
    ASSERT_TRUE(estados.FInsere(*Estado("SP", 18, false, false)));
    InsereCidades({Cidade("1", "CAMPINAS", "SP")});
    const QString motivo = QStringLiteral(".\rMotivo: ");
    EXPECT_TRUE(MensagemDe([&] {
                    estados.FInsere(*Estado("SP", 1, false, false));
                }).startsWith("Ocorreu um erro ao tentar inserir os dados da TEstadosDao" + motivo));
    EXPECT_TRUE(MensagemDe([&] {
                    cidades.FInsere(*Cidade("1", "X", "SP"));
                }).startsWith("Ocorreu um erro ao tentar inserir os dados da TCidadesDao" + motivo));
    // Nothing already stored is lost by the refused write.
    EXPECT_EQ(cidades.FRetorna("1")->Cidade(), "CAMPINAS");

    Conn().ExecSQL("drop table ESTADOS");
    Conn().ExecSQL("drop table CIDADES");
    const struct {
        std::function<void()> Acao;
        QString Inicio;
    } casos[] = {
        {[&] { estados.FUpdate(*Estado("SP", 1, false, false)); },
         "Ocorreu um erro ao tentar atualizar os dados da TEstadosDao" + motivo},
        {[&] { estados.FDeleta("SP"); }, "Ocorreu um erro ao tentar apagar os dados da TEstadosDao" + motivo},
        {[&] { cidades.FUpdate(*Cidade("1", "X", "SP")); },
         "Ocorreu um erro ao tentar atualizar os dados da TCidadesDao" + motivo},
        {[&] { cidades.FDeleta("1"); }, "Ocorreu um erro ao tentar apagar os dados da TCidadesDao" + motivo},
    };
    for (const auto &c : casos) {
        const QString m = MensagemDe(c.Acao);
        EXPECT_TRUE(m.startsWith(c.Inicio)) << m.toStdString();
        EXPECT_GT(m.size(), c.Inicio.size());
    }
    // Reads let the database's error through; the whole-table read names its class.
    EXPECT_THROW(cidades.FRetorna("1"), Db::EDatabaseError);
    const QString todas = MensagemDe([&] { cidades.RetornaTodasCidades(); });
    EXPECT_TRUE(todas.endsWith("\rEDatabaseError")) << todas.toStdString();
    EXPECT_TRUE(todas.contains("CIDADES")) << todas.toStdString();
}

TEST_F(EstadosCidadesTest, BusinessObjectAnswersByCode)
{
    InsereCidades({Cidade("10", "CAMPINAS", "SP", "3509502")});
    auto &bo = TCidadesBO::getInstancia();
    EXPECT_EQ(&bo, &TCidadesBO::get());
    EXPECT_EQ(bo.RetornaCidadeEstado("10", " - "), "CAMPINAS - SP");
    EXPECT_EQ(bo.RetornaCodMunicipio("10"), "3509502");
    EXPECT_EQ(bo.RetornaCidade("10")->Cidade(), "CAMPINAS");
    EXPECT_EQ(bo.RetornaCidadeEstado("99", "/"), "");
    EXPECT_EQ(bo.RetornaCodMunicipio("99"), "");
    EXPECT_EQ(bo.RetornaCidade("99"), nullptr);
    EXPECT_EQ(Codigos(bo.RetornaColCidades("SP").get()), QStringList({"10"}));
    EXPECT_EQ(Codigos(bo.RetornaTodasCidades().get()), QStringList({"10"}));
}

TEST_F(EstadosCidadesTest, CityByName)
{
    InsereCidades({Cidade("1", "BOM JESUS", "PI"), Cidade("2", "BOM JESUS", "RS"), Cidade("3", "BOM JESUS", "SC"),
                   Cidade("4", "SANTA BARBARA D'OESTE", "SP"), Cidade("5", "SOMEWHERE", "SP")});
    auto &bo = TCidadesBO::get();
    const struct {
        const char *Nome;
        const char *Uf;
        const char *Codigo; // empty: none
    } casos[] = {
        {"BOM JESUS", "", "3"},   // no state: the last one read
        {"Bom Jesus", "RS", "2"}, // the database upper-cases the name
        {"BOM JESUS", "rs", ""},  // the state is compared exactly
        {"BOM JESUS", "SP", ""},  {"CAMPINAS", "", ""}, {"santa barbara d'oeste", "SP", "4"},
        {"somewhere", "", "5"},   // a name containing WHERE is still a name
        {"X' OR '1'='1", "", ""}, // quotes stay inside the value
    };
    for (const auto &c : casos) {
        const auto cidade = bo.RetornaCidadePorDescricao(QString::fromUtf8(c.Nome), QString::fromUtf8(c.Uf));
        EXPECT_EQ(cidade ? cidade->Codcidade() : QString(), QString::fromUtf8(c.Codigo)) << c.Nome << " " << c.Uf;
    }
}
