#include "parameters/UParacxaDao.h"
#include "parameters/UAcessoParametros.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParacxa.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParacxa::TColParacxa;
using UParacxa::TParacxa;

namespace UParacxaDao {

namespace {

const TMapaColunas &Mapa()
{
    // The newer columns: an older database lacks them.
    static const TMapaColunas mapa = TMapaColunas(TParacxa::StaticClass())
                                         .Opcionais({"UsarValorFundoDeCaixa", "SenhaGerenteAberturaCxa",
                                                     "PreencheAutomTEF", "PreencheAutomCarteiraDigital"});
    return mapa;
}

const QString kClasse = QStringLiteral("TParacxaDao");

} // namespace

QString TParacxaDao::FRetornaSelect()
{
    return QStringLiteral("SELECT * FROM PARACXA");
}

QString TParacxaDao::FRetornaSelectWhere()
{
    return FRetornaSelect();
}

QString TParacxaDao::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARACXA (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParacxaDao::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE PARACXA SET ") + Mapa().ListaAtribuicoes();
    return sql;
}

QString TParacxaDao::FRetornaDelete()
{
    return QStringLiteral("DELETE FROM PARACXA");
}

std::unique_ptr<TParacxa> TParacxaDao::Retorna()
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(FRetornaSelectWhere());
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto r = std::make_unique<TParacxa>();
    Mapa().Le(q.DataSet(), *r);
    return r;
}

std::unique_ptr<TColParacxa> TParacxaDao::RetornaColecao()
{
    return UAcessoParametros::LeColecao<TColParacxa, TParacxa>(vConexao, FRetornaSelect(), Mapa());
}

bool TParacxaDao::Grava(const QString &pSql, const QString &pAcao, const TParacxa *pParacxa)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(pSql);
    // Binding failures are the data layer's own; only the execution is reported as the write's.
    if (pParacxa)
        Mapa().Preenche(q.DataSet(), *pParacxa);
    try {
        q.ExecSql();
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(pAcao, kClasse, e);
    }
    return q.RowsAffected() > 0;
}

bool TParacxaDao::Insere(const TParacxa &pParacxa)
{
    return Grava(FRetornaInsert(), QStringLiteral("inserir"), &pParacxa);
}

bool TParacxaDao::Update(const TParacxa &pParacxa)
{
    return Grava(FRetornaUpdate(), QStringLiteral("atualizar"), &pParacxa);
}

bool TParacxaDao::Deleta()
{
    return Grava(FRetornaDelete(), QStringLiteral("apagar"), nullptr);
}

bool TParacxaDao::InsereColecao(const TColParacxa &pParacxa)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pParacxa)
        if (!r || !Insere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParacxaDao::UpdateColecao(const TColParacxa &pParacxa)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pParacxa)
        if (!r || !Update(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParacxaDao::UpdateAtualizaCampos(const TParacxa &pParacxa)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(QStringLiteral(
        "UPDATE PARACXA SET CONTAINCLUIABERTURA = :CONTAINCLUIABERTURA, CONTAEXCLUIABERTURA = :CONTAEXCLUIABERTURA"));
    q.ParamByName("CONTAINCLUIABERTURA").setAsString(pParacxa.Containcluiabertura());
    q.ParamByName("CONTAEXCLUIABERTURA").setAsString(pParacxa.Contaexcluiabertura());
    try {
        q.ExecSql();
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(QStringLiteral("atualizar"), kClasse, e);
    }
    return q.RowsAffected() > 0;
}

int TParacxaDao::RetornaTipoImp()
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(QStringLiteral("SELECT IMPRESSAOFECHACXAFINANCEIRO FROM PARACXA"));
    q.Open();
    return q.IsEmpty() ? 0 : q.FieldByName("IMPRESSAOFECHACXAFINANCEIRO").AsInteger();
}

} // namespace UParacxaDao
