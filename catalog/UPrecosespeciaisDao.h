#pragma once
// Data access of PRECOSESPECIAIS. Values are bound as parameters; condition texts are written by the
// program, WHERE included, and added as the statement's next line. Reads give new records, or null when
// no row matches, and let database errors through. Writes answer true when a row changed; their failures
// raise "Ocorreu um erro ao tentar inserir/atualizar/apagar os dados da TPrecosespeciaisDao.", a carriage
// return, "Motivo: " and the reason. List writes run in one transaction (joining the caller's).
#include "catalog/UPrecosespeciais.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace UPrecosespeciaisDao {

class TPrecosespeciaisDao {
public:
    // The connection is used, never owned.
    explicit TPrecosespeciaisDao(Db::TConnection *pConexao);

    std::unique_ptr<UPrecosespeciais::TColPrecosespeciais> RetornaColecao(const QString &pCondicao = QString());
    // With the product's description and the customer's name (empty when no customer matches); prices of
    // products that do not exist are left out.
    std::unique_ptr<UPrecosespeciais::TColPrecosespeciais>
    RetornaColecaoEspecifica(const QString &pCondicao = QString());
    std::unique_ptr<UPrecosespeciais::TPrecosespeciais> Retorna(const QString &pCodprod,
                                                                const QString &pCodcliente_status,
                                                                Rtl::TDateTime pDatainicial, Rtl::TDateTime pDatafinal,
                                                                const QString &pCodgrade);
    std::unique_ptr<UPrecosespeciais::TPrecosespeciais> RetornaPrecoEspecial(const QString &pCondicao);
    // The product code of each row, duplicates kept; null when none.
    std::unique_ptr<QStringList> RetornaCodProd(const QString &pCondicao);
    bool Insere(const UPrecosespeciais::TPrecosespeciais &pPrecosespeciais);
    // Prices of the row of the record's whole key (its grade included).
    bool Update(const UPrecosespeciais::TPrecosespeciais &pPrecosespeciais);
    bool Deleta(const QString &pCodprod, const QString &pCodcliente_status, Rtl::TDateTime pDatainicial,
                Rtl::TDateTime pDatafinal, const QString &pCodgrade);
    bool InsereColecao(const UPrecosespeciais::TColPrecosespeciais &pPrecosespeciais);
    bool UpdateColecao(const UPrecosespeciais::TColPrecosespeciais &pPrecosespeciais);

private:
    static QString Condicao(const QString &pCondicao);
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UPrecosespeciaisDao
