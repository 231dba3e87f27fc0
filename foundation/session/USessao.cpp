#include "foundation/session/USessao.h"
#include "foundation/connection/Util.Conexao.h"
#include "foundation/helpers/Util.Funcoes.h"
#include "foundation/registers/FilialBO.h"
#include "foundation/registers/UCadusua.h"
#include "foundation/registers/UFiliais.h"
#include "foundation/registers/UsuarioBO.h"
#include "foundation/web/uThreadDataAnalyticsRest.h"
#include "platform/db/Db.h"
#include "platform/os/Machine.h"
#include "platform/os/Os.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/IniFiles.h"
#include "platform/rtl/SysUtils.h"
#include <iterator>

namespace USessao {

using UNivelAcesso::TColNivelAcesso;
using UNivelAcesso::TTpNivelAcesso;

namespace {

struct TLinhaSistema {
    TSistema Sistema;
    const char *Sigla; // empty: no acronym given back
    const char *Nome;  // UTF-8; empty: no display name
};

constexpr TLinhaSistema kSistemas[] = {
    {TSistema::Faturamento, "FAT", "Faturamento"},
    {TSistema::CupomFiscal, "ECF", "Cupom Fiscal"},
    {TSistema::NFCe, "NFC", "NFC-e"},
    {TSistema::NFSe, "NFS", "NFS-e"},
    {TSistema::Checkout, "QDX", "Checkout"},
    {TSistema::Dorvane, "DRL", "Dorvane"},
    {TSistema::ContasReceber, "REC", "Contas a Receber"},
    {TSistema::ContasPagar, "PAG", "Contas a Pagar"},
    {TSistema::Tesouraria, "TES", "Tesouraria"},
    {TSistema::Compras, "CMP", "Compras"},
    {TSistema::Estoque, "EST", "Estoque"},
    {TSistema::Producao, "PRD", "Produção"},
    {TSistema::Contabilidade, "CTB", "Contabilidade"},
    {TSistema::EscritaFiscal, "EFS", "Escrita Fiscal"},
    {TSistema::OrdemServico, "OSV", "Ordem de Serviço"},
    {TSistema::Frota, "FRT", "Frota"},
    {TSistema::FolhaPagamento, "FOL", "Folha de Pagamento"},
    {TSistema::Patrimonio, "PAT", "Patrimônio"},
    {TSistema::Relacionamento, "CRM", "Relacionamento com Clientes"},
    {TSistema::Gerencial, "GER", "Gerencial"},
    {TSistema::ForcaVendas, "FVD", "Força de Vendas"},
    {TSistema::VendasDistribuicao, "VD2", "Vendas e Distribuição"},
    {TSistema::PedidosNotas, "PNF", "Pedidos e Notas Fiscais"},
    {TSistema::CTe, "CTE", "CT-e"},
    {TSistema::MDFe, "MDF", "MDF-e"},
    {TSistema::ConciliacaoBancaria, "CBC", ""},
    {TSistema::ConciliacaoCartoes, "CCT", ""},
    {TSistema::Utilitarios, "", "Utilitários"},
    {TSistema::Indefinido, "", ""},
};
static_assert(std::size(kSistemas) == 29);

// Acronyms accepted on input besides those given back.
struct TSiglaEntrada {
    const char *Sigla;
    TSistema Sistema;
};
constexpr TSiglaEntrada kSiglasExtras[] = {
    {"UTL", TSistema::Utilitarios}, {"COM", TSistema::Compras}, // older acronym of the purchasing module
};

const TLinhaSistema *LinhaDe(TSistema pSistema)
{
    for (const auto &linha : kSistemas)
        if (linha.Sistema == pSistema)
            return &linha;
    return nullptr;
}

std::unique_ptr<TSessao> &Instancia()
{
    static std::unique_ptr<TSessao> instancia;
    return instancia;
}

[[noreturn]] void Falha(const QString &pTexto, const std::exception &e)
{
    throw Rtl::Exception(pTexto + u'\r' + Rtl::ExceptionMessage(e));
}

} // namespace

QString SiglaSistema(TSistema pSistema)
{
    const TLinhaSistema *linha = LinhaDe(pSistema);
    return linha ? QString::fromLatin1(linha->Sigla) : QString();
}

QString NomeDoSistema(TSistema pSistema)
{
    const TLinhaSistema *linha = LinhaDe(pSistema);
    return linha ? QString::fromUtf8(linha->Nome) : QString();
}

TSistema SistemaDaSigla(const QString &pSigla)
{
    if (pSigla.isEmpty())
        return TSistema::Indefinido;
    for (const auto &linha : kSistemas)
        if (pSigla == QLatin1String(linha.Sigla))
            return linha.Sistema;
    for (const auto &extra : kSiglasExtras)
        if (pSigla == QLatin1String(extra.Sigla))
            return extra.Sistema;
    return TSistema::Indefinido;
}

RTL_PUBLISHED(TLinks, NFC, NFe, OS, ITB, NFSe, CTe, MDFe, SAT, ECF, TEF, PAF, SPED, Sintegra, BlocoX, Contabil, Fiscal,
              Financeiro, Estoque, Compras, Producao, Frota, Folha, Patrimonio, CRM, Ecommerce, ConciliacaoBancaria,
              ConciliacaoCartoes, Boleto, PIX, CarteiraDigital, Balanca, Farmacia, Posto, Otica, ForcaVendas)

// ---- TProcessos ----

TProcessos::TProcessos() : FCore(std::make_unique<Rtl::TStringList>())
{
}

TProcessos::~TProcessos() = default;

quint32 TProcessos::getCoreProcess(const QString &pForm) const
{
    if (FCore->IndexOfName(pForm) < 0)
        return 0;
    bool ok = false;
    const quint32 pid = FCore->Values(pForm).trimmed().toUInt(&ok);
    return ok ? pid : 0;
}

// ---- TSessao ----

TSessao::TSessao() : vLinks(std::make_unique<TLinks>()), vProcessos(std::make_unique<TProcessos>())
{
    // The usage analytics names the logged company; without one its event is dropped.
    uThreadDataAnalyticsRest::TThreadDataAnalyticsRest::setFonteEmpresa([] {
        const UFiliais::TFiliais &filial = TSessao::get().Filial();
        return uThreadDataAnalyticsRest::TEmpresaLogada{filial.Cgc(), filial.Nomeempresa()};
    });
}

TSessao::~TSessao() = default;

TSessao &TSessao::getInstancia()
{
    auto &instancia = Instancia();
    if (!instancia)
        instancia.reset(new TSessao());
    return *instancia;
}

void TSessao::Finaliza()
{
    if (!Instancia())
        return;
    uThreadDataAnalyticsRest::TThreadDataAnalyticsRest::setFonteEmpresa({});
    Instancia().reset();
}

void TSessao::DefineFilialLogada(const QString &pCodEmpresa)
{
    vFilialLogada.reset();
    try {
        vFilialLogada = FilialBO::TFilialBO::getInstancia().RetornaFilial(pCodEmpresa);
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao definir a filial logada."), e);
    }
}

void TSessao::DefineColecaoFilial()
{
    vColFilial.reset();
    try {
        vColFilial = FilialBO::TFilialBO::getInstancia().RetornaListaFiliais();
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao definir a coleção de filial."), e);
    }
}

void TSessao::DefineUsuarioLogado(const QString &pUsuario)
{
    try {
        vUsuarioLogado = UsuarioBO::TUsuarioBO::getInstancia().RetornaUsuario(pUsuario);
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Falha ao definir usuário logado."), e);
    }
}

void TSessao::DefineDataMovimento(Rtl::TDateTime pDataMov)
{
    vDataMov = pDataMov;
}

void TSessao::DefineNivelAcesso(const QString &pNivel, const QString &pNomeForm)
{
    if (!vNiveisAcesso)
        vNiveisAcesso = std::make_unique<TColNivelAcesso>();

    TTpNivelAcesso nivel = UNivelAcesso::tnNenhum;
    switch (Rtl::StrToIntDef(pNivel, 0)) {
    case 1: nivel = UNivelAcesso::tnConsulta; break;
    case 2: nivel = UNivelAcesso::tnIncAlt; break;
    case 3: nivel = UNivelAcesso::tnTotal; break;
    default: break;
    }

    const UNivelAcesso::PNivelAcesso entrada = vNiveisAcesso->Retorna(pNomeForm);
    entrada->setNivel(nivel);
    vNiveisAcesso->Exclui(entrada);
    vNiveisAcesso->Adiciona(entrada);
}

void TSessao::DefineSistema(const QString &pSigla)
{
    vSistema = SistemaDaSigla(pSigla);
}

void TSessao::DefineNomeEmpresa(const QString &pNome)
{
    vEmpresa = pNome;
}

void TSessao::DefineVersaoSoftware(const QString &pVersao)
{
    vVersaoSoftware = pVersao;
}

TTpNivelAcesso TSessao::NivelDeAcesso(const QString &pForm, bool pPermiteAdmin)
{
    TColNivelAcesso &niveis = NiveisAcesso();
    // ADMIN's pass holds only while its user row is active.
    if (pPermiteAdmin && Usuario().Usuario() == QLatin1String("ADMIN") && Usuario().Ativo() == QLatin1String("S"))
        return UNivelAcesso::tnTotal;
    return niveis.Retorna(pForm)->Nivel();
}

void TSessao::limpaAcessos()
{
    vNiveisAcesso.reset();
}

QString TSessao::UsuarioLogadoWindows() const
{
    // The original read it into a buffer of 250 characters.
    return Os::LoggedUserName().left(249);
}

UFiliais::TFiliais &TSessao::Filial() const
{
    if (!vFilialLogada)
        throw Rtl::Exception(QStringLiteral("Filial Logada não definida."));
    return *vFilialLogada;
}

UCadusua::TCadusua &TSessao::Usuario() const
{
    if (!vUsuarioLogado)
        throw Rtl::Exception(QStringLiteral("Usuário logado não definido."));
    return *vUsuarioLogado;
}

TColNivelAcesso &TSessao::NiveisAcesso() const
{
    if (!vNiveisAcesso)
        throw Rtl::Exception(QStringLiteral("Níveis de acesso do usuário não definidos."));
    return *vNiveisAcesso;
}

Rtl::TDateTime TSessao::DataMov()
{
    if (vDataMov.Value() == 0)
        vDataMov = Rtl::Date();
    return vDataMov;
}

int TSessao::AnoBase() const
{
    int ano = 0, mes = 0, dia = 0;
    Rtl::DecodeDate(vDataMov, ano, mes, dia);
    return ano;
}

Rtl::TDateTime TSessao::DataServidor() const
{
    Db::TQuery q(Util::Conexao::TConexao::get().getConn());
    q.SQL().setText(QStringLiteral("SELECT CURRENT_TIMESTAMP DATASERVIDOR FROM RDB$DATABASE"));
    q.Open();
    return q.FieldByName(QStringLiteral("DATASERVIDOR")).AsDateTime();
}

QString TSessao::TextoMenu() const
{
    try {
        const UFiliais::TFiliais &filial = Filial();
        return vEmpresa + u'/' + filial.Codempresa() + u'-' + filial.Nomeempresa();
    } catch (const std::exception &) {
        return QString();
    }
}

QString TSessao::NomeComputador()
{
    if (vNomeComputador.isEmpty())
        vNomeComputador = Util::Funcoes::TFuncoes::get().NomeComputador();
    return vNomeComputador;
}

QString TSessao::SerialHD()
{
    if (vSerialHD.isEmpty())
        vSerialHD = Util::Funcoes::TFuncoes::get().SerialNumHd();
    return vSerialHD;
}

QString TSessao::HashMaquina()
{
    if (Rtl::Trim(vHashMaquina).isEmpty())
        vHashMaquina = Util::Funcoes::TFuncoes::get().GeraStringHash(30, 0);
    return vHashMaquina;
}

QString TSessao::SerialTerminalPOS() const
{
    const Rtl::TIniFile ini(Os::ProgramDir() + QStringLiteral("PreVenda.ini"));
    return ini.ReadString(QStringLiteral("fDavConf"), QStringLiteral("SERIALTERMINALPOS"), QString());
}

} // namespace USessao
