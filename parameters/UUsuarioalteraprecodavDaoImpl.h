#pragma once
// Data access of USUARIOALTERAPRECODAV, the users allowed to change prices in each company's DAV.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UUsuarioalteraprecodav {
class TUsuarioalteraprecodav;
class TColUsuarioalteraprecodav;
} // namespace UUsuarioalteraprecodav

namespace UUsuarioalteraprecodavDaoImpl {

class TUsuarioalteraprecodavDaoImpl {
public:
    // The connection is used, never owned.
    explicit TUsuarioalteraprecodavDaoImpl(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The company's users; null when it has none.
    std::unique_ptr<UUsuarioalteraprecodav::TColUsuarioalteraprecodav> FRetornaColecao(const QString &pCodempresa);
    // The company's first user, or that company's entry of the login; null when none.
    std::unique_ptr<UUsuarioalteraprecodav::TUsuarioalteraprecodav> FRetorna(const QString &pCodempresa);
    std::unique_ptr<UUsuarioalteraprecodav::TUsuarioalteraprecodav> FRetorna(const QString &pCodempresa,
                                                                             const QString &pUsuario);

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TUsuarioalteraprecodavDaoImpl." with the reason.
    bool FInsere(const UUsuarioalteraprecodav::TUsuarioalteraprecodav &pObj);
    // The row of that company and login only: it changes nothing and answers whether the row exists.
    bool FUpdate(const UUsuarioalteraprecodav::TUsuarioalteraprecodav &pObj);
    // One write per element in order; false at the first that writes nothing (true for an empty list).
    bool FInsereColecao(const UUsuarioalteraprecodav::TColUsuarioalteraprecodav &pCol);
    bool FUpdateColecao(const UUsuarioalteraprecodav::TColUsuarioalteraprecodav &pCol);
    // The company's rows; true without running anything when it has none.
    bool FDeleta(const QString &pCodempresa);

private:
    Db::TConnection *vConexao;
};

} // namespace UUsuarioalteraprecodavDaoImpl
