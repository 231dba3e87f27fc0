#pragma once
// Units of measure (rows of UNIDADES) and the additional sale units of a product per company (rows of
// PRODUNID), with their lists. A quantity in a product unit becomes one in the product's own unit by
// multiplying by the factor, or dividing when Multdivide is "D". New records hold empty texts and zeros.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UUnidades {

class TUnidades : public Rtl::TPersistent {
    RTL_CLASS(TUnidades, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Unidade)
    RTL_PROPERTY(QString, Descricao)
    RTL_PROPERTY(double, Fatorconversao)
    RTL_PROPERTY(QString, Multdivide)
};

class TColUnidades : public Rtl::TObjectList<TUnidades> {
    RTL_CLASS(TColUnidades, Rtl::TObjectList<TUnidades>)
public:
    const std::shared_ptr<TUnidades> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TUnidades> pObjUnidades) { Add(std::move(pObjUnidades)); }
};

class TProdunid : public Rtl::TPersistent {
    RTL_CLASS(TProdunid, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codprod)
    RTL_PROPERTY(QString, Unidade)
    RTL_PROPERTY(QString, Multdivide)
    RTL_PROPERTY(double, Fatorconversao)
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, Codbarra)
    RTL_PROPERTY(double, Preco)
    RTL_PROPERTY(double, Preco2)
    RTL_PROPERTY(double, Preco3)
    RTL_PROPERTY(double, Preco4)
};

class TColProdunid : public Rtl::TObjectList<TProdunid> {
    RTL_CLASS(TColProdunid, Rtl::TObjectList<TProdunid>)
public:
    const std::shared_ptr<TProdunid> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TProdunid> pObjProdunid) { Add(std::move(pObjProdunid)); }
    // The first unit of that product and unit code (exact comparison); null when none.
    std::shared_ptr<TProdunid> RetornaUnidade(const QString &pCodProd, const QString &pUnidade) const;
};

} // namespace UUnidades
