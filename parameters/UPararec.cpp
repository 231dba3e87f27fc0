#include "parameters/UPararec.h"

namespace UPararec {

RTL_PUBLISHED(TPararec, Opentdocrec, Usardtmov, Tipojuros, Taxajuros, Sugerejuros, Carenciajuros, Utdataproc,
              Usarliqauto, Formapgtocartorio, Opliqdocrec, Imprimerecibo, Repetenossonumero, Formatorecibo,
              Percmaxdescliq, Zerarjuros, Formapgtocobban, Tipodiasjuros, Nossonum, Impboletaentdoc, Forpgtoboleta,
              Preliquidacao, Contacxcredusa, Contacxestcred, Liqmanterultdata, Crednaogeracaixa, Contacxjurosliq,
              Tamanhonossonumero, Predatgerarcaixadinheiro, Permitealterardocint, Usafiliaisliqcheque, Bancoemitirbol,
              Viasreciboliqch, Contacxjurosrel, Autenticardocliqind, Procretchavecomposta, Tipolanretencao,
              Diascompreclocal, Contacxretdefault, Centrocustoretdefault, Tpdocdefault, Informaropcxaentrec, Somatarifa,
              Mensagemfixaboleta, Obsfaturadoctos, Informarnumfaturamanual, Emiteboletaagrupdocs, Excluinossonumero,
              Acrescimoboletaagrupdocs, Financclientetodasfiliais, Agrupfaturatodasfiliais,
              Geratransferenciaemissaoboleta, Geracaixadeliquidacoes, Gerabancoconciliado, Contacxadifliquidacao,
              Decimaisvaloresrelatorios, Contacxtroco, Gerardocliqparc, Permiteliqdatainfemissao,
              Gravactacxadaliquidacao, Alteradoccomboleto, Estornoagrupdocgerente, Jurosvmdolar, Solicitactacxaliquida,
              Ent_doc_varias_filiais, Liqintbxarchqpre, Dados_adicionais_recibo_liq, Geramultiintegracao,
              Usamsgdescontocondicional, Permiteagrupagrupado, Permiteagrupexistente, Emailalterarcontratocm,
              Permitecanccadocorcobrancinf, Opliqopercartao, Forpgtoopercartao, Contacxliqopcartao, Cartantopcartao,
              Opantopercartao, Urlwscartao, Urldestinoarqproc, Solicsenhaajustautodif, TipoAgrupEfetivaCredito,
              PermiteReimpRecibo, Tipovalorimp, Imprimecpfcnpjduplicatarecibo, ExibeContratoInexistente,
              ValidarCxaAbertoNaLiq, LiberaClienteLiquidacao, LiberaClienteLiquidacaoFiliais, TipoReciboLiquidacao,
              Contacxaretencaovenda, Contacxaretencaoantecipacao, Cobrancabancariaterceirizada,
              Imprimefichadecaixanoboleto, LiqTitulosOutrasFiliaisEcfNfce, LiqBancoLancAvulso, Usardtcredliq,
              Abrevianumerosobservacao, ValidarDocanteriorLiquidacao, LiqLoteGeraFinancOrigem, UrlWsBoletoCrediSIS)
RTL_PUBLISHED(TColPararec)

} // namespace UPararec
