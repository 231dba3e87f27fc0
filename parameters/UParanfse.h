#pragma once
// The NFS-e issuing parameters of a company: its row of PARANFSE, and the list of rows.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParanfse {

// Every property also reads and writes as RetornaName()/DefineName().
class TParanfse : public Rtl::TPersistent {
    RTL_CLASS(TParanfse, Rtl::TPersistent)
public:
    // Texts empty, numbers and dates 0, booleans false; Enviacodigocnae "S".
    TParanfse();

    PARAM_PROPERTY(QString, Codempresa)
    PARAM_PROPERTY(QString, Portalfiscal)
    PARAM_PROPERTY(QString, Logotipo)
    PARAM_PROPERTY(QString, Diretoriotemp)
    PARAM_PROPERTY(QString, Arquivocertificacao)
    PARAM_PROPERTY(QString, Exibirjanelacertificado)
    PARAM_PROPERTY(QString, Tipoambiente)
    PARAM_PROPERTY(QString, Urlwshomologacao)
    PARAM_PROPERTY(QString, Urlwsproducao)
    PARAM_PROPERTY(QString, Serierps)
    PARAM_PROPERTY(QString, Tiporps)
    PARAM_PROPERTY(QString, Naturezaoperacao)
    PARAM_PROPERTY(QString, Regimeespecialtributacao)
    PARAM_PROPERTY(QString, Optantesimples)
    PARAM_PROPERTY(QString, Incentivadorcultural)
    PARAM_PROPERTY(QString, Xsd_signature)
    PARAM_PROPERTY(QString, Xsd_nfse)
    PARAM_PROPERTY(QString, Restringecancnfse)
    PARAM_PROPERTY(QString, Certificadoa3)
    PARAM_PROPERTY(int, Prefeitura)
    PARAM_PROPERTY(QString, Desconsideraritemserviconf)
    PARAM_PROPERTY(QString, Integg2ka)
    PARAM_PROPERTY(int, Tributmunicipio)
    PARAM_PROPERTY(int, Padrao)
    PARAM_PROPERTY(QString, Caminhog2ka)
    PARAM_PROPERTY(QString, Diretorioxml)
    PARAM_PROPERTY(QString, Permitealterariss)
    PARAM_PROPERTY(QString, Utilizaofflineg2ka)
    PARAM_PROPERTY(QString, Gerarcreditoiss)
    PARAM_PROPERTY(double, Aliqcreditoisspf)
    PARAM_PROPERTY(double, Aliqcreditoisspj)
    PARAM_PROPERTY(double, Aliqcreditoisssn)
    PARAM_PROPERTY(double, Aliqcreditoissce)
    PARAM_PROPERTY(double, Aliqcreditoissmeepp)
    PARAM_PROPERTY(int, CodigoTributacaoMunicipio)
    PARAM_PROPERTY(int, EnviarPagamentoCartao)
    PARAM_PROPERTY(bool, UsaArredondamentoABNT)
    PARAM_PROPERTY(QString, Usamodoassincrono)
    PARAM_PROPERTY(QString, Enviacodigocnae)
    PARAM_PROPERTY(int, AliqISSPrefeitura)
    PARAM_PROPERTY(QString, UsuarioPrefeitura)
    PARAM_PROPERTY(QString, SenhaPrefeitura)
    PARAM_PROPERTY(int, TimeOut)
};

// Does not own its records beyond the shared references it holds.
class TColParanfse : public Rtl::TObjectList<TParanfse> {
    RTL_CLASS(TColParanfse, Rtl::TObjectList<TParanfse>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParanfse> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TParanfse> pObj) { Add(std::move(pObj)); }
};

} // namespace UParanfse
