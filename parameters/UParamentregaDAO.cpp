#include "parameters/UParamentregaDAO.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParamentrega.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParamentrega::TColParamentrega;
using UParamentrega::TParamentrega;

namespace UParamentregaDAO {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa =
        TMapaColunas(TParamentrega::StaticClass())
            .Campo("AbateItemTroca", QStringLiteral("ABATEITEMDETROCA"))
            .Campo("EntregaApenasComDocFiscal", QStringLiteral("ENTREGASAPENASCOMDOCFISCAL"))
            // newer columns: an older database lacks them
            .Opcionais({"OcultarItensEntreguesExpedicao", "Visualizaprecosreldistribuicao",
                        "Exibeprevendasemfinanceiro", "EntregaApenasComDocFiscal"});
    return mapa;
}

const QString kClasse = QStringLiteral("TParamentregaDAO");

} // namespace

QString TParamentregaDAO::FRetornaSelect()
{
    return QStringLiteral("SELECT *\rFROM\rPARAMENTREGA");
}

QString TParamentregaDAO::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARAMENTREGA(") + Mapa().ListaCampos() +
        QStringLiteral(")\rVALUES(") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParamentregaDAO::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE PARAMENTREGA SET ") + Mapa().ListaAtribuicoes();
    return sql;
}

QString TParamentregaDAO::FRetornaDelete()
{
    return QStringLiteral(" DELETE FROM PARAMENTREGA ");
}

std::unique_ptr<TParamentrega> TParamentregaDAO::Retorna()
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(FRetornaSelect());
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto r = std::make_unique<TParamentrega>();
    Mapa().Le(q.DataSet(), *r);
    return r;
}

std::unique_ptr<TColParamentrega> TParamentregaDAO::RetornaColecao(const QString &pCondicao)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(FRetornaSelect() + UPadraoParametros::LinhaCondicao(pCondicao));
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColParamentrega>();
    for (; !q.Eof(); q.Next()) {
        auto r = std::make_shared<TParamentrega>();
        Mapa().Le(q.DataSet(), *r);
        lista->Adiciona(std::move(r));
    }
    return lista;
}

bool TParamentregaDAO::Grava(const QString &pSql, const QString &pAcao, const TParamentrega *pParamentrega)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(pSql);
    // Binding failures are the data layer's own; only the execution is reported as the write's.
    if (pParamentrega)
        Mapa().Preenche(q.DataSet(), *pParamentrega);
    try {
        q.ExecSql();
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(pAcao, kClasse, e);
    }
    return q.RowsAffected() > 0;
}

bool TParamentregaDAO::Insere(const TParamentrega &pParamentrega)
{
    return Grava(FRetornaInsert(), QStringLiteral("inserir"), &pParamentrega);
}

bool TParamentregaDAO::Update(const TParamentrega &pParamentrega)
{
    return Grava(FRetornaUpdate(), QStringLiteral("atualizar"), &pParamentrega);
}

bool TParamentregaDAO::Deleta()
{
    return Grava(FRetornaDelete(), QStringLiteral("apagar"), nullptr);
}

bool TParamentregaDAO::InsereColecao(const TColParamentrega &pParamentrega)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pParamentrega)
        if (!r || !Insere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParamentregaDAO::UpdateColecao(const TColParamentrega &pParamentrega)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pParamentrega)
        if (!r || !Update(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UParamentregaDAO
