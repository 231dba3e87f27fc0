#include "foundation/data/UCampoUtil.h"
#include "foundation/data/UConstraints.h"
#include "foundation/data/UTipoDominio.h"
#include "foundation/data/uFuncoesBD.h"
#include "platform/db/Db.h"
#include "platform/rtl/Classes.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"
#include <QRegularExpression>
#include <QSysInfo>

using TestSupport::MensagemDe;
using UCampoUtil::TCampoUtil;
using uFuncoesBD::TFuncoesBD;
using uFuncoesBD::TResult;
using UTipoDominio::TpDominio;
using UTipoDominio::TTipoDominio;

namespace {
} // namespace

TEST(TipoDominioTest, TypeTextsAndNames)
{
    EXPECT_EQ(TTipoDominio::getDominio(TpDominio::tdVarchar, 60), "varchar(60)");
    EXPECT_EQ(TTipoDominio::getDominio(TpDominio::tdChar, 2), "char(2)");
    EXPECT_EQ(TTipoDominio::getDominio(TpDominio::tdInteger, 9), "integer");
    EXPECT_EQ(TTipoDominio::getDominio(TpDominio::tdDouble, 0), "double precision");
    EXPECT_EQ(TTipoDominio::getDominio(TpDominio::tdDate, 0), "date");
    EXPECT_EQ(TTipoDominio::getDominio(TpDominio::tdBlob, 0), "blob");
    const struct {
        const char *nome;
        TpDominio tipo;
    } casos[] = {{"char", TpDominio::tdChar},       {"Integer", TpDominio::tdInteger},
                 {"DOUBLE", TpDominio::tdDouble},   {"date", TpDominio::tdDate},
                 {"blob", TpDominio::tdBlob},       {"varchar", TpDominio::tdVarchar},
                 {"numeric", TpDominio::tdVarchar}, {"", TpDominio::tdVarchar}};
    for (const auto &c : casos)
        EXPECT_EQ(TTipoDominio::getDominio(QString(c.nome)), c.tipo) << c.nome;
}

TEST(ResultTest, Readings)
{
    EXPECT_EQ(TResult().AsString(), "");
    EXPECT_EQ(TResult().AsInteger(), 0);
    EXPECT_EQ(TResult(QVariant("12")).AsInteger(), 12);
    EXPECT_EQ(TResult(QVariant("abc")).AsInteger(), 0);
    EXPECT_EQ(TResult(QVariant("abc")).AsFloat(), 0);
    EXPECT_DOUBLE_EQ(TResult(QVariant("1,5")).AsFloat(), 1.5);
    EXPECT_DOUBLE_EQ(TResult(QVariant(2.25)).AsFloat(), 2.25);
    EXPECT_EQ(TResult(QVariant(2.25)).AsString(), "2,25");
    // A date read from a row is a date, not 0.
    const Rtl::TDateTime d = Rtl::EncodeDate(2024, 2, 29);
    const TResult data(QVariant(QDateTime(QDate(2024, 2, 29), QTime(13, 30))));
    EXPECT_EQ(data.AsDate().Value(), d.Value());
    EXPECT_GT(data.AsDateTime().Value(), d.Value());
    EXPECT_EQ(data.AsString(), "29/02/2024 13:30:00");
    const struct {
        const char *texto;
        bool valor;
    } booleanos[] = {{"S", true}, {"1", true}, {"s", false}, {"N", false}, {"", false}};
    for (const auto &b : booleanos)
        EXPECT_EQ(TResult(QVariant(QString(b.texto))).AsBoolean(), b.valor) << b.texto;
    EXPECT_TRUE(TResult(QVariant(1)).AsBoolean());
}

