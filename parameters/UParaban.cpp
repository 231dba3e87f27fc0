#include "parameters/UParaban.h"

namespace UParaban {

RTL_PUBLISHED(TParabanco, Tipojuros, Carenciajuros, Taxajuros, Tplanchrec, Tplanchemi, Depositounicocheques,
              Infdadosadic, Tipolantransfcred, Tipolantransfdeb, Histtrans, Tipolandeposito, Empsaidachdep,
              Ccsaidachdep, Infcentrocusto, Filtracontacxa, Geracxtransf, Clienteobrigatoriochq, Entsaidcxfilial,
              Geracxabancopreterc, Emitechequepreemitido, Bloqcgcinvchq, Habilitacamposchpreemitido, Tipolantarifa,
              Gerasaidacustodia, Contasaidacustodia, Contasaidabaixa, Contaentradabaixa, Solicitasenhaalteraexcluichpre,
              Exigecontabancocaixa, Contaentradacustodia, Habilitacontacxmovban, Contacxtarifa, Modelocopiach,
              Gerareceberchqdevolvido, Tipodoctochqdevolvido, Alteraexcluilancintegrado, Exigebancomovimentoestorno,
              Recriaregconciliacao, Tiposenhaestorno, Gravadespesasbancarias, Geramovibandespbancaria,
              Consultachequesfiliais, Contacxchdevolvido, Contactcreditorec, Contactdebitorec, Contactcreditada,
              Contactcustodiacredito, Contactcustodiadebito, Contactchequedevolvido, Integracontabil,
              Contacxasaldogeralcontas, BaixaChequeFactoring, ExcluirLancAddConcBancaria)
RTL_PUBLISHED(TColParaban)

} // namespace UParaban
