#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/StoredProcBdeDbExpress.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using StoredProcBdeDbExpress::TStoredProcBdeDbExpress;
using TestSupport::MensagemDe;

namespace {
class QueryWrapperTest : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        Conn().ExecSQL("create table CLIENTE_TESTE (CODIGO integer not null primary key, NOME varchar(40), "
                       "VALOR numeric(15,2))");
    }
    QStringList lines(TQueryBdeDbExpress &q)
    {
        QStringList l;
        for (int i = 0; i < q.SQL().Count(); ++i)
            l << q.SQL()[i];
        return l;
    }
};
} // namespace

TEST_F(QueryWrapperTest, CreateWithoutConnectionFails)
{
    EXPECT_EQ(MensagemDe([] { TQueryBdeDbExpress q(nullptr); }), "Objeto de conexão não informado");
    EXPECT_THROW(TStoredProcBdeDbExpress(nullptr), Rtl::Exception);
}

TEST_F(QueryWrapperTest, StatementBuilders)
{
    TQueryBdeDbExpress q(&Conn());
    q.CriaInsert("T", {"A", "B"});
    EXPECT_EQ(lines(q), QStringList({"insert into T", "(A, B)", "values", "(:A, :B)"}));
    q.CriaInsert("T", {"A"});
    EXPECT_EQ(lines(q), QStringList({"insert into T", "(A)", "values", "(:A)"}));
    q.CriaUpdate("T", {"A", "B"}, {"K"});
    EXPECT_EQ(lines(q), QStringList({"update T", "set A = :A,", "    B = :B", "where  K = :K"}));
    q.CriaUpdate("T", {"A"}, {"K", "L"});
    EXPECT_EQ(lines(q), QStringList({"update T", "set A = :A", "where  K = :K", "and L = :L"}));
    q.CriaInsert("T", {"A"}, "P");
    EXPECT_EQ(lines(q).last(), "(:PA)");
}

TEST_F(QueryWrapperTest, BuiltStatementsRunWithParameters)
{
    TQueryBdeDbExpress q(&Conn());
    q.CriaInsert("CLIENTE_TESTE", {"CODIGO", "NOME", "VALOR"});
    for (int i = 1; i <= 3; ++i) {
        q.ParamByName("CODIGO").setAsInteger(i);
        q.ParamByName("NOME").setAsString(QString("Cliente D'Ávila %1").arg(i));
        q.ParamByName("VALOR").setAsFloat(i * 1.5);
        q.ExecSql();
    }
    q.CriaUpdate("CLIENTE_TESTE", {"NOME"}, {"CODIGO"});
    q.ParamByName("NOME").setAsString("Alterado");
    q.ParamByName("CODIGO").setAsInteger(2);
    q.ExecSql();
    EXPECT_EQ(q.RowsAffected(), 1);

    q.SQL().Clear();
    q.SQL().Add("select CODIGO, NOME from CLIENTE_TESTE order by CODIGO");
    q.Open();
    QStringList nomes;
    for (; !q.Eof(); q.Next())
        nomes << q.FieldByName("NOME").AsString();
    EXPECT_EQ(nomes, QStringList({"Cliente D'Ávila 1", "Alterado", "Cliente D'Ávila 3"}));
}

TEST_F(QueryWrapperTest, OpenRereadsAndNavigation)
{
    TQueryBdeDbExpress q(&Conn());
    EXPECT_TRUE(q.IsEmpty()); // closed
    q.SQL().setText("select count(*) as N from CLIENTE_TESTE");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 0);
    Conn().ExecSQL("insert into CLIENTE_TESTE (CODIGO) values (1)");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 1);

    q.SQL().setText("select CODIGO from CLIENTE_TESTE where CODIGO = :C");
    q.ParamByName("C").setAsInteger(99);
    q.Open();
    EXPECT_TRUE(q.IsEmpty());
    EXPECT_TRUE(q.Eof());
    q.ParamByName("C").setAsInteger(1);
    q.Open();
    EXPECT_FALSE(q.IsEmpty());
    EXPECT_FALSE(q.Eof());
    q.Next();
    EXPECT_TRUE(q.Eof());
    q.First();
    EXPECT_EQ(q.FieldByName("codigo").AsInteger(), 1);
    EXPECT_FALSE(q.FindField("NOME").has_value());
    EXPECT_THROW(q.FieldByName("NOME"), Rtl::Exception);
    EXPECT_THROW(q.ParamByName("X"), Rtl::Exception);
}

TEST_F(QueryWrapperTest, MetadataTests)
{
    TQueryBdeDbExpress q(&Conn());
    q.SQL().setText("select 1 from RDB$DATABASE");
    EXPECT_TRUE(q.TabelaExiste("cliente_teste"));
    EXPECT_FALSE(q.TabelaExiste("NAO_EXISTE"));
    EXPECT_TRUE(q.CampoExiste("cliente_teste", "nome"));
    EXPECT_FALSE(q.CampoExiste("CLIENTE_TESTE", "XYZ"));
    EXPECT_TRUE(q.CamposExistem("CLIENTE_TESTE", {"CODIGO", "VALOR"}));
    EXPECT_FALSE(q.CamposExistem("CLIENTE_TESTE", {"CODIGO", "XYZ"}));
    EXPECT_TRUE(q.CamposExistem("CLIENTE_TESTE", {}));
    EXPECT_FALSE(q.CamposExistem("NAO_EXISTE", {}));
    // A metadata test leaves its own statement behind, not the caller's.
    EXPECT_FALSE(q.SQL().Text().contains("RDB$DATABASE"));
}

TEST_F(QueryWrapperTest, StoredProcedureOutput)
{
    Db::ExecuteScript(Conn(),
                      "create generator G_NUMORD_TESTE;\n"
                      "set term ^ ;\n"
                      "create procedure PGERANUMORD_TESTE returns (NUM integer) as\n"
                      "begin NUM = gen_id(G_NUMORD_TESTE, 1); end ^\n"
                      "set term ; ^\n");
    TStoredProcBdeDbExpress sp(&Conn());
    sp.setStoredProcName("PGERANUMORD_TESTE");
    sp.ExecProc();
    EXPECT_EQ(sp.ParamByName("NUM").AsInteger(), 1);
    sp.ExecProc();
    EXPECT_EQ(sp.ParamByName("NUM").AsInteger(), 2);
}
