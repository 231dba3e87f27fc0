#include "tax/UAliquotaFCPModel.h"

namespace UAliquotaFCPModel {

RTL_PUBLISHED(TAliquotaFCPModel, CodProd, UF, Aliquota)
RTL_PUBLISHED(TColAliquotaFCPModel)

} // namespace UAliquotaFCPModel
