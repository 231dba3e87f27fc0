#pragma once
// Fiscal benefit codes (cBenef): the code an invoice item carries, and the saving, removal and lookup of
// the codes and of their per-state configuration. Reads and writes go over the shared connection; each
// save or removal runs in a transaction of its own, or inside the caller's when one is open (then the
// caller's commit or rollback decides). Errors raise behind the operation's own text, "Motivo: ", CR and
// the reason. Returned records and lists belong to the caller; records passed in are never kept.
#include "tax/UCodigobeneficio.h"
#include <QString>
#include <memory>

namespace UCodigoBeneficioController {

class TCodigoBeneficioController {
public:
    static TCodigoBeneficioController &get();

    static int RetornaTipoCodTribBeneficio(UCodigobeneficio::TTipoCodTribBeneficio pTipoCodTribBeneficio);
    // "CST", "CSOSN", or empty for another value.
    static QString RetornaNomeTipoCodTribBeneficio(int pTipo);

    // Replacing (pSubstituiCodBenef): each item whose row holds the item's CodigobeneficioAnt (ignoring case)
    // gets the item's kind and code, other items are skipped. Otherwise the items' rows are deleted (all
    // codes of the state and product for an item without tax code) and the items inserted.
    bool GravaCodigoBeneficio(const UCodigobeneficio::TColCodigobeneficio *pColCodigoBeneficio,
                              bool pSubstituiCodBenef);
    bool ExcluiCodigoBeneficio(const UCodigobeneficio::TColCodigobeneficio &pColCodigoBeneficio);
    // The kind does not filter: the condition decides.
    std::unique_ptr<UCodigobeneficio::TColCodigobeneficio_config>
    RetornaColConfigCodigoBeneficio(const QString &pCondicao, UCodigobeneficio::TTipoCodTribBeneficio pTipo);
    std::unique_ptr<UCodigobeneficio::TColCodigobeneficio>
    RetornaColCodigoBeneficio(const QString &pCondicao, UCodigobeneficio::TTipoCodTribBeneficio pTipo);
    // The codes of one state and product.
    std::unique_ptr<UCodigobeneficio::TColCodigobeneficio>
    RetornaColCodigoBeneficio(const QString &pUF, const QString &pCodProd,
                              UCodigobeneficio::TTipoCodTribBeneficio pTipo);
    // Replaces every configuration row named in the list (nothing for an empty list).
    bool GravaColConfigCodigoBeneficio(const UCodigobeneficio::TColCodigobeneficio_config &pColConfigCodigoBeneficio);

    // The benefit code of an item for the logged company's state: empty for a Simples Nacional company
    // with CRT 1 or a state not in PARADIV "UF_OBRIGA_CBENEF"; "SEM CBENEF" for CST 90 without a code in a
    // state of "UF_INFO_SEM_CBENEF". pCodigoTributario carries the origin digit first.
    QString RetornaCodigoBeneficio(const QString &pCodProd, const QString &pCodigoTributario,
                                   UCodigobeneficio::TTipoCodTribBeneficio pTipoCodTributario);
    std::shared_ptr<UCodigobeneficio::TCodigobeneficio>
    RetornaObjCodigoBeneficio(const QString &pUF, const QString &pCodProd, const QString &pCST);
    std::shared_ptr<UCodigobeneficio::TCodigobeneficio_config> RetornaConfigCodigoBeneficio(const QString &pUF,
                                                                                            const QString &pCST);
    // Enables or disables the row (nothing for null); the record passed in takes the new flag.
    bool AtivaConfigCodigoBeneficio(UCodigobeneficio::TCodigobeneficio_config *pConfigCodigoBeneficio, bool pAtiva);
    bool ExisteCodBenefPorCodTrib(const QString &pUF, const QString &pCodigoTributario,
                                  UCodigobeneficio::TTipoCodTribBeneficio pTipoCodTributario);
    bool ExisteCodBeneficio(const QString &pUF, const QString &pCodProd, const QString &pCodigoTributario,
                            const QString &pCodigoBeneficio);
};

// What both fiscal controllers ask of the logged company: Simples Nacional regime ("S"), its NF-e tax
// regime code (PARANFE.CODREGTRIBUT) and its state.
struct TFilialFiscal {
    bool SimplesNacional = false;
    QString Crt;
    QString Uf;
    bool Crt1() const { return Crt.trimmed() == QLatin1String("1"); }
    static TFilialFiscal Logada();
};

// Whether a state acronym occurs in a PARADIV text list (any separator); a blank acronym never does.
bool UfListada(const QString &pChave, const QString &pUf);

} // namespace UCodigoBeneficioController
