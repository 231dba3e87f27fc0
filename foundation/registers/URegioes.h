#pragma once
// The Brazilian region of a state acronym.
#include "platform/rtl/Properties.h"
#include <QString>

namespace URegioes {

enum TRegioes { tpSul, tpSudeste, tpNorte, tpNordeste, tpCentroOeste };
RTL_ENUM(TRegioes, tpSul, tpSudeste, tpNorte, tpNordeste, tpCentroOeste)

class TRegioesUtil {
public:
    // An acronym of no region counts as South.
    static TRegioes Regiao(const QString &pEstado);
    static bool RegiaoSul(const QString &pEstado);
    static bool RegiaoSudeste(const QString &pEstado);
    static bool RegiaoNorte(const QString &pEstado);
    static bool RegiaoNordeste(const QString &pEstado);
    static bool RegiaoCentroOeste(const QString &pEstado);
};

} // namespace URegioes
