#include "parameters/UOrdempesquisaprodutoDaoImpl.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UOrdempesquisaproduto.h"

using UAcessoParametros::LeColecao;
using UAcessoParametros::LeRegistro;
using UPadraoParametros::TMapaColunas;
using TLista = UOrdempesquisaproduto::TColOrdempesquisaproduto;
using TRegistro = UOrdempesquisaproduto::TOrdempesquisaproduto;

namespace UOrdempesquisaprodutoDaoImpl {

namespace {

const QString kClasse = QStringLiteral("TOrdempesquisaprodutoDaoImpl");

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa{TRegistro::StaticClass()};
    return mapa;
}

UAcessoParametros::TLigacao Chave(const QString &pCodempresa, int pCodpesq)
{
    return [pCodempresa, pCodpesq](Db::TQuery &q) {
        q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
        q.ParamByName("CODPESQ").setAsInteger(pCodpesq);
    };
}

} // namespace

std::unique_ptr<TLista> TOrdempesquisaprodutoDaoImpl::FRetornaColecao(const QString &pCodempresa)
{
    return LeColecao<TLista, TRegistro>(
        vConexao,
        QStringLiteral("Select * From Ordempesquisaproduto\n Where CodEmpresa = :CodEmpresa\n Order By OrdemPesq"),
        Mapa(), [pCodempresa](Db::TQuery &q) { q.ParamByName("CodEmpresa").setAsString(pCodempresa); });
}

std::unique_ptr<TRegistro> TOrdempesquisaprodutoDaoImpl::FRetorna(const QString &pCodempresa, int pCodpesq)
{
    return LeRegistro<TRegistro>(vConexao,
                                 QStringLiteral("Select * From Ordempesquisaproduto\n"
                                                " Where CODEMPRESA = :CODEMPRESA And CODPESQ = :CODPESQ\n"
                                                " Order By OrdemPesq"),
                                 Mapa(), Chave(pCodempresa, pCodpesq));
}

bool TOrdempesquisaprodutoDaoImpl::FInsere(const TRegistro &pObj)
{
    static const QString sql = QStringLiteral("Insert Into Ordempesquisaproduto (") + Mapa().ListaCampos() +
        QStringLiteral(")\nValues (") + Mapa().ListaParametros() + QLatin1Char(')');
    return UAcessoParametros::Grava(vConexao, sql, QStringLiteral("inserir"), kClasse, &Mapa(), &pObj);
}

bool TOrdempesquisaprodutoDaoImpl::FUpdate(const TRegistro &pObj)
{
    return UAcessoParametros::Grava(vConexao,
                                    QStringLiteral("Update Ordempesquisaproduto\n"
                                                   "   Set Ordempesq = :Ordempesq, Campopesquisa = :Campopesquisa,\n"
                                                   "       Nomeordempesquisa = :Nomeordempesquisa\n"
                                                   " Where CODEMPRESA = :CODEMPRESA And CODPESQ = :CODPESQ"),
                                    QStringLiteral("atualizar"), kClasse, &Mapa(), &pObj);
}

bool TOrdempesquisaprodutoDaoImpl::FInsereColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FInsere(r); });
}

bool TOrdempesquisaprodutoDaoImpl::FUpdateColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FUpdate(r); });
}

bool TOrdempesquisaprodutoDaoImpl::FDeleta(const QString &pCodempresa, int pCodpesq)
{
    return UAcessoParametros::Grava(
        vConexao,
        QStringLiteral("Delete From Ordempesquisaproduto\n Where CODEMPRESA = :CODEMPRESA And CODPESQ = :CODPESQ"),
        QStringLiteral("apagar"), kClasse, nullptr, nullptr, Chave(pCodempresa, pCodpesq));
}

} // namespace UOrdempesquisaprodutoDaoImpl
