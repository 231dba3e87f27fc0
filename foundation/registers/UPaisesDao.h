#pragma once
// Data access of PAISES.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UPaises {
class TPaises;
class TColPaises;
} // namespace UPaises

namespace UPaisesDao {

class TPaisesDao {
public:
    explicit TPaisesDao(Db::TConnection *pConexao) : FConexao(pConexao) {}

    // Reads give new objects, or null when no row matches. The condition is a literal SQL fragment
    // with its own WHERE keyword.
    std::unique_ptr<UPaises::TColPaises> RetornaColecao(const QString &pCondicao = QString());
    std::unique_ptr<UPaises::TPaises> Retorna(const QString &pCodpais);

    bool Insere(const UPaises::TPaises &vpObjPaises);
    bool InsereColecao(const UPaises::TColPaises &vpColePaises);
    bool Update(const UPaises::TPaises &vpObjPaises);
    bool UpdateColecao(const UPaises::TColPaises &vpColePaises);
    bool Deleta(const QString &pCodpais);

    // Code of the first country whose name contains BRASIL in any case; empty when none.
    QString RetornaPaisBrasil();

private:
    Db::TConnection *FConexao;
};

} // namespace UPaisesDao
