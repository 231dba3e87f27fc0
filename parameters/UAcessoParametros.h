#pragma once
// The reads and writes the hand-written parameter data access repeats over a table's column map: a
// select into one record or into a list, a write reported in the parameter tables' words, a list of
// writes in one transaction, and the free condition of the condition-form list reads.
#include "parameters/UPadraoParametros.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include <QString>
#include <functional>
#include <memory>

namespace UAcessoParametros {

// Binds the statement's own parameters (a key, a condition's values).
using TVinculo = std::function<void(Db::TQuery &)>;
using TLigacao = TVinculo;

// Opens pSql and fills the record pNovo gives for each row (the first row only when pSoPrimeira);
// false when no row came back. Read errors reach the caller unchanged.
bool Le(Db::TConnection *pConexao, const QString &pSql, const UPadraoParametros::TMapaColunas &pMapa,
        const TVinculo &pVinculo, const std::function<Rtl::TPersistent &()> &pNovo, bool pSoPrimeira);

// The first row as a new record (constructor defaults where an optional column is missing); null when none.
template <typename T>
std::unique_ptr<T> LeRegistro(Db::TConnection *pConexao, const QString &pSql,
                              const UPadraoParametros::TMapaColunas &pMapa, const TVinculo &pVinculo = {})
{
    std::unique_ptr<T> r;
    const auto novo = [&r]() -> Rtl::TPersistent & {
        r = std::make_unique<T>();
        return *r;
    };
    return Le(pConexao, pSql, pMapa, pVinculo, novo, true) ? std::move(r) : nullptr;
}

// Every row, in the order of the result set; null (no list) when none.
template <typename L, typename R = typename L::TItem>
std::unique_ptr<L> LeColecao(Db::TConnection *pConexao, const QString &pSql,
                             const UPadraoParametros::TMapaColunas &pMapa, const TVinculo &pVinculo = {})
{
    auto lista = std::make_unique<L>();
    const auto novo = [&lista]() -> Rtl::TPersistent & {
        auto r = std::make_shared<R>();
        lista->Add(r);
        return *r;
    };
    return Le(pConexao, pSql, pMapa, pVinculo, novo, false) ? std::move(lista) : nullptr;
}

// Executes pSql with the record's columns that the statement names (none without a map and record) and
// then pVinculo; true when a row changed. A failure of the execution raises "Ocorreu um erro ao tentar
// <pAcao> os dados da <pClasse>." with the reason; binding errors are the data layer's own.
bool Grava(Db::TConnection *pConexao, const QString &pSql, const QString &pAcao, const QString &pClasse,
           const UPadraoParametros::TMapaColunas *pMapa, const Rtl::TPersistent *pRegistro,
           const TVinculo &pVinculo = {});

// pGrava of each record in order, in one transaction (joining the caller's): false at the first that
// writes nothing, and then a transaction of its own keeps none of the list; true for an empty list.
template <typename L, typename F> bool GravaColecao(Db::TConnection *pConexao, const L &pLista, F pGrava)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(pConexao));
    for (const auto &r : pLista)
        if (!r || !pGrava(*r))
            return false;
    transacao.Commit();
    return true;
}

// pSql with the condition as a line of its own: unchanged when it holds WHERE in any case, else after
// "WHERE "; pSql alone for a blank condition.
QString ComCondicao(const QString &pSql, const QString &pCondicao);

// "COL1 = :PAR1, ..." of every column but the named ones (keys that the statement's condition takes).
QString AtribuicoesExceto(const UPadraoParametros::TMapaColunas &pMapa, std::initializer_list<const char *> pExceto);

// "COL1, ..." and ":PAR1, ..." of every column but the named ones (columns a statement leaves out).
QString CamposExceto(const UPadraoParametros::TMapaColunas &pMapa, std::initializer_list<const char *> pExceto);
QString ParametrosExceto(const UPadraoParametros::TMapaColunas &pMapa, std::initializer_list<const char *> pExceto);

// The statements of a table with one row per company (key CODEMPRESA) over its column map: every row, the
// company's row, insert, update and delete of the company's row, with the failures worded as pClasse's.
class TTabelaPorEmpresa {
public:
    TTabelaPorEmpresa(const QString &pTabela, const QString &pClasse, const UPadraoParametros::TMapaColunas &pMapa);

    template <typename L, typename R> std::unique_ptr<L> LeTodas(Db::TConnection *pConexao) const
    {
        return LeColecao<L, R>(pConexao, FSelect, FMapa);
    }
    template <typename R> std::unique_ptr<R> LeDaEmpresa(Db::TConnection *pConexao, const QString &pCodempresa) const
    {
        return LeRegistro<R>(pConexao, FSelectEmpresa, FMapa, Empresa(pCodempresa));
    }
    bool Insere(Db::TConnection *pConexao, const Rtl::TPersistent &pRegistro) const;
    // The row of the record's company.
    bool Atualiza(Db::TConnection *pConexao, const Rtl::TPersistent &pRegistro) const;
    bool Deleta(Db::TConnection *pConexao, const QString &pCodempresa) const;

private:
    static TVinculo Empresa(const QString &pCodempresa);

    const UPadraoParametros::TMapaColunas &FMapa;
    QString FClasse, FSelect, FSelectEmpresa, FInsert, FUpdate, FDelete;
};

} // namespace UAcessoParametros
