#include "catalog/UProdutodetalhe.h"

namespace UProdutodetalhe {

RTL_PUBLISHED(TProdutodetalhe, Codprod, Controlereceituario, Codigoatividade, Codigolistaservico, Codpromocao,
              Espelhomercserv, Importadoportoseguro, Aliqpis, Pis_cst, Pis_st, Aliqcofins, Cofins_cst, Cofins_st,
              Codcsosn, Precomaxvenda, Pontobonus, Reduzbcicmsfrete, Pisent_cst, Cofinsent_cst, Pisent_st, Cofinsent_st,
              Aliqpisent, Aliqcofinsent, Tributacao, Codcfps, Codigonbs, Codcidade_usonfse, Percbaseredst,
              Percbaseredst1, Percbaseredst2, Percbaseredst3, Percbaseredst4, Incidempdobem, TributacaoMonofasica,
              VlrPautaFiscal)
RTL_PUBLISHED(TColProdutodetalhe)

} // namespace UProdutodetalhe
