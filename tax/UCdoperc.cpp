#include "tax/UCdoperc.h"

namespace UCdoperc {

RTL_PUBLISHED(TCdoperc, Codoper, Nop, Descricao, Percentual, Comissao, Mapavenda, Gerarec, Icms, Ipi, Baseicm, Atualest,
              Geractb, Geralivros, Tpoperacao, Gerapagar, Baixaorc, Devvenda, Devcmp, Intban, Intcxa, Intpredata,
              Emitecheque, Codbanco, Codagen, Conta, Infcontacxa, Entconsig, Devconsig, Saidconsig, Devconsignaovend,
              Geralivroipi, Infobslivrofiscal, Faturamentoconsignacao, Fatmercconsig, Gravacusto, Ipisemprebaseicm,
              Percpiscofins, Observacao, Ipiincidefrete, Imprimenf, Outrasdespesastributadas, Freteincideicms,
              Tipovinculo, Opcaovinculo, Codvinculo, Somenteimportacao, Mapacompras, Ipibasest, Nop2, Ativo, Isencaoiss,
              Substribmanual, Solicitainssretido, Nfeajuste, Icmsbasereduzida, Ipinfnaodestaca, Stnfnaodestaca,
              Transfentrefiliais, Abatefinanceirodevolucaonf, Naogerapiscofins, Descontoreduzbaseipi,
              Stdadosadicnaodestacar, Usaformadepagamento, Piscofinsincidefrete, Piscofinsincideencargos,
              Piscofinsincidedescontos, Piscofinsincideipi, Piscofinsincideseguro, Piscofinsincideoutrasdespesas,
              Piscofinsincideimpimportacao, Piscofinsincideicmsst, Antecipaicmsarroz, Simplesfat,
              Devolucaovariospedidos, Devolucaosimbolica, Operacaoexportacao, Gerarcreditodebitodeipi,
              Outrasdespesasincideicmsst, Freteincideicmsst, Usarnfajusteicmsst, Nfajusteicmsst, Seguroincideicms,
              Seguroincideicmsst, Contranotaprodutor, Informardeducaobaseiss, Notacomplementovalor, ContaAnal,
              Contacontabilservico, TruncaValoresDevCompra, NotaComplementoImportacao, NotaFaturamentoECommerce,
              Geraicmsdesonerado, RegistroE311DIFAL, RegistroE311FCP, RegistroE316, FaturamentoEntregaFutura,
              NFApuracaoICMSST, PisCofinsIncideICMS, TransitoJulgado, OrigemProcessoC111, IdentificacaoProcessoC111,
              Notacomplementodifal, NotaComplementoFCP, NotaAnulacaoFrete, NotaCreditoICMS,
              AbateOutrasDespesasDevCompra, ApropriacaoCreditoICMS, ClienteEmpresaNFe, MotivoDesoneracao,
              SimplesRemessa, UtilizacaoCreditoICMS, ContaCxa_Padrao, EntradaDescontoAbateICMS, EntradaDescCalcICMSItem,
              EntradaNaoAproveitaICMSST, EntradaCalculaImpostoPorValor, EntradaDeduzirICMS, EntradaDescBaseICMSST,
              EntradaEncargosIncidemICMS, EntradaAbateICMSDesonerado, EntradaDesconsideraSTTotalNF, EntradaTipoFiscal,
              GeraIcmsStNaoContribuinte, ParceiroTribDestinacaoMerc)
RTL_PUBLISHED(TColCdoperc)

} // namespace UCdoperc
