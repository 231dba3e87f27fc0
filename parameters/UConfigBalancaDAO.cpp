#include "parameters/UConfigBalancaDAO.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "parameters/UConfigBalanca.h"
#include "parameters/UPadraoParametros.h"
#include "platform/db/Db.h"
#include "platform/rtl/SysUtils.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UConfigBalanca::TColConfigBalanca;
using UConfigBalanca::TConfigBalanca;

namespace UConfigBalancaDAO {

namespace {

QString CondicaoEmpresa(const QString &pCodEmpresa)
{
    return QStringLiteral("Where ") +
        UGenericDAO::TGenericDAO::CondicaoIgual(QStringLiteral("Codempresa"), pCodEmpresa);
}

} // namespace

TConfigBalancaDAO::TConfigBalancaDAO(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("CONFIGBALANCA"), TConfigBalanca::StaticClass())
{
}

void TConfigBalancaDAO::PreencheEnumeracoes(Db::TQuery &pQry, const TConfigBalanca &pObj)
{
    if (auto *p = pQry.Params().FindParam(u"MARCA"))
        p->setAsString(UEnumerations::RetornaTextoMarcaBalanca(pObj.Marca()));
    if (auto *p = pQry.Params().FindParam(u"PARIDADE"))
        p->setAsString(UEnumerations::RetornaTextoParidadeBalanca(pObj.Paridade()));
    if (auto *p = pQry.Params().FindParam(u"CONTROLEFLUXO"))
        p->setAsString(UEnumerations::RetornaTextoControleFluxoBalanca(pObj.ControleFluxo()));
}

bool TConfigBalancaDAO::PreencheParametros(Db::TQuery &pQry, const Rtl::TPersistent &pObjeto)
{
    const bool r = TGenericDAO::PreencheParametros(pQry, pObjeto);
    if (const auto *balanca = dynamic_cast<const TConfigBalanca *>(&pObjeto))
        PreencheEnumeracoes(pQry, *balanca);
    return r;
}

std::shared_ptr<TConfigBalanca> TConfigBalancaDAO::Retorna(const QString &pCondicao)
{
    return TGenericDAO::Retorna<TConfigBalanca>(pCondicao);
}

std::unique_ptr<TColConfigBalanca> TConfigBalancaDAO::RetornaLista(const QString &pCondicao)
{
    return TGenericDAO::RetornaLista<TColConfigBalanca>(pCondicao);
}

std::shared_ptr<TConfigBalanca> TConfigBalancaDAO::RetornaPorEmpresa(const QString &pCodEmpresa)
{
    if (Rtl::Trim(pCodEmpresa).isEmpty())
        return nullptr;
    return Retorna(CondicaoEmpresa(pCodEmpresa));
}

bool TConfigBalancaDAO::Insere(TConfigBalanca &pObj)
{
    return TGenericDAO::Insere(pObj);
}

bool TConfigBalancaDAO::InsereLista(const TColConfigBalanca &pLista)
{
    return TGenericDAO::InsereLista(pLista);
}

bool TConfigBalancaDAO::Atualiza(const TConfigBalanca &pObj, const QString &pCondicao)
{
    return TGenericDAO::Atualiza(pObj, pCondicao);
}

bool TConfigBalancaDAO::InsereUpdate(const TConfigBalanca &pObj)
{
    TQueryBdeDbExpress q(Conexao());
    q.SQL().setText(QStringLiteral(
        "Update Or Insert Into Configbalanca (Codempresa, Marca, Porta, Paridade, Controlefluxo, Bitsdedados,\n"
        "    Bitsporsegundo, Bitsparada, Posicaoinicial, Quantidadedigitos, Quantidadedecimais,\n"
        "    Solicitarconfirmacaopesagem)\n"
        "Values (:Codempresa, :Marca, :Porta, :Paridade, :Controlefluxo, :Bitsdedados, :Bitsporsegundo, :Bitsparada,\n"
        "    :Posicaoinicial, :Quantidadedigitos, :Quantidadedecimais, :Solicitarconfirmacaopesagem)\n"
        "Matching (Codempresa)"));
    q.ParamByName("Codempresa").setAsString(pObj.CodEmpresa());
    q.ParamByName("Porta").setAsString(pObj.Porta());
    PreencheEnumeracoes(q.DataSet(), pObj);
    q.ParamByName("Bitsdedados").setAsInteger(pObj.BitsDeDados());
    q.ParamByName("Bitsporsegundo").setAsInteger(pObj.BitsPorSegundo());
    q.ParamByName("Bitsparada").setAsFloat(pObj.BitsParada());
    q.ParamByName("Posicaoinicial").setAsInteger(pObj.PosicaoInicial());
    q.ParamByName("Quantidadedigitos").setAsInteger(pObj.QuantidadeDigitos());
    q.ParamByName("Quantidadedecimais").setAsInteger(pObj.QuantidadeDecimais());
    q.ParamByName("Solicitarconfirmacaopesagem").setAsInteger(pObj.SolicitarConfirmacaoPesagem() ? 1 : 0);
    try {
        q.ExecSql();
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(QStringLiteral("inserir"), QStringLiteral("TConfigBalancaDAO"), e);
    }
    return q.RowsAffected() > 0;
}

bool TConfigBalancaDAO::Deleta(const QString &pCondicao)
{
    return TGenericDAO::Deleta(pCondicao);
}

bool TConfigBalancaDAO::DeletaPorEmpresa(const QString &pCodEmpresa)
{
    if (Rtl::Trim(pCodEmpresa).isEmpty())
        return false;
    return Deleta(CondicaoEmpresa(pCodEmpresa));
}

} // namespace UConfigBalancaDAO
