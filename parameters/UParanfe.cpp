#include "parameters/UParanfe.h"

namespace UParanfe {

RTL_PUBLISHED(TParanfe, Codempresa, Versaolayout, Versaoapl, Diretorioxsd, Diretorioxml, Portalfiscal, Tipoambiente,
              Ufws, Versaocabecxml, Versaodadoscabecxml, Versaocancxml, Arquivologotipo, Versaoenvilotexml,
              Versaoproclotexml, Versaoconssitxml, Versaoinutxml, Impdanfedireto, Enviopdf, Imphorasaida,
              Descpadraoespecie, Descpadraomarca, Impdescprodgradecompl, Exibirsenhacertificado, Consultarnfe,
              Danfepaisagem, Versaoprocdistxml, Impreferencia, Contingencia, Versaocontigxml, Gerarvencpdv,
              Nfservformcont, Codregtribut, Permcredito, Aliqcredito, Tributissqn, Urlwskorvel, Urlconskorvel,
              Certificadoa3, Sincronizanfekvl, Ordenaritenspor, Caminhoconsultanfe, Impcstcomocsosndanfe, Campolivre1,
              Campolivre2, Impdavdanfe, Imppeddadosadic, Buscardavws, Exportarcupomfiscalws, Nrodiasalertacert,
              Datalertacert, Log, Usarreffabricante, Logotipo, Gerarvencecf, Usarpedidocompra, Impdescontoitem,
              Usarrefgrade, Impdecimaisipi, Atualizouxsd, Impvendedordanfe, Imprimevencimentosdanfe, Imdesccodanp,
              Imreffabricante, Termoagrotoxico, Importaobsdopdv, Mostrarcodclientedanfe, UsaEnvioSincrono,
              ImprimePlacaKM, Usarrefunidade, ImprimeTotalItemPaisagemDesc, Imprime_Endereco_Entrega,
              Pnl_Nf_Permite_Pre_Entrada, Pnl_Nf_Atualizacao_Automatica, Pnl_Nf_Tipodoc, Pnl_Nf_Contacxa,
              Pnl_Nf_Consumo_Indevido, Pnl_Nf_Oculta_NFs_Canceladas, Pnl_Nf_UltNSU_ConsumoIndevido,
              Pnl_Nf_CodOper_Estadual, Pnl_Nf_CodOper_InterEstadual, Pnl_Nf_Oculta_NFs_Transporte,
              Pnl_Nf_UltNSU_DisponivelSefaz, Pnl_Nf_Oculta_NFs_DesconhOper, Pnl_Nf_Ultima_Consulta)
RTL_PUBLISHED(TColParanfe)

} // namespace UParanfe
