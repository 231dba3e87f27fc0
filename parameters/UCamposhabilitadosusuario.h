#pragma once
// Whether one user may edit one protected field of a routine, and its list.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCamposhabilitadosusuario {

class TCamposhabilitadosusuario : public Rtl::TPersistent {
    RTL_CLASS(TCamposhabilitadosusuario, Rtl::TPersistent)
public:
    // A new record: field 0, no user, Permitido 0.

    RTL_PROPERTY(int, Id_CadastroCamposRotina)
    RTL_PROPERTY(QString, Usuario)
    RTL_PROPERTY(int, Permitido)
};

// Does not own its records beyond the shared references it holds.
class TColCamposhabilitadosusuario : public Rtl::TObjectList<TCamposhabilitadosusuario> {
    RTL_CLASS(TColCamposhabilitadosusuario, Rtl::TObjectList<TCamposhabilitadosusuario>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TCamposhabilitadosusuario> Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TCamposhabilitadosusuario> pRegistro) { Add(std::move(pRegistro)); }
};

} // namespace UCamposhabilitadosusuario
