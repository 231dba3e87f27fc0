#pragma once
// A company (branch) of the installation, one row of FILIAIS, with its city and state; and the list of companies.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCidades {
class TCidades;
}
namespace UEstados {
class TEstados;
}

namespace UFiliais {

// An object the record owns: a copy of the record gets a copy of it.
template <typename T> class TObjetoProprio {
public:
    TObjetoProprio() = default;
    TObjetoProprio(std::shared_ptr<T> p) : FObj(std::move(p)) {}
    TObjetoProprio(const TObjetoProprio &o) : FObj(o.FObj ? std::make_shared<T>(*o.FObj) : nullptr) {}
    TObjetoProprio &operator=(const TObjetoProprio &o)
    {
        if (this != &o)
            FObj = o.FObj ? std::make_shared<T>(*o.FObj) : nullptr;
        return *this;
    }
    TObjetoProprio &operator=(std::shared_ptr<T> p)
    {
        FObj = std::move(p);
        return *this;
    }
    const std::shared_ptr<T> &get() const { return FObj; }

private:
    std::shared_ptr<T> FObj;
};

class TFiliais : public Rtl::TPersistent {
    RTL_CLASS(TFiliais, Rtl::TPersistent)
public:
    // Every text empty, numbers and dates 0, Caracteristica_Tributaria 99, an empty city and an empty state.
    TFiliais();
    // Blank instance for generic code: everything zero or empty, no city and no state.
    explicit TFiliais(Rtl::TBlank);
    ~TFiliais() override;
    TFiliais(const TFiliais &other);
    TFiliais &operator=(const TFiliais &other);

