#include "parameters/UParacxa.h"

namespace UParacxa {

RTL_PUBLISHED(TParacxa, Contaestcp, Contaestvd, Contaestcr, Perlancaut, Pediremplanccaixa, Mostrasaldolanc,
              Infcentrocusto, Contacomprausado, Contaestornousado, Gravaestoquecaixa, Integracontabil, Contacxdev,
              Contacxini, Contasaldocx, Contacxexcesso, Contacxfalta, Valortolerancia, Valortoleranciaecf,
              Usacxarecebimento, Tpdoctoforarelfechacxa, Contadiferencacx, Contacxcredito, Visualizaimpcxarec,
              Tpdoctodespdiversas, Baixaestcm, Imptelevendas, Solicitasenhaaltexclanc, Diasanteriores, Diasposteriores,
              Alteracontacxarecsimples, Bloqueiaclientetrocaturno, Containcluiabertura, Contaexcluiabertura,
              Containcluisangria, Contaexcluisangria, Permitereabrircaixa, Alteraexcluilancintegrado,
              Containcluibaixacredito, Contaexcluibaixacredito, Abertcxa_turno, Recebediasanteriores, Alteraprazocxa,
              Solsenhafechacxafin, Ctacxachvista, Ctacxachprazo, Tipofechamento, Gerarlancctbtransferencia,
              NaoGeraReceberParaOperador, UsarValorFundoDeCaixa, SenhaGerenteAberturaCxa, GeraCreditoOperador,
              DataMovimentoFechCaixaOp, PreencheAutomTEF, PreencheAutomCarteiraDigital, ImpressaoFechaCxaFinanceiro,
              OcultarValoresCxaSangria)
RTL_PUBLISHED(TColParacxa)

} // namespace UParacxa
