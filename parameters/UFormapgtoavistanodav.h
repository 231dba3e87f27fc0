#pragma once
// The payment forms that count as a cash sale in a company's DAV: its row of FORMAPGTOAVISTANODAV
// (flags "S"/"N"), and the list of such records.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UFormapgtoavistanodav {

// Texts empty, numbers 0, flags false.
class TFormapgtoavistanodav : public Rtl::TPersistent {
    RTL_CLASS(TFormapgtoavistanodav, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, Dinheiro)
    RTL_PROPERTY(QString, Cheque)
    RTL_PROPERTY(QString, Receber)
    RTL_PROPERTY(QString, Convenio)
    RTL_PROPERTY(QString, Ticket)
    RTL_PROPERTY(QString, Cartao)
    RTL_PROPERTY(QString, Depositos)
    RTL_PROPERTY(QString, Financeira)
    RTL_PROPERTY(QString, Creditos)
};

// Does not own its records beyond the shared references it holds.
class TColFormapgtoavistanodav : public Rtl::TObjectList<TFormapgtoavistanodav> {
    RTL_CLASS(TColFormapgtoavistanodav, Rtl::TObjectList<TFormapgtoavistanodav>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TFormapgtoavistanodav> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TFormapgtoavistanodav> pObj) { Add(std::move(pObj)); }
};

} // namespace UFormapgtoavistanodav
