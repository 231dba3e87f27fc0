#include "parameters/UTipodoctocontasreceberdav.h"

namespace UTipodoctocontasreceberdav {

RTL_PUBLISHED(TTipodoctocontasreceberdav, Codempresa, TipoDocpgreceber, TipoDocpgconvenio, TipoDocpgcartao,
              TipoDocpgfinanceira)
RTL_PUBLISHED(TColTipodoctocontasreceberdav)

} // namespace UTipodoctocontasreceberdav
