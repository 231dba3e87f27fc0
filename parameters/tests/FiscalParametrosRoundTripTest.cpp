// Every column of the invoice, MF-e, billing, production, tax-profile and screen-field parameter tables
// survives a write and a read through the table's own data access.
#include "parameters/UCamposhabilitadosusuario.h"
#include "parameters/UCamposhabilitadosusuarioDao.h"
#include "parameters/UCamposobrigatorios.h"
#include "parameters/UCamposobrigatoriosDAO.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParafatemp.h"
#include "parameters/UParafatempDAO.h"
#include "parameters/UParamfe.h"
#include "parameters/UParamfeDao.h"
#include "parameters/UParanf.h"
#include "parameters/UParanfDao.h"
#include "parameters/UParanfe.h"
#include "parameters/UParanfeDao.h"
#include "parameters/UParamsped.h"
#include "parameters/UParamspedDao.h"
#include "parameters/UParaproducao.h"
#include "parameters/UPararec.h"
#include "parameters/UPararecDao.h"
#include "parameters/UParaproducaoDao.h"
#include "parameters/UPerfilimposto_config.h"
#include "parameters/UPerfilimposto_configDAO.h"
#include "parameters/tests/ParametrosTeste.h"
#include <algorithm>
#include <functional>
#include <string_view>

using UPadraoParametros::TMapaColunas;