namespace {
class UtilBancoTest : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        Db::ExecuteScript(Conn(), R"(
create generator GEN_UTILTESTE;
create table UTILTESTE (CODIGO integer not null, EMPRESA char(2) not null, NOME varchar(40), VALOR double precision,
  DATA date, constraint PK_UTILTESTE primary key (EMPRESA, CODIGO));
create table UTILSEMPK (A integer, B varchar(5));
insert into UTILTESTE values (1, '01', 'Primeiro', 1.5, '2024-01-10');
insert into UTILTESTE values (2, '01', NULL, 2.5, '2024-01-11');
insert into UTILTESTE values (1, '02', 'Outro', 3.5, NULL);
insert into UTILSEMPK values (1, NULL);
insert into UTILSEMPK values (2, 'b');
)");
    }
    bool notNull(const QString &tabela, const QString &campo)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(
            "select RDB$NULL_FLAG as F from RDB$RELATION_FIELDS where RDB$RELATION_NAME = :T and RDB$FIELD_NAME = :C");
        q.ParamByName("T").setAsString(tabela);
        q.ParamByName("C").setAsString(campo);
        q.Open();
        return !q.FieldByName("F").IsNull() && q.FieldByName("F").AsInteger() == 1;
    }
    QString valores(const QString &sql)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(sql);
        q.Open();
        QStringList l;
        for (; !q.Eof(); q.Next())
            l << (q.Fields(0).IsNull() ? QString("<null>") : q.Fields(0).AsString());
        return l.join(',');
    }
};
} // namespace

TEST_F(UtilBancoTest, TablesAndColumns)
{
    EXPECT_TRUE(TFuncoesBD::ExisteTabela(&Conn(), "utilteste"));
    EXPECT_FALSE(TFuncoesBD::ExisteTabela(&Conn(), "nao_existe"));
    EXPECT_FALSE(TFuncoesBD::ExisteTabela(&Conn(), "rdb$relations")); // system tables do not count
    EXPECT_TRUE(TFuncoesBD::ExisteCampo(&Conn(), "utilteste", "nome"));
    EXPECT_FALSE(TFuncoesBD::ExisteCampo(&Conn(), "utilteste", "outro"));
    EXPECT_TRUE(TCampoUtil::CampoExiste(&Conn(), "UTILTESTE", "NOME"));
    EXPECT_FALSE(TCampoUtil::CampoExiste(&Conn(), "UTILTESTE", "NOME' or ''='"));
}

TEST_F(UtilBancoTest, Generators)
{
    const int a = TFuncoesBD::RetornaValorGenerator(&Conn(), "gen_utilteste");
    EXPECT_EQ(TFuncoesBD::RetornaValorGenerator(&Conn(), "gen_utilteste"), a + 1);
    EXPECT_EQ(TFuncoesBD::RetornaValorGenerator(&Conn(), "gen_utilteste", true), a + 1);
    EXPECT_EQ(TFuncoesBD::RetornaValorGenerator(&Conn(), "gen_utilteste", true), a + 1);
    EXPECT_EQ(MensagemDe([&] { TFuncoesBD::RetornaValorGenerator(&Conn(), " "); }), "Informe o nome do Genarator.");
    EXPECT_TRUE(MensagemDe([&] {
                    TFuncoesBD::RetornaValorGenerator(&Conn(), "gen_utilteste, 100) from rdb$database --");
                }).startsWith("Nome de gerador inválido"));
    EXPECT_EQ(TFuncoesBD::RetornaValorGenerator(&Conn(), "gen_utilteste", true), a + 1);
}

