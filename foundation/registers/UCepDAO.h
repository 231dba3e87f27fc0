#pragma once
// Data access of CEP, and the city lookups that go with a postal code.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UCep {
class TCep;
class TColCep;
} // namespace UCep

namespace UCepDAO {

class TCepDAO {
public:
    explicit TCepDAO(Db::TConnection *pConexao) : FConexao(pConexao) {}

    // Reads give new objects, or null when no row matches. The condition is a literal SQL fragment;
    // one without the word WHERE gets it in front.
    std::unique_ptr<UCep::TColCep> RetornaColecao(const QString &pCondicao = QString());
    std::unique_ptr<UCep::TCep> Retorna(const QString &pCep);

    bool Insere(const UCep::TCep &pCep);
    bool InsereColecao(const UCep::TColCep &pCep);
    bool Update(const UCep::TCep &pCep);
    bool UpdateColecao(const UCep::TColCep &pCep);
    bool Deleta(const QString &pCep);

    // The code is registered; a blank code is not, and is not looked up.
    bool ValidaCEP(const QString &pCEP);
    // The code's first row with the code of the city of the same name (any state); null for a blank
    // or unknown code.
    std::unique_ptr<UCep::TCep> RetornaCEPComCodCidade(const QString &pCep);
    // Name of the city with that code; empty for a blank or unknown code.
    QString RetornaCidade(const QString &pCodCidade);

private:
    Db::TConnection *FConexao;
};

} // namespace UCepDAO
