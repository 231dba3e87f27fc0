#include "foundation/data/UGenericDAO.h"
#include "foundation/helpers/UClassFuncoes.Propriedades.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Db.h"
#include "platform/rtl/Classes.h"
#include "tests/support/TestHelpers.h"
#include "tests/support/TestSupport.h"
#include <functional>

using UGenericDAO::TGenericDAO;
using namespace Rtl;

namespace DaoTest {

enum TTipo { tpNenhum, tpAlfa, tpBeta, tpGama };
RTL_ENUM(TTipo, tpNenhum, tpAlfa, tpBeta, tpGama)
using TTipos = TSet<TTipo>;

class TTesteDao : public TPersistent {
    RTL_CLASS(TTesteDao, TPersistent)
public:
    RTL_PROPERTY(int, Id)
    RTL_PROPERTY(QString, Nome)
    RTL_PROPERTY(double, Valor)
    RTL_PROPERTY(Currency, Preco)
    RTL_PROPERTY(TDateTime, Data)
    RTL_PROPERTY(bool, Ativo)
    RTL_PROPERTY(TTipo, Tipo)
    RTL_PROPERTY(TTipos, Tipos)
    RTL_PROPERTY(qint64, Grande)
};

class TColTesteDao : public TObjectList<TTesteDao> {
    RTL_CLASS(TColTesteDao, TObjectList<TTesteDao>)
};

// Declared out of order: the statements list the columns by name.
class TOrdem : public TPersistent {
    RTL_CLASS(TOrdem, TPersistent)
public:
    RTL_PROPERTY(int, Codigo)
    RTL_PROPERTY(QString, abc)
    RTL_PROPERTY(QString, Nome)
};

// Reads a table whose text columns do not all fit the properties' types.
class TConversao : public TPersistent {
    RTL_CLASS(TConversao, TPersistent)
public:
    RTL_PROPERTY(int, Id)
    RTL_PROPERTY(bool, Flag)
    RTL_PROPERTY(int, Num)
    RTL_PROPERTY(QString, Nome)
};

// A blob text and a parameter the rule must leave alone.
class TPedido : public TPersistent {
    RTL_CLASS(TPedido, TPersistent)
public:
    RTL_PROPERTY(QString, Observacao)
    RTL_PROPERTY(QString, ImagemQrCodePix)
};

RTL_PUBLISHED(TTesteDao, Id, Nome, Valor, Preco, Data, Ativo, Tipo, Tipos, Grande)
RTL_PUBLISHED(TColTesteDao)
RTL_PUBLISHED(TOrdem, Codigo, abc, Nome)
RTL_PUBLISHED(TConversao, Id, Flag, Num, Nome)
RTL_PUBLISHED(TPedido, Observacao, ImagemQrCodePix)

class TDao : public TGenericDAO {
public:
    TDao(Db::TConnection *c, const QString &entidade = QStringLiteral("teste_dao"),
         const TClassInfo &classe = TTesteDao::StaticClass())
        : TGenericDAO(c, entidade, classe)
    {
    }
    using TGenericDAO::LinhaCondicao;
    using TGenericDAO::MontaSQLInsert;
    using TGenericDAO::MontaSQLUpdate;
    using TGenericDAO::MontaSQLUpdateOrInsert;
};

// On the shared connection of the installation.
class TDaoCompartilhado : public TGenericDAO {
public:
    TDaoCompartilhado() : TGenericDAO(QStringLiteral("TESTE_DAO"), TTesteDao::StaticClass()) {}
};

std::shared_ptr<TTesteDao> registro(int id, const QString &nome)
{
    auto r = std::make_shared<TTesteDao>();
    r->setId(id);
    r->setNome(nome);
    r->setValor(id * 1.5);
    r->setPreco(Currency::FromRaw(id * 12345));
    r->setData(EncodeDateTime(2024, 3, id % 28 + 1, 10, 20, 30, 0));
    r->setAtivo(id % 2 == 1);
    r->setTipo(tpBeta);
    r->setTipos(TTipos{tpAlfa, tpGama});
    r->setGrande(id * 1000);
    return r;
}

class GenericDaoTest : public TestSupport::TDatabaseTest {
protected:
    void SetUp() override
    {
        TDatabaseTest::SetUp();
        Conn().ExecSQL("create table TESTE_DAO (ID integer not null primary key, NOME varchar(60), "
                       "VALOR double precision, PRECO numeric(15,4), DATA timestamp, ATIVO smallint, TIPO integer, "
                       "TIPOS varchar(60), GRANDE integer)");
        Conn().ExecSQL("create generator GEN_TESTE_DAO");
        Conn().ExecSQL("create trigger TESTE_DAO_BI for TESTE_DAO before insert as begin "
                       "if (new.ID is null or new.ID = 0) then new.ID = gen_id(GEN_TESTE_DAO, 1); end");
    }

