#include <gtest/gtest.h>
#include "platform/db/ClientDataSet.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"
#include <QDateTime>
#include <QRandomGenerator>
#include <functional>

using namespace Db;
using TestSupport::MensagemDe;

namespace {

class ClientDataSetTest : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        Conn().ExecSQL("create table ITENS (CODIGO varchar(6) not null, NOME varchar(30), QTD integer, "
                       "PESO smallint, VALOR double precision, PRECO numeric(15,2), DATA date, OBS blob sub_type 1, "
                       "UF char(2))");
        TQuery q(&Conn());
        q.SQL().setText("insert into ITENS values (:C, :N, :Q, :P, :V, :PR, :D, :O, :U)");
        struct TLinha {
            const char *c, *n;
            int qtd;
            double v;
        };
        for (const TLinha &l : {TLinha{"000003", "Caneta", 10, 2.5}, TLinha{"000001", "ágUA", 5, 0.1},
                                TLinha{"000002", "Borracha", 7, 1.25}}) {
            q.ParamByName("C").setAsString(l.c);
            q.ParamByName("N").setAsString(QString::fromUtf8(l.n));
            q.ParamByName("Q").setAsInteger(l.qtd);
            q.ParamByName("P").setAsInteger(l.qtd * 100);
            q.ParamByName("V").setAsFloat(l.v);
            q.ParamByName("PR").setAsCurrency(Rtl::Currency(l.v * 2));
            q.ParamByName("D").setAsDateTime(Rtl::EncodeDateTime(2026, 12, l.qtd, 9, 30, 0, 0));
            q.ParamByName("O").setAsMemo(QStringLiteral("obs %1").arg(l.c));
            q.ParamByName("U").setAsString("SP");
            q.ExecSQL();
        }
        // One row of nulls beside the key.
        Conn().ExecSQL("insert into ITENS (CODIGO) values ('000004')");
    }

    // A dataset made by hand: code, name, amount, flag.
    static void Cria(TClientDataSet &cds)
    {
        cds.FieldDefs().Add("Codigo", TFieldType::ftString, 6);
        cds.FieldDefs().Add("Nome", TFieldType::ftString, 20);
        cds.FieldDefs().Add("Valor", TFieldType::ftFloat);
        cds.FieldDefs().Add("Tipo", TFieldType::ftInteger);
        cds.CreateDataSet();
    }

    static QStringList Coluna(TClientDataSet &cds, const QString &campo)
    {
        QStringList l;
        for (cds.First(); !cds.Eof(); cds.Next())
            l << cds.FieldByName(campo).AsString();
        return l;
    }
};

} // namespace

TEST_F(ClientDataSetTest, LoadFromQueryReadsLikeTheQuery)
{
    TQuery q(&Conn());
    q.SQL().setText("select I.*, J.CODIGO from ITENS I left join ITENS J on J.CODIGO = I.CODIGO order by I.CODIGO");
    TClientDataSet cds;
    cds.LoadFromQuery(q); // opens the query itself

    ASSERT_TRUE(cds.Active());
    EXPECT_EQ(cds.State(), TDataSetState::dsBrowse);
    ASSERT_EQ(cds.FieldCount(), 10);
    EXPECT_EQ(cds.FieldDefs().Count(), 10);
    EXPECT_EQ(cds.Fields(9).FieldName(), "CODIGO_1");
    EXPECT_EQ(cds.FieldByName("nome").DataType(), TFieldType::ftString);
    EXPECT_EQ(cds.FieldByName("NOME").Size(), 30);
    EXPECT_EQ(cds.FieldByName("QTD").DataType(), TFieldType::ftInteger);
    EXPECT_EQ(cds.FieldByName("PESO").DataType(), TFieldType::ftSmallint);
    EXPECT_EQ(cds.FieldByName("DATA").DataType(), TFieldType::ftDateTime);
    EXPECT_EQ(cds.FieldByName("OBS").DataType(), TFieldType::ftMemo);
    EXPECT_EQ(cds.RecordCount(), 4);
    EXPECT_TRUE(cds.Bof());
    EXPECT_EQ(cds.RecNo(), 1);

    // Every cell reads as the query reads it.
    q.Close();
    q.Open();
    int linhas = 0;
    for (cds.First(); !cds.Eof(); cds.Next(), q.Next(), ++linhas) {
        ASSERT_FALSE(q.Eof());
        for (int i = 0; i < cds.FieldCount(); ++i) {
            const TClientField f = cds.Fields(i);
            const TField g = q.Fields(i);
            SCOPED_TRACE(QStringLiteral("%1 linha %2").arg(f.FieldName()).arg(linhas).toStdString());
            EXPECT_EQ(f.IsNull(), g.IsNull());
            EXPECT_EQ(f.AsString(), g.AsString());
            EXPECT_EQ(f.AsVariant(), g.AsVariant());
            if (!g.IsNull() && g.DataType() != TFieldType::ftString && g.DataType() != TFieldType::ftMemo) {
                EXPECT_DOUBLE_EQ(f.AsFloat(), g.AsFloat());
                EXPECT_EQ(f.AsCurrency(), g.AsCurrency());
                EXPECT_EQ(f.AsDateTime().Value(), g.AsDateTime().Value());
            }
        }
    }
    EXPECT_EQ(linhas, 4);
    cds.Last();
    EXPECT_TRUE(cds.FieldByName("NOME").IsNull());
    EXPECT_EQ(cds.FieldByName("QTD").AsInteger(), 0);
    EXPECT_EQ(cds.FieldByName("UF").AsString(), "");
    EXPECT_EQ(MensagemDe([&] { cds.FieldByName("NAO_EXISTE"); }), "Campo 'NAO_EXISTE' não encontrado.");
    EXPECT_FALSE(cds.FindField("NAO_EXISTE").has_value());
}

