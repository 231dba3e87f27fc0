#include "tax/UImposto.h"

namespace UImposto {

RTL_PUBLISHED(TISS, Aliquota, Base, Valor, AliqCredito, ValorCredito, VlrDeducaoBase, CodListaServico, CodAtividade)
RTL_PUBLISHED(TCSLL, Aliquota, Base, Valor)
RTL_PUBLISHED(TIRRF, Aliquota, Base, Valor)
RTL_PUBLISHED(TPIS, Aliquota, Base, Valor, CST, ST, ExcluiuICMSBase)
RTL_PUBLISHED(TCOFINS, Aliquota, Base, Valor, CST, ST, ExcluiuICMSBase)
RTL_PUBLISHED(TINSS, Aliquota, Base, Valor)
RTL_PUBLISHED(TIPI, CST, CodEnq, Aliquota, Base, Valor, IPIPorValor, NaoDestacaIPI, IPIDevolucao)
RTL_PUBLISHED(TFCP, Base, BasePerc, Aliquota, Valor, BaseDevol, AliquotaDevol, ValorDevol)
RTL_PUBLISHED(TII, Valor, AFRMM, DespAdu, Siscomex)
RTL_PUBLISHED(TTribAproximados, Fonte, TributoFederal, TributoEstadual, TributoMunicipal, VigenciaInicio, VigenciaFim,
              ChaveIBPT)
RTL_PUBLISHED(TICMS, Aliquota, Base, Valor, BasePerc, CST, CSOSN, MensagemTrib, Frete, FreteAutonomo, BaseFreteAutonomo,
              AliquotaAprovCreditoICMS, BaseAprovCreditoICMS, VlrAprovCreditoICMS, AliquotaICMSST, AliquotaICMSSTOrigem,
              BaseICMSST, BasePercICMSST, PercMVAICMSST, ValorICMSST, PercReducaoBaseST, CodAntecipacaoST,
              AliquotaICMSSTFora, BasePercICMSSTFora, BaseVlrICMSSTFora, BaseICMSSTFora, ValorICMSSTFora,
              PercMVAICMSSTFora, CodAntecipacaoSTFora, PercReducaoBase, ValorICMSReducao, BaseICMSReducao,
              AliqIcmsUfDest, AliqIcmsInter, AliqIcmsOpInterestadual, VlrIcmsUfDest, VlrIcmsUfOrig, AliqFCPUFDest,
              AliqFCPUFOrig, VlrFCPUFDest, VlrFCPUFOrig, NaoGeraCreditoICMS, BaseDest, ValorICMSDesonerado,
              IcmsDesonerado, MotivoDesoneracao, VlrBaseICMSOPAnterior, AliquotaICMSOPAnterior, VlrICMSOPAnterior,
              VlrBaseICMSSTAnterior, AliquotaICMSSTAnterior, VlrICMSSTAnterior, VlrBaseFCPSTAnterior,
              AliquotaFCPSTAnterior, VlrFCPSTAnterior, PercDiferimento, VlrICMSDiferido, FCP, FCPST, FCPSTFora,
              ValorBCSTRetido, AliquotaSuportadaConsFinal, ValorICMSSTRetido, ValorICMSSubstituto, ValorBCSTDestino,
              ValorICMSSTDestino, CodigoBeneficio, PercReducaoBaseICMSEfetivo, ValorBCICMSEfetivo, AliquotaICMSEfetivo,
              ValorICMSEfetivo, FaturamentoDiretoVeiculos, BCMonoRet, AdRemICMSRet, ICMSMonoRet)
RTL_PUBLISHED(TImposto, CFOP, NCM, ISS, CSLL, IRRF, PIS, COFINS, INSS, IPI, ICMS, II, TributosAproximados)

TICMS::TICMS()
{
    setFCP(std::make_shared<TFCP>());
    setFCPST(std::make_shared<TFCP>());
    setFCPSTFora(std::make_shared<TFCP>());
}

TImposto::TImposto()
{
    setISS(std::make_shared<TISS>());
    setCSLL(std::make_shared<TCSLL>());
    setIRRF(std::make_shared<TIRRF>());
    setPIS(std::make_shared<TPIS>());
    setCOFINS(std::make_shared<TCOFINS>());
    setINSS(std::make_shared<TINSS>());
    setIPI(std::make_shared<TIPI>());
    setICMS(std::make_shared<TICMS>());
    setII(std::make_shared<TII>());
    setTributosAproximados(std::make_shared<TTribAproximados>());
}

const std::shared_ptr<TII> &TImposto::II() const
{
    if (!FII.get())
        FII = std::make_shared<TII>();
    return FII.get();
}

} // namespace UImposto
