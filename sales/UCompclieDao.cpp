#include "sales/UCompclieDao.h"
#include "foundation/registers/UCidades.h"
#include "foundation/registers/UCidadesDao.h"
#include "parameters/UPadraoParametros.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "sales/UCliente.h"

using UCliente::TColCompclie;
using UCliente::TCompclie;
using UPadraoParametros::TMapaColunas;

namespace UCompclieDao {

namespace {

const QString kClasse = QStringLiteral("TCompclieDao");

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TCompclie::StaticClass());
        m.Campo("Importadoportoseguro", QStringLiteral("IMPORTADOZEZURURAVIZ"))
            .Parametro("Importadoportoseguro", QStringLiteral("IMPORTADOZEZURURAVIZ"))
            .Blob("Refcomerciais")
            .Blob("Refbancarias")
            .Datas({"Data_lib"})
            .Opcionais({"Bairronfe", "Estadonfe", "Codcidadenfe", "Cepnfe"})
            .Chaves({"Codcliente"});
        return m;
    }();
    return mapa;
}

std::unique_ptr<TColCompclie> Colecao(Db::TConnection *pConexao, const QString &pSql,
                                      const UPadraoParametros::TLigaParametros &pLiga)
{
    auto col = std::make_unique<TColCompclie>();
    const bool achou = UPadraoParametros::LeLinhas(pConexao, pSql, pLiga, [&](const Db::TQuery &q) {
        auto c = std::make_shared<TCompclie>();
        Mapa().Le(q, *c);
        col->PAdiciona(std::move(c));
    });
    return achou ? std::move(col) : nullptr;
}

} // namespace

std::unique_ptr<TColCompclie> TCompclieDao::FRetornaColecao()
{
    return Colecao(vConexao, QStringLiteral("Select * From COMPCLIE"), {});
}

std::shared_ptr<TCompclie> TCompclieDao::FRetorna(const QString &pCodcliente)
{
    auto col = Colecao(vConexao, QStringLiteral("Select * From COMPCLIE Where CODCLIENTE = :CODCLIENTE"),
                       [&](Db::TQuery &q) { q.ParamByName("CODCLIENTE").setAsString(pCodcliente); });
    if (!col)
        return nullptr;
    auto c = col->FRetorna(0);
    if (!c->Codcidadenfe().isEmpty())
        c->setCidadeNfe(UCidadesDao::TCidadesDao(vConexao).FRetorna(c->Codcidadenfe()));
    return c;
}

bool TCompclieDao::FInsere(const TCompclie &pCompclie)
{
    static const QString sql = QStringLiteral("Insert Into COMPCLIE (") + Mapa().ListaCampos() +
        QStringLiteral(")\rValues (") + Mapa().ListaParametros() + QLatin1Char(')');
    return UPadraoParametros::Executa(vConexao, sql, QStringLiteral("inserir"), kClasse, &Mapa(), &pCompclie);
}

bool TCompclieDao::FUpdate(const TCompclie &pCompclie)
{
    static const QString sql = QStringLiteral("Update COMPCLIE Set ") + Mapa().ListaAtribuicoesSemChaves() +
        QStringLiteral("\rWhere ") + Mapa().CondicaoChaves();
    return UPadraoParametros::Executa(vConexao, sql, QStringLiteral("atualizar"), kClasse, &Mapa(), &pCompclie);
}

bool TCompclieDao::FDeleta(const QString &pCodcliente)
{
    return UPadraoParametros::Executa(vConexao, QStringLiteral("Delete From COMPCLIE Where CODCLIENTE = :CODCLIENTE"),
                                      QStringLiteral("apagar"), kClasse, nullptr, nullptr,
                                      [&](Db::TQuery &q) { q.ParamByName("CODCLIENTE").setAsString(pCodcliente); });
}

bool TCompclieDao::FInsereColecao(const TColCompclie &pCompclie)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &c : pCompclie)
        if (!c || !FInsere(*c))
            return false;
    transacao.Commit();
    return true;
}

bool TCompclieDao::FUpdateColecao(const TColCompclie &pCompclie)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &c : pCompclie)
        if (!c || !FUpdate(*c))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UCompclieDao
