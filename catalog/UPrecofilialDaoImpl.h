#pragma once
// Data access of PRECOFILIAL, the prices of a product per branch. Every value is bound as a parameter;
// no transaction is opened except by the list writes, which join the caller's. Reads give new records,
// or null when no row matches, and let database errors through. Writes answer true when a row changed;
// their failures raise "Ocorreu um erro ao tentar inserir/atualizar/apagar os dados da
// TPrecofilialDaoImpl.", a carriage return, "Motivo: " and the reason.
#include "catalog/UPrecofilial.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <memory>

namespace UPrecofilialDaoImpl {

class TPrecofilialDaoImpl {
public:
    // The connection is used, never owned.
    explicit TPrecofilialDaoImpl(Db::TConnection *pConexao);

    // VfCondicao is the whole clause, WHERE included, written by the program.
    std::unique_ptr<UPrecofilial::TColPrecofilial> FRetornaColecao(const QString &VfCondicao = QString());
    std::unique_ptr<UPrecofilial::TPrecofilial> FRetorna(const QString &pCodempresa, const QString &pCodprod);
    bool FInsere(const UPrecofilial::TPrecofilial &pPrecofilial);
    bool FUpdate(const UPrecofilial::TPrecofilial &pPrecofilial);
    bool FUpdateInsert(const UPrecofilial::TPrecofilial &pPrecofilial);
    bool FDeleta(const QString &pCodempresa, const QString &pCodprod);
    // One transaction for the list: the first false or error leaves none of it written.
    bool FInsereColecao(const UPrecofilial::TColPrecofilial &pPrecofilial);
    bool FUpdateColecao(const UPrecofilial::TColPrecofilial &pPrecofilial);
    bool FUpdateOrInsertColecao(const UPrecofilial::TColPrecofilial &pPrecofilial);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UPrecofilialDaoImpl
