#include "parameters/UParaban.h"
#include "parameters/UParabanDAO.h"
#include "parameters/UParacmp.h"
#include "parameters/UParacmpDao.h"
#include "parameters/UParactb.h"
#include "parameters/UParactbDao.h"
#include "parameters/UParaint.h"
#include "parameters/UParaintDao.h"
#include "parameters/UParapag.h"
#include "parameters/UParapagDao.h"
#include "parameters/tests/ParametrosTeste.h"
#include "tests/support/TestHelpers.h"
#include <functional>

using TestSupport::Contem;
using TestSupport::MensagemDe;

namespace {

// A one-row table through its data access, by the column that tells its rows apart.
struct TUmaLinha {
    const char *Tabela;
    const char *Coluna;                                              // a one-character text column
    std::function<QString(Db::TConnection *)> LePrimeiro;            // the column's value in the first row; "-" none
    std::function<int(Db::TConnection *)> ContaColecao;              // -1 when the list read gives no list
    std::function<bool(Db::TConnection *, const QString &)> Regrava; // the first row, rewritten with the value
    std::function<bool(Db::TConnection *)> Apaga;
    std::function<bool(Db::TConnection *)> InsereListaVazia;
    std::function<bool(Db::TConnection *)> RegravaListaVazia;
};

template <typename Dao, typename Col, typename R>
TUmaLinha Prefixada(const char *tabela, const char *coluna, QString (R::*get)() const, void (R::*set)(const QString &))
{
    return {tabela,
            coluna,
            [get](auto c) {
                const auto r = Dao(c).FRetorna();
                return r ? (r.get()->*get)() : QStringLiteral("-");
            },
            [](auto c) {
                const auto l = Dao(c).FRetornaColecao();
                return l ? l->Count() : -1;
            },
            [set](auto c, const QString &v) {
                auto r = Dao(c).FRetorna();
                if (!r)
                    r = std::make_unique<R>();
                (r.get()->*set)(v);
                return Dao(c).FUpdate(*r);
            },
            [](auto c) { return Dao(c).FDeleta(); },
            [](auto c) { return Dao(c).FInsereColecao(Col()); },
            [](auto c) { return Dao(c).FUpdateColecao(Col()); }};
}

template <typename Dao, typename Col, typename R>
TUmaLinha SemPrefixo(const char *tabela, const char *coluna, QString (R::*get)() const, void (R::*set)(const QString &))
{
    return {tabela,
            coluna,
            [get](auto c) {
                const auto r = Dao(c).Retorna();
                return r ? (r.get()->*get)() : QStringLiteral("-");
            },
            [](auto c) {
                const auto l = Dao(c).RetornaColecao();
                return l ? l->Count() : -1;
            },
            [set](auto c, const QString &v) {
                auto r = Dao(c).Retorna();
                if (!r)
                    r = std::make_unique<R>();
                (r.get()->*set)(v);
                return Dao(c).Update(*r);
            },
            [](auto c) { return Dao(c).Deleta(); },
            [](auto c) { return Dao(c).InsereColecao(Col()); },
            [](auto c) { return Dao(c).UpdateColecao(Col()); }};
}

std::vector<TUmaLinha> Tabelas()
{
    using namespace UParacmp;
    using namespace UParapag;
    using namespace UParactb;
    using namespace UParaint;
    using namespace UParaban;
    return {
        Prefixada<UParacmpDao::TParacmpDao, TColParacmp>("PARACMP", "MODELOIMP", &TParacmp::RetornaModeloimp,
                                                         &TParacmp::DefineModeloimp),
        Prefixada<UParapagDao::TParapagDao, TColParapag>("PARAPAG", "EXIGEAP", &TParapag::RetornaExigeap,
                                                         &TParapag::DefineExigeap),
        SemPrefixo<UParactbDao::TParactbDao, TColParactb>("PARACTB", "CONTAPADRAO", &TParactb::RetornaContapadrao,
                                                          &TParactb::DefineContapadrao),
        Prefixada<UParaintDao::TParaintDao, TColParaint>("PARAINT", "IMPORC", &TParaint::RetornaImporc,
                                                         &TParaint::DefineImporc),
        SemPrefixo<UParabanDAO::TParabanDAO, TColParaban>("PARABAN", "TIPOJUROS", &TParabanco::RetornaTipojuros,
                                                          &TParabanco::DefineTipojuros),
    };
}

class ParametrosInstalacaoDaoTest : public ParametrosTeste::TParametrosTeste {};

TEST_F(ParametrosInstalacaoDaoTest, OneRowTablesReadTheFirstRowAndRewriteEveryRow)
{
    for (const TUmaLinha &t : Tabelas()) {
        SCOPED_TRACE(t.Tabela);
        const QString tabela = QString::fromLatin1(t.Tabela);
        const QString coluna = QString::fromLatin1(t.Coluna);
        auto *c = &Conn();

        EXPECT_EQ(t.LePrimeiro(c), QStringLiteral("-"));
        EXPECT_EQ(t.ContaColecao(c), -1);
        EXPECT_FALSE(t.Regrava(c, QStringLiteral("Z"))); // nothing to rewrite
        EXPECT_FALSE(t.Apaga(c));
        EXPECT_TRUE(t.InsereListaVazia(c));
        EXPECT_TRUE(t.RegravaListaVazia(c));

        Exec(QStringLiteral("insert into %1 (%2) values ('A')").arg(tabela, coluna));
        Exec(QStringLiteral("insert into %1 (%2) values ('B')").arg(tabela, coluna));
        EXPECT_EQ(t.LePrimeiro(c), QStringLiteral("A"));
        EXPECT_EQ(t.ContaColecao(c), 2);
        EXPECT_TRUE(t.Regrava(c, QStringLiteral("C")));
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from %1 where %2 = 'C'").arg(tabela, coluna)),
                  QStringLiteral("2"));
        EXPECT_TRUE(t.Apaga(c));
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from %1").arg(tabela)), QStringLiteral("0"));
    }
}

