#pragma once
// The payment forms a company's DAV offers: its row of FORMAPAGTODAV (flags "S"/"N"; CarteiraDigital 1
// when the digital wallet is on), and the list of such records.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UFormapagtodav {

// Texts empty, numbers 0, flags false.
class TFormapagtodav : public Rtl::TPersistent {
    RTL_CLASS(TFormapagtodav, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, Dinheiro)
    RTL_PROPERTY(QString, Cheque)
    RTL_PROPERTY(QString, Receber)
    RTL_PROPERTY(QString, Convenio)
    RTL_PROPERTY(QString, Ticket)
    RTL_PROPERTY(QString, Cartao)
    RTL_PROPERTY(QString, Financeira)
    RTL_PROPERTY(QString, Creditos)
    RTL_PROPERTY(QString, Depositos)
    RTL_PROPERTY(int, CarteiraDigital)
};

// Does not own its records beyond the shared references it holds.
class TColFormapagtodav : public Rtl::TObjectList<TFormapagtodav> {
    RTL_CLASS(TColFormapagtodav, Rtl::TObjectList<TFormapagtodav>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TFormapagtodav> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TFormapagtodav> pObj) { Add(std::move(pObj)); }
};

} // namespace UFormapagtodav
