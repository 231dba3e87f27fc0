#include "parameters/UParamfe.h"

namespace UParamfe {

RTL_PUBLISHED(TParamfe, Codempresa, Numeroserie, Fabricante, Codativacao, Diretoriocfe, Logomarca, Assinaturacnpjs,
              Descincideicms, Diretorioinput, Diretoriooutput, ChaveAcessoValid)
RTL_PUBLISHED(TColParamfe)

} // namespace UParamfe
