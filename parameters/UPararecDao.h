#pragma once
// Data access of PARAREC, the one-row table of receivables parameters. Statements have no key: the
// update and the delete act on every row. Two columns are read but never written (their stored values
// survive a save), and the default bank and portfolio of customers have a read of their own.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UPararec {
class TPararec;
class TColPararec;
} // namespace UPararec

namespace UPararecDao {

class TPararecDao {
public:
    // The connection is used, never owned.
    explicit TPararecDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The first row; null for an empty table. URLWSBOLETOCREDISIS is read only where the database has it.
    std::unique_ptr<UPararec::TPararec> FRetorna();
    // Every row in the order of the result set; null for an empty table.
    std::unique_ptr<UPararec::TColPararec> FRetornaColecao();

    // Each true when at least one row was written; failures raise "Ocorreu um erro ao tentar ... os dados
    // da TPararecDao." with the reason.
    bool FInsere(const UPararec::TPararec &vpObjPararec);
    bool FUpdate(const UPararec::TPararec &vpObjPararec);
    bool FDeleta();
    // One transaction; false, with nothing kept, at the first record that writes nothing.
    bool FInsereColecao(const UPararec::TColPararec &vpColePararec);
    bool FUpdateColecao(const UPararec::TColPararec &vpColePararec);

    // The default bank and portfolio of customers from the first row; false, both left as they were,
    // for an empty table. Errors raise "Ocorreu um erro ao tentar retornar os dados da tabela TPararecDao."
    bool RetornaCamposKVL(QString &pCodBancoPadraoCli, QString &pCodCartPadraoCli);

private:
    Db::TConnection *vConexao;
};

} // namespace UPararecDao