TEST_F(ClientDataSetTest, ReloadReplacesStructureAndRows)
{
    TClientDataSet cds;
    Cria(cds);
    cds.AppendRecord({"X", "velho", 1.0, 1});
    cds.FieldByName("Nome").setDisplayLabel("Descrição");

    TQuery q(&Conn());
    q.SQL().setText("select CODIGO, NOME from ITENS where QTD > :Q order by QTD");
    q.ParamByName("Q").setAsInteger(5);
    cds.LoadFromQuery(q);
    EXPECT_EQ(cds.FieldCount(), 2);
    EXPECT_EQ(Coluna(cds, "CODIGO"), QStringList({"000002", "000003"}));
    // Display settings of a field that is still there survive a reload.
    EXPECT_EQ(cds.FieldByName("NOME").DisplayLabel(), "Descrição");
    EXPECT_EQ(cds.FieldByName("CODIGO").DisplayLabel(), "CODIGO");

    // A query without rows leaves an open, empty dataset with the query's fields.
    q.Close();
    q.ParamByName("Q").setAsInteger(99);
    cds.LoadFromQuery(q);
    EXPECT_TRUE(cds.Active());
    EXPECT_TRUE(cds.IsEmpty());
    EXPECT_TRUE(cds.Eof());
    EXPECT_TRUE(cds.Bof());
    EXPECT_EQ(cds.RecNo(), 0);
    EXPECT_EQ(cds.FieldCount(), 2);

    // A bad statement fails and leaves the dataset closed.
    TQuery ruim(&Conn());
    ruim.SQL().setText("select NAO_EXISTE from ITENS");
    EXPECT_THROW(cds.LoadFromQuery(ruim), Rtl::Exception);
    EXPECT_FALSE(cds.Active());
}

