#include "tax/UMotivoDesoneracaoDAO.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/UFalhaDao.h"
#include "parameters/UPadraoParametros.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UCodigobeneficio::TColMotivoDesoneracao;
using UCodigobeneficio::TMotivoDesoneracao;
using UPadraoParametros::TMapaColunas;

namespace UMotivoDesoneracaoDAO {

namespace {

const QString CLASSE = QStringLiteral("TMotivoDesoneracaoDAO");

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TMotivoDesoneracao::StaticClass());
        m.Campo("CodigoMotivo", QStringLiteral("CODIGO_MOTIVO"))
            .Parametro("CodigoMotivo", QStringLiteral("CODIGO_MOTIVO"))
            .Campo("DescricaoMotivo", QStringLiteral("DESCRICAO_MOTIVO"))
            .Parametro("DescricaoMotivo", QStringLiteral("DESCRICAO_MOTIVO"))
            .Campo("CodigosTributarios", QStringLiteral("CODIGOS_TRIBUTARIOS"))
            .Parametro("CodigosTributarios", QStringLiteral("CODIGOS_TRIBUTARIOS"));
        return m;
    }();
    return mapa;
}

QString Condicao(const QString &pCondicao)
{
    const QString c = pCondicao.trimmed();
    if (c.isEmpty())
        return QString();
    return c.toUpper().contains(QLatin1String("WHERE")) ? c : QStringLiteral("WHERE ") + c;
}

template <typename F> bool Grava(const char *pAcao, F &&pEscrita)
{
    try {
        return pEscrita();
    } catch (const std::exception &e) {
        UFalhaDao::Falha(QString::fromLatin1(pAcao), CLASSE, e);
    }
}

template <typename F> bool ParaCada(Db::TConnection *pConexao, const TColMotivoDesoneracao &pLista, F &&pEscrita)
{
    Db::TTransactionGuard tr(*pConexao);
    for (int i = 0; i < pLista.Count(); ++i)
        if (!pEscrita(*pLista.Retorna(i)))
            return false;
    tr.Commit();
    return true;
}

} // namespace

bool TMotivoDesoneracaoDAO::insere(const TMotivoDesoneracao &p)
{
    return Grava("inserir", [&] {
        TQueryBdeDbExpress q(vConexao);
        q.SQL().setText(QStringLiteral("INSERT INTO MOTIVO_DESONERACAO (") + Mapa().ListaCampos() +
                        QStringLiteral(") VALUES (") + Mapa().ListaParametros() + QLatin1Char(')'));
        Mapa().Preenche(q.DataSet(), p);
        q.ExecSql();
        return q.RowsAffected() > 0;
    });
}

bool TMotivoDesoneracaoDAO::update(const TMotivoDesoneracao &p)
{
    return Grava("alterar", [&] {
        TQueryBdeDbExpress q(vConexao);
        q.SQL().setText(QStringLiteral("UPDATE MOTIVO_DESONERACAO SET ") + Mapa().ListaAtribuicoes() +
                        QStringLiteral(" WHERE CODIGO_MOTIVO = :CODIGO_MOTIVO"));
        Mapa().Preenche(q.DataSet(), p);
        q.ExecSql();
        return q.RowsAffected() > 0;
    });
}

bool TMotivoDesoneracaoDAO::deleta(int pCodigo)
{
    return Grava("excluir", [&] {
        TQueryBdeDbExpress q(vConexao);
        q.SQL().setText(QStringLiteral("DELETE FROM MOTIVO_DESONERACAO WHERE CODIGO_MOTIVO = :CODIGO_MOTIVO"));
        q.ParamByName("CODIGO_MOTIVO").setAsInteger(pCodigo);
        q.ExecSql();
        return q.RowsAffected() > 0;
    });
}

std::shared_ptr<TMotivoDesoneracao> TMotivoDesoneracaoDAO::retorna(int pCodigo)
{
    auto lista = retornaColecao(QStringLiteral("CODIGO_MOTIVO = ") + QString::number(pCodigo));
    return lista ? lista->Retorna(0) : nullptr;
}

bool TMotivoDesoneracaoDAO::insereColecao(const TColMotivoDesoneracao &pLista)
{
    return ParaCada(vConexao, pLista, [this](const TMotivoDesoneracao &p) { return insere(p); });
}

bool TMotivoDesoneracaoDAO::updateColecao(const TColMotivoDesoneracao &pLista)
{
    return ParaCada(vConexao, pLista, [this](const TMotivoDesoneracao &p) { return update(p); });
}

bool TMotivoDesoneracaoDAO::deletaColecao(const TColMotivoDesoneracao &pLista)
{
    return ParaCada(vConexao, pLista, [this](const TMotivoDesoneracao &p) { return deleta(p.CodigoMotivo()); });
}

std::unique_ptr<TColMotivoDesoneracao> TMotivoDesoneracaoDAO::retornaColecao(const QString &pCondicao)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(QStringLiteral("SELECT ") + Mapa().ListaCampos() + QStringLiteral(" FROM MOTIVO_DESONERACAO\n") +
                    Condicao(pCondicao));
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColMotivoDesoneracao>();
    for (; !q.Eof(); q.Next()) {
        auto r = std::make_shared<TMotivoDesoneracao>();
        Mapa().Le(q.DataSet(), *r);
        lista->Adiciona(std::move(r));
    }
    return lista;
}

QString TMotivoDesoneracaoDAO::retornaCodigosTributarios(const QString &pCondicao)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(QStringLiteral("SELECT CODIGOS_TRIBUTARIOS FROM MOTIVO_DESONERACAO\n") + Condicao(pCondicao) +
                    QStringLiteral("\nGROUP BY CODIGOS_TRIBUTARIOS"));
    q.Open();
    QStringList codigos;
    for (; !q.Eof(); q.Next())
        codigos << q.FieldByName("CODIGOS_TRIBUTARIOS").AsString();
    return codigos.join(QLatin1Char(','));
}

bool TMotivoDesoneracaoDAO::operacoesTemICMSDesoneraco()
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(QStringLiteral("SELECT FIRST 1 CODOPER FROM CDOPERC WHERE GERAICMSDESONERADO = 1"));
    q.Open();
    return !q.IsEmpty();
}

} // namespace UMotivoDesoneracaoDAO
