#include "parameters/UPadraoParametros.h"
#include "parameters/UParaban.h"
#include "parameters/UParabanDAO.h"
#include "parameters/UParacmp.h"
#include "parameters/UParacmpDao.h"
#include "parameters/UParactb.h"
#include "parameters/UParactbDao.h"
#include "parameters/UParaint.h"
#include "parameters/UParaintDao.h"
#include "parameters/UParanfce.h"
#include "parameters/UParanfceDao.h"
#include "parameters/UParanfse.h"
#include "parameters/UParanfseDao.h"
#include "parameters/UParapag.h"
#include "parameters/UParapagDao.h"
#include "parameters/tests/ParametrosTeste.h"
#include "tests/support/TestHelpers.h"
#include <QSet>
#include <functional>
#include <memory>

using TestSupport::Contem;
using TestSupport::IniciaCom;
using TestSupport::MensagemDe;

namespace {

using TRegistro = std::shared_ptr<Rtl::TPersistent>;

// One parameter table as the round trip sees it: its record class and its data access, the key of the
// per-company tables taken from the record.
struct TTabela {
    const char *Nome;
    const char *Classe; // data-access class named in write failures
    const Rtl::TClassInfo &Registro;
    std::function<bool(Db::TConnection *, const Rtl::TPersistent &)> Insere;
    std::function<bool(Db::TConnection *, const Rtl::TPersistent &)> Atualiza;
    std::function<TRegistro(Db::TConnection *, const Rtl::TPersistent &)> Le;
    QSet<QString> SoLeitura; // read, never written
};

template <typename R> const R &Como(const Rtl::TPersistent &r)
{
    return static_cast<const R &>(r);
}

QString Empresa(const Rtl::TPersistent &r)
{
    return Rtl::GetPropValue(r, u"Codempresa").toString();
}

const std::vector<TTabela> &Tabelas()
{
    using namespace UParacmp;
    static const std::vector<TTabela> t = {
        {"PARACMP", "TParacmpDao", TParacmp::StaticClass(),
         [](auto c, auto &r) { return UParacmpDao::TParacmpDao(c).FInsere(Como<TParacmp>(r)); },
         [](auto c, auto &r) { return UParacmpDao::TParacmpDao(c).FUpdate(Como<TParacmp>(r)); },
         [](auto c, auto &) -> TRegistro { return UParacmpDao::TParacmpDao(c).FRetorna(); }},
        {"PARAPAG", "TParapagDao", UParapag::TParapag::StaticClass(),
         [](auto c, auto &r) { return UParapagDao::TParapagDao(c).FInsere(Como<UParapag::TParapag>(r)); },
         [](auto c, auto &r) { return UParapagDao::TParapagDao(c).FUpdate(Como<UParapag::TParapag>(r)); },
         [](auto c, auto &) -> TRegistro { return UParapagDao::TParapagDao(c).FRetorna(); }},
        {"PARACTB", "TParactbDao", UParactb::TParactb::StaticClass(),
         [](auto c, auto &r) { return UParactbDao::TParactbDao(c).Insere(Como<UParactb::TParactb>(r)); },
         [](auto c, auto &r) { return UParactbDao::TParactbDao(c).Update(Como<UParactb::TParactb>(r)); },
         [](auto c, auto &) -> TRegistro { return UParactbDao::TParactbDao(c).Retorna(); }},
        {"PARAINT", "TParaintDao", UParaint::TParaint::StaticClass(),
         [](auto c, auto &r) { return UParaintDao::TParaintDao(c).FInsere(Como<UParaint::TParaint>(r)); },
         [](auto c, auto &r) { return UParaintDao::TParaintDao(c).FUpdate(Como<UParaint::TParaint>(r)); },
         [](auto c, auto &) -> TRegistro { return UParaintDao::TParaintDao(c).FRetorna(); }},
        {"PARABAN", "TParabanDAO", UParaban::TParabanco::StaticClass(),
         [](auto c, auto &r) { return UParabanDAO::TParabanDAO(c).Insere(Como<UParaban::TParabanco>(r)); },
         [](auto c, auto &r) { return UParabanDAO::TParabanDAO(c).Update(Como<UParaban::TParabanco>(r)); },
         [](auto c, auto &) -> TRegistro { return UParabanDAO::TParabanDAO(c).Retorna(); }},
        {"PARANFSE",
         "TParanfseDao",
         UParanfse::TParanfse::StaticClass(),
         [](auto c, auto &r) { return UParanfseDao::TParanfseDao(c).FInsere(Como<UParanfse::TParanfse>(r)); },
         [](auto c, auto &r) { return UParanfseDao::TParanfseDao(c).FUpdate(Como<UParanfse::TParanfse>(r)); },
         [](auto c, auto &r) -> TRegistro { return UParanfseDao::TParanfseDao(c).FRetorna(Empresa(r)); },
         {QStringLiteral("TIMEOUT")}},
        {"PARANFCE",
         "TParanfceDao",
         UParanfce::TParanfce::StaticClass(),
         [](auto c, auto &r) { return UParanfceDao::TParanfceDao(c).FInsere(Como<UParanfce::TParanfce>(r)); },
         [](auto c, auto &r) { return UParanfceDao::TParanfceDao(c).FUpdate(Como<UParanfce::TParanfce>(r)); },
         [](auto c, auto &r) -> TRegistro { return UParanfceDao::TParanfceDao(c).FRetorna(Empresa(r)); },
         {QStringLiteral("ENDERECOAPI")}},
    };
    return t;
}

class BackOfficeRoundTripTest : public ParametrosTeste::TParametrosTeste {
protected:
    // A record of the class with every written column at a value distinct from the defaults; pDesvio moves
    // every value, so that a second record differs from the first in every column but the key.
    TRegistro Preenchido(const TTabela &t, int pDesvio)
    {
        const auto tamanhos = Tamanhos(QString::fromLatin1(t.Nome));
        TRegistro r = t.Registro.Create();
        int i = pDesvio;
        const UPadraoParametros::TMapaColunas mapa(t.Registro);
        for (UPadraoParametros::TColuna c : mapa.Colunas()) {
            EXPECT_TRUE(tamanhos.contains(c.Campo)) << t.Nome << " sem a coluna " << qPrintable(c.Campo);
            if (t.SoLeitura.contains(c.Campo))
                continue;
            const int tamanho = tamanhos.value(c.Campo);
            c.Blob = c.Prop->Kind == Rtl::TPropKind::pkString && tamanho == 0;
            c.Data = c.Prop->Kind == Rtl::TPropKind::pkDateTime; // whole days: the date-only columns keep them
            QVariant v = ParametrosTeste::ValorDistinto(c, i++, tamanho);
            if (c.Campo == QLatin1String("CODEMPRESA"))
                v = QStringLiteral("07");
            else if (c.Blob)
                v = v.toString() + QString::number(pDesvio);
            else if (c.Prop->Kind == Rtl::TPropKind::pkBoolean)
                v = pDesvio == 0; // both values of a flag travel
            Rtl::SetPropValue(*r, *c.Prop, v);
        }
        return r;
    }

