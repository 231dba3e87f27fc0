#pragma once
// Data access of CST_IPI, the IPI tax situations. Reads give new objects, or null when no row matches; writes answer
// true when a row changed, and their failures raise "Ocorreu um erro ao tentar inserir/atualizar/apagar os dados da
// TCst_ipiDaoImpl.", a carriage return, "Motivo: " and the reason. The collections write in one transaction.
#include "tax/UCst_ipi.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <memory>

namespace UCst_ipiDaoImpl {

class TCst_ipiDaoImpl {
public:
    // The connection is used, never owned.
    explicit TCst_ipiDaoImpl(Db::TConnection *pConexao);

    std::unique_ptr<UCst_ipi::TColCst_ipi> FRetornaColecao();
    std::unique_ptr<UCst_ipi::TCst_ipi> FRetorna(const QString &pCodcstipi);
    bool FInsere(const UCst_ipi::TCst_ipi &pRegistro);
    bool FInsereColecao(const UCst_ipi::TColCst_ipi &pColecao);
    bool FUpdate(const UCst_ipi::TCst_ipi &pRegistro);
    bool FUpdateColecao(const UCst_ipi::TColCst_ipi &pColecao);
    bool FDeleta(const QString &pCodcstipi);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UCst_ipiDaoImpl
