#pragma once
// Data access of CSOSN, the Simples Nacional situation codes. Reads give new objects, or null when no row matches;
// writes answer true when a row changed, and their failures raise "Ocorreu um erro ao tentar inserir/atualizar/apagar
// os dados da TCsosnDao.", a carriage return, "Motivo: " and the reason. The collections write in one transaction.
#include "tax/UCsosn.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <memory>

namespace UCsosnDao {

class TCsosnDao {
public:
    // The connection is used, never owned.
    explicit TCsosnDao(Db::TConnection *pConexao);

    std::unique_ptr<UCsosn::TColCsosn> FRetornaColecao();
    std::unique_ptr<UCsosn::TCsosn> FRetorna(const QString &pCodcsosn);
    bool FInsere(const UCsosn::TCsosn &pRegistro);
    bool FInsereColecao(const UCsosn::TColCsosn &pColecao);
    bool FUpdate(const UCsosn::TCsosn &pRegistro);
    bool FUpdateColecao(const UCsosn::TColCsosn &pColecao);
    bool FDeleta(const QString &pCodcsosn);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UCsosnDao