    void ComparaGravados(const TTabela &t, const Rtl::TPersistent &lido, const Rtl::TPersistent &gravado)
    {
        const UPadraoParametros::TMapaColunas mapa(t.Registro);
        for (const auto &c : mapa.Colunas())
            if (!t.SoLeitura.contains(c.Campo))
                EXPECT_EQ(Rtl::GetPropValue(lido, *c.Prop).toString(), Rtl::GetPropValue(gravado, *c.Prop).toString())
                    << t.Nome << "." << c.Prop->Name;
    }
};

TEST_F(BackOfficeRoundTripTest, EveryWrittenColumnSurvivesAnInsertAndAnUpdate)
{
    for (const TTabela &t : Tabelas()) {
        SCOPED_TRACE(t.Nome);
        const TRegistro primeiro = Preenchido(t, 0);
        ASSERT_TRUE(t.Insere(&Conn(), *primeiro));
        TRegistro lido = t.Le(&Conn(), *primeiro);
        ASSERT_TRUE(lido);
        ComparaGravados(t, *lido, *primeiro);

        const TRegistro segundo = Preenchido(t, 500);
        ASSERT_TRUE(t.Atualiza(&Conn(), *segundo));
        lido = t.Le(&Conn(), *segundo);
        ASSERT_TRUE(lido);
        ComparaGravados(t, *lido, *segundo);
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from %1").arg(QLatin1String(t.Nome))), QStringLiteral("1"));
    }
}

TEST_F(BackOfficeRoundTripTest, AFailedWriteNamesTheDataAccessClassAndStoresNothing)
{
    for (const TTabela &t : Tabelas()) {
        SCOPED_TRACE(t.Nome);
        const QString tabela = QString::fromLatin1(t.Nome);
        Exec(QStringLiteral("alter table %1 add constraint CK_RECUSA_%1 check (1 = 0)").arg(tabela));
        const TRegistro r = Preenchido(t, 0);
        EXPECT_PRED_FORMAT2(
            IniciaCom, MensagemDe([&] { t.Insere(&Conn(), *r); }),
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da %1.\rMotivo: ").arg(QLatin1String(t.Classe)));
        EXPECT_EQ(Valor(QStringLiteral("select count(*) from %1").arg(tabela)), QStringLiteral("0"));
    }
}

// The back office keeps these in the clear (the peers read them so), but an error text must not show them,
// even when the database quotes the rejected value.
TEST_F(BackOfficeRoundTripTest, AFailedSaveNeverShowsASecret)
{
    struct {
        const char *Tabela;
        const char *Coluna;
        int Tamanho;
        const char16_t *Propriedade;
    } const casos[] = {
        {"PARACMP", "WB_SENHA", 100, u"Wb_senha"},
        {"PARANFSE", "SENHAPREFEITURA", 20, u"SenhaPrefeitura"},
        {"PARANFCE", "CODIGOTOKEN", 100, u"Codigotoken"},
        {"PARANFCE", "SENHAAPI", 160, u"SenhaAPI"},
    };
    const QString segredo = QStringLiteral("Segr3do-9x7");
    int n = 0;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.Coluna);
        const QString tabela = QString::fromLatin1(c.Tabela);
        const QString dominio = QStringLiteral("D_SEGREDO%1").arg(n++);
        // A domain check makes the database quote the value it refuses.
        Exec(QStringLiteral("create domain %1 as varchar(%2) check (value is null or value not like '%%3%')")
                 .arg(dominio)
                 .arg(c.Tamanho)
                 .arg(segredo));
        Exec(QStringLiteral("alter table %1 alter %2 type %3").arg(tabela, QLatin1String(c.Coluna), dominio));
        const bool chave = tabela.startsWith(QLatin1String("PARANF"));
        const QString cru = MensagemDe([&] {
            Exec(QStringLiteral("insert into %1 (%2%3) values (%4'%5')")
                     .arg(tabela, chave ? QStringLiteral("CODEMPRESA, ") : QString(), QLatin1String(c.Coluna),
                          chave ? QStringLiteral("'99', ") : QString(), segredo));
        });
        ASSERT_PRED_FORMAT2(Contem, cru, segredo) << "o banco não cita o valor: o teste não prova nada";

        const TTabela &t = *std::find_if(Tabelas().begin(), Tabelas().end(),
                                         [&](const TTabela &x) { return tabela == QLatin1String(x.Nome); });
        TRegistro r = Preenchido(t, 0);
        Rtl::SetPropValue(*r, c.Propriedade, segredo);
        const QString erro = MensagemDe([&] { t.Insere(&Conn(), *r); });
        EXPECT_PRED_FORMAT2(
            IniciaCom, erro,
            QStringLiteral("Ocorreu um erro ao tentar inserir os dados da %1.\rMotivo: ").arg(QLatin1String(t.Classe)));
        EXPECT_FALSE(erro.contains(segredo)) << qPrintable(erro);
        Exec(QStringLiteral("alter table %1 alter %2 type varchar(%3)")
                 .arg(tabela, QLatin1String(c.Coluna))
                 .arg(c.Tamanho));
    }
}

} // namespace
