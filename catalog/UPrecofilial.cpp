#include "catalog/UPrecofilial.h"

namespace UPrecofilial {

RTL_PUBLISHED(TPrecofilial, Codempresa, Codprod, Preco, Preco2, Preco3, Preco4, Descricaopreco, Descricaopreco2,
              Descricaopreco3, Descricaopreco4, Lucro, Lucro2, Lucro3, Lucro4, Datainipromo, Datafimpromo, Precopromo,
              Preco_anterior, Data_ult_reajuste, PercentDesctoPromocao, CodPromocao, Markuppreco1, Markuppreco2,
              Markuppreco3, Markuppreco4)
RTL_PUBLISHED(TColPrecofilial)

} // namespace UPrecofilial
