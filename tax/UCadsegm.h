#pragma once
// A market segment of CADSEGM, and their list. New records hold empty texts and zeros; lists share their records.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCadsegm {

class TCadsegm : public Rtl::TPersistent {
    RTL_CLASS(TCadsegm, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, Codsegmento)
    PARAM_PROPERTY(QString, Descricao)
    PARAM_PROPERTY(QString, Retempiscofins)
};

class TColCadsegm : public Rtl::TObjectList<TCadsegm> {
    RTL_CLASS(TColCadsegm, Rtl::TObjectList<TCadsegm>)
public:
    const std::shared_ptr<TCadsegm> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TCadsegm> pObj) { Add(std::move(pObj)); }
};

} // namespace UCadsegm
