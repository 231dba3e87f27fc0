#include "tax/UPerfilImpostoController.h"
#include "foundation/connection/Util.Conexao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/ParametrosBO.h"
#include "parameters/UParaDiv.h"
#include "platform/rtl/Exception.h"
#include "tax/UPerfilimpostoDAO.h"

using UPerfilimposto::TPerfilimposto;

namespace UPerfilImpostoController {

TPerfilImpostoController &TPerfilImpostoController::getInstancia()
{
    static TPerfilImpostoController instancia;
    return instancia;
}

std::unique_ptr<TPerfilImpostoController> TPerfilImpostoController::create()
{
    return std::make_unique<TPerfilImpostoController>();
}

TConfigPerfil TPerfilImpostoController::ConfigPerfilImposto()
{
    // Read straight from its table until the parameter facade offers it; a database without the table
    // (older installations) reads as every switch off.
    TConfigPerfil config;
    QueryBdeDbExpress::TQueryBdeDbExpress q(Util::Conexao::TConexao::get().getConn());
    if (!q.TabelaExiste(QStringLiteral("PERFILIMPOSTO_CONFIG")))
        return config;
    q.SQL().setText(QStringLiteral("SELECT FIRST 1 * FROM PERFILIMPOSTO_CONFIG"));
    q.Open();
    if (q.IsEmpty())
        return config;
    auto flag = [&q](const char *pCampo) {
        const auto campo = q.FindField(pCampo);
        return campo && !campo->IsNull() && campo->AsInteger() == 1;
    };
    config.Usaclassificacaofiscal = flag("USACLASSIFICACAOFISCAL");
    config.Usasegmento = flag("USASEGMENTO");
    config.ConsiderarCSOSNPerfil = flag("CONSIDERARCSOSNPERFIL");
    return config;
}

bool TPerfilImpostoController::UsaCSOSNPerfilImposto()
{
    return ConfigPerfilImposto().ConsiderarCSOSNPerfil;
}

std::shared_ptr<TPerfilimposto> TPerfilImpostoController::buscaPerfilImpostoNF(const QString &pCodProd,
                                                                               const QString &pCodEmpresa,
                                                                               const QString &pCodOper,
                                                                               const QString &pCodClasFiscal,
                                                                               const QString &pCodSegmento)
{
    return Busca(pCodProd, pCodEmpresa, pCodOper, pCodClasFiscal, pCodSegmento, false);
}

std::shared_ptr<TPerfilimposto> TPerfilImpostoController::buscaPerfilImpostoNFSubstBA(const QString &pCodProd,
                                                                                      const QString &pCodEmpresa,
                                                                                      const QString &pCodOper,
                                                                                      const QString &pCodClasFiscal,
                                                                                      const QString &pCodSegmento)
{
    return Busca(pCodProd, pCodEmpresa, pCodOper, pCodClasFiscal, pCodSegmento, true);
}

std::shared_ptr<TPerfilimposto> TPerfilImpostoController::Busca(const QString &pCodProd, const QString &pCodEmpresa,
                                                                const QString &pCodOper, const QString &pCodClasFiscal,
                                                                const QString &pCodSegmento, bool pSubstBA)
{
    try {
        UPerfilimpostoDAO::TPerfilimpostoDAO dao(Util::Conexao::TConexao::get().getConn());
        // The default taxation first; the specific ones below replace it when found.
        std::shared_ptr<TPerfilimposto> resultado = pSubstBA
            ? dao.RetornaPerfilImpostoNFSubstBA(pCodProd, pCodEmpresa, pCodOper, QString(), QString())
            : dao.RetornaPerfilImpostoNF(pCodProd, pCodEmpresa, pCodOper, QString(), QString());

        const TConfigPerfil config = ConfigPerfilImposto();
        const bool C = config.Usaclassificacaofiscal;
        const bool S = config.Usasegmento;
        auto &parametros = ParametrosBO::TParametrosBO::getInstancia();
        int ordemClasse = -1;
        int ordemSegmento = -1;
        int passadas = 0;
        if (C) {
            ordemClasse = parametros.getParaDiv(QStringLiteral("ORDEM_CLASFISCAL_PERFIL"))->CampoInteger();
            ++passadas;
        }
        if (S) {
            ordemSegmento = parametros.getParaDiv(QStringLiteral("ORDEM_SEGMENTO_PERFIL"))->CampoInteger();
            ++passadas;
        }

        // With both criteria on, the lower order number is tried first and the other right after it.
        bool tentou = false;
        for (int i = 0; i < passadas; ++i) {
            if (C && (!S || ordemSegmento == -1 || ordemSegmento > ordemClasse || tentou)) {
                if (!pCodClasFiscal.trimmed().isEmpty()) {
                    if (auto p =
                            dao.RetornaPerfilImpostoNF(pCodProd, pCodEmpresa, pCodOper, pCodClasFiscal, QString())) {
                        resultado = std::move(p);
                        break;
                    }
                }
                tentou = true;
            }
            if (S && (!C || ordemClasse == -1 || ordemClasse > ordemSegmento || tentou)) {
                if (!pCodSegmento.trimmed().isEmpty()) {
                    if (auto p = dao.RetornaPerfilImpostoNF(pCodProd, pCodEmpresa, pCodOper, QString(), pCodSegmento)) {
                        resultado = std::move(p);
                        break;
                    }
                }
            }
            tentou = true;
        }

        // The taxation for class and segment together wins over everything else.
        if (C && S && !pCodClasFiscal.isEmpty() && !pCodSegmento.isEmpty()) {
            if (auto p = dao.RetornaPerfilImpostoNF(pCodProd, pCodEmpresa, pCodOper, pCodClasFiscal, pCodSegmento))
                resultado = std::move(p);
        }
        return resultado;
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Falha ao retornar dados do Perfil de Imposto para NF. ") +
                             Rtl::ExceptionMessage(e));
    }
}

} // namespace UPerfilImpostoController
