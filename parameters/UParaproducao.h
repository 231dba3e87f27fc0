#pragma once
// How production works for one company, and its list.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParaproducao {

class TParaproducao : public Rtl::TPersistent {
    RTL_CLASS(TParaproducao, Rtl::TPersistent)
public:
    // A new record: empty texts and 0 everywhere.

    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(int, Formaproducao)
    RTL_PROPERTY(int, Precocusto)
    RTL_PROPERTY(QString, Mascaraquant)
    RTL_PROPERTY(QString, ExibirInfoComp)
    RTL_PROPERTY(int, SolicitaCliente)
    RTL_PROPERTY(int, ExibeCustoUnitarioFichaTecnica)
    RTL_PROPERTY(int, CorrecaoApontamentoOrdProducao)
    RTL_PROPERTY(int, GeraOrdemProducaoAutomatica)
    RTL_PROPERTY(int, PermiteEstoqueNegativo)
    RTL_PROPERTY(int, ValidaQuantidadeProduzida)
};

// Does not own its records beyond the shared references it holds.
class TColParaproducao : public Rtl::TObjectList<TParaproducao> {
    RTL_CLASS(TColParaproducao, Rtl::TObjectList<TParaproducao>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParaproducao> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TParaproducao> pRegistro) { Add(std::move(pRegistro)); }
};

} // namespace UParaproducao
