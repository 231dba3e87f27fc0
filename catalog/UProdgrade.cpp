#include "catalog/UProdgrade.h"

namespace UProdgrade {

RTL_PUBLISHED(TProdgrade, Codprod, Codgrade, Codbarra, Precograde, Codgradebaixar, Ativa, Idprodgradeecom, Ecommerce)
RTL_PUBLISHED(TColProdgrade)

} // namespace UProdgrade
