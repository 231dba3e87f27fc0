#pragma once
// The profitability settings of the installation: the one row of PARARENTABILIDADE, and its list.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UPararentabilidade {

// Texts empty, numbers 0, flags false.
class TPararentabilidade : public Rtl::TPersistent {
    RTL_CLASS(TPararentabilidade, Rtl::TPersistent)
public:
    RTL_PROPERTY(double, Custooperacional)
    RTL_PROPERTY(double, Custosvenda)
    RTL_PROPERTY(double, Custosfinanceiros)
    RTL_PROPERTY(QString, Ativarentabilidade)
    RTL_PROPERTY(double, Percrentdesejado)
    RTL_PROPERTY(int, Tipocusto)
    RTL_PROPERTY(QString, Excluirclientes)
    RTL_PROPERTY(QString, Excluirvendedores)
    RTL_PROPERTY(int, Tipocomissao)
};

// Does not own its records beyond the shared references it holds.
class TColPararentabilidade : public Rtl::TObjectList<TPararentabilidade> {
    RTL_CLASS(TColPararentabilidade, Rtl::TObjectList<TPararentabilidade>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TPararentabilidade> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TPararentabilidade> pObj) { Add(std::move(pObj)); }
};

} // namespace UPararentabilidade
