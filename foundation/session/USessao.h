#pragma once
// The process-wide session: the logged company and user, the movement date, the system the process runs
// as, the user's access level per form and a few facts about the machine. The programs' start-up fills
// it; everything else reads it.
#include "foundation/registers/UNivelAcesso.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UFiliais {
class TFiliais;
class TColFiliais;
} // namespace UFiliais
namespace UCadusua {
class TCadusua;
}
namespace Rtl {
class TStringList;
}

namespace USessao {

// The systems of the suite as the session knows them. Not the ordinals of Util::Enum::TSistemaPlovant:
// this table has its own order and acronyms.
enum class TSistema : int {
    Faturamento,         // FAT
    CupomFiscal,         // ECF
    NFCe,                // NFC
    NFSe,                // NFS
    Checkout,            // QDX
    Dorvane,             // DRL
    ContasReceber,       // REC
    ContasPagar,         // PAG
    Tesouraria,          // TES
    Compras,             // CMP (also accepted as COM)
    Estoque,             // EST
    Producao,            // PRD
    Contabilidade,       // CTB
    EscritaFiscal,       // EFS
    OrdemServico,        // OSV
    Frota,               // FRT
    FolhaPagamento,      // FOL
    Patrimonio,          // PAT
    Relacionamento,      // CRM
    Gerencial,           // GER
    ForcaVendas,         // FVD
    VendasDistribuicao,  // VD2
    PedidosNotas,        // PNF
    CTe,                 // CTE
    MDFe,                // MDF
    ConciliacaoBancaria, // CBC, no display name
    ConciliacaoCartoes,  // CCT, no display name
    Utilitarios,         // accepted as UTL, gives no acronym back
    Indefinido
};

// Acronym and display name of a system; empty text for those that have none.
QString SiglaSistema(TSistema pSistema);
QString NomeDoSistema(TSistema pSistema);
// The system of an acronym (exact, case-sensitive); Indefinido when the acronym is unknown.
TSistema SistemaDaSigla(const QString &pSigla);

// Which modules of the suite the installation has; nothing sets them, so they stay false.
class TLinks : public Rtl::TPersistent {
    RTL_CLASS(TLinks, Rtl::TPersistent)
public:
    RTL_PROPERTY(bool, NFC)
    RTL_PROPERTY(bool, NFe)
    RTL_PROPERTY(bool, OS)
    RTL_PROPERTY(bool, ITB)
    RTL_PROPERTY(bool, NFSe)
    RTL_PROPERTY(bool, CTe)
    RTL_PROPERTY(bool, MDFe)
    RTL_PROPERTY(bool, SAT)
    RTL_PROPERTY(bool, ECF)
    RTL_PROPERTY(bool, TEF)
    RTL_PROPERTY(bool, PAF)
    RTL_PROPERTY(bool, SPED)
    RTL_PROPERTY(bool, Sintegra)
    RTL_PROPERTY(bool, BlocoX)
    RTL_PROPERTY(bool, Contabil)
    RTL_PROPERTY(bool, Fiscal)
    RTL_PROPERTY(bool, Financeiro)
    RTL_PROPERTY(bool, Estoque)
    RTL_PROPERTY(bool, Compras)
    RTL_PROPERTY(bool, Producao)
    RTL_PROPERTY(bool, Frota)
    RTL_PROPERTY(bool, Folha)
    RTL_PROPERTY(bool, Patrimonio)
    RTL_PROPERTY(bool, CRM)
    RTL_PROPERTY(bool, Ecommerce)
    RTL_PROPERTY(bool, ConciliacaoBancaria)
    RTL_PROPERTY(bool, ConciliacaoCartoes)
    RTL_PROPERTY(bool, Boleto)
    RTL_PROPERTY(bool, PIX)
    RTL_PROPERTY(bool, CarteiraDigital)
    RTL_PROPERTY(bool, Balanca)
    RTL_PROPERTY(bool, Farmacia)
    RTL_PROPERTY(bool, Posto)
    RTL_PROPERTY(bool, Otica)
    RTL_PROPERTY(bool, ForcaVendas)
};

// Process ids of the companion programs this process started (0 when none), and the core routines
// started per form ("form=pid" lines).
class TProcessos {
public:
    TProcessos();
    ~TProcessos();
    TProcessos(const TProcessos &) = delete;
    TProcessos &operator=(const TProcessos &) = delete;

    quint32 CTe() const { return FCTe; }
    void setCTe(quint32 v) { FCTe = v; }
    quint32 MDFe() const { return FMDFe; }
    void setMDFe(quint32 v) { FMDFe = v; }
    quint32 ConciliacaoBancaria() const { return FConciliacaoBancaria; }
    void setConciliacaoBancaria(quint32 v) { FConciliacaoBancaria = v; }
    quint32 ConciliacaoCartoes() const { return FConciliacaoCartoes; }
    void setConciliacaoCartoes(quint32 v) { FConciliacaoCartoes = v; }
    quint32 LiquidacaoCartoes() const { return FLiquidacaoCartoes; }
    void setLiquidacaoCartoes(quint32 v) { FLiquidacaoCartoes = v; }
    Rtl::TStringList &Core() const { return *FCore; }

