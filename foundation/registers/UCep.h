#pragma once
// A postal code of CEP with its address, and the list of them.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCep {

class TCep : public Rtl::TPersistent {
    RTL_CLASS(TCep, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Rua)
    RTL_PROPERTY(QString, Cidade)
    RTL_PROPERTY(QString, Bairro1)
    RTL_PROPERTY(QString, Bairro2)
    RTL_PROPERTY(QString, Cep)
    RTL_PROPERTY(QString, Uf)
    RTL_PROPERTY(QString, Tipoloc)
    // City code of CIDADES; filled only by the lookup that joins it.
    RTL_PROPERTY(QString, CodCidade)
};

// Postal codes in reading order; items are shared with whoever else holds them.
class TColCep : public Rtl::TObjectList<TCep> {
    RTL_CLASS(TColCep, Rtl::TObjectList<TCep>)
public:
    const std::shared_ptr<TCep> &Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TCep> pCep) { Add(std::move(pCep)); }
};

} // namespace UCep
