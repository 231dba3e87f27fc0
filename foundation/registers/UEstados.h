#pragma once
// A Brazilian state (federation unit) with its ICMS data, and the list of states.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UEstados {

class TEstados : public Rtl::TPersistent {
    RTL_CLASS(TEstados, Rtl::TPersistent)
public:
    TEstados() = default;

    RTL_PROPERTY(QString, Estado)
    RTL_PROPERTY(double, Aliqicm)
    RTL_PROPERTY(double, AliqICMSST)
    RTL_PROPERTY(double, BaseICMSST)
    RTL_PROPERTY(double, MVA)
    RTL_PROPERTY(int, UsaCnvIcms5291)
    RTL_PROPERTY(bool, DescBaseICMSST)
    RTL_PROPERTY(bool, DescAbateICMS)
    // IBGE code of the state (RO 11 ... DF 53); 0 for an unknown acronym.
    int Codigo() const;
};

// States in reading order; items are shared with whoever else holds them.
class TColEstados : public Rtl::TObjectList<TEstados> {
    RTL_CLASS(TColEstados, Rtl::TObjectList<TEstados>)
public:
    const std::shared_ptr<TEstados> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TEstados> pObjEstados) { Add(std::move(pObjEstados)); }
};

} // namespace UEstados
