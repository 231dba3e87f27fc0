#include "foundation/registers/UCidades.h"

namespace UCidades {

RTL_PUBLISHED(TCidades, Codcidade, Cidade, Estado, Codmunicipio, Codsiafi, AliqIRRF, AliqIRRFProd)
RTL_PUBLISHED(TColCidades)

} // namespace UCidades
