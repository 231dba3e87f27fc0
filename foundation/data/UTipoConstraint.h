#pragma once
// Kinds of table constraints and the SQL words that declare them.
#include <QString>

namespace UTipoConstraint {

enum class TpConstraint { tpPrimaryKey, tpForeingKey, tpUniqueKey, tpCheck, tpNotNull, tpNenhum };

// "PRIMARY KEY", "FOREIGN KEY", ...; tpNenhum raises "Tipo de constraint não definido.".
QString SqlConstraint(TpConstraint pTipo);

} // namespace UTipoConstraint
