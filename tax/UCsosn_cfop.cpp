#include "tax/UCsosn_cfop.h"

namespace UCsosn_cfop {

RTL_PUBLISHED(TCsosn_cfop, Csosn, Cfop)
RTL_PUBLISHED(TColCsosn_cfop)

} // namespace UCsosn_cfop
