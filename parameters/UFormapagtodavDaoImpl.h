#pragma once
// Data access of FORMAPAGTODAV, the payment forms of each company's DAV: one row per company.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UFormapagtodav {
class TFormapagtodav;
class TColFormapagtodav;
} // namespace UFormapagtodav

namespace UFormapagtodavDaoImpl {

class TFormapagtodavDaoImpl {
public:
    // The connection is used, never owned.
    explicit TFormapagtodavDaoImpl(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // Every company's row; null when none.
    std::unique_ptr<UFormapagtodav::TColFormapagtodav> FRetornaColecao();
    // The company's row; null when it has none.
    std::unique_ptr<UFormapagtodav::TFormapagtodav> FRetorna(const QString &pCodempresa);

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TFormapagtodavDaoImpl." with the reason.
    bool FInsere(const UFormapagtodav::TFormapagtodav &pObj);
    // The row of the record's company.
    bool FUpdate(const UFormapagtodav::TFormapagtodav &pObj);
    // One write per element in order, in one transaction; false at the first that writes nothing.
    bool FInsereColecao(const UFormapagtodav::TColFormapagtodav &pCol);
    bool FUpdateColecao(const UFormapagtodav::TColFormapagtodav &pCol);
    bool FDeleta(const QString &pCodempresa);

private:
    Db::TConnection *vConexao;
};

} // namespace UFormapagtodavDaoImpl
