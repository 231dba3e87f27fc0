#pragma once
// Data access of PARACXA, the one-row table of cash parameters. Statements have no key: the updates and
// the delete act on every row.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParacxa {
class TParacxa;
class TColParacxa;
} // namespace UParacxa

namespace UParacxaDao {

class TParacxaDao {
public:
    // The connection is used, never owned.
    explicit TParacxaDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The first row (0 where a newer column is missing); null for an empty table.
    std::unique_ptr<UParacxa::TParacxa> Retorna();
    // Every row in the order of the result set; null for an empty table.
    std::unique_ptr<UParacxa::TColParacxa> RetornaColecao();

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TParacxaDao." with the reason.
    bool Insere(const UParacxa::TParacxa &pParacxa);
    bool Update(const UParacxa::TParacxa &pParacxa);
    bool Deleta();
    // One write per element in order, in one transaction; false at the first that writes nothing.
    bool InsereColecao(const UParacxa::TColParacxa &pParacxa);
    bool UpdateColecao(const UParacxa::TColParacxa &pParacxa);
    // Writes the two accounts of including and deleting a cash opening, nothing else.
    bool UpdateAtualizaCampos(const UParacxa::TParacxa &pParacxa);

    // How the financial cash closing is printed: the stored value of the first row, 0 without a row.
    int RetornaTipoImp();

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();
    bool Grava(const QString &pSql, const QString &pAcao, const UParacxa::TParacxa *pParacxa);

    Db::TConnection *vConexao;
};

} // namespace UParacxaDao
