#pragma once
// An ICMS tax situation of CST, and their list. Version keeps only the date when written. New records hold empty texts
// and zeros; lists share their records.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCst {

class TCst : public Rtl::TPersistent {
    RTL_CLASS(TCst, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, Codtribut)
    PARAM_PROPERTY(QString, Tipoicmsdapi)
    PARAM_PROPERTY(QString, Isentooutras)
    PARAM_PROPERTY(QString, Tipoicmsdapisaida)
    PARAM_PROPERTY(Rtl::TDateTime, Version)
    PARAM_PROPERTY(int, Idcstjava)
    PARAM_PROPERTY(QString, NaogeracreditoICMS)
};

class TColCst : public Rtl::TObjectList<TCst> {
    RTL_CLASS(TColCst, Rtl::TObjectList<TCst>)
public:
    const std::shared_ptr<TCst> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TCst> pObj) { Add(std::move(pObj)); }
};

} // namespace UCst
