// 10,000 records of one table inserted, read back as a list and updated: through the generic data access
// against the same work written by hand with parameterised SQL on the query wrapper.
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/UGenericDAO.h"
#include "platform/db/Db.h"
#include <benchmark/benchmark.h>
#include <QFile>
#include <QTemporaryDir>

namespace {
constexpr int kRows = 10000;

class TBench : public Rtl::TPersistent {
    RTL_CLASS(TBench, Rtl::TPersistent)
public:
    RTL_PROPERTY(int, Id)
    RTL_PROPERTY(QString, Codigo)
    RTL_PROPERTY(QString, Nome)
    RTL_PROPERTY(QString, Descricao)
    RTL_PROPERTY(double, Valor)
    RTL_PROPERTY(Rtl::Currency, Preco)
    RTL_PROPERTY(double, Quantidade)
    RTL_PROPERTY(Rtl::TDateTime, Data)
    RTL_PROPERTY(bool, Ativo)
    RTL_PROPERTY(int, Tipo)
    RTL_PROPERTY(int, Estoque)
};

class TColBench : public Rtl::TObjectList<TBench> {
    RTL_CLASS(TColBench, Rtl::TObjectList<TBench>)
};

RTL_PUBLISHED(TBench, Id, Codigo, Nome, Descricao, Valor, Preco, Quantidade, Data, Ativo, Tipo, Estoque)
RTL_PUBLISHED(TColBench)

class TBenchDao : public UGenericDAO::TGenericDAO {
public:
    explicit TBenchDao(Db::TConnection *pConexao)
        : TGenericDAO(pConexao, QStringLiteral("BENCH_DAO"), TBench::StaticClass())
    {
    }
};

std::unique_ptr<Db::TConnection> freshDatabase(QTemporaryDir &dir)
{
    const QString path = dir.path() + "/bench.fdb";
    QFile::remove(path);
    QFile::copy(PLOVANT_TEMPLATE_DB, path);
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    auto c = std::make_unique<Db::TConnection>();
    c->setParam("SQLDialect", "1");
    c->setParam("Database", path);
    c->setParam("User_Name", "SYSDBA");
    c->setParam("CharacterSet", "WIN1252");
    c->Open();
    c->ExecSQL("create table BENCH_DAO (ID integer not null primary key, CODIGO varchar(20), NOME varchar(60), "
               "DESCRICAO varchar(200), VALOR double precision, PRECO numeric(15,4), QUANTIDADE double precision, "
               "DATA timestamp, ATIVO smallint, TIPO integer, ESTOQUE integer)");
    return c;
}

TColBench records()
{
    TColBench lista;
    lista.Reserve(kRows);
    for (int i = 1; i <= kRows; ++i) {
        auto r = std::make_shared<TBench>();
        r->setId(i);
        r->setCodigo(QStringLiteral("P%1").arg(i, 8, 10, QLatin1Char('0')));
        r->setNome(QStringLiteral("Produto número %1").arg(i));
        r->setDescricao(QStringLiteral("Descrição mais longa do produto %1, com acentuação").arg(i));
        r->setValor(i * 0.25);
        r->setPreco(Rtl::Currency::FromRaw(i * 1234));
        r->setQuantidade(i % 97);
        r->setData(Rtl::TDateTime(46000.5 + i % 365));
        r->setAtivo(i % 3 != 0);
        r->setTipo(i % 5);
        r->setEstoque(i * 3);
        lista.Add(r);
    }
    return lista;
}

void change(const TColBench &lista)
{
    for (const auto &r : lista) {
        r->setValor(r->Valor() + 1);
        r->setNome(r->Nome() + QStringLiteral(" *"));
        r->setEstoque(r->Estoque() - 1);
    }
}

void BM_GenericDao(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        auto c = freshDatabase(dir);
        const TColBench origem = records();
        state.ResumeTiming();

        TBenchDao dao(c.get());
        c->StartTransaction();
        dao.InsereLista(origem);
        c->Commit();

        auto lista = dao.RetornaLista<TColBench>();
        change(*lista);

        c->StartTransaction();
        for (const auto &r : *lista)
            dao.Atualiza(*r, QStringLiteral("ID = :ID"));
        c->Commit();
        benchmark::DoNotOptimize(lista->Count());
        if (lista->Count() != kRows)
            state.SkipWithError("rows lost");
    }
}

