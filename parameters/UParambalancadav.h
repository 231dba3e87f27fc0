#pragma once
// How a company's DAV reads the barcodes printed by scales: its row of PARAMBALANCADAV, and the list
// of such records.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParambalancadav {

// Texts empty, numbers 0, flags false.
class TParambalancadav : public Rtl::TPersistent {
    RTL_CLASS(TParambalancadav, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, Idenbalancacodbarra)
    RTL_PROPERTY(int, Digsrefcodbarra)
    RTL_PROPERTY(QString, Tipocodbarra)
    RTL_PROPERTY(int, Digsvalorcodbarra)
    RTL_PROPERTY(int, Decimaiscodbarra)
    RTL_PROPERTY(int, Digsprbalanca)
    RTL_PROPERTY(int, Tamcodenvio)
    RTL_PROPERTY(QString, Tipobalanca)
    RTL_PROPERTY(QString, Portabalanca)
    RTL_PROPERTY(bool, Modelobalancadav)
};

// Does not own its records beyond the shared references it holds.
class TColParambalancadav : public Rtl::TObjectList<TParambalancadav> {
    RTL_CLASS(TColParambalancadav, Rtl::TObjectList<TParambalancadav>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParambalancadav> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TParambalancadav> pObj) { Add(std::move(pObj)); }
};

} // namespace UParambalancadav
