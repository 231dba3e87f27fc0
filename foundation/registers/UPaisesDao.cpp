#include "foundation/registers/UPaisesDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/UFalhaDao.h"
#include "foundation/registers/UPaises.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UFalhaDao::Falha;
using UPaises::TColPaises;
using UPaises::TPaises;

namespace UPaisesDao {

namespace {

const QString kClasse = QStringLiteral("TPaisesDao");

std::unique_ptr<TPaises> LeLinha(const TQueryBdeDbExpress &q)
{
    auto p = std::make_unique<TPaises>();
    p->setCodpais(q.FieldByName("CODPAIS").AsString());
    p->setNomepais(q.FieldByName("NOMEPAIS").AsString());
    return p;
}

} // namespace

std::unique_ptr<TColPaises> TPaisesDao::RetornaColecao(const QString &pCondicao)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().setText(QStringLiteral("Select * From Paises"));
    if (!pCondicao.trimmed().isEmpty())
        q.SQL().Add(pCondicao);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto col = std::make_unique<TColPaises>();
    for (; !q.Eof(); q.Next())
        col->Adiciona(LeLinha(q));
    return col;
}

std::unique_ptr<TPaises> TPaisesDao::Retorna(const QString &pCodpais)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().setText(QStringLiteral("Select * From Paises Where CODPAIS = :CODPAIS"));
    q.ParamByName("CODPAIS").setAsString(pCodpais);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    return LeLinha(q);
}

bool TPaisesDao::Insere(const TPaises &vpObjPaises)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral("Insert Into Paises (CODPAIS, NOMEPAIS) Values (:CODPAIS, :NOMEPAIS)"));
        q.ParamByName("CODPAIS").setAsString(vpObjPaises.Codpais());
        q.ParamByName("NOMEPAIS").setAsString(vpObjPaises.Nomepais());
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("inserir"), kClasse, e);
    }
}

bool TPaisesDao::InsereColecao(const TColPaises &vpColePaises)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
    for (const auto &p : vpColePaises)
        if (!Insere(*p))
            return false;
    transacao.Commit();
    return true;
}

bool TPaisesDao::Update(const TPaises &vpObjPaises)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral("Update Paises Set NOMEPAIS = :NOMEPAIS Where CODPAIS = :CODPAIS"));
        q.ParamByName("NOMEPAIS").setAsString(vpObjPaises.Nomepais());
        q.ParamByName("CODPAIS").setAsString(vpObjPaises.Codpais());
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("atualizar"), kClasse, e);
    }
}

bool TPaisesDao::UpdateColecao(const TColPaises &vpColePaises)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
    for (const auto &p : vpColePaises)
        if (!Update(*p))
            return false;
    transacao.Commit();
    return true;
}

bool TPaisesDao::Deleta(const QString &pCodpais)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral("Delete From Paises Where CODPAIS = :CODPAIS"));
        q.ParamByName("CODPAIS").setAsString(pCodpais);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("apagar"), kClasse, e);
    }
}

QString TPaisesDao::RetornaPaisBrasil()
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().setText(QStringLiteral("Select Coalesce(Paises.Codpais,'') Pais From Paises  "
                                   "Where Upper(Paises.Nomepais) Like '%BRASIL%'"));
    q.Open();
    if (q.IsEmpty())
        return QString();
    return q.FieldByName("Pais").AsString();
}

} // namespace UPaisesDao
