#include "parameters/UParapdvDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParapdv.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParapdv::TColParapdv;
using UParapdv::TParapdv;

namespace UParapdvDao {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = TMapaColunas(TParapdv::StaticClass()).Blob("CamposPesquisa");
    return mapa;
}

const QString kClasse = QStringLiteral("TParapdvDao");

} // namespace

TParapdvDao::TParapdvDao(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("PARAPDV"), TParapdv::StaticClass())
{
}

QString TParapdvDao::FRetornaSelect()
{
    static const QString sql = QStringLiteral("SELECT ") + Mapa().ListaCampos() + QStringLiteral("\nFROM PARAPDV");
    return sql;
}

QString TParapdvDao::FRetornaSelectWhere()
{
    return FRetornaSelect();
}

QString TParapdvDao::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARAPDV (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParapdvDao::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE PARAPDV SET ") + Mapa().ListaAtribuicoes();
    return sql;
}

QString TParapdvDao::FRetornaDelete()
{
    return QStringLiteral("Delete From Parapdv  ");
}

std::unique_ptr<TParapdv> TParapdvDao::FRetorna()
{
    TQueryBdeDbExpress q(Conexao());
    q.SQL().setText(FRetornaSelectWhere());
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto r = std::make_unique<TParapdv>();
    Mapa().Le(q.DataSet(), *r);
    return r;
}

std::unique_ptr<TColParapdv> TParapdvDao::FRetornaColecao()
{
    TQueryBdeDbExpress q(Conexao());
    q.SQL().setText(FRetornaSelect());
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColParapdv>();
    for (; !q.Eof(); q.Next()) {
        auto r = std::make_shared<TParapdv>();
        Mapa().Le(q.DataSet(), *r);
        lista->PAdiciona(std::move(r));
    }
    return lista;
}

bool TParapdvDao::Grava(const QString &pSql, const QString &pAcao, const TParapdv *pObjParapdv)
{
    TQueryBdeDbExpress q(Conexao());
    q.SQL().setText(pSql);
    // Binding failures are the data layer's own; only the execution is reported as the write's.
    if (pObjParapdv)
        Mapa().Preenche(q.DataSet(), *pObjParapdv);
    try {
        q.ExecSql();
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(pAcao, kClasse, e);
    }
    return q.RowsAffected() > 0;
}

bool TParapdvDao::FInsere(const TParapdv &pObjParapdv)
{
    return Grava(FRetornaInsert(), QStringLiteral("inserir"), &pObjParapdv);
}

bool TParapdvDao::FUpdate(const TParapdv &pObjParapdv)
{
    return Grava(FRetornaUpdate(), QStringLiteral("atualizar"), &pObjParapdv);
}

bool TParapdvDao::FDeleta()
{
    return Grava(FRetornaDelete(), QStringLiteral("apagar"), nullptr);
}

bool TParapdvDao::FInsereColecao(const TColParapdv &pColParapdv)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    for (const auto &r : pColParapdv)
        if (!r || !FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParapdvDao::FUpdateColecao(const TColParapdv &pColParapdv)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    for (const auto &r : pColParapdv)
        if (!r || !FUpdate(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UParapdvDao
