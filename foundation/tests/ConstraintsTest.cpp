#include "foundation/data/UConstraints.h"
#include "foundation/data/UConstraintsDaoImpl.h"
#include "foundation/data/UTipoConstraint.h"
#include "platform/db/Db.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"

using TestSupport::MensagemDe;
using UConstraints::TConstraint;
using UConstraintsDaoImpl::TConstraintDao;
using UTipoConstraint::TpConstraint;

TEST(ConstraintTest, WordsOfEachKind)
{
    const struct {
        TpConstraint tipo;
        const char *sql;
    } casos[] = {{TpConstraint::tpPrimaryKey, "PRIMARY KEY"},
                 {TpConstraint::tpForeingKey, "FOREIGN KEY"},
                 {TpConstraint::tpUniqueKey, "UNIQUE"},
                 {TpConstraint::tpCheck, "CHECK"},
                 {TpConstraint::tpNotNull, "NOT NULL"}};
    for (const auto &c : casos)
        EXPECT_EQ(UTipoConstraint::SqlConstraint(c.tipo), c.sql);
    EXPECT_EQ(MensagemDe([] { UTipoConstraint::SqlConstraint(TpConstraint::tpNenhum); }),
              "Tipo de constraint não definido.");
}

TEST(ConstraintTest, ColumnsAreUpperCaseAndUnique)
{
    TConstraint c;
    EXPECT_EQ(c.Tipo(), TpConstraint::tpNenhum);
    c.AdicionaCampo("CODIGO");
    c.AdicionaCampo("codigo");
    c.AdicionaCampo("empresa");
    c.AdicionaCampo("nome composto");
    EXPECT_EQ(c.CamposLista().Count(), 3);
    EXPECT_EQ(c.Campos(), "CODIGO,EMPRESA,\"NOME COMPOSTO\"");
    c.RemoveCampo("Codigo");
    c.RemoveCampo("AUSENTE");
    EXPECT_EQ(c.Campos(), "EMPRESA,\"NOME COMPOSTO\"");
}

namespace {
class ConstraintDaoTest : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        Conn().ExecSQL("create table CT_SEMPK (A integer)");
        Conn().ExecSQL("create table CT_DUPLA (A integer not null, B varchar(10) not null, C integer, "
                       "constraint PK_CT_DUPLA primary key (B, A))");
    }
};
} // namespace

TEST_F(ConstraintDaoTest, PrimaryKeyInKeyOrder)
{
    TConstraintDao dao(&Conn());
    EXPECT_EQ(dao.getConstraint("ct_sempk", TpConstraint::tpPrimaryKey), nullptr);
    auto pk = dao.getConstraint("ct_dupla", TpConstraint::tpUniqueKey);
    ASSERT_NE(pk, nullptr);
    EXPECT_EQ(pk->Nome(), "PK_CT_DUPLA");
    EXPECT_EQ(pk->Tipo(), TpConstraint::tpUniqueKey);
    EXPECT_EQ(pk->Campos(), "B,A");
    // A name with a quote is a value in the statement, not part of it.
    EXPECT_EQ(dao.getConstraint("x' or '1'='1", TpConstraint::tpPrimaryKey), nullptr);
    EXPECT_THROW(TConstraintDao(nullptr), Rtl::Exception);
}

TEST_F(ConstraintDaoTest, CreateAndDropConstraints)
{
    TConstraintDao dao(&Conn());
    EXPECT_FALSE(dao.Existe("uq_ct_dupla"));
    dao.criaConstraint("ct_dupla", "uq_ct_dupla", "c, a", TpConstraint::tpUniqueKey);
    EXPECT_TRUE(dao.Existe("uq_ct_dupla"));
    dao.criaConstraint("ct_dupla", "ck_ct_dupla", "c > 0", TpConstraint::tpCheck);
    EXPECT_TRUE(dao.Existe("CK_CT_DUPLA"));
    EXPECT_THROW(Conn().ExecSQL("insert into CT_DUPLA (A, B, C) values (1, 'x', 0)"), Db::EDatabaseError);

    // A second constraint of the same name: the database's reason under our sentence.
    const QString msg =
        MensagemDe([&] { dao.criaConstraint("ct_dupla", "uq_ct_dupla", "c", TpConstraint::tpUniqueKey); });
    EXPECT_TRUE(msg.startsWith("Erro ao adicionar UNIQUE uq_ct_dupla na tabela ct_dupla\r")) << msg.toStdString();

    dao.Deletar("ct_dupla", "uq_ct_dupla");
    EXPECT_FALSE(dao.Existe("UQ_CT_DUPLA"));
    EXPECT_NO_THROW(dao.Deletar("ct_dupla", "nao_existe"));
}

