#include "sales/UVendedor.h"
#include "foundation/registers/UFiliais.h"

namespace UVendedor {

TVendedor::TVendedor() : FFilial(std::make_shared<UFiliais::TFiliais>())
{
}

TVendedor::~TVendedor() = default;

RTL_PUBLISHED(TVendedor, Codvendedor, Nome, Endereco, Bairro, Codcidade, Estado, Cep, Telefone, Comissao, Email,
              Codpraca, Ativo, Codrota, Codrota2, Codrota3, Codrota4, Codrota5, Codrota6, Codrota7, Codrota8, Codrota9,
              Codrota10, Tipovendedor, Dataultimavisita, Horaini, Horafim, Cgccpf, Inscest, Rg, Mudaprecopdv,
              Ultimavisitamarcada, Senhatransf, Codsupervisor, CodEmpresa, Codfornec, Precovendedor, Codbarrasvend,
              Senhafarmpop, Version, Cod_vendedor_java, Codfid, Valordescontomanga, CodVendedorResponsavel,
              LinksForcaVendaPrepostos)
RTL_PUBLISHED(TVendedorSimples, CodVendedor, CodEmpresa, Nome, Comissao, Ativo, Valordescontomanga)
RTL_PUBLISHED(TColVendend)
RTL_PUBLISHED(TColVendendSimples)

} // namespace UVendedor
