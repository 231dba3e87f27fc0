#include "tax/UCargatrib.h"

namespace UCargatrib {

RTL_PUBLISHED(TRegistroCargatrib, CodEmpresa, Codigo, Ex, Tabela, Descricao, Aliqnac, Aliqimp, AliqEst, AliqMun,
              DataIni, DataFim, Chave, Versao)
RTL_PUBLISHED(TColCargatrib)

} // namespace UCargatrib
