#pragma once
// Data access of PARANF, the installation's invoicing settings (one row), on the
// generic data access: statements come from the record's properties, conditions pass through.
#include "foundation/data/UGenericDAO.h"
#include <QString>
#include <memory>

namespace UParanf {
class TParanf;
class TColParanf;
} // namespace UParanf

namespace UParanfDao {

class TParanfDao : public UGenericDAO::TGenericDAO {
public:
    // The connection is used, never owned.
    explicit TParanfDao(Db::TConnection *pConexao);

    // The first matching row (the first row for an empty condition); null when none.
    std::shared_ptr<UParanf::TParanf> Retorna(const QString &pCondicao = QString());
    // Null when no row matches.
    std::unique_ptr<UParanf::TColParanf> RetornaLista(const QString &pCondicao = QString());
    bool Insere(UParanf::TParanf &pParaNF);
    bool InsereLista(const UParanf::TColParanf &pColParaNF);
    // Atualiza (a record and a condition; every row without one) is the generic one.
};

} // namespace UParanfDao
