#include "parameters/UParapesqDao.h"
#include "parameters/UAcessoParametros.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParapesq.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParapesq::TColParapesq;
using UParapesq::TParapesq;

namespace UParapesqDao {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa{TParapesq::StaticClass()};
    return mapa;
}

const QString kClasse = QStringLiteral("TParapesqDao");

} // namespace

QString TParapesqDao::FRetornaSelect()
{
    return QStringLiteral("Select * From Parapesq");
}

QString TParapesqDao::FRetornaSelectWhere()
{
    return FRetornaSelect();
}

QString TParapesqDao::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO Parapesq (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParapesqDao::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE Parapesq SET ") + Mapa().ListaAtribuicoes();
    return sql;
}

QString TParapesqDao::FRetornaDelete()
{
    return QStringLiteral("Delete From Parapesq");
}

std::unique_ptr<TParapesq> TParapesqDao::FRetorna()
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(FRetornaSelectWhere());
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto r = std::make_unique<TParapesq>();
    Mapa().Le(q.DataSet(), *r);
    return r;
}

std::unique_ptr<TColParapesq> TParapesqDao::FRetornaColecao()
{
    return UAcessoParametros::LeColecao<TColParapesq, TParapesq>(vConexao, FRetornaSelect(), Mapa());
}

bool TParapesqDao::Grava(const QString &pSql, const QString &pAcao, const TParapesq *pObjParapesq)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(pSql);
    // Binding failures are the data layer's own; only the execution is reported as the write's.
    if (pObjParapesq)
        Mapa().Preenche(q.DataSet(), *pObjParapesq);
    try {
        q.ExecSql();
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(pAcao, kClasse, e);
    }
    return q.RowsAffected() > 0;
}

bool TParapesqDao::FInsere(const TParapesq &pObjParapesq)
{
    return Grava(FRetornaInsert(), QStringLiteral("inserir"), &pObjParapesq);
}

bool TParapesqDao::FUpdate(const TParapesq &pObjParapesq)
{
    return Grava(FRetornaUpdate(), QStringLiteral("atualizar"), &pObjParapesq);
}

bool TParapesqDao::FDeleta()
{
    return Grava(FRetornaDelete(), QStringLiteral("apagar"), nullptr);
}

bool TParapesqDao::FInsereColecao(const TColParapesq &pColParapesq)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColParapesq)
        if (!r || !FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParapesqDao::FUpdateColecao(const TColParapesq &pColParapesq)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColParapesq)
        if (!r || !FUpdate(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UParapesqDao
