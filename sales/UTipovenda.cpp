#include "sales/UTipovenda.h"

namespace UTipovenda {

RTL_PUBLISHED(TTipovenda, Codtvenda, Descricao, Usarpreco, Descperc, Comissaovlr, Subsidio, Habilitacao, Migracao,
              Vendaavista, Brinde, Acrescimoperc, Tecnologia, Nomeplanoimpplanilha, Nroacessos, Desativado, Tipoplano,
              Planocombo, Planofixoembratel, Perc_lucro_p1, Perc_lucro_p2, Perc_lucro_p3, Perc_lucro_p4, Ordem,
              Validaprazoconvenio, Validaprazofinanceira, UsaDescontoProgressivo, MesesDescontoProgressivo,
              IncidePrecoPromocional, MostraDescontoAcrescimo, Ativo, Desconsidera_Preco_Promocional)
RTL_PUBLISHED(TColTipovenda)

} // namespace UTipovenda
