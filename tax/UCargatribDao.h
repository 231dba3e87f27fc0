#pragma once
// Data access of CARGATRIB, the approximate tax burden per company and code, and the lookup every
// reader uses. Reads give new objects, or null when no row matches, and pass database errors on
// unchanged; writes answer true when a row changed and raise "Ocorreu um erro ao tentar
// inserir/atualizar/deletar os dados da TCargatribDao.", a carriage return, "Motivo: " and the reason.
#include "tax/UCargatrib.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <memory>

namespace UCargatribDao {

class TCargatribDao {
public:
    explicit TCargatribDao(Db::TConnection *pConexao);

    // Every row of every company.
    std::unique_ptr<UCargatrib::TColCargatrib> FRetornaColecaoRegistro();
    // The row of that key.
    std::unique_ptr<UCargatrib::TRegistroCargatrib> FRetornaRegistro(int pCodigo, int pExcecao, const QString &pTabela,
                                                                     const QString &pCodEmpresa);
    // The burden of an item: a service ("S") in table "1", anything else in "0", then either in the
    // fallback table "2"; exception 0. Null when none.
    std::unique_ptr<UCargatrib::TRegistroCargatrib> FRetornaRegistro(const QString &pCodEmpresa,
                                                                     const QString &pTipoProd, int pCodigo);
    bool FInsereRegistro(const UCargatrib::TRegistroCargatrib &vpObjRegistroCargatrib);
    bool FInsereColecaoRegistro(const UCargatrib::TColCargatrib &vpColeCargatrib);
    bool FUpdateRegistro(const UCargatrib::TRegistroCargatrib &vpObjRegistroCargatrib);
    // Every item updated in one transaction; rows that do not exist are passed over.
    void pUpdateColecaoRegistro(const UCargatrib::TColCargatrib &vpColeCargatrib);
    bool FDeletaRegistro(int pCodigo, int pExcecao, const QString &pTabela, const QString &pCodEmpresa);
    bool FExisteRegistroNaTabela();
    static bool FExisteRegistroNaTabela(Db::TConnection *pConexao);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UCargatribDao
