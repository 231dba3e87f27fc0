#include "parameters/UPadraoParametros.h"
#include "parameters/UParacad.h"
#include "parameters/UParacadDao.h"
#include "parameters/tests/ParametrosTeste.h"
#include "tests/support/TestHelpers.h"
#include <QHash>

using TestSupport::Contem;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using UParacad::TParacad;
using UParacadDao::TParacadDao;

namespace {

class ParacadDaoTest : public ParametrosTeste::TParametrosTeste {
protected:
    TParacadDao Dao() { return TParacadDao(&Conn()); }
    int Linhas() { return Valor(QStringLiteral("select count(*) from PARACAD")).toInt(); }
};

TEST_F(ParacadDaoTest, EveryColumnSurvivesAnInsertAndARead)
{
    const UPadraoParametros::TMapaColunas mapa =
        UPadraoParametros::TMapaColunas(TParacad::StaticClass())
            .Campo("BloqueiaAlteracaoCNPJCPFCliente", QStringLiteral("BLOQALTCNPJCPFCLIENTE"))
            .Blob("Assinaturasmtp");
    const auto tamanhos = Tamanhos(QStringLiteral("PARACAD"));
    ASSERT_EQ(mapa.Colunas().size(), 145u);

    TParacad original;
    int i = 0;
    for (const auto &c : mapa.Colunas()) {
        ASSERT_TRUE(tamanhos.contains(c.Campo)) << qPrintable(c.Campo);
        Rtl::SetPropValue(original, *c.Prop, ParametrosTeste::ValorDistinto(c, i++, tamanhos.value(c.Campo)));
    }
    EXPECT_TRUE(Dao().FInsere(original));

    const auto lido = Dao().FRetorna();
    ASSERT_TRUE(lido);
    for (const auto &c : mapa.Colunas())
        EXPECT_EQ(Rtl::GetPropValue(*lido, *c.Prop), Rtl::GetPropValue(original, *c.Prop)) << c.Prop->Name;

    // The column behind the alias, the renamed property and a boolean over a text column.
    EXPECT_EQ(Valor("select ACESSACADUSUARIOSOMENTESERVIDOR from PARACAD"), original.Acessacadusuariosomenteservidor());
    EXPECT_EQ(Valor("select BLOQALTCNPJCPFCLIENTE from PARACAD"), QStringLiteral("1"));
    EXPECT_EQ(Valor("select AUDITORIACANCELAMENTO from PARACAD"), QStringLiteral("1"));
}

TEST_F(ParacadDaoTest, AnEmptyTableGivesNoRecordAndNoRowWritten)
{
    EXPECT_FALSE(Dao().FRetorna());
    EXPECT_FALSE(Dao().FRetornaColecao());
    EXPECT_FALSE(Dao().FUpdate(TParacad()));
    EXPECT_FALSE(Dao().FDeleta());
    EXPECT_EQ(Linhas(), 0);

    UParacad::TColParacad vazia;
    EXPECT_TRUE(Dao().FInsereColecao(vazia));
    EXPECT_TRUE(Dao().FUpdateColecao(vazia));
}

TEST_F(ParacadDaoTest, TwoRowsReadFirstAndAreAllRewritten)
{
    Exec("insert into PARACAD (USARLOG, ANOBASE) values ('S', 10)");
    Exec("insert into PARACAD (USARLOG, ANOBASE) values ('N', 20)");

    const auto primeiro = Dao().FRetorna();
    ASSERT_TRUE(primeiro);
    EXPECT_EQ(primeiro->Anobase(), 10);
    const auto todos = Dao().FRetornaColecao();
    ASSERT_TRUE(todos);
    ASSERT_EQ(todos->Count(), 2);
    EXPECT_EQ(todos->FRetorna(1)->RetornaUsarlog(), QStringLiteral("N"));

    primeiro->DefineAnobase(30);
    EXPECT_TRUE(Dao().FUpdate(*primeiro));
    EXPECT_EQ(Valor("select count(*) from PARACAD where ANOBASE = 30"), QStringLiteral("2"));

    EXPECT_TRUE(Dao().FDeleta());
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(ParacadDaoTest, NullColumnsReadAsEmptyAndZero)
{
    Exec("insert into PARACAD (USARLOG) values (null)");
    Exec("update PARACAD set BUSCACEPBRASILAPI = null, ANOBASE = null, ISSPADRAO = null");
    const auto r = Dao().FRetorna();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Usarlog(), QString());
    EXPECT_EQ(r->Anobase(), 0);
    EXPECT_EQ(r->Isspadrao(), 0.0);
    EXPECT_EQ(r->BuscaCEPBrasilApi(), 0); // present and NULL: no constructor default
    // database defaults of a row the database filled
    EXPECT_EQ(r->Portacomunicacao(), 587);
    EXPECT_EQ(r->Gravarreceitas(), QStringLiteral("C"));
}

TEST_F(ParacadDaoTest, BooleanFlagsAreOnOnlyForOne)
{
    struct {
        const char *Auditoria; // text column
        const char *Exibe;     // integer column
        bool Esperado;
    } const casos[] = {
        {"'1'", "1", true},
        {"'0'", "0", false},
        {"null", "null", false},
        {"'S'", "2", false},
    };
    for (const auto &c : casos) {
        Exec("delete from PARACAD");
        Exec(QStringLiteral("insert into PARACAD (AUDITORIACANCELAMENTO, EXIBEPRECOCUSTOULTIMASENTRADAS, "
                            "BLOQALTCNPJCPFCLIENTE) values (%1, %2, %2)")
                 .arg(QLatin1String(c.Auditoria), QLatin1String(c.Exibe)));
        const auto r = Dao().FRetorna();
        ASSERT_TRUE(r);
        EXPECT_EQ(r->AuditoriaCancelamento(), c.Esperado) << c.Auditoria;
        EXPECT_EQ(r->ExibePrecoCustoUltimasEntradas(), c.Esperado) << c.Exibe;
        EXPECT_EQ(r->BloqueiaAlteracaoCNPJCPFCliente(), c.Esperado) << c.Exibe;
    }

    TParacad falso;
    Exec("delete from PARACAD");
    ASSERT_TRUE(Dao().FInsere(falso));
    EXPECT_EQ(Valor("select AUDITORIACANCELAMENTO || '/' || EXIBEPRECOCUSTOULTIMASENTRADAS from PARACAD"),
              QStringLiteral("0/0"));
}

TEST_F(ParacadDaoTest, MissingOptionalColumnKeepsTheDefaultButWritesFail)
{
    Exec("insert into PARACAD (USARLOG) values ('S')");
    Exec("alter table PARACAD drop BUSCACEPBRASILAPI");

    const auto r = Dao().FRetorna();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->BuscaCEPBrasilApi(), 1);
    EXPECT_EQ(r->Usarlog(), QStringLiteral("S"));

    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { Dao().FUpdate(*r); }),
                        QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TParacadDao.\rMotivo: "))
        << "gravou sem a coluna";
}

