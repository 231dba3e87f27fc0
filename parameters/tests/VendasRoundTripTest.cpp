// Every column of each order-entry, product search, DAV and scale parameter table survives a write and a
// read through the table's own data access.
#include "parameters/Dao.ParamDavOrcamento.h"
#include "parameters/Model.ParamDavOrcamento.h"
#include "parameters/UConfigBalanca.h"
#include "parameters/UConfigBalancaDAO.h"
#include "parameters/UFormapagtodav.h"
#include "parameters/UFormapagtodavDaoImpl.h"
#include "parameters/UFormapgtoavistanodav.h"
#include "parameters/UFormapgtoavistanodavDao.h"
#include "parameters/UModelorelatoriodav.h"
#include "parameters/UModelorelatoriodavDaoImpl.h"
#include "parameters/UOrdempesquisaproduto.h"
#include "parameters/UOrdempesquisaprodutoDaoImpl.h"
#include "parameters/UParambalancadav.h"
#include "parameters/UParambalancadavDao.h"
#include "parameters/UParamdav.h"
#include "parameters/UParamdavDao.h"
#include "parameters/UParapesq.h"
#include "parameters/UParapesqDao.h"
#include "parameters/UPararentabilidade.h"
#include "parameters/UPararentabilidadeDao.h"
#include "parameters/UParatlm.h"
#include "parameters/UParatlmDao.h"
#include "parameters/UPrazoscontraentrega.h"
#include "parameters/UPrazoscontraentregaDao.h"
#include "parameters/UTipodoctocontasreceberdav.h"
#include "parameters/UTipodoctocontasreceberdavDao.h"
#include "parameters/UUsuarioalteraprecodav.h"
#include "parameters/UUsuarioalteraprecodavDaoImpl.h"
#include "parameters/tests/ParametrosTeste.h"
#include <functional>
#include <set>

