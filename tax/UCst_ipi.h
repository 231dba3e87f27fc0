#pragma once
// An IPI tax situation of CST_IPI, and their list. New records hold empty texts and zeros; lists share their records.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCst_ipi {

class TCst_ipi : public Rtl::TPersistent {
    RTL_CLASS(TCst_ipi, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, Codcstipi)
    PARAM_PROPERTY(QString, Descricao)
};

class TColCst_ipi : public Rtl::TObjectList<TCst_ipi> {
    RTL_CLASS(TColCst_ipi, Rtl::TObjectList<TCst_ipi>)
public:
    const std::shared_ptr<TCst_ipi> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TCst_ipi> pObj) { Add(std::move(pObj)); }
};

} // namespace UCst_ipi
