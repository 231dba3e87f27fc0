#include "parameters/UPrazoscontraentregaDao.h"
#include "foundation/data/UGenericDAO.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UPrazoscontraentrega.h"
#include "platform/rtl/SysUtils.h"

using UAcessoParametros::LeColecao;
using UAcessoParametros::LeRegistro;
using UPadraoParametros::TMapaColunas;
using TLista = UPrazoscontraentrega::TColPrazoscontraentrega;
using TRegistro = UPrazoscontraentrega::TPrazoscontraentrega;

namespace UPrazoscontraentregaDao {

namespace {

const QString kClasse = QStringLiteral("TPrazoscontraentregaDao");
const QString kChave = QStringLiteral(" Where CODEMPRESA = :CODEMPRESA And CODPRAZO = :CODPRAZO");

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa{TRegistro::StaticClass()};
    return mapa;
}

UAcessoParametros::TLigacao Chave(const QString &pCodempresa, const QString &pCodprazo)
{
    return [pCodempresa, pCodprazo](Db::TQuery &q) {
        q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
        q.ParamByName("CODPRAZO").setAsString(pCodprazo);
    };
}

} // namespace

std::unique_ptr<TLista> TPrazoscontraentregaDao::RetornaColecao(const QString &pCondicao)
{
    QString sql = QStringLiteral("Select * From Prazoscontraentrega");
    if (!pCondicao.trimmed().isEmpty())
        sql += QLatin1Char('\n') + pCondicao;
    return LeColecao<TLista, TRegistro>(vConexao, sql, Mapa());
}

std::unique_ptr<TLista> TPrazoscontraentregaDao::RetornaColecaoPorEmpresa(const QString &pCodempresa)
{
    if (Rtl::Trim(pCodempresa).isEmpty())
        return nullptr;
    return RetornaColecao(QStringLiteral("Where ") +
                          UGenericDAO::TGenericDAO::CondicaoIgual(QStringLiteral("Codempresa"), pCodempresa) +
                          QStringLiteral(" Order By 1,2"));
}

std::unique_ptr<TRegistro> TPrazoscontraentregaDao::Retorna(const QString &pCodempresa, const QString &pCodprazo)
{
    return LeRegistro<TRegistro>(vConexao, QStringLiteral("Select * From Prazoscontraentrega") + kChave, Mapa(),
                                 Chave(pCodempresa, pCodprazo));
}

bool TPrazoscontraentregaDao::Insere(const TRegistro &pObj)
{
    return UAcessoParametros::Grava(vConexao,
                                    QStringLiteral("Insert Into Prazoscontraentrega (Prazoscontraentrega.Codempresa, "
                                                   "Prazoscontraentrega.Codprazo)\n"
                                                   "Values (:CODEMPRESA, :CODPRAZO)"),
                                    QStringLiteral("inserir"), kClasse, &Mapa(), &pObj);
}

bool TPrazoscontraentregaDao::Update(const TRegistro &pObj)
{
    return UAcessoParametros::Grava(
        vConexao,
        QStringLiteral("Update Prazoscontraentrega Set Codempresa = :CODEMPRESA, Codprazo = :CODPRAZO") + kChave,
        QStringLiteral("atualizar"), kClasse, &Mapa(), &pObj);
}

bool TPrazoscontraentregaDao::InsereColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return Insere(r); });
}

bool TPrazoscontraentregaDao::UpdateColecao(const TLista &pCol)
{
    return UAcessoParametros::GravaColecao(vConexao, pCol, [this](const TRegistro &r) { return Update(r); });
}

bool TPrazoscontraentregaDao::Deleta(const QString &pCodempresa, const QString &pCodprazo)
{
    return UAcessoParametros::Grava(vConexao, QStringLiteral("Delete From Prazoscontraentrega") + kChave,
                                    QStringLiteral("apagar"), kClasse, nullptr, nullptr, Chave(pCodempresa, pCodprazo));
}

bool TPrazoscontraentregaDao::DeletaPorEmpresa(const QString &pCodempresa)
{
    return UAcessoParametros::Grava(
        vConexao, QStringLiteral("Delete From Prazoscontraentrega Where Codempresa = :Codempresa"),
        QStringLiteral("apagar"), kClasse, nullptr, nullptr,
        [pCodempresa](Db::TQuery &q) { q.ParamByName("Codempresa").setAsString(pCodempresa); });
}

} // namespace UPrazoscontraentregaDao
