#pragma once
// A fiscal operation code of CFOP with its switches, and their list. New records hold empty texts and zeros; lists
// share their records.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCfop {

class TCfop : public Rtl::TPersistent {
    RTL_CLASS(TCfop, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, Cfop)
    PARAM_PROPERTY(QString, Descricao)
    PARAM_PROPERTY(int, Entradasaida)
    PARAM_PROPERTY(int, Procedencia)
    PARAM_PROPERTY(QString, Coddapi)
    PARAM_PROPERTY(QString, Gerarecebercfop)
    PARAM_PROPERTY(int, NaoCalcPrecoCustoEnt)
    PARAM_PROPERTY(int, NaoGeraDIFAL)
    PARAM_PROPERTY(QString, CFOPPadraoEntrada)
};

class TColCfop : public Rtl::TObjectList<TCfop> {
    RTL_CLASS(TColCfop, Rtl::TObjectList<TCfop>)
public:
    const std::shared_ptr<TCfop> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TCfop> pObj) { Add(std::move(pObj)); }
};

} // namespace UCfop
