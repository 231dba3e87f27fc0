#include "tax/UCfop.h"

namespace UCfop {

RTL_PUBLISHED(TCfop, Cfop, Descricao, Entradasaida, Procedencia, Coddapi, Gerarecebercfop, NaoCalcPrecoCustoEnt,
              NaoGeraDIFAL, CFOPPadraoEntrada)
RTL_PUBLISHED(TColCfop)

} // namespace UCfop