TEST_F(ClientDataSetTest, DefinitionsStateAndEditing)
{
    TClientDataSet cds;
    EXPECT_EQ(MensagemDe([&] { cds.CreateDataSet(); }), "O conjunto de dados não tem campos definidos.");
    EXPECT_EQ(MensagemDe([&] { cds.First(); }), "Operação não permitida com o conjunto de dados fechado.");
    Cria(cds);
    EXPECT_EQ(MensagemDe([&] { cds.FieldDefs().Add("CODIGO", TFieldType::ftString); }), "Campo 'CODIGO' duplicado.");
    EXPECT_EQ(MensagemDe([&] { cds.CreateDataSet(); }), "Operação não permitida com o conjunto de dados aberto.");
    EXPECT_TRUE(cds.IsEmpty());
    EXPECT_TRUE(cds.Eof() && cds.Bof());

    // Writing needs edit or insert mode.
    EXPECT_EQ(MensagemDe([&] { cds.FieldByName("Nome").setAsString("x"); }),
              "O conjunto de dados não está em modo de edição ou inserção.");
    EXPECT_EQ(MensagemDe([&] { cds.Delete(); }), "Operação não permitida com o conjunto de dados vazio.");
    EXPECT_THROW(cds.Post(), Rtl::Exception);

    // Edit of an empty dataset inserts.
    cds.Edit();
    EXPECT_EQ(cds.State(), TDataSetState::dsInsert);
    cds.FieldByName("Codigo").setAsString("B1234567"); // cut to its 6 characters
    cds.FieldByName("Nome").setAsString("Beta");
    EXPECT_TRUE(cds.Modified());
    cds.Post();
    EXPECT_FALSE(cds.Modified());
    EXPECT_EQ(cds.FieldByName("CODIGO").AsString(), "B12345");

    cds.Append();
    cds.FieldByName("Codigo").setAsString("D");
    cds.Post();
    cds.First();
    cds.Insert(); // before the first
    cds.FieldByName("Codigo").setAsString("A");
    cds.Post();
    EXPECT_EQ(cds.RecNo(), 1);
    cds.Last();
    cds.Insert(); // before the last
    cds.FieldByName("Codigo").setAsString("C");
    cds.Post();
    EXPECT_EQ(Coluna(cds, "Codigo"), QStringList({"A", "B12345", "C", "D"}));

    // An untouched insert is dropped when the cursor moves; Cancel restores an edit.
    cds.Append();
    cds.First();
    EXPECT_EQ(cds.RecordCount(), 4);
    cds.Edit();
    cds.FieldByName("Nome").setAsString("mudado");
    EXPECT_EQ(cds.FieldByName("Nome").AsString(), "mudado");
    cds.Cancel();
    EXPECT_EQ(cds.FieldByName("Nome").AsString(), "");
    // A modified edit is posted when the cursor moves.
    cds.Edit();
    cds.FieldByName("Nome").setAsString("Alfa");
    cds.Next();
    cds.First();
    EXPECT_EQ(cds.FieldByName("Nome").AsString(), "Alfa");

    // Read-only fields refuse writes.
    cds.FieldByName("Tipo").setReadOnly(true);
    cds.Edit();
    EXPECT_EQ(MensagemDe([&] { cds.FieldByName("Tipo").setAsInteger(3); }), "O campo 'Tipo' não pode ser modificado.");
    cds.Cancel();
    cds.FieldByName("Tipo").setReadOnly(false);

    // Delete keeps the cursor on the row that followed; the last row's delete moves back.
    cds.setRecNo(2);
    cds.Delete();
    EXPECT_EQ(cds.FieldByName("Codigo").AsString(), "C");
    cds.Last();
    cds.Delete();
    EXPECT_EQ(cds.FieldByName("Codigo").AsString(), "C");
    EXPECT_FALSE(cds.Eof());
    EXPECT_EQ(Coluna(cds, "Codigo"), QStringList({"A", "C"}));

    // Close drops the rows and keeps the fields; EmptyDataSet keeps the dataset open.
    cds.Close();
    EXPECT_FALSE(cds.Active());
    EXPECT_EQ(cds.FieldCount(), 4);
    EXPECT_TRUE(cds.FieldByName("Codigo").IsNull());
    cds.Open();
    EXPECT_TRUE(cds.IsEmpty());
    cds.AppendRecord({"Z", "Zeta"});
    EXPECT_TRUE(cds.FieldByName("Valor").IsNull());
    cds.EmptyDataSet();
    EXPECT_TRUE(cds.Active());
    EXPECT_EQ(cds.RecordCount(), 0);

    // Fields and definitions cleared: nothing to open until new definitions come.
    cds.ClearFields();
    cds.FieldDefs().Clear();
    EXPECT_FALSE(cds.Active());
    EXPECT_EQ(cds.FieldCount(), 0);
    cds.FieldDefs().Add("Outro", TFieldType::ftInteger);
    cds.CreateDataSet();
    EXPECT_EQ(cds.Fields(0).FieldName(), "Outro");
}