TEST_F(ConstraintDaoTest, NamesThatAreNotIdentifiersNeverReachTheStatement)
{
    TConstraintDao dao(&Conn());
    const struct {
        const char *tabela, *nome, *campos;
    } casos[] = {
        {"ct_dupla; drop table ct_sempk", "uq_x", "c"},
        {"ct_dupla", "uq_x unique (c); --", "c"},
        {"ct_dupla", "uq_x", "c) ; drop table ct_sempk; --"},
    };
    for (const auto &c : casos)
        EXPECT_TRUE(MensagemDe([&] {
                        dao.criaConstraint(c.tabela, c.nome, c.campos, TpConstraint::tpUniqueKey);
                    }).startsWith("Nome de "))
            << c.tabela << " " << c.nome << " " << c.campos;
    EXPECT_FALSE(dao.Existe("UQ_X"));
    EXPECT_NO_THROW(Conn().ExecSQL("insert into CT_SEMPK values (1)"));
}

namespace {
// The offline-integration movement table and procedure, as an installation's database supplies them.
const char *kIntegracao = R"(
create generator GEN_MVINTEGGERAL;
create table MVINTEGGERAL (ORDEM integer, TABELA varchar(31), ACAO char(1),
  CHAVE0 varchar(60), CHAVE1 varchar(60), CHAVE2 varchar(60), CHAVE3 varchar(60), CHAVE4 varchar(60),
  CHAVE5 varchar(60), CHAVE6 varchar(60), CHAVE7 varchar(60), CHAVE8 varchar(60), CHAVE9 varchar(60));
SET TERM ^ ;
create procedure PGRAVA_MVINTEGGERAL (ACAO char(1), TABELA varchar(31),
  C0 varchar(60), C1 varchar(60), C2 varchar(60), C3 varchar(60), C4 varchar(60),
  C5 varchar(60), C6 varchar(60), C7 varchar(60), C8 varchar(60), C9 varchar(60))
as
begin
  insert into MVINTEGGERAL values (gen_id(GEN_MVINTEGGERAL, 1), :TABELA, :ACAO,
    :C0, :C1, :C2, :C3, :C4, :C5, :C6, :C7, :C8, :C9);
end^
SET TERM ; ^
create table ITEMINT (A integer not null, B varchar(10) not null, C varchar(10) default 'padrao',
  D integer default 7, E varchar(10), constraint PK_ITEMINT primary key (A, B));
SET TERM ^ ;
create trigger ITEMINT_INC for ITEMINT active after insert position 0 as
begin execute procedure PGRAVA_MVINTEGGERAL("I", "ITEMINT", NEW.A, NEW.B, "", "", "", "", "", "", "", ""); end^
create trigger ITEMINT_ALT for ITEMINT active after update position 0 as
begin execute procedure PGRAVA_MVINTEGGERAL("A", "ITEMINT", NEW.A, NEW.B, "", "", "", "", "", "", "", ""); end^
create trigger ITEMINT_EXC for ITEMINT active after delete position 0 as
begin execute procedure PGRAVA_MVINTEGGERAL("E", "ITEMINT", OLD.A, OLD.B, "", "", "", "", "", "", "", ""); end^
SET TERM ; ^
)";

