#include "catalog/UGradeDaoImpl.h"
#include "catalog/UProdgradeDaoImpl.h"
#include "platform/db/Db.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"

using TestSupport::MensagemDe;

namespace {

class GradeBanco : public TestSupport::TDatabaseTest {
protected:
    void Exec(const char *sql) { Conn().ExecSQL(QString::fromUtf8(sql)); }
};

TEST_F(GradeBanco, RegisterAndActiveGradesOfAProduct)
{
    UGradeDaoImpl::TGradeDaoImpl dao(&Conn());
    for (const char *cod : {"0001", "0002", "O'1"}) {
        UGrade::TGrade g;
        g.setCodgrade(QString::fromLatin1(cod));
        g.setDescricao(QStringLiteral("Grade ") + QString::fromLatin1(cod));
        g.setCod_grade_java(QStringLiteral("7%1").arg(QString::fromLatin1(cod).right(1)));
        g.setVersion(Rtl::EncodeDate(2024, 1, 2));
        ASSERT_TRUE(dao.FInsere(g));
    }
    Exec("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000200', '0001', 'S')");
    Exec("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000200', '0002', 'N')");
    Exec("INSERT INTO PRODGRADE (CODPROD, CODGRADE, ATIVA) VALUES ('000300', '0002', 's')");

    const auto ativas = dao.FRetornaColecao(QStringLiteral("000200"));
    ASSERT_TRUE(ativas);
    ASSERT_EQ(ativas->Count(), 1);
    EXPECT_EQ(ativas->FRetorna(0)->Codgrade(), "0001");
    EXPECT_FALSE(dao.FRetornaColecao(QStringLiteral("000300")));
    EXPECT_EQ(dao.FRetornaColecao()->Count(), 3);

    // Codes reach the conditions quoted.
    ASSERT_TRUE(dao.FRetorna(QStringLiteral("O'1")));
    EXPECT_EQ(dao.Retorna(QStringLiteral("COD_GRADE_JAVA = '72'"))->Codgrade(), "0002");
    EXPECT_EQ(dao.FRetorna(QStringLiteral("0002"))->Version().Value(), Rtl::EncodeDate(2024, 1, 2).Value());
    EXPECT_EQ(dao.RetornaDescricaoGradeComum(QStringLiteral("0001")), "Grade 0001");
    EXPECT_EQ(dao.RetornaDescricaoGradeComum(QStringLiteral("9999")), "");

    auto g = dao.FRetorna(QStringLiteral("0001"));
    g->setDescricao(QStringLiteral("Azul"));
    EXPECT_TRUE(dao.FUpdate(*g));
    EXPECT_EQ(dao.RetornaDescricaoGradeComum(QStringLiteral("0001")), "Azul");
    g->setCodgrade(QStringLiteral("9999"));
    EXPECT_FALSE(dao.FUpdate(*g));
    EXPECT_TRUE(dao.FDeleta(QStringLiteral("O'1")));
    EXPECT_FALSE(dao.FDeleta(QStringLiteral("O'1")));
    EXPECT_TRUE(dao.FInsereColecao(UGrade::TColGrade()));

    UProdgradeDaoImpl::TProdgradeDaoImpl prod(&Conn());
    struct {
        const char *produto, *grade;
        bool desativada;
    } casos[] = {
        {"000200", "0001", false}, {"000200", "0002", true}, {"000300", "0002", true}, {"000300", "0001", false}};
    for (const auto &c : casos)
        EXPECT_EQ(prod.GradeDesativada(QString::fromLatin1(c.produto), QString::fromLatin1(c.grade)), c.desativada)
            << c.produto << "/" << c.grade;
}

TEST_F(GradeBanco, SubgradesAndComposedDescriptions)
{
    UGradeDaoImpl::TSubgradeDaoImpl dao(&Conn());
    struct {
        const char *codigo, *descricao;
        int divisao;
    } linhas[] = {{"01", "AZUL", 1}, {"02", "VERDE", 1}, {"10", "P", 2}, {"11", "M", 2}};
    UGrade::TColSubgrade lista;
    for (const auto &l : linhas) {
        auto s = std::make_shared<UGrade::TSubgrade>();
        s->setCodsubgrade(QString::fromLatin1(l.codigo));
        s->setDescsubgrade(QString::fromLatin1(l.descricao));
        s->setTipodivisao(l.divisao);
        lista.PAdiciona(s);
    }
    ASSERT_TRUE(dao.FInsereColecao(lista));

    struct {
        const char *codigo, *descricao;
    } casos[] = {{"0110", "0110 - AZUL P"},
                 {"0211", "0211 - VERDE M"},
                 {"0199", "0199 - AZUL"},
                 {"9910", "9910 - P"},
                 {"1001", ""}, // halves in the wrong divisions
                 {"9999", ""}};
    for (const auto &c : casos)
        EXPECT_EQ(dao.RetornaDescricaoGradeComposta(QString::fromLatin1(c.codigo)), QString::fromUtf8(c.descricao))
            << c.codigo;

    EXPECT_TRUE(dao.FRetorna(QStringLiteral("10")));
    EXPECT_FALSE(dao.FRetorna(QStringLiteral("10"), 1));
    EXPECT_EQ(dao.FRetorna(QStringLiteral("10"), 2)->Descsubgrade(), "P");
    auto s = dao.FRetorna(QStringLiteral("10"));
    s->setDescsubgrade(QStringLiteral("PP"));
    EXPECT_TRUE(dao.FUpdate(*s));
    EXPECT_EQ(dao.FRetorna(QStringLiteral("10"), 2)->Descsubgrade(), "PP");
    EXPECT_TRUE(MensagemDe([&] { dao.FInsere(*s); })
                    .startsWith(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TSubgradeDaoImpl.\r"
                                               "Motivo: ")));
    EXPECT_TRUE(dao.FDeleta(QStringLiteral("10")));
    EXPECT_FALSE(dao.FDeleta(QStringLiteral("10")));
    EXPECT_EQ(dao.FRetornaColecao()->Count(), 3);
}

} // namespace
