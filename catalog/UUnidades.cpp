#include "catalog/UUnidades.h"

namespace UUnidades {

RTL_PUBLISHED(TUnidades, Unidade, Descricao, Fatorconversao, Multdivide)
RTL_PUBLISHED(TColUnidades)
RTL_PUBLISHED(TProdunid, Codprod, Unidade, Multdivide, Fatorconversao, Codempresa, Codbarra, Preco, Preco2, Preco3,
              Preco4)
RTL_PUBLISHED(TColProdunid)

std::shared_ptr<TProdunid> TColProdunid::RetornaUnidade(const QString &pCodProd, const QString &pUnidade) const
{
    for (const auto &u : *this)
        if (u && u->Codprod() == pCodProd && u->Unidade() == pUnidade)
            return u;
    return nullptr;
}

} // namespace UUnidades
