#pragma once
// Data access of CADSEGM, the market segments. Reads give new objects, or null when no row matches; writes answer true
// when a row changed, and their failures raise "Ocorreu um erro ao tentar inserir/atualizar/apagar os dados da
// TCadsegmDao.", a carriage return, "Motivo: " and the reason. The collections write in one transaction.
#include "tax/UCadsegm.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <memory>

namespace UCadsegmDao {

class TCadsegmDao {
public:
    // The connection is used, never owned.
    explicit TCadsegmDao(Db::TConnection *pConexao);

    std::unique_ptr<UCadsegm::TColCadsegm> FRetornaColecao();
    std::unique_ptr<UCadsegm::TCadsegm> FRetorna(const QString &pCodsegmento);
    bool FInsere(const UCadsegm::TCadsegm &pRegistro);
    bool FInsereColecao(const UCadsegm::TColCadsegm &pColecao);
    bool FUpdate(const UCadsegm::TCadsegm &pRegistro);
    bool FUpdateColecao(const UCadsegm::TColCadsegm &pColecao);
    bool FDeleta(const QString &pCodsegmento);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UCadsegmDao
