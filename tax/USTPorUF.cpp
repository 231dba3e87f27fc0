#include "tax/USTPorUF.h"

namespace USTPorUF {

RTL_PUBLISHED(TSTporUF, CodProd, UF, PercBase, MVA, Aliquota, AliquotaFCP)
RTL_PUBLISHED(TColSTporUF)

} // namespace USTPorUF
