#pragma once
// A report model available to a company's DAV (a row of MODELORELATORIODAV), and the company's list
// of them.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UModelorelatoriodav {

// Texts empty, numbers 0, flags false.
class TModelorelatoriodav : public Rtl::TPersistent {
    RTL_CLASS(TModelorelatoriodav, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, Nomemodelorelatorio)
};

// Does not own its records beyond the shared references it holds.
class TColModelorelatoriodav : public Rtl::TObjectList<TModelorelatoriodav> {
    RTL_CLASS(TColModelorelatoriodav, Rtl::TObjectList<TModelorelatoriodav>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TModelorelatoriodav> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TModelorelatoriodav> pObj) { Add(std::move(pObj)); }
};

} // namespace UModelorelatoriodav
