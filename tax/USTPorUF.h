#pragma once
// ICMS ST rate, MVA, base share and FCP rate of a product in a destination state (STNASAIDAPORUF). New records hold
// empty texts and zeros; lists share their records.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace USTPorUF {

class TSTporUF : public Rtl::TPersistent {
    RTL_CLASS(TSTporUF, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, CodProd)
    PARAM_PROPERTY(QString, UF)
    PARAM_PROPERTY(double, PercBase)
    PARAM_PROPERTY(double, MVA)
    PARAM_PROPERTY(double, Aliquota)
    PARAM_PROPERTY(double, AliquotaFCP)
};

class TColSTporUF : public Rtl::TObjectList<TSTporUF> {
    RTL_CLASS(TColSTporUF, Rtl::TObjectList<TSTporUF>)
public:
    const std::shared_ptr<TSTporUF> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TSTporUF> pObj) { Add(std::move(pObj)); }
};

} // namespace USTPorUF
