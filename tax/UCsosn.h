#pragma once
// A Simples Nacional situation code of CSOSN, and their list. New records hold empty texts and zeros; lists share their
// records.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCsosn {

class TCsosn : public Rtl::TPersistent {
    RTL_CLASS(TCsosn, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, Codcsosn)
    PARAM_PROPERTY(QString, Descricao)
};

class TColCsosn : public Rtl::TObjectList<TCsosn> {
    RTL_CLASS(TColCsosn, Rtl::TObjectList<TCsosn>)
public:
    const std::shared_ptr<TCsosn> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TCsosn> pObj) { Add(std::move(pObj)); }
    // The first record whose code equals pCodCsosn exactly; null when none.
    std::shared_ptr<TCsosn> FRetornaPorCod(const QString &pCodCsosn) const
    {
        for (const auto &r : *this)
            if (r && r->Codcsosn() == pCodCsosn)
                return r;
        return nullptr;
    }
};

} // namespace UCsosn