    // The process id kept for that form; 0 when the form is absent or its value is not a number.
    quint32 getCoreProcess(const QString &pForm) const;

private:
    quint32 FCTe = 0;
    quint32 FMDFe = 0;
    quint32 FConciliacaoBancaria = 0;
    quint32 FConciliacaoCartoes = 0;
    quint32 FLiquidacaoCartoes = 0;
    std::unique_ptr<Rtl::TStringList> FCore;
};

class TSessao {
public:
    static TSessao &getInstancia();
    static TSessao &get() { return getInstancia(); }
    // Frees the session, as the end of the process does (tests start each case afresh with it).
    static void Finaliza();

    ~TSessao();
    TSessao(const TSessao &) = delete;
    TSessao &operator=(const TSessao &) = delete;

    // The company of that code; none is logged when the code names no company.
    void DefineFilialLogada(const QString &pCodEmpresa);
    void DefineColecaoFilial();
    // The user of that login (none when the login is unknown); a failed read keeps the previous user.
    void DefineUsuarioLogado(const QString &pUsuario);
    void DefineDataMovimento(Rtl::TDateTime pDataMov);
    // "1", "2", "3": consult, include/alter, total; anything else no access. One entry per form name
    // (case-insensitive), moved to the end on each definition.
    void DefineNivelAcesso(const QString &pNivel, const QString &pNomeForm);
    void DefineSistema(const QString &pSigla);
    void DefineNomeEmpresa(const QString &pNome);
    void DefineVersaoSoftware(const QString &pVersao);
    void DefineCodClienteKVL(const QString &pCodigo) { vCodClienteKVL = pCodigo; }
    const QString &CodClienteKVL() const { return vCodClienteKVL; }
    void setCodClienteKVL(const QString &pCodigo) { vCodClienteKVL = pCodigo; }

    bool VerificaFilialLogada() const { return vFilialLogada != nullptr; }
    // Total for the login "ADMIN" when pPermiteAdmin; else the level recorded for the form.
    UNivelAcesso::TTpNivelAcesso NivelDeAcesso(const QString &pForm, bool pPermiteAdmin);
    void limpaAcessos();
    // Login name of the user running the process.
    QString UsuarioLogadoWindows() const;

    // Raise when nothing was defined.
    UFiliais::TFiliais &Filial() const;
    UCadusua::TCadusua &Usuario() const;
    UNivelAcesso::TColNivelAcesso &NiveisAcesso() const;
    // The list as last loaded; null before DefineColecaoFilial or when there are no companies.
    UFiliais::TColFiliais *ColFilial() const { return vColFilial.get(); }
    // The objects themselves, for callers that keep them beyond a later Define.
    const std::shared_ptr<UFiliais::TFiliais> &FilialLogada() const { return vFilialLogada; }
    const std::shared_ptr<UCadusua::TCadusua> &UsuarioLogado() const { return vUsuarioLogado; }

    // Today, kept, when no date was defined.
    Rtl::TDateTime DataMov();
    // Year of the stored date, today not substituted (1899 for none).
    int AnoBase() const;
    // CURRENT_TIMESTAMP of the database server.
    Rtl::TDateTime DataServidor() const;

    TSistema ESistema() const { return vSistema; }
    QString Sistema() const { return SiglaSistema(vSistema); }
    QString NomeSistema() const { return NomeDoSistema(vSistema); }
    const QString &Empresa() const { return vEmpresa; }
    const QString &VersaoSoftware() const { return vVersaoSoftware; }
    TLinks &Links() const { return *vLinks; }
    TProcessos &Processos() const { return *vProcessos; }
    // "empresa/code-name" for the main menu's title; empty when no company is logged.
    QString TextoMenu() const;

    // Read once and kept.
    QString NomeComputador();
    QString SerialHD();
    // A random 30-character mark made on first use; marks the orders and DAVs this session holds.
    QString HashMaquina();
    // PreVenda.ini beside the program, [fDavConf] SERIALTERMINALPOS; read on every call.
    QString SerialTerminalPOS() const;

    // The readers under the names other modules use.
    UFiliais::TFiliais &RetornaFilial() const { return Filial(); }
    UFiliais::TFiliais &GetFilial() const { return Filial(); }
    UCadusua::TCadusua &RetornaUsuario() const { return Usuario(); }
    QString RetornaSistema() const { return Sistema(); }
    QString RetornaSerialHD() { return SerialHD(); }
    const QString &RetornaEmpresa() const { return vEmpresa; }

private:
    TSessao();

    std::shared_ptr<UFiliais::TFiliais> vFilialLogada;
    std::unique_ptr<UFiliais::TColFiliais> vColFilial;
    QString vEmpresa;
    Rtl::TDateTime vDataMov;
    std::shared_ptr<UCadusua::TCadusua> vUsuarioLogado;
    std::unique_ptr<UNivelAcesso::TColNivelAcesso> vNiveisAcesso;
    TSistema vSistema = TSistema::Faturamento;
    QString vVersaoSoftware;
    std::unique_ptr<TLinks> vLinks;
    QString vNomeComputador;
    QString vHashMaquina;
    QString vSerialHD;
    QString vCodClienteKVL;
    std::unique_ptr<TProcessos> vProcessos;
};

} // namespace USessao
