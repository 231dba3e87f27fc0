#pragma once
// Data access of CAMPOSOBRIGATORIOS, the mandatory fields of routines. A row written with ID 0 is a new
// pair: the database gives it the next identifier.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UCamposobrigatorios {
class TCamposobrigatorios;
class TColCamposobrigatorios;
} // namespace UCamposobrigatorios

namespace UCamposobrigatoriosDAO {

class TCamposobrigatoriosDAO {
public:
    // The connection is used, never owned.
    explicit TCamposobrigatoriosDAO(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The rows matching pCondicao (a clause holding WHERE is added as it stands, anything else after
    // "WHERE "; blank: every row); null when none. The condition is the caller's SQL, never user input.
    std::unique_ptr<UCamposobrigatorios::TColCamposobrigatorios> RetornaColecao(const QString &pCondicao = QString());
    // The pair's row, names compared as given; never null: a new record (Id 0) when there is none.
    std::unique_ptr<UCamposobrigatorios::TCamposobrigatorios> Retorna(const QString &pRotina, const QString &pCampo);

    // Updates the row of the record's Id or inserts it (Id 0: a new identifier); failures raise
    // "Ocorreu um erro ao tentar inserir os dados da TCamposobrigatoriosDAO." with the reason.
    bool AlteraOuInsere(const UCamposobrigatorios::TCamposobrigatorios &pCamposobrigatorios);
    // One transaction; false, with nothing kept, at the first record that writes nothing.
    bool InsereColecao(const UCamposobrigatorios::TColCamposobrigatorios &pColCamposobrigatorios);
    // False when no row has that Id.
    bool Deleta(int pId);

private:
    Db::TConnection *vConexao;
};

} // namespace UCamposobrigatoriosDAO
