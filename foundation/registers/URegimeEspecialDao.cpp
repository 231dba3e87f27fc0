#include "foundation/registers/URegimeEspecialDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/UFalhaDao.h"
#include "foundation/registers/URegimeEspecial.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UFalhaDao::Falha;
using URegimeEspecial::TColRegimeEspecial;
using URegimeEspecial::TRegimeEspecial;

namespace URegimeEspecialDao {

namespace {

const QString kClasse = QStringLiteral("TRegimeEspecialDao");

std::unique_ptr<TRegimeEspecial> LeLinha(const TQueryBdeDbExpress &q)
{
    auto r = std::make_unique<TRegimeEspecial>();
    r->setId(q.FieldByName("ID").AsInteger());
    r->setCodEmpresa(q.FieldByName("CODEMPRESA").AsString());
    r->setCodRegimeEspecial(q.FieldByName("CODREGIMEESPECIAL").AsString());
    r->setPeriodoInicial(q.FieldByName("PERIODOINICIAL").AsDateTime());
    r->setPeriodoFinal(q.FieldByName("PERIODOFINAL").AsDateTime());
    r->setDescricao(q.FieldByName("DESCRICAO").AsString());
    r->setTipo(q.FieldByName("TIPO").AsInteger());
    r->setEmbasamentoFiscal(q.FieldByName("EMBASAMENTOFISCAL").AsString());
    return r;
}

std::unique_ptr<TRegimeEspecial> PrimeiraLinha(TQueryBdeDbExpress &q)
{
    q.Open();
    return q.IsEmpty() ? nullptr : LeLinha(q);
}

void Parametros(TQueryBdeDbExpress &q, const TRegimeEspecial &r)
{
    q.ParamByName("CODEMPRESA").setAsString(r.CodEmpresa());
    q.ParamByName("CODREGIMEESPECIAL").setAsString(r.CodRegimeEspecial());
    q.ParamByName("DESCRICAO").setAsString(r.Descricao());
    q.ParamByName("TIPO").setAsInteger(r.Tipo());
    // A period is made of whole days.
    q.ParamByName("PERIODOINICIAL").setAsDate(r.PeriodoInicial());
    q.ParamByName("PERIODOFINAL").setAsDate(r.PeriodoFinal());
    q.ParamByName("EMBASAMENTOFISCAL").setAsString(r.EmbasamentoFiscal());
    q.ParamByName("ID").setAsInteger(r.Id());
}

} // namespace

std::unique_ptr<TColRegimeEspecial> TRegimeEspecialDao::FRetornaColecao(const QString &pCodigoEmpresa)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().setText(QStringLiteral("Select * From RegimeEspecial Where CodEmpresa = :CodEmpresa"));
    q.ParamByName("CodEmpresa").setAsString(pCodigoEmpresa);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto col = std::make_unique<TColRegimeEspecial>();
    for (; !q.Eof(); q.Next())
        col->PAdiciona(LeLinha(q));
    return col;
}

std::unique_ptr<TRegimeEspecial> TRegimeEspecialDao::FRetorna(int pId)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().setText(QStringLiteral("Select * From RegimeEspecial Where ID = :Id"));
    q.ParamByName("Id").setAsInteger(pId);
    return PrimeiraLinha(q);
}

std::unique_ptr<TRegimeEspecial> TRegimeEspecialDao::FRetornaCodEmpresa(const QString &pCodEmpresa,
                                                                        const QString &pDataEmissao)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().setText(QStringLiteral("Select * From RegimeEspecial\r"
                                   "Where TIPO = 1\r"
                                   "And CODEMPRESA = :CODEMPRESA"));
    const QString data = pDataEmissao.trimmed();
    if (!data.isEmpty()) {
        // dd/mm/yyyy becomes dd.mm.yyyy, the form the database reads as day, month, year.
        const QString d = Db::QuoteLiteral(QString(data).replace(QLatin1Char('/'), QLatin1Char('.')));
        q.SQL().Add(QStringLiteral("AND ((PERIODOINICIAL <= %1) AND").arg(d));
        q.SQL().Add(QStringLiteral("(PERIODOFINAL >= %1) )").arg(d));
    }
    q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa);
    return PrimeiraLinha(q);
}

