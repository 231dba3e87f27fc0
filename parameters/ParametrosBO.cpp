#include "parameters/ParametrosBO.h"
#include "foundation/connection/Util.Conexao.h"
#include "foundation/session/USessao.h"
#include "foundation/registers/UFiliais.h"
#include "parameters/Dao.ParamDavOrcamento.h"
#include "parameters/Model.ParamDavOrcamento.h"
#include "parameters/UCamposhabilitadosusuario.h"
#include "parameters/UCamposhabilitadosusuarioDao.h"
#include "parameters/UCamposobrigatorios.h"
#include "parameters/UCamposobrigatoriosDAO.h"
#include "parameters/UParaDiv.h"
#include "parameters/UParaDivDao.h"
#include "parameters/UParaDivEmp.h"
#include "parameters/UParaDivEmpDao.h"
#include "parameters/UParaban.h"
#include "parameters/UParabanDAO.h"
#include "parameters/UParacad.h"
#include "parameters/UParacadDao.h"
#include "parameters/UParacmp.h"
#include "parameters/UParacmpDao.h"
#include "parameters/UParactb.h"
#include "parameters/UParactbDao.h"
#include "parameters/UParacxa.h"
#include "parameters/UParacxaDao.h"
#include "parameters/UParaecom.h"
#include "parameters/UParaecomDAO.h"
#include "parameters/UParafat.h"
#include "parameters/UParafatDao.h"
#include "parameters/UParafatemp.h"
#include "parameters/UParafatempDAO.h"
#include "parameters/UParaint.h"
#include "parameters/UParaintDao.h"
#include "parameters/UParamdav.h"
#include "parameters/UParamdavDao.h"
#include "parameters/UParamecf.h"
#include "parameters/UParamecfDao.h"
#include "parameters/UParamentrega.h"
#include "parameters/UParamentregaDAO.h"
#include "parameters/UParamfe.h"
#include "parameters/UParamfeDao.h"
#include "parameters/UParamsped.h"
#include "parameters/UParamspedDao.h"
#include "parameters/UParamtrocas.h"
#include "parameters/UParamtrocasDao.h"
#include "parameters/UParanf.h"
#include "parameters/UParanfDao.h"
#include "parameters/UParanfce.h"
#include "parameters/UParanfceDao.h"
#include "parameters/UParanfe.h"
#include "parameters/UParanfeDao.h"
#include "parameters/UParanfse.h"
#include "parameters/UParanfseDao.h"
#include "parameters/UParapag.h"
#include "parameters/UParapagDao.h"
#include "parameters/UParapdv.h"
#include "parameters/UParapdvDao.h"
#include "parameters/UParapesq.h"
#include "parameters/UParapesqDao.h"
#include "parameters/UParaproducao.h"
#include "parameters/UParaproducaoDao.h"
#include "parameters/UPararec.h"
#include "parameters/UPararecDao.h"
#include "parameters/UParatlm.h"
#include "parameters/UParatlmDao.h"
#include "parameters/UPerfilimposto_config.h"
#include "parameters/UPerfilimposto_configDAO.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Properties.h"
#include "platform/rtl/SysUtils.h"
#include <map>
#include <mutex>
#include <typeindex>

namespace ParametrosBO {

// What a facade keeps, shared by the shared facade and its per-connection views. vGeracao counts the
// writes: a read that started before one does not keep its (older) result.
struct TParametrosBO::TEstado {
    std::mutex vTrava;
    quint64 vGeracao = 0;

    std::shared_ptr<UParacad::TParacad> vParaCad;
    std::shared_ptr<UParafat::TParafat> vParaFat;
    std::shared_ptr<UParanf::TParanf> vParaNf;
    std::shared_ptr<UParacmp::TParacmp> vParaCmp;
    std::shared_ptr<UParapag::TParapag> vParaPag;
    std::shared_ptr<UParatlm::TParatlm> vParaTlm;
    std::shared_ptr<UParapesq::TParapesq> vParaPesq;
    std::shared_ptr<UParacxa::TParacxa> vParacxa;
    std::shared_ptr<UParaban::TParabanco> vParaban;
    std::shared_ptr<UParactb::TParactb> vParaCtb;
    std::shared_ptr<UParapdv::TParapdv> vParapdv;
    std::shared_ptr<UPararec::TPararec> vPararec;
    std::shared_ptr<UParaint::TParaint> vParaint;
    std::shared_ptr<UParamentrega::TParamentrega> vParamEntrega;
    std::shared_ptr<UParamtrocas::TParamtrocas> vParamTrocas;
    std::shared_ptr<UPerfilimposto_config::TPerfilimposto_config> vConfigPerfilImposto;

