#pragma once
// Data access of PRODUTODETALHE. Values are bound as parameters. Reads give new records, or null when no
// row matches, and let database errors through. Writes answer true when a row changed; the failures of
// FInsere, FUpdate, FDeleta and atualizaPromocao raise "Ocorreu um erro ao tentar inserir/atualizar/
// apagar os dados da TProdutodetalheDao.", a carriage return, "Motivo: " and the reason. List writes
// run in one transaction (joining the caller's).
#include "catalog/UProdutodetalhe.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <memory>

namespace UProdutodetalheDao {

class TProdutodetalheDao {
public:
    // The connection is used, never owned.
    explicit TProdutodetalheDao(Db::TConnection *pConexao);

    // pCondicao is the whole clause, WHERE included, written by the program.
    std::unique_ptr<UProdutodetalhe::TColProdutodetalhe> FRetornaColecao(const QString &pCondicao = QString());
    std::unique_ptr<UProdutodetalhe::TProdutodetalhe> FRetorna(const QString &pCodprod);
    bool FInsere(const UProdutodetalhe::TProdutodetalhe &pProdutodetalhe);
    // False when the product has no detail row: the caller inserts it.
    bool FUpdate(const UProdutodetalhe::TProdutodetalhe &pProdutodetalhe);
    bool FDeleta(const QString &pCodprod);
    bool FInsereColecao(const UProdutodetalhe::TColProdutodetalhe &pProdutodetalhe);
    bool FUpdateColecao(const UProdutodetalhe::TColProdutodetalhe &pProdutodetalhe);
    bool atualizaPromocao(const QString &pCodProd, int pCodPromocao);
    // The PIS/COFINS settings and CSOSN of every product of that back-office tax group, in one statement.
    bool AtualizaImpostoProdutoJava(const QString &pCstpis, const QString &pCstcofins, const QString &pCsosn,
                                    double pAliquotapis, double pAliquotacofins, int pIdImposto);
    bool AtualizaEspelhoProduto(const QString &pEspelho, const QString &pCodProd);

private:
    // Runs one statement with its values; a failure raises pPrefixo followed by the reason.
    bool Executa(const QString &pSql, const UTabelaFiscalDao::TParametros &pValores, const QString &pAcao,
                 const QString &pPrefixo);

    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UProdutodetalheDao