TEST_F(ClientDataSetTest, NavigationFlags)
{
    TClientDataSet cds;
    Cria(cds);
    for (const char *c : {"1", "2", "3"})
        cds.AppendRecord({c});
    cds.First();
    EXPECT_TRUE(cds.Bof());
    EXPECT_FALSE(cds.Eof());
    cds.Prior();
    EXPECT_EQ(cds.RecNo(), 1);
    cds.Next();
    EXPECT_FALSE(cds.Bof());
    cds.Last();
    EXPECT_TRUE(cds.Eof());
    EXPECT_EQ(cds.RecNo(), 3);
    QStringList contrario;
    for (cds.Last(); !cds.Bof(); cds.Prior())
        contrario << cds.FieldByName("Codigo").AsString();
    EXPECT_EQ(contrario, QStringList({"3", "2", "1"}));
    EXPECT_EQ(cds.MoveBy(5), 2);
    EXPECT_TRUE(cds.Eof());
    EXPECT_EQ(cds.FieldByName("Codigo").AsString(), "3");
    cds.setRecNo(99);
    EXPECT_EQ(cds.RecNo(), 3);
    cds.setRecNo(2);
    EXPECT_FALSE(cds.Eof() || cds.Bof());
}

TEST_F(ClientDataSetTest, FieldConversions)
{
    TClientDataSet cds;
    cds.FieldDefs().Add("S", TFieldType::ftString, 5);
    cds.FieldDefs().Add("I", TFieldType::ftInteger);
    cds.FieldDefs().Add("P", TFieldType::ftSmallint);
    cds.FieldDefs().Add("L", TFieldType::ftLargeint);
    cds.FieldDefs().Add("F", TFieldType::ftFloat);
    cds.FieldDefs().Add("C", TFieldType::ftCurrency);
    cds.FieldDefs().Add("D", TFieldType::ftDate);
    cds.FieldDefs().Add("DT", TFieldType::ftDateTime);
    cds.FieldDefs().Add("B", TFieldType::ftBoolean);
    cds.FieldDefs().Add("M", TFieldType::ftMemo);
    cds.CreateDataSet();
    cds.Append();

    struct TCaso {
        const char *campo;
        std::function<void(TClientField)> grava;
        const char *texto; // AsString afterwards; nullptr: the write fails with EConvertError
    };
    const Rtl::TDateTime momento = Rtl::EncodeDateTime(2026, 12, 16, 9, 15, 2, 0);
    const TCaso casos[] = {
        {"S", [](TClientField f) { f.setAsString("abcdefgh"); }, "abcde"},
        {"S", [](TClientField f) { f.setAsFloat(2.5); }, "2,5"},
        {"S", [&](TClientField f) { f.setAsDateTime(momento); }, "16/12"},
        {"S", [](TClientField f) { f.setAsBoolean(true); }, "True"},
        {"I", [](TClientField f) { f.setAsString(" 12 "); }, "12"},
        {"I", [](TClientField f) { f.setAsString("1x"); }, nullptr},
        {"I", [](TClientField f) { f.setAsFloat(2.5); }, "3"},
        {"I", [](TClientField f) { f.setAsLargeInt(5000000000LL); }, nullptr},
        {"P", [](TClientField f) { f.setAsInteger(40000); }, nullptr},
        {"P", [](TClientField f) { f.setAsInteger(-32768); }, "-32768"},
        {"L", [](TClientField f) { f.setAsLargeInt(5000000000LL); }, "5000000000"},
        {"F", [](TClientField f) { f.setAsString("1,25"); }, "1,25"},
        {"F", [](TClientField f) { f.setAsString("1.5"); }, "1,5"},
        {"F", [](TClientField f) { f.setAsString("abc"); }, nullptr},
        {"C", [](TClientField f) { f.setAsCurrency(Rtl::Currency(0.1) + Rtl::Currency(0.2)); }, "0,3"},
        {"C", [](TClientField f) { f.setAsFloat(1.23456); }, "1,2346"},
        {"D", [&](TClientField f) { f.setAsDateTime(momento); }, "16/12/2026"},
        {"D", [](TClientField f) { f.setAsString("31/02/2026"); }, nullptr},
        {"DT", [&](TClientField f) { f.setAsVariant(momento.ToQDateTime()); }, "16/12/2026 09:15:02"},
        {"DT", [](TClientField f) { f.setAsString("01/03/2026"); }, "01/03/2026"},
        {"B", [](TClientField f) { f.setAsString("S"); }, "True"},
        {"B", [](TClientField f) { f.setAsString("talvez"); }, nullptr},
        {"B", [](TClientField f) { f.setAsInteger(0); }, "False"},
        {"M", [](TClientField f) { f.setAsString(QString(3000, QLatin1Char('m'))); }, "mmmmmm"},
    };
    for (const TCaso &c : casos) {
        TClientField f = cds.FieldByName(c.campo);
        f.Clear();
        SCOPED_TRACE(c.campo);
        if (c.texto) {
            c.grava(f);
            EXPECT_TRUE(f.AsString().startsWith(QString::fromUtf8(c.texto))) << f.AsString().toStdString();
        } else {
            EXPECT_THROW(c.grava(f), Rtl::EConvertError);
            EXPECT_TRUE(f.IsNull()); // a refused value leaves the field as it was
        }
    }
    EXPECT_EQ(cds.FieldByName("M").AsString().size(), 3000); // a memo has no size limit
    // An empty text clears a number; typed reads of typed values.
    cds.FieldByName("I").setAsString("");
    EXPECT_TRUE(cds.FieldByName("I").IsNull());
    cds.FieldByName("C").setAsString("10,25");
    EXPECT_EQ(cds.FieldByName("C").AsCurrency(), Rtl::Currency(10.25));
    EXPECT_EQ(cds.FieldByName("C").AsVariant(), QVariant(10.25));
    cds.FieldByName("DT").setAsDateTime(momento);
    EXPECT_EQ(cds.FieldByName("DT").AsDateTime().Value(), momento.Value());
    cds.FieldByName("D").setAsDateTime(momento);
    EXPECT_EQ(cds.FieldByName("D").AsDateTime().Value(), Rtl::EncodeDate(2026, 12, 16).Value());
    cds.FieldByName("S").setAsString("12");
    EXPECT_EQ(cds.FieldByName("S").AsInteger(), 12);
    cds.FieldByName("S").setAsString("S");
    EXPECT_TRUE(cds.FieldByName("S").AsBoolean());
    EXPECT_THROW(cds.FieldByName("S").AsInteger(), Rtl::EConvertError);
    cds.Post();

    cds.FieldByName("F").setDisplayFormat("#,##0.00");
    cds.Edit();
    cds.FieldByName("F").setAsFloat(1234.5);
    cds.Post();
    EXPECT_EQ(cds.FieldByName("F").DisplayText(), "1.234,50");
    EXPECT_EQ(cds.FieldByName("F").AsString(), "1234,5");
}