    const QString &Codempresa() const { return FCodempresa; }
    void setCodempresa(const QString &v) { FCodempresa = v; }
    const QString &Nomeempresa() const { return FNomeempresa; }
    void setNomeempresa(const QString &v) { FNomeempresa = v; }
    const QString &Cgc() const { return FCgc; }
    void setCgc(const QString &v) { FCgc = v; }
    const QString &Inscest() const { return FInscest; }
    void setInscest(const QString &v) { FInscest = v; }
    const QString &Endereco() const { return FEndereco; }
    void setEndereco(const QString &v) { FEndereco = v; }
    const QString &Bairro() const { return FBairro; }
    void setBairro(const QString &v) { FBairro = v; }
    // The company's city; null when the row's CODCIDADE names no city. Its name is what CIDADE stores.
    const std::shared_ptr<UCidades::TCidades> &Cidade() const { return FCidade.get(); }
    void setCidade(const std::shared_ptr<UCidades::TCidades> &v) { FCidade = v; }
    const QString &Estado() const { return FEstado; }
    void setEstado(const QString &v) { FEstado = v; }
    const QString &Cep() const { return FCep; }
    void setCep(const QString &v) { FCep = v; }
    const QString &Codcidade() const { return FCodcidade; }
    void setCodcidade(const QString &v) { FCodcidade = v; }
    const QString &Razaosocial() const { return FRazaosocial; }
    void setRazaosocial(const QString &v) { FRazaosocial = v; }
    const QString &Telefone() const { return FTelefone; }
    void setTelefone(const QString &v) { FTelefone = v; }
    const QString &Mascaractb() const { return FMascaractb; }
    void setMascaractb(const QString &v) { FMascaractb = v; }
    Rtl::TDateTime Abertoinicio() const { return FAbertoinicio; }
    void setAbertoinicio(Rtl::TDateTime v) { FAbertoinicio = v; }
    Rtl::TDateTime Abertofim() const { return FAbertofim; }
    void setAbertofim(Rtl::TDateTime v) { FAbertofim = v; }
    Rtl::TDateTime Lancinicio() const { return FLancinicio; }
    void setLancinicio(Rtl::TDateTime v) { FLancinicio = v; }
    Rtl::TDateTime Lancfim() const { return FLancfim; }
    void setLancfim(Rtl::TDateTime v) { FLancfim = v; }
    const QString &Numeroap() const { return FNumeroap; }
    void setNumeroap(const QString &v) { FNumeroap = v; }
    const QString &Demonstraresucxa() const { return FDemonstraresucxa; }
    void setDemonstraresucxa(const QString &v) { FDemonstraresucxa = v; }
    const QString &Seriefiliais() const { return FSeriefiliais; }
    void setSeriefiliais(const QString &v) { FSeriefiliais = v; }
    Rtl::TDateTime Abertoinifisc() const { return FAbertoinifisc; }
    void setAbertoinifisc(Rtl::TDateTime v) { FAbertoinifisc = v; }
    Rtl::TDateTime Abertofimfisc() const { return FAbertofimfisc; }
    void setAbertofimfisc(Rtl::TDateTime v) { FAbertofimfisc = v; }
    const QString &Email() const { return FEmail; }
    void setEmail(const QString &v) { FEmail = v; }
    const QString &Seriesintegra() const { return FSeriesintegra; }
    void setSeriesintegra(const QString &v) { FSeriesintegra = v; }
    const QString &Usaripi() const { return FUsaripi; }
    void setUsaripi(const QString &v) { FUsaripi = v; }
    const QString &Especienf() const { return FEspecienf; }
    void setEspecienf(const QString &v) { FEspecienf = v; }
    const QString &Seriesintegrad() const { return FSeriesintegrad; }
    void setSeriesintegrad(const QString &v) { FSeriesintegrad = v; }
    const QString &Registrojunta() const { return FRegistrojunta; }
    void setRegistrojunta(const QString &v) { FRegistrojunta = v; }
    int Ordemlivroent() const { return FOrdemlivroent; }
    void setOrdemlivroent(int v) { FOrdemlivroent = v; }
    int Ordemlivrosaida() const { return FOrdemlivrosaida; }
    void setOrdemlivrosaida(int v) { FOrdemlivrosaida = v; }
    int Ordemlivroregicms() const { return FOrdemlivroregicms; }
    void setOrdemlivroregicms(int v) { FOrdemlivroregicms = v; }
    int Ordemdiario() const { return FOrdemdiario; }
    void setOrdemdiario(int v) { FOrdemdiario = v; }
    int Ordemrazao() const { return FOrdemrazao; }
    void setOrdemrazao(int v) { FOrdemrazao = v; }
    const QString &Contador() const { return FContador; }
    void setContador(const QString &v) { FContador = v; }
    const QString &Crc() const { return FCrc; }
    void setCrc(const QString &v) { FCrc = v; }
    const QString &Inscmunicipal() const { return FInscmunicipal; }
    void setInscmunicipal(const QString &v) { FInscmunicipal = v; }
    int Ordemlivroentserv() const { return FOrdemlivroentserv; }
    void setOrdemlivroentserv(int v) { FOrdemlivroentserv = v; }
    const QString &Observacaonf() const { return FObservacaonf; }
    void setObservacaonf(const QString &v) { FObservacaonf = v; }
    const QString &Dadosadicnf() const { return FDadosadicnf; }
    void setDadosadicnf(const QString &v) { FDadosadicnf = v; }
    const QString &Filialativa() const { return FFilialativa; }
    void setFilialativa(const QString &v) { FFilialativa = v; }
    const QString &Nire() const { return FNire; }
    void setNire(const QString &v) { FNire = v; }
    const QString &Socioprincipal() const { return FSocioprincipal; }
    void setSocioprincipal(const QString &v) { FSocioprincipal = v; }
    const QString &Cpfprincipal() const { return FCpfprincipal; }
    void setCpfprincipal(const QString &v) { FCpfprincipal = v; }
    const QString &Nomecontadorprincipal() const { return FNomecontadorprincipal; }
    void setNomecontadorprincipal(const QString &v) { FNomecontadorprincipal = v; }
    const QString &Crcprincipal() const { return FCrcprincipal; }
    void setCrcprincipal(const QString &v) { FCrcprincipal = v; }
    const QString &Geraarqecf() const { return FGeraarqecf; }
    void setGeraarqecf(const QString &v) { FGeraarqecf = v; }
    const QString &Caminhotxtecf() const { return FCaminhotxtecf; }
    void setCaminhotxtecf(const QString &v) { FCaminhotxtecf = v; }
    const QString &Numero() const { return FNumero; }
    void setNumero(const QString &v) { FNumero = v; }
    const QString &Complemento() const { return FComplemento; }
    void setComplemento(const QString &v) { FComplemento = v; }
    const QString &Codcnae() const { return FCodcnae; }
    void setCodcnae(const QString &v) { FCodcnae = v; }
    const QString &Logofilial() const { return FLogofilial; }
    void setLogofilial(const QString &v) { FLogofilial = v; }
    const QString &Seriefiliaisservico() const { return FSeriefiliaisservico; }
    void setSeriefiliaisservico(const QString &v) { FSeriefiliaisservico = v; }
    const QString &Cfopnotaseried() const { return FCfopnotaseried; }
    void setCfopnotaseried(const QString &v) { FCfopnotaseried = v; }
    const QString &Sigla() const { return FSigla; }
    void setSigla(const QString &v) { FSigla = v; }
    int Codcaps() const { return FCodcaps; }
    void setCodcaps(int v) { FCodcaps = v; }
    const QString &Fax() const { return FFax; }
    void setFax(const QString &v) { FFax = v; }
    const QString &Cpfcontador() const { return FCpfcontador; }
    void setCpfcontador(const QString &v) { FCpfcontador = v; }
    const QString &Cnpjcontador() const { return FCnpjcontador; }
    void setCnpjcontador(const QString &v) { FCnpjcontador = v; }
    const QString &Cepcontador() const { return FCepcontador; }
    void setCepcontador(const QString &v) { FCepcontador = v; }
    const QString &Enderecocontador() const { return FEnderecocontador; }
    void setEnderecocontador(const QString &v) { FEnderecocontador = v; }
    const QString &Numendcontador() const { return FNumendcontador; }
    void setNumendcontador(const QString &v) { FNumendcontador = v; }
    const QString &Complendcontador() const { return FComplendcontador; }
    void setComplendcontador(const QString &v) { FComplendcontador = v; }
    const QString &Bairrocontador() const { return FBairrocontador; }
    void setBairrocontador(const QString &v) { FBairrocontador = v; }
    const QString &Fonecontador() const { return FFonecontador; }
    void setFonecontador(const QString &v) { FFonecontador = v; }
    const QString &Faxcontador() const { return FFaxcontador; }
    void setFaxcontador(const QString &v) { FFaxcontador = v; }
    const QString &Emailcontador() const { return FEmailcontador; }
    void setEmailcontador(const QString &v) { FEmailcontador = v; }
    const QString &Codcidadecontador() const { return FCodcidadecontador; }
    void setCodcidadecontador(const QString &v) { FCodcidadecontador = v; }
    const QString &Cod_filial_java() const { return FCod_filial_java; }
    void setCod_filial_java(const QString &v) { FCod_filial_java = v; }
    int Contaredutesouraria() const { return FContaredutesouraria; }
    void setContaredutesouraria(int v) { FContaredutesouraria = v; }
    const QString &Regimetributario() const { return FRegimetributario; }
    void setRegimetributario(const QString &v) { FRegimetributario = v; }
    int Formaapuracaolpresumido() const { return FFormaapuracaolpresumido; }
    void setFormaapuracaolpresumido(int v) { FFormaapuracaolpresumido = v; }
    Rtl::TDateTime Version() const { return FVersion; }
    void setVersion(Rtl::TDateTime v) { FVersion = v; }
    int Idfilialjava() const { return FIdfilialjava; }
    void setIdfilialjava(int v) { FIdfilialjava = v; }
    const QString &CadEspInss_Cei() const { return FCadEspInss_Cei; }
    void setCadEspInss_Cei(const QString &v) { FCadEspInss_Cei = v; }
    // The company's state, read from ESTADO; null when the state is unknown. Never written.
    const std::shared_ptr<UEstados::TEstados> &UF() const { return FUF.get(); }
    void setUF(const std::shared_ptr<UEstados::TEstados> &v) { FUF = v; }
    int GeraRetencaoISS() const { return FGeraRetencaoISS; }
    void setGeraRetencaoISS(int v) { FGeraRetencaoISS = v; }
    const QString &CST_Padrao_SN() const { return FCST_Padrao_SN; }
    void setCST_Padrao_SN(const QString &v) { FCST_Padrao_SN = v; }
    const QString &CSOSN_Padrao_SN() const { return FCSOSN_Padrao_SN; }
    void setCSOSN_Padrao_SN(const QString &v) { FCSOSN_Padrao_SN = v; }
    int UtilizaplovantCheckout() const { return FUtilizaplovantCheckout; }
    void setUtilizaplovantCheckout(int v) { FUtilizaplovantCheckout = v; }
    int CodVertical() const { return FCodVertical; }
    void setCodVertical(int v) { FCodVertical = v; }
    int INDEXIGIBILIDADEISS() const { return FINDEXIGIBILIDADEISS; }
    void setINDEXIGIBILIDADEISS(int v) { FINDEXIGIBILIDADEISS = v; }
    int INDINCENTIVOFISCAL() const { return FINDINCENTIVOFISCAL; }
    void setINDINCENTIVOFISCAL(int v) { FINDINCENTIVOFISCAL = v; }
    int TransitoJulgado() const { return FTransitoJulgado; }
    void setTransitoJulgado(int v) { FTransitoJulgado = v; }
    int OrigemProcessoC111() const { return FOrigemProcessoC111; }
    void setOrigemProcessoC111(int v) { FOrigemProcessoC111 = v; }
    const QString &IdentificacaoProcessoC111() const { return FIdentificacaoProcessoC111; }
    void setIdentificacaoProcessoC111(const QString &v) { FIdentificacaoProcessoC111 = v; }
    int Excesso_Sublimite_Rec_Bruta() const { return FExcesso_Sublimite_Rec_Bruta; }
    void setExcesso_Sublimite_Rec_Bruta(int v) { FExcesso_Sublimite_Rec_Bruta = v; }
    int UtilizavaECF() const { return FUtilizavaECF; }
    void setUtilizavaECF(int v) { FUtilizavaECF = v; }
    int Empresa_Emissao_Fiscal_CAPS() const { return FEmpresa_Emissao_Fiscal_CAPS; }
    void setEmpresa_Emissao_Fiscal_CAPS(int v) { FEmpresa_Emissao_Fiscal_CAPS = v; }
    const QString &Client_Id_CAPS() const { return FClient_Id_CAPS; }
    void setClient_Id_CAPS(const QString &v) { FClient_Id_CAPS = v; }
    int Caracteristica_Tributaria() const { return FCaracteristica_Tributaria; }
    void setCaracteristica_Tributaria(int v) { FCaracteristica_Tributaria = v; }
    const QString &Logo_Principal() const { return FLogo_Principal; }
    void setLogo_Principal(const QString &v) { FLogo_Principal = v; }
    const QString &FraseISSDigital() const { return FFraseISSDigital; }
    void setFraseISSDigital(const QString &v) { FFraseISSDigital = v; }
    const QString &SenhaISSDigital() const { return FSenhaISSDigital; }
    void setSenhaISSDigital(const QString &v) { FSenhaISSDigital = v; }
    const QString &Token_AutoCenter() const { return FToken_AutoCenter; }
    void setToken_AutoCenter(const QString &v) { FToken_AutoCenter = v; }
    int ICMSIncideSobreDIFAL() const { return FICMSIncideSobreDIFAL; }
    void setICMSIncideSobreDIFAL(int v) { FICMSIncideSobreDIFAL = v; }
    Rtl::TDateTime EnvXML_Data_Ult_Disparo() const { return FEnvXML_Data_Ult_Disparo; }
    void setEnvXML_Data_Ult_Disparo(Rtl::TDateTime v) { FEnvXML_Data_Ult_Disparo = v; }
    const QString &EnvXML_Usuario_Disparo() const { return FEnvXML_Usuario_Disparo; }
    void setEnvXML_Usuario_Disparo(const QString &v) { FEnvXML_Usuario_Disparo = v; }
    const QString &EnvXML_EmProcessamento() const { return FEnvXML_EmProcessamento; }
    void setEnvXML_EmProcessamento(const QString &v) { FEnvXML_EmProcessamento = v; }
    const QString &UsuarioSmartTEF() const { return FUsuarioSmartTEF; }
    void setUsuarioSmartTEF(const QString &v) { FUsuarioSmartTEF = v; }
    const QString &SenhaSmartTEF() const { return FSenhaSmartTEF; }
    void setSenhaSmartTEF(const QString &v) { FSenhaSmartTEF = v; }
    const QString &ChaveSmartTEF() const { return FChaveSmartTEF; }
    void setChaveSmartTEF(const QString &v) { FChaveSmartTEF = v; }

private:
    QString FCodempresa;
    QString FNomeempresa;
    QString FCgc;
    QString FInscest;
    QString FEndereco;
    QString FBairro;
    TObjetoProprio<UCidades::TCidades> FCidade;
    QString FEstado;
    QString FCep;
    QString FCodcidade;
    QString FRazaosocial;
    QString FTelefone;
    QString FMascaractb;
    Rtl::TDateTime FAbertoinicio;
    Rtl::TDateTime FAbertofim;
    Rtl::TDateTime FLancinicio;
    Rtl::TDateTime FLancfim;
    QString FNumeroap;
    QString FDemonstraresucxa;
    QString FSeriefiliais;
    Rtl::TDateTime FAbertoinifisc;
    Rtl::TDateTime FAbertofimfisc;
    QString FEmail;
    QString FSeriesintegra;
    QString FUsaripi;
    QString FEspecienf;
    QString FSeriesintegrad;
    QString FRegistrojunta;
    int FOrdemlivroent = 0;
    int FOrdemlivrosaida = 0;
    int FOrdemlivroregicms = 0;
    int FOrdemdiario = 0;
    int FOrdemrazao = 0;
    QString FContador;
    QString FCrc;
    QString FInscmunicipal;
    int FOrdemlivroentserv = 0;
    QString FObservacaonf;
    QString FDadosadicnf;
    QString FFilialativa;
    QString FNire;
    QString FSocioprincipal;
    QString FCpfprincipal;
    QString FNomecontadorprincipal;
    QString FCrcprincipal;
    QString FGeraarqecf;
    QString FCaminhotxtecf;
    QString FNumero;
    QString FComplemento;
    QString FCodcnae;
    QString FLogofilial;
    QString FSeriefiliaisservico;
    QString FCfopnotaseried;
    QString FSigla;
    int FCodcaps = 0;
    QString FFax;
    QString FCpfcontador;
    QString FCnpjcontador;
    QString FCepcontador;
    QString FEnderecocontador;
    QString FNumendcontador;
    QString FComplendcontador;
    QString FBairrocontador;
    QString FFonecontador;
    QString FFaxcontador;
    QString FEmailcontador;
    QString FCodcidadecontador;
    QString FCod_filial_java;
    int FContaredutesouraria = 0;
    QString FRegimetributario;
    int FFormaapuracaolpresumido = 0;
    Rtl::TDateTime FVersion;
    int FIdfilialjava = 0;
    QString FCadEspInss_Cei;
    TObjetoProprio<UEstados::TEstados> FUF;
    int FGeraRetencaoISS = 0;
    QString FCST_Padrao_SN;
    QString FCSOSN_Padrao_SN;
    int FUtilizaplovantCheckout = 0;
    int FCodVertical = 0;
    int FINDEXIGIBILIDADEISS = 0;
    int FINDINCENTIVOFISCAL = 0;
    int FTransitoJulgado = 0;
    int FOrigemProcessoC111 = 0;
    QString FIdentificacaoProcessoC111;
    int FExcesso_Sublimite_Rec_Bruta = 0;
    int FUtilizavaECF = 0;
    int FEmpresa_Emissao_Fiscal_CAPS = 0;
    QString FClient_Id_CAPS;
    int FCaracteristica_Tributaria = 99;
    QString FLogo_Principal;
    QString FFraseISSDigital;
    QString FSenhaISSDigital;
    QString FToken_AutoCenter;
    int FICMSIncideSobreDIFAL = 0;
    Rtl::TDateTime FEnvXML_Data_Ult_Disparo;
    QString FEnvXML_Usuario_Disparo;
    QString FEnvXML_EmProcessamento;
    QString FUsuarioSmartTEF;
    QString FSenhaSmartTEF;
    QString FChaveSmartTEF;
};

// The companies in reading order.
class TColFiliais : public Rtl::TObjectList<TFiliais> {
    RTL_CLASS(TColFiliais, Rtl::TObjectList<TFiliais>)
public:
    const std::shared_ptr<TFiliais> &FRetorna(int pIndex) const { return Items(pIndex); }
    // The first record of exactly that code (case-sensitive, untrimmed), or null.
    std::shared_ptr<TFiliais> FRetorna(const QString &pCodEmpresa) const;
    void PAdiciona(std::shared_ptr<TFiliais> pObjFiliais) { Add(std::move(pObjFiliais)); }
};

} // namespace UFiliais
