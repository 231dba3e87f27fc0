#include "tax/UCst_cfop.h"

namespace UCst_cfop {

RTL_PUBLISHED(TCst_cfop, Codtribut, Cfop)

} // namespace UCst_cfop
