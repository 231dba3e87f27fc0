#include <gtest/gtest.h>
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"
#include <QTemporaryDir>

using namespace Db;

namespace {
class DbTest : public TestSupport::TDatabaseTest {};
} // namespace

TEST_F(DbTest, ParametersRoundTripEveryKind)
{
    TConnection &c = Conn();
    c.ExecSQL("create table T (S varchar(40), I integer, L numeric(18,0), F double precision, "
              "N numeric(15,2), D date, B blob sub_type 1, BB blob sub_type 0, C char(3))");
    TQuery q(&c);
    q.SQL().setText("insert into T (S, I, L, F, N, D, B, BB, C) values (:S, :I, :L, :F, :N, :D, :B, :BB, :C)");
    q.ParamByName("S").setAsString(QString::fromUtf8("Ação €"));
    q.ParamByName("I").setAsInteger(-42);
    q.ParamByName("L").setAsLargeInt(1234567890123LL);
    q.ParamByName("F").setAsFloat(2.5);
    q.ParamByName("N").setAsCurrency(Rtl::Currency(10.25));
    q.ParamByName("D").setAsDateTime(Rtl::EncodeDateTime(2026, 12, 16, 9, 15, 2, 0));
    q.ParamByName("B").setAsMemo(QString::fromUtf8("memo é ").repeated(5000));
    q.ParamByName("BB").setAsBlob(QByteArray("\x00\x01\x02", 3));
    q.ParamByName("C").Clear();
    q.ExecSQL();
    EXPECT_EQ(q.RowsAffected(), 1);

    TQuery r(&c);
    r.SQL().setText("select * from T");
    r.Open();
    ASSERT_FALSE(r.IsEmpty());
    EXPECT_EQ(r.FieldByName("s").AsString(), QString::fromUtf8("Ação €"));
    EXPECT_EQ(r.FieldByName("I").AsInteger(), -42);
    EXPECT_EQ(r.FieldByName("L").AsLargeInt(), 1234567890123LL);
    EXPECT_DOUBLE_EQ(r.FieldByName("F").AsFloat(), 2.5);
    EXPECT_EQ(r.FieldByName("N").AsCurrency(), Rtl::Currency(10.25));
    EXPECT_EQ(r.FieldByName("D").AsDateTime().ToQDateTime(), QDateTime(QDate(2026, 12, 16), QTime(9, 15, 2)));
    EXPECT_EQ(r.FieldByName("B").AsString(), QString::fromUtf8("memo é ").repeated(5000));
    EXPECT_EQ(r.FieldByName("BB").AsBytes(), QByteArray("\x00\x01\x02", 3));
    EXPECT_TRUE(r.FieldByName("C").IsNull());
    EXPECT_FALSE(r.FindField("NOPE").has_value());
    EXPECT_THROW(r.FieldByName("NOPE"), Rtl::Exception);
}

TEST_F(DbTest, TextOutsideCodePageIsRefused)
{
    TConnection &c = Conn();
    c.ExecSQL("create table T (S varchar(10))");
    TQuery q(&c);
    q.SQL().setText("insert into T values (:S)");
    q.ParamByName("S").setAsString(QString::fromUtf8("日本"));
    EXPECT_THROW(q.ExecSQL(), Rtl::Exception);
}

TEST_F(DbTest, TransactionsCommitAndRollBack)
{
    TConnection &c = Conn();
    c.ExecSQL("create table T (I integer)");
    c.StartTransaction();
    c.ExecSQL("insert into T values (1)");
    c.Rollback();
    c.StartTransaction();
    c.ExecSQL("insert into T values (2)");
    c.Commit();
    TQuery q(&c);
    q.SQL().setText("select I from T");
    q.Open();
    EXPECT_EQ(q.RecordCount(), 1);
    EXPECT_EQ(q.FieldByName("I").AsInteger(), 2);
}

