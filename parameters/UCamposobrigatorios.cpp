#include "parameters/UCamposobrigatorios.h"

namespace UCamposobrigatorios {

RTL_PUBLISHED(TCamposobrigatorios, Id, Rotina, Campo, Obrigatorio)
RTL_PUBLISHED(TColCamposobrigatorios)

} // namespace UCamposobrigatorios
