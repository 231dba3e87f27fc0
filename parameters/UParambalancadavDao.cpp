#include "parameters/UParambalancadavDao.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UParambalancadav.h"

using UAcessoParametros::LeColecao;
using UAcessoParametros::LeRegistro;
using UPadraoParametros::TMapaColunas;
using TLista = UParambalancadav::TColParambalancadav;
using TRegistro = UParambalancadav::TParambalancadav;

namespace UParambalancadavDao {

namespace {

const QString kSelect = QStringLiteral("Select * From Parambalancadav");
const QString kSelectEmpresa = kSelect + QStringLiteral(" Where CODEMPRESA = :CODEMPRESA");
const QString kDelete = QStringLiteral("Delete From Parambalancadav Where CODEMPRESA = :CODEMPRESA");
const QString kClasse = QStringLiteral("TParambalancadavDao");

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa{TRegistro::StaticClass()};
    return mapa;
}

UAcessoParametros::TLigacao Empresa(const QString &pCodempresa)
{
    return [pCodempresa](Db::TQuery &q) { q.ParamByName("CODEMPRESA").setAsString(pCodempresa); };
}

} // namespace

std::unique_ptr<TLista> TParambalancadavDao::FRetornaColecao(const QString &pCondicao)
{
    QString sql = kSelect;
    if (!pCondicao.trimmed().isEmpty())
        sql += QLatin1Char('\n') + pCondicao;
    return LeColecao<TLista, TRegistro>(vConexao, sql, Mapa());
}

std::unique_ptr<TRegistro> TParambalancadavDao::FRetorna(const QString &pCodempresa)
{
    return LeRegistro<TRegistro>(vConexao, kSelectEmpresa, Mapa(), Empresa(pCodempresa));
}

bool TParambalancadavDao::FInsere(const TRegistro &pObj)
{
    static const QString sql = QStringLiteral("Insert Into Parambalancadav (") + Mapa().ListaCampos() +
        QStringLiteral(")\nValues (") + Mapa().ListaParametros() + QLatin1Char(')');
    return UAcessoParametros::Grava(vConexao, sql, QStringLiteral("inserir"), kClasse, &Mapa(), &pObj);
}

bool TParambalancadavDao::FUpdate(const TRegistro &pObj)
{
    static const QString sql = QStringLiteral("Update Parambalancadav Set ") + Mapa().ListaAtribuicoes() +
        QStringLiteral("\n Where CODEMPRESA = :CODEMPRESA");
    return UAcessoParametros::Grava(vConexao, sql, QStringLiteral("atualizar"), kClasse, &Mapa(), &pObj);
}

bool TParambalancadavDao::FInsereColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FInsere(r); });
}

bool TParambalancadavDao::FUpdateColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FUpdate(r); });
}

bool TParambalancadavDao::FDeleta(const QString &pCodempresa)
{
    return UAcessoParametros::Grava(vConexao, kDelete, QStringLiteral("apagar"), kClasse, nullptr, nullptr,
                                    Empresa(pCodempresa));
}

} // namespace UParambalancadavDao
