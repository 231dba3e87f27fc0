#pragma once
// The installation's switches for finding and enforcing tax profiles (one row), and its list.
// The property names are the column names of the generic data access.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UPerfilimposto_config {

class TPerfilimposto_config : public Rtl::TPersistent {
    RTL_CLASS(TPerfilimposto_config, Rtl::TPersistent)
public:
    // A new record: every switch off.

    RTL_PROPERTY(bool, ObrigaPerfilImposto)
    RTL_PROPERTY(bool, Usaclassificacaofiscal)
    RTL_PROPERTY(bool, Usasegmento)
    RTL_PROPERTY(bool, ConsiderarCSOSNPerfil)
};

// Does not own its records beyond the shared references it holds.
class TColPerfilimposto_config : public Rtl::TObjectList<TPerfilimposto_config> {
    RTL_CLASS(TColPerfilimposto_config, Rtl::TObjectList<TPerfilimposto_config>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TPerfilimposto_config> Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TPerfilimposto_config> pRegistro) { Add(std::move(pRegistro)); }
};

} // namespace UPerfilimposto_config