namespace {

class FiscalParametrosRoundTripTest : public ParametrosTeste::TParametrosTeste {};

struct TCaso {
    const char *Tabela;
    const Rtl::TClassInfo &Classe;
    std::vector<const char *> Blobs;
    int ColunasSemPropriedade;             // kept by the schema for other programs
    std::vector<const char *> NaoGravadas; // written by operations of their own
    // Writes the record through the data access, then reads it back the way callers do.
    std::function<bool(Db::TConnection *, Rtl::TPersistent &)> Grava;
    std::function<std::shared_ptr<Rtl::TPersistent>(Db::TConnection *, const Rtl::TPersistent &)> Le;
};

template <typename T> T &Como(Rtl::TPersistent &r)
{
    return dynamic_cast<T &>(r);
}
template <typename T> const T &Como(const Rtl::TPersistent &r)
{
    return dynamic_cast<const T &>(r);
}

TEST_F(FiscalParametrosRoundTripTest, EveryColumnSurvivesAWriteAndARead)
{
    using namespace UParamfe;
    using namespace UParafatemp;
    using namespace UParaproducao;
    using namespace UPerfilimposto_config;
    using namespace UParanf;
    using namespace UParanfe;
    using namespace UParamsped;
    using namespace UPararec;
    using namespace UCamposobrigatorios;
    using namespace UCamposhabilitadosusuario;

    const TCaso casos[] = {
        {"PARAMFE",
         TParamfe::StaticClass(),
         {"Assinaturacnpjs"},
         0,
         {},
         [](auto c, auto &r) { return UParamfeDao::TParamfeDao(c).FInsere(Como<TParamfe>(r)); },
         [](auto c, const auto &r) {
             return std::shared_ptr<Rtl::TPersistent>(
                 UParamfeDao::TParamfeDao(c).FRetorna(Como<TParamfe>(r).Codempresa()));
         }},
        {"PARAFATEMP",
         TParafatemp::StaticClass(),
         {},
         0,
         {},
         [](auto c, auto &r) { return UParafatempDAO::TParafatempDAO(c).Insere(Como<TParafatemp>(r)); },
         [](auto c, const auto &r) {
             return std::shared_ptr<Rtl::TPersistent>(
                 UParafatempDAO::TParafatempDAO(c).Retorna(Como<TParafatemp>(r).Codempresa()));
         }},
        {"PARAPRODUCAO",
         TParaproducao::StaticClass(),
         {},
         0,
         {},
         [](auto c, auto &r) { return UParaproducaoDao::TParaproducaoDao(c).FInsere(Como<TParaproducao>(r)); },
         [](auto c, const auto &r) {
             return std::shared_ptr<Rtl::TPersistent>(
                 UParaproducaoDao::TParaproducaoDao(c).FRetorna(Como<TParaproducao>(r).Codempresa()));
         }},
        {"PERFILIMPOSTO_CONFIG",
         TPerfilimposto_config::StaticClass(),
         {},
         0,
         {},
         [](auto c, auto &r) {
             return UPerfilimposto_configDAO::TPerfilimposto_configDAO(c).Insere(Como<TPerfilimposto_config>(r));
         },
         [](auto c, const auto &) {
             return std::shared_ptr<Rtl::TPersistent>(UPerfilimposto_configDAO::TPerfilimposto_configDAO(c).Retorna());
         }},
        {"PARANF",
         TParanf::StaticClass(),
         {},
         1,
         {},
         [](auto c, auto &r) { return UParanfDao::TParanfDao(c).Insere(Como<TParanf>(r)); },
         [](auto c, const auto &) { return std::shared_ptr<Rtl::TPersistent>(UParanfDao::TParanfDao(c).Retorna()); }},
        {"PARANFE",
         TParanfe::StaticClass(),
         {"Logotipo"},
         1,
         {"Pnl_Nf_Ultima_Consulta"},
         [](auto c, auto &r) { return UParanfeDao::TParanfeDao(c).FInsere(Como<TParanfe>(r)); },
         [](auto c, const auto &r) {
             return std::shared_ptr<Rtl::TPersistent>(
                 UParanfeDao::TParanfeDao(c).FRetorna(Como<TParanfe>(r).Codempresa()));
         }},
        {"PARAMSPED",
         TParamsped::StaticClass(),
         {},
         8,
         {},
         [](auto c, auto &r) { return UParamspedDao::TParamspedDao(c).FInsere(Como<TParamsped>(r)); },
         [](auto c, const auto &r) {
             return std::shared_ptr<Rtl::TPersistent>(
                 UParamspedDao::TParamspedDao(c).FRetorna(Como<TParamsped>(r).Codempresa()));
         }},
        {"PARAREC",
         TPararec::StaticClass(),
         {},
         6,
         {"ValidarDocanteriorLiquidacao", "LiqLoteGeraFinancOrigem"},
         [](auto c, auto &r) { return UPararecDao::TPararecDao(c).FInsere(Como<TPararec>(r)); },
         [](auto c, const auto &) {
             return std::shared_ptr<Rtl::TPersistent>(UPararecDao::TPararecDao(c).FRetorna());
         }},
        {"CAMPOSOBRIGATORIOS",
         TCamposobrigatorios::StaticClass(),
         {},
         0,
         {},
         [](auto c, auto &r) {
             return UCamposobrigatoriosDAO::TCamposobrigatoriosDAO(c).AlteraOuInsere(Como<TCamposobrigatorios>(r));
         },
         [](auto c, const auto &r) {
             const auto &o = Como<TCamposobrigatorios>(r);
             return std::shared_ptr<Rtl::TPersistent>(
                 UCamposobrigatoriosDAO::TCamposobrigatoriosDAO(c).Retorna(o.Rotina(), o.Campo()));
         }},
        {"CAMPOSHABILITADOSUSUARIO",
         TCamposhabilitadosusuario::StaticClass(),
         {},
         0,
         {},
         [](auto c, auto &r) {
             return UCamposhabilitadosusuarioDao::TCamposhabilitadosusuarioDao(c).Insere(
                 Como<TCamposhabilitadosusuario>(r));
         },
         [](auto c, const auto &r) {
             const auto &o = Como<TCamposhabilitadosusuario>(r);
             return std::shared_ptr<Rtl::TPersistent>(
                 UCamposhabilitadosusuarioDao::TCamposhabilitadosusuarioDao(c).Retorna(o.Id_CadastroCamposRotina(),
                                                                                       o.Usuario()));
         }},
    };

    for (const TCaso &caso : casos) {
        SCOPED_TRACE(caso.Tabela);
        TMapaColunas mapa(caso.Classe);
        for (const char *b : caso.Blobs)
            mapa.Blob(b);
        if (QLatin1String(caso.Tabela) == QLatin1String("PARAMSPED"))
            mapa.Campo("Usaitentificadorcontacontabil", QStringLiteral("USAIDENTIFICADORCONTACONTABIL"));
        if (QLatin1String(caso.Tabela) == QLatin1String("PARAREC"))
            mapa.Campo("TipoAgrupEfetivaCredito", QStringLiteral("TIPOAGRUP_EFETIVACREDITO"));
        const auto tamanhos = Tamanhos(QString::fromLatin1(caso.Tabela));
        // every column of the table has its property, and every property its column
        EXPECT_EQ(static_cast<size_t>(tamanhos.size() - caso.ColunasSemPropriedade), mapa.Colunas().size());

        const auto original = caso.Classe.Create();
        int i = 0;
        for (const auto &c : mapa.Colunas()) {
            ASSERT_TRUE(tamanhos.contains(c.Campo)) << qPrintable(c.Campo);
            const QVariant v = c.Prop->Kind == Rtl::TPropKind::pkDateTime
                ? QVariant(46000.0 + i++)
                : ParametrosTeste::ValorDistinto(c, i++, tamanhos.value(c.Campo));
            Rtl::SetPropValue(*original, *c.Prop, v);
        }
        ASSERT_TRUE(caso.Grava(&Conn(), *original));

        const auto lido = caso.Le(&Conn(), *original);
        ASSERT_TRUE(lido);
        for (const auto &c : mapa.Colunas())
            if (std::find(caso.NaoGravadas.begin(), caso.NaoGravadas.end(), std::string_view(c.Prop->Name)) ==
                caso.NaoGravadas.end())
                EXPECT_EQ(Rtl::GetPropValue(*lido, *c.Prop).toString(),
                          Rtl::GetPropValue(*original, *c.Prop).toString())
                    << c.Prop->Name;
    }
}

} // namespace
