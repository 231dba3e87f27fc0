#include "foundation/registers/URegimeEspecial.h"

namespace URegimeEspecial {

RTL_PUBLISHED(TRegimeEspecial, Id, CodEmpresa, CodRegimeEspecial, PeriodoInicial, PeriodoFinal, Descricao, Tipo,
              EmbasamentoFiscal)
RTL_PUBLISHED(TColRegimeEspecial)

} // namespace URegimeEspecial
