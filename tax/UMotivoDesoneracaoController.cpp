#include "tax/UMotivoDesoneracaoController.h"
#include "foundation/connection/Util.Conexao.h"
#include "platform/rtl/Exception.h"
#include "tax/UCodigoBeneficioController.h"
#include "tax/UMotivoDesoneracaoDAO.h"
#include <cmath>

using UCodigoBeneficioController::TFilialFiscal;
using UCodigoBeneficioController::UfListada;
using UMotivoDesoneracaoDAO::TMotivoDesoneracaoDAO;

namespace UMotivoDesoneracaoController {

namespace {

const double TOLERANCIA = 0.0001;
const QString UF_EXIGE = QStringLiteral("UF_EXIGE_ICMSDESONERADO");

TMotivoDesoneracaoDAO Dao()
{
    return TMotivoDesoneracaoDAO(Util::Conexao::TConexao::get().getConn());
}

bool Igual100(double v)
{
    return std::fabs(v - 100.0) <= TOLERANCIA;
}
bool AcimaDeZero(double v)
{
    return v > TOLERANCIA;
}

} // namespace

TMotivoDesoneracaoController &TMotivoDesoneracaoController::get()
{
    static TMotivoDesoneracaoController instancia;
    return instancia;
}

bool TMotivoDesoneracaoController::exigeMotivoDesonercaoCadProd()
{
    const TFilialFiscal filial = TFilialFiscal::Logada();
    if (filial.SimplesNacional || filial.Crt1())
        return false;
    if (UfListada(UF_EXIGE, filial.Uf))
        return true;
    return Dao().operacoesTemICMSDesoneraco();
}

QString TMotivoDesoneracaoController::retornaCodigosTributarios(const QString &pCondicao)
{
    return Dao().retornaCodigosTributarios(pCondicao.trimmed().isEmpty() ? QString() : pCondicao);
}

std::unique_ptr<UCodigobeneficio::TColMotivoDesoneracao>
TMotivoDesoneracaoController::retornaColMotivoDesoneracao(const QString &pCondicao)
{
    return Dao().retornaColecao(pCondicao.trimmed().isEmpty() ? QString() : pCondicao);
}

bool TMotivoDesoneracaoController::temICMSDesonerado(const QString &pCST, int TpOperGeraDesoneracao,
                                                     const TEstadosCliente *pCliente, double pAliqICMS,
                                                     double pPercBCICMS, double pPercBCICMSST, bool pCabecalho)
{
    const TFilialFiscal filial = TFilialFiscal::Logada();
    if (filial.SimplesNacional || filial.Crt1())
        return false;
    const bool ufExige = UfListada(UF_EXIGE, filial.Uf);
    if (!ufExige && TpOperGeraDesoneracao != 1)
        return false;
    if (pCabecalho)
        return true;
    if (pCST.trimmed().isEmpty())
        return false;
    const QString cst = pCST.trimmed().mid(1, 2);
    if (!retornaCodigosTributarios().contains(cst))
        return false;
    bool ok = false;
    const int n = cst.toInt(&ok);
    if (!ok || cst.size() != 2)
        throw Rtl::EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(cst));

    QString ufCliente;
    if (pCliente)
        ufCliente =
            pCliente->Estadoent.trimmed().isEmpty() ? pCliente->Estado.trimmed() : pCliente->Estadoent.trimmed();

    if (n == 20 || n == 70 || n == 90) {
        if (Igual100(pPercBCICMS))
            return false;
    } else if (AcimaDeZero(pAliqICMS) || AcimaDeZero(pPercBCICMS)) {
        return false;
    }
    if (!pCliente)
        return true;
    if (!ufExige)
        return true;
    if (!Igual100(pPercBCICMSST))
        return true;
    return filial.Uf != ufCliente;
}

} // namespace UMotivoDesoneracaoController
