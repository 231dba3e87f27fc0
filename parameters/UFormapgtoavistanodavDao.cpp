#include "parameters/UFormapgtoavistanodavDao.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UFormapgtoavistanodav.h"

using UAcessoParametros::LeColecao;
using UAcessoParametros::LeRegistro;
using UPadraoParametros::TMapaColunas;
using TLista = UFormapgtoavistanodav::TColFormapgtoavistanodav;
using TRegistro = UFormapgtoavistanodav::TFormapgtoavistanodav;

namespace UFormapgtoavistanodavDao {

namespace {

const QString kSelect = QStringLiteral("Select * From Formapgtoavistanodav");
const QString kSelectEmpresa = kSelect + QStringLiteral(" Where CODEMPRESA = :CODEMPRESA");
const QString kDelete = QStringLiteral("Delete From Formapgtoavistanodav Where CODEMPRESA = :CODEMPRESA");
const QString kClasse = QStringLiteral("TFormapgtoavistanodavDao");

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

std::unique_ptr<TLista> TFormapgtoavistanodavDao::FRetornaColecao()
{
    return LeColecao<TLista, TRegistro>(vConexao, kSelect, Mapa());
}

std::unique_ptr<TRegistro> TFormapgtoavistanodavDao::FRetorna(const QString &pCodempresa)
{
    return LeRegistro<TRegistro>(vConexao, kSelectEmpresa, Mapa(), Empresa(pCodempresa));
}

bool TFormapgtoavistanodavDao::FInsere(const TRegistro &pObj)
{
    static const QString sql = QStringLiteral("Insert Into Formapgtoavistanodav (") + Mapa().ListaCampos() +
        QStringLiteral(")\nValues (") + Mapa().ListaParametros() + QLatin1Char(')');
    return UAcessoParametros::Grava(vConexao, sql, QStringLiteral("inserir"), kClasse, &Mapa(), &pObj);
}

bool TFormapgtoavistanodavDao::FUpdate(const TRegistro &pObj)
{
    static const QString sql = QStringLiteral("Update Formapgtoavistanodav Set ") + Mapa().ListaAtribuicoes() +
        QStringLiteral("\n Where CODEMPRESA = :CODEMPRESA");
    return UAcessoParametros::Grava(vConexao, sql, QStringLiteral("atualizar"), kClasse, &Mapa(), &pObj);
}

bool TFormapgtoavistanodavDao::FInsereColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FInsere(r); });
}

bool TFormapgtoavistanodavDao::FUpdateColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FUpdate(r); });
}

bool TFormapgtoavistanodavDao::FDeleta(const QString &pCodempresa)
{
    return UAcessoParametros::Grava(vConexao, kDelete, QStringLiteral("apagar"), kClasse, nullptr, nullptr,
                                    Empresa(pCodempresa));
}

} // namespace UFormapgtoavistanodavDao