TEST_F(UtilBancoTest, ValuesAndRowsByColumnPairs)
{
    auto r = TFuncoesBD::RetornaValorTabela(&Conn(), "utilteste", "nome", {"empresa", "codigo"}, {"01", 1}, {"S", "I"});
    EXPECT_EQ(r->AsString(), "Primeiro");
    r = TFuncoesBD::RetornaValorTabela(&Conn(), "utilteste", "codigo", {"valor"}, {2.5}, {"F"});
    EXPECT_EQ(r->AsInteger(), 2);
    r = TFuncoesBD::RetornaValorTabela(&Conn(), "utilteste", "nome", {"data"}, {QDate(2024, 1, 10)}, {"D"});
    EXPECT_EQ(r->AsString(), "Primeiro");
    r = TFuncoesBD::RetornaValorTabela(&Conn(), "utilteste", "data", {"codigo"}, {1}, {"I"});
    EXPECT_EQ(r->AsDate().Value(), Rtl::EncodeDate(2024, 1, 10).Value());
    // Nothing matches: an empty value, not an error.
    r = TFuncoesBD::RetornaValorTabela(&Conn(), "utilteste", "nome", {"codigo"}, {99}, {"I"});
    EXPECT_EQ(r->AsString(), "");
    EXPECT_EQ(r->AsInteger(), 0);
    // An unknown letter leaves the parameter NULL, which matches nothing.
    r = TFuncoesBD::RetornaValorTabela(&Conn(), "utilteste", "nome", {"codigo"}, {1}, {"X"});
    EXPECT_TRUE(r->AsVariant().isNull());
    // Values are parameters: a quote is just a character.
    r = TFuncoesBD::RetornaValorTabela(&Conn(), "utilteste", "nome", {"nome"}, {"x' or '1'='1"}, {"S"});
    EXPECT_EQ(r->AsString(), "");

    EXPECT_EQ(
        MensagemDe([&] {
            TFuncoesBD::RetornaValorTabela(&Conn(), "utilteste", "nome", {"a", "b", "c"}, {1, 2}, {"I", "I", "I"});
        }),
        "Quantidade de parâmetros, valores e tipos devem ser iguais.");
    EXPECT_EQ(MensagemDe([&] { TFuncoesBD::ExisteRegistro(&Conn(), "utilteste", {}, {}, {}); }),
              "Deve ser informado no mínimo um parâmetro.");
    EXPECT_TRUE(MensagemDe([&] {
                    TFuncoesBD::RetornaValorTabela(&Conn(), "utilteste", "nome from utilsempk --", {"codigo"}, {1},
                                                   {"I"});
                }).startsWith("Nome de coluna inválido"));

    EXPECT_TRUE(TFuncoesBD::ExisteRegistro(&Conn(), "utilteste", {"codigo", "empresa"}, {2, "01"}, {"I", "S"}));
    EXPECT_FALSE(TFuncoesBD::ExisteRegistro(&Conn(), "utilteste", {"codigo", "empresa"}, {2, "02"}, {"I", "S"}));
    // The first named column must hold a value.
    EXPECT_FALSE(TFuncoesBD::ExisteRegistro(&Conn(), "utilsempk", {"b", "a"}, {"x", 1}, {"X", "I"}));
}

TEST_F(UtilBancoTest, StatementBuildersAndScript)
{
    EXPECT_EQ(
        TFuncoesBD::getSqlInsert(&Conn(), "utilteste"),
        " INSERT INTO UTILTESTE (CODIGO,EMPRESA,NOME,VALOR,DATA) VALUES (:CODIGO, :EMPRESA, :NOME, :VALOR, :DATA)");
    EXPECT_EQ(TFuncoesBD::getSqlUpdate(&Conn(), "utilteste"),
              " UPDATE UTILTESTE SET  CODIGO = :CODIGO ,  EMPRESA = :EMPRESA ,  NOME = :NOME ,  VALOR = :VALOR ,"
              "  DATA = :DATA  WHERE EMPRESA = :EMPRESA  AND CODIGO = :CODIGO ");
    EXPECT_EQ(TFuncoesBD::getSqlUpdate(&Conn(), "utilsempk"), " UPDATE UTILSEMPK SET  A = :A ,  B = :B  ");
    for (const char *vazio : {"", "nao_existe"}) {
        EXPECT_EQ(TFuncoesBD::getSqlInsert(&Conn(), vazio), "");
        EXPECT_EQ(TFuncoesBD::getSqlUpdate(&Conn(), vazio), "");
    }
    EXPECT_EQ(TFuncoesBD::getConstraint(&Conn(), "  ", UTipoConstraint::TpConstraint::tpPrimaryKey), nullptr);
    EXPECT_EQ(TFuncoesBD::getConstraint(&Conn(), "utilteste", UTipoConstraint::TpConstraint::tpPrimaryKey)->Campos(),
              "EMPRESA,CODIGO");

    EXPECT_TRUE(TFuncoesBD::ExecutaScript(&Conn(), "   "));
    EXPECT_TRUE(TFuncoesBD::ExecutaScript(&Conn(), "update UTILSEMPK set B = 'z' where A = 1"));
    EXPECT_EQ(valores("select B from UTILSEMPK order by A"), "z,b");
    EXPECT_THROW(TFuncoesBD::ExecutaScript(&Conn(), "update NAO_EXISTE set X = 1"), Db::EDatabaseError);
}

