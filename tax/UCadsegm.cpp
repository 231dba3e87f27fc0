#include "tax/UCadsegm.h"

namespace UCadsegm {

RTL_PUBLISHED(TCadsegm, Codsegmento, Descricao, Retempiscofins)
RTL_PUBLISHED(TColCadsegm)

} // namespace UCadsegm
