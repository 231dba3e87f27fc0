#pragma once
// A named DIFAL base reduction of EQUIPREDUCAOBASEDIFAL (a percentage products point to), and their list.
#include "platform/rtl/Properties.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace UEquipReducaoBaseDifal {

class TEquipReducaoBaseDifal : public Rtl::TPersistent {
    RTL_CLASS(TEquipReducaoBaseDifal, Rtl::TPersistent)
public:
    RTL_PROPERTY(int, ID)
    RTL_PROPERTY(QString, descricao)
    RTL_PROPERTY(double, percentual)
};

class TColEquipReducaoBaseDifal : public Rtl::TObjectList<TEquipReducaoBaseDifal> {
    RTL_CLASS(TColEquipReducaoBaseDifal, Rtl::TObjectList<TEquipReducaoBaseDifal>)
public:
    // Each element's description, in list order (for choice lists); ListaObjetos(i) is the element of line i.
    QStringList listar() const;
    const std::shared_ptr<TEquipReducaoBaseDifal> &ListaObjetos(int pIndex) const { return Items(pIndex); }
};

} // namespace UEquipReducaoBaseDifal
