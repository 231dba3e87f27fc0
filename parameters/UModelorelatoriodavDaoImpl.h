#pragma once
// Data access of MODELORELATORIODAV, the report models of each company's DAV (several per company).
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UModelorelatoriodav {
class TModelorelatoriodav;
class TColModelorelatoriodav;
} // namespace UModelorelatoriodav

namespace UModelorelatoriodavDaoImpl {

class TModelorelatoriodavDaoImpl {
public:
    // The connection is used, never owned.
    explicit TModelorelatoriodavDaoImpl(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The company's models; null when it has none.
    std::unique_ptr<UModelorelatoriodav::TColModelorelatoriodav> FRetornaColecao(const QString &pCodempresa);
    // The company's first model; null when none.
    std::unique_ptr<UModelorelatoriodav::TModelorelatoriodav> FRetorna(const QString &pCodempresa);

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TModelorelatoriodavDaoImpl." with the reason.
    bool FInsere(const UModelorelatoriodav::TModelorelatoriodav &pObj);
    // The row of that company and model name only: it changes nothing and answers whether the row exists.
    bool FUpdate(const UModelorelatoriodav::TModelorelatoriodav &pObj);
    // One write per element in order, in one transaction; false at the first that writes nothing.
    bool FInsereColecao(const UModelorelatoriodav::TColModelorelatoriodav &pCol);
    bool FUpdateColecao(const UModelorelatoriodav::TColModelorelatoriodav &pCol);
    // Every model of the company.
    bool FDeleta(const QString &pCodempresa);

private:
    Db::TConnection *vConexao;
};

} // namespace UModelorelatoriodavDaoImpl
