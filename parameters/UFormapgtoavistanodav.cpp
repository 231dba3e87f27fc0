#include "parameters/UFormapgtoavistanodav.h"

namespace UFormapgtoavistanodav {

RTL_PUBLISHED(TFormapgtoavistanodav, Codempresa, Dinheiro, Cheque, Receber, Convenio, Ticket, Cartao, Depositos,
              Financeira, Creditos)
RTL_PUBLISHED(TColFormapgtoavistanodav)

} // namespace UFormapgtoavistanodav
