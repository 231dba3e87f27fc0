#pragma once
// A DIFAL formula of FORMULASDIFAL: the texts of the two shares and of the grossed-up base. New records hold empty
// texts and zeros; lists share their records.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UFormulasdifal {

class TFormulasdifal : public Rtl::TPersistent {
    RTL_CLASS(TFormulasdifal, Rtl::TPersistent)
public:
    PARAM_PROPERTY(int, Id)
    PARAM_PROPERTY(QString, Descricao)
    PARAM_PROPERTY(QString, Formulaufdestino)
    PARAM_PROPERTY(QString, Formulauforigem)
    PARAM_PROPERTY(QString, FormulaBCPorDentro)
};

class TColFormulasdifal : public Rtl::TObjectList<TFormulasdifal> {
    RTL_CLASS(TColFormulasdifal, Rtl::TObjectList<TFormulasdifal>)
public:
    const std::shared_ptr<TFormulasdifal> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TFormulasdifal> pObj) { Add(std::move(pObj)); }
};

} // namespace UFormulasdifal
