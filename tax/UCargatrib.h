#pragma once
// One approximate tax-burden row of CARGATRIB (per company, code, table kind and exception). New records hold empty
// texts and zeros; lists share their records.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCargatrib {

class TRegistroCargatrib : public Rtl::TPersistent {
    RTL_CLASS(TRegistroCargatrib, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, CodEmpresa)
    PARAM_PROPERTY(int, Codigo)
    PARAM_PROPERTY(int, Ex)
    PARAM_PROPERTY(QString, Tabela)
    PARAM_PROPERTY(QString, Descricao)
    PARAM_PROPERTY(double, Aliqnac)
    PARAM_PROPERTY(double, Aliqimp)
    PARAM_PROPERTY(double, AliqEst)
    PARAM_PROPERTY(double, AliqMun)
    PARAM_PROPERTY(Rtl::TDateTime, DataIni)
    PARAM_PROPERTY(Rtl::TDateTime, DataFim)
    PARAM_PROPERTY(QString, Chave)
    PARAM_PROPERTY(QString, Versao)
};

class TColCargatrib : public Rtl::TObjectList<TRegistroCargatrib> {
    RTL_CLASS(TColCargatrib, Rtl::TObjectList<TRegistroCargatrib>)
public:
    const std::shared_ptr<TRegistroCargatrib> &FRetornaObjRegistroCargatrib(int pIndex) const { return Items(pIndex); }
    void PAdicionaObjRegistroCargatrib(std::shared_ptr<TRegistroCargatrib> pObj) { Add(std::move(pObj)); }
};

} // namespace UCargatrib
