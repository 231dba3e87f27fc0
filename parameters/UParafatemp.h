#pragma once
// The boleto settings of billing for one company, and its list.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParafatemp {

class TParafatemp : public Rtl::TPersistent {
    RTL_CLASS(TParafatemp, Rtl::TPersistent)
public:
    // A new record: empty texts; the five integer settings -1 ("not chosen"), which a save writes as they are.

    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, Bancoboletonf)
    RTL_PROPERTY(QString, Carteiraboletonf)
    RTL_PROPERTY(QString, Bancocartboletonf)
    RTL_PROPERTY(QString, Convenioboletonf)
    RTL_PROPERTY(QString, Impressoraboleto)
    RTL_PROPERTY(int, Impboletoaposfaturar, -1)
    RTL_PROPERTY(int, TipoImpBoleto, -1)
    RTL_PROPERTY(int, TipoBoleto, -1)
    RTL_PROPERTY(int, TipoMensagemBoleto, -1)
    RTL_PROPERTY(int, AgruparBoletos, -1)
    RTL_PROPERTY(QString, Agencia)
    RTL_PROPERTY(QString, Conta)
};

// Does not own its records beyond the shared references it holds.
class TColParafatemp : public Rtl::TObjectList<TParafatemp> {
    RTL_CLASS(TColParafatemp, Rtl::TObjectList<TParafatemp>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParafatemp> Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TParafatemp> pRegistro) { Add(std::move(pRegistro)); }
};

} // namespace UParafatemp
