#include "tax/UEquipReducaoBaseDifal.h"

namespace UEquipReducaoBaseDifal {

RTL_PUBLISHED(TEquipReducaoBaseDifal, ID, descricao, percentual)
RTL_PUBLISHED(TColEquipReducaoBaseDifal)

QStringList TColEquipReducaoBaseDifal::listar() const
{
    QStringList l;
    for (const auto &e : *this)
        l << (e ? e->descricao() : QString());
    return l;
}

} // namespace UEquipReducaoBaseDifal
