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

    int Id() const { return FId; }
    void setId(int v) { FId = v; }
    const QString &CodEmpresa() const { return FCodEmpresa; }
    void setCodEmpresa(const QString &v) { FCodEmpresa = v; }
    const QString &CodRegimeEspecial() const { return FCodRegimeEspecial; }
    void setCodRegimeEspecial(const QString &v) { FCodRegimeEspecial = v; }
    Rtl::TDateTime PeriodoInicial() const { return FPeriodoInicial; }
    void setPeriodoInicial(Rtl::TDateTime v) { FPeriodoInicial = v; }
    Rtl::TDateTime PeriodoFinal() const { return FPeriodoFinal; }
    void setPeriodoFinal(Rtl::TDateTime v) { FPeriodoFinal = v; }
    const QString &Descricao() const { return FDescricao; }
    void setDescricao(const QString &v) { FDescricao = v; }
    // Kind 1 is the one the company check and the document lookups use.
    int Tipo() const { return FTipo; }
    void setTipo(int v) { FTipo = v; }
    const QString &EmbasamentoFiscal() const { return FEmbasamentoFiscal; }
    void setEmbasamentoFiscal(const QString &v) { FEmbasamentoFiscal = v; }

private:
    int FId = 0;
    QString FCodEmpresa;
    QString FCodRegimeEspecial;
    Rtl::TDateTime FPeriodoInicial;
    Rtl::TDateTime FPeriodoFinal;
    QString FDescricao;
    int FTipo = 0;
    QString FEmbasamentoFiscal;
};

// Regimes in reading order; items are shared with whoever else holds them.
class TColRegimeEspecial : public Rtl::TObjectList<TRegimeEspecial> {
    RTL_CLASS(TColRegimeEspecial, Rtl::TObjectList<TRegimeEspecial>)
public:
    const std::shared_ptr<TRegimeEspecial> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TRegimeEspecial> pObjRegimeEspecial) { Add(std::move(pObjRegimeEspecial)); }
};

} // namespace URegimeEspecial
