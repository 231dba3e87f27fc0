#include "parameters/UPadraoParametros.h"
#include "parameters/UParaDiv.h"
#include "parameters/UParaDivDao.h"
#include "parameters/UParaDivEmp.h"
#include "parameters/UParaDivEmpDao.h"
#include "parameters/UParafat.h"
#include "parameters/UParafatDao.h"
#include "parameters/tests/ParametrosTeste.h"
#include "platform/rtl/DateTime.h"
#include <cmath>
#include <functional>

using UPadraoParametros::TMapaColunas;

namespace {

using TRegistro = std::shared_ptr<Rtl::TPersistent>;

// One parameter table: its column map, a record with constructor defaults, and how a record is written
// and read back by its own key.
struct TTabela {
    const char *Nome;
    const TMapaColunas &(*Mapa)();
    std::function<TRegistro()> Novo;
    std::function<bool(Db::TConnection *, const Rtl::TPersistent &)> Grava;
    std::function<TRegistro(Db::TConnection *, const Rtl::TPersistent &)> Le;
};

template <class T> const T &Como(const Rtl::TPersistent &r)
{
    return static_cast<const T &>(r);
}

const std::vector<TTabela> &Tabelas()
{
    using UParaDiv::TParaDiv;
    using UParaDivEmp::TParaDivEmp;
    using UParafat::TParafat;
    static const std::vector<TTabela> tabelas = {
        {"PARAFAT", &UParafatDao::TParafatDao::Mapa, [] { return std::make_shared<TParafat>(); },
         [](Db::TConnection *c, const Rtl::TPersistent &r) {
             return UParafatDao::TParafatDao(c).FInsere(Como<TParafat>(r));
         },
         [](Db::TConnection *c, const Rtl::TPersistent &) -> TRegistro {
             return UParafatDao::TParafatDao(c).FRetorna();
         }},
        {"PARADIV", &UParaDivDao::TParaDivDao::Mapa, [] { return std::make_shared<TParaDiv>(); },
         [](Db::TConnection *c, const Rtl::TPersistent &r) {
             return UParaDivDao::TParaDivDao(c).AlteraOuInsere(Como<TParaDiv>(r));
         },
         [](Db::TConnection *c, const Rtl::TPersistent &r) -> TRegistro {
             return UParaDivDao::TParaDivDao(c).Retorna(Como<TParaDiv>(r).Id_descricao());
         }},
        {"PARADIVEMP", &UParaDivEmpDao::TParaDivEmpDao::Mapa, [] { return std::make_shared<TParaDivEmp>(); },
         [](Db::TConnection *c, const Rtl::TPersistent &r) {
             return UParaDivEmpDao::TParaDivEmpDao(c).AlteraOuInsere(Como<TParaDivEmp>(r));
         },
         [](Db::TConnection *c, const Rtl::TPersistent &r) -> TRegistro {
             const auto &e = Como<TParaDivEmp>(r);
             return UParaDivEmpDao::TParaDivEmpDao(c).Retorna(e.Id_CodEmpresa(), e.Id_Descricao());
         }},
    };
    return tabelas;
}

class ParametrosRoundTripTest : public ParametrosTeste::TParametrosTeste {
protected:
    static void ComparaColunas(const TMapaColunas &mapa, const Rtl::TPersistent &lido, const Rtl::TPersistent &esperado)
    {
        for (const auto &c : mapa.Colunas()) {
            const QVariant l = Rtl::GetPropValue(lido, *c.Prop);
            const QVariant e = Rtl::GetPropValue(esperado, *c.Prop);
            if (c.Prop->Kind == Rtl::TPropKind::pkDateTime) // the database keeps ten-thousandths of a second
                EXPECT_LT(std::abs(l.value<Rtl::TDateTime>().Value() - e.value<Rtl::TDateTime>().Value()), 1e-7)
                    << c.Prop->Name;
            else
                EXPECT_EQ(l, e) << c.Prop->Name;
        }
    }
};

TEST_F(ParametrosRoundTripTest, EveryColumnSurvivesAWriteAndARead)
{
    for (const TTabela &t : Tabelas()) {
        SCOPED_TRACE(t.Nome);
        const TMapaColunas &mapa = t.Mapa();
        const auto tamanhos = Tamanhos(QString::fromLatin1(t.Nome));
        auto original = t.Novo();
        int i = 0;
        for (const auto &c : mapa.Colunas()) {
            ASSERT_TRUE(tamanhos.contains(c.Campo)) << qPrintable(c.Campo);
            Rtl::SetPropValue(*original, *c.Prop, ParametrosTeste::ValorDistinto(c, i++, tamanhos.value(c.Campo)));
        }
        ASSERT_TRUE(t.Grava(&Conn(), *original));
        const auto lido = t.Le(&Conn(), *original);
        ASSERT_TRUE(lido);
        ComparaColunas(mapa, *lido, *original);
    }
}

TEST_F(ParametrosRoundTripTest, ConstructorDefaultsSurviveAWriteAndARead)
{
    for (const TTabela &t : Tabelas()) {
        SCOPED_TRACE(t.Nome);
        const auto novo = t.Novo();
        ASSERT_TRUE(t.Grava(&Conn(), *novo));
        const auto lido = t.Le(&Conn(), *novo);
        ASSERT_TRUE(lido);
        ComparaColunas(t.Mapa(), *lido, *novo);
    }
}

TEST_F(ParametrosRoundTripTest, BillingParametersCarryEveryColumnTheProgramUses)
{
    const auto tamanhos = Tamanhos(QStringLiteral("PARAFAT"));
    const auto &colunas = UParafatDao::TParafatDao::Mapa().Colunas();
    EXPECT_EQ(colunas.size(), 264u);
    // the columns of the table that the program leaves alone
    EXPECT_EQ(tamanhos.size() - int(colunas.size()), 24);
}

} // namespace
