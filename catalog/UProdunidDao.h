#pragma once
// Data access of UNIDADES (TUnidadesDao) and PRODUNID (TProdunidDao). Values are bound as parameters.
// Reads give new records, or null when no row matches, and let database errors through. Writes answer
// true when a row changed; their failures raise "Ocorreu um erro ao tentar inserir/atualizar/apagar os
// dados da <class>.", a carriage return, "Motivo: " and the reason. List writes run in one transaction
// (joining the caller's).
#include "catalog/UUnidades.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <memory>

namespace UProdunidDao {

class TUnidadesDao {
public:
    // The connection is used, never owned.
    explicit TUnidadesDao(Db::TConnection *pConexao);
    Db::TConnection *Conexao() const { return FTabela.Conexao(); }

    // pCondicao is the whole clause, WHERE included, written by the program. Unit codes read trimmed.
    std::unique_ptr<UUnidades::TColUnidades> FRetornaColecao(const QString &pCondicao = QString());
    std::unique_ptr<UUnidades::TUnidades> FRetorna(const QString &pUnidade);
    bool FInsere(const UUnidades::TUnidades &pUnidades);
    bool FUpdate(const UUnidades::TUnidades &pUnidades);
    bool FDeleta(const QString &pUnidade);
    bool FInsereColecao(const UUnidades::TColUnidades &pUnidades);
    bool FUpdateColecao(const UUnidades::TColUnidades &pUnidades);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

class TProdunidDao {
public:
    // The connection is used, never owned.
    explicit TProdunidDao(Db::TConnection *pConexao);
    Db::TConnection *Conexao() const { return FTabela.Conexao(); }

    // pCondicao is written by the program, without WHERE.
    std::unique_ptr<UUnidades::TColProdunid> FRetornaColecao(const QString &pCondicao = QString());
    // The company counts only with pDescPorFilial; otherwise the first row of any company.
    std::unique_ptr<UUnidades::TProdunid> FRetorna(const QString &pCodprod, const QString &pUnidade,
                                                   const QString &pCodempresa, bool pDescPorFilial);
    std::unique_ptr<UUnidades::TProdunid> FRetornaPorCodBarra(const QString &pCodBarra, const QString &pCodempresa);
    bool FInsere(const UUnidades::TProdunid &pProdunid);
    bool FUpdate(const UUnidades::TProdunid &pProdunid);
    bool FDeleta(const QString &pCodprod, const QString &pUnidade, const QString &pCodempresa);
    bool FDeletaCompleta(const QString &pCodprod, const QString &pCodEmpresa);
    bool FInsereColecao(const UUnidades::TColProdunid &pProdunid);
    bool FUpdateColecao(const UUnidades::TColProdunid &pProdunid);
    // The factor of that unit (1 when null) and its flag; 1 and "M" when the product lacks the unit.
    double RetornaFatorConversao(const QString &pCodProd, const QString &pUnidade, const QString &pCodEmpresa,
                                 QString &pMultiDivide);
    // pPreco names PRECO, PRECO2, PRECO3 or PRECO4 in any case; 0 for a blank argument or no row. Any other
    // name raises "Falha consultar preço da multipla unidade do produto." with the reason.
    double RetornaPrecoMultUnidade(const QString &pCodProd, const QString &pUnidade, const QString &pPreco);
    // Codes of up to five characters are zero-filled to six first.
    bool UtilizaMultUnidade(const QString &pCodProd);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UProdunidDao
