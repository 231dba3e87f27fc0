#pragma once
// Data access of CST_CFOP: whether a tax situation allows a CFOP, and the link of one to the other.
#include "tax/UCst_cfop.h"
#include <memory>

namespace Db {
class TConnection;
}

namespace UCst_cfopDao {

class TCst_cfopDao {
public:
    // Keeps the connection without owning it; no statement runs here.
    explicit TCst_cfopDao(Db::TConnection *pConexao) : FConexao(pConexao) {}

    // The link of that CST and CFOP; null when there is none.
    std::unique_ptr<UCst_cfop::TCst_cfop> FRetorna(const QString &pCodtribut, const QString &pCfop);
    // Inserts the link; true when the row was written. Errors raise "Ocorreu um erro ao tentar inserir os
    // dados da TCst_cfopDao.", a carriage return and "Motivo: " with the database's message.
    bool FInsere(const UCst_cfop::TCst_cfop &pCst_cfop);

private:
    Db::TConnection *FConexao;
};

} // namespace UCst_cfopDao
