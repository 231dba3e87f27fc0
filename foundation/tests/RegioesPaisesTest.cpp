#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/registers/UPaises.h"
#include "foundation/registers/UPaisesDao.h"
#include "foundation/registers/URegioes.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"

using UPaises::TColPaises;
using UPaises::TPaises;
using UPaisesDao::TPaisesDao;
using namespace URegioes;
using TestSupport::MensagemDe;

namespace {

TEST(RegioesTest, RegiaoDeCadaSiglaSemDistinguirCaixa)
{
    const struct {
        const char *Uf;
        TRegioes Regiao;
    } casos[] = {
        {"PR", tpSul},
        {"sc", tpSul},
        {"Rs", tpSul},
        {"MG", tpSudeste},
        {"sp", tpSudeste},
        {"RJ", tpSudeste},
        {"es", tpSudeste},
        {"RR", tpNorte},
        {"RO", tpNorte},
        {"AP", tpNorte},
        {"AM", tpNorte},
        {"PA", tpNorte},
        {"AC", tpNorte},
        {"to", tpNorte},
        {"MA", tpNordeste},
        {"RN", tpNordeste},
        {"CE", tpNordeste},
        {"PI", tpNordeste},
        {"BA", tpNordeste},
        {"PB", tpNordeste},
        {"PE", tpNordeste},
        {"AL", tpNordeste},
        {"se", tpNordeste},
        {"MT", tpCentroOeste},
        {"MS", tpCentroOeste},
        {"GO", tpCentroOeste},
        {"DF", tpCentroOeste},
        // No state: counted as South.
        {"", tpSul},
        {"XX", tpSul},
        {"SPX", tpSul},
    };
    for (const auto &c : casos) {
        const QString uf = QString::fromLatin1(c.Uf);
        EXPECT_EQ(TRegioesUtil::Regiao(uf), c.Regiao) << c.Uf;
        const bool membro[] = {TRegioesUtil::RegiaoSul(uf), TRegioesUtil::RegiaoSudeste(uf),
                               TRegioesUtil::RegiaoNorte(uf), TRegioesUtil::RegiaoNordeste(uf),
                               TRegioesUtil::RegiaoCentroOeste(uf)};
        const bool conhecida = uf.size() == 2 && uf != QLatin1String("XX");
        for (int r = 0; r < 5; ++r)
            EXPECT_EQ(membro[r], conhecida && r == c.Regiao) << c.Uf << " região " << r;
    }
    EXPECT_TRUE(TRegioesUtil::RegiaoNorte(QStringLiteral("to")));
    EXPECT_FALSE(TRegioesUtil::RegiaoNordeste(QStringLiteral("TO")));
}

class PaisesTest : public TestSupport::TDatabaseTest {
protected:
    static std::shared_ptr<TPaises> Pais(const QString &cod, const QString &nome)
    {
        auto p = std::make_shared<TPaises>();
        p->setCodpais(cod);
        p->setNomepais(nome);
        return p;
    }
    static QStringList Codigos(const TColPaises *col)
    {
        QStringList l;
        if (col)
            for (const auto &p : *col)
                l << p->Codpais() + QLatin1Char('=') + p->Nomepais();
        return l;
    }
};

TEST_F(PaisesTest, GravaLeAtualizaEApaga)
{
    TPaisesDao dao(&Conn());
    EXPECT_EQ(dao.RetornaColecao(), nullptr);
    EXPECT_EQ(dao.Retorna(QStringLiteral("1058")), nullptr);

    TColPaises col;
    EXPECT_TRUE(dao.InsereColecao(col));
    col.Adiciona(Pais(QStringLiteral("1058"), QStringLiteral("BRASIL")));
    col.Adiciona(Pais(QStringLiteral("0639"), QStringLiteral("ARGENTINA")));
    col.Adiciona(Pais(QStringLiteral("2496"), QStringLiteral("ESTADOS UNIDOS")));
    ASSERT_TRUE(dao.InsereColecao(col));

    EXPECT_EQ(Codigos(dao.RetornaColecao(QStringLiteral("  ")).get()).size(), 3);
    EXPECT_EQ(Codigos(dao.RetornaColecao(QStringLiteral("Where CodPais > '1000' Order By CodPais")).get()),
              QStringList({QStringLiteral("1058=BRASIL"), QStringLiteral("2496=ESTADOS UNIDOS")}));
    EXPECT_EQ(dao.RetornaColecao(QStringLiteral("Where NomePais = 'CHILE'")), nullptr);

    auto ar = dao.Retorna(QStringLiteral("0639"));
    ASSERT_NE(ar, nullptr);
    EXPECT_EQ(ar->Nomepais(), QStringLiteral("ARGENTINA"));

    ar->setNomepais(QStringLiteral("REPÚBLICA ARGENTINA"));
    TColPaises alterados;
    alterados.Adiciona(std::move(ar));
    EXPECT_TRUE(dao.UpdateColecao(alterados));
    EXPECT_EQ(dao.Retorna(QStringLiteral("0639"))->Nomepais(), QStringLiteral("REPÚBLICA ARGENTINA"));

    EXPECT_TRUE(dao.Deleta(QStringLiteral("2496")));
    EXPECT_EQ(dao.Retorna(QStringLiteral("2496")), nullptr);
    EXPECT_EQ(Codigos(dao.RetornaColecao().get()).size(), 2);
}

TEST_F(PaisesTest, ErrosDeGravacaoComONomeDoDaoENadaPerdido)
{
    TPaisesDao dao(&Conn());
    ASSERT_TRUE(dao.Insere(*Pais(QStringLiteral("1058"), QStringLiteral("BRASIL"))));

    const QString duplicado = MensagemDe([&] { dao.Insere(*Pais(QStringLiteral("1058"), QStringLiteral("OUTRO"))); });
    EXPECT_TRUE(
        duplicado.startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TPaisesDao.\rMotivo: ")))
        << duplicado.toStdString();
    EXPECT_GT(duplicado.size(), 70);

    // A name longer than the column is refused, the stored one is kept.
    const QString longo = MensagemDe([&] { dao.Update(*Pais(QStringLiteral("1058"), QString(60, QLatin1Char('X')))); });
    EXPECT_TRUE(
        longo.startsWith(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TPaisesDao.\rMotivo: ")))
        << longo.toStdString();
    EXPECT_EQ(dao.Retorna(QStringLiteral("1058"))->Nomepais(), QStringLiteral("BRASIL"));

    // A bad batch stops at the failing item and takes back the earlier ones.
    TColPaises col;
    col.Adiciona(Pais(QStringLiteral("0639"), QStringLiteral("ARGENTINA")));
    col.Adiciona(Pais(QStringLiteral("1058"), QStringLiteral("DE NOVO")));
    col.Adiciona(Pais(QStringLiteral("1589"), QStringLiteral("CHILE")));
    EXPECT_THROW(dao.InsereColecao(col), Rtl::Exception);
    EXPECT_EQ(dao.Retorna(QStringLiteral("0639")), nullptr);
    EXPECT_EQ(dao.Retorna(QStringLiteral("1589")), nullptr);
    EXPECT_EQ(dao.Retorna(QStringLiteral("1058"))->Nomepais(), QStringLiteral("BRASIL"));
}

TEST_F(PaisesTest, ErroDeLeituraPassaSemMudanca)
{
    TPaisesDao dao(&Conn());
    const QString m = MensagemDe([&] { dao.RetornaColecao(QStringLiteral("Where Coluna_Que_Nao_Existe = 1")); });
    EXPECT_FALSE(m.startsWith(QStringLiteral("Ocorreu"))) << m.toStdString();
    EXPECT_NE(m, TestSupport::SemErro());
}

TEST_F(PaisesTest, PaisBrasilEmQualquerCaixa)
{
    TPaisesDao dao(&Conn());
    EXPECT_EQ(dao.RetornaPaisBrasil(), QString());
    ASSERT_TRUE(dao.Insere(*Pais(QStringLiteral("0639"), QStringLiteral("ARGENTINA"))));
    EXPECT_EQ(dao.RetornaPaisBrasil(), QString());
    ASSERT_TRUE(dao.Insere(*Pais(QStringLiteral("1058"), QStringLiteral("República Federativa do Brasil"))));
    EXPECT_EQ(dao.RetornaPaisBrasil(), QStringLiteral("1058"));
}

TEST_F(PaisesTest, PaisBrasilDuplicadoDaOPrimeiroLido)
{
    TPaisesDao dao(&Conn());
    ASSERT_TRUE(dao.Insere(*Pais(QStringLiteral("1058"), QStringLiteral("Brasil"))));
    ASSERT_TRUE(dao.Insere(*Pais(QStringLiteral("9999"), QStringLiteral("BRASIL (ANTIGO)"))));
    QueryBdeDbExpress::TQueryBdeDbExpress q(&Conn());
    q.SQL().setText(QStringLiteral("Select Codpais From Paises Where Upper(Nomepais) Like '%BRASIL%'"));
    q.Open();
    const QString primeiro = q.FieldByName("CODPAIS").AsString();
    q.Close();
    EXPECT_EQ(dao.RetornaPaisBrasil(), primeiro);
}

} // namespace
