#include "parameters/UParapesq.h"

namespace UParapesq {

RTL_PUBLISHED(TParapesq, Codprod, Descricao, Referencia, Referenciafabri, Embalagem, Unidade, Precovenda, Precocusto,
              Precoultentrada, Estoque, Estoquebloqueado, Estoquedisponivel, Principalfornec, Chave1, Chave2, Chave3,
              Descricao2, Descricao3, Gridrefrep, Padraoconsprod, Codlocal, Estoqueminimo, Estoquefiliais, Precodolar,
              Precovenda2, Precovenda3, Precovenda4, Precomedio, Mostraprecoultvenda, Nummesesultvenda,
              Permitegerentevisualizarprecos, ExibeProdBloqDesativado, EstoqueTotalFiliais)
RTL_PUBLISHED(TColParapesq)

} // namespace UParapesq
