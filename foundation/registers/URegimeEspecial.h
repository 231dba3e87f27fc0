#pragma once
// A special tax regime granted to a company for a period, and the list of them.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace URegimeEspecial {

class TRegimeEspecial : public Rtl::TPersistent {
    RTL_CLASS(TRegimeEspecial, Rtl::TPersistent)
public:
    TRegimeEspecial() = default;

    RTL_PROPERTY(int, Id)
    RTL_PROPERTY(QString, CodEmpresa)
    RTL_PROPERTY(QString, CodRegimeEspecial)
    RTL_PROPERTY(Rtl::TDateTime, PeriodoInicial)
    RTL_PROPERTY(Rtl::TDateTime, PeriodoFinal)
    RTL_PROPERTY(QString, Descricao)
    // Kind 1 is the one the company check and the document lookups use.
    RTL_PROPERTY(int, Tipo)
    RTL_PROPERTY(QString, EmbasamentoFiscal)
};

// Regimes in reading order; items are shared with whoever else holds them.
class TColRegimeEspecial : public Rtl::TObjectList<TRegimeEspecial> {
    RTL_CLASS(TColRegimeEspecial, Rtl::TObjectList<TRegimeEspecial>)
public:
    const std::shared_ptr<TRegimeEspecial> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TRegimeEspecial> pObjRegimeEspecial) { Add(std::move(pObjRegimeEspecial)); }
};

} // namespace URegimeEspecial
