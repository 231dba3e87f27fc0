#pragma once
// A payment term that is cash on delivery for a company (a row of PRAZOSCONTRAENTREGA), and a list of
// them.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UPrazoscontraentrega {

// Texts empty, numbers 0, flags false.
class TPrazoscontraentrega : public Rtl::TPersistent {
    RTL_CLASS(TPrazoscontraentrega, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, Codprazo)
};

// Does not own its records beyond the shared references it holds.
class TColPrazoscontraentrega : public Rtl::TObjectList<TPrazoscontraentrega> {
    RTL_CLASS(TColPrazoscontraentrega, Rtl::TObjectList<TPrazoscontraentrega>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TPrazoscontraentrega> Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TPrazoscontraentrega> pObj) { Add(std::move(pObj)); }
};

} // namespace UPrazoscontraentrega
