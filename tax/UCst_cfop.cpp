#include "tax/UCst_cfop.h"

namespace UCst_cfop {

RTL_PUBLISHED(TCst_cfop, Codtribut, Cfop)
RTL_PUBLISHED(TColCst_cfop)

} // namespace UCst_cfop
