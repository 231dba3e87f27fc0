#pragma once
// Data access of PERFILIMPOSTO_CONFIG, the installation's tax-profile switches (one row), on the
// generic data access: statements come from the record's properties, conditions pass through.
#include "foundation/data/UGenericDAO.h"
#include <QString>
#include <memory>

namespace UPerfilimposto_config {
class TPerfilimposto_config;
class TColPerfilimposto_config;
} // namespace UPerfilimposto_config

namespace UPerfilimposto_configDAO {

class TPerfilimposto_configDAO : public UGenericDAO::TGenericDAO {
public:
    // The connection is used, never owned.
    explicit TPerfilimposto_configDAO(Db::TConnection *pConexao);

    // The first matching row (the first row for an empty condition); null when none.
    std::shared_ptr<UPerfilimposto_config::TPerfilimposto_config> Retorna(const QString &pCondicao = QString());
    // Null when no row matches.
    std::unique_ptr<UPerfilimposto_config::TColPerfilimposto_config> RetornaLista(const QString &pCondicao = QString());
    bool Insere(UPerfilimposto_config::TPerfilimposto_config &pPerfilimposto_config);
    bool InsereLista(const UPerfilimposto_config::TColPerfilimposto_config &pColPerfilimposto_config);
    // Atualiza (a record and a condition; every row without one) is the generic one.
};

} // namespace UPerfilimposto_configDAO
