#include "parameters/UPararentabilidade.h"

namespace UPararentabilidade {

RTL_PUBLISHED(TPararentabilidade, Custooperacional, Custosvenda, Custosfinanceiros, Ativarentabilidade,
              Percrentdesejado, Tipocusto, Excluirclientes, Excluirvendedores, Tipocomissao)
RTL_PUBLISHED(TColPararentabilidade)

} // namespace UPararentabilidade
