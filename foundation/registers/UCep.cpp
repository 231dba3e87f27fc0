#include "foundation/registers/UCep.h"

namespace UCep {

RTL_PUBLISHED(TCep, Rua, Cidade, Bairro1, Bairro2, Cep, Uf, Tipoloc, CodCidade)
RTL_PUBLISHED(TColCep)

} // namespace UCep
