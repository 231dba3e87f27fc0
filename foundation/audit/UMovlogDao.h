#pragma once
// Data access of the audit trail MOVLOG: inserts rows and reads them back.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}

namespace UMovlog {
class TMovlog;
class TColMovlog;
} // namespace UMovlog

namespace UMovlogDao {

class TMovlogDao {
public:
    // The connection is not owned.
    explicit TMovlogDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // One row in the connection's current transaction; every text cut to its column's width. A failure
    // raises "Ocorreu um erro ao tentar inserir os dados da TMovlogDao." with the reason.
    bool FInsere(const UMovlog::TMovlog &pMovlog);
    // FInsere of each row in order.
    bool FInsereColecao(const UMovlog::TColMovlog &pMovlog);
    // The first row matching the condition (a literal SQL fragment); null when none.
    std::unique_ptr<UMovlog::TMovlog> FRetorna(const QString &pFiltro);
    // Every row; null when the table is empty.
    std::unique_ptr<UMovlog::TColMovlog> FRetornaColecao();

private:
    Db::TConnection *vConexao;
};

} // namespace UMovlogDao