namespace {

using TRegistro = std::shared_ptr<Rtl::TPersistent>;

struct TCaso {
    const char *Tabela;
    std::function<TRegistro()> Novo;
    std::function<bool(Db::TConnection &, Rtl::TPersistent &)> Grava;
    std::function<TRegistro(Db::TConnection &, const Rtl::TPersistent &)> Le;
    std::set<QString> Blobs = {};
    // Columns the table's writes leave alone: they read back empty.
    std::set<QString> NaoGravados = {};
    // Values the column holds in another form than the property (a real over an integer column).
    std::function<void(Rtl::TPersistent &)> Ajusta = {};
};

template <class R> TRegistro Novo()
{
    return std::make_shared<R>();
}

// A value for every published property, each different from its neighbours and from the defaults.
void PreencheTudo(Rtl::TPersistent &r, const std::set<QString> &blobs, const QHash<QString, int> &tamanhos)
{
    int i = 0;
    for (const Rtl::TPropInfo *p : r.ClassType().Properties()) {
        const QString campo = p->PropName().toUpper();
        ASSERT_TRUE(tamanhos.contains(campo)) << qPrintable(campo);
        ++i;
        switch (p->Kind) {
        case Rtl::TPropKind::pkEnumeration: {
            const int ultimo = p->Enum().Count - 1;
            p->Write(r, &ultimo);
            break;
        }
        case Rtl::TPropKind::pkDateTime: {
            const Rtl::TDateTime d = Rtl::EncodeDate(2024, 3, 1 + i % 28);
            p->Write(r, &d);
            break;
        }
        default: {
            UPadraoParametros::TColuna c;
            c.Prop = p;
            c.Blob = blobs.count(p->PropName()) > 0;
            Rtl::SetPropValue(r, *p, ParametrosTeste::ValorDistinto(c, i, tamanhos.value(campo)));
        }
        }
    }
}

template <class L> TRegistro Primeiro(std::unique_ptr<L> lista)
{
    return lista ? TRegistro(lista->Items(0)) : nullptr;
}

const TCaso kCasos[] = {
    {"PARATLM",
     Novo<UParatlm::TParatlm>,
     [](Db::TConnection &c, Rtl::TPersistent &r) {
         return UParatlmDao::TParatlmDao(&c).FInsere(dynamic_cast<UParatlm::TParatlm &>(r));
     },
     [](Db::TConnection &c, const Rtl::TPersistent &) -> TRegistro { return UParatlmDao::TParatlmDao(&c).FRetorna(); },
     {"Usuariosf11", "Usuariosf12", "Usuariosfaturanf", "Gravavenda", "Grupoetqprodpdv", "Gruposbonus"}},
    {"PARAPESQ", Novo<UParapesq::TParapesq>,
     [](Db::TConnection &c, Rtl::TPersistent &r) {
         return UParapesqDao::TParapesqDao(&c).FInsere(dynamic_cast<UParapesq::TParapesq &>(r));
     },
     [](Db::TConnection &c, const Rtl::TPersistent &) -> TRegistro {
         return UParapesqDao::TParapesqDao(&c).FRetorna();
     }},
    {"PARAMDAV", Novo<UParamdav::TParamdav>,
     [](Db::TConnection &c, Rtl::TPersistent &r) {
         return UParamdavDao::TParamdavDao(&c).FInsere(dynamic_cast<UParamdav::TParamdav &>(r));
     },
     [](Db::TConnection &c, const Rtl::TPersistent &o) -> TRegistro {
         return UParamdavDao::TParamdavDao(&c).FRetorna(dynamic_cast<const UParamdav::TParamdav &>(o).Codempresa());
     }},
    {"FORMAPAGTODAV", Novo<UFormapagtodav::TFormapagtodav>,
     [](Db::TConnection &c, Rtl::TPersistent &r) {
         return UFormapagtodavDaoImpl::TFormapagtodavDaoImpl(&c).FInsere(
             dynamic_cast<UFormapagtodav::TFormapagtodav &>(r));
     },
     [](Db::TConnection &c, const Rtl::TPersistent &o) -> TRegistro {
         return UFormapagtodavDaoImpl::TFormapagtodavDaoImpl(&c).FRetorna(
             dynamic_cast<const UFormapagtodav::TFormapagtodav &>(o).Codempresa());
     }},
    {"FORMAPGTOAVISTANODAV", Novo<UFormapgtoavistanodav::TFormapgtoavistanodav>,
     [](Db::TConnection &c, Rtl::TPersistent &r) {
         return UFormapgtoavistanodavDao::TFormapgtoavistanodavDao(&c).FInsere(
             dynamic_cast<UFormapgtoavistanodav::TFormapgtoavistanodav &>(r));
     },
     [](Db::TConnection &c, const Rtl::TPersistent &o) -> TRegistro {
         return UFormapgtoavistanodavDao::TFormapgtoavistanodavDao(&c).FRetorna(
             dynamic_cast<const UFormapgtoavistanodav::TFormapgtoavistanodav &>(o).Codempresa());
     }},
    {"TIPODOCTOCONTASRECEBERDAV", Novo<UTipodoctocontasreceberdav::TTipodoctocontasreceberdav>,
     [](Db::TConnection &c, Rtl::TPersistent &r) {
         return UTipodoctocontasreceberdavDao::TTipodoctocontasreceberdavDao(&c).FInsere(
             dynamic_cast<UTipodoctocontasreceberdav::TTipodoctocontasreceberdav &>(r));
     },
     [](Db::TConnection &c, const Rtl::TPersistent &o) -> TRegistro {
         return UTipodoctocontasreceberdavDao::TTipodoctocontasreceberdavDao(&c).FRetorna(
             dynamic_cast<const UTipodoctocontasreceberdav::TTipodoctocontasreceberdav &>(o).Codempresa());
     }},
    {"MODELORELATORIODAV", Novo<UModelorelatoriodav::TModelorelatoriodav>,
     [](Db::TConnection &c, Rtl::TPersistent &r) {
         return UModelorelatoriodavDaoImpl::TModelorelatoriodavDaoImpl(&c).FInsere(
             dynamic_cast<UModelorelatoriodav::TModelorelatoriodav &>(r));
     },
     [](Db::TConnection &c, const Rtl::TPersistent &o) -> TRegistro {
         return UModelorelatoriodavDaoImpl::TModelorelatoriodavDaoImpl(&c).FRetorna(
             dynamic_cast<const UModelorelatoriodav::TModelorelatoriodav &>(o).Codempresa());
     }},
    {"USUARIOALTERAPRECODAV", Novo<UUsuarioalteraprecodav::TUsuarioalteraprecodav>,
     [](Db::TConnection &c, Rtl::TPersistent &r) {
         return UUsuarioalteraprecodavDaoImpl::TUsuarioalteraprecodavDaoImpl(&c).FInsere(
             dynamic_cast<UUsuarioalteraprecodav::TUsuarioalteraprecodav &>(r));
     },
     [](Db::TConnection &c, const Rtl::TPersistent &o) -> TRegistro {
         return UUsuarioalteraprecodavDaoImpl::TUsuarioalteraprecodavDaoImpl(&c).FRetorna(
             dynamic_cast<const UUsuarioalteraprecodav::TUsuarioalteraprecodav &>(o).Codempresa());
     }},
    {"ORDEMPESQUISAPRODUTO", Novo<UOrdempesquisaproduto::TOrdempesquisaproduto>,
     [](Db::TConnection &c, Rtl::TPersistent &r) {
         return UOrdempesquisaprodutoDaoImpl::TOrdempesquisaprodutoDaoImpl(&c).FInsere(
             dynamic_cast<UOrdempesquisaproduto::TOrdempesquisaproduto &>(r));
     },
     [](Db::TConnection &c, const Rtl::TPersistent &o) -> TRegistro {
         const auto &r = dynamic_cast<const UOrdempesquisaproduto::TOrdempesquisaproduto &>(o);
         return UOrdempesquisaprodutoDaoImpl::TOrdempesquisaprodutoDaoImpl(&c).FRetorna(r.Codempresa(), r.Codpesq());
     }},
    {"PARAMBALANCADAV", Novo<UParambalancadav::TParambalancadav>,
     [](Db::TConnection &c, Rtl::TPersistent &r) {
         return UParambalancadavDao::TParambalancadavDao(&c).FInsere(
             dynamic_cast<UParambalancadav::TParambalancadav &>(r));
     },
     [](Db::TConnection &c, const Rtl::TPersistent &o) -> TRegistro {
         return UParambalancadavDao::TParambalancadavDao(&c).FRetorna(
             dynamic_cast<const UParambalancadav::TParambalancadav &>(o).Codempresa());
     }},
    {"PARARENTABILIDADE",
     Novo<UPararentabilidade::TPararentabilidade>,
     [](Db::TConnection &c, Rtl::TPersistent &r) {
         return UPararentabilidadeDao::TPararentabilidadeDao(&c).FInsere(
             dynamic_cast<UPararentabilidade::TPararentabilidade &>(r));
     },
     [](Db::TConnection &c, const Rtl::TPersistent &) -> TRegistro {
         return UPararentabilidadeDao::TPararentabilidadeDao(&c).FRetorna();
     },
     {},
     {"Ativarentabilidade"}},
    {"PRAZOSCONTRAENTREGA", Novo<UPrazoscontraentrega::TPrazoscontraentrega>,
     [](Db::TConnection &c, Rtl::TPersistent &r) {
         return UPrazoscontraentregaDao::TPrazoscontraentregaDao(&c).Insere(
             dynamic_cast<UPrazoscontraentrega::TPrazoscontraentrega &>(r));
     },
     [](Db::TConnection &c, const Rtl::TPersistent &o) -> TRegistro {
         return Primeiro(UPrazoscontraentregaDao::TPrazoscontraentregaDao(&c).RetornaColecaoPorEmpresa(
             dynamic_cast<const UPrazoscontraentrega::TPrazoscontraentrega &>(o).Codempresa()));
     }},
    {"PARAMDAV_ORCAMENTO", Novo<Model::ParamDavOrcamento::TParamDavOrcamento>,
     [](Db::TConnection &c, Rtl::TPersistent &r) {
         return Dao::ParamDavOrcamento::TParamDavOrcamentoDAO(&c).Insere(
             dynamic_cast<Model::ParamDavOrcamento::TParamDavOrcamento &>(r));
     },
     [](Db::TConnection &c, const Rtl::TPersistent &o) -> TRegistro {
         return Dao::ParamDavOrcamento::TParamDavOrcamentoDAO(&c).Retorna(
             dynamic_cast<const Model::ParamDavOrcamento::TParamDavOrcamento &>(o).CodEmpresa());
     }},
    {"CONFIGBALANCA",
     Novo<UConfigBalanca::TConfigBalanca>,
     [](Db::TConnection &c, Rtl::TPersistent &r) {
         return UConfigBalancaDAO::TConfigBalancaDAO(&c).Insere(dynamic_cast<UConfigBalanca::TConfigBalanca &>(r));
     },
     [](Db::TConnection &c, const Rtl::TPersistent &o) -> TRegistro {
         return UConfigBalancaDAO::TConfigBalancaDAO(&c).RetornaPorEmpresa(
             dynamic_cast<const UConfigBalanca::TConfigBalanca &>(o).CodEmpresa());
     },
     {},
     {},
     // Stop bits are a real over an integer column.
     [](Rtl::TPersistent &r) { dynamic_cast<UConfigBalanca::TConfigBalanca &>(r).setBitsParada(2.0); }},
};

class VendasRoundTripTest : public ParametrosTeste::TParametrosTeste {};

TEST_F(VendasRoundTripTest, EveryColumnOfEachTableSurvivesAWriteAndARead)
{
    for (const TCaso &caso : kCasos) {
        SCOPED_TRACE(caso.Tabela);
        const TRegistro original = caso.Novo();
        PreencheTudo(*original, caso.Blobs, Tamanhos(QString::fromLatin1(caso.Tabela)));
        if (caso.Ajusta)
            caso.Ajusta(*original);
        ASSERT_TRUE(caso.Grava(Conn(), *original));

        const TRegistro lido = caso.Le(Conn(), *original);
        ASSERT_TRUE(lido);
        const TRegistro vazio = caso.Novo();
        for (const Rtl::TPropInfo *p : original->ClassType().Properties()) {
            const bool gravado = caso.NaoGravados.count(p->PropName()) == 0;
            EXPECT_EQ(Rtl::GetPropValue(*lido, *p), Rtl::GetPropValue(gravado ? *original : *vazio, *p)) << p->Name;
        }
    }
}

} // namespace
