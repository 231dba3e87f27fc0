#include "tax/UCodigobeneficio.h"

namespace UCodigobeneficio {

RTL_PUBLISHED(TCodigobeneficio, UF, Codprod, Codigotributario, Tipocodtributario, Codigobeneficio)
RTL_PUBLISHED(TColCodigobeneficio)
RTL_PUBLISHED(TCodigobeneficio_config, UF, Codigotributario, Tipocodtributario, Habilitado, Obrigatorio)
RTL_PUBLISHED(TColCodigobeneficio_config)
RTL_PUBLISHED(TMotivoDesoneracao, CodigoMotivo, DescricaoMotivo, CodigosTributarios)
RTL_PUBLISHED(TColMotivoDesoneracao)

} // namespace UCodigobeneficio
