#pragma once
// Which DIFAL formulas apply to a pair of states (FORMULASDIFALPORESTADO), per kind of customer. New records hold empty
// texts and zeros; lists share their records.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UFormulasdifalporestado {

class TFormulasdifalporestado : public Rtl::TPersistent {
    RTL_CLASS(TFormulasdifalporestado, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, Uforigem)
    PARAM_PROPERTY(QString, Ufdestino)
    PARAM_PROPERTY(int, Formulaclicontrib)
    PARAM_PROPERTY(int, Formulaclinaocontrib)
    PARAM_PROPERTY(int, BCICMSContribDentro)
    PARAM_PROPERTY(int, BCDifalContribDentro)
    PARAM_PROPERTY(int, BCICMSNaoContribDentro)
    PARAM_PROPERTY(int, BCDifalNaoContribDentro)
};

class TColFormulasdifalporestado : public Rtl::TObjectList<TFormulasdifalporestado> {
    RTL_CLASS(TColFormulasdifalporestado, Rtl::TObjectList<TFormulasdifalporestado>)
public:
    const std::shared_ptr<TFormulasdifalporestado> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TFormulasdifalporestado> pObj) { Add(std::move(pObj)); }
};

} // namespace UFormulasdifalporestado
