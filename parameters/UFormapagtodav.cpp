#include "parameters/UFormapagtodav.h"

namespace UFormapagtodav {

RTL_PUBLISHED(TFormapagtodav, Codempresa, Dinheiro, Cheque, Receber, Convenio, Ticket, Cartao, Financeira, Creditos,
              Depositos, CarteiraDigital)
RTL_PUBLISHED(TColFormapagtodav)

} // namespace UFormapagtodav
