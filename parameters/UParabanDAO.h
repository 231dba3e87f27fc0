#pragma once
// Data access of PARABAN, the one-row table of bank and cheque parameters. Statements have no key: the update
// and the delete act on every row. The list read takes a search condition written by the calling code from
// column names and constants, never text a user typed.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParaban {
class TParabanco;
class TColParaban;
} // namespace UParaban

namespace UParabanDAO {

class TParabanDAO {
public:
    // The connection is used, never owned.
    explicit TParabanDAO(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The rows matching pCondicao (every row when empty); a condition holding the word WHERE goes as written,
    // any other after "WHERE ". Null when no row matches.
    std::unique_ptr<UParaban::TColParaban> RetornaColecao(const QString &pCondicao = QString());
    // The first row; null for an empty table.
    std::unique_ptr<UParaban::TParabanco> Retorna();

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TParabanDAO." with the reason.
    bool Insere(const UParaban::TParabanco &pParaban);
    bool Update(const UParaban::TParabanco &pParaban);
    bool Deleta();
    // One write per element in order, in one transaction; false at the first that writes nothing (true for an
    // empty list).
    bool InsereColecao(const UParaban::TColParaban &pParaban);
    bool UpdateColecao(const UParaban::TColParaban &pParaban);

private:
    static QString FRetornaSelect();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();
    bool Grava(const QString &pSql, const QString &pAcao, const UParaban::TParabanco *pRegistro);

    Db::TConnection *vConexao;
};

} // namespace UParabanDAO