TEST_F(UtilBancoTest, CreateColumnFillsExistingRows)
{
    TCampoUtil::CriaCampo(&Conn(), "utilsempk", "qtd", TpDominio::tdInteger, 0, false, "0");
    EXPECT_TRUE(TCampoUtil::CampoExiste(&Conn(), "UTILSEMPK", "QTD"));
    EXPECT_TRUE(notNull("UTILSEMPK", "QTD"));
    EXPECT_EQ(valores("select QTD from UTILSEMPK order by A"), "0,0");

    // A text default with a quote is a value, not statement text.
    TCampoUtil::CriaCampo(&Conn(), "UTILSEMPK", "OBS", TpDominio::tdVarchar, 20, true, "D'Ávila");
    EXPECT_FALSE(notNull("UTILSEMPK", "OBS"));
    EXPECT_EQ(valores("select OBS from UTILSEMPK order by A"), "D'Ávila,D'Ávila");
    Conn().ExecSQL("insert into UTILSEMPK (A, QTD) values (3, 1)");
    EXPECT_EQ(valores("select OBS from UTILSEMPK where A = 3"), "D'Ávila");

    TCampoUtil::CriaCampo(&Conn(), "UTILSEMPK", "SEMPADRAO", TpDominio::tdChar, 1, true, "");
    EXPECT_EQ(valores("select SEMPADRAO from UTILSEMPK where A = 1"), "<null>");

    const struct {
        const char *tabela, *campo;
        TpDominio tipo;
        const char *padrao, *inicio;
    } ruins[] = {
        {"UTILSEMPK", "N1", TpDominio::tdInteger, "0; drop table UTILTESTE", "Valor padrão inválido para o campo N1"},
        {"UTILSEMPK", "N2", TpDominio::tdDouble, "1,5", "Valor padrão inválido para o campo N2"},
        {"UTILSEMPK add X integer", "N3", TpDominio::tdInteger, "", "Nome de tabela inválido"},
        {"UTILSEMPK", "N4 integer, add X", TpDominio::tdInteger, "", "Nome de coluna inválido"},
    };
    for (const auto &r : ruins) {
        EXPECT_TRUE(MensagemDe([&] {
                        TCampoUtil::CriaCampo(&Conn(), r.tabela, r.campo, r.tipo, 0, true, r.padrao);
                    }).startsWith(r.inicio))
            << r.campo;
        EXPECT_FALSE(TCampoUtil::CampoExiste(&Conn(), "UTILSEMPK", QString(r.campo).left(2)));
    }
    EXPECT_TRUE(TFuncoesBD::ExisteTabela(&Conn(), "UTILTESTE"));
    // A failed change leaves no transaction behind.
    EXPECT_THROW(TCampoUtil::CriaCampo(&Conn(), "UTILSEMPK", "QTD", TpDominio::tdInteger, 0, true, ""),
                 Db::EDatabaseError);
    EXPECT_FALSE(Conn().InTransaction());
}

