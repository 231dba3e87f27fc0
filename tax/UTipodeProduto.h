#pragma once
// A product type of TIPODEPRODUTO, and their list. New records hold empty texts and zeros; lists share their records.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UTipodeProduto {

class TTipodeProduto : public Rtl::TPersistent {
    RTL_CLASS(TTipodeProduto, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, CodTipoProduto)
    PARAM_PROPERTY(QString, Descricao)
};

class TColTipodeProduto : public Rtl::TObjectList<TTipodeProduto> {
    RTL_CLASS(TColTipodeProduto, Rtl::TObjectList<TTipodeProduto>)
public:
    const std::shared_ptr<TTipodeProduto> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TTipodeProduto> pObj) { Add(std::move(pObj)); }
};

} // namespace UTipodeProduto
