#include "foundation/data/UTipoConstraint.h"
#include "platform/rtl/Exception.h"

namespace UTipoConstraint {

QString SqlConstraint(TpConstraint pTipo)
{
    switch (pTipo) {
    case TpConstraint::tpPrimaryKey: return QStringLiteral("PRIMARY KEY");
    case TpConstraint::tpForeingKey: return QStringLiteral("FOREIGN KEY");
    case TpConstraint::tpUniqueKey: return QStringLiteral("UNIQUE");
    case TpConstraint::tpCheck: return QStringLiteral("CHECK");
    case TpConstraint::tpNotNull: return QStringLiteral("NOT NULL");
    case TpConstraint::tpNenhum: break;
    }
    throw Rtl::Exception(QStringLiteral("Tipo de constraint não definido."));
}

} // namespace UTipoConstraint