TEST_F(DbTest, TransactionGuardCommitsRollsBackOrJoins)
{
    TConnection &c = Conn();
    c.ExecSQL("create table T (I integer)");
    auto count = [&c] {
        TQuery q(&c);
        q.SQL().setText("select count(*) C from T");
        q.Open();
        return q.FieldByName("C").AsInteger();
    };
    {
        TTransactionGuard g(c);
        EXPECT_TRUE(g.Owns());
        c.ExecSQL("insert into T values (1)");
        c.ExecSQL("insert into T values (2)");
        g.Commit();
    }
    EXPECT_FALSE(c.InTransaction());
    EXPECT_EQ(count(), 2);

    // Left by an exception: the first row goes back with the failing second.
    EXPECT_THROW(
        {
            TTransactionGuard g(c);
            c.ExecSQL("insert into T values (3)");
            c.ExecSQL("insert into NAO_EXISTE values (4)");
            g.Commit();
        },
        EDatabaseError);
    EXPECT_FALSE(c.InTransaction());
    EXPECT_EQ(count(), 2);

    // Joined: neither commits nor rolls back the caller's transaction.
    c.StartTransaction();
    {
        TTransactionGuard g(c);
        EXPECT_FALSE(g.Owns());
        c.ExecSQL("insert into T values (5)");
        g.Commit();
    }
    EXPECT_TRUE(c.InTransaction());
    try {
        TTransactionGuard g(c);
        c.ExecSQL("insert into T values (6)");
        throw Rtl::Exception("falha");
    } catch (const Rtl::Exception &) {
    }
    EXPECT_TRUE(c.InTransaction());
    c.Rollback();
    EXPECT_EQ(count(), 2);
}

TEST_F(DbTest, DatabaseErrorsCarryTheDatabaseMessage)
{
    TConnection &c = Conn();
    const QString erro =
        TestSupport::MensagemDe<EDatabaseError>([&] { c.ExecSQL("select * from TABELA_QUE_NAO_EXISTE"); });
    EXPECT_PRED_FORMAT2(TestSupport::Contem, erro, "TABELA_QUE_NAO_EXISTE");
}

TEST_F(DbTest, StoredProcedureOutputsAndGenerators)
{
    TConnection &c = Conn();
    ExecuteScript(c,
                  "create generator G_TESTE;\n"
                  "/* a comment before the terminator changes */\n"
                  "set term ^ ;\n"
                  "create procedure P_SOMA (A integer, B integer) returns (NUM integer) as\n"
                  "begin NUM = A + B; end ^\n"
                  "set term ; ^\n");
    TStoredProc p(&c);
    p.setStoredProcName("P_SOMA");
    p.ParamByName("A").setAsInteger(2);
    p.ParamByName("B").setAsInteger(3);
    p.ExecProc();
    EXPECT_EQ(p.ParamByName("NUM").AsInteger(), 5);
    EXPECT_EQ(GenId(c, "G_TESTE"), 1);
    EXPECT_EQ(GenId(c, "G_TESTE", 10), 11);
    EXPECT_THROW(GenId(c, "G_TESTE; drop table X"), Rtl::Exception);
}

TEST(DbLifetimeTest, QueryOutlivingItsConnectionFailsCleanly)
{
    TestSupport::TTempDatabase db;
    auto c = db.Connect();
    auto q = std::make_unique<TQuery>(c.get());
    q->SQL().setText("select 1 as UM from RDB$DATABASE");
    q->Open();
    EXPECT_EQ(q->FieldByName("UM").AsInteger(), 1);
    c.reset();
    EXPECT_THROW(q->Open(), Rtl::Exception);
    q.reset();
}

TEST_F(DbTest, NamesMatchWithoutRegardToCase)
{
    TConnection &c = Conn();
    TQuery q(&c);
    q.SQL().setText("select 1 as CODIGO, 2 as SITUACAO from RDB$DATABASE where 1 = :Valor");
    q.ParamByName("valor").setAsInteger(1);
    EXPECT_EQ(q.Params().FindParam(QStringLiteral("VALOR")), &q.ParamByName("Valor"));
    q.Open();
    for (QString name : {QStringLiteral("codigo"), QStringLiteral("Codigo"), QStringLiteral("CODIGO")})
        EXPECT_EQ(q.FieldByName(name).AsInteger(), 1);
    EXPECT_EQ(q.FieldByName("codigo").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(QLatin1String("CoDiGo")).AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(u"Situacao").AsInteger(), 2);
    EXPECT_FALSE(q.FindField("situação").has_value());
    EXPECT_FALSE(q.FindField("CODIG").has_value());
    EXPECT_FALSE(q.FindField("CODIGOS").has_value());
}