TEST_F(ClientDataSetTest, IndexesOrderTheRows)
{
    TQuery q(&Conn());
    q.SQL().setText("select * from ITENS");
    TClientDataSet cds;
    cds.setIndexFieldNames("NOME"); // kept while closed, applied on opening
    cds.LoadFromQuery(q);
    // Null first, then code-point order (upper case before lower, accents after).
    EXPECT_EQ(Coluna(cds, "CODIGO"), QStringList({"000004", "000002", "000003", "000001"}));

    // The grid's title click: ascending, then the descending index FIELD_INV, then ascending again.
    cds.Locate("CODIGO", "000002");
    cds.setIndexFieldNames("QTD");
    EXPECT_EQ(cds.FieldByName("CODIGO").AsString(), "000002"); // the cursor stays on its record
    EXPECT_EQ(Coluna(cds, "QTD"), QStringList({"", "5", "7", "10"}));
    EXPECT_EQ(cds.IndexFieldNames(), "QTD");
    ASSERT_EQ(cds.FindIndex("qtd_inv"), nullptr);
    cds.AddIndex("QTD_INV", "QTD", ixDescending);
    EXPECT_THROW(cds.AddIndex("qtd_inv", "QTD"), Rtl::Exception);
    cds.setIndexName("QTD_INV");
    EXPECT_EQ(cds.IndexFieldNames(), "");
    EXPECT_EQ(Coluna(cds, "QTD"), QStringList({"10", "7", "5", ""}));
    EXPECT_NE(cds.IndexFieldNames(), "QTD");
    cds.setIndexFieldNames("QTD");
    EXPECT_EQ(cds.IndexName(), "");
    EXPECT_EQ(Coluna(cds, "QTD"), QStringList({"", "5", "7", "10"}));

    // Several fields, the first descending (null last).
    cds.AddIndex("UF_NOME", "UF;NOME", 0, "UF");
    cds.setIndexName("uf_nome");
    EXPECT_EQ(Coluna(cds, "CODIGO"), QStringList({"000002", "000003", "000001", "000004"}));

    // New and edited records take their place in the order.
    cds.setIndexFieldNames("QTD");
    cds.Append();
    cds.FieldByName("CODIGO").setAsString("000005");
    cds.FieldByName("QTD").setAsInteger(6);
    cds.Post();
    EXPECT_EQ(cds.RecNo(), 3);
    cds.Locate("CODIGO", "000003");
    cds.Edit();
    cds.FieldByName("QTD").setAsInteger(1);
    cds.Post();
    EXPECT_EQ(cds.RecNo(), 2);
    EXPECT_EQ(cds.FieldByName("CODIGO").AsString(), "000003");
    EXPECT_EQ(Coluna(cds, "QTD"), QStringList({"", "1", "5", "6", "7"}));

    // An unknown field is refused and the order stays.
    EXPECT_EQ(MensagemDe([&] { cds.setIndexFieldNames("QTD;NADA"); }), "Campo 'NADA' não encontrado.");
    EXPECT_EQ(cds.IndexFieldNames(), "QTD");
    EXPECT_EQ(MensagemDe([&] { cds.setIndexName("NENHUM"); }), "Índice 'NENHUM' não encontrado.");
    cds.DeleteIndex("UF_NOME");
    EXPECT_EQ(cds.FindIndex("UF_NOME"), nullptr);
    cds.setIndexFieldNames("");
    EXPECT_EQ(Coluna(cds, "CODIGO"), QStringList({"000003", "000001", "000002", "000004", "000005"}));

    // Ignoring case puts "borracha" beside "Borracha".
    cds.Locate("CODIGO", "000005");
    cds.Edit();
    cds.FieldByName("NOME").setAsString("borracha 2");
    cds.Post();
    cds.setIndexFieldNames("NOME");
    EXPECT_EQ(Coluna(cds, "CODIGO"), QStringList({"000004", "000002", "000003", "000005", "000001"}));
    cds.AddIndex("NOME_CI", "NOME", ixCaseInsensitive);
    cds.setIndexName("NOME_CI");
    EXPECT_EQ(Coluna(cds, "CODIGO"), QStringList({"000004", "000002", "000005", "000003", "000001"}));
    EXPECT_TRUE(cds.Locate("NOME", "BORRACHA 2", loCaseInsensitive));
    EXPECT_EQ(cds.FieldByName("CODIGO").AsString(), "000005");
}

