#include "parameters/UParanfse.h"

namespace UParanfse {

RTL_PUBLISHED(TParanfse, Codempresa, Portalfiscal, Logotipo, Diretoriotemp, Arquivocertificacao,
              Exibirjanelacertificado, Tipoambiente, Urlwshomologacao, Urlwsproducao, Serierps, Tiporps,
              Naturezaoperacao, Regimeespecialtributacao, Optantesimples, Incentivadorcultural, Xsd_signature, Xsd_nfse,
              Restringecancnfse, Certificadoa3, Prefeitura, Desconsideraritemserviconf, Integg2ka, Tributmunicipio,
              Padrao, Caminhog2ka, Diretorioxml, Permitealterariss, Utilizaofflineg2ka, Gerarcreditoiss,
              Aliqcreditoisspf, Aliqcreditoisspj, Aliqcreditoisssn, Aliqcreditoissce, Aliqcreditoissmeepp,
              CodigoTributacaoMunicipio, EnviarPagamentoCartao, UsaArredondamentoABNT, Usamodoassincrono,
              Enviacodigocnae, AliqISSPrefeitura, UsuarioPrefeitura, SenhaPrefeitura, TimeOut)
RTL_PUBLISHED(TColParanfse)

TParanfse::TParanfse()
{
    FEnviacodigocnae = QStringLiteral("S");
}

} // namespace UParanfse
