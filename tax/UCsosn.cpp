#include "tax/UCsosn.h"

namespace UCsosn {

RTL_PUBLISHED(TCsosn, Codcsosn, Descricao)
RTL_PUBLISHED(TColCsosn)

} // namespace UCsosn
