#include "parameters/UFormapagtodavDaoImpl.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UFormapagtodav.h"

using UAcessoParametros::LeColecao;
using UAcessoParametros::LeRegistro;
using UPadraoParametros::TMapaColunas;
using TLista = UFormapagtodav::TColFormapagtodav;
using TRegistro = UFormapagtodav::TFormapagtodav;

namespace UFormapagtodavDaoImpl {

namespace {

const QString kSelect = QStringLiteral("Select * From Formapagtodav");
const QString kSelectEmpresa = kSelect + QStringLiteral(" Where CODEMPRESA = :CODEMPRESA");
const QString kDelete = QStringLiteral("Delete From Formapagtodav Where CODEMPRESA = :CODEMPRESA");
const QString kClasse = QStringLiteral("TFormapagtodavDaoImpl");

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TRegistro::StaticClass());
        m.Opcionais({"CarteiraDigital"});
        return m;
    }();
    return mapa;
}

UAcessoParametros::TLigacao Empresa(const QString &pCodempresa)
{
    return [pCodempresa](Db::TQuery &q) { q.ParamByName("CODEMPRESA").setAsString(pCodempresa); };
}

} // namespace

std::unique_ptr<TLista> TFormapagtodavDaoImpl::FRetornaColecao()
{
    return LeColecao<TLista, TRegistro>(vConexao, kSelect, Mapa());
}

std::unique_ptr<TRegistro> TFormapagtodavDaoImpl::FRetorna(const QString &pCodempresa)
{
    return LeRegistro<TRegistro>(vConexao, kSelectEmpresa, Mapa(), Empresa(pCodempresa));
}

bool TFormapagtodavDaoImpl::FInsere(const TRegistro &pObj)
{
    static const QString sql = QStringLiteral("Insert Into Formapagtodav (") + Mapa().ListaCampos() +
        QStringLiteral(")\nValues (") + Mapa().ListaParametros() + QLatin1Char(')');
    return UAcessoParametros::Grava(vConexao, sql, QStringLiteral("inserir"), kClasse, &Mapa(), &pObj);
}

bool TFormapagtodavDaoImpl::FUpdate(const TRegistro &pObj)
{
    static const QString sql = QStringLiteral("Update Formapagtodav Set ") + Mapa().ListaAtribuicoes() +
        QStringLiteral("\n Where CODEMPRESA = :CODEMPRESA");
    return UAcessoParametros::Grava(vConexao, sql, QStringLiteral("atualizar"), kClasse, &Mapa(), &pObj);
}

bool TFormapagtodavDaoImpl::FInsereColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FInsere(r); });
}

bool TFormapagtodavDaoImpl::FUpdateColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FUpdate(r); });
}

bool TFormapagtodavDaoImpl::FDeleta(const QString &pCodempresa)
{
    return UAcessoParametros::Grava(vConexao, kDelete, QStringLiteral("apagar"), kClasse, nullptr, nullptr,
                                    Empresa(pCodempresa));
}

} // namespace UFormapagtodavDaoImpl