bool TRegimeEspecialDao::FRetornaRegistroTipo(const QString &pCodEmpresa)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().setText(QStringLiteral("Select Count(*) as quantidade From RegimeEspecial\r"
                                   "Where TIPO = 1 And CODEMPRESA = :CODEMPRESA"));
    q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa);
    q.Open();
    return q.FieldByName("quantidade").AsInteger() > 0;
}

bool TRegimeEspecialDao::FInsere(const TRegimeEspecial &pRegimeEspecial)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral(
            "Insert Into RegimeEspecial\r"
            "(ID, CODEMPRESA, CODREGIMEESPECIAL, PERIODOINICIAL, PERIODOFINAL, DESCRICAO, TIPO, EMBASAMENTOFISCAL)\r"
            "Values\r"
            "(:ID, :CODEMPRESA, :CODREGIMEESPECIAL, :PERIODOINICIAL, :PERIODOFINAL, :DESCRICAO, :TIPO, "
            ":EMBASAMENTOFISCAL)"));
        Parametros(q, pRegimeEspecial);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("inserir"), kClasse, e);
    }
}

bool TRegimeEspecialDao::FInsereColecao(const TColRegimeEspecial &pRegimeEspecial)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
    for (const auto &r : pRegimeEspecial)
        if (!FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TRegimeEspecialDao::FUpdate(const TRegimeEspecial &pRegimeEspecial)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral("Update RegimeEspecial Set\r"
                                       "CODEMPRESA = :CODEMPRESA,\r"
                                       "CODREGIMEESPECIAL = :CODREGIMEESPECIAL,\r"
                                       "DESCRICAO = :DESCRICAO,\r"
                                       "TIPO = :TIPO,\r"
                                       "PERIODOINICIAL = :PERIODOINICIAL,\r"
                                       "PERIODOFINAL = :PERIODOFINAL,\r"
                                       "EMBASAMENTOFISCAL = :EMBASAMENTOFISCAL\r"
                                       "Where ID = :ID"));
        Parametros(q, pRegimeEspecial);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("atualizar"), kClasse, e);
    }
}

bool TRegimeEspecialDao::FUpdateColecao(const TColRegimeEspecial &pColeRegimeEspecial)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
    for (const auto &r : pColeRegimeEspecial)
        if (!FUpdate(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TRegimeEspecialDao::FDeleta(int pID)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral("Delete From RegimeEspecial Where ID = :ID"));
        q.ParamByName("ID").setAsInteger(pID);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("apagar"), kClasse, e);
    }
}

bool TRegimeEspecialDao::DeletaRegimeEmpresa(const QString &pCodEmpresa)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral("Delete From RegimeEspecial Where Codempresa = :CodEmpresa"));
        q.ParamByName("CodEmpresa").setAsString(pCodEmpresa);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("apagar"), kClasse, e);
    }
}

int TRegimeEspecialDao::RetornaGenRegimeEspecial(const QString &)
{
    TQueryBdeDbExpress q(FConexao);
    try {
        q.SQL().setText(QStringLiteral("Select Gen_ID(GEN_REGIMEESPECIAL,1) as CodID from RDB$DATABASE"));
        q.Open();
        return q.FieldByName("CodID").AsInteger();
    } catch (const Db::EDatabaseError &) {
        // Older databases lack the generator: create it, starting at 1.
        q.Close();
        q.SQL().setText(QStringLiteral("CREATE GENERATOR GEN_REGIMEESPECIAL"));
        q.ExecSql();
        q.SQL().setText(QStringLiteral("SET GENERATOR GEN_REGIMEESPECIAL TO 1"));
        q.ExecSql();
        return 1;
    }
}

} // namespace URegimeEspecialDao
