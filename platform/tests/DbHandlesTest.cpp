// Failing statements, failing reads and failing attachments, repeated on one connection, must give back
// every client handle and every server resource they took.
#include <gtest/gtest.h>
#include "platform/db/Db.h"
#include "tests/support/TestSupport.h"
#include <QFile>
#include <functional>

using namespace Db;

namespace {

// Resident memory of this process, in kB.
qint64 residentKb()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').first().toLongLong();
    return -1;
}

void prepareTable(TConnection &c)
{
    c.ExecSQL("create table T (I integer not null primary key, B blob sub_type 1, BB blob sub_type 0)");
    c.ExecSQL("insert into T (I, B, BB) values (1, 'um', 'x')");
    c.ExecSQL("insert into T (I, B, BB) values (2, 'dois', 'y')");
}

struct TCaso {
    const char *Nome;
    std::function<void(TConnection &)> Roda;
};

// Each run fails (or ends its own transaction) in a different place of the statement's life.
std::vector<TCaso> casos(const QString &otherDatabase)
{
    return {
        {"prepare", [](TConnection &c) { c.ExecSQL("select * from NAO_EXISTE"); }},
        {"execute", [](TConnection &c) { c.ExecSQL("insert into T (I) values (1)"); }},
        {"execute with blobs",
         [](TConnection &c) {
             TQuery q(&c);
             q.SQL().setText("insert into T (I, B, BB) values (:I, :B, :BB)");
             q.ParamByName("I").setAsInteger(2);
             q.ParamByName("B").setAsMemo(QString(70000, QLatin1Char('m')));
             q.ParamByName("BB").setAsBlob(QByteArray(1000, 'b'));
             q.ExecSQL();
         }},
        {"fetch with blobs",
         [](TConnection &c) {
             TQuery q(&c);
             q.SQL().setText("select I, B, BB, 1 / (I - 2) as X from T order by I");
             q.Open();
         }},
        {"inside the connection's transaction",
         [](TConnection &c) {
             c.StartTransaction();
             try {
                 c.ExecSQL("update T set B = 'novo' where I = 1");
                 c.ExecSQL("insert into T (I) values (2)");
             } catch (...) {
                 c.Rollback();
                 throw;
             }
         }},
        {"statement ending its transaction",
         [](TConnection &c) {
             c.StartTransaction();
             c.ExecSQL("update T set B = 'x' where I = 2");
             c.ExecSQL("rollback");
             c.ExecSQL("commit");
             throw EDatabaseError("fim");
         }},
        {"set transaction", [](TConnection &c) { c.ExecSQL("set transaction"); }},
        {"attachment",
         [otherDatabase](TConnection &c) {
             TConnection other;
             other.Params() = c.Params();
             other.setParam("Database", otherDatabase);
             other.Open();
         }},
    };
}

void runMany(TConnection &c, const std::vector<TCaso> &lista, int times)
{
    for (int i = 0; i < times; ++i)
        for (const TCaso &k : lista)
            EXPECT_THROW(k.Roda(c), Rtl::Exception) << k.Nome;
    EXPECT_FALSE(c.InTransaction());
}

} // namespace

TEST(DbHandlesTest, FailuresRepeatedDoNotGrowTheProcess)
{
    TestSupport::TTempDatabase db;
    auto c = db.Connect();
    prepareTable(*c);
    const auto lista = casos(db.Dir() + QStringLiteral("/nao-existe.fdb"));
    runMany(*c, lista, 60); // the engine's caches and the allocator settle first
    const qint64 before = residentKb();
    runMany(*c, lista, 400);
    const qint64 after = residentKb();
    ASSERT_GT(before, 0);
#ifndef __SANITIZE_ADDRESS__
    // Under AddressSanitizer freed memory is held back on purpose; its leak checker judges instead.
    EXPECT_LT(after - before, 3 * 1024) << "VmRSS " << before << " kB -> " << after << " kB";
#endif

    // The data is as it was.
    TQuery q(c.get());
    q.SQL().setText("select count(*) as N, min(cast(B as varchar(10))) as B from T");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 2);
    EXPECT_EQ(q.FieldByName("B").AsString(), "dois");
}

TEST(DbHandlesTest, FailuresRepeatedLeaveNoStatementOrTransactionOnTheServer)
{
    if (!TestSupport::TServer::Available())
        GTEST_SKIP() << "Firebird server not running";
    TConnection c;
    c.setParam("SQLDialect", "1");
    c.setParam("Database", TestSupport::TServer::CreateDatabase("handles"));
    c.setParam("User_Name", "SYSDBA");
    c.setParam("Password", TestSupport::TServer::Password());
    c.setParam("CharacterSet", "WIN1252");
    c.Open();
    prepareTable(c);
    auto onServer = [&c] {
        TQuery q(&c);
        q.SQL().setText("select "
                        "(select count(*) from MON$STATEMENTS s where s.MON$ATTACHMENT_ID = current_connection) as S, "
                        "(select count(*) from MON$TRANSACTIONS t where t.MON$ATTACHMENT_ID = current_connection) as T "
                        "from RDB$DATABASE");
        q.Open();
        return std::pair(q.FieldByName("S").AsInteger(), q.FieldByName("T").AsInteger());
    };
    auto lista = casos(TestSupport::TServer::Host() + QStringLiteral(":/nao/existe.fdb"));
    // A wrong password on the right database fails on the server too.
    lista.push_back({"password", [](TConnection &c) {
                         TConnection other;
                         other.Params() = c.Params();
                         other.setParam("Password", "errada");
                         other.Open();
                     }});
    runMany(c, lista, 2);
    const auto before = onServer();
    runMany(c, lista, 10);
    EXPECT_EQ(onServer(), before);
}