void BM_HandWritten(benchmark::State &state)
{
    QTemporaryDir dir;
    for (auto _ : state) {
        state.PauseTiming();
        auto c = freshDatabase(dir);
        const TColBench origem = records();
        state.ResumeTiming();

        QueryBdeDbExpress::TQueryBdeDbExpress q(c.get());
        c->StartTransaction();
        q.SQL().setText("INSERT INTO BENCH_DAO (ID, CODIGO, NOME, DESCRICAO, VALOR, PRECO, QUANTIDADE, DATA, ATIVO, "
                        "TIPO, ESTOQUE) VALUES (:ID, :CODIGO, :NOME, :DESCRICAO, :VALOR, :PRECO, :QUANTIDADE, :DATA, "
                        ":ATIVO, :TIPO, :ESTOQUE)");
        for (const auto &r : origem) {
            q.ParamByName(u"ID").setAsInteger(r->Id());
            q.ParamByName(u"CODIGO").setAsString(r->Codigo());
            q.ParamByName(u"NOME").setAsString(r->Nome());
            q.ParamByName(u"DESCRICAO").setAsString(r->Descricao());
            q.ParamByName(u"VALOR").setAsFloat(r->Valor());
            q.ParamByName(u"PRECO").setAsCurrency(r->Preco());
            q.ParamByName(u"QUANTIDADE").setAsFloat(r->Quantidade());
            q.ParamByName(u"DATA").setAsDateTime(r->Data());
            q.ParamByName(u"ATIVO").setAsInteger(r->Ativo() ? 1 : 0);
            q.ParamByName(u"TIPO").setAsInteger(r->Tipo());
            q.ParamByName(u"ESTOQUE").setAsInteger(r->Estoque());
            q.ExecSql();
        }
        c->Commit();

        q.SQL().setText("SELECT * FROM BENCH_DAO");
        q.Open();
        auto lista = std::make_unique<TColBench>();
        for (; !q.Eof(); q.Next()) {
            auto r = std::make_shared<TBench>();
            r->setId(q.FieldByName(u"ID").AsInteger());
            r->setCodigo(q.FieldByName(u"CODIGO").AsString());
            r->setNome(q.FieldByName(u"NOME").AsString());
            r->setDescricao(q.FieldByName(u"DESCRICAO").AsString());
            r->setValor(q.FieldByName(u"VALOR").AsFloat());
            r->setPreco(q.FieldByName(u"PRECO").AsCurrency());
            r->setQuantidade(q.FieldByName(u"QUANTIDADE").AsFloat());
            r->setData(q.FieldByName(u"DATA").AsDateTime());
            r->setAtivo(q.FieldByName(u"ATIVO").AsInteger() != 0);
            r->setTipo(q.FieldByName(u"TIPO").AsInteger());
            r->setEstoque(q.FieldByName(u"ESTOQUE").AsInteger());
            lista->Add(r);
        }
        q.Close();
        change(*lista);

        c->StartTransaction();
        q.SQL().setText("UPDATE BENCH_DAO SET CODIGO = :CODIGO, NOME = :NOME, DESCRICAO = :DESCRICAO, VALOR = :VALOR, "
                        "PRECO = :PRECO, QUANTIDADE = :QUANTIDADE, DATA = :DATA, ATIVO = :ATIVO, TIPO = :TIPO, "
                        "ESTOQUE = :ESTOQUE WHERE ID = :ID");
        for (const auto &r : *lista) {
            q.ParamByName(u"ID").setAsInteger(r->Id());
            q.ParamByName(u"CODIGO").setAsString(r->Codigo());
            q.ParamByName(u"NOME").setAsString(r->Nome());
            q.ParamByName(u"DESCRICAO").setAsString(r->Descricao());
            q.ParamByName(u"VALOR").setAsFloat(r->Valor());
            q.ParamByName(u"PRECO").setAsCurrency(r->Preco());
            q.ParamByName(u"QUANTIDADE").setAsFloat(r->Quantidade());
            q.ParamByName(u"DATA").setAsDateTime(r->Data());
            q.ParamByName(u"ATIVO").setAsInteger(r->Ativo() ? 1 : 0);
            q.ParamByName(u"TIPO").setAsInteger(r->Tipo());
            q.ParamByName(u"ESTOQUE").setAsInteger(r->Estoque());
            q.ExecSql();
        }
        c->Commit();
        benchmark::DoNotOptimize(lista->Count());
        if (lista->Count() != kRows)
            state.SkipWithError("rows lost");
    }
}
} // namespace

BENCHMARK(BM_HandWritten)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GenericDao)->Iterations(5)->Unit(benchmark::kMillisecond);
