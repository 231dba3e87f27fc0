#include "parameters/UParapagDao.h"
#include "parameters/UAcessoParametros.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParapag.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParapag::TColParapag;
using UParapag::TParapag;

namespace UParapagDao {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TParapag::StaticClass());
        m.Parametro("Permiteparcelaspagardatasiguais", QStringLiteral("PARCPAGARIGUAIS"));
        return m;
    }();
    return mapa;
}

const QString kClasse = QStringLiteral("TParapagDao");

} // namespace

QString TParapagDao::FRetornaSelect()
{
    return QStringLiteral("SELECT PARAPAG.*, PARAPAG.PERMITEPARCELASPAGARDATASIGUAIS AS PARCPAGARIGUAIS\n"
                          "  FROM PARAPAG");
}

QString TParapagDao::FRetornaSelectWhere()
{
    return FRetornaSelect();
}

QString TParapagDao::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARAPAG (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParapagDao::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE PARAPAG SET ") + Mapa().ListaAtribuicoes();
    return sql;
}

QString TParapagDao::FRetornaDelete()
{
    return QStringLiteral("DELETE FROM PARAPAG");
}

std::unique_ptr<TParapag> TParapagDao::Le(const QString &pSql)
{
    return UAcessoParametros::LeRegistro<TParapag>(vConexao, pSql, Mapa());
}

std::unique_ptr<TParapag> TParapagDao::FRetorna()
{
    return Le(FRetornaSelectWhere());
}

std::unique_ptr<TColParapag> TParapagDao::FRetornaColecao()
{
    return UAcessoParametros::LeColecao<TColParapag, TParapag>(vConexao, FRetornaSelect(), Mapa());
}

bool TParapagDao::Grava(const QString &pSql, const QString &pAcao, const TParapag *pRegistro)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(pSql);
    return Mapa().Grava(q.DataSet(), pAcao, kClasse, pRegistro);
}

bool TParapagDao::FInsere(const TParapag &pParapag)
{
    return Grava(FRetornaInsert(), QStringLiteral("inserir"), &pParapag);
}

bool TParapagDao::FUpdate(const TParapag &pParapag)
{
    return Grava(FRetornaUpdate(), QStringLiteral("atualizar"), &pParapag);
}

bool TParapagDao::FDeleta()
{
    return Grava(FRetornaDelete(), QStringLiteral("apagar"), nullptr);
}

bool TParapagDao::FInsereColecao(const TColParapag &pColecao)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColecao)
        if (!r || !FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParapagDao::FUpdateColecao(const TColParapag &pColecao)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColecao)
        if (!r || !FUpdate(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UParapagDao