class IntegracaoTest : public ConstraintDaoTest {
protected:
    void SetUp() override
    {
        ConstraintDaoTest::SetUp();
        Db::ExecuteScript(Conn(), kIntegracao);
        Conn().ExecSQL("insert into ITEMINT (A, B, C, D, E) values (1, 'um', 'c''1', 10, 'e1')");
        Conn().ExecSQL("insert into ITEMINT (A, B, C, D, E) values (2, 'dois', 'c2', 20, 'e2')");
        Conn().ExecSQL("delete from ITEMINT where A = 2");
    }
    // Key values of the pending movements, in order: "ACAO:CHAVE0|CHAVE1|...".
    QStringList movimentos()
    {
        Db::TQuery q(&Conn());
        q.SQL().setText("select * from MVINTEGGERAL order by ORDEM");
        q.Open();
        QStringList l;
        for (; !q.Eof(); q.Next()) {
            QStringList chaves;
            for (int i = 0; i < 10; ++i)
                chaves << q.FieldByName(QString("CHAVE%1").arg(i)).AsString();
            l << q.FieldByName("ACAO").AsString() + ":" + chaves.join('|');
        }
        return l;
    }
    QString fonte(const QString &trigger)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText("select RDB$TRIGGER_SOURCE as FONTE from RDB$TRIGGERS where RDB$TRIGGER_NAME = :N");
        q.ParamByName("N").setAsString(trigger);
        q.Open();
        return q.IsEmpty() ? QString() : q.FieldByName("FONTE").AsString();
    }
};
} // namespace

TEST_F(IntegracaoTest, NewKeyColumnsFillPendingMovementsAndRebuildTriggers)
{
    TConstraintDao dao(&Conn());
    EXPECT_TRUE(dao.ExisteTrigger("itemint_inc", "itemint"));
    EXPECT_FALSE(dao.ExisteTrigger("itemint_inc", "ct_dupla"));
    const QStringList antes = movimentos();
    ASSERT_EQ(antes.size(), 3);

    dao.atualizaIntegracaoNovosCamposPK("itemint", "a, b, c, d, e");

    // The rows still there give their values (upper case, quotes removed); the deleted one the declared
    // defaults (E has none).
    EXPECT_EQ(movimentos(),
              QStringList({"I:1|um|C1|10|E1|||||", "I:2|dois|PADRAO|7||||||", "E:2|dois|PADRAO|7||||||"}));
    for (const char *sufixo : {"_INC", "_ALT", "_EXC"}) {
        const QString f = fonte(QString("ITEMINT") + sufixo);
        EXPECT_EQ(f.count("EW.") + f.count("LD."), 5) << f.toStdString();
        EXPECT_EQ(f.count("\"\""), 5) << f.toStdString();
    }
    EXPECT_TRUE(fonte("ITEMINT_INC")
                    .contains("    EXECUTE PROCEDURE PGRAVA_MVINTEGGERAL(\"I\", \"ITEMINT\", NEW.A, NEW.B, NEW.C, "
                              "NEW.D, NEW.E, \"\""));
    EXPECT_TRUE(fonte("ITEMINT_EXC").contains("(\"E\", \"ITEMINT\", OLD.A, OLD.B, OLD.C, OLD.D, OLD.E, \"\""));
    // The rebuilt triggers work.
    Conn().ExecSQL("insert into ITEMINT (A, B, C, D, E) values (3, 'tres', 'x', 3, 'y')");
    EXPECT_EQ(movimentos().last(), "I:3|tres|x|3|y|||||");
}

TEST_F(IntegracaoTest, NothingChangesWithoutAllTriggersOrWithTooManyNewColumns)
{
    TConstraintDao dao(&Conn());
    const QStringList antes = movimentos();
    const QString fonteAntes = fonte("ITEMINT_INC");

    QStringList onze{"A", "B"};
    for (int i = 0; i < 11; ++i) {
        Conn().ExecSQL(QString("alter table ITEMINT add N%1 integer").arg(i));
        onze << QString("N%1").arg(i);
    }
    dao.atualizaIntegracaoNovosCamposPK("ITEMINT", onze.join(','));
    EXPECT_EQ(movimentos(), antes);
    EXPECT_EQ(fonte("ITEMINT_INC"), fonteAntes);

    // Only columns the key does not hold yet count as new; those already in it change nothing.
    dao.atualizaIntegracaoNovosCamposPK("ITEMINT", "A,B");
    EXPECT_EQ(fonte("ITEMINT_INC"), fonteAntes);

    Conn().ExecSQL("drop trigger ITEMINT_EXC");
    dao.atualizaIntegracaoNovosCamposPK("ITEMINT", "A,B,C");
    EXPECT_EQ(movimentos(), antes);
    EXPECT_EQ(fonte("ITEMINT_INC"), fonteAntes);
}

