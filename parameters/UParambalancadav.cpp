#include "parameters/UParambalancadav.h"

namespace UParambalancadav {

RTL_PUBLISHED(TParambalancadav, Codempresa, Idenbalancacodbarra, Digsrefcodbarra, Tipocodbarra, Digsvalorcodbarra,
              Decimaiscodbarra, Digsprbalanca, Tamcodenvio, Tipobalanca, Portabalanca, Modelobalancadav)
RTL_PUBLISHED(TColParambalancadav)

} // namespace UParambalancadav
