#pragma once
// Data access of the six tax-profile tables. Every object works on the connection given to it (not
// owned) over the generic data access; writes answer false when no row changed and wrap a failure in
// "Ocorreu um erro ao tentar inserir/atualizar/apagar os dados da <class>.", CR, "Motivo: " and the reason.
// Inserts pass the record's Id (0 for a new row): the database numbers the row, and profiles and
// taxations get their new Id back. Reads answer null when no row matches.
#include "foundation/data/UGenericDAO.h"
#include "tax/UPerfilimposto.h"
#include <memory>

namespace Rtl {
class TStringList;
}

namespace UPerfilimpostoDAO {

// PERFILIMPOSTO_FILIAL. Conditions carry their own WHERE.
class TPerfilimposto_filialDAO : public UGenericDAO::TGenericDAO {
public:
    explicit TPerfilimposto_filialDAO(Db::TConnection *pConexao);
    std::unique_ptr<UPerfilimposto::TColPerfilimposto_filial> RetornaColecao(const QString &pCondicao = QString());
    std::shared_ptr<UPerfilimposto::TPerfilimposto_filial> Retorna(int pId);
    bool Insere(UPerfilimposto::TPerfilimposto_filial &p);
    bool Update(const UPerfilimposto::TPerfilimposto_filial &p);
    bool InsereColecao(const UPerfilimposto::TColPerfilimposto_filial &pLista);
    bool UpdateColecao(const UPerfilimposto::TColPerfilimposto_filial &pLista);
    // Every company of the profile pId.
    bool Deleta(int pId);
};

// PERFILIMPOSTO_OPERACAO.
class TPerfilimposto_operacaoDAO : public UGenericDAO::TGenericDAO {
public:
    explicit TPerfilimposto_operacaoDAO(Db::TConnection *pConexao);
    std::unique_ptr<UPerfilimposto::TColPerfilimposto_operacao> RetornaColecao(const QString &pCondicao = QString());
    // The profile's first operation row, of that code when one is given.
    std::shared_ptr<UPerfilimposto::TPerfilimposto_operacao> Retorna(int pId_PerfilImposto, const QString &pCodOper);
    bool Insere(UPerfilimposto::TPerfilimposto_operacao &p);
    bool Update(const UPerfilimposto::TPerfilimposto_operacao &p);
    bool InsereColecao(const UPerfilimposto::TColPerfilimposto_operacao &pLista);
    bool UpdateColecao(const UPerfilimposto::TColPerfilimposto_operacao &pLista);
    // Every operation of the profile pId.
    bool Deleta(int pId);
    // The first active profile of the company linked to the operation; 0 when none.
    int RetornaOperVinculada(const QString &pCodOper, const QString &pCodEmpresa);
    // Every such profile id as decimal text; null when none.
    std::unique_ptr<Rtl::TStringList> RetornaListaOperVinculada(const QString &pCodOper, const QString &pCodEmpresa);
};

// PERFILIMPOSTO_TRIBUTACAO_UF. Conditions carry their own WHERE.
class TPerfilimposto_tributacao_ufDAO : public UGenericDAO::TGenericDAO {
public:
    explicit TPerfilimposto_tributacao_ufDAO(Db::TConnection *pConexao);
    std::unique_ptr<UPerfilimposto::TColPerfilimposto_tributacao_uf>
    RetornaColecao(const QString &pCondicao = QString());
    std::shared_ptr<UPerfilimposto::TPerfilimposto_tributacao_uf> Retorna(int pId);
    bool Insere(UPerfilimposto::TPerfilimposto_tributacao_uf &p);
    bool Update(const UPerfilimposto::TPerfilimposto_tributacao_uf &p);
    bool InsereColecao(const UPerfilimposto::TColPerfilimposto_tributacao_uf &pLista);
    bool UpdateColecao(const UPerfilimposto::TColPerfilimposto_tributacao_uf &pLista);
    // The rules of the profile pId; only those of the taxation pIdTribEspecifica when above 0.
    bool Deleta(int pId, int pIdTribEspecifica = 0);
};

// PERFILIMPOSTO_TRIBUTACAO, with the generic data access's texts.
class TPerfilimposto_tributacaoDAO : public UGenericDAO::TGenericDAO {
public:
    explicit TPerfilimposto_tributacaoDAO(Db::TConnection *pConexao);
    // With pTributacaoUF each taxation's rules are read into its ListaTributacaoUF.
    std::unique_ptr<UPerfilimposto::TColPerfilimposto_tributacao> RetornaColecao(const QString &pCondicao,
                                                                                 bool pTributacaoUF = false);
    // The profile's first taxation meeting pCondicao (a further "AND ..." line), if any.
    std::shared_ptr<UPerfilimposto::TPerfilimposto_tributacao> Retorna(int pId, const QString &pCondicao = QString());
    bool Insere(UPerfilimposto::TPerfilimposto_tributacao &p);
    bool Update(const UPerfilimposto::TPerfilimposto_tributacao &p);
    bool InsereColecao(const UPerfilimposto::TColPerfilimposto_tributacao &pLista);
    bool UpdateColecao(const UPerfilimposto::TColPerfilimposto_tributacao &pLista);
    // The profile's taxations; only the taxation pId_Tributacao when above 0.
    bool Deleta(int pId_PerfilImposto, int pId_Tributacao = 0);
};

// PERFILIMPOSTO_ITENS. Conditions get "WHERE " in front when they lack it.
class TPerfilimposto_itensDAO : public UGenericDAO::TGenericDAO {
public:
    explicit TPerfilimposto_itensDAO(Db::TConnection *pConexao);
    // With pCarregaProduto each link's product is read by its code (no price company, no options).
    std::unique_ptr<UPerfilimposto::TColPerfilimposto_itens> RetornaColecao(const QString &pCondicao = QString(),
                                                                            bool pCarregaProduto = false);
    std::shared_ptr<UPerfilimposto::TPerfilimposto_itens> Retorna(int pId);
    bool Insere(UPerfilimposto::TPerfilimposto_itens &p);
    bool Update(const UPerfilimposto::TPerfilimposto_itens &p);
    bool InsereColecao(const UPerfilimposto::TColPerfilimposto_itens &pLista);
    bool UpdateColecao(const UPerfilimposto::TColPerfilimposto_itens &pLista);
    // Every product link of the profile.
    bool Deleta(int pID_PerfilImposto);
    // Every link of the product; failure text "Ocorreu um erro ao tentar apagar os dados do item ...".
    bool DeletaProduto(const QString &pCodProd);
    // The link of that profile and product; failure text "Ocorreu um erro ao tentar desvincular o perfil de
    // imposto do produto ...".
    bool DeletaVinculoProduto(int pID_PerfilImposto, const QString &pCodProd);
    std::shared_ptr<UPerfilimposto::TPerfilimposto_itens> RetornaProduto(int pId_PerfilImposto,
                                                                         const QString &pCodProd);
    bool ExisteProdutoPerfilImpsoto(int pId_PerfilImposto);
    bool ProdutoTemPerfilImposto(const QString &pCodProd);
};

// PERFILIMPOSTO, the profile searches and the single lookups of the resolution.
class TPerfilimpostoDAO : public UGenericDAO::TGenericDAO {
public:
    explicit TPerfilimpostoDAO(Db::TConnection *pConexao);
    std::unique_ptr<UPerfilimposto::TColPerfilimposto> RetornaColecao(const QString &pCondicao = QString());
    std::shared_ptr<UPerfilimposto::TPerfilimposto> Retorna(int pId);
    // A returned Id of 0 raises "Não foi possível gravar o Perfil de Imposto." inside the insert text.
    bool Insere(UPerfilimposto::TPerfilimposto &pPerfilimposto);
    bool Update(const UPerfilimposto::TPerfilimposto &pPerfilimposto);
    bool Deleta(int pId);
    bool InsereColecao(const UPerfilimposto::TColPerfilimposto &pLista);
    bool UpdateColecao(const UPerfilimposto::TColPerfilimposto &pLista);

