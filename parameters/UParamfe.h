#pragma once
// The MF-e settings of a company: equipment, activation code, the folders exchanged with the fiscal
// integrator, the signature over the CNPJs; and its list.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParamfe {

class TParamfe : public Rtl::TPersistent {
    RTL_CLASS(TParamfe, Rtl::TPersistent)
public:
    // A new record: empty texts, Fabricante 0.

    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, Numeroserie)
    RTL_PROPERTY(int, Fabricante)
    RTL_PROPERTY(QString, Codativacao)
    RTL_PROPERTY(QString, Diretoriocfe)
    RTL_PROPERTY(QString, Logomarca)
    RTL_PROPERTY(QString, Assinaturacnpjs)
    RTL_PROPERTY(QString, Descincideicms)
    RTL_PROPERTY(QString, Diretorioinput)
    RTL_PROPERTY(QString, Diretoriooutput)
    RTL_PROPERTY(QString, ChaveAcessoValid)
};

// Does not own its records beyond the shared references it holds.
class TColParamfe : public Rtl::TObjectList<TParamfe> {
    RTL_CLASS(TColParamfe, Rtl::TObjectList<TParamfe>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParamfe> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TParamfe> pRegistro) { Add(std::move(pRegistro)); }
};

} // namespace UParamfe
