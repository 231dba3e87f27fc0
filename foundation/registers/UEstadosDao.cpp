#include "foundation/registers/UEstadosDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/UFalhaDao.h"
#include "foundation/registers/UEstados.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UEstados::TColEstados;
using UEstados::TEstados;
using UFalhaDao::Falha;

namespace UEstadosDao {

namespace {

const QString kClasse = QStringLiteral("TEstadosDao");

// Optional flag columns of later versions: read only when the row has them; only 1 means true.
bool Flag(const TQueryBdeDbExpress &q, const char *pCampo)
{
    const auto f = q.FindField(QLatin1String(pCampo));
    return f && f->AsInteger() == 1;
}

std::unique_ptr<TEstados> LeLinha(const TQueryBdeDbExpress &q, bool pOpcionais)
{
    auto e = std::make_unique<TEstados>();
    e->setEstado(q.FieldByName("ESTADO").AsString());
    e->setAliqicm(q.FieldByName("ALIQICM").AsFloat());
    e->setAliqICMSST(q.FieldByName("ALIQICMSST").AsFloat());
    e->setBaseICMSST(q.FieldByName("BASEICMSST").AsFloat());
    e->setMVA(q.FieldByName("MVA").AsFloat());
    if (pOpcionais) {
        const auto usa = q.FindField(QLatin1String("USACONVENIOICMS5291"));
        e->setUsaCnvIcms5291(usa ? usa->AsInteger() : 0);
        e->setDescBaseICMSST(Flag(q, "DESCBASEICMSST"));
        e->setDescAbateICMS(Flag(q, "DESCABATEICMS"));
    } else {
        e->setUsaCnvIcms5291(q.FieldByName("USACONVENIOICMS5291").AsInteger());
        e->setDescBaseICMSST(q.FieldByName("DESCBASEICMSST").AsInteger() == 1);
        e->setDescAbateICMS(q.FieldByName("DESCABATEICMS").AsInteger() == 1);
    }
    return e;
}

void Parametros(TQueryBdeDbExpress &q, const TEstados &e)
{
    q.ParamByName("ESTADO").setAsString(e.Estado());
    q.ParamByName("ALIQICM").setAsFloat(e.Aliqicm());
    q.ParamByName("ALIQICMSST").setAsFloat(e.AliqICMSST());
    q.ParamByName("BASEICMSST").setAsFloat(e.BaseICMSST());
    q.ParamByName("MVA").setAsFloat(e.MVA());
    q.ParamByName("USACONVENIOICMS5291").setAsInteger(e.UsaCnvIcms5291());
    q.ParamByName("DESCBASEICMSST").setAsInteger(e.DescBaseICMSST() ? 1 : 0);
    q.ParamByName("DESCABATEICMS").setAsInteger(e.DescAbateICMS() ? 1 : 0);
}

} // namespace

std::unique_ptr<TColEstados> TEstadosDao::FRetornaColecao()
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().setText(QStringLiteral("Select * From Estados"));
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto col = std::make_unique<TColEstados>();
    for (; !q.Eof(); q.Next())
        col->PAdiciona(LeLinha(q, false));
    return col;
}

std::unique_ptr<TEstados> TEstadosDao::FRetorna(const QString &pEstado)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().setText(QStringLiteral("Select * From Estados\rWhere ESTADO = :ESTADO"));
    q.ParamByName("ESTADO").setAsString(pEstado);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    return LeLinha(q, true);
}

bool TEstadosDao::FInsere(const TEstados &pEstados)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral(
            "Insert Into Estados\r"
            "(ESTADO, ALIQICM, ALIQICMSST, BASEICMSST, MVA, USACONVENIOICMS5291, DESCBASEICMSST, DESCABATEICMS)\r"
            "Values\r"
            "(:ESTADO, :ALIQICM, :ALIQICMSST, :BASEICMSST, :MVA, :USACONVENIOICMS5291, :DESCBASEICMSST, "
            ":DESCABATEICMS)"));
        Parametros(q, pEstados);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("inserir"), kClasse, e);
    }
}

bool TEstadosDao::FInsereColecao(const TColEstados &pEstados)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
    for (const auto &e : pEstados)
        if (!FInsere(*e))
            return false;
    transacao.Commit();
    return true;
}

bool TEstadosDao::FUpdate(const TEstados &pEstados)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral("Update Estados Set\r"
                                       "ALIQICM = :ALIQICM,\r"
                                       "ALIQICMSST = :ALIQICMSST,\r"
                                       "BASEICMSST = :BASEICMSST,\r"
                                       "MVA = :MVA,\r"
                                       "USACONVENIOICMS5291 = :USACONVENIOICMS5291,\r"
                                       "DESCBASEICMSST = :DESCBASEICMSST,\r"
                                       "DESCABATEICMS = :DESCABATEICMS\r"
                                       "Where ESTADO = :ESTADO"));
        Parametros(q, pEstados);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("atualizar"), kClasse, e);
    }
}

bool TEstadosDao::FUpdateColecao(const TColEstados &pEstados)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
    for (const auto &e : pEstados)
        if (!FUpdate(*e))
            return false;
    transacao.Commit();
    return true;
}

bool TEstadosDao::FDeleta(const QString &pEstado)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral("Delete From Estados Where ESTADO = :ESTADO"));
        q.ParamByName("ESTADO").setAsString(pEstado);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("apagar"), kClasse, e);
    }
}

} // namespace UEstadosDao
