// 100,000 inserts (prepared, parameterised, one transaction) and reading them back: the query wrapper
// against the same work on the raw Firebird client API.
#include "foundation/data/QueryBdeDbExpress.h"
#include "platform/db/Db.h"
#include "platform/rtl/Win1252.h"
#include <benchmark/benchmark.h>
#include <firebird/Interface.h>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

namespace {
constexpr int kRows = 100000;
const char *const kCreate = "create table BENCH (ID integer not null, NOME varchar(60), VALOR double precision, "
                            "DATA timestamp)";

QString freshDatabase(QTemporaryDir &dir)
{
    const QString path = dir.path() + "/bench.fdb";
    QFile::remove(path);
    QFile::copy(PLOVANT_TEMPLATE_DB, path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    Db::TConnection c;
    c.setParam("SQLDialect", "1");
    c.setParam("Database", path);
    c.setParam("User_Name", "SYSDBA");
    c.setParam("CharacterSet", "WIN1252");
    c.Open();
    c.ExecSQL(kCreate);
    return path;
}

void BM_Wrapper(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = freshDatabase(dir);
        Db::TConnection c;
        c.setParam("SQLDialect", "1");
        c.setParam("Database", path);
        c.setParam("User_Name", "SYSDBA");
        c.setParam("CharacterSet", "WIN1252");
        c.Open();
        state.ResumeTiming();

        c.StartTransaction();
        QueryBdeDbExpress::TQueryBdeDbExpress q(&c);
        q.CriaInsert("BENCH", {"ID", "NOME", "VALOR", "DATA"});
        for (int i = 0; i < kRows; ++i) {
            q.ParamByName("ID").setAsInteger(i);
            q.ParamByName("NOME").setAsString(QStringLiteral("Produto número %1").arg(i));
            q.ParamByName("VALOR").setAsFloat(i * 0.25);
            q.ParamByName("DATA").setAsDateTime(Rtl::TDateTime(46000.5 + i % 365));
            q.ExecSql();
        }
        c.Commit();

        q.SQL().setText("select ID, NOME, VALOR, DATA from BENCH");
        q.Open();
        double soma = 0;
        qint64 letras = 0;
        for (; !q.Eof(); q.Next()) {
            soma +=
                q.FieldByName("ID").AsInteger() + q.FieldByName("VALOR").AsFloat() + q.FieldByName("DATA").AsDateTime();
            letras += q.FieldByName("NOME").AsString().size();
        }
        benchmark::DoNotOptimize(soma);
        benchmark::DoNotOptimize(letras);
    }
}

using namespace Firebird;

void check(CheckStatusWrapper &st)
{
    if (st.getState() & IStatus::STATE_ERRORS) {
        char buf[512];
        fb_get_master_interface()->getUtilInterface()->formatStatus(buf, sizeof buf, &st);
        throw std::runtime_error(buf);
    }
}

void BM_RawApi(benchmark::State &state)
{
    QTemporaryDir dir;
    IMaster *master = fb_get_master_interface();
    for (auto _ : state) {
        state.PauseTiming();
        const QString path = freshDatabase(dir);
        CheckStatusWrapper st(master->getStatus());
        IProvider *prov = master->getDispatcher();
        IXpbBuilder *dpb = master->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0);
        dpb->insertString(&st, isc_dpb_user_name, "SYSDBA");
        dpb->insertString(&st, isc_dpb_lc_ctype, "WIN1252");
        dpb->insertInt(&st, isc_dpb_sql_dialect, 1);
        IAttachment *att =
            prov->attachDatabase(&st, path.toUtf8().constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st));
        check(st);
        state.ResumeTiming();

