#include "parameters/UParaproducaoDao.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UParaproducao.h"
#include "platform/db/Db.h"

using UPadraoParametros::TMapaColunas;
using UParaproducao::TColParaproducao;
using UParaproducao::TParaproducao;
namespace Acesso = UAcessoParametros;

namespace UParaproducaoDao {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TParaproducao::StaticClass());
        m.Opcionais({"ExibirInfoComp", "SolicitaCliente", "ExibeCustoUnitarioFichaTecnica",
                     "CorrecaoApontamentoOrdProducao", "GeraOrdemProducaoAutomatica", "PermiteEstoqueNegativo",
                     "ValidaQuantidadeProduzida"});
        return m;
    }();
    return mapa;
}

const QString kClasse = QStringLiteral("TParaproducaoDao");

Acesso::TVinculo Empresa(const QString &pCodempresa)
{
    return [pCodempresa](Db::TQuery &q) { q.ParamByName("CODEMPRESA").setAsString(pCodempresa); };
}

} // namespace

QString TParaproducaoDao::FRetornaSelect()
{
    return QStringLiteral("Select * From Paraproducao");
}

QString TParaproducaoDao::FRetornaSelectWhere()
{
    return QStringLiteral("Select * From Paraproducao Where CODEMPRESA = :CODEMPRESA");
}

QString TParaproducaoDao::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARAPRODUCAO (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParaproducaoDao::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE PARAPRODUCAO SET ") +
        Acesso::AtribuicoesExceto(Mapa(), {"Codempresa"}) + QStringLiteral("\n WHERE CODEMPRESA = :CODEMPRESA");
    return sql;
}

QString TParaproducaoDao::FRetornaDelete()
{
    return QStringLiteral("DELETE FROM PARAPRODUCAO WHERE CODEMPRESA = :CODEMPRESA");
}

std::unique_ptr<TColParaproducao> TParaproducaoDao::FRetornaColecao()
{
    return Acesso::LeColecao<TColParaproducao>(vConexao, FRetornaSelect(), Mapa());
}

std::unique_ptr<TParaproducao> TParaproducaoDao::FRetorna(const QString &pCodempresa)
{
    return Acesso::LeRegistro<TParaproducao>(vConexao, FRetornaSelectWhere(), Mapa(), Empresa(pCodempresa));
}

bool TParaproducaoDao::FInsere(const TParaproducao &pParaproducao)
{
    return Acesso::Grava(vConexao, FRetornaInsert(), QStringLiteral("inserir"), kClasse, &Mapa(), &pParaproducao);
}

bool TParaproducaoDao::FUpdate(const TParaproducao &pParaproducao)
{
    return Acesso::Grava(vConexao, FRetornaUpdate(), QStringLiteral("atualizar"), kClasse, &Mapa(), &pParaproducao);
}

bool TParaproducaoDao::FDeleta(const QString &pCodempresa)
{
    return Acesso::Grava(vConexao, FRetornaDelete(), QStringLiteral("apagar"), kClasse, nullptr, nullptr,
                         Empresa(pCodempresa));
}

bool TParaproducaoDao::FInsereColecao(const TColParaproducao &pParaproducao)
{
    return Acesso::GravaColecao(vConexao, pParaproducao, [this](const TParaproducao &r) { return FInsere(r); });
}

bool TParaproducaoDao::FUpdateColecao(const TColParaproducao &pParaproducao)
{
    return Acesso::GravaColecao(vConexao, pParaproducao, [this](const TParaproducao &r) { return FUpdate(r); });
}

} // namespace UParaproducaoDao
