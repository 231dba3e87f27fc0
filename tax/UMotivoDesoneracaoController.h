#pragma once
// ICMS desoneration (relieved ICMS): the motives and the decision whether a document header or an item
// carries relieved ICMS, for the logged company. Reads only, over the shared connection; database errors
// and a CST whose second and third characters are not digits raise to the caller.
#include "tax/UCodigobeneficio.h"
#include <QString>
#include <memory>

namespace UMotivoDesoneracaoController {

// The customer's states the decision looks at: delivery state, else registration state.
struct TEstadosCliente {
    QString Estado;
    QString Estadoent;
};

class TMotivoDesoneracaoController {
public:
    static TMotivoDesoneracaoController &get();

    // Whether the product registration must ask for a desoneration motive.
    bool exigeMotivoDesonercaoCadProd();
    // The motives' tax codes joined with ","; a blank condition counts as none.
    QString retornaCodigosTributarios(const QString &pCondicao = QString());
    std::unique_ptr<UCodigobeneficio::TColMotivoDesoneracao>
    retornaColMotivoDesoneracao(const QString &pCondicao = QString());
    // pCST carries the origin digit first; pCliente null when there is no customer.
    bool temICMSDesonerado(const QString &pCST, int TpOperGeraDesoneracao, const TEstadosCliente *pCliente,
                           double pAliqICMS, double pPercBCICMS, double pPercBCICMSST, bool pCabecalho);
};

} // namespace UMotivoDesoneracaoController
