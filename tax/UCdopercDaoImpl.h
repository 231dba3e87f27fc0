#pragma once
// Data access of CDOPERC over the generic data access: natures by code, their writes, the flags other
// modules ask, and the creation of the system's own default natures (DAV and pre-sale, CS orders).
// Codes enter conditions as quoted literals. Writes answer false when no row changed; errors raise the
// generic data access's texts, the creations and the account write behind their own prefixes.
#include "foundation/data/UGenericDAO.h"
#include "tax/UCdoperc.h"
#include <memory>

namespace UCdopercDaoImpl {

class TCdopercDaoImpl : public UGenericDAO::TGenericDAO {
public:
    explicit TCdopercDaoImpl(Db::TConnection *pConexao);

    // Every nature meeting the caller's condition; null when none.
    std::unique_ptr<UCdoperc::TColCdoperc> FRetornaColecao(const QString &VfCondicao);
    // The nature of that code; null when none.
    std::shared_ptr<UCdoperc::TCdoperc> FRetorna(const QString &pCodoper);
    bool FInsere(UCdoperc::TCdoperc &pCdoperc);
    bool FUpdate(const UCdoperc::TCdoperc &pCdoperc);
    bool FDeleta(const QString &pCodoper);
    // Each item in order, in one transaction (joining the caller's): false at the first false, and then,
    // in a transaction of its own, nothing stays written.
    bool FInsereColecao(const UCdoperc::TColCdoperc &pColCdoperc);
    bool FUpdateColecao(const UCdoperc::TColCdoperc &pColCdoperc);

    // Two natures after the highest code, "DAV" and "PRE-VENDA", in one transaction. A failure raises
    // "Houve um problema ao criar o tipo de operação próprio para o DAV/Pré-Venda.", CR, the reason, CR and
    // the class of the error.
    bool CriaTPOPadraoParaDAVPreVenda();
    // One nature after the highest code for CS orders: "LANÇAMENTO" (receivables, no stock) when
    // pLancamento, else "AUTORIZAÇÃO DE SAÍDA" (stock, no receivables).
    bool CriaTPOPedidosCS(bool pLancamento);
    // False for a blank code or a code without a row; true when the nature counts in the sales map or,
    // failing that, moves stock.
    bool VerificaSeTPOBaixaEstoqueOuGeraVendas(const QString &pTpo);
    // Sets the nature's accounting accounts (trimmed); true when a row changed.
    bool GravaContaContabilNoTipoDeOperacao(const QString &pTipoOper, const QString &pContaContabil,
                                            const QString &pCtaCtbServico);
    // The nature's description; empty when the code has no row.
    QString RetornaDescricaoTPO(const QString &pCodOper);
    // True when the nature's GERAREC is exactly "S".
    bool retornaGeraReceber(const QString &pCodTipoOperacao);

private:
    // The highest code as a number; 1 when the table holds none.
    int RetornaMaiorCodoper();
};

} // namespace UCdopercDaoImpl