TEST_F(ParametrosInstalacaoDaoTest, ListWritesAreAllOrNothing)
{
    UParaint::TColParaint lista;
    for (const char *v : {"S", "SIM", "N"}) { // the second does not fit its column
        auto r = std::make_shared<UParaint::TParaint>();
        r->setImporc(QString::fromLatin1(v));
        lista.PAdiciona(r);
    }
    EXPECT_FALSE(MensagemDe([&] { UParaintDao::TParaintDao(&Conn()).FInsereColecao(lista); }).isEmpty());
    EXPECT_EQ(Valor("select count(*) from PARAINT"), QStringLiteral("0"));

    lista.Delete(1);
    EXPECT_TRUE(UParaintDao::TParaintDao(&Conn()).FInsereColecao(lista));
    EXPECT_EQ(Valor("select count(*) from PARAINT"), QStringLiteral("2"));
}

TEST_F(ParametrosInstalacaoDaoTest, ValuesKeptAsTheirColumnsHoldThem)
{
    // A new record writes empty texts, never NULL nor "N", and numbers are read back in the record's type.
    ASSERT_TRUE(UParaintDao::TParaintDao(&Conn()).FInsere(UParaint::TParaint()));
    EXPECT_EQ(Valor("select count(*) from PARAINT where IMPESTENT = '' and EXPOCPRODS = ''"), QStringLiteral("1"));

    Exec("insert into PARACMP (DECIMAISPRECO, DESIMAISQUANT) values (2.0, 3)");
    const auto cmp = UParacmpDao::TParacmpDao(&Conn()).FRetorna();
    EXPECT_EQ(cmp->Decimaispreco(), 2);
    EXPECT_EQ(cmp->Desimaisquant(), 3);
    EXPECT_EQ(cmp->Icmscotacaoprod(), QStringLiteral("N")); // the database's default
    EXPECT_EQ(UParacmp::TParacmp().Icmscotacaoprod(), QString());

    // The payables flag travels under its short alias.
    UParapag::TParapag pag;
    pag.setPermiteparcelaspagardatasiguais("S");
    ASSERT_TRUE(UParapagDao::TParapagDao(&Conn()).FInsere(pag));
    EXPECT_EQ(Valor("select PERMITEPARCELASPAGARDATASIGUAIS from PARAPAG"), QStringLiteral("S"));
    EXPECT_EQ(UParapagDao::TParapagDao(&Conn()).FRetorna()->Permiteparcelaspagardatasiguais(), QStringLiteral("S"));
    EXPECT_EQ(UParapag::TParapag().Informarhistoricoentdoc(), QString());

    // Accounting periods keep the date alone; a new record's periods are the zero date.
    UParactbDao::TParactbDao ctb(&Conn());
    ASSERT_TRUE(ctb.Insere(UParactb::TParactb()));
    EXPECT_EQ(Valor("select count(*) from PARACTB where PERABDTINI = '1899-12-30'"), QStringLiteral("1"));
    auto periodo = ctb.Retorna();
    periodo->setPerlndtfim(Rtl::TDateTime(45290.999));
    periodo->setPerabdtini(Rtl::TDateTime(45000.5));
    ASSERT_TRUE(ctb.Update(*periodo));
    periodo = ctb.Retorna();
    EXPECT_EQ(periodo->Perlndtfim().Value(), 45290.0);
    EXPECT_EQ(periodo->Perabdtini().Value(), 45000.0);
}

