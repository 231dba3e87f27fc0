#pragma once
// An allowed pair of CSOSN_CFOP: a CSOSN and a CFOP it may be used with, and their list. New records hold empty texts
// and zeros; lists share their records.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCsosn_cfop {

class TCsosn_cfop : public Rtl::TPersistent {
    RTL_CLASS(TCsosn_cfop, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, Csosn)
    PARAM_PROPERTY(QString, Cfop)
};

class TColCsosn_cfop : public Rtl::TObjectList<TCsosn_cfop> {
    RTL_CLASS(TColCsosn_cfop, Rtl::TObjectList<TCsosn_cfop>)
public:
    const std::shared_ptr<TCsosn_cfop> &Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TCsosn_cfop> pObj) { Add(std::move(pObj)); }
};

} // namespace UCsosn_cfop
