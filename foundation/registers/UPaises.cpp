#include "foundation/registers/UPaises.h"

namespace UPaises {

RTL_PUBLISHED(TPaises, Codpais, Nomepais)
RTL_PUBLISHED(TColPaises)

} // namespace UPaises
