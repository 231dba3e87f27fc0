#pragma once
// A user allowed to change prices in a company's DAV (one row of USUARIOALTERAPRECODAV), and the
// company's list of them.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UUsuarioalteraprecodav {

class TUsuarioalteraprecodav : public Rtl::TPersistent {
    RTL_CLASS(TUsuarioalteraprecodav, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(QString, Usuario) // the user's login
};

// Does not own its records beyond the shared references it holds.
class TColUsuarioalteraprecodav : public Rtl::TObjectList<TUsuarioalteraprecodav> {
    RTL_CLASS(TColUsuarioalteraprecodav, Rtl::TObjectList<TUsuarioalteraprecodav>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TUsuarioalteraprecodav> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TUsuarioalteraprecodav> pObj) { Add(std::move(pObj)); }

    // An entry of that company and login, both compared trimmed and with their case; null entries are
    // skipped.
    bool existe(const QString &pCodEmpresa, const QString &pUsuario) const;
    // The same for a list that may be absent (false then).
    static bool existe(const TColUsuarioalteraprecodav *pLista, const QString &pCodEmpresa, const QString &pUsuario)
    {
        return pLista && pLista->existe(pCodEmpresa, pUsuario);
    }
};

} // namespace UUsuarioalteraprecodav
