#include "tax/UFormulasdifal.h"

namespace UFormulasdifal {

RTL_PUBLISHED(TFormulasdifal, Id, Descricao, Formulaufdestino, Formulauforigem, FormulaBCPorDentro)
RTL_PUBLISHED(TColFormulasdifal)

} // namespace UFormulasdifal
