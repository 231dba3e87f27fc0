#include "catalog/UPrecosespeciais.h"

namespace UPrecosespeciais {

RTL_PUBLISHED(TPrecosespeciais, Codprod, Codcliente_status, Datainicial, Datafinal, Preco, Menorpreco, Codgrade)
RTL_PUBLISHED(TColPrecosespeciais)

} // namespace UPrecosespeciais
