#pragma once
// A grade of one product (a row of PRODGRADE, keyed by product and grade) with its own barcode, price and
// active flag, and the list of them. New records hold empty texts and zeros; lists share their records.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UProdgrade {

class TProdgrade : public Rtl::TPersistent {
    RTL_CLASS(TProdgrade, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codprod)
    RTL_PROPERTY(QString, Codgrade)
    RTL_PROPERTY(QString, Codbarra)
    RTL_PROPERTY(double, Precograde)
    RTL_PROPERTY(QString, Codgradebaixar)
    RTL_PROPERTY(QString, Ativa)
    RTL_PROPERTY(int, Idprodgradeecom)
    RTL_PROPERTY(int, Ecommerce)
};

class TColProdgrade : public Rtl::TObjectList<TProdgrade> {
    RTL_CLASS(TColProdgrade, Rtl::TObjectList<TProdgrade>)
public:
    const std::shared_ptr<TProdgrade> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TProdgrade> pObjProdgrade) { Add(std::move(pObjProdgrade)); }
};

} // namespace UProdgrade
