#include "tax/UCst_ipi.h"

namespace UCst_ipi {

RTL_PUBLISHED(TCst_ipi, Codcstipi, Descricao)
RTL_PUBLISHED(TColCst_ipi)

} // namespace UCst_ipi
