#pragma once
// Data access of CFOP, the fiscal operation codes. Reads give new objects, or null when no row matches;
// CFOPPadraoEntrada is read only when the table has that column, and always written. Writes answer true
// when a row changed; the failures of FInsere/FUpdate/FDeleta raise the standard texts with
// "TCfopDao", those of AlteraOuInsere "Houve um erro ao gravar os CFOPs.", the reason and its class.
#include "tax/UCfop.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <memory>

namespace UCfopDao {

class TCfopDao {
public:
    explicit TCfopDao(Db::TConnection *pConexao);

    // " Select * From Cfop " and, when given, pCondicao on a line of its own (the program writes its own
    // WHERE; never text typed by a user).
    std::unique_ptr<UCfop::TColCfop> FRetornaColecao(const QString &pCondicao = QString());
    std::unique_ptr<UCfop::TCfop> FRetorna(const QString &pCfop);
    bool FInsere(const UCfop::TCfop &pCfop);
    bool FInsereColecao(const UCfop::TColCfop &pColecao);
    bool FUpdate(const UCfop::TCfop &pCfop);
    bool FUpdateColecao(const UCfop::TColCfop &pColecao);
    bool FDeleta(const QString &pCfop);
    // UPDATE OR INSERT matching the code; false for no record, without touching the database.
    bool AlteraOuInsere(const UCfop::TCfop *pCfop);
    // AlteraOuInsere of each item in one transaction (joining the caller's); false at a missing item.
    // A failing item raises its message, a carriage return and its class name.
    bool AlteraOuInsereColecao(const UCfop::TColCfop &pColCfop);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UCfopDao
