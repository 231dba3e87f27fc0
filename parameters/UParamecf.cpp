#include "parameters/UParamecf.h"

namespace UParamecf {

RTL_PUBLISHED(TParamecf, Codempresa, Validarest, Alterarcliente, Libcliebloqueado, Descontoitem, Descontofinal,
              Acrescimoitem, Alterardescacre, Percdescontomaximo, Solicitavendedor, Solicitavendedor2, Vendedoroperador,
              Gravacliente, Encerramentorapido, Focoquant, Solicitaconfirmacaopesagem, Vendersomentecodbarra,
              Pesqclientepor, Clientechequedevolvido, Histclibdserv, Dadosclienteconfigmanual, Atualizaest,
              Validaestgrade, Prioridadeestoqueecf, Usaricmspedido, Rateiafrete, Codservicofrete, Cdoperecf, Cdoperimp,
              Tipooperpedoriginal, Usaprevenda, Orcvendaassistida, Utilizaprecoformapgto, Usadevolucao, Agruparvendas,
              Numitenssalaespera, Quantmaximp, Gerarcxapre, Imagematualizada, DescontoISSQN, SolicitaEmailCliente,
              UsaIdentificadorCheckout, ObrigaVendedor, ObrigaVendedor2, ObrigaCliente, PesquisaRapidaCliente,
              DescontoProdutoPromocao, Impdadoscliente, Imprelgerz, Impmsgdocaux, Mensagemfixa, Mensagemfixa2,
              Mensagemfixa3, Prioridademensagemfixa, Impdocauxvenda, Impautdocauxvenda, Impautrelgerencial,
              Timerbuscaimpaut, Pathcupomemit, Tipogercupomemit, Condimpcupomvinculado, Dadoscupomvinculado,
              Viascupomvinculado, Numeroviasrecibo, Imprimereferencia, Imprimegradecupom, Impnummaqcupom,
              Relgerenporitens, Tiporelgerencial, Calctributoaprox, Fontetributoaprox, ImprimeMsgDesconto, Mensagem,
              LinkMensagem, Alterarprazo, Calculajurosmedio, Carencia, Tpdocrecpad, Tpdocdinheiro, Tpdoccartao,
              Tpdocreceber, Tpdocconvenio, Tpdoccheque, Tpdocpredatado, Tpdocticket, Tpdoccartafrete, Tpdocctf,
              Cdoperliqecf, Contacxaliq, Contacxaprazo, Contacxsan, Contacxsup, Permitetrococheque, Contacxatrococheque,
              Creditotrococheque, Gerartrococredito, Vlrmaxcx, Bloqvendavlrmax, Controlarturno, Exigeaberturadia,
              UsaFechamentoCaixaporEcf, UsaFundoCaixaOperador, Usaconcessaocreditos, InformaCreditoDisponivel,
              Validasaldoliquidacoes, FormaPagtoLiquidacao, DesconsideraReceberLiquidado, Usarnomeadmnaformapagto,
              DiasPeriodoInicialLiq, DiasPeriodoFinalLiq, Usagerencdial, Usagerencdisc, Saquetef,
              LinhasEntreComprovantesTEF, ImpressaoEconomicaTEF, Usaconciliacaocartao, TipoConciliador,
              TrocaNSUCTFAuttar, Mostrabotoesimportacao, Importapedido, Importaorcamento, Reimportapedido,
              Imporcfechado, Importasomentepedidofaturado, Importapedvlrliquido, Importacomanda, Importaosportoseguro,
              Importapedido51, Importaservicoparacupom, Codoperimportanfentrada, IncluiItensImportacaoPedidos,
              ImportaPedidoPreVenda, Exigeimportacaodav, Utilizadavos, Importapedidows, Importaestoquews, Usasistemaweb,
              Utilizasistemajava, Utilizadavjava, Sincronizarvenda, Intervalosincjava, Version_imposto_java,
              RecuperaDadosCupons, SincNFCeContingenciaJava, ObrigaValidarCaixaJava, Usuarioproxyws, Senhaproxyws,
              Usuarioproxywsjava, Senhaproxywsjava, Usuarioproxywspedido, Senhaproxywspedido, Telefonecontato,
              Utilizapafecf, Numcredenciamento, Tipoambrz, MemoriaFiscalEmArquivo, Usacat52, Usanotalegal,
              UsaNotaFiscalGoiana, Usaparaibalegal, Usaminaslegal, Usacupommania, Usaplataformafiscal, Usaposto,
              Grupocombustivel, Gerareceberfarmaciapop, Usacartaonovartis, Convenionovartis, Controladoacoesentidades,
              Vendasubsidio, Usaconscdl, Ipcdl, Portacdl, Opercdl, Senhacdl, Acessocdl, Timeoutcdl, UsaCupomTroca,
              TempoValidoCupomTroca, DiasValidosCupomTroca, TipoCupomTroca, TipoImpressaoTroca, AcaoImpressaoTroca,
              ImprimeLogoCupomTroca, MsgAdicionalCupomTroca)
RTL_PUBLISHED(TColParamecf)

TParamecf::TParamecf()
{
    FRecuperaDadosCupons = true;
    FInformaCreditoDisponivel = 1;
}

QString Utilizapafecf(const TParamecf *pParamecf)
{
    return pParamecf ? pParamecf->Utilizapafecf() : QStringLiteral("N");
}

} // namespace UParamecf
