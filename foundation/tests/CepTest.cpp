#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/registers/UCep.h"
#include "foundation/registers/UCepDAO.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"

using TestSupport::MensagemDe;
using UCep::TCep;
using UCep::TColCep;
using UCepDAO::TCepDAO;

namespace {

class CepTest : public TestSupport::TDatabaseTest {
protected:
    static std::shared_ptr<TCep> Cep(const QString &cep, const QString &rua, const QString &cidade, const QString &uf)
    {
        auto c = std::make_shared<TCep>();
        c->setCep(cep);
        c->setRua(rua);
        c->setCidade(cidade);
        c->setUf(uf);
        c->setBairro1(QStringLiteral("CENTRO"));
        c->setBairro2(QStringLiteral("B2 ") + cep);
        c->setTipoloc(QStringLiteral("RUA"));
        return c;
    }
    void Insere(std::initializer_list<std::shared_ptr<TCep>> ceps)
    {
        TColCep col;
        for (const auto &c : ceps)
            col.Adiciona(c);
        ASSERT_TRUE(TCepDAO(&Conn()).InsereColecao(col));
    }
    void Cidade(const QString &cod, const QString &nome, const QString &uf)
    {
        QueryBdeDbExpress::TQueryBdeDbExpress q(&Conn());
        q.SQL().setText(QStringLiteral("Insert Into Cidades (CodCidade, Cidade, Estado) Values (:C, :N, :E)"));
        q.ParamByName("C").setAsString(cod);
        q.ParamByName("N").setAsString(nome);
        q.ParamByName("E").setAsString(uf);
        q.ExecSql();
    }
    static QStringList Ceps(const TColCep *col)
    {
        QStringList l;
        if (col)
            for (const auto &c : *col)
                l << c->Cep();
        return l;
    }
};

TEST_F(CepTest, GravaLeAtualizaEApaga)
{
    TCepDAO dao(&Conn());
    EXPECT_EQ(dao.RetornaColecao(), nullptr);
    EXPECT_TRUE(dao.InsereColecao(TColCep()));
    Insere({Cep(QStringLiteral("35500000"), QStringLiteral("AV. PRIMEIRO DE JUNHO"), QStringLiteral("DIVINÓPOLIS"),
                QStringLiteral("MG")),
            Cep(QStringLiteral("01001000"), QStringLiteral("PRAÇA DA SÉ"), QStringLiteral("SÃO PAULO"),
                QStringLiteral("SP"))});

    auto c = dao.Retorna(QStringLiteral("01001000"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->Rua(), QStringLiteral("PRAÇA DA SÉ"));
    EXPECT_EQ(c->Cidade(), QStringLiteral("SÃO PAULO"));
    EXPECT_EQ(c->Bairro1(), QStringLiteral("CENTRO"));
    EXPECT_EQ(c->Bairro2(), QStringLiteral("B2 01001000"));
    EXPECT_EQ(c->Uf(), QStringLiteral("SP"));
    EXPECT_EQ(c->Tipoloc(), QStringLiteral("RUA"));
    EXPECT_EQ(c->CodCidade(), QString());

    c->setRua(QStringLiteral("PRAÇA DA SÉ, LADO ÍMPAR"));
    c->setBairro2(QString());
    TColCep alterados;
    alterados.Adiciona(std::move(c));
    EXPECT_TRUE(dao.UpdateColecao(alterados));
    c = dao.Retorna(QStringLiteral("01001000"));
    EXPECT_EQ(c->Rua(), QStringLiteral("PRAÇA DA SÉ, LADO ÍMPAR"));
    EXPECT_EQ(c->Bairro2(), QString());

    EXPECT_TRUE(dao.Deleta(QStringLiteral("01001000")));
    EXPECT_EQ(dao.Retorna(QStringLiteral("01001000")), nullptr);
    EXPECT_EQ(Ceps(dao.RetornaColecao().get()), QStringList{QStringLiteral("35500000")});
}

TEST_F(CepTest, CondicaoGanhaWhereQuandoNaoTem)
{
    Insere(
        {Cep(QStringLiteral("35500000"), QStringLiteral("A"), QStringLiteral("DIVINOPOLIS"), QStringLiteral("MG")),
         Cep(QStringLiteral("01001000"), QStringLiteral("B"), QStringLiteral("SAO PAULO"), QStringLiteral("SP")),
         Cep(QStringLiteral("30110000"), QStringLiteral("C"), QStringLiteral("BELO HORIZONTE"), QStringLiteral("MG"))});
    TCepDAO dao(&Conn());
    EXPECT_EQ(Ceps(dao.RetornaColecao(QStringLiteral("   ")).get()).size(), 3);
    EXPECT_EQ(Ceps(dao.RetornaColecao(QStringLiteral("UF = 'MG' Order By CEP")).get()),
              QStringList({QStringLiteral("30110000"), QStringLiteral("35500000")}));
    EXPECT_EQ(Ceps(dao.RetornaColecao(QStringLiteral("where UF = 'SP'")).get()),
              QStringList{QStringLiteral("01001000")});
    EXPECT_EQ(dao.RetornaColecao(QStringLiteral("UF = 'RS'")), nullptr);
}

TEST_F(CepTest, ValidaCep)
{
    Insere({Cep(QStringLiteral("35500000"), QStringLiteral("A"), QStringLiteral("DIVINOPOLIS"), QStringLiteral("MG"))});
    TCepDAO dao(&Conn());
    EXPECT_TRUE(dao.ValidaCEP(QStringLiteral("35500000")));
    EXPECT_FALSE(dao.ValidaCEP(QStringLiteral("35500001")));
    EXPECT_FALSE(dao.ValidaCEP(QStringLiteral("3550'000")));
    EXPECT_FALSE(dao.ValidaCEP(QStringLiteral("' or '1'='1")));
    EXPECT_FALSE(dao.ValidaCEP(QStringLiteral("35500000 com texto bem maior que a coluna")));
    EXPECT_FALSE(dao.ValidaCEP(QStringLiteral(":CEP")));
    EXPECT_EQ(dao.RetornaCEPComCodCidade(QStringLiteral("35500000 com texto bem maior que a coluna")), nullptr);
    EXPECT_EQ(dao.RetornaCidade(QStringLiteral("código muito maior que a coluna")), QString());
    // A blank code never reaches the database: not even a closed connection matters.
    EXPECT_FALSE(dao.ValidaCEP(QStringLiteral("   ")));
    TCepDAO semBanco(nullptr);
    EXPECT_FALSE(semBanco.ValidaCEP(QString()));
    EXPECT_EQ(semBanco.RetornaCEPComCodCidade(QStringLiteral(" ")), nullptr);
    EXPECT_EQ(semBanco.RetornaCidade(QStringLiteral("  ")), QString());
}

TEST_F(CepTest, CepComAspaEComparadoComoTexto)
{
    Insere({Cep(QStringLiteral("12'4"), QStringLiteral("RUA D'ÁGUA"), QStringLiteral("X"), QStringLiteral("MG"))});
    TCepDAO dao(&Conn());
    EXPECT_TRUE(dao.ValidaCEP(QStringLiteral("12'4")));
    ASSERT_NE(dao.Retorna(QStringLiteral("12'4")), nullptr);
    ASSERT_NE(dao.RetornaCEPComCodCidade(QStringLiteral("12'4")), nullptr);
    EXPECT_EQ(dao.RetornaCEPComCodCidade(QStringLiteral("12'4"))->Rua(), QStringLiteral("RUA D'ÁGUA"));
}

TEST_F(CepTest, CepComCodigoDaCidade)
{
    Cidade(QStringLiteral("3122306"), QStringLiteral("DIVINOPOLIS"), QStringLiteral("MG"));
    Cidade(QStringLiteral("9000001"), QStringLiteral("SANTA RITA"), QStringLiteral("PB"));
    Insere({Cep(QStringLiteral("35500000"), QStringLiteral("A"), QStringLiteral("DIVINOPOLIS"), QStringLiteral("MG")),
            Cep(QStringLiteral("99999999"), QStringLiteral("B"), QStringLiteral("LUGAR NENHUM"), QStringLiteral("MG")),
            Cep(QStringLiteral("37540000"), QStringLiteral("C"), QStringLiteral("SANTA RITA"), QStringLiteral("MG"))});
    TCepDAO dao(&Conn());

    auto c = dao.RetornaCEPComCodCidade(QStringLiteral("35500000"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->CodCidade(), QStringLiteral("3122306"));
    EXPECT_EQ(c->Cidade(), QStringLiteral("DIVINOPOLIS"));
    EXPECT_EQ(c->Uf(), QStringLiteral("MG"));
    EXPECT_EQ(c->Bairro2(), QStringLiteral("B2 35500000"));

    c = dao.RetornaCEPComCodCidade(QStringLiteral("99999999"));
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->CodCidade(), QString());
    EXPECT_EQ(c->Rua(), QStringLiteral("B"));

    // Joined by name only: the city of another state with the same name is taken.
    EXPECT_EQ(dao.RetornaCEPComCodCidade(QStringLiteral("37540000"))->CodCidade(), QStringLiteral("9000001"));

    EXPECT_EQ(dao.RetornaCEPComCodCidade(QStringLiteral("11111111")), nullptr);

    EXPECT_EQ(dao.RetornaCidade(QStringLiteral("3122306")), QStringLiteral("DIVINOPOLIS"));
    EXPECT_EQ(dao.RetornaCidade(QStringLiteral("0000000")), QString());
}

TEST_F(CepTest, ErrosComAsMensagensDoSistema)
{
    TCepDAO dao(&Conn());
    Insere({Cep(QStringLiteral("35500000"), QStringLiteral("A"), QStringLiteral("DIVINOPOLIS"), QStringLiteral("MG"))});

    auto longo = Cep(QStringLiteral("355000001234"), QStringLiteral("A"), QStringLiteral("X"), QStringLiteral("MG"));
    const QString ins = MensagemDe([&] { dao.Insere(*longo); });
    EXPECT_TRUE(ins.startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TCepDAO.\rMotivo: ")))
        << ins.toStdString();

    auto uf = Cep(QStringLiteral("35500000"), QStringLiteral("NOVA"), QStringLiteral("X"), QStringLiteral("MGX"));
    const QString upd = MensagemDe([&] { dao.Update(*uf); });
    EXPECT_TRUE(upd.startsWith(QStringLiteral("Ocorreu um erro ao tentar atualizar os dados da TCepDAO.\rMotivo: ")))
        << upd.toStdString();
    EXPECT_EQ(dao.Retorna(QStringLiteral("35500000"))->Rua(), QStringLiteral("A"));

    // The lookups name what failed, the reason and the error's class, one per line.
    Conn().ExecSQL(QStringLiteral("Drop Table CEP"));
    const QString valida = MensagemDe([&] { dao.ValidaCEP(QStringLiteral("35500000")); });
    const QStringList linhas = valida.split(QLatin1Char('\r'));
    ASSERT_GE(linhas.size(), 3) << valida.toStdString();
    EXPECT_EQ(linhas.first(), QStringLiteral("Houve um erro ao verificar se o CEP está cadastrado."));
    EXPECT_EQ(linhas.last(), QStringLiteral("EDatabaseError")) << valida.toStdString();

    EXPECT_TRUE(MensagemDe([&] {
                    dao.RetornaCEPComCodCidade(QStringLiteral("35500000"));
                }).startsWith(QStringLiteral("Houve um erro ao consultar CEP com CODCIDADE.\r")));
    const QString apaga = MensagemDe([&] { dao.Deleta(QStringLiteral("35500000")); });
    EXPECT_TRUE(apaga.startsWith(QStringLiteral("Ocorreu um erro ao tentar apagar os dados da TCepDAO.\rMotivo: ")))
        << apaga.toStdString();

    // A code the database's character set cannot hold.
    const QString cidade = MensagemDe([&] { dao.RetornaCidade(QStringLiteral("\u4E2D")); });
    EXPECT_TRUE(cidade.startsWith(QStringLiteral("Houve um erro ao consultar CIDADE com CODCIDADE.\r")))
        << cidade.toStdString();
}

} // namespace
