#pragma once
// Data access of CSOSN_CFOP, the allowed pairs of CSOSN and CFOP: a pair is allowed only when its row
// exists. Reads give new objects, or null when no row matches; writes answer true when a row changed,
// and their failures raise "Ocorreu um erro ao tentar inserir/atualizar/apagar os dados da
// TCsosn_cfopDAO.", a carriage return, "Motivo: " and the reason. A pair is changed by deleting the old
// one and inserting the new one.
#include "tax/UCsosn_cfop.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <memory>

namespace UCsosn_cfopDao {

class TCsosn_cfopDAO {
public:
    explicit TCsosn_cfopDAO(Db::TConnection *pConexao);

    // Every row, or the rows of pCondicao (written by the program; "WHERE " is put in front when missing).
    std::unique_ptr<UCsosn_cfop::TColCsosn_cfop> RetornaColecao(const QString &pCondicao = QString());
    std::unique_ptr<UCsosn_cfop::TCsosn_cfop> Retorna(const QString &pCsosn, const QString &pCfop);
    bool Insere(const UCsosn_cfop::TCsosn_cfop &pCsosn_cfop);
    bool InsereColecao(const UCsosn_cfop::TColCsosn_cfop &pColecao);
    // Both columns are the key: the matched row keeps its values.
    bool Update(const UCsosn_cfop::TCsosn_cfop &pCsosn_cfop);
    bool UpdateColecao(const UCsosn_cfop::TColCsosn_cfop &pColecao);
    bool Deleta(const QString &pCsosn, const QString &pCfop);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UCsosn_cfopDao
