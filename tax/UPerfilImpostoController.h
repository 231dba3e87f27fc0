#pragma once
// The one way an invoice item's tax profile is found: for a product, company and operation nature, the
// active profile with the taxation for the item's fiscal class and segment together, else the first
// single-criterion taxation found in the configured order (PARADIV "ORDEM_CLASFISCAL_PERFIL",
// "ORDEM_SEGMENTO_PERFIL"), else the default taxation. The configuration (PERFILIMPOSTO_CONFIG) and the
// order keys are read on every resolution, so a change takes effect on the next one. Reads only, on the
// shared connection; keeps no state between calls.
#include "tax/UPerfilimposto.h"
#include <QString>
#include <memory>

namespace UPerfilImpostoController {

// The switches of PERFILIMPOSTO_CONFIG the resolution follows; all false while the table has no row.
struct TConfigPerfil {
    bool Usaclassificacaofiscal = false;
    bool Usasegmento = false;
    bool ConsiderarCSOSNPerfil = false;
};

class TPerfilImpostoController {
public:
    static TPerfilImpostoController &getInstancia();
    // A private controller (the PDV data module keeps its own).
    static std::unique_ptr<TPerfilImpostoController> create();

    // The profile of the item with its operation, taxation and that taxation's per-state rules; null when
    // no profile applies. A failure raises "Falha ao retornar dados do Perfil de Imposto para NF. " and the
    // reason.
    std::shared_ptr<UPerfilimposto::TPerfilimposto>
    buscaPerfilImpostoNF(const QString &pCodProd, const QString &pCodEmpresa, const QString &pCodOper,
                         const QString &pCodClasFiscal, const QString &pCodSegmento);
    // The same, whose default step looks only at profiles owning a per-state rule with CSOSN 0201 or 0202.
    std::shared_ptr<UPerfilimposto::TPerfilimposto>
    buscaPerfilImpostoNFSubstBA(const QString &pCodProd, const QString &pCodEmpresa, const QString &pCodOper,
                                const QString &pCodClasFiscal, const QString &pCodSegmento);
    // Whether the CSOSN comes from the profile's per-state rule.
    bool UsaCSOSNPerfilImposto();

    // The configuration as it stands in the database now.
    static TConfigPerfil ConfigPerfilImposto();

    TPerfilImpostoController() = default;

private:
    std::shared_ptr<UPerfilimposto::TPerfilimposto> Busca(const QString &pCodProd, const QString &pCodEmpresa,
                                                          const QString &pCodOper, const QString &pCodClasFiscal,
                                                          const QString &pCodSegmento, bool pSubstBA);
};

} // namespace UPerfilImpostoController
