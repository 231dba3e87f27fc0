#include "parameters/UParaecom.h"

namespace UParaecom {

RTL_PUBLISHED(TParaecom, Prodpaifilho, Utilizaecom, Filialsincronizacao, Codoperdentroestado, Codoperforaestado,
              Caminhoravepedido, Grupoprodnsincronizar, Codparaecom, Minutoscadastro, Minutosmov, Qtderegistros,
              Qtdemantidos, Ativasincronizacao, Codempresaecom, Codvendendecom, Codtransportadoracorreios,
              Qtdediasentrega, Codbanco, Conta, Agencia, Codprazo, Codtvenda, Diretorioimagens, Usuario,
              Quantidademinimaestoque, Dimensaoum, Dimensaodois, Vendeprodutosemestoquepromocao, Tipointegracao,
              Verificasku, Camposku, Enviadows, Codcarteira, ContaCaixa)
RTL_PUBLISHED(TColParaecom)

} // namespace UParaecom