TEST_F(UtilBancoTest, AlterColumnTypeAndFillNulls)
{
    TCampoUtil::AlteraCampo(&Conn(), "UTILSEMPK", "B", TpDominio::tdVarchar, 60, true, "vazio");
    Conn().ExecSQL(QString("update UTILSEMPK set B = '%1' where A = 2").arg(QString(50, 'x')));
    EXPECT_EQ(valores("select B from UTILSEMPK order by A"), "vazio," + QString(50, 'x'));
    EXPECT_FALSE(notNull("UTILSEMPK", "B"));
    EXPECT_TRUE(MensagemDe([&] {
                    TCampoUtil::AlteraCampo(&Conn(), "UTILSEMPK", "A", TpDominio::tdInteger, 0, true, "1 where 1=1 --");
                }).startsWith("Valor padrão inválido"));
}

TEST_F(UtilBancoTest, NotNullSetAndDroppedByTheEngine)
{
    // Row 1 holds a null in B: the engine refuses NOT NULL with its reason and nothing changes.
    const QString msg = MensagemDe([&] { TCampoUtil::DefineNotNull(&Conn(), "utilsempk", "b", true); });
    EXPECT_TRUE(msg.startsWith("Erro ao definir campo como NOT NULL.\r")) << msg.toStdString();
    EXPECT_TRUE(msg.contains("NULL", Qt::CaseSensitive) && msg.size() > 40) << msg.toStdString();
    EXPECT_FALSE(notNull("UTILSEMPK", "B"));
    EXPECT_EQ(valores("select B from UTILSEMPK order by A"), "<null>,b");
    EXPECT_FALSE(Conn().InTransaction());

    Conn().ExecSQL("update UTILSEMPK set B = 'a' where A = 1");
    TCampoUtil::DefineNotNull(&Conn(), "utilsempk", "b", true);
    EXPECT_TRUE(notNull("UTILSEMPK", "B"));
    EXPECT_THROW(Conn().ExecSQL("insert into UTILSEMPK (A) values (3)"), Db::EDatabaseError);
    TCampoUtil::DefineNotNull(&Conn(), "utilsempk", "b", false);
    EXPECT_FALSE(notNull("UTILSEMPK", "B"));
    Conn().ExecSQL("insert into UTILSEMPK (A) values (3)");

    EXPECT_TRUE(MensagemDe([&] {
                    TCampoUtil::DefineNotNull(&Conn(), "UTILSEMPK", "B not null, A", true);
                }).contains("Nome de coluna inválido"));
}

TEST_F(UtilBancoTest, AlterColumnChangesNullability)
{
    // Made NOT NULL while a null is stored: refused, type and flag as they were.
    EXPECT_THROW(TCampoUtil::AlteraCampo(&Conn(), "UTILSEMPK", "B", TpDominio::tdVarchar, 20, false, ""),
                 Db::EDatabaseError);
    EXPECT_FALSE(notNull("UTILSEMPK", "B"));

    // Once no null is left the flag is set, and it is dropped again on request.
    Conn().ExecSQL("update UTILSEMPK set B = 'x' where B is null");
    TCampoUtil::AlteraCampo(&Conn(), "UTILSEMPK", "B", TpDominio::tdVarchar, 20, false, "");
    EXPECT_TRUE(notNull("UTILSEMPK", "B"));
    Conn().ExecSQL(QString("update UTILSEMPK set B = '%1' where A = 2").arg(QString(20, 'y')));
    TCampoUtil::AlteraCampo(&Conn(), "UTILSEMPK", "B", TpDominio::tdVarchar, 20, true, "");
    EXPECT_FALSE(notNull("UTILSEMPK", "B"));
    Conn().ExecSQL("insert into UTILSEMPK (A) values (3)");
}

