#pragma once
// A city of the installation (own code, name, state, IBGE and SIAFI codes, IRRF rates) and the list of cities.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCidades {

class TCidades : public Rtl::TPersistent {
    RTL_CLASS(TCidades, Rtl::TPersistent)
public:
    TCidades() = default;

    RTL_PROPERTY(QString, Codcidade)
    RTL_PROPERTY(QString, Cidade)
    RTL_PROPERTY(QString, Estado)
    RTL_PROPERTY(QString, Codmunicipio)
    RTL_PROPERTY(QString, Codsiafi)
    RTL_PROPERTY(double, AliqIRRF)
    RTL_PROPERTY(double, AliqIRRFProd)
};

// Cities in reading order; items are shared with whoever else holds them.
class TColCidades : public Rtl::TObjectList<TCidades> {
    RTL_CLASS(TColCidades, Rtl::TObjectList<TCidades>)
public:
    const std::shared_ptr<TCidades> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TCidades> pObjCidades) { Add(std::move(pObjCidades)); }
};

} // namespace UCidades