TEST_F(DbTest, PsqlVariablesAreNotParameters)
{
    TConnection &c = Conn();
    c.ExecSQL("create table T (I integer)");
    c.ExecSQL("insert into T values (4)");
    ExecuteScript(c,
                  "set term ^ ;\n"
                  "/* maior valor */ create or alter procedure P_MAX returns (NUM integer) as\n"
                  "begin select max(I) from T into :NUM; end ^\n"
                  "recreate trigger T_BI for T before insert as\n"
                  "declare variable X integer; begin select count(*) from T into :X; new.I = new.I + :X; end ^\n"
                  "set term ; ^\n");
    TStoredProc p(&c);
    p.setStoredProcName("P_MAX");
    p.ExecProc();
    EXPECT_EQ(p.ParamByName("NUM").AsInteger(), 4);

    // EXECUTE BLOCK: parameters in its header, variables in its body.
    TQuery q(&c);
    q.SQL().setText("execute block (BASE integer = :BASE) returns (N integer) as\n"
                    "begin select count(*) + :BASE from T into :N; suspend; end");
    ASSERT_EQ(q.Params().Count(), 1);
    q.ParamByName("BASE").setAsInteger(10);
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 11);
    c.ExecSQL("insert into T values (1)"); // the trigger adds the row count
    q.SQL().setText("select max(I) as M from T");
    q.Open();
    EXPECT_EQ(q.FieldByName("M").AsInteger(), 4);
    EXPECT_EQ(q.RecordCount(), 1);
}

TEST_F(DbTest, FailuresLeaveTheDataAsItWas)
{
    TConnection &c = Conn();
    c.ExecSQL("create table T (I integer, S varchar(100), B blob sub_type 1)");
    c.ExecSQL("insert into T (I, S) values (1, 'antes')");
    TQuery q(&c);
    struct Caso {
        const char *sql;
        QString texto;
    } casos[] = {
        {"update T set I = I + 1", QString()},                     // Open on a statement without rows
        {"update T set S = :V", QString(65546, QLatin1Char('a'))}, // too long for a VARCHAR message
        {"update T set S = :V", QString(40000, QLatin1Char('a'))},
        {"update T set S = :V", QString::fromUtf8("€ ok, 日 não")}, // outside WIN1252
    };
    for (const Caso &k : casos) {
        q.SQL().setText(k.sql);
        if (q.Params().Count())
            q.ParamByName("V").setAsString(k.texto);
        EXPECT_THROW(k.texto.isNull() ? q.Open() : q.ExecSQL(), Rtl::Exception) << k.sql;
        EXPECT_FALSE(q.Active());
    }
    TQuery r(&c);
    r.SQL().setText("select I, S from T");
    r.Open();
    EXPECT_EQ(r.FieldByName("I").AsInteger(), 1);
    EXPECT_EQ(r.FieldByName("S").AsString(), "antes");

    // A long text still goes into a blob.
    q.SQL().setText("update T set B = :V");
    q.ParamByName("V").setAsString(QString(65546, QLatin1Char('b')));
    q.ExecSQL();
    r.SQL().setText("select char_length(B) as N from T");
    r.Open();
    EXPECT_EQ(r.FieldByName("N").AsInteger(), 65546);
}

