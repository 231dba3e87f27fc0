#include "parameters/UUsuarioalteraprecodavDaoImpl.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UUsuarioalteraprecodav.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UUsuarioalteraprecodav::TColUsuarioalteraprecodav;
using UUsuarioalteraprecodav::TUsuarioalteraprecodav;

namespace UUsuarioalteraprecodavDaoImpl {

namespace {

const QString kClasse = QStringLiteral("TUsuarioalteraprecodavDaoImpl");
const QString kSelect = QStringLiteral("Select Usuarioalteraprecodav.Codempresa, Usuarioalteraprecodav.Usuario\n"
                                       "  From Usuarioalteraprecodav\n"
                                       " Where CODEMPRESA = :CODEMPRESA");

std::shared_ptr<TUsuarioalteraprecodav> LeLinha(const TQueryBdeDbExpress &q)
{
    auto r = std::make_shared<TUsuarioalteraprecodav>();
    r->setCodempresa(q.FieldByName("CODEMPRESA").AsString());
    r->setUsuario(q.FieldByName("USUARIO").AsString());
    return r;
}

std::unique_ptr<TUsuarioalteraprecodav> Primeiro(TQueryBdeDbExpress &q)
{
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    return std::make_unique<TUsuarioalteraprecodav>(*LeLinha(q));
}

bool Executa(TQueryBdeDbExpress &q, const QString &pAcao)
{
    try {
        q.ExecSql();
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(pAcao, kClasse, e);
    }
    return q.RowsAffected() > 0;
}

} // namespace

std::unique_ptr<TColUsuarioalteraprecodav> TUsuarioalteraprecodavDaoImpl::FRetornaColecao(const QString &pCodempresa)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(kSelect);
    q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColUsuarioalteraprecodav>();
    for (; !q.Eof(); q.Next())
        lista->PAdiciona(LeLinha(q));
    return lista;
}

std::unique_ptr<TUsuarioalteraprecodav> TUsuarioalteraprecodavDaoImpl::FRetorna(const QString &pCodempresa)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(kSelect);
    q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
    return Primeiro(q);
}

std::unique_ptr<TUsuarioalteraprecodav> TUsuarioalteraprecodavDaoImpl::FRetorna(const QString &pCodempresa,
                                                                                const QString &pUsuario)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(kSelect + QStringLiteral("\n   And USUARIO = :Usuario"));
    q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
    q.ParamByName("Usuario").setAsString(pUsuario);
    return Primeiro(q);
}

bool TUsuarioalteraprecodavDaoImpl::FInsere(const TUsuarioalteraprecodav &pObj)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(QStringLiteral("Insert Into Usuarioalteraprecodav (Codempresa, Usuario)\n"
                                   "Values (:Codempresa, :Usuario)"));
    q.ParamByName("Codempresa").setAsString(pObj.Codempresa());
    q.ParamByName("Usuario").setAsString(pObj.Usuario());
    return Executa(q, QStringLiteral("inserir"));
}

bool TUsuarioalteraprecodavDaoImpl::FUpdate(const TUsuarioalteraprecodav &pObj)
{
    TQueryBdeDbExpress q(vConexao);
    // Both key columns in the WHERE: saving one user must not overwrite the company's other users.
    q.SQL().setText(QStringLiteral("Update Usuarioalteraprecodav\n"
                                   "   Set Usuario = :Usuario\n"
                                   " Where CODEMPRESA = :CODEMPRESA\n"
                                   "   And USUARIO = :Usuario"));
    q.ParamByName("Usuario").setAsString(pObj.Usuario());
    q.ParamByName("CODEMPRESA").setAsString(pObj.Codempresa());
    return Executa(q, QStringLiteral("atualizar"));
}

bool TUsuarioalteraprecodavDaoImpl::FInsereColecao(const TColUsuarioalteraprecodav &pCol)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pCol)
        if (!r || !FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TUsuarioalteraprecodavDaoImpl::FUpdateColecao(const TColUsuarioalteraprecodav &pCol)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pCol)
        if (!r || !FUpdate(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TUsuarioalteraprecodavDaoImpl::FDeleta(const QString &pCodempresa)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(QStringLiteral("Delete From Usuarioalteraprecodav  Where CODEMPRESA = :CODEMPRESA"));
    q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
    return Executa(q, QStringLiteral("apagar"));
}

} // namespace UUsuarioalteraprecodavDaoImpl
