#include "parameters/Model.ParamDavOrcamento.h"

namespace Model::ParamDavOrcamento {

RTL_PUBLISHED(TParamDavOrcamento, CodEmpresa, PermitirVendaCliBloqueado, Limitedecredito, Clienteemdebito,
              Checalimiteclientecheque)

} // namespace Model::ParamDavOrcamento
