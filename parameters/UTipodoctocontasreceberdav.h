#pragma once
// The receivable document type of each credit payment form of a company's DAV: its row of
// TIPODOCTOCONTASRECEBERDAV, and the list of such records.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UTipodoctocontasreceberdav {

// Texts empty, numbers 0, flags false.
class TTipodoctocontasreceberdav : public Rtl::TPersistent {
    RTL_CLASS(TTipodoctocontasreceberdav, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, TipoDocpgreceber)
    RTL_PROPERTY(QString, TipoDocpgconvenio)
    RTL_PROPERTY(QString, TipoDocpgcartao)
    RTL_PROPERTY(QString, TipoDocpgfinanceira)
};

// Does not own its records beyond the shared references it holds.
class TColTipodoctocontasreceberdav : public Rtl::TObjectList<TTipodoctocontasreceberdav> {
    RTL_CLASS(TColTipodoctocontasreceberdav, Rtl::TObjectList<TTipodoctocontasreceberdav>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TTipodoctocontasreceberdav> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TTipodoctocontasreceberdav> pObj) { Add(std::move(pObj)); }
};

} // namespace UTipodoctocontasreceberdav
