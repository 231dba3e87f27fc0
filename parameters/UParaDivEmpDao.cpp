#include "parameters/UParaDivEmpDao.h"
#include "parameters/UPadraoParametros.h"
#include "parameters/UParaDivEmp.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using UPadraoParametros::TMapaColunas;
using UParaDivEmp::TColParaDivEmp;
using UParaDivEmp::TParaDivEmp;

namespace UParaDivEmpDao {

namespace {

const QString kSelect = QStringLiteral("SELECT * FROM PARADIVEMP");

} // namespace

const TMapaColunas &TParaDivEmpDao::Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TParaDivEmp::StaticClass());
        // Any value may be a token or a password (TOKEN_..., MQP_ACCESSKEY): none reaches a message.
        m.Opcionais({"Legenda", "Utiliza_Painel_Regras"})
            .Blob("CampoBlob")
            .Datas({"CampoDate"})
            .Segredos({"CampoString", "CampoBlob"});
        return m;
    }();
    return mapa;
}

std::unique_ptr<TColParaDivEmp> TParaDivEmpDao::RetornaColecao()
{
    auto lista = std::make_unique<TColParaDivEmp>();
    const bool linhas = UPadraoParametros::LeLinhas(vConexao, kSelect, {}, [&](const Db::TQuery &q) {
        auto r = std::make_shared<TParaDivEmp>();
        Mapa().Le(q, *r);
        lista->Adiciona(std::move(r));
    });
    return linhas ? std::move(lista) : nullptr;
}

std::unique_ptr<TParaDivEmp> TParaDivEmpDao::Retorna(const QString &pCodEmpresa, const QString &pParametro)
{
    std::unique_ptr<TParaDivEmp> r;
    UPadraoParametros::LeLinhas(
        vConexao,
        kSelect + QStringLiteral("\n WHERE ID_CODEMPRESA = :ID_CODEMPRESA\n   AND ID_DESCRICAO = :ID_DESCRICAO"),
        [&](Db::TQuery &q) {
            q.ParamByName("ID_CODEMPRESA").setAsString(pCodEmpresa);
            q.ParamByName("ID_DESCRICAO").setAsString(pParametro);
        },
        [&](const Db::TQuery &q) {
            if (r)
                return;
            r = std::make_unique<TParaDivEmp>();
            Mapa().Le(q, *r);
        });
    return r;
}

bool TParaDivEmpDao::AlteraOuInsere(const TParaDivEmp &pParaDivEmp)
{
    static const QString sql = QStringLiteral("UPDATE OR INSERT INTO PARADIVEMP (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    UPadraoParametros::Executa(vConexao, sql, QStringLiteral("inserir ou atualizar"), QStringLiteral("TParaDivEmpDao"),
                               &Mapa(), &pParaDivEmp);
    return true;
}

bool TParaDivEmpDao::AlteraOuInsereColecao(const TColParaDivEmp &pColParaDivEmp)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &r : pColParaDivEmp)
        if (!r || !AlteraOuInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UParaDivEmpDao
