#include "tax/UPerfilimposto.h"

namespace UPerfilimposto {

RTL_PUBLISHED(TPerfilimposto_filial, Id, Id_perfilimposto, Codempresa)
RTL_PUBLISHED(TColPerfilimposto_filial)
RTL_PUBLISHED(TPerfilimposto_operacao, Id, Id_perfilimposto, Codoper, Cst, Csosn, Cfop)
RTL_PUBLISHED(TColPerfilimposto_operacao)
RTL_PUBLISHED(TPerfilimposto_tributacao_uf, Id, Id_perfilimposto, Id_perfilimposto_tributacao, Uf, CST, CSOSN, CFOP,
              Aliqicms, Baseicms, Aliqicmsst, Baseicmsst, Mvaicmsst, Aliqfcp, Aliqfcpst, MotivoDesoneracao)
RTL_PUBLISHED(TColPerfilimposto_tributacao_uf)
RTL_PUBLISHED(TPerfilimposto_tributacao, Id, Id_perfilimposto, CodClassificacaoFiscal, CodSegmento, Padrao,
              BloquearAlteracaoEmissaoNF, Aliqipi, Cstipi, Stpis, Cstpis, Aliqpis, Stcofins, Cstcofins, Aliqcofins,
              StpisEntrada, CstpisEntrada, AliqpisEntrada, StcofinsEntrada, CstcofinsEntrada, AliqcofinsEntrada,
              AlteraValorTagICMSUFDest)
RTL_PUBLISHED(TColPerfilimposto_tributacao)
RTL_PUBLISHED(TPerfilimposto_itens, Id, Id_perfilimposto, Codprod)
RTL_PUBLISHED(TColPerfilimposto_itens)
RTL_PUBLISHED(TPerfilimposto, Id, Ativo, Descricao)
RTL_PUBLISHED(TColPerfilimposto)

} // namespace UPerfilimposto
