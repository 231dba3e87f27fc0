#include "parameters/UParanfseDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParanfse.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Exception.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParanfse::TColParanfse;
using UParanfse::TParanfse;

namespace UParanfseDao {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TParanfse::StaticClass());
        m.Blob("Logotipo")
            .Blob("Xsd_signature")
            .Blob("Xsd_nfse")
            .Opcionais({"UsaArredondamentoABNT", "Usamodoassincrono", "Enviacodigocnae", "AliqISSPrefeitura",
                        "UsuarioPrefeitura", "SenhaPrefeitura", "TimeOut"})
            .SomenteLeitura({"TimeOut"})
            .Segredos({"SenhaPrefeitura"});
        return m;
    }();
    return mapa;
}

const QString kClasse = QStringLiteral("TParanfseDao");

} // namespace

QString TParanfseDao::FRetornaSelect()
{
    return QStringLiteral("SELECT * FROM PARANFSE");
}

QString TParanfseDao::FRetornaSelectWhere()
{
    return QStringLiteral("SELECT * FROM PARANFSE WHERE CODEMPRESA = :CODEMPRESA");
}

QString TParanfseDao::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARANFSE (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParanfseDao::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE PARANFSE SET ") + Mapa().ListaAtribuicoes() +
        QStringLiteral("\nWHERE CODEMPRESA = :CODEMPRESA");
    return sql;
}

QString TParanfseDao::FRetornaDelete()
{
    return QStringLiteral("DELETE FROM PARANFSE WHERE CODEMPRESA = :CODEMPRESA");
}

std::unique_ptr<TParanfse> TParanfseDao::FRetorna(const QString &pCodempresa)
{
    return UAcessoParametros::LeRegistro<TParanfse>(vConexao, FRetornaSelectWhere(), Mapa(), [&](Db::TQuery &q) {
        q.ParamByName(QStringLiteral("CODEMPRESA")).setAsString(pCodempresa);
    });
}

std::unique_ptr<TColParanfse> TParanfseDao::FRetornaColecao()
{
    return UAcessoParametros::LeColecao<TColParanfse, TParanfse>(vConexao, FRetornaSelect(), Mapa());
}

bool TParanfseDao::Grava(const QString &pSql, const QString &pAcao, const TParanfse *pRegistro,
                         const QString &pCodempresa)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(pSql);
    if (!pRegistro)
        q.DataSet().ParamByName(QStringLiteral("CODEMPRESA")).setAsString(pCodempresa);
    return Mapa().Grava(q.DataSet(), pAcao, kClasse, pRegistro);
}

bool TParanfseDao::FInsere(const TParanfse &pParanfse)
{
    return Grava(FRetornaInsert(), QStringLiteral("inserir"), &pParanfse);
}

bool TParanfseDao::FUpdate(const TParanfse &pParanfse)
{
    return Grava(FRetornaUpdate(), QStringLiteral("atualizar"), &pParanfse);
}

bool TParanfseDao::FDeleta(const QString &pCodempresa)
{
    return Grava(FRetornaDelete(), QStringLiteral("apagar"), nullptr, pCodempresa);
}

bool TParanfseDao::FInsereColecao(const TColParanfse &pParanfse)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pParanfse)
        if (!r || !FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParanfseDao::FUpdateColecao(const TColParanfse &pParanfse)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pParanfse)
        if (!r || !FUpdate(*r))
            return false;
    transacao.Commit();
    return true;
}

int TParanfseDao::RetornaIDPrefeitura(const QString &pCodEmpresa)
{
    if (pCodEmpresa.trimmed().isEmpty())
        return 0;
    try {
        TQueryBdeDbExpress q(vConexao);
        q.SQL().setText(QStringLiteral("SELECT PARANFSE.PREFEITURA FROM PARANFSE\n"
                                       "WHERE PARANFSE.CODEMPRESA = :CODEMPRESA"));
        q.DataSet().ParamByName(QStringLiteral("CODEMPRESA")).setAsString(pCodEmpresa);
        q.Open();
        return q.IsEmpty() ? 0 : q.DataSet().Fields(0).AsInteger();
    } catch (const Rtl::Exception &e) {
        throw Rtl::Exception(QStringLiteral("Houve um erro ao consultar o ID da prefeitura \r") + e.Message() +
                             QLatin1Char('\r') + e.ClassName());
    }
}

} // namespace UParanfseDao
