#include "parameters/UUsuarioalteraprecodav.h"
#include "platform/rtl/SysUtils.h"

namespace UUsuarioalteraprecodav {

RTL_PUBLISHED(TUsuarioalteraprecodav, Codempresa, Usuario)
RTL_PUBLISHED(TColUsuarioalteraprecodav)

bool TColUsuarioalteraprecodav::existe(const QString &pCodEmpresa, const QString &pUsuario) const
{
    const QString empresa = Rtl::Trim(pCodEmpresa);
    const QString usuario = Rtl::Trim(pUsuario);
    for (const auto &u : *this)
        if (u && Rtl::Trim(u->Codempresa()) == empresa && Rtl::Trim(u->Usuario()) == usuario)
            return true;
    return false;
}

} // namespace UUsuarioalteraprecodav
