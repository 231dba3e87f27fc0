#include "parameters/UParamentrega.h"
#include "parameters/UParamentregaDAO.h"
#include "parameters/tests/ParametrosTeste.h"
#include "platform/db/Db.h"
#include "tests/support/TestHelpers.h"

using TestSupport::Contem;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using UParamentrega::TColParamentrega;
using UParamentrega::TParamentrega;
using UParamentregaDAO::TParamentregaDAO;

namespace {

class ParamentregaDaoTest : public ParametrosTeste::TParametrosTeste {
protected:
    TParamentregaDAO Dao() { return TParamentregaDAO(&Conn()); }
};

TEST_F(ParamentregaDaoTest, AnEmptyTable)
{
    EXPECT_FALSE(Dao().Retorna());
    EXPECT_FALSE(Dao().RetornaColecao());
    EXPECT_FALSE(Dao().Update(TParamentrega()));
    EXPECT_FALSE(Dao().Deleta());
    EXPECT_TRUE(Dao().InsereColecao(TColParamentrega()));
}

TEST_F(ParamentregaDaoTest, ConditionsOfTheListRead)
{
    Exec("insert into PARAMENTREGA (UNIDADECAMINHAO, NUMVIASVALEFRETE) values ('CM', 1)");
    Exec("insert into PARAMENTREGA (UNIDADECAMINHAO, NUMVIASVALEFRETE) values ('TR', 2)");
    const QString trocado = Db::QuoteLiteral(QStringLiteral("TR"));
    struct {
        QString Condicao;
        int Linhas; // 0: no list
    } const casos[] = {
        {QString(), 2},
        {QStringLiteral("   "), 2},
        {QStringLiteral(" UNIDADECAMINHAO = ") + trocado, 1},
        {QStringLiteral("UNIDADECAMINHAO = ") + trocado, 1}, // no WHERE, no leading blank
        {QStringLiteral("where NUMVIASVALEFRETE > 1"), 1},
        {QStringLiteral("WHERE NUMVIASVALEFRETE > 5"), 0},
    };
    for (const auto &c : casos) {
        const auto lista = Dao().RetornaColecao(c.Condicao);
        if (c.Linhas == 0) {
            EXPECT_FALSE(lista) << qPrintable(c.Condicao);
            continue;
        }
        ASSERT_TRUE(lista) << qPrintable(c.Condicao);
        EXPECT_EQ(lista->Count(), c.Linhas) << qPrintable(c.Condicao);
    }
    EXPECT_EQ(Dao().RetornaColecao(QStringLiteral("NUMVIASVALEFRETE = 2"))->Retorna(0)->Unidadecaminhao(),
              QStringLiteral("TR"));
}

TEST_F(ParamentregaDaoTest, RenamedAndNewerColumns)
{
    Exec("insert into PARAMENTREGA (ABATEITEMDETROCA, ENTREGASAPENASCOMDOCFISCAL, REGRAQTDINFORMADAMENORTROCADA) "
         "values (3, 4, 5)");
    auto r = Dao().Retorna();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->AbateItemTroca(), 3);
    EXPECT_EQ(r->EntregaApenasComDocFiscal(), 4);
    EXPECT_EQ(r->RegraQtdInformadaMenorTrocada(), 5);
    EXPECT_EQ(r->Visualizaprecosreldistribuicao(), 1); // database default of the row

    Exec("alter table PARAMENTREGA drop VISUALIZAPRECOSRELDISTRIBUICAO");
    r = Dao().Retorna();
    ASSERT_TRUE(r);
    EXPECT_EQ(r->Visualizaprecosreldistribuicao(), 0);
    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { Dao().Update(*r); }),
                        QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TParamentregaDAO.\rMotivo: "));

    Exec("alter table PARAMENTREGA drop REGRAQTDINFORMADAMENORTROCADA");
    EXPECT_PRED_FORMAT2(Contem, MensagemDe<std::exception>([&] { Dao().Retorna(); }),
                        QStringLiteral("REGRAQTDINFORMADAMENORTROCADA"));
}

TEST_F(ParamentregaDaoTest, PasswordsAreKeptAsTypedButNeverShownInAFailure)
{
    TParamentrega r;
    r.setSenhaliberaentregaloja(QStringLiteral(" aB3$x7 "));
    ASSERT_TRUE(Dao().Insere(r));
    EXPECT_EQ(Dao().Retorna()->Senhaliberaentregaloja(), QStringLiteral(" aB3$x7 "));

    r.setSenhatrocaveiculo(QStringLiteral("segredo-do-veiculo")); // longer than the column
    r.setSenhacancelafechamento(QStringLiteral("fecha123"));
    const QString erro = MensagemDe([&] { Dao().Update(r); });
    EXPECT_PRED_FORMAT2(IniciaCom, erro,
                        QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TParamentregaDAO.\rMotivo: "));
    for (const char *segredo : {"segredo-do-veiculo", "fecha123", "aB3$x7"})
        EXPECT_FALSE(erro.contains(QLatin1String(segredo))) << qPrintable(erro);
    EXPECT_EQ(Valor("select SENHALIBERAENTREGALOJA from PARAMENTREGA"), QStringLiteral(" aB3$x7 "));
}

} // namespace
