#include "parameters/UParaDivDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParaDiv.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UParaDiv::TColParaDiv;
using UParaDiv::TParaDiv;

namespace UParaDivDao {

namespace {

const QString kCampos =
    QStringLiteral("PARADIV.ID_DESCRICAO, PARADIV.TIPO, PARADIV.CAMPOSTRING, PARADIV.CAMPOCHAR,\n"
                   "       PARADIV.CAMPODATE, PARADIV.CAMPOINTEGER, PARADIV.CAMPOFLOAT, PARADIV.CAMPOBLOB");

QString SelectTodos()
{
    return QStringLiteral("SELECT ") + kCampos + QStringLiteral("\n  FROM PARADIV");
}

void LeLinha(const TQueryBdeDbExpress &q, TParaDiv &r)
{
    r.setId_descricao(q.FieldByName("ID_DESCRICAO").AsString());
    r.setTipo(q.FieldByName("TIPO").AsString());
    r.setCampoString(q.FieldByName("CAMPOSTRING").AsString());
    r.setCampoChar(q.FieldByName("CAMPOCHAR").AsString());
    r.setCampoBlob(q.FieldByName("CAMPOBLOB").AsString());
    r.setCampoDate(q.FieldByName("CAMPODATE").AsDateTime());
    r.setCampoInteger(q.FieldByName("CAMPOINTEGER").AsInteger());
    r.setCampoFloat(q.FieldByName("CAMPOFLOAT").AsFloat());
}

// The date goes as text the database converts, so the time of day is kept to the second.
QString TextoData(Rtl::TDateTime pData)
{
    Rtl::TFormatSettings fs = Rtl::FormatSettings();
    fs.TimeSeparator = QLatin1Char(':');
    return Rtl::FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn:ss"), pData, fs);
}

} // namespace

std::unique_ptr<TColParaDiv> TParaDivDao::RetornaColecao()
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(SelectTodos());
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColParaDiv>();
    for (; !q.Eof(); q.Next()) {
        auto r = std::make_shared<TParaDiv>();
        LeLinha(q, *r);
        lista->Adiciona(std::move(r));
    }
    return lista;
}

std::unique_ptr<TParaDiv> TParaDivDao::Retorna(const QString &pParametro)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(SelectTodos() + QStringLiteral("\n WHERE ID_DESCRICAO = :ID_DESCRICAO"));
    q.ParamByName("ID_DESCRICAO").setAsString(pParametro);
    q.Open();
    auto r = std::make_unique<TParaDiv>();
    if (!q.IsEmpty())
        LeLinha(q, *r);
    return r;
}

bool TParaDivDao::AlteraOuInsere(const TParaDiv &pParaDiv)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(
        QStringLiteral("UPDATE OR INSERT INTO PARADIV (ID_DESCRICAO, TIPO, CAMPOSTRING, CAMPOCHAR, CAMPODATE,\n"
                       "                              CAMPOINTEGER, CAMPOFLOAT, CAMPOBLOB)\n"
                       "VALUES (:ID_DESCRICAO, :TIPO, :CAMPOSTRING, :CAMPOCHAR, :CAMPODATE, :CAMPOINTEGER,\n"
                       "        :CAMPOFLOAT, :CAMPOBLOB)"));
    q.ParamByName("ID_DESCRICAO").setAsString(pParaDiv.Id_descricao());
    q.ParamByName("TIPO").setAsString(pParaDiv.Tipo());
    q.ParamByName("CAMPOSTRING").setAsString(pParaDiv.CampoString());
    q.ParamByName("CAMPOCHAR").setAsString(pParaDiv.CampoChar());
    q.ParamByName("CAMPODATE").setAsString(TextoData(pParaDiv.CampoDate()));
    q.ParamByName("CAMPOINTEGER").setAsInteger(pParaDiv.CampoInteger());
    q.ParamByName("CAMPOFLOAT").setAsFloat(pParaDiv.CampoFloat());
    q.ParamByName("CAMPOBLOB").setAsBlob(Rtl::ToWin1252OrThrow(pParaDiv.CampoBlob()));
    try {
        q.ExecSql();
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(QStringLiteral("inserir ou atualizar"), QStringLiteral("TParaDivDao"), e);
    }
    return q.RowsAffected() > 0;
}

bool TParaDivDao::InsereColecao(const TColParaDiv &pColParaDiv)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColParaDiv)
        if (!r || !AlteraOuInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UParaDivDao
