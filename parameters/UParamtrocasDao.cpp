#include "parameters/UParamtrocasDao.h"
#include "parameters/UAcessoParametros.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParamtrocas.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParamtrocas::TColParamtrocas;
using UParamtrocas::TParamtrocas;

namespace UParamtrocasDao {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa =
        TMapaColunas(TParamtrocas::StaticClass())
            .Blob("UsuariosPermissaoSemDocOrig")
            .Blob("UsuariosPermissaoPrecoPromo")
            .Blob("UsuariosPermissaoAltCredItem")
            // newer columns: an older database lacks them
            .Opcionais({"VisualizaPedidosFaturados", "Geracreditofinaltroca", "Alteradatadatroca", "AbaterFinanceiro",
                        "AbaterFinanceiroContaCxDev", "AbaterFinanceiroContaCxExc"})
            // kept by the back office's own screens
            .SomenteLeitura({"MascaraQuant", "MascaraValor", "InformarVendedor"});
    return mapa;
}

const QString kClasse = QStringLiteral("TParamtrocasDao");

} // namespace

QString TParamtrocasDao::FRetornaSelect()
{
    return QStringLiteral(" Select * From Paramtrocas ");
}

QString TParamtrocasDao::FRetornaSelectWhere()
{
    return QStringLiteral(" Select * From Paramtrocas Where 1=1 ");
}

QString TParamtrocasDao::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARAMTROCAS (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParamtrocasDao::FRetornaUpdate()
{
    static const QString sql =
        QStringLiteral("UPDATE PARAMTROCAS SET ") + Mapa().ListaAtribuicoes() + QStringLiteral(" Where 1=1 ");
    return sql;
}

QString TParamtrocasDao::FRetornaDelete()
{
    return QStringLiteral(" Delete From Paramtrocas Where 1=1 ");
}

std::unique_ptr<TParamtrocas> TParamtrocasDao::FRetorna()
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(FRetornaSelectWhere());
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto r = std::make_unique<TParamtrocas>();
    Mapa().Le(q.DataSet(), *r);
    return r;
}

std::unique_ptr<TColParamtrocas> TParamtrocasDao::FRetornaColecao()
{
    return UAcessoParametros::LeColecao<TColParamtrocas, TParamtrocas>(vConexao, FRetornaSelect(), Mapa());
}

bool TParamtrocasDao::Grava(const QString &pSql, const QString &pAcao, const TParamtrocas *pObjParamtrocas)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(pSql);
    // Binding failures are the data layer's own; only the execution is reported as the write's.
    if (pObjParamtrocas)
        Mapa().Preenche(q.DataSet(), *pObjParamtrocas);
    try {
        q.ExecSql();
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(pAcao, kClasse, e);
    }
    return q.RowsAffected() > 0;
}

bool TParamtrocasDao::FInsere(const TParamtrocas &pObjParamtrocas)
{
    return Grava(FRetornaInsert(), QStringLiteral("inserir"), &pObjParamtrocas);
}

bool TParamtrocasDao::FUpdate(const TParamtrocas &pObjParamtrocas)
{
    return Grava(FRetornaUpdate(), QStringLiteral("atualizar"), &pObjParamtrocas);
}

bool TParamtrocasDao::FDeleta()
{
    return Grava(FRetornaDelete(), QStringLiteral("apagar"), nullptr);
}

bool TParamtrocasDao::FInsereColecao(const TColParamtrocas &pColParamtrocas)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColParamtrocas)
        if (!r || !FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParamtrocasDao::FUpdateColecao(const TColParamtrocas &pColParamtrocas)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColParamtrocas)
        if (!r || !FUpdate(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UParamtrocasDao