        ITransaction *tra = att->startTransaction(&st, 0, nullptr);
        const char *ins = "insert into BENCH (ID, NOME, VALOR, DATA) values (?, ?, ?, ?)";
        IStatement *stmt = att->prepare(&st, tra, 0, ins, 1, IStatement::PREPARE_PREFETCH_METADATA);
        check(st);
        IMetadataBuilder *b = stmt->getInputMetadata(&st)->getBuilder(&st);
        b->setType(&st, 0, SQL_LONG | 1);
        b->setLength(&st, 0, 4);
        b->setScale(&st, 0, 0);
        b->setType(&st, 1, SQL_VARYING | 1);
        b->setLength(&st, 1, 60);
        b->setCharSet(&st, 1, 53);
        b->setType(&st, 2, SQL_DOUBLE | 1);
        b->setLength(&st, 2, 8);
        b->setType(&st, 3, SQL_TIMESTAMP | 1);
        b->setLength(&st, 3, 8);
        IMessageMetadata *meta = b->getMetadata(&st);
        check(st);
        std::vector<unsigned char> buf(meta->getMessageLength(&st), 0);
        const unsigned o0 = meta->getOffset(&st, 0), o1 = meta->getOffset(&st, 1), o2 = meta->getOffset(&st, 2),
                       o3 = meta->getOffset(&st, 3);
        for (unsigned i = 0; i < 4; ++i)
            *reinterpret_cast<short *>(&buf[meta->getNullOffset(&st, i)]) = 0;
        for (int i = 0; i < kRows; ++i) {
            const int id = i;
            memcpy(&buf[o0], &id, 4);
            const QByteArray nome = Rtl::ToWin1252OrThrow(QStringLiteral("Produto número %1").arg(i));
            const unsigned short len = static_cast<unsigned short>(nome.size());
            memcpy(&buf[o1], &len, 2);
            memcpy(&buf[o1 + 2], nome.constData(), len);
            const double v = i * 0.25;
            memcpy(&buf[o2], &v, 8);
            const double dt = 46000.5 + i % 365;
            ISC_TIMESTAMP ts;
            ts.timestamp_date = static_cast<ISC_DATE>(static_cast<int>(dt) + 15018);
            ts.timestamp_time = static_cast<ISC_TIME>((dt - static_cast<int>(dt)) * 864000000.0);
            memcpy(&buf[o3], &ts, 8);
            stmt->execute(&st, tra, meta, buf.data(), nullptr, nullptr);
            check(st);
        }
        tra->commit(&st);
        check(st);

        tra = att->startTransaction(&st, 0, nullptr);
        IStatement *sel = att->prepare(&st, tra, 0, "select ID, NOME, VALOR, DATA from BENCH", 1,
                                       IStatement::PREPARE_PREFETCH_METADATA);
        IMessageMetadata *out = sel->getOutputMetadata(&st);
        check(st);
        IResultSet *rs = sel->openCursor(&st, tra, nullptr, nullptr, out, 0);
        std::vector<unsigned char> row(out->getMessageLength(&st));
        const unsigned r0 = out->getOffset(&st, 0), r1 = out->getOffset(&st, 1), r2 = out->getOffset(&st, 2),
                       r3 = out->getOffset(&st, 3);
        double soma = 0;
        qint64 letras = 0;
        while (rs->fetchNext(&st, row.data()) == IStatus::RESULT_OK) {
            int id;
            memcpy(&id, &row[r0], 4);
            unsigned short len;
            memcpy(&len, &row[r1], 2);
            letras += Rtl::FromWin1252(reinterpret_cast<const char *>(&row[r1 + 2]), len).size();
            double v;
            memcpy(&v, &row[r2], 8);
            ISC_TIMESTAMP ts;
            memcpy(&ts, &row[r3], 8);
            soma += id + v + (ts.timestamp_date - 15018) + ts.timestamp_time / 864000000.0;
        }
        check(st);
        rs->close(&st);
        sel->free(&st);
        stmt->free(&st);
        meta->release();
        out->release();
        b->release();
        tra->commit(&st);
        att->detach(&st);
        prov->release();
        dpb->dispose();
        st.dispose();
        benchmark::DoNotOptimize(soma);
        benchmark::DoNotOptimize(letras);
    }
}
} // namespace

BENCHMARK(BM_Wrapper)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RawApi)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