TEST_F(DbTest, TransactionStatementsEndTheTransactionTheyRunIn)
{
    TConnection &c = Conn();
    c.ExecSQL("create table T (I integer)");
    auto count = [&c](int i) {
        TQuery q(&c);
        q.SQL().setText("select count(*) as N from T where I = :I");
        q.ParamByName("I").setAsInteger(i);
        q.Open();
        return q.FieldByName("N").AsInteger();
    };
    struct Caso {
        const char *sql;
        bool keepsTransaction;
        bool keepsRow;
    } casos[] = {
        {"commit", false, true},
        {"COMMIT WORK", false, true},
        {"  /* fim */ Commit -- agora\n", false, true},
        {"rollback", false, false},
        {"Rollback Work", false, false},
        {"commit retain", true, true},
        {"rollback retain", true, false},
    };
    for (const Caso &k : casos) {
        c.ExecSQL("delete from T");
        c.StartTransaction();
        c.ExecSQL("insert into T values (1)");
        c.ExecSQL(k.sql);
        EXPECT_EQ(c.InTransaction(), k.keepsTransaction) << k.sql;
        // The next statement runs, in the transaction kept or in one of its own.
        c.ExecSQL("insert into T values (2)");
        c.Commit();
        EXPECT_EQ(count(1), k.keepsRow ? 1 : 0) << k.sql;
        EXPECT_EQ(count(2), 1) << k.sql;
        // Without a transaction of the connection the statement ends its own.
        EXPECT_NO_THROW(c.ExecSQL(k.sql)) << k.sql;
        EXPECT_FALSE(c.InTransaction()) << k.sql;
    }

    // A guard whose transaction a statement ended has nothing left to commit or roll back.
    c.ExecSQL("delete from T");
    {
        TTransactionGuard g(c);
        c.ExecSQL("insert into T values (3)");
        c.ExecSQL("rollback");
        g.Commit();
    }
    {
        TTransactionGuard g(c);
        c.ExecSQL("insert into T values (4)");
        c.ExecSQL("commit");
    }
    EXPECT_EQ(count(3), 0);
    EXPECT_EQ(count(4), 1);

    // Savepoints live inside the transaction.
    c.StartTransaction();
    c.ExecSQL("insert into T values (5)");
    c.ExecSQL("savepoint S1");
    c.ExecSQL("insert into T values (6)");
    c.ExecSQL("rollback to savepoint S1");
    c.ExecSQL("release savepoint S1");
    EXPECT_TRUE(c.InTransaction());
    c.Commit();
    EXPECT_EQ(count(5), 1);
    EXPECT_EQ(count(6), 0);

    // A transaction opened by a statement would belong to nobody.
    c.StartTransaction();
    c.ExecSQL("insert into T values (7)");
    for (const char *sql : {"set transaction", "SET TRANSACTION READ ONLY WAIT"}) {
        try {
            c.ExecSQL(sql);
            ADD_FAILURE() << sql;
        } catch (const EDatabaseError &e) {
            EXPECT_TRUE(e.Message().contains("SET TRANSACTION")) << e.Message().toStdString();
        }
        EXPECT_TRUE(c.InTransaction());
    }
    c.Commit();
    EXPECT_EQ(count(7), 1);
}

TEST_F(DbTest, ScriptsSkipTransactionStatementsAndCommentOnlyChunks)
{
    TConnection &c = Conn();
    ExecuteScript(c,
                  "create table T (I integer);\n"
                  "insert into T values (1);\n"
                  "rollback;\n"
                  "/* nada aqui */;\n"
                  "-- nem aqui\n;\n"
                  "insert into T values (2); Rollback Work;\n"
                  "/* fim */ commit;");
    TQuery q(&c);
    q.SQL().setText("select count(*) as N from T");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 2);
    EXPECT_FALSE(c.InTransaction());
}

TEST_F(DbTest, StatementTextWithNulIsRefused)
{
    TConnection &c = Conn();
    c.ExecSQL("create table T (A integer, S varchar(10))");
    for (int a : {1, 2, 3})
        c.ExecSQL(QStringLiteral("insert into T (A) values (%1)").arg(a));
    const QChar nul(0);
    const QString textos[] = {
        QStringLiteral("delete from T") + nul + QStringLiteral(" where A = 3"),
        QStringLiteral("update T set A = 0 ") + nul + QStringLiteral("where A = 1"),
        QStringLiteral("update T set S = 'a") + nul + QStringLiteral("b' where A = 2"),
        QStringLiteral("delete from T where A = 3") + nul,
    };
    for (const QString &sql : textos) {
        try {
            c.ExecSQL(sql);
            ADD_FAILURE() << "aceito";
        } catch (const EDatabaseError &e) {
            EXPECT_TRUE(e.Message().contains("caractere nulo")) << e.Message().toStdString();
        }
        EXPECT_THROW(ExecuteScript(c, sql + QStringLiteral(";")), EDatabaseError);
    }
    TQuery q(&c);
    q.SQL().setText("select count(*) as N, sum(A) as SOMA, max(S) as S from T");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 3);
    EXPECT_EQ(q.FieldByName("SOMA").AsInteger(), 6);
    EXPECT_TRUE(q.FieldByName("S").IsNull());
}
