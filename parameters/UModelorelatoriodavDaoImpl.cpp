#include "parameters/UModelorelatoriodavDaoImpl.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UModelorelatoriodav.h"

using UAcessoParametros::LeColecao;
using UAcessoParametros::LeRegistro;
using UPadraoParametros::TMapaColunas;
using TLista = UModelorelatoriodav::TColModelorelatoriodav;
using TRegistro = UModelorelatoriodav::TModelorelatoriodav;

namespace UModelorelatoriodavDaoImpl {

namespace {

const QString kSelect = QStringLiteral("Select Modelorelatoriodav.Codempresa, Modelorelatoriodav.Nomemodelorelatorio\n"
                                       "  From Modelorelatoriodav\n"
                                       " Where CODEMPRESA = :CODEMPRESA");
const QString kClasse = QStringLiteral("TModelorelatoriodavDaoImpl");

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

std::unique_ptr<TLista> TModelorelatoriodavDaoImpl::FRetornaColecao(const QString &pCodempresa)
{
    return LeColecao<TLista, TRegistro>(vConexao, kSelect, Mapa(), Empresa(pCodempresa));
}

std::unique_ptr<TRegistro> TModelorelatoriodavDaoImpl::FRetorna(const QString &pCodempresa)
{
    return LeRegistro<TRegistro>(vConexao, kSelect, Mapa(), Empresa(pCodempresa));
}

bool TModelorelatoriodavDaoImpl::FInsere(const TRegistro &pObj)
{
    return UAcessoParametros::Grava(vConexao,
                                    QStringLiteral("Insert Into Modelorelatoriodav (Modelorelatoriodav.Codempresa, "
                                                   "Modelorelatoriodav.Nomemodelorelatorio)\n"
                                                   "Values (:Codempresa, :Nomemodelorelatorio)"),
                                    QStringLiteral("inserir"), kClasse, &Mapa(), &pObj);
}

bool TModelorelatoriodavDaoImpl::FUpdate(const TRegistro &pObj)
{
    // Both key columns in the WHERE: saving one model must not rename the company's other models.
    return UAcessoParametros::Grava(vConexao,
                                    QStringLiteral("Update Modelorelatoriodav\n"
                                                   "   Set Nomemodelorelatorio = :Nomemodelorelatorio\n"
                                                   " Where CODEMPRESA = :CODEMPRESA\n"
                                                   "   And NOMEMODELORELATORIO = :Nomemodelorelatorio"),
                                    QStringLiteral("atualizar"), kClasse, &Mapa(), &pObj);
}

bool TModelorelatoriodavDaoImpl::FInsereColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FInsere(r); });
}

bool TModelorelatoriodavDaoImpl::FUpdateColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FUpdate(r); });
}

bool TModelorelatoriodavDaoImpl::FDeleta(const QString &pCodempresa)
{
    return UAcessoParametros::Grava(vConexao,
                                    QStringLiteral("Delete From Modelorelatoriodav Where CODEMPRESA = :CODEMPRESA"),
                                    QStringLiteral("apagar"), kClasse, nullptr, nullptr, Empresa(pCodempresa));
}

} // namespace UModelorelatoriodavDaoImpl
