#include "parameters/UParabanDAO.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParaban.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParaban::TColParaban;
using UParaban::TParabanco;

namespace UParabanDAO {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa(TParabanco::StaticClass());
    return mapa;
}

const QString kClasse = QStringLiteral("TParabanDAO");

} // namespace

QString TParabanDAO::FRetornaSelect()
{
    static const QString sql = QStringLiteral("SELECT ") + Mapa().ListaCampos() + QStringLiteral("\nFROM PARABAN");
    return sql;
}

QString TParabanDAO::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARABAN (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParabanDAO::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE PARABAN SET ") + Mapa().ListaAtribuicoes();
    return sql;
}

QString TParabanDAO::FRetornaDelete()
{
    return QStringLiteral("DELETE FROM PARABAN");
}

std::unique_ptr<TColParaban> TParabanDAO::RetornaColecao(const QString &pCondicao)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(FRetornaSelect());
    if (!pCondicao.isEmpty())
        q.SQL().Add(pCondicao.toUpper().contains(QLatin1String("WHERE")) ? pCondicao
                                                                         : QStringLiteral("WHERE ") + pCondicao);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColParaban>();
    for (; !q.Eof(); q.Next()) {
        auto r = std::make_shared<TParabanco>();
        Mapa().Le(q.DataSet(), *r);
        lista->Adiciona(std::move(r));
    }
    return lista;
}

std::unique_ptr<TParabanco> TParabanDAO::Retorna()
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(FRetornaSelect());
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto r = std::make_unique<TParabanco>();
    Mapa().Le(q.DataSet(), *r);
    return r;
}

bool TParabanDAO::Grava(const QString &pSql, const QString &pAcao, const TParabanco *pRegistro)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(pSql);
    return Mapa().Grava(q.DataSet(), pAcao, kClasse, pRegistro);
}

bool TParabanDAO::Insere(const TParabanco &pParaban)
{
    return Grava(FRetornaInsert(), QStringLiteral("inserir"), &pParaban);
}

bool TParabanDAO::Update(const TParabanco &pParaban)
{
    return Grava(FRetornaUpdate(), QStringLiteral("atualizar"), &pParaban);
}

bool TParabanDAO::Deleta()
{
    return Grava(FRetornaDelete(), QStringLiteral("apagar"), nullptr);
}

bool TParabanDAO::InsereColecao(const TColParaban &pParaban)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pParaban)
        if (!r || !Insere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParabanDAO::UpdateColecao(const TColParaban &pParaban)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pParaban)
        if (!r || !Update(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UParabanDAO
