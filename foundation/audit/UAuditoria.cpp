#include "foundation/audit/UAuditoria.h"

namespace UAuditoria {

RTL_PUBLISHED(TAuditoria, Id, Codempresa, Tipopedido, Codpedido, Numnf, Serie, Codempresapedido, Codcliente,
              Codvendedor, Datafaturamento, Codempresaimportado, Tipopedidoimportado, Codpedidoimportado, Valor, Motivo,
              Acao, Tipo, Usuario, Usuariosolicitante, Usuarioalcada, Tipoliberacao, Data, Hora, Sistema, Observacao,
              Tipodocumentopedido)
RTL_PUBLISHED(TColAuditoria)

} // namespace UAuditoria
