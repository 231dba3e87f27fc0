// Every column of each sales-side parameter table written from a record and read back, and a record
// fresh from its constructor surviving the same trip.
#include "parameters/UPadraoParametros.h"
#include "parameters/UParacxa.h"
#include "parameters/UParacxaDao.h"
#include "parameters/UParaecom.h"
#include "parameters/UParaecomDAO.h"
#include "parameters/UParamecf.h"
#include "parameters/UParamecfDao.h"
#include "parameters/UParamentrega.h"
#include "parameters/UParamentregaDAO.h"
#include "parameters/UParamtrocas.h"
#include "parameters/UParamtrocasDao.h"
#include "parameters/UParapdv.h"
#include "parameters/UParapdvDao.h"
#include "parameters/tests/ParametrosTeste.h"
#include <functional>

using UPadraoParametros::TMapaColunas;

namespace {

using TRegistro = std::shared_ptr<Rtl::TPersistent>;

struct TTabela {
    QString Nome;
    const Rtl::TClassInfo &Classe;
    // the record's columns as the table names them, blob columns marked
    std::function<TMapaColunas()> Mapa;
    std::function<TRegistro()> Novo;
    std::function<bool(Db::TConnection *, const Rtl::TPersistent &)> Insere;
    std::function<TRegistro(Db::TConnection *)> Le;
    // read, but never written
    QStringList SomenteLeitura = {};
};

template <class R> const R &Como(const Rtl::TPersistent &r)
{
    return dynamic_cast<const R &>(r);
}

const std::vector<TTabela> &Tabelas()
{
    static const std::vector<TTabela> tabelas = {
        {"PARAMECF", UParamecf::TParamecf::StaticClass(),
         [] {
             return TMapaColunas(UParamecf::TParamecf::StaticClass())
                 .Blob("Dadoscupomvinculado")
                 .Blob("Dadosclienteconfigmanual");
         },
         [] { return std::make_shared<UParamecf::TParamecf>(); },
         [](Db::TConnection *c, const Rtl::TPersistent &r) {
             return UParamecfDao::TParamecfDao(c).FInsere(Como<UParamecf::TParamecf>(r));
         },
         [](Db::TConnection *c) -> TRegistro {
             // the key the round trip wrote
             auto lista = UParamecfDao::TParamecfDao(c).FRetornaColecao();
             return lista ? lista->FRetorna(0) : nullptr;
         }},
        {"PARACXA", UParacxa::TParacxa::StaticClass(), [] { return TMapaColunas(UParacxa::TParacxa::StaticClass()); },
         [] { return std::make_shared<UParacxa::TParacxa>(); },
         [](Db::TConnection *c, const Rtl::TPersistent &r) {
             return UParacxaDao::TParacxaDao(c).Insere(Como<UParacxa::TParacxa>(r));
         },
         [](Db::TConnection *c) -> TRegistro { return UParacxaDao::TParacxaDao(c).Retorna(); }},
        {"PARAPDV", UParapdv::TParapdv::StaticClass(),
         [] { return TMapaColunas(UParapdv::TParapdv::StaticClass()).Blob("CamposPesquisa"); },
         [] { return std::make_shared<UParapdv::TParapdv>(); },
         [](Db::TConnection *c, const Rtl::TPersistent &r) {
             return UParapdvDao::TParapdvDao(c).FInsere(Como<UParapdv::TParapdv>(r));
         },
         [](Db::TConnection *c) -> TRegistro { return UParapdvDao::TParapdvDao(c).FRetorna(); }},
        {"PARAMENTREGA", UParamentrega::TParamentrega::StaticClass(),
         [] {
             return TMapaColunas(UParamentrega::TParamentrega::StaticClass())
                 .Campo("AbateItemTroca", QStringLiteral("ABATEITEMDETROCA"))
                 .Campo("EntregaApenasComDocFiscal", QStringLiteral("ENTREGASAPENASCOMDOCFISCAL"));
         },
         [] { return std::make_shared<UParamentrega::TParamentrega>(); },
         [](Db::TConnection *c, const Rtl::TPersistent &r) {
             return UParamentregaDAO::TParamentregaDAO(c).Insere(Como<UParamentrega::TParamentrega>(r));
         },
         [](Db::TConnection *c) -> TRegistro { return UParamentregaDAO::TParamentregaDAO(c).Retorna(); }},
        {"PARAECOM", UParaecom::TParaecom::StaticClass(),
         [] { return TMapaColunas(UParaecom::TParaecom::StaticClass()); },
         [] { return std::make_shared<UParaecom::TParaecom>(); },
         [](Db::TConnection *c, const Rtl::TPersistent &r) {
             return UParaecomDAO::TParaecomDAO(c).Insere(Como<UParaecom::TParaecom>(r));
         },
         [](Db::TConnection *c) -> TRegistro { return UParaecomDAO::TParaecomDAO(c).Retorna(); }},
        {"PARAMTROCAS",
         UParamtrocas::TParamtrocas::StaticClass(),
         [] {
             return TMapaColunas(UParamtrocas::TParamtrocas::StaticClass())
                 .Blob("UsuariosPermissaoSemDocOrig")
                 .Blob("UsuariosPermissaoPrecoPromo")
                 .Blob("UsuariosPermissaoAltCredItem");
         },
         [] { return std::make_shared<UParamtrocas::TParamtrocas>(); },
         [](Db::TConnection *c, const Rtl::TPersistent &r) {
             return UParamtrocasDao::TParamtrocasDao(c).FInsere(Como<UParamtrocas::TParamtrocas>(r));
         },
         [](Db::TConnection *c) -> TRegistro { return UParamtrocasDao::TParamtrocasDao(c).FRetorna(); },
         {"MascaraQuant", "MascaraValor", "InformarVendedor"}},
    };
    return tabelas;
}

class FrenteDeLojaRoundTripTest : public ParametrosTeste::TParametrosTeste {};

TEST_F(FrenteDeLojaRoundTripTest, EveryColumnSurvivesAnInsertAndARead)
{
    for (const TTabela &t : Tabelas()) {
        SCOPED_TRACE(qPrintable(t.Nome));
        const TMapaColunas mapa = t.Mapa();
        const auto tamanhos = Tamanhos(t.Nome);
        const TRegistro original = t.Novo();
        int i = 0;
        for (const auto &c : mapa.Colunas()) {
            ASSERT_TRUE(tamanhos.contains(c.Campo)) << qPrintable(c.Campo);
            Rtl::SetPropValue(*original, *c.Prop, ParametrosTeste::ValorDistinto(c, i++, tamanhos.value(c.Campo)));
        }
        ASSERT_TRUE(t.Insere(&Conn(), *original));

        const TRegistro lido = t.Le(&Conn());
        ASSERT_TRUE(lido);
        for (const auto &c : mapa.Colunas()) {
            if (t.SomenteLeitura.contains(c.Prop->PropName()))
                continue;
            EXPECT_EQ(Rtl::GetPropValue(*lido, *c.Prop), Rtl::GetPropValue(*original, *c.Prop)) << c.Prop->Name;
        }
    }
}

TEST_F(FrenteDeLojaRoundTripTest, ANewRecordReadsBackAsItWasBuilt)
{
    for (const TTabela &t : Tabelas()) {
        SCOPED_TRACE(qPrintable(t.Nome));
        const TRegistro novo = t.Novo();
        ASSERT_TRUE(t.Insere(&Conn(), *novo));
        const TRegistro lido = t.Le(&Conn());
        ASSERT_TRUE(lido);
        for (const Rtl::TPropInfo *p : t.Classe.Properties()) {
            if (t.SomenteLeitura.contains(p->PropName()))
                continue;
            EXPECT_EQ(Rtl::GetPropValue(*lido, *p), Rtl::GetPropValue(*novo, *p)) << p->Name;
        }
    }
}

} // namespace