TEST_F(ParacadDaoTest, MissingRequiredColumnFailsTheReadUnwrapped)
{
    Exec("insert into PARACAD (USARLOG) values ('S')");
    Exec("alter table PARACAD drop CONFIGURAR");
    const QString erro = MensagemDe([&] { Dao().FRetorna(); });
    EXPECT_PRED_FORMAT2(Contem, erro, QStringLiteral("CONFIGURAR")) << "leu sem a coluna";
    EXPECT_FALSE(erro.startsWith(QStringLiteral("Ocorreu"))) << qPrintable(erro);
}

TEST_F(ParacadDaoTest, FailedInsertNamesTheClassAndStoresNothing)
{
    TParacad r;
    r.setUsarlog(QStringLiteral("SIM")); // longer than the column
    const QString prefixo = QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TParacadDao.\rMotivo: ");
    const QString erro = MensagemDe([&] { Dao().FInsere(r); });
    EXPECT_PRED_FORMAT2(IniciaCom, erro, prefixo) << "gravou um valor maior que a coluna";
    EXPECT_GT(erro.size(), prefixo.size());
    EXPECT_EQ(Linhas(), 0);
}

TEST_F(ParacadDaoTest, ConstructorDefaults)
{
    const TParacad r;
    EXPECT_EQ(r.BuscaCEPBrasilApi(), 1);
    EXPECT_EQ(r.Usarlog(), QString());
    EXPECT_FALSE(r.AuditoriaCancelamento());
    const auto blank = TParacad::StaticClass().Create();
    EXPECT_EQ(Rtl::GetPropValue(*blank, u"BuscaCEPBrasilApi").toInt(), 0);
}

} // namespace