TEST_F(ClientDataSetTest, LocateAndLookup)
{
    TQuery q(&Conn());
    q.SQL().setText("select * from ITENS order by CODIGO");
    TClientDataSet cds;
    cds.LoadFromQuery(q);
    cds.Last();

    struct TCaso {
        const char *campos;
        QVariant valores;
        TLocateOptions opcoes;
        const char *codigo; // nullptr: not found, the cursor stays
    };
    const TCaso casos[] = {
        {"CODIGO", "000002", 0, "000002"},
        {"codigo", "00000", 0, nullptr},
        {"CODIGO", "00000", loPartialKey, "000001"},
        {"NOME", QString::fromUtf8("ÁGUA"), 0, nullptr},
        {"NOME", QString::fromUtf8("ÁGUA"), loCaseInsensitive, "000001"},
        {"NOME", "bor", loCaseInsensitive | loPartialKey, "000002"},
        {"QTD", "7", 0, "000002"},
        {"QTD", "sete", 0, nullptr},
        {"VALOR", 2.5, 0, "000003"},
        {"NOME", QVariant(), 0, "000004"},
        {"UF;QTD", QVariantList{"SP", 10}, 0, "000003"},
        {"UF;QTD", QVariantList{"SP", 11}, 0, nullptr},
        {"DATA", QDateTime(QDate(2026, 12, 5), QTime(9, 30)), 0, "000001"},
    };
    QString atual = "000004";
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.campos);
        const bool achou = cds.Locate(c.campos, c.valores, c.opcoes);
        EXPECT_EQ(achou, c.codigo != nullptr);
        if (achou)
            atual = c.codigo;
        EXPECT_EQ(cds.FieldByName("CODIGO").AsString(), atual);
    }
    EXPECT_THROW(cds.Locate("UF;QTD", "SP"), Rtl::Exception);

    cds.First();
    EXPECT_EQ(cds.Lookup("CODIGO", "000003", "NOME"), QVariant("Caneta"));
    EXPECT_EQ(cds.Lookup("CODIGO", "000003", "NOME;QTD"), QVariant(QVariantList{"Caneta", 10}));
    EXPECT_FALSE(cds.Lookup("CODIGO", "999", "NOME").isValid());
    EXPECT_EQ(cds.RecNo(), 1);
}

