#pragma once
// A lookup column of the product search and its position (a row of ORDEMPESQUISAPRODUTO, keyed by
// company and Codpesq), and a company's list of them; lookups run in ascending Ordempesq.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UOrdempesquisaproduto {

// Texts empty, numbers 0, flags false.
class TOrdempesquisaproduto : public Rtl::TPersistent {
    RTL_CLASS(TOrdempesquisaproduto, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(int, Codpesq)
    RTL_PROPERTY(int, Ordempesq)
    RTL_PROPERTY(QString, Campopesquisa)
    RTL_PROPERTY(QString, Nomeordempesquisa)
};

// Does not own its records beyond the shared references it holds.
class TColOrdempesquisaproduto : public Rtl::TObjectList<TOrdempesquisaproduto> {
    RTL_CLASS(TColOrdempesquisaproduto, Rtl::TObjectList<TOrdempesquisaproduto>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TOrdempesquisaproduto> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TOrdempesquisaproduto> pObj) { Add(std::move(pObj)); }
};

} // namespace UOrdempesquisaproduto
