#include "foundation/data/UConstraints.h"

namespace UConstraints {

TConstraint::TConstraint(UTipoConstraint::TpConstraint pTipo) : vTipo(pTipo)
{
}

void TConstraint::AdicionaCampo(const QString &pString)
{
    const QString campo = pString.toUpper();
    if (vCampos.IndexOf(campo) < 0)
        vCampos.Add(campo);
}

void TConstraint::RemoveCampo(const QString &pString)
{
    const int i = vCampos.IndexOf(pString.toUpper());
    if (i >= 0)
        vCampos.Delete(i);
}

} // namespace UConstraints
