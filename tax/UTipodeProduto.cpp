#include "tax/UTipodeProduto.h"

namespace UTipodeProduto {

RTL_PUBLISHED(TTipodeProduto, CodTipoProduto, Descricao)
RTL_PUBLISHED(TColTipodeProduto)

} // namespace UTipodeProduto
