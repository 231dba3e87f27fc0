#pragma once
// The prices of one product in one branch (a row of PRECOFILIAL), and their list. New records hold
// empty texts and zeros; lists share their records.
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UPrecofilial {

class TPrecofilial : public Rtl::TPersistent {
    RTL_CLASS(TPrecofilial, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, Codprod)
    RTL_PROPERTY(double, Preco)
    RTL_PROPERTY(double, Preco2)
    RTL_PROPERTY(double, Preco3)
    RTL_PROPERTY(double, Preco4)
    RTL_PROPERTY(QString, Descricaopreco)
    RTL_PROPERTY(QString, Descricaopreco2)
    RTL_PROPERTY(QString, Descricaopreco3)
    RTL_PROPERTY(QString, Descricaopreco4)
    RTL_PROPERTY(double, Lucro)
    RTL_PROPERTY(double, Lucro2)
    RTL_PROPERTY(double, Lucro3)
    RTL_PROPERTY(double, Lucro4)
    RTL_PROPERTY(Rtl::TDateTime, Datainipromo)
    RTL_PROPERTY(Rtl::TDateTime, Datafimpromo)
    RTL_PROPERTY(double, Precopromo)
    RTL_PROPERTY(double, Preco_anterior)
    RTL_PROPERTY(Rtl::TDateTime, Data_ult_reajuste)
    RTL_PROPERTY(double, PercentDesctoPromocao)
    RTL_PROPERTY(int, CodPromocao)
    RTL_PROPERTY(double, Markuppreco1)
    RTL_PROPERTY(double, Markuppreco2)
    RTL_PROPERTY(double, Markuppreco3)
    RTL_PROPERTY(double, Markuppreco4)
};

class TColPrecofilial : public Rtl::TObjectList<TPrecofilial> {
    RTL_CLASS(TColPrecofilial, Rtl::TObjectList<TPrecofilial>)
public:
    const std::shared_ptr<TPrecofilial> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TPrecofilial> pObjPrecofilial) { Add(std::move(pObjPrecofilial)); }
};

} // namespace UPrecofilial
