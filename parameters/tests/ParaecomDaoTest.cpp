#include "parameters/UParaecom.h"
#include "parameters/UParaecomDAO.h"
#include "parameters/tests/ParametrosTeste.h"
#include "platform/db/Db.h"
#include "tests/support/TestHelpers.h"

using TestSupport::Contem;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;
using UParaecom::TColParaecom;
using UParaecom::TParaecom;
using UParaecomDAO::TParaecomDAO;

namespace {

class ParaecomDaoTest : public ParametrosTeste::TParametrosTeste {
protected:
    TParaecomDAO Dao() { return TParaecomDAO(&Conn()); }

    static TParaecom Empresa(const char *codigo, const char *usuario)
    {
        TParaecom r;
        r.setCodempresaecom(QString::fromLatin1(codigo));
        r.setUsuario(QString::fromLatin1(usuario));
        return r;
    }
};

TEST_F(ParaecomDaoTest, RowsAreReadAndWrittenByTheShopsCompany)
{
    EXPECT_FALSE(Dao().Retorna(QStringLiteral("01")));
    EXPECT_FALSE(Dao().Retorna());
    EXPECT_FALSE(Dao().RetornaColecao());
    EXPECT_FALSE(Dao().Update(Empresa("01", "loja")));
    EXPECT_FALSE(Dao().Deleta(QStringLiteral("01")));

    ASSERT_TRUE(Dao().Insere(Empresa("01", "primeiro")));
    ASSERT_TRUE(Dao().Insere(Empresa("02", "loja")));
    ASSERT_TRUE(Dao().Insere(Empresa("01", "segundo")));
    EXPECT_EQ(Dao().Retorna(QStringLiteral("01"))->Usuario(), QStringLiteral("primeiro"));
    EXPECT_EQ(Dao().Retorna(QStringLiteral("02"))->Usuario(), QStringLiteral("loja"));
    // database defaults of the columns the insert names are not taken
    EXPECT_EQ(Dao().Retorna(QStringLiteral("02"))->Filialsincronizacao(), QString());

    EXPECT_TRUE(Dao().Update(Empresa("02", "outra")));
    EXPECT_EQ(Valor("select USUARIO from PARAECOM where CODEMPRESAECOM = '02'"), QStringLiteral("outra"));
    EXPECT_EQ(Valor("select count(*) from PARAECOM where USUARIO = 'outra'"), QStringLiteral("1"));

    EXPECT_TRUE(Dao().Deleta(QStringLiteral("01")));
    const auto resto = Dao().RetornaColecao();
    ASSERT_TRUE(resto);
    ASSERT_EQ(resto->Count(), 1);
    EXPECT_EQ(resto->Retorna(0)->Codempresaecom(), QStringLiteral("02"));
}

TEST_F(ParaecomDaoTest, ConditionsOfTheListRead)
{
    ASSERT_TRUE(Dao().Insere(Empresa("01", "a")));
    ASSERT_TRUE(Dao().Insere(Empresa("02", "b")));
    const QString dois = Db::QuoteLiteral(QStringLiteral("02"));
    struct {
        QString Condicao;
        int Linhas;
    } const casos[] = {
        {QString(), 2},
        {QStringLiteral("CODEMPRESAECOM = ") + dois, 1},
        {QStringLiteral(" CODEMPRESAECOM = ") + dois, 1},
        {QStringLiteral("Where CODEMPRESAECOM = ") + dois, 1},
        {QStringLiteral("CODEMPRESAECOM = ") + Db::QuoteLiteral(QStringLiteral("0' or '1'='1")), 0},
    };
    for (const auto &c : casos) {
        const auto lista = Dao().RetornaColecao(c.Condicao);
        EXPECT_EQ(lista ? lista->Count() : 0, c.Linhas) << qPrintable(c.Condicao);
    }
}

TEST_F(ParaecomDaoTest, OlderTablesAndFailures)
{
    Exec("insert into PARAECOM (CODEMPRESAECOM, CONTACAIXA, TIPOINTEGRACAO) values ('01', '1.01', 3)");
    Exec("alter table PARAECOM drop CONTACAIXA");
    Exec("alter table PARAECOM drop TIPOINTEGRACAO");
    const auto r = Dao().Retorna(QStringLiteral("01"));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->ContaCaixa(), QString());
    EXPECT_EQ(r->Tipointegracao(), 0);

    EXPECT_PRED_FORMAT2(IniciaCom, MensagemDe([&] { Dao().Insere(*r); }),
                        QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TParaecomDAO.\rMotivo: "));

    Exec("alter table PARAECOM drop CODEMPRESAECOM");
    EXPECT_FALSE(MensagemDe<std::exception>([&] { Dao().Retorna(); }).startsWith(QStringLiteral("Ocorreu")));
    EXPECT_TRUE(Dao().InsereColecao(TColParaecom()));
    EXPECT_TRUE(Dao().UpdateColecao(TColParaecom()));
}

} // namespace
