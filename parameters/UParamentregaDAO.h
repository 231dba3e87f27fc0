#pragma once
// Data access of PARAMENTREGA, the one-row table of delivery-control parameters. Statements have no key:
// the update and the delete act on every row.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParamentrega {
class TParamentrega;
class TColParamentrega;
} // namespace UParamentrega

namespace UParamentregaDAO {

class TParamentregaDAO {
public:
    // The connection is used, never owned.
    explicit TParamentregaDAO(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The first row of the table (0 where a newer column is missing); null for an empty table.
    std::unique_ptr<UParamentrega::TParamentrega> Retorna();
    // The rows matching the condition (every row for an empty one), which may bring its own WHERE; values
    // in it are the caller's to quote (Db::QuoteLiteral). Null when no row matches.
    std::unique_ptr<UParamentrega::TColParamentrega> RetornaColecao(const QString &pCondicao = QString());

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TParamentregaDAO." with the reason.
    bool Insere(const UParamentrega::TParamentrega &pParamentrega);
    bool Update(const UParamentrega::TParamentrega &pParamentrega);
    bool Deleta();
    // One write per element in order, in one transaction; false at the first that writes nothing.
    bool InsereColecao(const UParamentrega::TColParamentrega &pParamentrega);
    bool UpdateColecao(const UParamentrega::TColParamentrega &pParamentrega);

private:
    static QString FRetornaSelect();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();
    bool Grava(const QString &pSql, const QString &pAcao, const UParamentrega::TParamentrega *pParamentrega);

    Db::TConnection *vConexao;
};

} // namespace UParamentregaDAO
