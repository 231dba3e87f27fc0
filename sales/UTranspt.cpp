#include "sales/UTranspt.h"

namespace UTranspt {

RTL_PUBLISHED(TTranspt, Codtranspt, Nome, Codemfornece, Bairro, Cadfornecedor, Cep, Cgccpf, Codcidade, Contato,
              Endereco, Estado, Fax, Fone, Inscest, Localatuacao, Pessoa_fj, Refcomercial, Email, Homepage, Placa,
              Inscmunicipal, Transporteproprio, Observacao, Idtransptecom, Integraecom, Numero)
RTL_PUBLISHED(TColTranspt)

void TTranspt::LimpaDados()
{
    *this = TTranspt();
}

} // namespace UTranspt