TEST_F(IntegracaoTest, UpdateTriggerBodiesOfTheSpecialTables)
{
    Db::ExecuteScript(Conn(), R"(
create table OCITENS (A integer not null primary key, B integer);
SET TERM ^ ;
create trigger OCITENS_INC for OCITENS active after insert position 0 as begin end^
create trigger OCITENS_ALT for OCITENS active after update position 0 as begin end^
create trigger OCITENS_EXC for OCITENS active after delete position 0 as begin end^
SET TERM ; ^
)");
    TConstraintDao dao(&Conn());
    dao.atualizaIntegracaoNovosCamposPK("ocitens", "a,b");
    Conn().ExecSQL("insert into OCITENS values (1, 2)");
    Conn().ExecSQL("update OCITENS set B = 3");
    const QStringList m = movimentos();
    // Insert, then the change as an erase of the old key and an insert of the new one.
    ASSERT_GE(m.size(), 3);
    EXPECT_EQ(m.mid(m.size() - 3), QStringList({"I:1|2||||||||", "E:1|2||||||||", "I:1|3||||||||"}));
}

TEST_F(IntegracaoTest, AFailedCreateLeavesTheOldTriggersAndMovements)
{
    // The order tables' update trigger reads FLAGINTEGRACAO, which this PEDIDOCCOMPL lacks: its create fails
    // after the drops and the insert trigger's create.
    Db::ExecuteScript(Conn(), R"(
create table PEDIDOCCOMPL (A integer not null primary key, B varchar(10));
SET TERM ^ ;
create trigger PEDIDOCCOMPL_INC for PEDIDOCCOMPL active after insert position 0 as
begin execute procedure PGRAVA_MVINTEGGERAL("I", "PEDIDOCCOMPL", NEW.A, "", "", "", "", "", "", "", "", ""); end^
create trigger PEDIDOCCOMPL_ALT for PEDIDOCCOMPL active after update position 0 as begin end^
create trigger PEDIDOCCOMPL_EXC for PEDIDOCCOMPL active after delete position 0 as begin end^
SET TERM ; ^
)");
    Conn().ExecSQL("insert into PEDIDOCCOMPL values (1, 'b1')");
    const QStringList antes = movimentos();
    QStringList fontes;
    for (const char *sufixo : {"_INC", "_ALT", "_EXC"})
        fontes << fonte(QString("PEDIDOCCOMPL") + sufixo);

    TConstraintDao dao(&Conn());
    const QString msg = MensagemDe([&] { dao.atualizaIntegracaoNovosCamposPK("PEDIDOCCOMPL", "A,B"); });
    EXPECT_TRUE(msg.startsWith("Falha ao atualizar as triggers do offline para a tabela PEDIDOCCOMPL:\r"))
        << msg.toStdString();
    EXPECT_FALSE(Conn().InTransaction());
    EXPECT_EQ(movimentos(), antes);
    QStringList depois;
    for (const char *sufixo : {"_INC", "_ALT", "_EXC"}) {
        EXPECT_TRUE(dao.ExisteTrigger(QString("PEDIDOCCOMPL") + sufixo, "PEDIDOCCOMPL")) << sufixo;
        depois << fonte(QString("PEDIDOCCOMPL") + sufixo);
    }
    EXPECT_EQ(depois, fontes);
    // And the old insert trigger still runs.
    Conn().ExecSQL("insert into PEDIDOCCOMPL values (2, 'b2')");
    EXPECT_EQ(movimentos().last(), "I:2|||||||||");
}

TEST_F(IntegracaoTest, BadNamesAreRefusedBeforeAnythingChanges)
{
    TConstraintDao dao(&Conn());
    const QString fonteAntes = fonte("ITEMINT_INC");
    EXPECT_TRUE(MensagemDe([&] {
                    dao.atualizaIntegracaoNovosCamposPK("ITEMINT", "A,B,C); drop table CT_SEMPK; --");
                }).startsWith("Nome de coluna inválido"));
    EXPECT_TRUE(MensagemDe([&] {
                    dao.atualizaIntegracaoNovosCamposPK("ITEMINT x", "A,B,C");
                }).startsWith("Nome de tabela inválido"));
    EXPECT_EQ(fonte("ITEMINT_INC"), fonteAntes);
}
