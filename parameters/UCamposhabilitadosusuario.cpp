#include "parameters/UCamposhabilitadosusuario.h"

namespace UCamposhabilitadosusuario {

RTL_PUBLISHED(TCamposhabilitadosusuario, Id_CadastroCamposRotina, Usuario, Permitido)
RTL_PUBLISHED(TColCamposhabilitadosusuario)

} // namespace UCamposhabilitadosusuario
