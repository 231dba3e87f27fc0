#pragma once
// A Brazilian state (federation unit) with its ICMS data, and the list of states.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UEstados {

class TEstados : public Rtl::TPersistent {
    RTL_CLASS(TEstados, Rtl::TPersistent)
public:
    TEstados() = default;

    const QString &Estado() const { return FEstado; }
    void setEstado(const QString &v) { FEstado = v; }
    double Aliqicm() const { return FAliqicm; }
    void setAliqicm(double v) { FAliqicm = v; }
    double AliqICMSST() const { return FAliqICMSST; }
    void setAliqICMSST(double v) { FAliqICMSST = v; }
    double BaseICMSST() const { return FBaseICMSST; }
    void setBaseICMSST(double v) { FBaseICMSST = v; }
    double MVA() const { return FMVA; }
    void setMVA(double v) { FMVA = v; }
    int UsaCnvIcms5291() const { return FUsaCnvIcms5291; }
    void setUsaCnvIcms5291(int v) { FUsaCnvIcms5291 = v; }
    bool DescBaseICMSST() const { return FDescBaseICMSST; }
    void setDescBaseICMSST(bool v) { FDescBaseICMSST = v; }
    bool DescAbateICMS() const { return FDescAbateICMS; }
    void setDescAbateICMS(bool v) { FDescAbateICMS = v; }
    // IBGE code of the state (RO 11 ... DF 53); 0 for an unknown acronym.
    int Codigo() const;

private:
    QString FEstado;
    double FAliqicm = 0;
    double FAliqICMSST = 0;
    double FBaseICMSST = 0;
    double FMVA = 0;
    int FUsaCnvIcms5291 = 0;
    bool FDescBaseICMSST = false;
    bool FDescAbateICMS = false;
};

// States in reading order; items are shared with whoever else holds them.
class TColEstados : public Rtl::TObjectList<TEstados> {
    RTL_CLASS(TColEstados, Rtl::TObjectList<TEstados>)
public:
    const std::shared_ptr<TEstados> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TEstados> pObjEstados) { Add(std::move(pObjEstados)); }
};

} // namespace UEstados
