#pragma once
// Data access of ESTADOS.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UEstados {
class TEstados;
class TColEstados;
} // namespace UEstados

namespace UEstadosDao {

class TEstadosDao {
public:
    explicit TEstadosDao(Db::TConnection *pConexao) : FConexao(pConexao) {}

    // Reads give new objects, or null when no row matches.
    std::unique_ptr<UEstados::TColEstados> FRetornaColecao();
    std::unique_ptr<UEstados::TEstados> FRetorna(const QString &pEstado);

    bool FInsere(const UEstados::TEstados &pEstados);
    bool FInsereColecao(const UEstados::TColEstados &pEstados);
    bool FUpdate(const UEstados::TEstados &pEstados);
    bool FUpdateColecao(const UEstados::TColEstados &pEstados);
    bool FDeleta(const QString &pEstado);

private:
    Db::TConnection *FConexao;
};

} // namespace UEstadosDao
