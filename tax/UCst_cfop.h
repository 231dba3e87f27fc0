#pragma once
// A link of CST_CFOP: a tax situation (CST) and a fiscal operation code (CFOP) it may be used with, and their list.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCst_cfop {

class TCst_cfop : public Rtl::TPersistent {
    RTL_CLASS(TCst_cfop, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, Codtribut)
    PARAM_PROPERTY(QString, Cfop)
};

class TColCst_cfop : public Rtl::TObjectList<TCst_cfop> {
    RTL_CLASS(TColCst_cfop, Rtl::TObjectList<TCst_cfop>)
public:
    const std::shared_ptr<TCst_cfop> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TCst_cfop> pObj) { Add(std::move(pObj)); }
};

} // namespace UCst_cfop