// With an active index the search is a binary one; it must find what a plain scan finds.
TEST_F(ClientDataSetTest, LocateOnTheIndexFindsTheFirstMatch)
{
    TClientDataSet cds;
    Cria(cds);
    QRandomGenerator gen(42);
    cds.DisableControls();
    for (int i = 0; i < 400; ++i)
        cds.AppendRecord({QString::number(i), QStringLiteral("n%1").arg(gen.bounded(30)), gen.bounded(5) * 1.5,
                          gen.bounded(20) == 0 ? QVariant() : QVariant(gen.bounded(10))});
    cds.EnableControls();
    for (const char *indice : {"Tipo;Valor", "Nome", "Tipo"}) {
        cds.setIndexFieldNames(indice);
        for (int tipo = -1; tipo <= 10; ++tipo) {
            for (double valor : {0.0, 1.5, 4.5, 7.0}) {
                const QVariant t = tipo < 0 ? QVariant() : QVariant(tipo);
                int esperado = 0;
                cds.First();
                for (int r = 1; !cds.Eof(); cds.Next(), ++r)
                    if (cds.FieldByName("Tipo").AsVariant() == t && cds.FieldByName("Valor").AsFloat() == valor) {
                        esperado = r;
                        break;
                    }
                cds.setRecNo(cds.RecordCount());
                const bool achou = cds.Locate("Valor;Tipo", QVariantList{valor, t});
                EXPECT_EQ(achou, esperado != 0) << indice << " " << tipo << " " << valor;
                if (achou)
                    EXPECT_EQ(cds.RecNo(), esperado) << indice << " " << tipo << " " << valor;
            }
        }
    }
}

TEST_F(ClientDataSetTest, Filters)
{
    TQuery q(&Conn());
    q.SQL().setText("select * from ITENS order by CODIGO");
    TClientDataSet cds;
    cds.LoadFromQuery(q);

    struct TCaso {
        const char *filtro;
        TFilterOptions opcoes;
        QStringList codigos;
    };
    const TCaso casos[] = {
        {"QTD <> 5", 0, {"000002", "000003"}},
        {"QTD = 5 or QTD >= 10", 0, {"000001", "000003"}},
        {"not (QTD > 5) and QTD is not null", 0, {"000001"}},
        {"QTD is null", 0, {"000004"}},
        {"NOME = NULL", 0, {"000004"}},
        {"NOME = 'Ca*'", 0, {"000003"}},
        {"NOME = 'Ca*'", foNoPartialCompare, {}},
        {"NOME = 'CANETA'", foCaseInsensitive, {"000003"}},
        {"NOME like '%a'", 0, {"000002", "000003"}},
        {"NOME not like '_or%'", 0, {"000001", "000003"}},
        {"CODIGO in ('000001', '000004')", 0, {"000001", "000004"}},
        {"[VALOR] > 1 and PRECO < 5.0", 0, {"000002"}},
        {"DATA >= '07/12/2026'", 0, {"000002", "000003"}},
        {"QTD > -1 and UF = \"SP\"", 0, {"000001", "000002", "000003"}},
    };
    for (const TCaso &c : casos) {
        SCOPED_TRACE(c.filtro);
        cds.setFilterOptions(c.opcoes);
        cds.setFilter(QString::fromUtf8(c.filtro));
        cds.setFiltered(true);
        EXPECT_EQ(Coluna(cds, "CODIGO"), c.codigos);
        EXPECT_EQ(cds.RecordCount(), c.codigos.size());
    }

    // A bad filter is refused and the one before stays.
    cds.setFilterOptions(0);
    cds.setFilter("QTD > 5");
    EXPECT_EQ(MensagemDe([&] { cds.setFilter("QTD >"); }), "Expressão de filtro inválida: QTD >");
    EXPECT_EQ(MensagemDe([&] { cds.setFilter("QTDE > 5"); }), "Campo 'QTDE' não encontrado.");
    EXPECT_EQ(MensagemDe([&] { cds.setFilter("QTD = PESO / 100"); }), "Expressão de filtro inválida: QTD = PESO / 100");
    EXPECT_EQ(MensagemDe([&] { cds.setFilter("NOME = 'aberto"); }), "Expressão de filtro inválida: NOME = 'aberto");
    EXPECT_EQ(cds.Filter(), "QTD > 5");
    EXPECT_EQ(cds.RecordCount(), 2);

    // A record that leaves the filter leaves the rows; removing the filter brings everything back.
    cds.First();
    cds.Edit();
    cds.FieldByName("QTD").setAsInteger(1);
    cds.Post();
    EXPECT_EQ(cds.RecordCount(), 1);
    cds.Append();
    cds.FieldByName("CODIGO").setAsString("000009");
    cds.FieldByName("QTD").setAsInteger(2);
    cds.Post();
    EXPECT_EQ(cds.RecordCount(), 1);
    cds.setFiltered(false);
    EXPECT_EQ(cds.RecordCount(), 5);
    EXPECT_EQ(Coluna(cds, "QTD"), QStringList({"5", "1", "10", "", "2"}));
}

