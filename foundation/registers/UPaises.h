#pragma once
// A country of PAISES, and the list of countries.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UPaises {

class TPaises : public Rtl::TPersistent {
    RTL_CLASS(TPaises, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codpais)
    RTL_PROPERTY(QString, Nomepais)
};

// Countries in reading order; items are shared with whoever else holds them.
class TColPaises : public Rtl::TObjectList<TPaises> {
    RTL_CLASS(TColPaises, Rtl::TObjectList<TPaises>)
public:
    const std::shared_ptr<TPaises> &Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TPaises> pObjPaises) { Add(std::move(pObjPaises)); }
};

} // namespace UPaises
