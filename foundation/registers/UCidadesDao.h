#pragma once
// Data access of CIDADES.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UCidades {
class TCidades;
class TColCidades;
} // namespace UCidades

namespace UCidadesDao {

class TCidadesDao {
public:
    explicit TCidadesDao(Db::TConnection *pConexao) : FConexao(pConexao) {}

    // Reads give new objects, or null when no row matches.
    // pCondicao is literal SQL; " WHERE " goes in front unless it already names WHERE.
    std::unique_ptr<UCidades::TColCidades> FRetornaColecao(const QString &pCondicao);
    std::unique_ptr<UCidades::TCidades> FRetorna(const QString &pCodcidade);
    std::unique_ptr<UCidades::TCidades> FRetorna2(const QString &pCodMunicipio);
    std::unique_ptr<UCidades::TColCidades> RetornaColecao(const QString &pEstado, bool pSomenteComCodigoMunicipio);
    // Ordered by state, name and code.
    std::unique_ptr<UCidades::TColCidades> RetornaTodasCidades();

    bool FInsere(const UCidades::TCidades &pCidades);
    bool FInsereColecao(const UCidades::TColCidades &pCidades);
    bool FUpdate(const UCidades::TCidades &pCidades);
    bool FUpdateColecao(const UCidades::TColCidades &pCidades);
    bool FDeleta(const QString &pCodcidade);

private:
    Db::TConnection *FConexao;
};

} // namespace UCidadesDao
