#include "parameters/UTipodoctocontasreceberdavDao.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UTipodoctocontasreceberdav.h"

using UAcessoParametros::LeColecao;
using UAcessoParametros::LeRegistro;
using UPadraoParametros::TMapaColunas;
using TLista = UTipodoctocontasreceberdav::TColTipodoctocontasreceberdav;
using TRegistro = UTipodoctocontasreceberdav::TTipodoctocontasreceberdav;

namespace UTipodoctocontasreceberdavDao {

namespace {

const QString kSelect = QStringLiteral("Select * From Tipodoctocontasreceberdav");
const QString kSelectEmpresa = kSelect + QStringLiteral(" Where CODEMPRESA = :CODEMPRESA");
const QString kDelete = QStringLiteral("Delete From Tipodoctocontasreceberdav Where CODEMPRESA = :CODEMPRESA");
const QString kClasse = QStringLiteral("TTipodoctocontasreceberdavDao");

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

std::unique_ptr<TLista> TTipodoctocontasreceberdavDao::FRetornaColecao()
{
    return LeColecao<TLista, TRegistro>(vConexao, kSelect, Mapa());
}

std::unique_ptr<TRegistro> TTipodoctocontasreceberdavDao::FRetorna(const QString &pCodempresa)
{
    return LeRegistro<TRegistro>(vConexao, kSelectEmpresa, Mapa(), Empresa(pCodempresa));
}

bool TTipodoctocontasreceberdavDao::FInsere(const TRegistro &pObj)
{
    static const QString sql = QStringLiteral("Insert Into Tipodoctocontasreceberdav (") + Mapa().ListaCampos() +
        QStringLiteral(")\nValues (") + Mapa().ListaParametros() + QLatin1Char(')');
    return UAcessoParametros::Grava(vConexao, sql, QStringLiteral("inserir"), kClasse, &Mapa(), &pObj);
}

bool TTipodoctocontasreceberdavDao::FUpdate(const TRegistro &pObj)
{
    static const QString sql = QStringLiteral("Update Tipodoctocontasreceberdav Set ") + Mapa().ListaAtribuicoes() +
        QStringLiteral("\n Where CODEMPRESA = :CODEMPRESA");
    return UAcessoParametros::Grava(vConexao, sql, QStringLiteral("atualizar"), kClasse, &Mapa(), &pObj);
}

bool TTipodoctocontasreceberdavDao::FInsereColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FInsere(r); });
}

bool TTipodoctocontasreceberdavDao::FUpdateColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FUpdate(r); });
}

bool TTipodoctocontasreceberdavDao::FDeleta(const QString &pCodempresa)
{
    return UAcessoParametros::Grava(vConexao, kDelete, QStringLiteral("apagar"), kClasse, nullptr, nullptr,
                                    Empresa(pCodempresa));
}

} // namespace UTipodoctocontasreceberdavDao