    // The Id the next profile will receive, without using it up.
    int RetornaIDAtual();
    // The nearest profile Id below / above pId as text; empty when none.
    QString RetornaAnterior(int pId);
    QString RetornaProximo(int pId);
    // Profiles with at least one company, operation and taxation; pCondicao is a whole WHERE clause or empty.
    std::unique_ptr<UPerfilimposto::TColPerfilimposto> RetornaColecaoPesquisa(const QString &pCondicao = QString());
    // Profiles with a specific taxation for a fiscal class / for a segment. A condition, when given, is
    // added with AND.
    std::unique_ptr<UPerfilimposto::TColPerfilimposto>
    RetornaColPerfilPorClasFiscal(const QString &pCondicao = QString());
    std::unique_ptr<UPerfilimposto::TColPerfilimposto>
    RetornaColPerfilPorSegmento(const QString &pCondicao = QString());

    // The active profile linked to the product, company and operation, with the taxation of exactly that
    // fiscal class and segment (the default one when both are empty), its operation row and that
    // taxation's rules (null list when it has none); null when nothing matches.
    std::shared_ptr<UPerfilimposto::TPerfilimposto>
    RetornaPerfilImpostoNF(const QString &pCodProd, const QString &pCodEmpresa, const QString &pCodOper,
                           const QString &pCodClassificacaoFiscal, const QString &pCodSegmento);
    // The same among the profiles owning a per-state rule with CSOSN 0201 or 0202.
    std::shared_ptr<UPerfilimposto::TPerfilimposto>
    RetornaPerfilImpostoNFSubstBA(const QString &pCodProd, const QString &pCodEmpresa, const QString &pCodOper,
                                  const QString &pCodClassificacaoFiscal, const QString &pCodSegmento);
    // The profile with its companies, operations and taxations (each with its rules); null when none.
    std::shared_ptr<UPerfilimposto::TPerfilimposto> RetornaPerfilImpostoCompleto(int pId_PerfilImposto);

private:
    std::shared_ptr<UPerfilimposto::TPerfilimposto> BuscaNF(const QString &pCodProd, const QString &pCodEmpresa,
                                                            const QString &pCodOper, const QString &pClasse,
                                                            const QString &pSegmento, bool pSubstBA);
    std::unique_ptr<UPerfilimposto::TColPerfilimposto> LeLista(const QString &pSQL);
};

} // namespace UPerfilimpostoDAO
