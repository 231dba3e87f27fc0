#include "parameters/UPararentabilidadeDao.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UPararentabilidade.h"

using UAcessoParametros::LeColecao;
using UAcessoParametros::LeRegistro;
using UPadraoParametros::TMapaColunas;
using TLista = UPararentabilidade::TColPararentabilidade;
using TRegistro = UPararentabilidade::TPararentabilidade;

namespace UPararentabilidadeDao {

namespace {

const QString kClasse = QStringLiteral("TPararentabilidadeDao");

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa{TRegistro::StaticClass()};
    return mapa;
}

QString ComCondicao(const QString &pSql, const QString &pCondicao)
{
    return pCondicao.trimmed().isEmpty() ? pSql : pSql + QLatin1Char('\n') + pCondicao;
}

// Every column but ATIVARENTABILIDADE, which this table's writes leave as it is.
void LigaGravados(Db::TQuery &q, const TRegistro &r)
{
    q.ParamByName("CUSTOOPERACIONAL").setAsFloat(r.Custooperacional());
    q.ParamByName("CUSTOSVENDA").setAsFloat(r.Custosvenda());
    q.ParamByName("CUSTOSFINANCEIROS").setAsFloat(r.Custosfinanceiros());
    q.ParamByName("PERCRENTDESEJADO").setAsFloat(r.Percrentdesejado());
    q.ParamByName("TIPOCUSTO").setAsInteger(r.Tipocusto());
    q.ParamByName("EXCLUIRCLIENTES").setAsString(r.Excluirclientes());
    q.ParamByName("EXCLUIRVENDEDORES").setAsString(r.Excluirvendedores());
    q.ParamByName("TIPOCOMISSAO").setAsInteger(r.Tipocomissao());
}

} // namespace

std::unique_ptr<TLista> TPararentabilidadeDao::FRetornaColecao(const QString &pCondicao)
{
    return LeColecao<TLista, TRegistro>(
        vConexao, ComCondicao(QStringLiteral("Select * From Pararentabilidade"), pCondicao), Mapa());
}

std::unique_ptr<TRegistro> TPararentabilidadeDao::FRetorna(const QString &pCondicao)
{
    return LeRegistro<TRegistro>(
        vConexao, ComCondicao(QStringLiteral("Select * From Pararentabilidade Where 1=1"), pCondicao), Mapa());
}

bool TPararentabilidadeDao::FInsere(const TRegistro &pObj)
{
    return UAcessoParametros::Grava(
        vConexao,
        QStringLiteral("Insert Into Pararentabilidade (Pararentabilidade.Custooperacional,\n"
                       "    Pararentabilidade.Custosvenda, Pararentabilidade.Custosfinanceiros,\n"
                       "    Pararentabilidade.Percrentdesejado,\n"
                       "    Pararentabilidade.Tipocusto, Pararentabilidade.Excluirclientes,\n"
                       "    Pararentabilidade.Excluirvendedores, Pararentabilidade.Tipocomissao)\n"
                       "Values (:CUSTOOPERACIONAL, :CUSTOSVENDA, :CUSTOSFINANCEIROS, :PERCRENTDESEJADO, :TIPOCUSTO,\n"
                       "    :EXCLUIRCLIENTES, :EXCLUIRVENDEDORES, :TIPOCOMISSAO)"),
        QStringLiteral("inserir"), kClasse, nullptr, nullptr, [&pObj](Db::TQuery &q) { LigaGravados(q, pObj); });
}

bool TPararentabilidadeDao::FUpdate(const TRegistro &pObj)
{
    return UAcessoParametros::Grava(
        vConexao,
        QStringLiteral("Update Pararentabilidade\n"
                       "   Set Custooperacional = :CUSTOOPERACIONAL, Custosvenda = :CUSTOSVENDA,\n"
                       "       Custosfinanceiros = :CUSTOSFINANCEIROS, Percrentdesejado = :PERCRENTDESEJADO,\n"
                       "       Tipocusto = :TIPOCUSTO, Excluirclientes = :EXCLUIRCLIENTES,\n"
                       "       Excluirvendedores = :EXCLUIRVENDEDORES, Tipocomissao = :TIPOCOMISSAO\n"
                       " Where 1=1"),
        QStringLiteral("atualizar"), kClasse, nullptr, nullptr, [&pObj](Db::TQuery &q) { LigaGravados(q, pObj); });
}

bool TPararentabilidadeDao::FInsereColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FInsere(r); });
}

bool TPararentabilidadeDao::FUpdateColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return FUpdate(r); });
}

bool TPararentabilidadeDao::FDeleta(const QString &pCondicao)
{
    return UAcessoParametros::Grava(vConexao,
                                    ComCondicao(QStringLiteral("Delete From Pararentabilidade Where 1=1"), pCondicao),
                                    QStringLiteral("apagar"), kClasse, nullptr, nullptr);
}

} // namespace UPararentabilidadeDao
