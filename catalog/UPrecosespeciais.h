#pragma once
// A special price of a product (and grade) for one customer between two dates (a row of
// PRECOSESPECIAIS), and the list of them. DescricaoProduto and NomeCliente are no columns: only the
// listing that joins product and customer fills them.
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UPrecosespeciais {

class TPrecosespeciais : public Rtl::TPersistent {
    RTL_CLASS(TPrecosespeciais, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codprod)
    RTL_PROPERTY(QString, Codcliente_status)
    RTL_PROPERTY(Rtl::TDateTime, Datainicial)
    RTL_PROPERTY(Rtl::TDateTime, Datafinal)
    RTL_PROPERTY(double, Preco)
    RTL_PROPERTY(double, Menorpreco)
    RTL_PROPERTY(QString, Codgrade)
    RTL_PROPERTY(QString, DescricaoProduto)
    RTL_PROPERTY(QString, NomeCliente)
};

class TColPrecosespeciais : public Rtl::TObjectList<TPrecosespeciais> {
    RTL_CLASS(TColPrecosespeciais, Rtl::TObjectList<TPrecosespeciais>)
public:
    const std::shared_ptr<TPrecosespeciais> &Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TPrecosespeciais> pObjPrecosespeciais) { Add(std::move(pObjPrecosespeciais)); }
};

} // namespace UPrecosespeciais