TEST_F(UtilBancoTest, FieldOfAnOpenQuery)
{
    Db::TQuery q(&Conn());
    q.SQL().setText("select CODIGO, NOME from UTILTESTE");
    EXPECT_FALSE(TCampoUtil::campoExiste(q, "CODIGO"));
    q.Open();
    EXPECT_TRUE(TCampoUtil::campoExiste(q, " codigo "));
    EXPECT_TRUE(TCampoUtil::campoExiste(q, "Nome"));
    EXPECT_FALSE(TCampoUtil::campoExiste(q, "VALOR"));
}

TEST_F(UtilBancoTest, AttachmentsAndVersionOnTheEmbeddedEngine)
{
    auto lista = TFuncoesBD::getUsuariosConectados(&Conn(), "MON$ATTACHMENT_ID = CURRENT_CONNECTION");
    ASSERT_EQ(lista->Count(), 1);
    EXPECT_TRUE(lista->Strings(0).startsWith("Maquina:  | Aplicativo: ")) << lista->Strings(0).toStdString();
    EXPECT_FALSE(Conn().Connected());
    Conn().Open();
    EXPECT_THROW(TFuncoesBD::getUsuariosConectados(&Conn(), "NAO_EXISTE = 1"), Db::EDatabaseError);
    EXPECT_FALSE(Conn().Connected());
    Conn().Open();

    // A caller's open transaction survives the listing.
    Conn().ExecSQL("create table T_LISTA (I integer)");
    Conn().StartTransaction();
    Conn().ExecSQL("insert into T_LISTA values (1)");
    TFuncoesBD::getUsuariosConectados(&Conn(), "");
    ASSERT_TRUE(Conn().InTransaction());
    Conn().Commit();
    Db::TQuery q(&Conn());
    q.SQL().setText("select count(*) as N from T_LISTA");
    q.Open();
    EXPECT_EQ(q.FieldByName("N").AsInteger(), 1);
    q.Close();

    // The embedded engine is Firebird 3, the supported one.
    EXPECT_FALSE(TFuncoesBD::VerificaVersaoFirebird(&Conn()));
}

TEST(UtilBancoLocalTest, MachineAndLocalServer)
{
    EXPECT_EQ(TFuncoesBD::NomeMaquina(), QSysInfo::machineHostName().left(15));
    const QString versao = TFuncoesBD::RetornaVersaoFB();
    if (!versao.isEmpty())
        EXPECT_TRUE(QRegularExpression("^\\d+\\.\\d+\\.\\d+\\.\\d+$").match(versao).hasMatch()) << versao.toStdString();
    if (!TestSupport::TServer::Available())
        GTEST_SKIP() << "Firebird server not running";
    EXPECT_TRUE(TFuncoesBD::FireBirdRodando());
    EXPECT_TRUE(versao.startsWith("3.")) << versao.toStdString();
}

TEST(UtilBancoServerTest, AttachmentsAndVersionOnTheServer)
{
    if (!TestSupport::TServer::Available())
        GTEST_SKIP() << "Firebird server not running";
    Db::TConnection c;
    c.setParam("SQLDialect", "1");
    c.setParam("Database", TestSupport::TServer::CreateDatabase("utilbanco"));
    c.setParam("User_Name", "SYSDBA");
    c.setParam("Password", TestSupport::TServer::Password());
    c.setParam("CharacterSet", "WIN1252");
    c.Open();
    EXPECT_FALSE(TFuncoesBD::VerificaVersaoFirebird(&c));
    EXPECT_TRUE(c.Connected());
    auto lista = TFuncoesBD::getUsuariosConectados(&c, "MON$ATTACHMENT_ID = CURRENT_CONNECTION");
    ASSERT_EQ(lista->Count(), 1);
    EXPECT_TRUE(lista->Strings(0).startsWith("Maquina: 127.0.0.1")) << lista->Strings(0).toStdString();
    EXPECT_FALSE(c.Connected());
}
