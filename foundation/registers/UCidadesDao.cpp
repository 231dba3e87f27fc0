#include "foundation/registers/UCidadesDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/UFalhaDao.h"
#include "foundation/registers/UCidades.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UCidades::TCidades;
using UCidades::TColCidades;
using UFalhaDao::Falha;

namespace UCidadesDao {

namespace {

const QString kClasse = QStringLiteral("TCidadesDao");
const QString kColunas = QStringLiteral("Select CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO, CODSIAFI, ALIQIRRF, "
                                        "ALIQIRRFPROD\rFrom Cidades");

double Taxa(const TQueryBdeDbExpress &q, const char *pCampo, bool pOpcional)
{
    if (!pOpcional)
        return q.FieldByName(QLatin1String(pCampo)).AsFloat();
    const auto f = q.FindField(QLatin1String(pCampo));
    return f ? f->AsFloat() : 0.0;
}

// The IRRF rates came in later versions; single-row reads tolerate their absence.
std::unique_ptr<TCidades> LeLinha(const TQueryBdeDbExpress &q, bool pTaxasOpcionais)
{
    auto c = std::make_unique<TCidades>();
    c->setCodcidade(q.FieldByName("CODCIDADE").AsString());
    c->setCidade(q.FieldByName("CIDADE").AsString());
    c->setEstado(q.FieldByName("ESTADO").AsString());
    c->setCodmunicipio(q.FieldByName("CODMUNICIPIO").AsString());
    c->setCodsiafi(q.FieldByName("CODSIAFI").AsString());
    c->setAliqIRRF(Taxa(q, "ALIQIRRF", pTaxasOpcionais));
    c->setAliqIRRFProd(Taxa(q, "ALIQIRRFPROD", pTaxasOpcionais));
    return c;
}

std::unique_ptr<TCidades> PrimeiraLinha(TQueryBdeDbExpress &q, bool pTaxasOpcionais)
{
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    return LeLinha(q, pTaxasOpcionais);
}

std::unique_ptr<TColCidades> Colecao(TQueryBdeDbExpress &q)
{
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto col = std::make_unique<TColCidades>();
    for (; !q.Eof(); q.Next())
        col->PAdiciona(LeLinha(q, false));
    return col;
}

void Parametros(TQueryBdeDbExpress &q, const TCidades &c)
{
    q.ParamByName("CODCIDADE").setAsString(c.Codcidade());
    q.ParamByName("CIDADE").setAsString(c.Cidade());
    q.ParamByName("ESTADO").setAsString(c.Estado());
    q.ParamByName("CODMUNICIPIO").setAsString(c.Codmunicipio());
    q.ParamByName("CODSIAFI").setAsString(c.Codsiafi());
    q.ParamByName("ALIQIRRF").setAsFloat(c.AliqIRRF());
    q.ParamByName("ALIQIRRFPROD").setAsFloat(c.AliqIRRFProd());
}

} // namespace

std::unique_ptr<TColCidades> TCidadesDao::FRetornaColecao(const QString &pCondicao)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().setText(kColunas);
    if (!pCondicao.isEmpty()) {
        if (pCondicao.toUpper().contains(QLatin1String("WHERE")))
            q.SQL().Add(pCondicao);
        else
            q.SQL().Add(QStringLiteral("WHERE ") + pCondicao);
    }
    return Colecao(q);
}

std::unique_ptr<TCidades> TCidadesDao::FRetorna(const QString &pCodcidade)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().setText(QStringLiteral("Select * From Cidades\rWhere CODCIDADE = :CODCIDADE"));
    q.ParamByName("CODCIDADE").setAsString(pCodcidade);
    return PrimeiraLinha(q, true);
}

std::unique_ptr<TCidades> TCidadesDao::FRetorna2(const QString &pCodMunicipio)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().setText(kColunas);
    q.SQL().Add(QStringLiteral("Where Codmunicipio = :Codmunicipio"));
    q.ParamByName("Codmunicipio").setAsString(pCodMunicipio);
    return PrimeiraLinha(q, false);
}

std::unique_ptr<TColCidades> TCidadesDao::RetornaColecao(const QString &pEstado, bool pSomenteComCodigoMunicipio)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().setText(QStringLiteral("Select * From Cidades\rWhere ESTADO = :ESTADO"));
    if (pSomenteComCodigoMunicipio)
        q.SQL().Add(QStringLiteral("AND COALESCE(CODMUNICIPIO, '') <> ''"));
    q.ParamByName("ESTADO").setAsString(pEstado);
    return Colecao(q);
}

std::unique_ptr<TColCidades> TCidadesDao::RetornaTodasCidades()
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral("Select * From Cidades Order By 3,2,1"));
        return Colecao(q);
    } catch (const std::exception &e) {
        throw Rtl::Exception(Rtl::ExceptionMessage(e) + QLatin1Char('\r') + Rtl::ExceptionClassName(e));
    }
}

bool TCidadesDao::FInsere(const TCidades &pCidades)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(
            QStringLiteral("Insert Into Cidades\r"
                           "(CODCIDADE, CIDADE, ESTADO, CODMUNICIPIO, CODSIAFI, ALIQIRRF, ALIQIRRFPROD)\r"
                           "Values\r"
                           "(:CODCIDADE, :CIDADE, :ESTADO, :CODMUNICIPIO, :CODSIAFI, :ALIQIRRF, :ALIQIRRFPROD)"));
        Parametros(q, pCidades);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("inserir"), kClasse, e);
    }
}

bool TCidadesDao::FInsereColecao(const TColCidades &pCidades)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
    for (const auto &c : pCidades)
        if (!FInsere(*c))
            return false;
    transacao.Commit();
    return true;
}

bool TCidadesDao::FUpdate(const TCidades &pCidades)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral("Update Cidades Set\r"
                                       "CIDADE = :CIDADE,\r"
                                       "ESTADO = :ESTADO,\r"
                                       "CODMUNICIPIO = :CODMUNICIPIO,\r"
                                       "CODSIAFI = :CODSIAFI,\r"
                                       "ALIQIRRF = :ALIQIRRF,\r"
                                       "ALIQIRRFPROD = :ALIQIRRFPROD\r"
                                       "Where CODCIDADE = :CODCIDADE"));
        Parametros(q, pCidades);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("atualizar"), kClasse, e);
    }
}

bool TCidadesDao::FUpdateColecao(const TColCidades &pCidades)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
    for (const auto &c : pCidades)
        if (!FUpdate(*c))
            return false;
    transacao.Commit();
    return true;
}

bool TCidadesDao::FDeleta(const QString &pCodcidade)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral("Delete From Cidades Where CODCIDADE = :CODCIDADE"));
        q.ParamByName("CODCIDADE").setAsString(pCodcidade);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("apagar"), kClasse, e);
    }
}

} // namespace UCidadesDao
