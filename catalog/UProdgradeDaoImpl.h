#pragma once
// Data access of PRODGRADE, the grades of each product. Values are bound as parameters. Reads give new
// records, or null when no row matches, and let database errors through. Writes answer true when a row
// changed; their failures raise "Ocorreu um erro ao tentar inserir/atualizar/inserir/alterar/apagar os
// dados da TProdgradeDaoImpl.", a carriage return, "Motivo: " and the reason. List writes and the
// replacement of a grade run in one transaction (joining the caller's).
#include "catalog/UProdgrade.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <memory>

namespace UProdgradeDaoImpl {

class TProdgradeDaoImpl {
public:
    // The connection is used, never owned.
    explicit TProdgradeDaoImpl(Db::TConnection *pConexao);

    // pCondicao is written by the program, without WHERE; a blank one reads the whole table.
    std::unique_ptr<UProdgrade::TColProdgrade> FRetornaColecao(const QString &pCondicao = QString());
    std::unique_ptr<UProdgrade::TProdgrade> FRetorna(const QString &pCodprod, const QString &pCodgrade);
    // The first row of that barcode, compared exactly.
    std::unique_ptr<UProdgrade::TProdgrade> FRetorna(const QString &pCodBarra);
    bool FInsere(const UProdgrade::TProdgrade &pProdgrade);
    bool FUpdate(const UProdgrade::TProdgrade &pProdgrade);
    bool UpdateInsere(const UProdgrade::TProdgrade &pProdgrade);
    bool FDeleta(const QString &pCodprod, const QString &pCodgrade);
    bool DeletaGeral(const QString &pCodprod);
    // The row of the record's product and grade deleted and inserted anew as one step: a failed insert
    // keeps the old row.
    bool Substitui(const UProdgrade::TProdgrade &pProdgrade);
    // True when the row exists and its ATIVA is not exactly "S"; false without a row.
    bool GradeDesativada(const QString &pCodProd, const QString &pCodGrade);
    bool FInsereColecao(const UProdgrade::TColProdgrade &pProdgrade);
    bool FUpdateColecao(const UProdgrade::TColProdgrade &pProdgrade);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UProdgradeDaoImpl
