#pragma once
// Wholesale discounts: the rule of a product (TProdutodescontoatacado: from which multiple or minimum
// quantity, how much per unit or in percent) and the discount granted on one order item
// (TValoresdescontoatacado), with their lists. Their tables belong to the PDV and DAV sides.
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UDescontoAtacado {

class TProdutodescontoatacado : public Rtl::TPersistent {
    RTL_CLASS(TProdutodescontoatacado, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codprod)
    RTL_PROPERTY(QString, Codgrade)
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(int, Multiplo)
    RTL_PROPERTY(double, Qtminima)
    RTL_PROPERTY(double, Descunitario)
    RTL_PROPERTY(double, DescPencentual)
};

class TColProdutodescontoatacado : public Rtl::TObjectList<TProdutodescontoatacado> {
    RTL_CLASS(TColProdutodescontoatacado, Rtl::TObjectList<TProdutodescontoatacado>)
public:
    const std::shared_ptr<TProdutodescontoatacado> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TProdutodescontoatacado> pProdutodescontoatacado)
    {
        Add(std::move(pProdutodescontoatacado));
    }
};

class TValoresdescontoatacado : public Rtl::TPersistent {
    RTL_CLASS(TValoresdescontoatacado, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, Codpedido)
    RTL_PROPERTY(QString, Tipopedido)
    RTL_PROPERTY(QString, Codprod)
    RTL_PROPERTY(QString, Codgrade)
    RTL_PROPERTY(int, Id_item)
    RTL_PROPERTY(double, Quantidade)
    // With DescPerc, Percdesconto of PrecoVenda times QuantidadeDescAtacado, rounded to cents half away
    // from zero; otherwise the value stored.
    double Vlrdesconto() const;
    void setVlrdesconto(const double &pValor) { FVlrdesconto = pValor; }
    RTL_PROPERTY(Rtl::TDateTime, Datapedido)
    RTL_PROPERTY(double, Percdesconto)
    RTL_PROPERTY(bool, DescPerc)
    RTL_PROPERTY(double, PrecoVenda)
    RTL_PROPERTY(double, QuantidadeDescAtacado)

private:
    double FVlrdesconto = 0;
};

class TColValoresdescontoatacado : public Rtl::TObjectList<TValoresdescontoatacado> {
    RTL_CLASS(TColValoresdescontoatacado, Rtl::TObjectList<TValoresdescontoatacado>)
public:
    const std::shared_ptr<TValoresdescontoatacado> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TValoresdescontoatacado> pObjValoresdescontoatacado)
    {
        Add(std::move(pObjValoresdescontoatacado));
    }
    // The sum of Vlrdesconto over the list; 0 when empty.
    double TotalDesconto() const;
};

} // namespace UDescontoAtacado