    int count(const QString &condicao = QString())
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(QStringLiteral("select count(*) as N from TESTE_DAO") +
                        (condicao.isEmpty() ? QString() : QStringLiteral(" where ") + condicao));
        q.Open();
        return q.FieldByName(u"N").AsInteger();
    }

    void insere(TDao &dao, std::initializer_list<int> ids)
    {
        for (int id : ids)
            dao.Insere(*registro(id, QStringLiteral("Nome %1").arg(id)));
    }

    // Prepared statements this connection holds whose text begins with `inicio`.
    int preparados(const QString &inicio)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText("select count(*) as N from MON$STATEMENTS where MON$ATTACHMENT_ID = CURRENT_CONNECTION "
                        "and MON$SQL_TEXT starting with :INICIO");
        q.ParamByName(u"INICIO").setAsString(inicio);
        q.Open();
        return q.FieldByName(u"N").AsInteger();
    }
};

} // namespace DaoTest

using namespace DaoTest;
using TestSupport::MensagemDe;

TEST_F(GenericDaoTest, StatementTexts)
{
    TDao ordem(&Conn(), QStringLiteral("ordem"), TOrdem::StaticClass());
    EXPECT_EQ(ordem.Entidade(), QStringLiteral("ORDEM"));
    EXPECT_EQ(ordem.MontaSQLInsert(),
              QStringLiteral("INSERT INTO ORDEM(\r       abc,\r       Codigo,\r       Nome\r)\r"
                             "VALUES(\r       :abc,\r       :Codigo,\r       :Nome\r)"));
    EXPECT_EQ(ordem.MontaSQLUpdate(),
              QStringLiteral("UPDATE ORDEM SET\r       abc = :abc,\r       Codigo = :Codigo,\r       Nome = :Nome"));
    EXPECT_TRUE(ordem.MontaSQLUpdateOrInsert(QStringLiteral("CODIGO"))
                    .startsWith(QStringLiteral("UPDATE OR INSERT INTO ORDEM(\r       abc,")));
    EXPECT_TRUE(ordem.MontaSQLUpdateOrInsert(QStringLiteral("CODIGO")).endsWith(QStringLiteral(")\rMATCHING(CODIGO)")));

    struct Case {
        const char *condicao;
        const char *linha;
    };
    const Case cases[] = {
        {"", ""},
        {"CODIGO = 1", "\r WHERE CODIGO = 1"},
        {"where CODIGO = 1", "\rwhere CODIGO = 1"},
        {"NOWHERE = 1", "\rNOWHERE = 1"},
        {"JOIN X ON X.A = B WhErE X.C = 2", "\rJOIN X ON X.A = B WhErE X.C = 2"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(TDao::LinhaCondicao(QString::fromUtf8(c.condicao)), QString::fromUtf8(c.linha)) << c.condicao;
}

TEST_F(GenericDaoTest, InsertsAndReadsBackEveryKind)
{
    TDao dao(&Conn());
    const auto r = registro(3, QStringLiteral("Ação 'três'"));
    EXPECT_TRUE(dao.Insere(*r));
    const auto lido = dao.Retorna<TTesteDao>(QStringLiteral("ID = 3"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Nome(), r->Nome());
    EXPECT_EQ(lido->Valor(), 4.5);
    EXPECT_EQ(lido->Preco(), Currency::FromRaw(37035));
    EXPECT_EQ(lido->Data().Value(), r->Data().Value());
    EXPECT_TRUE(lido->Ativo());
    EXPECT_EQ(lido->Tipo(), tpBeta);
    EXPECT_EQ(lido->Tipos(), (TTipos{tpAlfa, tpGama}));
    EXPECT_EQ(lido->Grande(), 3000);
    EXPECT_TRUE(UClassFuncoes::TFuncoesPropriedades::ComparaObjetos(r.get(), lido.get()));

    // How the values were written.
    Db::TQuery q(&Conn());
    q.SQL().setText("select ATIVO, TIPO, TIPOS from TESTE_DAO where ID = 3");
    q.Open();
    EXPECT_EQ(q.FieldByName(u"ATIVO").AsInteger(), 1);
    EXPECT_EQ(q.FieldByName(u"TIPO").AsInteger(), 2);
    EXPECT_EQ(q.FieldByName(u"TIPOS").AsString(), QStringLiteral("[tpAlfa,tpGama]"));
}

TEST_F(GenericDaoTest, BlankValuesAndNulls)
{
    TDao dao(&Conn());
    TTesteDao vazio;
    vazio.setId(7);
    dao.Insere(vazio);
    EXPECT_EQ(count("ID = 7 and DATA is null"), 1);                   // a zero date is NULL
    EXPECT_EQ(count("ID = 7 and NOME = '' and NOME is not null"), 1); // an empty text stays a text
    EXPECT_EQ(count("ID = 7 and ATIVO = 0 and TIPO = 0"), 1);

    Conn().ExecSQL("insert into TESTE_DAO (ID) values (8)");
    const auto lido = dao.Retorna<TTesteDao>(QStringLiteral("ID = 8"));
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->Nome(), QString());
    EXPECT_EQ(lido->Data().Value(), 0.0);
    EXPECT_EQ(lido->Tipo(), tpNenhum);
    EXPECT_TRUE(lido->Tipos().IsEmpty());
}

TEST_F(GenericDaoTest, ReturnedColumnComesBackIntoTheRecord)
{
    TDao dao(&Conn());
    Conn().ExecSQL("set generator GEN_TESTE_DAO to 500");
    TTesteDao r;
    r.setNome(QStringLiteral("gerado"));
    dao.Insere(r, QStringLiteral("ID"));
    EXPECT_EQ(r.Id(), 501);

    TTesteDao s;
    s.setNome(QStringLiteral("outro"));
    dao.AtualizaOuInsere(s, QStringLiteral("ID"), QStringLiteral("ID, NOME"));
    EXPECT_EQ(s.Id(), 502);
    EXPECT_EQ(count(), 2);
}

TEST_F(GenericDaoTest, UpdatesDeletesAndUpdateOrInsert)
{
    TDao dao(&Conn());
    insere(dao, {1, 2, 3});

    auto r = registro(2, QStringLiteral("mudado"));
    dao.Atualiza(*r, QStringLiteral("ID = 2"));
    EXPECT_EQ(count("NOME = 'mudado'"), 1);

    // A condition parameter takes the record's property of its name; one naming no property is NULL.
    r->setNome(QStringLiteral("por parametro"));
    dao.Atualiza(*r, QStringLiteral("ID = :ID"));
    EXPECT_EQ(count("NOME = 'por parametro'"), 1);
    EXPECT_FALSE(dao.Atualiza(*r, QStringLiteral("ID = :OUTRO"))); // no row changed
    EXPECT_EQ(count("NOME = 'por parametro'"), 1);
    EXPECT_TRUE(dao.Atualiza(*r, QStringLiteral("ID = :ID")));
    EXPECT_FALSE(dao.Atualiza(*r, QStringLiteral("ID = 99")));
    EXPECT_FALSE(dao.Deleta(QStringLiteral("ID = 99")));

    // No condition: every row (of a table without a key, so the ids may repeat).
    Conn().ExecSQL(
        "create table SEM_CHAVE (ID integer, NOME varchar(60), VALOR double precision, "
        "PRECO numeric(15,4), DATA timestamp, ATIVO smallint, TIPO integer, TIPOS varchar(60), GRANDE integer)");
    TDao semChave(&Conn(), QStringLiteral("SEM_CHAVE"));
    insere(semChave, {1, 2, 3});
    semChave.Atualiza(*registro(9, QStringLiteral("todos")));
    Db::TQuery q(&Conn());
    q.SQL().setText("select count(*) as N from SEM_CHAVE where ID = 9 and NOME = 'todos'");
    q.Open();
    EXPECT_EQ(q.FieldByName(u"N").AsInteger(), 3);
    semChave.Deleta();
    EXPECT_FALSE(semChave.Existe(QString()));

    insere(dao, {4, 5});
    auto cinco = registro(5, QStringLiteral("cinco"));
    dao.AtualizaOuInsere(*cinco, QStringLiteral("ID"));
    auto seis = registro(6, QStringLiteral("seis"));
    dao.AtualizaOuInsere(*seis, QStringLiteral("ID"));
    EXPECT_EQ(count(), 6);
    EXPECT_EQ(count("ID = 5 and NOME = 'cinco'"), 1);

    EXPECT_TRUE(dao.Deleta(QStringLiteral("ID = 4")));
    EXPECT_EQ(count(), 5);
    EXPECT_FALSE(dao.Existe(QStringLiteral("ID = 4")));
    EXPECT_TRUE(dao.Deleta());
    EXPECT_EQ(count(), 0);
    EXPECT_FALSE(dao.Deleta());
}

TEST_F(GenericDaoTest, ReadsListsAndSingleValues)
{
    TDao dao(&Conn());
    EXPECT_EQ(dao.RetornaLista(), nullptr);
    EXPECT_EQ(dao.Retorna(), nullptr);
    insere(dao, {1, 2, 3, 4, 5, 6, 7});

    const auto todos = dao.RetornaLista<TColTesteDao>(QStringLiteral("ID > 0 order by ID desc"));
    ASSERT_TRUE(todos);
    ASSERT_EQ(todos->Count(), 7);
    EXPECT_EQ(todos->First()->Id(), 7);
    EXPECT_EQ(todos->Last()->Nome(), QStringLiteral("Nome 1"));
    EXPECT_EQ(dao.RetornaLista(QStringLiteral("ID > 100")), nullptr);
    EXPECT_EQ(dao.RetornaLista<TColTesteDao>(QStringLiteral("ID > 100")), nullptr);
    EXPECT_EQ(dao.RetornaLista(5, QString())->Count(), 5);
    EXPECT_EQ(dao.RetornaLista(0, QString())->Count(), 7);
    EXPECT_EQ(dao.RetornaLista(-3, QStringLiteral("ID < 3"))->Count(), 2);
    // The plain list, a limited one, and one asked with no limit (0 or below) each have their text (the
    // database receives the line breaks as line feeds).
    for (const char *texto : {"SELECT *       \n  FROM TESTE_DAO\n WHERE ID > 0",
                              "SELECT  FIRST 5  * \n  FROM TESTE_DAO", "SELECT  * \n  FROM TESTE_DAO\n WHERE ID < 3"})
        EXPECT_EQ(preparados(QString::fromUtf8(texto)), 1) << texto;
    const auto generica = dao.RetornaLista(QStringLiteral("ID = 2"));
    ASSERT_TRUE(generica);
    EXPECT_EQ(ClassOf(*generica->Items(0)).ClassName(), QStringLiteral("TTesteDao"));

    EXPECT_TRUE(dao.Existe(QStringLiteral("ID = 3")));
    EXPECT_FALSE(dao.Existe(QStringLiteral("ID = 30")));
    EXPECT_EQ(dao.RetornaCampoDefault(QStringLiteral("ID = 3"), QStringLiteral("NOME"), QStringLiteral("x")).toString(),
              QStringLiteral("Nome 3"));
    EXPECT_EQ(
        dao.RetornaCampoDefault(QStringLiteral("ID = 30"), QStringLiteral("NOME"), QStringLiteral("x")).toString(),
        QStringLiteral("x"));
    EXPECT_EQ(dao.RetornaCampoDefault(QString(), QStringLiteral("max(ID) as Maior"), 0).toInt(), 7);
    EXPECT_EQ(dao.RetornaCampoDefault(QString(), QStringLiteral("COUNT(*) AS TOTAL"), 0).toInt(), 7);
    Conn().ExecSQL("update TESTE_DAO set NOME = null where ID = 3");
    EXPECT_EQ(
        dao.RetornaCampoDefault(QStringLiteral("ID = 3"), QStringLiteral("NOME"), QStringLiteral("padrao")).toString(),
        QStringLiteral("padrao"));
}

TEST_F(GenericDaoTest, ValuesThatDoNotFitLeaveThePropertyBlank)
{
    Conn().ExecSQL("create table CONVERSAO (ID integer, FLAG varchar(5), NUM varchar(10), NOME varchar(20))");
    Conn().ExecSQL("insert into CONVERSAO values (1, 'S', '12', 'a')");
    Conn().ExecSQL("insert into CONVERSAO values (2, '1', 'x', 'b')");
    Conn().ExecSQL("insert into CONVERSAO values (3, 'True', '3000000000', 'c')");
    TDao dao(&Conn(), QStringLiteral("CONVERSAO"), TConversao::StaticClass());
    const auto lista = dao.RetornaLista(QStringLiteral("1 = 1 order by ID"));
    ASSERT_TRUE(lista);
    ASSERT_EQ(lista->Count(), 3);
    auto at = [&](int i) { return std::static_pointer_cast<TConversao>(lista->Items(i)); };
    EXPECT_FALSE(at(0)->Flag());
    EXPECT_EQ(at(0)->Num(), 12);
    EXPECT_EQ(at(0)->Nome(), QStringLiteral("a"));
    EXPECT_TRUE(at(1)->Flag());
    EXPECT_EQ(at(1)->Num(), 0);
    EXPECT_EQ(at(1)->Nome(), QStringLiteral("b"));
    EXPECT_TRUE(at(2)->Flag());
    EXPECT_EQ(at(2)->Num(), 0);
}

TEST_F(GenericDaoTest, ParametersByKind)
{
    // Only filled, never run: how each kind becomes a parameter.
    TDao pedido(&Conn(), QStringLiteral("pedidoc"), TPedido::StaticClass());
    TDao outra(&Conn(), QStringLiteral("OUTRA"), TPedido::StaticClass());
    TPedido p;
    p.setObservacao(QStringLiteral("observação"));
    Db::TQuery q(&Conn());
    q.SQL().setText("select :OBSERVACAO, :IMAGEMQRCODEPIX, :NADA from RDB$DATABASE");
    pedido.PreencheParametros(q, p);
    EXPECT_EQ(q.ParamByName(u"OBSERVACAO").DataType(), Db::TFieldType::ftBlob);
    EXPECT_EQ(q.ParamByName(u"OBSERVACAO").RawValue().toByteArray(), QByteArray("observa\xe7\xe3o"));
    EXPECT_EQ(q.ParamByName(u"IMAGEMQRCODEPIX").DataType(), Db::TFieldType::ftString);
    EXPECT_TRUE(q.ParamByName(u"NADA").IsNull());
    outra.PreencheParametros(q, p);
    EXPECT_EQ(q.ParamByName(u"OBSERVACAO").DataType(), Db::TFieldType::ftString);

    TDao carteira(&Conn(), QStringLiteral("CONFIGCARTEIRADIGITAL"), TPedido::StaticClass());
    carteira.PreencheParametros(q, p);
    EXPECT_EQ(q.ParamByName(u"IMAGEMQRCODEPIX").DataType(), Db::TFieldType::ftBlob);
    EXPECT_EQ(q.ParamByName(u"OBSERVACAO").DataType(), Db::TFieldType::ftString);

    TDao dao(&Conn());
    TTesteDao r;
    r.setAtivo(true);
    r.setTipo(tpGama);
    Db::TQuery k(&Conn());
    k.SQL().setText("select :DATA, :ATIVO, :TIPO, :NOME, :GRANDE, :PRECO from RDB$DATABASE");
    dao.PreencheParametros(k, r);
    EXPECT_TRUE(k.ParamByName(u"DATA").IsNull());
    EXPECT_EQ(k.ParamByName(u"ATIVO").DataType(), Db::TFieldType::ftInteger);
    EXPECT_EQ(k.ParamByName(u"ATIVO").AsInteger(), 1);
    EXPECT_EQ(k.ParamByName(u"TIPO").AsInteger(), 3);
    EXPECT_FALSE(k.ParamByName(u"NOME").IsNull());
    EXPECT_EQ(k.ParamByName(u"GRANDE").DataType(), Db::TFieldType::ftInteger);
    EXPECT_EQ(k.ParamByName(u"PRECO").DataType(), Db::TFieldType::ftCurrency);
}

TEST_F(GenericDaoTest, ErrorTexts)
{
    TDao semEntidade(&Conn(), QString());
    TTesteDao r;
    const QString naoDefinida = QStringLiteral("Entidade não definida.");
    EXPECT_EQ(MensagemDe([&] { semEntidade.Insere(r); }), naoDefinida);
    EXPECT_EQ(MensagemDe([&] { semEntidade.AtualizaOuInsere(r, "ID"); }), naoDefinida);
    EXPECT_EQ(MensagemDe([&] { semEntidade.Atualiza(r); }), naoDefinida);
    EXPECT_EQ(MensagemDe([&] { semEntidade.Deleta(); }), naoDefinida);
    EXPECT_EQ(MensagemDe([&] { semEntidade.Retorna(); }), naoDefinida);
    EXPECT_EQ(MensagemDe([&] { semEntidade.RetornaLista(); }), naoDefinida);
    EXPECT_EQ(MensagemDe([&] { semEntidade.RetornaLista(3); }), naoDefinida);
    EXPECT_EQ(MensagemDe([&] { semEntidade.RetornaCampoDefault("", "ID", 0); }), naoDefinida);
    EXPECT_EQ(MensagemDe([&] { semEntidade.Existe(""); }), naoDefinida);

    TDao dao(&Conn());
    insere(dao, {1});
    struct Case {
        std::function<void()> f;
        const char *prefixo;
    };
    auto grande = registro(2, "grande");
    grande->setGrande(2147483648LL);
    const Case cases[] = {
        {[&] { dao.Insere(*registro(1, "repetido")); }, "Não foi possível inserir o registro da tabela TESTE_DAO. "},
        {[&] { dao.Insere(*grande); },
         "Não foi possível inserir o registro da tabela TESTE_DAO. Erro de intervalo: o valor 2147483648"},
        {[&] { dao.AtualizaOuInsere(*registro(1, "x"), "COLUNA_INEXISTENTE"); },
         "Não foi possível inserir o registro da tabela TESTE_DAO. "},
        {[&] { dao.Atualiza(*registro(1, "x"), "NADA = 1"); },
         "Não foi possível atualizar o registro na tabela TESTE_DAO. "},
        {[&] { dao.Deleta("NADA = 1"); }, "Não foi possível excluir o registro da tabela TESTE_DAO. "},
        {[&] { dao.Retorna("NADA = 1"); }, "Não foi possível retornar o registro da tabela TESTE_DAO. "},
        {[&] { dao.Existe("NADA = 1"); }, "Não foi possível retornar o registro da tabela TESTE_DAO. "},
        {[&] { dao.RetornaCampoDefault("", "ID as X, NOME", 0); },
         "Não foi possível retornar o registro da tabela TESTE_DAO. "},
        {[&] { dao.RetornaLista("NADA = 1"); }, "Não foi possível retornar os registros da tabela TESTE_DAO. "},
        {[&] { dao.RetornaLista(2, "NADA = 1"); }, "Não foi possível retornar os registros da tabela TESTE_DAO. "},
    };
    for (const Case &c : cases) {
        const QString msg = MensagemDe(c.f);
        EXPECT_TRUE(msg.startsWith(QString::fromUtf8(c.prefixo))) << msg.toStdString();
        EXPECT_GT(msg.size(), QString::fromUtf8(c.prefixo).size()) << msg.toStdString();
    }
    EXPECT_EQ(count(), 1);

    // The first failure of a list stops it and takes back the rows the list already wrote.
    TColTesteDao lista;
    lista.Add(registro(10, "dez"));
    lista.Add(registro(1, "repetido"));
    lista.Add(registro(11, "onze"));
    EXPECT_TRUE(MensagemDe([&] {
                    dao.InsereLista(lista);
                }).startsWith("Não foi possível inserir o registro da tabela TESTE_DAO. "));
    EXPECT_EQ(count(), 1);
    EXPECT_EQ(count("ID = 10"), 0);
    EXPECT_FALSE(Conn().InTransaction());
    // Inside the caller's transaction the list joins it: the caller decides.
    Conn().StartTransaction();
    EXPECT_THROW(dao.InsereLista(lista), Rtl::Exception);
    EXPECT_TRUE(Conn().InTransaction());
    Conn().Rollback();
}

TEST_F(GenericDaoTest, QuotedValuesNeverChangeTheStatement)
{
    TDao dao(&Conn());
    const QString hostis[] = {QStringLiteral("x' OR '1'='1"), QStringLiteral("'; DELETE FROM TESTE_DAO; --"),
                              QStringLiteral("O'Brien"), QStringLiteral("\\' or 1=1 --")};
    int id = 1;
    for (const QString &v : hostis)
        dao.Insere(*registro(id++, v));
    EXPECT_EQ(count(), 4);
    id = 1;
    for (const QString &v : hostis) {
        const auto lido = dao.Retorna<TTesteDao>(TGenericDAO::CondicaoIgual(QStringLiteral("NOME"), v));
        ASSERT_TRUE(lido) << v.toStdString();
        EXPECT_EQ(lido->Id(), id++);
        EXPECT_EQ(lido->Nome(), v);
    }
    EXPECT_EQ(dao.Retorna(TGenericDAO::CondicaoIgual(QStringLiteral("NOME"), QStringLiteral("nada' OR '1'='1"))),
              nullptr);
    dao.Deleta(TGenericDAO::CondicaoIgual(QStringLiteral("TESTE_DAO.NOME"), QStringLiteral("x' OR 'a'='a")));
    EXPECT_EQ(count(), 4);
    dao.Deleta(TGenericDAO::CondicaoIgual(QStringLiteral("TESTE_DAO.NOME"), hostis[1]));
    EXPECT_EQ(count(), 3);
    EXPECT_EQ(TGenericDAO::CondicaoIgual(QStringLiteral("ID"), 5), QStringLiteral("ID = 5"));
    EXPECT_EQ(TGenericDAO::CondicaoIgual(QStringLiteral("NOME"), QStringLiteral("a'b")),
              QStringLiteral("NOME = 'a''b'"));
    EXPECT_THROW(TGenericDAO::CondicaoIgual(QStringLiteral("NOME = 1 OR ID"), QStringLiteral("x")), Rtl::Exception);
}

TEST_F(GenericDaoTest, StatementsArePreparedOnceAndReleasedWithTheObject)
{
    {
        TDao dao(&Conn());
        TColTesteDao lista;
        for (int i = 1; i <= 20; ++i)
            lista.Add(registro(i, QStringLiteral("n%1").arg(i)));
        dao.InsereLista(lista);
        EXPECT_EQ(count(), 20);
        EXPECT_EQ(preparados(QStringLiteral("INSERT INTO TESTE_DAO")), 1);
        for (int i = 1; i <= 20; ++i)
            dao.Atualiza(*lista[i - 1], QStringLiteral("ID = :ID"));
        EXPECT_EQ(preparados(QStringLiteral("UPDATE TESTE_DAO")), 1);
        // Reads with ever new conditions keep only a few statements.
        for (int i = 1; i <= 20; ++i)
            EXPECT_TRUE(dao.Existe(TGenericDAO::CondicaoIgual(QStringLiteral("ID"), i)));
        EXPECT_LE(preparados(QStringLiteral("SELECT")), 8);
        EXPECT_EQ(dao.Retorna<TTesteDao>(QStringLiteral("ID = 20"))->Nome(), QStringLiteral("n20"));
        EXPECT_EQ(dao.Retorna<TTesteDao>(QStringLiteral("ID = 19"))->Nome(), QStringLiteral("n19"));
    }
    EXPECT_EQ(preparados(QStringLiteral("INSERT INTO TESTE_DAO")), 0);
    EXPECT_EQ(preparados(QStringLiteral("UPDATE TESTE_DAO")), 0);

    // The statements follow the connection's transaction.
    TDao dao(&Conn());
    Conn().StartTransaction();
    dao.Insere(*registro(50, "desfeito"));
    Conn().Rollback();
    EXPECT_EQ(count("ID = 50"), 0);
    dao.Insere(*registro(50, "feito"));
    EXPECT_EQ(count("ID = 50"), 1);
}

TEST_F(GenericDaoTest, DescriptionsAreReadOnce)
{
    TDao dao(&Conn());
    EXPECT_EQ(dao.DescricaoTabela(), QStringLiteral("TESTE_DAO"));
    EXPECT_EQ(dao.Dicionario().Count(), 0);
    Conn().ExecSQL("comment on table TESTE_DAO is 'Tabela de teste'");
    Conn().ExecSQL("comment on column TESTE_DAO.NOME is 'Nome do registro'");
    EXPECT_EQ(dao.DescricaoTabela(), QStringLiteral("TESTE_DAO")); // kept from the first call
    EXPECT_EQ(dao.Dicionario().Count(), 0);

    TDao outro(&Conn());
    EXPECT_EQ(outro.DescricaoTabela(), QStringLiteral("Tabela de teste"));
    ASSERT_EQ(outro.Dicionario().Count(), 1);
    EXPECT_EQ(outro.Dicionario()[0], QStringLiteral("NOME=Nome do registro"));
}

TEST_F(GenericDaoTest, WorksOnTheSharedConnection)
{
    struct TFinaliza {
        ~TFinaliza() { Util::Conexao::TConexao::Finaliza(); }
    };
    {
        TFinaliza finaliza; // the object goes before the connection
        auto &conexao = Util::Conexao::TConexao::get();
        conexao.DefineParametrosConexaoTemp(DatabasePath(), QStringLiteral("SYSDBA"), QStringLiteral("masterkey"));
        TDaoCompartilhado dao;
        EXPECT_EQ(dao.Conexao(), conexao.getConn());
        dao.Insere(*registro(1, QStringLiteral("compartilhado")));
        EXPECT_EQ(dao.Retorna<TTesteDao>(QStringLiteral("ID = 1"))->Nome(), QStringLiteral("compartilhado"));
    }
    EXPECT_EQ(count("NOME = 'compartilhado'"), 1);
}

TEST_F(GenericDaoTest, CarregaListaFillsAClientDataSet)
{
    TDao dao(&Conn());
    insere(dao, {3, 1, 2});
    Db::TClientDataSet dados;
    dados.FieldDefs().Add("OUTRO", Db::TFieldType::ftString, 5);
    dados.CreateDataSet();
    dados.AppendRecord({"x"});

    // An open dataset of another layout takes the table's columns and the matching rows.
    dao.CarregaLista(dados, QStringLiteral("ID >= 2"));
    ASSERT_TRUE(dados.Active());
    EXPECT_FALSE(dados.FindField("OUTRO").has_value());
    EXPECT_EQ(dados.FieldCount(), 9);
    EXPECT_EQ(dados.RecordCount(), 2);
    ASSERT_TRUE(dados.Locate("ID", 3));
    const auto r = registro(3, QStringLiteral("Nome 3"));
    EXPECT_EQ(dados.FieldByName("NOME").AsString(), r->Nome());
    EXPECT_DOUBLE_EQ(dados.FieldByName("VALOR").AsFloat(), r->Valor());
    EXPECT_EQ(dados.FieldByName("PRECO").AsCurrency(), r->Preco());
    EXPECT_EQ(dados.FieldByName("DATA").AsDateTime().Value(), r->Data().Value());
    EXPECT_EQ(dados.FieldByName("ATIVO").AsInteger(), 1);
    EXPECT_EQ(dados.FieldByName("GRANDE").AsLargeInt(), 3000);

    dao.CarregaLista(dados, QStringLiteral("where NOME = 'Nome 1'"));
    EXPECT_EQ(dados.RecordCount(), 1);
    EXPECT_EQ(dados.FieldByName("ID").AsInteger(), 1);
    dao.CarregaLista(dados);
    EXPECT_EQ(dados.RecordCount(), 3);
    dao.CarregaLista(dados, QStringLiteral("ID > 100"));
    EXPECT_TRUE(dados.Active());
    EXPECT_TRUE(dados.IsEmpty());
    EXPECT_EQ(dados.FieldCount(), 9);

    // The database's own error, not wrapped; the dataset was emptied and closed before.
    const QString m = MensagemDe([&] { dao.CarregaLista(dados, QStringLiteral("NAO_EXISTE = 1")); });
    EXPECT_TRUE(m.contains(QStringLiteral("NAO_EXISTE"))) << m.toStdString();
    EXPECT_FALSE(m.startsWith(QStringLiteral("Não foi possível"))) << m.toStdString();
    EXPECT_FALSE(dados.Active());
    EXPECT_EQ(dados.FieldCount(), 0);
}
