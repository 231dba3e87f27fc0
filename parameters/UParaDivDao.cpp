#include "parameters/UParaDivDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParaDiv.h"
#include "platform/rtl/SysUtils.h"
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

void LeLinha(const Db::TQuery &q, TParaDiv &r)
{
    TParaDivDao::Mapa().Le(q, r);
}

// The date goes as text the database converts, so the time of day is kept to the second.
QString TextoData(Rtl::TDateTime pData)
{
    Rtl::TFormatSettings fs = Rtl::FormatSettings();
    fs.TimeSeparator = QLatin1Char(':');
    return Rtl::FormatDateTime(QStringLiteral("dd.mm.yyyy hh:nn:ss"), pData, fs);
}

} // namespace

const UPadraoParametros::TMapaColunas &TParaDivDao::Mapa()
{
    static const UPadraoParametros::TMapaColunas mapa = [] {
        UPadraoParametros::TMapaColunas m(TParaDiv::StaticClass());
        // Some parameters are passwords or tokens (SENHAWEBSERVICERPS, WEBSERVICE_TOKEN_CAPS).
        m.Blob("CampoBlob").Segredos({"CampoString", "CampoBlob"});
        return m;
    }();
    return mapa;
}

std::unique_ptr<TColParaDiv> TParaDivDao::RetornaColecao()
{
    auto lista = std::make_unique<TColParaDiv>();
    const bool linhas = UPadraoParametros::LeLinhas(vConexao, SelectTodos(), {}, [&](const Db::TQuery &q) {
        auto r = std::make_shared<TParaDiv>();
        LeLinha(q, *r);
        lista->Adiciona(std::move(r));
    });
    return linhas ? std::move(lista) : nullptr;
}

std::unique_ptr<TParaDiv> TParaDivDao::Retorna(const QString &pParametro)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(SelectTodos() + QStringLiteral("\n WHERE ID_DESCRICAO = :ID_DESCRICAO"));
    q.ParamByName("ID_DESCRICAO").setAsString(pParametro);
    q.Open();
    auto r = std::make_unique<TParaDiv>();
    if (!q.IsEmpty())
        LeLinha(q.DataSet(), *r);
    return r;
}

bool TParaDivDao::AlteraOuInsere(const TParaDiv &pParaDiv)
{
    static const QString sql = QStringLiteral("UPDATE OR INSERT INTO PARADIV (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    UPadraoParametros::Executa(
        vConexao, sql, QStringLiteral("inserir ou atualizar"), QStringLiteral("TParaDivDao"), &Mapa(), &pParaDiv,
        [&](Db::TQuery &q) { q.ParamByName("CAMPODATE").setAsString(TextoData(pParaDiv.CampoDate())); });
    return true;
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
