#pragma once
// The steps every hand-written parameter data access repeats, over a table's column map: read the first
// row or every row into new records, write one record (its failure worded as the data access's own),
// and write a list in one transaction that stops at the first element that writes nothing.
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include <QString>
#include <functional>
#include <memory>

namespace UAcessoParametros {

// Binds what the record does not carry (key arguments) on a statement.
using TLigacao = std::function<void(Db::TQuery &)>;

// A new R (constructor defaults) filled from the first row; null when the select finds none.
template <class R>
std::unique_ptr<R> LeRegistro(Db::TConnection *pConexao, const QString &pSql,
                              const UPadraoParametros::TMapaColunas &pMapa, const TLigacao &pLiga = {})
{
    QueryBdeDbExpress::TQueryBdeDbExpress q(pConexao);
    q.SQL().setText(pSql);
    if (pLiga)
        pLiga(q.DataSet());
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto r = std::make_unique<R>();
    pMapa.Le(q.DataSet(), *r);
    return r;
}

// Every row, in the order of the result set, as a new list L; null when the select finds none.
template <class L, class R>
std::unique_ptr<L> LeColecao(Db::TConnection *pConexao, const QString &pSql,
                             const UPadraoParametros::TMapaColunas &pMapa, const TLigacao &pLiga = {})
{
    QueryBdeDbExpress::TQueryBdeDbExpress q(pConexao);
    q.SQL().setText(pSql);
    if (pLiga)
        pLiga(q.DataSet());
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<L>();
    for (; !q.Eof(); q.Next()) {
        auto r = std::make_shared<R>();
        pMapa.Le(q.DataSet(), *r);
        lista->Add(std::move(r));
    }
    return lista;
}

// Binds the record through the map (when both are given), then pLiga, and executes. True when the
// database reports a row written. Binding failures are the data layer's own; a failed execution raises
// "Ocorreu um erro ao tentar <pAcao> os dados da <pClasse>." with the reason.
bool Grava(Db::TConnection *pConexao, const QString &pSql, const QString &pAcao, const QString &pClasse,
           const UPadraoParametros::TMapaColunas *pMapa, const Rtl::TPersistent *pRegistro, const TLigacao &pLiga = {});

// pGrava for each element in order, in one transaction (joining the caller's): false, with nothing of
// its own kept, at the first element that is null or writes nothing; true for an empty list.
template <class L, class F> bool GravaColecao(Db::TConnection *pConexao, const L &pLista, F pGrava)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(pConexao));
    for (const auto &r : pLista)
        if (!r || !pGrava(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UAcessoParametros
