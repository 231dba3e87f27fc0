#include "parameters/UParafatemp.h"

namespace UParafatemp {

RTL_PUBLISHED(TParafatemp, Codempresa, Bancoboletonf, Carteiraboletonf, Bancocartboletonf, Convenioboletonf,
              Impressoraboleto, Impboletoaposfaturar, TipoImpBoleto, TipoBoleto, TipoMensagemBoleto, AgruparBoletos,
              Agencia, Conta)
RTL_PUBLISHED(TColParafatemp)

} // namespace UParafatemp
