#pragma once
// Data access of CST_CFOP: whether a tax situation allows a CFOP, the links of one to the other, and the
// CFOP of an invoice header that a tax situation allows. Reads give new objects, or null when no row
// matches; writes answer true when a row changed, and their failures raise "Ocorreu um erro ao tentar
// inserir/atualizar/apagar os dados da TCst_cfopDao.", a carriage return, "Motivo: " and the reason.
#include "tax/UCst_cfop.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <memory>

namespace UCst_cfopDao {

class TCst_cfopDao {
public:
    // Keeps the connection without owning it; no statement runs here.
    explicit TCst_cfopDao(Db::TConnection *pConexao);

    // Every row, or the rows of pCondicao (written after "Where " by the program, never by a user).
    std::unique_ptr<UCst_cfop::TColCst_cfop> FRetornaColecao(const QString &pCondicao = QString());
    // The link of that CST and CFOP; null when there is none.
    std::unique_ptr<UCst_cfop::TCst_cfop> FRetorna(const QString &pCodtribut, const QString &pCfop);
    // The first link of the CST; null when it has none.
    std::unique_ptr<UCst_cfop::TCst_cfop> FRetorna(const QString &pCodtribut);
    bool FInsere(const UCst_cfop::TCst_cfop &pCst_cfop);
    bool FInsereColecao(const UCst_cfop::TColCst_cfop &pColecao);
    // Both columns are the key: the matched row keeps its values.
    bool FUpdate(const UCst_cfop::TCst_cfop &pCst_cfop);
    bool FUpdateColecao(const UCst_cfop::TColCst_cfop &pColecao);
    bool FDeleta(const QString &pCodtribut, const QString &pCfop);

    // The header text holds up to two CFOPs (characters 1-4 and 6-9, as in "5102/6102"): the first of
    // them that the CST allows among the CFOPs registered in CFOP; empty when neither.
    QString FRetornaCST_CFOP(const QString &pCst, const QString &pCfopCabecalho);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UCst_cfopDao
