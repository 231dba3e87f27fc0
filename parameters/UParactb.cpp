#include "parameters/UParactb.h"

namespace UParactb {

RTL_PUBLISHED(TParactb, Masccontanal, Perabdtini, Perabdtfim, Perlndtini, Perlndtfim, Contacxactb, Contapadrao,
              Lancpendente, Contadebitofrete, Mascaractb, Contasporfilial, Cred_deb_iguais, Ctresapudeb1, Ctresapucred1,
              Ctresapudeb2, Ctresapucred2, Naoutilizarlancpartidasdobradas, Conf_ecf_desconto, Conf_ecf_dinheiro,
              Conf_ecf_receber, Conf_ecf_cartao, Conf_ecf_cheque, Conf_ecf_chequepre, Conf_ecf_convenio,
              Conf_ecf_credito, Conf_ecf_ticket, Conf_ecf_financeira, Exportaalterdata, IntegracaoContabil)
RTL_PUBLISHED(TColParactb)

} // namespace UParactb
