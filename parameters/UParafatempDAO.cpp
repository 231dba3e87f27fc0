#include "parameters/UParafatempDAO.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UParafatemp.h"
#include "platform/db/Db.h"

using UPadraoParametros::TMapaColunas;
using UParafatemp::TColParafatemp;
using UParafatemp::TParafatemp;
namespace Acesso = UAcessoParametros;

namespace UParafatempDAO {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa(TParafatemp::StaticClass());
    return mapa;
}

const QString kClasse = QStringLiteral("TParafatempDAO");

Acesso::TVinculo Empresa(const QString &pCodEmpresa)
{
    return [pCodEmpresa](Db::TQuery &q) { q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa); };
}

} // namespace

QString TParafatempDAO::RetornaSelect()
{
    static const QString sql = QStringLiteral("SELECT ") + Mapa().ListaCampos() + QStringLiteral("\nFROM PARAFATEMP");
    return sql;
}

QString TParafatempDAO::RetornaSelectWhere()
{
    return RetornaSelect() + QStringLiteral("\nWHERE PARAFATEMP.CODEMPRESA = :CODEMPRESA");
}

QString TParafatempDAO::RetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARAFATEMP (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParafatempDAO::RetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE PARAFATEMP\nSET ") +
        Acesso::AtribuicoesExceto(Mapa(), {"Codempresa"}) + QStringLiteral("\nWHERE CODEMPRESA = :CODEMPRESA");
    return sql;
}

QString TParafatempDAO::RetornaDelete()
{
    return QStringLiteral("DELETE FROM PARAFATEMP\nWHERE CODEMPRESA = :CODEMPRESA");
}

std::unique_ptr<TColParafatemp> TParafatempDAO::RetornaColecao(const QString &pCondicao)
{
    return Acesso::LeColecao<TColParafatemp>(vConexao, Acesso::ComCondicao(RetornaSelect(), pCondicao), Mapa());
}

std::unique_ptr<TParafatemp> TParafatempDAO::Retorna(const QString &pCodEmpresa)
{
    auto r = Acesso::LeRegistro<TParafatemp>(vConexao, RetornaSelectWhere(), Mapa(), Empresa(pCodEmpresa));
    return r ? std::move(r) : std::make_unique<TParafatemp>();
}

bool TParafatempDAO::Insere(const TParafatemp &pParafatemp)
{
    return Acesso::Grava(vConexao, RetornaInsert(), QStringLiteral("inserir"), kClasse, &Mapa(), &pParafatemp);
}

bool TParafatempDAO::Update(const TParafatemp &pParafatemp)
{
    return Acesso::Grava(vConexao, RetornaUpdate(), QStringLiteral("atualizar"), kClasse, &Mapa(), &pParafatemp);
}

bool TParafatempDAO::Deleta(const QString &pCodEmpresa)
{
    return Acesso::Grava(vConexao, RetornaDelete(), QStringLiteral("apagar"), kClasse, nullptr, nullptr,
                         Empresa(pCodEmpresa));
}

bool TParafatempDAO::InsereColecao(const TColParafatemp &pParafatemp)
{
    return Acesso::GravaColecao(vConexao, pParafatemp, [this](const TParafatemp &r) { return Insere(r); });
}

bool TParafatempDAO::UpdateColecao(const TColParafatemp &pParafatemp)
{
    return Acesso::GravaColecao(vConexao, pParafatemp, [this](const TParafatemp &r) { return Update(r); });
}

} // namespace UParafatempDAO