    // Per-company records, by record class and company code.
    std::map<std::pair<std::type_index, QString>, std::shared_ptr<void>> vPorEmpresa;
};

namespace {

// The shared facade and its views, one per connection a caller passed. A view holds only the
// connection's address, so a connection that was freed and another made at its address share a view
// harmlessly.
struct TCompartilhado {
    std::mutex vTrava;
    std::unique_ptr<TParametrosBO> vPadrao;
    std::map<Db::TConnection *, std::unique_ptr<TParametrosBO>> vVistas;
};

TCompartilhado &Compartilhado()
{
    static TCompartilhado compartilhado;
    return compartilhado;
}

Db::TConnection *ConexaoPadrao()
{
    return Util::Conexao::TConexao::get().getConn();
}

Db::TConnection *ConexaoOuPadrao(Db::TConnection *pConexao)
{
    return pConexao ? pConexao : ConexaoPadrao();
}

// The variant's text as the runtime gives it: numbers with the regional decimal separator, dates in
// the regional format.
QString TextoDe(const QVariant &pConteudo)
{
    if (Rtl::IsDateTimeVariant(pConteudo)) {
        Rtl::TDateTime data;
        Rtl::ConvertVariant(pConteudo, Rtl::TPropKind::pkDateTime, nullptr, &data);
        return Rtl::DateTimeToStr(data);
    }
    switch (pConteudo.typeId()) {
    case QMetaType::Double:
    case QMetaType::Float: return Rtl::FloatToStr(pConteudo.toDouble());
    case QMetaType::QDate: return Rtl::DateToStr(Rtl::TDateTime::FromQDateTime(pConteudo.toDate().startOfDay()));
    case QMetaType::QDateTime: return Rtl::DateTimeToStr(Rtl::TDateTime::FromQDateTime(pConteudo.toDateTime()));
    default: return pConteudo.toString();
    }
}

// Re-raises the error as its message, CR and its class name.
[[noreturn]] void RelancaComClasse(const std::exception &e, const QString &pPrefixo = QString())
{
    throw Rtl::Exception(pPrefixo + Rtl::ExceptionMessage(e) + QLatin1Char('\r') + Rtl::ExceptionClassName(e));
}

} // namespace

TParametrosBO::TParametrosBO(Db::TConnection *pConexao, std::shared_ptr<TEstado> pEstado)
    : vConexao(pConexao), vEstado(std::move(pEstado))
{
}

TParametrosBO::~TParametrosBO() = default;

Db::TConnection *TParametrosBO::Conexao() const
{
    return ConexaoOuPadrao(vConexao);
}

TParametrosBO &TParametrosBO::getInstancia(Db::TConnection *pConexao)
{
    auto &c = Compartilhado();
    std::lock_guard trava(c.vTrava);
    if (!c.vPadrao)
        c.vPadrao.reset(new TParametrosBO(nullptr, std::make_shared<TEstado>()));
    if (!pConexao)
        return *c.vPadrao;
    auto &vista = c.vVistas[pConexao];
    if (!vista)
        vista.reset(new TParametrosBO(pConexao, c.vPadrao->vEstado));
    return *vista;
}

std::unique_ptr<TParametrosBO> TParametrosBO::NovaInstancia(Db::TConnection *pConexao)
{
    return std::unique_ptr<TParametrosBO>(new TParametrosBO(ConexaoOuPadrao(pConexao), std::make_shared<TEstado>()));
}

void TParametrosBO::DestroyInstancia()
{
    auto &c = Compartilhado();
    std::lock_guard trava(c.vTrava);
    c.vVistas.clear();
    c.vPadrao.reset();
}

template <typename F> auto TParametrosBO::Le(const char *pPrefixo, F &&pLeitura) -> decltype(pLeitura())
{
    try {
        return pLeitura();
    } catch (const std::exception &e) {
        throw Rtl::Exception(QString::fromUtf8(pPrefixo) + QLatin1Char('\r') + Rtl::ExceptionMessage(e));
    }
}

template <typename T, typename F>
std::shared_ptr<T> TParametrosBO::Unico(std::shared_ptr<T> TEstado::*pSlot, const char *pPrefixo, F &&pLeitura)
{
    quint64 geracao;
    {
        std::lock_guard trava(vEstado->vTrava);
        if (auto kept = (*vEstado).*pSlot)
            return kept;
        geracao = vEstado->vGeracao;
    }
    std::shared_ptr<T> lido = pPrefixo ? std::shared_ptr<T>(Le(pPrefixo, pLeitura)) : std::shared_ptr<T>(pLeitura());
    std::lock_guard trava(vEstado->vTrava);
    auto &slot = (*vEstado).*pSlot;
    if (slot) // another thread kept one meanwhile: all callers share it
        return slot;
    if (lido && geracao == vEstado->vGeracao)
        slot = lido;
    return lido;
}

template <typename T> void TParametrosBO::Guarda(std::shared_ptr<T> TEstado::*pSlot, std::shared_ptr<T> pRegistro)
{
    std::lock_guard trava(vEstado->vTrava);
    ++vEstado->vGeracao;
    (*vEstado).*pSlot = std::move(pRegistro);
}

template <typename T> void TParametrosBO::GuardaDaEmpresa(const QString &pEmpresa, std::shared_ptr<T> pRegistro)
{
    std::lock_guard trava(vEstado->vTrava);
    ++vEstado->vGeracao;
    const auto chave = std::make_pair(std::type_index(typeid(T)), pEmpresa);
    if (pRegistro)
        vEstado->vPorEmpresa[chave] = std::move(pRegistro);
    else
        vEstado->vPorEmpresa.erase(chave);
}

template <typename T, typename F, typename C>
std::shared_ptr<T> TParametrosBO::PorEmpresa(QString pEmpresa, const char *pPrefixo, F &&pLeitura, C &&pCodigo)
{
    const auto chave = std::make_pair(std::type_index(typeid(T)), pEmpresa);
    quint64 geracao;
    {
        std::lock_guard trava(vEstado->vTrava);
        const auto it = vEstado->vPorEmpresa.find(chave);
        if (it != vEstado->vPorEmpresa.end())
            return std::static_pointer_cast<T>(it->second);
        geracao = vEstado->vGeracao;
    }
    std::shared_ptr<T> lido(Le(pPrefixo, [&] { return pLeitura(pEmpresa); }));
    // Only a row of that very company is kept: an empty record is asked again next time.
    if (lido && pCodigo(*lido) == pEmpresa) {
        std::lock_guard trava(vEstado->vTrava);
        if (geracao == vEstado->vGeracao)
            vEstado->vPorEmpresa.emplace(chave, lido);
    }
    return lido;
}

// --- one-row tables ---

#define PARAM_UNICO(Metodo, Slot, Tipo, Prefixo, Leitura)                                                              \
    std::shared_ptr<Tipo> TParametrosBO::Metodo()                                                                      \
    {                                                                                                                  \
        return Unico(&TEstado::Slot, Prefixo, [c = Conexao()] { return Leitura; });                                    \
    }

PARAM_UNICO(RetornaParaCad, vParaCad, UParacad::TParacad, "Falha ao buscar paracad.",
            UParacadDao::TParacadDao(c).FRetorna())
PARAM_UNICO(RetornaParaFat, vParaFat, UParafat::TParafat, "Falha ao buscar parafat.",
            UParafatDao::TParafatDao(c).FRetorna())
PARAM_UNICO(RetornaParaNF, vParaNf, UParanf::TParanf, "Falha ao buscar paranf.",
            UParanfDao::TParanfDao(c).Retorna(QString()))
PARAM_UNICO(RetornaParaCmp, vParaCmp, UParacmp::TParacmp, "Falha ao buscar paracmp.",
            UParacmpDao::TParacmpDao(c).FRetorna())
PARAM_UNICO(RetornaParaPag, vParaPag, UParapag::TParapag, "Falha ao buscar parapag.",
            UParapagDao::TParapagDao(c).FRetorna())
PARAM_UNICO(RetornaParaTlm, vParaTlm, UParatlm::TParatlm, "Falha ao buscar paratlm.",
            UParatlmDao::TParatlmDao(c).FRetorna())
PARAM_UNICO(RetornaParaPesq, vParaPesq, UParapesq::TParapesq, "Falha ao buscar paraPesq.",
            UParapesqDao::TParapesqDao(c).FRetorna())
PARAM_UNICO(RetornaParacxa, vParacxa, UParacxa::TParacxa, "Falha ao buscar ParaCxa.",
            UParacxaDao::TParacxaDao(c).Retorna())
PARAM_UNICO(RetornaParaban, vParaban, UParaban::TParabanco, "Falha ao buscar ParaBan.",
            UParabanDAO::TParabanDAO(c).Retorna())
PARAM_UNICO(RetornaParaCtb, vParaCtb, UParactb::TParactb, "Falha ao buscar ParaCtb.",
            UParactbDao::TParactbDao(c).Retorna())
PARAM_UNICO(RetornaParapdv, vParapdv, UParapdv::TParapdv, "Falha ao buscar parapdv.",
            UParapdvDao::TParapdvDao(c).FRetorna())
PARAM_UNICO(RetornaPararec, vPararec, UPararec::TPararec, "Falha ao buscar pararec.",
            UPararecDao::TPararecDao(c).FRetorna())
PARAM_UNICO(RetornaParaint, vParaint, UParaint::TParaint, "Falha ao buscar paraint.",
            UParaintDao::TParaintDao(c).FRetorna())
PARAM_UNICO(RetornaParamEntrega, vParamEntrega, UParamentrega::TParamentrega, "Falha ao buscar paramentrega.",
            UParamentregaDAO::TParamentregaDAO(c).Retorna())
// Its data access's error reaches the caller unchanged.
PARAM_UNICO(RetornaParamTrocas, vParamTrocas, UParamtrocas::TParamtrocas, nullptr,
            UParamtrocasDao::TParamtrocasDao(c).FRetorna())

#undef PARAM_UNICO

std::shared_ptr<UPerfilimposto_config::TPerfilimposto_config> TParametrosBO::RetornaConfigPerfilImposto()
{
    return Unico(&TEstado::vConfigPerfilImposto, "Falha ao buscar configurações do Perfil de Imposto.",
                 [c = Conexao()] {
                     auto config = UPerfilimposto_configDAO::TPerfilimposto_configDAO(c).Retorna(QString());
                     return config ? config : std::make_shared<UPerfilimposto_config::TPerfilimposto_config>();
                 });
}

std::shared_ptr<const UParacad::TParacad> TParametrosBO::RetornaParaCadOuPadrao()
{
    if (auto cad = RetornaParaCad())
        return cad;
    return std::make_shared<const UParacad::TParacad>();
}

// --- per-company tables ---

namespace {

QString EmpresaDaSessao()
{
    return USessao::TSessao::getInstancia().Filial().Codempresa();
}

} // namespace

std::shared_ptr<UParanfse::TParanfse> TParametrosBO::RetornaParaNfse()
{
    const QString empresa = Le("Falha ao buscar paraNfse.", [] { return EmpresaDaSessao(); });
    return PorEmpresa<UParanfse::TParanfse>(
        empresa, "Falha ao buscar paraNfse.",
        [c = Conexao()](const QString &e) { return UParanfseDao::TParanfseDao(c).FRetorna(e); },
        [](const UParanfse::TParanfse &r) { return r.Codempresa(); });
}

std::shared_ptr<UParamecf::TParamecf> TParametrosBO::RetornaParamEcf()
{
    const QString empresa = Le("Falha ao buscar ParamECF.", [] { return EmpresaDaSessao(); });
    return PorEmpresa<UParamecf::TParamecf>(
        empresa, "Falha ao buscar ParamECF.",
        [c = Conexao()](const QString &e) { return UParamecfDao::TParamecfDao(c).FRetorna(e); },
        [](const UParamecf::TParamecf &r) { return r.Codempresa(); });
}

std::shared_ptr<UParanfe::TParanfe> TParametrosBO::getParanfe(const QString &pCodEmpresa)
{
    return PorEmpresa<UParanfe::TParanfe>(
        pCodEmpresa, "Falha ao buscar paranfe.",
        [c = Conexao()](const QString &e) { return UParanfeDao::TParanfeDao(c).FRetorna(e); },
        [](const UParanfe::TParanfe &r) { return r.Codempresa(); });
}

std::shared_ptr<UParanfce::TParanfce> TParametrosBO::getParaNfce(const QString &pCodEmpresa)
{
    return PorEmpresa<UParanfce::TParanfce>(
        pCodEmpresa, "Falha ao buscar ParaNFCE.",
        [c = Conexao()](const QString &e) { return UParanfceDao::TParanfceDao(c).FRetorna(e); },
        [](const UParanfce::TParanfce &r) { return r.Codempresa(); });
}

std::shared_ptr<UParamdav::TParamdav> TParametrosBO::getParamdav(const QString &pCodempresa)
{
    return PorEmpresa<UParamdav::TParamdav>(
        pCodempresa, "Falha ao buscar paramdav.",
        [c = Conexao()](const QString &e) { return UParamdavDao::TParamdavDao(c).FRetorna(e); },
        [](const UParamdav::TParamdav &r) { return r.Codempresa(); });
}

std::shared_ptr<UParamfe::TParamfe> TParametrosBO::getParamfe(const QString &pCodempresa)
{
    return PorEmpresa<UParamfe::TParamfe>(
        pCodempresa, "Falha ao buscar paramfe.",
        [c = Conexao()](const QString &e) { return UParamfeDao::TParamfeDao(c).FRetorna(e); },
        [](const UParamfe::TParamfe &r) { return r.Codempresa(); });
}

std::shared_ptr<UParafatemp::TParafatemp> TParametrosBO::getParaFatEmp(const QString &pCodempresa)
{
    return PorEmpresa<UParafatemp::TParafatemp>(
        pCodempresa, "Falha ao buscar parafatemp.",
        [c = Conexao()](const QString &e) {
            auto r = UParafatempDAO::TParafatempDAO(c).Retorna(e);
            return r ? std::move(r) : std::make_unique<UParafatemp::TParafatemp>();
        },
        [](const UParafatemp::TParafatemp &r) { return r.Codempresa(); });
}

std::shared_ptr<UParaecom::TParaecom> TParametrosBO::getParaecom(const QString &pCodEmpresa)
{
    return PorEmpresa<UParaecom::TParaecom>(
        pCodEmpresa, "Falha ao buscar paraecom.",
        [c = Conexao()](const QString &e) {
            auto r = UParaecomDAO::TParaecomDAO(c).Retorna(e);
            return r ? std::move(r) : std::make_unique<UParaecom::TParaecom>();
        },
        [](const UParaecom::TParaecom &r) { return r.Codempresaecom(); });
}

std::shared_ptr<Model::ParamDavOrcamento::TParamDavOrcamento>
TParametrosBO::getParamDavOrcamento(const QString &pCodEmpresa)
{
    return PorEmpresa<Model::ParamDavOrcamento::TParamDavOrcamento>(
        pCodEmpresa, "Falha ao buscar paramDavOrcamento.",
        [c = Conexao()](const QString &e) { return Dao::ParamDavOrcamento::TParamDavOrcamentoDAO(c).Retorna(e); },
        [](const Model::ParamDavOrcamento::TParamDavOrcamento &r) { return r.CodEmpresa(); });
}

std::shared_ptr<UParaproducao::TParaproducao> TParametrosBO::getParaProducao(const QString &pCodEmpresa)
{
    return PorEmpresa<UParaproducao::TParaproducao>(
        pCodEmpresa, "Falha ao buscar ParaProducao.",
        [c = Conexao()](const QString &e) {
            auto r = UParaproducaoDao::TParaproducaoDao(c).FRetorna(e);
            return r ? std::move(r) : std::make_unique<UParaproducao::TParaproducao>();
        },
        [](const UParaproducao::TParaproducao &r) { return r.Codempresa(); });
}

// --- read on every call ---

std::shared_ptr<UParaDiv::TParaDiv> TParametrosBO::getParaDiv(const QString &pParametro)
{
    std::shared_ptr<UParaDiv::TParaDiv> div(
        Le("Falha ao buscar ParaDiv.", [&] { return UParaDivDao::TParaDivDao(Conexao()).Retorna(pParametro); }));
    return div ? div : std::make_shared<UParaDiv::TParaDiv>();
}

std::shared_ptr<UParaDivEmp::TParaDivEmp> TParametrosBO::getParaDivEmp(const QString &pCodEmpresa,
                                                                       const QString &pParametro)
{
    return Le("Falha ao buscar ParaDivEmp.",
              [&] { return UParaDivEmpDao::TParaDivEmpDao(Conexao()).Retorna(pCodEmpresa, pParametro); });
}

std::shared_ptr<UParamsped::TParamsped> TParametrosBO::getParamsped(const QString &pCodempresa)
{
    return Le("Falha ao buscar Paramsped.",
              [&] { return UParamspedDao::TParamspedDao(Conexao()).FRetorna(pCodempresa); });
}

std::shared_ptr<UCamposobrigatorios::TCamposobrigatorios> TParametrosBO::getCamposObrigatorios(const QString &pRotina,
                                                                                               const QString &pCampo)
{
    std::shared_ptr<UCamposobrigatorios::TCamposobrigatorios> campo(Le("Falha ao buscar CamposObrigatorios.", [&] {
        return UCamposobrigatoriosDAO::TCamposobrigatoriosDAO(Conexao()).Retorna(pRotina, pCampo);
    }));
    return campo ? campo : std::make_shared<UCamposobrigatorios::TCamposobrigatorios>();
}

// --- record writers ---

void TParametrosBO::AlteraOuInsereParacad(const UParacad::TParacad &pParacad)
{
    UParacadDao::TParacadDao dao(Conexao());
    dao.FRetorna() ? dao.FUpdate(pParacad) : dao.FInsere(pParacad);
    Guarda(&TEstado::vParaCad, std::shared_ptr<UParacad::TParacad>(dao.FRetorna()));
}

void TParametrosBO::AlteraOuInsereParafat(const UParafat::TParafat &pParafat)
{
    UParafatDao::TParafatDao dao(Conexao());
    dao.FRetorna() ? dao.FUpdate(pParafat) : dao.FInsere(pParafat);
    Guarda(&TEstado::vParaFat, std::shared_ptr<UParafat::TParafat>(dao.FRetorna()));
}

void TParametrosBO::AlteraOuInsereParatlm(const UParatlm::TParatlm &pParatlm)
{
    UParatlmDao::TParatlmDao dao(Conexao());
    dao.FRetorna() ? dao.FUpdate(pParatlm) : dao.FInsere(pParatlm);
    Guarda(&TEstado::vParaTlm, std::shared_ptr<UParatlm::TParatlm>(dao.FRetorna()));
}

void TParametrosBO::AlteraOuInsereParaCxa(const UParacxa::TParacxa &pParaCxa)
{
    UParacxaDao::TParacxaDao dao(Conexao());
    dao.Retorna() ? dao.Update(pParaCxa) : dao.Insere(pParaCxa);
    Guarda(&TEstado::vParacxa, std::shared_ptr<UParacxa::TParacxa>(dao.Retorna()));
}

void TParametrosBO::AlteraOuInsereParaBan(const UParaban::TParabanco &pParaban)
{
    UParabanDAO::TParabanDAO dao(Conexao());
    dao.Retorna() ? dao.Update(pParaban) : dao.Insere(pParaban);
    Guarda(&TEstado::vParaban, std::shared_ptr<UParaban::TParabanco>(dao.Retorna()));
}

void TParametrosBO::AlteraOuInsereParaPDV(const UParapdv::TParapdv &pParaPdv)
{
    UParapdvDao::TParapdvDao dao(Conexao());
    dao.FRetorna() ? dao.FUpdate(pParaPdv) : dao.FInsere(pParaPdv);
    Guarda(&TEstado::vParapdv, std::shared_ptr<UParapdv::TParapdv>(dao.FRetorna()));
}

void TParametrosBO::AlteraOuInserePararec(const UPararec::TPararec &pPararec)
{
    UPararecDao::TPararecDao dao(Conexao());
    dao.FRetorna() ? dao.FUpdate(pPararec) : dao.FInsere(pPararec);
    Guarda(&TEstado::vPararec, std::shared_ptr<UPararec::TPararec>(dao.FRetorna()));
}

void TParametrosBO::AlteraOuInsereParamdav(UParamdav::TParamdav &pParamdav)
{
    const QString empresa = pParamdav.Codempresa();
    UParamdavDao::TParamdavDao dao(Conexao());
    dao.FRetorna(empresa) ? dao.FUpdate(pParamdav) : dao.FInsere(pParamdav);
    GuardaDaEmpresa(empresa, dao.FRetorna(empresa));
}

void TParametrosBO::AlteraOuInsereParafatEmp(const UParafatemp::TParafatemp &pParafatEmp)
{
    const QString empresa = pParafatEmp.Codempresa();
    UParafatempDAO::TParafatempDAO dao(Conexao());
    const auto existente = dao.Retorna(empresa);
    existente && !existente->Codempresa().isEmpty() ? dao.Update(pParafatEmp) : dao.Insere(pParafatEmp);
    std::shared_ptr<UParafatemp::TParafatemp> lido(dao.Retorna(empresa));
    GuardaDaEmpresa(empresa, lido && lido->Codempresa() == empresa ? lido : nullptr);
}

void TParametrosBO::AlteraOuInsereParamDavOrcamento(Model::ParamDavOrcamento::TParamDavOrcamento &pParamDavOrcamento)
{
    const QString empresa = pParamDavOrcamento.CodEmpresa();
    Dao::ParamDavOrcamento::TParamDavOrcamentoDAO dao(Conexao());
    dao.Retorna(empresa) ? dao.Update(pParamDavOrcamento) : dao.Insere(pParamDavOrcamento);
    GuardaDaEmpresa(empresa, std::shared_ptr<Model::ParamDavOrcamento::TParamDavOrcamento>(dao.Retorna(empresa)));
}

void TParametrosBO::AlteraOuInsereParaProducao(const UParaproducao::TParaproducao &pParaProducao)
{
    const QString empresa = pParaProducao.Codempresa();
    UParaproducaoDao::TParaproducaoDao dao(Conexao());
    dao.FRetorna(empresa) ? dao.FUpdate(pParaProducao) : dao.FInsere(pParaProducao);
    // Dropped, not re-read: the next request of that company reads what was written.
    GuardaDaEmpresa(empresa, std::shared_ptr<UParaproducao::TParaproducao>());
}

void TParametrosBO::AlteraOuInsereConfigPerfilImposto(
    UPerfilimposto_config::TPerfilimposto_config &pConfigPerfilImposto)
{
    UPerfilimposto_configDAO::TPerfilimposto_configDAO dao(Conexao());
    dao.Retorna(QString()) ? dao.Atualiza(pConfigPerfilImposto, QString()) : dao.Insere(pConfigPerfilImposto);
    Guarda(&TEstado::vConfigPerfilImposto, std::shared_ptr<UPerfilimposto_config::TPerfilimposto_config>());
}

bool TParametrosBO::AlteraOuInsereParaNfe(const UParanfe::TParanfe *pParaNfe)
{
    if (!pParaNfe)
        return false;
    try {
        const QString empresa = pParaNfe->Codempresa();
        UParanfeDao::TParanfeDao dao(Conexao());
        const auto existente = dao.FRetorna(empresa);
        const bool gravou =
            existente && !existente->Codempresa().isEmpty() ? dao.FUpdate(*pParaNfe) : dao.FInsere(*pParaNfe);
        std::shared_ptr<UParanfe::TParanfe> lido(dao.FRetorna(empresa));
        GuardaDaEmpresa(empresa, lido && lido->Codempresa() == empresa ? lido : nullptr);
        return gravou;
    } catch (const std::exception &e) {
        RelancaComClasse(e);
    }
}

// --- key/value and screen-field writers ---

void TParametrosBO::AlteraOuInsereParaDiv(const QString &pParametro, const QString &pTipo, const QVariant &pConteudo,
                                          Db::TConnection *pConexao)
{
    UParaDiv::TParaDiv div;
    div.setId_descricao(pParametro.toUpper());
    div.setTipo(pTipo.toUpper());
    const QString texto = TextoDe(pConteudo);
    const QString tipo = div.Tipo();
    if (tipo == QLatin1String("S"))
        div.setCampoString(texto.toUpper());
    else if (tipo == QLatin1String("C"))
        div.setCampoChar(texto.toUpper());
    else if (tipo == QLatin1String("D"))
        div.setCampoDate(Rtl::StrToDateTime(texto));
    else if (tipo == QLatin1String("F"))
        div.setCampoFloat(Rtl::StrToFloat(texto));
    else if (tipo == QLatin1String("I"))
        div.setCampoInteger(Rtl::StrToInt(texto));
    else if (tipo == QLatin1String("B"))
        div.setCampoBlob(texto.toUpper());
    UParaDivDao::TParaDivDao(ConexaoOuPadrao(pConexao)).AlteraOuInsere(div);
}

void TParametrosBO::AlteraOuInsereParaDivEmp(const QString &pCodEmpresa, const QString &pParametro,
                                             const QString &pTipo, const QVariant &pConteudo, const QString &pLegenda,
                                             int pUtilizaPainelRegras, Db::TConnection *pConexao, bool pUpperCase)
{
    UParaDivEmp::TParaDivEmp div;
    div.setId_CodEmpresa(pCodEmpresa.toUpper());
    div.setId_Descricao(pParametro.toUpper());
    div.setTipo(pTipo.toUpper());
    const QString texto = TextoDe(pConteudo);
    const QString tipo = div.Tipo();
    if (tipo == QLatin1String("S"))
        div.setCampoString(texto.toUpper());
    else if (tipo == QLatin1String("C"))
        div.setCampoChar(texto.toUpper());
    else if (tipo == QLatin1String("D"))
        div.setCampoDate(Rtl::StrToDate(texto));
    else if (tipo == QLatin1String("F"))
        div.setCampoFloat(Rtl::StrToFloat(texto));
    else if (tipo == QLatin1String("I"))
        div.setCampoInteger(Rtl::StrToInt(texto));
    else if (tipo == QLatin1String("B"))
        div.setCampoBlob(pUpperCase ? texto.toUpper() : texto);
    div.setLegenda(pLegenda);
    div.setUtiliza_Painel_Regras(pUtilizaPainelRegras);
    UParaDivEmpDao::TParaDivEmpDao(ConexaoOuPadrao(pConexao)).AlteraOuInsere(div);
}

void TParametrosBO::AlteraOuInsereCamposObrigatorios(const QString &pRotina, const QString &pCampo, int pObrigatorio)
{
    UCamposobrigatoriosDAO::TCamposobrigatoriosDAO dao(Conexao());
    const auto existente = dao.Retorna(pRotina.toUpper(), pCampo.toUpper());
    UCamposobrigatorios::TCamposobrigatorios campo;
    campo.setId(existente ? existente->Id() : 0);
    campo.setRotina(pRotina.toUpper());
    campo.setCampo(pCampo.toUpper());
    campo.setObrigatorio(pObrigatorio);
    dao.AlteraOuInsere(campo);
}

bool TParametrosBO::AlteraOuInsereUsuariosComAcessosACamposDeTela(
    const UCamposhabilitadosusuario::TColCamposhabilitadosusuario *pColCamposHabilitados)
{
    if (!pColCamposHabilitados)
        return false;
    try {
        Db::TConnection *conexao = Conexao();
        Db::TTransactionGuard transacao(*conexao);
        UCamposhabilitadosusuarioDao::TCamposhabilitadosusuarioDao dao(conexao);
        bool resultado = false;
        for (int i = 0; i < pColCamposHabilitados->Count(); ++i)
            resultado = dao.AlteraOuInsere(*pColCamposHabilitados->Retorna(i));
        transacao.Commit();
        return resultado;
    } catch (const std::exception &e) {
        RelancaComClasse(e,
                         QStringLiteral("Houve um problema ao atualizar/inserir controle de acessos por usuários.\r"));
    }
}

bool TParametrosBO::UsuarioTemPermissaoNoCampo(int pId, const QString &pUsuario)
{
    try {
        return UCamposhabilitadosusuarioDao::TCamposhabilitadosusuarioDao(Conexao()).UsuarioPodeEditarCampo(pId,
                                                                                                            pUsuario);
    } catch (const std::exception &e) {
        RelancaComClasse(e);
    }
}

} // namespace ParametrosBO
