#include "parameters/UParactbDao.h"
#include "parameters/UAcessoParametros.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParactb.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParactb::TColParactb;
using UParactb::TParactb;

namespace UParactbDao {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TParactb::StaticClass());
        m.Datas({"Perabdtini", "Perabdtfim", "Perlndtini", "Perlndtfim"});
        return m;
    }();
    return mapa;
}

const QString kClasse = QStringLiteral("TParactbDao");

} // namespace

QString TParactbDao::FRetornaSelect()
{
    return QStringLiteral("SELECT * FROM PARACTB");
}

QString TParactbDao::FRetornaSelectWhere()
{
    return QStringLiteral("SELECT * FROM PARACTB WHERE 1=1");
}

QString TParactbDao::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARACTB (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParactbDao::FRetornaUpdate()
{
    static const QString sql =
        QStringLiteral("UPDATE PARACTB SET ") + Mapa().ListaAtribuicoes() + QStringLiteral(" WHERE 1=1");
    return sql;
}

QString TParactbDao::FRetornaDelete()
{
    return QStringLiteral("DELETE FROM PARACTB WHERE 1=1");
}

std::unique_ptr<TParactb> TParactbDao::Le(const QString &pSql)
{
    return UAcessoParametros::LeRegistro<TParactb>(vConexao, pSql, Mapa());
}

std::unique_ptr<TParactb> TParactbDao::Retorna()
{
    return Le(FRetornaSelectWhere());
}

std::unique_ptr<TColParactb> TParactbDao::RetornaColecao()
{
    return UAcessoParametros::LeColecao<TColParactb, TParactb>(vConexao, FRetornaSelect(), Mapa());
}

bool TParactbDao::Grava(const QString &pSql, const QString &pAcao, const TParactb *pRegistro)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(pSql);
    return Mapa().Grava(q.DataSet(), pAcao, kClasse, pRegistro);
}

bool TParactbDao::Insere(const TParactb &vpObjParactb)
{
    return Grava(FRetornaInsert(), QStringLiteral("inserir"), &vpObjParactb);
}

bool TParactbDao::Update(const TParactb &vpObjParactb)
{
    return Grava(FRetornaUpdate(), QStringLiteral("atualizar"), &vpObjParactb);
}

bool TParactbDao::Deleta()
{
    return Grava(FRetornaDelete(), QStringLiteral("apagar"), nullptr);
}

bool TParactbDao::InsereColecao(const TColParactb &pColecao)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColecao)
        if (!r || !Insere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParactbDao::UpdateColecao(const TColParactb &pColecao)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColecao)
        if (!r || !Update(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UParactbDao
