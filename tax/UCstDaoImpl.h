#pragma once
// Data access of CST, the ICMS tax situations. Version is written without its time of day. Reads give new objects, or
// null when no row matches; writes answer true when a row changed, and their failures raise "Ocorreu um erro ao tentar
// inserir/atualizar/apagar os dados da TCstDaoImpl.", a carriage return, "Motivo: " and the reason. The collections
// write in one transaction.
#include "tax/UCst.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <memory>

namespace UCstDaoImpl {

class TCstDaoImpl {
public:
    // The connection is used, never owned.
    explicit TCstDaoImpl(Db::TConnection *pConexao);

    std::unique_ptr<UCst::TColCst> FRetornaColecao();
    std::unique_ptr<UCst::TCst> FRetorna(const QString &pCodtribut);
    bool FInsere(const UCst::TCst &pRegistro);
    bool FInsereColecao(const UCst::TColCst &pColecao);
    bool FUpdate(const UCst::TCst &pRegistro);
    bool FUpdateColecao(const UCst::TColCst &pColecao);
    bool FDeleta(const QString &pCodtribut);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UCstDaoImpl
