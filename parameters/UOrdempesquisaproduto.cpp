#include "parameters/UOrdempesquisaproduto.h"

namespace UOrdempesquisaproduto {

RTL_PUBLISHED(TOrdempesquisaproduto, Codempresa, Codpesq, Ordempesq, Campopesquisa, Nomeordempesquisa)
RTL_PUBLISHED(TColOrdempesquisaproduto)

} // namespace UOrdempesquisaproduto
