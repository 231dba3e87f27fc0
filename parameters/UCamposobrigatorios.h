#pragma once
// A field of a routine (screen) marked mandatory, and its list. Routine and field are kept in
// upper case by whoever saves them.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCamposobrigatorios {

class TCamposobrigatorios : public Rtl::TPersistent {
    RTL_CLASS(TCamposobrigatorios, Rtl::TPersistent)
public:
    // A new record: Id 0, empty names, Obrigatorio 0.

    RTL_PROPERTY(int, Id)
    RTL_PROPERTY(QString, Rotina)
    RTL_PROPERTY(QString, Campo)
    RTL_PROPERTY(int, Obrigatorio)
};

// Does not own its records beyond the shared references it holds.
class TColCamposobrigatorios : public Rtl::TObjectList<TCamposobrigatorios> {
    RTL_CLASS(TColCamposobrigatorios, Rtl::TObjectList<TCamposobrigatorios>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TCamposobrigatorios> Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TCamposobrigatorios> pRegistro) { Add(std::move(pRegistro)); }
};

} // namespace UCamposobrigatorios
