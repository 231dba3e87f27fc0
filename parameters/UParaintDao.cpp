#include "parameters/UParaintDao.h"
#include "parameters/UAcessoParametros.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParaint.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParaint::TColParaint;
using UParaint::TParaint;

namespace UParaintDao {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TParaint::StaticClass());
        return m;
    }();
    return mapa;
}

const QString kClasse = QStringLiteral("TParaintDao");

} // namespace

QString TParaintDao::FRetornaSelect()
{
    return QStringLiteral("SELECT * FROM PARAINT");
}

QString TParaintDao::FRetornaSelectWhere()
{
    return FRetornaSelect();
}

QString TParaintDao::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARAINT (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParaintDao::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE PARAINT SET ") + Mapa().ListaAtribuicoes();
    return sql;
}

QString TParaintDao::FRetornaDelete()
{
    return QStringLiteral("DELETE FROM PARAINT");
}

std::unique_ptr<TParaint> TParaintDao::Le(const QString &pSql)
{
    return UAcessoParametros::LeRegistro<TParaint>(vConexao, pSql, Mapa());
}

std::unique_ptr<TParaint> TParaintDao::FRetorna()
{
    return Le(FRetornaSelectWhere());
}

std::unique_ptr<TColParaint> TParaintDao::FRetornaColecao()
{
    return UAcessoParametros::LeColecao<TColParaint, TParaint>(vConexao, FRetornaSelect(), Mapa());
}

bool TParaintDao::Grava(const QString &pSql, const QString &pAcao, const TParaint *pRegistro)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(pSql);
    return Mapa().Grava(q.DataSet(), pAcao, kClasse, pRegistro);
}

bool TParaintDao::FInsere(const TParaint &pParaint)
{
    return Grava(FRetornaInsert(), QStringLiteral("inserir"), &pParaint);
}

bool TParaintDao::FUpdate(const TParaint &pParaint)
{
    return Grava(FRetornaUpdate(), QStringLiteral("atualizar"), &pParaint);
}

bool TParaintDao::FDeleta()
{
    return Grava(FRetornaDelete(), QStringLiteral("apagar"), nullptr);
}

bool TParaintDao::FInsereColecao(const TColParaint &pColecao)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColecao)
        if (!r || !FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParaintDao::FUpdateColecao(const TColParaint &pColecao)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColecao)
        if (!r || !FUpdate(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UParaintDao
