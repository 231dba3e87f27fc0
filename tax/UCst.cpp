#include "tax/UCst.h"

namespace UCst {

RTL_PUBLISHED(TCst, Codtribut, Tipoicmsdapi, Isentooutras, Tipoicmsdapisaida, Version, Idcstjava, NaogeracreditoICMS)
RTL_PUBLISHED(TColCst)

} // namespace UCst
