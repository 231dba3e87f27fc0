#pragma once
// A fiscal classification of CLASFISC (an NCM with its IPI rate and PIS/COFINS codes), and their list. New records hold
// empty texts and zeros; lists share their records.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UClasfisc {

class TClasfisc : public Rtl::TPersistent {
    RTL_CLASS(TClasfisc, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, Codclasfis)
    PARAM_PROPERTY(QString, Codnbm)
    PARAM_PROPERTY(int, Aliqipi)
    PARAM_PROPERTY(QString, Pisconfretido)
    PARAM_PROPERTY(QString, Codigoncm)
    PARAM_PROPERTY(QString, Codnatreceita)
    PARAM_PROPERTY(int, Idclasfiscjava)
    PARAM_PROPERTY(Rtl::TDateTime, Version)
    PARAM_PROPERTY(QString, Coddctf_pis)
    PARAM_PROPERTY(QString, Coddctf_cofins)
    PARAM_PROPERTY(int, IdNatReceita)
};

class TColClasfisc : public Rtl::TObjectList<TClasfisc> {
    RTL_CLASS(TColClasfisc, Rtl::TObjectList<TClasfisc>)
public:
    const std::shared_ptr<TClasfisc> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TClasfisc> pObj) { Add(std::move(pObj)); }
};

} // namespace UClasfisc
