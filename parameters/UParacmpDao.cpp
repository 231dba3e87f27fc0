#include "parameters/UParacmpDao.h"
#include "parameters/UAcessoParametros.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParacmp.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParacmp::TColParacmp;
using UParacmp::TParacmp;

namespace UParacmpDao {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TParacmp::StaticClass());
        m.Segredos({"Wb_senha"});
        return m;
    }();
    return mapa;
}

const QString kClasse = QStringLiteral("TParacmpDao");

} // namespace

QString TParacmpDao::FRetornaSelect()
{
    return QStringLiteral("SELECT * FROM PARACMP");
}

QString TParacmpDao::FRetornaSelectWhere()
{
    return FRetornaSelect();
}

QString TParacmpDao::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARACMP (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParacmpDao::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE PARACMP SET ") + Mapa().ListaAtribuicoes();
    return sql;
}

QString TParacmpDao::FRetornaDelete()
{
    return QStringLiteral("DELETE FROM PARACMP");
}

std::unique_ptr<TParacmp> TParacmpDao::Le(const QString &pSql)
{
    return UAcessoParametros::LeRegistro<TParacmp>(vConexao, pSql, Mapa());
}

std::unique_ptr<TParacmp> TParacmpDao::FRetorna()
{
    return Le(FRetornaSelectWhere());
}

std::unique_ptr<TColParacmp> TParacmpDao::FRetornaColecao()
{
    return UAcessoParametros::LeColecao<TColParacmp, TParacmp>(vConexao, FRetornaSelect(), Mapa());
}

bool TParacmpDao::Grava(const QString &pSql, const QString &pAcao, const TParacmp *pRegistro)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(pSql);
    return Mapa().Grava(q.DataSet(), pAcao, kClasse, pRegistro);
}

bool TParacmpDao::FInsere(const TParacmp &pObjParacmp)
{
    return Grava(FRetornaInsert(), QStringLiteral("inserir"), &pObjParacmp);
}

bool TParacmpDao::FUpdate(const TParacmp &pObjParacmp)
{
    return Grava(FRetornaUpdate(), QStringLiteral("atualizar"), &pObjParacmp);
}

bool TParacmpDao::FDeleta()
{
    return Grava(FRetornaDelete(), QStringLiteral("apagar"), nullptr);
}

bool TParacmpDao::FInsereColecao(const TColParacmp &pColecao)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColecao)
        if (!r || !FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParacmpDao::FUpdateColecao(const TColParacmp &pColecao)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColecao)
        if (!r || !FUpdate(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UParacmpDao
