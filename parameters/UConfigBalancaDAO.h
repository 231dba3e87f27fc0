#pragma once
// Data access of CONFIGBALANCA, the checkout scale of each company, on the generic data access. Every
// write stores brand, parity and flow control as their texts, so rows read back with the members they
// were written with.
#include "foundation/data/UGenericDAO.h"
#include <QString>
#include <memory>

namespace UConfigBalanca {
class TConfigBalanca;
class TColConfigBalanca;
} // namespace UConfigBalanca

namespace UConfigBalancaDAO {

class TConfigBalancaDAO : public UGenericDAO::TGenericDAO {
public:
    // The connection is used, never owned.
    explicit TConfigBalancaDAO(Db::TConnection *pConexao);

    // Rows read start blank (brand Toledo, not the constructor's Outras); a text naming no member reads
    // as the first member.
    std::shared_ptr<UConfigBalanca::TConfigBalanca> Retorna(const QString &pCondicao);
    std::unique_ptr<UConfigBalanca::TColConfigBalanca> RetornaLista(const QString &pCondicao);
    // Null, without a query, for a blank company code.
    std::shared_ptr<UConfigBalanca::TConfigBalanca> RetornaPorEmpresa(const QString &pCodEmpresa);

    // True when a row was written; failures raise the generic data access's texts.
    bool Insere(UConfigBalanca::TConfigBalanca &pObj);
    bool InsereLista(const UConfigBalanca::TColConfigBalanca &pLista);
    bool Atualiza(const UConfigBalanca::TConfigBalanca &pObj, const QString &pCondicao);
    // The company's row updated, or inserted when it has none; failures raise
    // "Ocorreu um erro ao tentar inserir os dados da TConfigBalancaDAO." with the reason.
    bool InsereUpdate(const UConfigBalanca::TConfigBalanca &pObj);
    bool Deleta(const QString &pCondicao);
    // False, without a statement, for a blank company code.
    bool DeletaPorEmpresa(const QString &pCodEmpresa);

    bool PreencheParametros(Db::TQuery &pQry, const Rtl::TPersistent &pObjeto) override;

private:
    static void PreencheEnumeracoes(Db::TQuery &pQry, const UConfigBalanca::TConfigBalanca &pObj);
};

} // namespace UConfigBalancaDAO
