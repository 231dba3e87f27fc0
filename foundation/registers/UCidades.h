#pragma once
// A city of the installation (own code, name, state, IBGE and SIAFI codes, IRRF rates) and the list of cities.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCidades {

class TCidades : public Rtl::TPersistent {
    RTL_CLASS(TCidades, Rtl::TPersistent)
public:
    TCidades() = default;

    const QString &Codcidade() const { return FCodcidade; }
    void setCodcidade(const QString &v) { FCodcidade = v; }
    const QString &Cidade() const { return FCidade; }
    void setCidade(const QString &v) { FCidade = v; }
    const QString &Estado() const { return FEstado; }
    void setEstado(const QString &v) { FEstado = v; }
    const QString &Codmunicipio() const { return FCodmunicipio; }
    void setCodmunicipio(const QString &v) { FCodmunicipio = v; }
    const QString &Codsiafi() const { return FCodsiafi; }
    void setCodsiafi(const QString &v) { FCodsiafi = v; }
    double AliqIRRF() const { return FAliqIRRF; }
    void setAliqIRRF(double v) { FAliqIRRF = v; }
    double AliqIRRFProd() const { return FAliqIRRFProd; }
    void setAliqIRRFProd(double v) { FAliqIRRFProd = v; }

private:
    QString FCodcidade;
    QString FCidade;
    QString FEstado;
    QString FCodmunicipio;
    QString FCodsiafi;
    double FAliqIRRF = 0;
    double FAliqIRRFProd = 0;
};

// Cities in reading order; items are shared with whoever else holds them.
class TColCidades : public Rtl::TObjectList<TCidades> {
    RTL_CLASS(TColCidades, Rtl::TObjectList<TCidades>)
public:
    const std::shared_ptr<TCidades> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TCidades> pObjCidades) { Add(std::move(pObjCidades)); }
};

} // namespace UCidades