TEST_F(ParametrosInstalacaoDaoTest, BankParametersByConditionAndDefaults)
{
    const UParaban::TParabanco novo;
    EXPECT_EQ(novo.BaixaChequeFactoring(), 0);
    EXPECT_EQ(novo.Bloqcgcinvchq(), QString());

    Exec("insert into PARABAN (TIPOJUROS) values ('A')");
    Exec("insert into PARABAN (TIPOJUROS) values ('B')");
    UParabanDAO::TParabanDAO dao(&Conn());
    const auto primeiro = dao.Retorna();
    EXPECT_EQ(primeiro->BaixaChequeFactoring(), 1); // the database's default for rows it fills
    EXPECT_EQ(primeiro->Recriaregconciliacao(), QStringLiteral("N"));

    struct {
        QString Condicao;
        int Linhas;
    } const casos[] = {
        {QString(), 2},
        {QStringLiteral("TIPOJUROS = 'B'"), 1},
        {QStringLiteral("where TIPOJUROS in ('A', 'B')"), 2},
        {QStringLiteral("TIPOJUROS = 'C'"), -1},
    };
    for (const auto &c : casos) {
        const auto l = dao.RetornaColecao(c.Condicao);
        EXPECT_EQ(l ? l->Count() : -1, c.Linhas) << qPrintable(c.Condicao);
    }
    EXPECT_EQ(dao.RetornaColecao(QStringLiteral("TIPOJUROS = 'B'"))->Retorna(0)->Tipojuros(), QStringLiteral("B"));
    EXPECT_FALSE(MensagemDe([&] { dao.RetornaColecao(QStringLiteral("NAOEXISTE = 1")); }).startsWith("Ocorreu"));

    UParaban::TColParaban lista;
    for (int v : {0, 1}) {
        auto r = std::make_shared<UParaban::TParabanco>(*primeiro);
        r->setExcluirLancAddConcBancaria(v);
        lista.Adiciona(r);
    }
    EXPECT_TRUE(dao.UpdateColecao(lista)); // the last record's values stay
    EXPECT_EQ(Valor("select count(*) from PARABAN where EXCLUIRLANCADDCONCBANCARIA = 1 and BAIXACHEQUEFACTORING = 1"),
              QStringLiteral("2"));
}

} // namespace
