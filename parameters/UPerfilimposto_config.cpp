#include "parameters/UPerfilimposto_config.h"

namespace UPerfilimposto_config {

RTL_PUBLISHED(TPerfilimposto_config, ObrigaPerfilImposto, Usaclassificacaofiscal, Usasegmento, ConsiderarCSOSNPerfil)
RTL_PUBLISHED(TColPerfilimposto_config)

} // namespace UPerfilimposto_config
