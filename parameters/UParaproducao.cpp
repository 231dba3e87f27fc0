#include "parameters/UParaproducao.h"

namespace UParaproducao {

RTL_PUBLISHED(TParaproducao, Codempresa, Formaproducao, Precocusto, Mascaraquant, ExibirInfoComp, SolicitaCliente,
              ExibeCustoUnitarioFichaTecnica, CorrecaoApontamentoOrdProducao, GeraOrdemProducaoAutomatica,
              PermiteEstoqueNegativo, ValidaQuantidadeProduzida)
RTL_PUBLISHED(TColParaproducao)

} // namespace UParaproducao
