#pragma once
// The customer checks of a company's budget documents: a row of PARAMDAV_ORCAMENTO. The four settings
// are integer codes kept as stored.
#include "platform/rtl/Properties.h"
#include <QString>

namespace Model::ParamDavOrcamento {

class TParamDavOrcamento : public Rtl::TPersistent {
    RTL_CLASS(TParamDavOrcamento, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, CodEmpresa)
    RTL_PROPERTY(int, PermitirVendaCliBloqueado)
    RTL_PROPERTY(int, Limitedecredito)
    RTL_PROPERTY(int, Clienteemdebito)
    RTL_PROPERTY(int, Checalimiteclientecheque)
};

} // namespace Model::ParamDavOrcamento
