#pragma once
// A user of the system: one row of CADUSUA, keyed by the login name.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCadusua {

// Text flags hold "S"/"N", integer flags 1/0; Boolean properties are kept as 1/0 in the table.
// The password stays in its stored decimal-code form and is never logged.
class TCadusua : public Rtl::TPersistent {
    RTL_CLASS(TCadusua, Rtl::TPersistent)
public:
    TCadusua() = default;
    // Blank instance for generic code: every value zero, empty or false.
    explicit TCadusua(Rtl::TBlank)
        : FImprimeRelOutrasFiliais(0), FInformaTaxaJurosPrevenda(false), FConsultaPedidosFaturados(false),
          FConsultaPedidosNaoFaturados(false)
    {
    }

    const QString &Usuario() const { return FUsuario; }
    void setUsuario(const QString &value) { FUsuario = value; }
    const QString &Senha() const { return FSenha; }
    void setSenha(const QString &value) { FSenha = value; }
    const QString &Nome() const { return FNome; }
    void setNome(const QString &value) { FNome = value; }
    const QString &Lotacao() const { return FLotacao; }
    void setLotacao(const QString &value) { FLotacao = value; }
    const QString &Cargo() const { return FCargo; }
    void setCargo(const QString &value) { FCargo = value; }
    const QString &Re() const { return FRe; }
    void setRe(const QString &value) { FRe = value; }
    const QString &Ramal() const { return FRamal; }
    void setRamal(const QString &value) { FRamal = value; }
    const QString &Departamento() const { return FDepartamento; }
    void setDepartamento(const QString &value) { FDepartamento = value; }
    const QString &Impressora() const { return FImpressora; }
    void setImpressora(const QString &value) { FImpressora = value; }
    const QString &Alfa() const { return FAlfa; }
    void setAlfa(const QString &value) { FAlfa = value; }
    const QString &Equipamento() const { return FEquipamento; }
    void setEquipamento(const QString &value) { FEquipamento = value; }
    const QString &Podemexerdata() const { return FPodemexerdata; }
    void setPodemexerdata(const QString &value) { FPodemexerdata = value; }
    const QString &Codvendedor() const { return FCodvendedor; }
    void setCodvendedor(const QString &value) { FCodvendedor = value; }
    const QString &Codempresa() const { return FCodempresa; }
    void setCodempresa(const QString &value) { FCodempresa = value; }
    const QString &Codcomprador() const { return FCodcomprador; }
    void setCodcomprador(const QString &value) { FCodcomprador = value; }
    const QString &Autorizaoc() const { return FAutorizaoc; }
    void setAutorizaoc(const QString &value) { FAutorizaoc = value; }
    const QString &Autorizasolic() const { return FAutorizasolic; }
    void setAutorizasolic(const QString &value) { FAutorizasolic = value; }
    const QString &Autorizadireta() const { return FAutorizadireta; }
    void setAutorizadireta(const QString &value) { FAutorizadireta = value; }
    const QString &Alteraprecoorc() const { return FAlteraprecoorc; }
    void setAlteraprecoorc(const QString &value) { FAlteraprecoorc = value; }
    double Percdescmax() const { return FPercdescmax; }
    void setPercdescmax(double value) { FPercdescmax = value; }
    double Percdescmaxcart() const { return FPercdescmaxcart; }
    void setPercdescmaxcart(double value) { FPercdescmaxcart = value; }
    int Prazomediomax() const { return FPrazomediomax; }
    void setPrazomediomax(int value) { FPrazomediomax = value; }
    const QString &Gerente() const { return FGerente; }
    void setGerente(const QString &value) { FGerente = value; }
    const QString &Tipospedidocancela() const { return FTipospedidocancela; }
    void setTipospedidocancela(const QString &value) { FTipospedidocancela = value; }
    const QString &Codopercautorizados() const { return FCodopercautorizados; }
    void setCodopercautorizados(const QString &value) { FCodopercautorizados = value; }
    const QString &Usuariosdescliq() const { return FUsuariosdescliq; }
    void setUsuariosdescliq(const QString &value) { FUsuariosdescliq = value; }
    const QString &Liberatroca() const { return FLiberatroca; }
    void setLiberatroca(const QString &value) { FLiberatroca = value; }
    const QString &Autorizalimcli() const { return FAutorizalimcli; }
    void setAutorizalimcli(const QString &value) { FAutorizalimcli = value; }
    double Percmaxdescliq() const { return FPercmaxdescliq; }
    void setPercmaxdescliq(double value) { FPercmaxdescliq = value; }
    const QString &Podebaixarcheque() const { return FPodebaixarcheque; }
    void setPodebaixarcheque(const QString &value) { FPodebaixarcheque = value; }
    const QString &Podeestornarcheque() const { return FPodeestornarcheque; }
    void setPodeestornarcheque(const QString &value) { FPodeestornarcheque = value; }
    const QString &Podealterarnumerodovoid() const { return FPodealterarnumerodovoid; }
    void setPodealterarnumerodovoid(const QString &value) { FPodealterarnumerodovoid = value; }
    int Tempoocioso() const { return FTempoocioso; }
    void setTempoocioso(int value) { FTempoocioso = value; }
    const QString &Precosaalterar() const { return FPrecosaalterar; }
    void setPrecosaalterar(const QString &value) { FPrecosaalterar = value; }
    const QString &Codperfilce() const { return FCodperfilce; }
    void setCodperfilce(const QString &value) { FCodperfilce = value; }
    const QString &Tpvendaautorizados() const { return FTpvendaautorizados; }
    void setTpvendaautorizados(const QString &value) { FTpvendaautorizados = value; }
    const QString &Ativo() const { return FAtivo; }
    void setAtivo(const QString &value) { FAtivo = value; }
    const QString &Acessasomatoria() const { return FAcessasomatoria; }
    void setAcessasomatoria(const QString &value) { FAcessasomatoria = value; }
    const QString &Alteraprecolaudoassis() const { return FAlteraprecolaudoassis; }
    void setAlteraprecolaudoassis(const QString &value) { FAlteraprecolaudoassis = value; }
    const QString &Alteradescprodorc() const { return FAlteradescprodorc; }
    void setAlteradescprodorc(const QString &value) { FAlteradescprodorc = value; }
    const QString &Digital1() const { return FDigital1; }
    void setDigital1(const QString &value) { FDigital1 = value; }
    const QString &Digital2() const { return FDigital2; }
    void setDigital2(const QString &value) { FDigital2 = value; }
    const QString &Digital3() const { return FDigital3; }
    void setDigital3(const QString &value) { FDigital3 = value; }
    const QString &Imprimevendaaprazo() const { return FImprimevendaaprazo; }
    void setImprimevendaaprazo(const QString &value) { FImprimevendaaprazo = value; }
    const QString &Tpvendaautorizadosorc() const { return FTpvendaautorizadosorc; }
    void setTpvendaautorizadosorc(const QString &value) { FTpvendaautorizadosorc = value; }
    int Aprovaconferenciaoc() const { return FAprovaconferenciaoc; }
    void setAprovaconferenciaoc(int value) { FAprovaconferenciaoc = value; }
    const QString &Naoalteraouexclui() const { return FNaoalteraouexclui; }
    void setNaoalteraouexclui(const QString &value) { FNaoalteraouexclui = value; }
    const QString &Exibetelaboasvindas() const { return FExibetelaboasvindas; }
    void setExibetelaboasvindas(const QString &value) { FExibetelaboasvindas = value; }
    const QString &Ordenamenu() const { return FOrdenamenu; }
    void setOrdenamenu(const QString &value) { FOrdenamenu = value; }
    Rtl::TDateTime Version() const { return FVersion; }
    void setVersion(Rtl::TDateTime value) { FVersion = value; }
    int HabilitaPrecodeCustoOrdProd() const { return FHabilitaPrecodeCustoOrdProd; }
    void setHabilitaPrecodeCustoOrdProd(int value) { FHabilitaPrecodeCustoOrdProd = value; }
    int CancelaFaturamentoAposPrazo() const { return FCancelaFaturamentoAposPrazo; }
    void setCancelaFaturamentoAposPrazo(int value) { FCancelaFaturamentoAposPrazo = value; }
    int IdUsuarioJava() const { return FIdUsuarioJava; }
    void setIdUsuarioJava(int value) { FIdUsuarioJava = value; }
    int PermissaoListaClientes() const { return FPermissaoListaClientes; }
    void setPermissaoListaClientes(int value) { FPermissaoListaClientes = value; }
    int CodigoAleatorio() const { return FCodigoAleatorio; }
    void setCodigoAleatorio(int value) { FCodigoAleatorio = value; }
    int NivelPermissaoPesquisa() const { return FNivelPermissaoPesquisa; }
    void setNivelPermissaoPesquisa(int value) { FNivelPermissaoPesquisa = value; }
    double PercMaxDescCheckout() const { return FPercMaxDescCheckout; }
    void setPercMaxDescCheckout(double value) { FPercMaxDescCheckout = value; }
    bool ExcluirItemDAV() const { return FExcluirItemDAV; }
    void setExcluirItemDAV(bool value) { FExcluirItemDAV = value; }
    bool FaturarDAV() const { return FFaturarDAV; }
    void setFaturarDAV(bool value) { FFaturarDAV = value; }
    bool GravarDAV() const { return FGravarDAV; }
    void setGravarDAV(bool value) { FGravarDAV = value; }
    bool PesqClienteCPFCNPJ() const { return FPesqClienteCPFCNPJ; }
    void setPesqClienteCPFCNPJ(bool value) { FPesqClienteCPFCNPJ = value; }
    int AlteraPrecoCustoVendaManual() const { return FAlteraPrecoCustoVendaManual; }
    void setAlteraPrecoCustoVendaManual(int value) { FAlteraPrecoCustoVendaManual = value; }
    bool AlteraTPOImpostosPrevenda() const { return FAlteraTPOImpostosPrevenda; }
    void setAlteraTPOImpostosPrevenda(bool value) { FAlteraTPOImpostosPrevenda = value; }
    bool BaixaNegativacaoCliente() const { return FBaixaNegativacaoCliente; }
    void setBaixaNegativacaoCliente(bool value) { FBaixaNegativacaoCliente = value; }
    bool Consultaclienteporcpfcnpj() const { return FConsultaclienteporcpfcnpj; }
    void setConsultaclienteporcpfcnpj(bool value) { FConsultaclienteporcpfcnpj = value; }
    int Liberanfdevolucaocomdiferenca() const { return FLiberanfdevolucaocomdiferenca; }
    void setLiberanfdevolucaocomdiferenca(int value) { FLiberanfdevolucaocomdiferenca = value; }
    bool PermissaoAbaPreco() const { return FPermissaoAbaPreco; }
    void setPermissaoAbaPreco(bool value) { FPermissaoAbaPreco = value; }
    int ImprimeRelOutrasFiliais() const { return FImprimeRelOutrasFiliais; }
    void setImprimeRelOutrasFiliais(int value) { FImprimeRelOutrasFiliais = value; }
    const QString &TpvendaAutCheckout() const { return FTpvendaAutCheckout; }
    void setTpvendaAutCheckout(const QString &value) { FTpvendaAutCheckout = value; }
    const QString &TpLancBancario() const { return FTpLancBancario; }
    void setTpLancBancario(const QString &value) { FTpLancBancario = value; }
    bool EstornaPagtoDigital() const { return FEstornaPagtoDigital; }
    void setEstornaPagtoDigital(bool value) { FEstornaPagtoDigital = value; }
    int Baixa_Credito_Fornecedor() const { return FBaixa_Credito_Fornecedor; }
    void setBaixa_Credito_Fornecedor(int value) { FBaixa_Credito_Fornecedor = value; }
    int Estorna_Credito_Fornecedor() const { return FEstorna_Credito_Fornecedor; }
    void setEstorna_Credito_Fornecedor(int value) { FEstorna_Credito_Fornecedor = value; }
    int AlteraTipoDocReceberPrevenda() const { return FAlteraTipoDocReceberPrevenda; }
    void setAlteraTipoDocReceberPrevenda(int value) { FAlteraTipoDocReceberPrevenda = value; }
    bool InformaTaxaJurosPrevenda() const { return FInformaTaxaJurosPrevenda; }
    void setInformaTaxaJurosPrevenda(bool value) { FInformaTaxaJurosPrevenda = value; }
    bool AcessarRentabilidadePrevenda() const { return FAcessarRentabilidadePrevenda; }
    void setAcessarRentabilidadePrevenda(bool value) { FAcessarRentabilidadePrevenda = value; }
    bool ConsultaPedidosFaturados() const { return FConsultaPedidosFaturados; }
    void setConsultaPedidosFaturados(bool value) { FConsultaPedidosFaturados = value; }
    bool ConsultaPedidosNaoFaturados() const { return FConsultaPedidosNaoFaturados; }
    void setConsultaPedidosNaoFaturados(bool value) { FConsultaPedidosNaoFaturados = value; }
    int Alerta_Devolucao_Entrega() const { return FAlerta_Devolucao_Entrega; }
    void setAlerta_Devolucao_Entrega(int value) { FAlerta_Devolucao_Entrega = value; }
    bool ExibeStatusZudidiZiv() const { return FExibeStatusZudidiZiv; }
    void setExibeStatusZudidiZiv(bool value) { FExibeStatusZudidiZiv = value; }
    bool AgendaEnvioXML() const { return FAgendaEnvioXML; }
    void setAgendaEnvioXML(bool value) { FAgendaEnvioXML = value; }
    bool DisparaEnvioXML() const { return FDisparaEnvioXML; }
    void setDisparaEnvioXML(bool value) { FDisparaEnvioXML = value; }
    int AlteraOperacaoPreVenda() const { return FAlteraOperacaoPreVenda; }
    void setAlteraOperacaoPreVenda(int value) { FAlteraOperacaoPreVenda = value; }

private:
    QString FUsuario;
    QString FSenha;
    QString FNome;
    QString FLotacao;
    QString FCargo;
    QString FRe;
    QString FRamal;
    QString FDepartamento;
    QString FImpressora;
    QString FAlfa;
    QString FEquipamento;
    QString FPodemexerdata;
    QString FCodvendedor;
    QString FCodempresa;
    QString FCodcomprador;
    QString FAutorizaoc;
    QString FAutorizasolic;
    QString FAutorizadireta;
    QString FAlteraprecoorc;
    double FPercdescmax = 0.0;
    double FPercdescmaxcart = 0.0;
    int FPrazomediomax = 0;
    QString FGerente;
    QString FTipospedidocancela;
    QString FCodopercautorizados;
    QString FUsuariosdescliq;
    QString FLiberatroca;
    QString FAutorizalimcli;
    double FPercmaxdescliq = 0.0;
    QString FPodebaixarcheque;
    QString FPodeestornarcheque;
    QString FPodealterarnumerodovoid;
    int FTempoocioso = 0;
    QString FPrecosaalterar;
    QString FCodperfilce;
    QString FTpvendaautorizados;
    QString FAtivo;
    QString FAcessasomatoria;
    QString FAlteraprecolaudoassis;
    QString FAlteradescprodorc;
    QString FDigital1;
    QString FDigital2;
    QString FDigital3;
    QString FImprimevendaaprazo;
    QString FTpvendaautorizadosorc;
    int FAprovaconferenciaoc = 0;
    QString FNaoalteraouexclui;
    QString FExibetelaboasvindas;
    QString FOrdenamenu;
    Rtl::TDateTime FVersion;
    int FHabilitaPrecodeCustoOrdProd = 0;
    int FCancelaFaturamentoAposPrazo = 0;
    int FIdUsuarioJava = 0;
    int FPermissaoListaClientes = 0;
    int FCodigoAleatorio = 0;
    int FNivelPermissaoPesquisa = 0;
    double FPercMaxDescCheckout = 0.0;
    bool FExcluirItemDAV = false;
    bool FFaturarDAV = false;
    bool FGravarDAV = false;
    bool FPesqClienteCPFCNPJ = false;
    int FAlteraPrecoCustoVendaManual = 0;
    bool FAlteraTPOImpostosPrevenda = false;
    bool FBaixaNegativacaoCliente = false;
    bool FConsultaclienteporcpfcnpj = false;
    int FLiberanfdevolucaocomdiferenca = 0;
    bool FPermissaoAbaPreco = false;
    int FImprimeRelOutrasFiliais = 1;
    QString FTpvendaAutCheckout;
    QString FTpLancBancario;
    bool FEstornaPagtoDigital = false;
    int FBaixa_Credito_Fornecedor = 0;
    int FEstorna_Credito_Fornecedor = 0;
    int FAlteraTipoDocReceberPrevenda = 0;
    bool FInformaTaxaJurosPrevenda = true;
    bool FAcessarRentabilidadePrevenda = false;
    bool FConsultaPedidosFaturados = true;
    bool FConsultaPedidosNaoFaturados = true;
    int FAlerta_Devolucao_Entrega = 0;
    bool FExibeStatusZudidiZiv = false;
    bool FAgendaEnvioXML = false;
    bool FDisparaEnvioXML = false;
    int FAlteraOperacaoPreVenda = 0;
};

using PCadusua = std::shared_ptr<TCadusua>;

// A list of users; it shares its records with whoever else holds them.
class TColCadusua : public Rtl::TObjectList<TCadusua> {
    RTL_CLASS(TColCadusua, Rtl::TObjectList<TCadusua>)
public:
    const PCadusua &FRetorna(int pIndex) const { return Items(pIndex); }
    int PAdiciona(PCadusua pObjCadusua) { return Add(std::move(pObjCadusua)); }
};

} // namespace UCadusua
