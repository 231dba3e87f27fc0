#pragma once
// The tax set of an item (TImposto) and its value records, one per tax: plain data holders without rules.
// Every number starts at 0, every text empty and every flag false, except TICMS.MotivoDesoneracao (9).
// A set creates its sub-records with itself (a TICMS its three TFCP) and keeps them for its whole life;
// reading II of a set that holds none gives a new, zeroed TII. Rates are percent values (18 = 18 %).
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UImposto {

// Service tax.
class TISS : public Rtl::TPersistent {
    RTL_CLASS(TISS, Rtl::TPersistent)
public:
    PARAM_PROPERTY(double, Aliquota)
    PARAM_PROPERTY(double, Base)
    PARAM_PROPERTY(double, Valor)
    PARAM_PROPERTY(double, AliqCredito)
    PARAM_PROPERTY(double, ValorCredito)
    PARAM_PROPERTY(double, VlrDeducaoBase)
    PARAM_PROPERTY(QString, CodListaServico)
    PARAM_PROPERTY(QString, CodAtividade)
};

// Social contribution on net profit, withheld.
class TCSLL : public Rtl::TPersistent {
    RTL_CLASS(TCSLL, Rtl::TPersistent)
public:
    PARAM_PROPERTY(double, Aliquota)
    PARAM_PROPERTY(double, Base)
    PARAM_PROPERTY(double, Valor)
};

// Income tax withheld.
class TIRRF : public Rtl::TPersistent {
    RTL_CLASS(TIRRF, Rtl::TPersistent)
public:
    PARAM_PROPERTY(double, Aliquota)
    PARAM_PROPERTY(double, Base)
    PARAM_PROPERTY(double, Valor)
};

// PIS.
class TPIS : public Rtl::TPersistent {
    RTL_CLASS(TPIS, Rtl::TPersistent)
public:
    PARAM_PROPERTY(double, Aliquota)
    PARAM_PROPERTY(double, Base)
    PARAM_PROPERTY(double, Valor)
    PARAM_PROPERTY(QString, CST)
    PARAM_PROPERTY(bool, ST)
    PARAM_PROPERTY(bool, ExcluiuICMSBase)
};

// COFINS.
class TCOFINS : public Rtl::TPersistent {
    RTL_CLASS(TCOFINS, Rtl::TPersistent)
public:
    PARAM_PROPERTY(double, Aliquota)
    PARAM_PROPERTY(double, Base)
    PARAM_PROPERTY(double, Valor)
    PARAM_PROPERTY(QString, CST)
    PARAM_PROPERTY(bool, ST)
    PARAM_PROPERTY(bool, ExcluiuICMSBase)
};

// Social security withheld.
class TINSS : public Rtl::TPersistent {
    RTL_CLASS(TINSS, Rtl::TPersistent)
public:
    PARAM_PROPERTY(double, Aliquota)
    PARAM_PROPERTY(double, Base)
    PARAM_PROPERTY(double, Valor)
};

// Tax on industrialised products.
class TIPI : public Rtl::TPersistent {
    RTL_CLASS(TIPI, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, CST)
    PARAM_PROPERTY(QString, CodEnq)
    PARAM_PROPERTY(double, Aliquota)
    PARAM_PROPERTY(double, Base)
    PARAM_PROPERTY(double, Valor)
    PARAM_PROPERTY(int, IPIPorValor)
    PARAM_PROPERTY(bool, NaoDestacaIPI)
    PARAM_PROPERTY(double, IPIDevolucao)
};

// Poverty fund (the last three for returns).
class TFCP : public Rtl::TPersistent {
    RTL_CLASS(TFCP, Rtl::TPersistent)
public:
    PARAM_PROPERTY(double, Base)
    PARAM_PROPERTY(double, BasePerc)
    PARAM_PROPERTY(double, Aliquota)
    PARAM_PROPERTY(double, Valor)
    PARAM_PROPERTY(double, BaseDevol)
    PARAM_PROPERTY(double, AliquotaDevol)
    PARAM_PROPERTY(double, ValorDevol)
};

// Import tax.
class TII : public Rtl::TPersistent {
    RTL_CLASS(TII, Rtl::TPersistent)
public:
    PARAM_PROPERTY(double, Valor)
    PARAM_PROPERTY(double, AFRMM)
    PARAM_PROPERTY(double, DespAdu)
    PARAM_PROPERTY(double, Siscomex)
};

// Approximate tax burden.
class TTribAproximados : public Rtl::TPersistent {
    RTL_CLASS(TTribAproximados, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, Fonte)
    PARAM_PROPERTY(double, TributoFederal)
    PARAM_PROPERTY(double, TributoEstadual)
    PARAM_PROPERTY(double, TributoMunicipal)
    PARAM_PROPERTY(Rtl::TDateTime, VigenciaInicio)
    PARAM_PROPERTY(Rtl::TDateTime, VigenciaFim)
    PARAM_PROPERTY(QString, ChaveIBPT)
};

// ICMS with ST, DIFAL, FCP and relief.
class TICMS : public Rtl::TPersistent {
    RTL_CLASS(TICMS, Rtl::TPersistent)
public:
    TICMS();
    PARAM_PROPERTY(double, Aliquota)
    PARAM_PROPERTY(double, Base)
    PARAM_PROPERTY(double, Valor)
    PARAM_PROPERTY(double, BasePerc)
    PARAM_PROPERTY(QString, CST)
    PARAM_PROPERTY(QString, CSOSN)
    PARAM_PROPERTY(QString, MensagemTrib)
    PARAM_PROPERTY(double, Frete)
    PARAM_PROPERTY(double, FreteAutonomo)
    PARAM_PROPERTY(double, BaseFreteAutonomo)
    PARAM_PROPERTY(double, AliquotaAprovCreditoICMS)
    PARAM_PROPERTY(double, BaseAprovCreditoICMS)
    PARAM_PROPERTY(double, VlrAprovCreditoICMS)
    PARAM_PROPERTY(double, AliquotaICMSST)
    PARAM_PROPERTY(double, AliquotaICMSSTOrigem)
    PARAM_PROPERTY(double, BaseICMSST)
    PARAM_PROPERTY(double, BasePercICMSST)
    PARAM_PROPERTY(double, PercMVAICMSST)
    PARAM_PROPERTY(double, ValorICMSST)
    PARAM_PROPERTY(double, PercReducaoBaseST)
    PARAM_PROPERTY(QString, CodAntecipacaoST)
    PARAM_PROPERTY(double, AliquotaICMSSTFora)
    PARAM_PROPERTY(double, BasePercICMSSTFora)
    PARAM_PROPERTY(double, BaseVlrICMSSTFora)
    PARAM_PROPERTY(double, BaseICMSSTFora)
    PARAM_PROPERTY(double, ValorICMSSTFora)
    PARAM_PROPERTY(double, PercMVAICMSSTFora)
    PARAM_PROPERTY(QString, CodAntecipacaoSTFora)
    PARAM_PROPERTY(double, PercReducaoBase)
    PARAM_PROPERTY(double, ValorICMSReducao)
    PARAM_PROPERTY(double, BaseICMSReducao)
    PARAM_PROPERTY(double, AliqIcmsUfDest)
    PARAM_PROPERTY(double, AliqIcmsInter)
    PARAM_PROPERTY(double, AliqIcmsOpInterestadual)
    PARAM_PROPERTY(double, VlrIcmsUfDest)
    PARAM_PROPERTY(double, VlrIcmsUfOrig)
    PARAM_PROPERTY(double, AliqFCPUFDest)
    PARAM_PROPERTY(double, AliqFCPUFOrig)
    PARAM_PROPERTY(double, VlrFCPUFDest)
    PARAM_PROPERTY(double, VlrFCPUFOrig)
    PARAM_PROPERTY(bool, NaoGeraCreditoICMS)
    PARAM_PROPERTY(double, BaseDest)
    PARAM_PROPERTY(double, ValorICMSDesonerado)
    PARAM_PROPERTY(int, IcmsDesonerado)
    // Relief motive; 9 on a new record.
    RTL_PROPERTY(int, MotivoDesoneracao, 9)
    int RetornaMotivoDesoneracao() const { return FMotivoDesoneracao; }
    void DefineMotivoDesoneracao(const int &value) { setMotivoDesoneracao(value); }
    PARAM_PROPERTY(double, VlrBaseICMSOPAnterior)
    PARAM_PROPERTY(double, AliquotaICMSOPAnterior)
    PARAM_PROPERTY(double, VlrICMSOPAnterior)
    PARAM_PROPERTY(double, VlrBaseICMSSTAnterior)
    PARAM_PROPERTY(double, AliquotaICMSSTAnterior)
    PARAM_PROPERTY(double, VlrICMSSTAnterior)
    PARAM_PROPERTY(double, VlrBaseFCPSTAnterior)
    PARAM_PROPERTY(double, AliquotaFCPSTAnterior)
    PARAM_PROPERTY(double, VlrFCPSTAnterior)
    PARAM_PROPERTY(double, PercDiferimento)
    PARAM_PROPERTY(double, VlrICMSDiferido)
    // Created with the record; writing stores the given record in its place.
    RTL_OWNED(TFCP, FCP)
    std::shared_ptr<TFCP> RetornaFCP() const { return FCP(); }
    void DefineFCP(const std::shared_ptr<TFCP> &value) { setFCP(value); }
    // Created with the record; writing stores the given record in its place.
    RTL_OWNED(TFCP, FCPST)
    std::shared_ptr<TFCP> RetornaFCPST() const { return FCPST(); }
    void DefineFCPST(const std::shared_ptr<TFCP> &value) { setFCPST(value); }
    // Created with the record; writing stores the given record in its place.
    RTL_OWNED(TFCP, FCPSTFora)
    std::shared_ptr<TFCP> RetornaFCPSTFora() const { return FCPSTFora(); }
    void DefineFCPSTFora(const std::shared_ptr<TFCP> &value) { setFCPSTFora(value); }
    PARAM_PROPERTY(double, ValorBCSTRetido)
    PARAM_PROPERTY(double, AliquotaSuportadaConsFinal)
    PARAM_PROPERTY(double, ValorICMSSTRetido)
    PARAM_PROPERTY(double, ValorICMSSubstituto)
    PARAM_PROPERTY(double, ValorBCSTDestino)
    PARAM_PROPERTY(double, ValorICMSSTDestino)
    PARAM_PROPERTY(QString, CodigoBeneficio)
    PARAM_PROPERTY(double, PercReducaoBaseICMSEfetivo)
    PARAM_PROPERTY(double, ValorBCICMSEfetivo)
    PARAM_PROPERTY(double, AliquotaICMSEfetivo)
    PARAM_PROPERTY(double, ValorICMSEfetivo)
    PARAM_PROPERTY(bool, FaturamentoDiretoVeiculos)
    PARAM_PROPERTY(double, BCMonoRet)
    PARAM_PROPERTY(double, AdRemICMSRet)
    PARAM_PROPERTY(double, ICMSMonoRet)
};

// The tax set of an item: its CFOP and NCM and one value record per tax.
class TImposto : public Rtl::TPersistent {
    RTL_CLASS(TImposto, Rtl::TPersistent)
public:
    TImposto();
    PARAM_PROPERTY(QString, CFOP)
    PARAM_PROPERTY(QString, NCM)
    // Created with the record; writing stores the given record in its place.
    RTL_OWNED(TISS, ISS)
    std::shared_ptr<TISS> RetornaISS() const { return ISS(); }
    void DefineISS(const std::shared_ptr<TISS> &value) { setISS(value); }
    // Created with the record; writing stores the given record in its place.
    RTL_OWNED(TCSLL, CSLL)
    std::shared_ptr<TCSLL> RetornaCSLL() const { return CSLL(); }
    void DefineCSLL(const std::shared_ptr<TCSLL> &value) { setCSLL(value); }
    // Created with the record; writing stores the given record in its place.
    RTL_OWNED(TIRRF, IRRF)
    std::shared_ptr<TIRRF> RetornaIRRF() const { return IRRF(); }
    void DefineIRRF(const std::shared_ptr<TIRRF> &value) { setIRRF(value); }
    // Created with the record; writing stores the given record in its place.
    RTL_OWNED(TPIS, PIS)
    std::shared_ptr<TPIS> RetornaPIS() const { return PIS(); }
    void DefinePIS(const std::shared_ptr<TPIS> &value) { setPIS(value); }
    // Created with the record; writing stores the given record in its place.
    RTL_OWNED(TCOFINS, COFINS)
    std::shared_ptr<TCOFINS> RetornaCOFINS() const { return COFINS(); }
    void DefineCOFINS(const std::shared_ptr<TCOFINS> &value) { setCOFINS(value); }
    // Created with the record; writing stores the given record in its place.
    RTL_OWNED(TINSS, INSS)
    std::shared_ptr<TINSS> RetornaINSS() const { return INSS(); }
    void DefineINSS(const std::shared_ptr<TINSS> &value) { setINSS(value); }
    // Created with the record; writing stores the given record in its place.
    RTL_OWNED(TIPI, IPI)
    std::shared_ptr<TIPI> RetornaIPI() const { return IPI(); }
    void DefineIPI(const std::shared_ptr<TIPI> &value) { setIPI(value); }
    // Created with the record; writing stores the given record in its place.
    RTL_OWNED(TICMS, ICMS)
    std::shared_ptr<TICMS> RetornaICMS() const { return ICMS(); }
    void DefineICMS(const std::shared_ptr<TICMS> &value) { setICMS(value); }
    // A set without an import-tax record gives a new, zeroed one (and keeps it).
    const std::shared_ptr<TII> &II() const;
    void setII(const std::shared_ptr<TII> &value) { FII = value; }
    std::shared_ptr<TII> RetornaII() const { return II(); }
    void DefineII(const std::shared_ptr<TII> &value) { setII(value); }
    // Created with the record; writing stores the given record in its place.
    RTL_OWNED(TTribAproximados, TributosAproximados)
    std::shared_ptr<TTribAproximados> RetornaTributosAproximados() const { return TributosAproximados(); }
    void DefineTributosAproximados(const std::shared_ptr<TTribAproximados> &value) { setTributosAproximados(value); }

private:
    mutable Rtl::TOwned<TII> FII;
};

} // namespace UImposto
