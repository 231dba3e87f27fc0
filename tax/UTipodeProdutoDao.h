#pragma once
// Data access of TIPODEPRODUTO. Reads give new objects, or null when no row matches; writes answer true when a
// row changed, and their failures raise "Ocorreu um erro ao tentar inserir/atualizar/apagar os dados da
// TTipodeProdutoDao.", a carriage return, "Motivo: " and the reason. The collections write in one transaction.
#include "tax/UTipodeProduto.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <memory>

namespace UTipodeProdutoDao {

class TTipodeProdutoDao {
public:
    // The connection is used, never owned.
    explicit TTipodeProdutoDao(Db::TConnection *pConexao);

    // Every row, or those of pCondicao (a condition without WHERE, written by the program, never by a user).
    std::unique_ptr<UTipodeProduto::TColTipodeProduto> FRetornaColecao(const QString &pCondicao = QString());
    std::unique_ptr<UTipodeProduto::TTipodeProduto> FRetorna(const QString &pCodTipoProduto);
    bool FInsere(const UTipodeProduto::TTipodeProduto &pRegistro);
    bool FInsereColecao(const UTipodeProduto::TColTipodeProduto &pColecao);
    bool FUpdate(const UTipodeProduto::TTipodeProduto &pRegistro);
    bool FUpdateColecao(const UTipodeProduto::TColTipodeProduto &pColecao);
    bool FDeleta(const QString &pCodTipoProduto);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UTipodeProdutoDao