TEST_F(ClientDataSetTest, Aggregates)
{
    TQuery q(&Conn());
    q.SQL().setText("select * from ITENS");
    TClientDataSet cds;
    cds.LoadFromQuery(q);
    EXPECT_EQ(cds.Aggregate("Sum(QTD)"), QVariant(qint64(22)));
    EXPECT_DOUBLE_EQ(cds.Aggregate("sum( VALOR )").toDouble(), 3.85);
    EXPECT_EQ(cds.Aggregate("COUNT(*)"), QVariant(4));
    EXPECT_EQ(cds.Aggregate("Count(NOME)"), QVariant(qint64(3)));
    EXPECT_EQ(cds.Aggregate("Min(NOME)"), QVariant("Borracha"));
    EXPECT_EQ(cds.Aggregate("Max(QTD)"), QVariant(10));
    EXPECT_DOUBLE_EQ(cds.Aggregate("Avg(QTD)").toDouble(), 22.0 / 3);
    EXPECT_THROW(cds.Aggregate("Sum(NOME)"), Rtl::Exception);
    EXPECT_THROW(cds.Aggregate("Total(QTD)"), Rtl::Exception);
    cds.setFilter("QTD > 100");
    cds.setFiltered(true);
    EXPECT_FALSE(cds.Aggregate("Sum(QTD)").isValid());
    EXPECT_EQ(cds.Aggregate("Count(QTD)"), QVariant(qint64(0)));
}

TEST_F(ClientDataSetTest, ObserversAndDisabledControls)
{
    struct TRegistro : TDataSetObserver {
        QList<TDataEvent> eventos;
        void DataEvent(TDataEvent e, int) override { eventos << e; }
    } obs;
    {
        TClientDataSet cds;
        cds.AddObserver(&obs);
        Cria(cds);
        EXPECT_EQ(obs.eventos, QList<TDataEvent>({TDataEvent::deLayoutChange}));
        obs.eventos.clear();
        cds.AppendRecord({"1"});
        cds.AppendRecord({"2"});
        cds.First();
        cds.Edit();
        cds.FieldByName("Nome").setAsString("x");
        cds.Post();
        EXPECT_EQ(obs.eventos,
                  QList<TDataEvent>({TDataEvent::deDataSetChange, TDataEvent::deDataSetChange, TDataEvent::deScroll,
                                     TDataEvent::deRecordChange}));
        obs.eventos.clear();
        // Marking every row with the controls disabled tells the grid once, at the end.
        cds.DisableControls();
        EXPECT_TRUE(cds.ControlsDisabled());
        for (cds.First(); !cds.Eof(); cds.Next()) {
            cds.Edit();
            cds.FieldByName("Tipo").setAsInteger(1);
            cds.Post();
        }
        cds.First();
        EXPECT_TRUE(obs.eventos.isEmpty());
        cds.EnableControls();
        EXPECT_EQ(obs.eventos, QList<TDataEvent>({TDataEvent::deDataSetChange}));
        obs.eventos.clear();
    }
    EXPECT_EQ(obs.eventos, QList<TDataEvent>({TDataEvent::deDestroying}));
}
