#include "sales/UFornecedor.h"

namespace UFornecedor {

RTL_PUBLISHED(TFornecedor, Codfornec, Nome, Nomefantasia, Bairro, Cep, Campolivre1, Campolivre2, Cgccpf, Codcidade,
              Codtipo, Contacx, Contato, Ctctbred, Endereco, Estado, Fax, Fone, Inscest, Observacao, Pessoa_fj,
              Homepage, Email, Ativo, Codcliente, Celular, Inscmunicipal, Tipofornece, Comissao, Complemento, Numero,
              CaraTribut, RegTributario, DetalheRegime)
RTL_PUBLISHED(TFornecedorBasico, Codfornec, Nome, Nomefantasia, Cgccpf, Email, Ativo, Fone, Codcliente, Celular)
RTL_PUBLISHED(TColFornecedor)

} // namespace UFornecedor
