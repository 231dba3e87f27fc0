#include "catalog/UDescontoAtacado.h"
#include "foundation/helpers/Util.Funcoes.h"

namespace UDescontoAtacado {

RTL_PUBLISHED(TProdutodescontoatacado, Codprod, Codgrade, Codempresa, Multiplo, Qtminima, Descunitario, DescPencentual)
RTL_PUBLISHED(TColProdutodescontoatacado)
RTL_PUBLISHED(TValoresdescontoatacado, Codempresa, Codpedido, Tipopedido, Codprod, Codgrade, Id_item, Quantidade,
              Vlrdesconto, Datapedido, Percdesconto, DescPerc, PrecoVenda, QuantidadeDescAtacado)
RTL_PUBLISHED(TColValoresdescontoatacado)

double TValoresdescontoatacado::Vlrdesconto() const
{
    if (!DescPerc())
        return FVlrdesconto;
    return Util::Funcoes::TFuncoes::get().Round(Percdesconto() / 100 * PrecoVenda() * QuantidadeDescAtacado(), 2);
}

double TColValoresdescontoatacado::TotalDesconto() const
{
    double total = 0;
    for (const auto &v : *this)
        if (v)
            total += v->Vlrdesconto();
    return total;
}

} // namespace UDescontoAtacado
