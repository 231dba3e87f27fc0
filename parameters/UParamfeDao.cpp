#include "parameters/UParamfeDao.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UParamfe.h"
#include "platform/db/Db.h"

using UPadraoParametros::TMapaColunas;
using UParamfe::TColParamfe;
using UParamfe::TParamfe;
namespace Acesso = UAcessoParametros;

namespace UParamfeDao {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TParamfe::StaticClass());
        m.Blob("Assinaturacnpjs");
        return m;
    }();
    return mapa;
}

const QString kClasse = QStringLiteral("TParamfeDao");

Acesso::TVinculo Empresa(const QString &pCodempresa)
{
    return [pCodempresa](Db::TQuery &q) { q.ParamByName("CODEMPRESA").setAsString(pCodempresa); };
}

} // namespace

QString TParamfeDao::FRetornaSelect()
{
    static const QString sql = QStringLiteral("Select ") + Mapa().ListaCampos() + QStringLiteral("\n  From PARAMFE");
    return sql;
}

QString TParamfeDao::FRetornaSelectWhere()
{
    return FRetornaSelect() + QStringLiteral("\n Where 1=1 And CODEMPRESA = :CODEMPRESA");
}

QString TParamfeDao::FRetornaInsert()
{
    static const QString sql = QStringLiteral("INSERT INTO PARAMFE (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return sql;
}

QString TParamfeDao::FRetornaUpdate()
{
    static const QString sql = QStringLiteral("UPDATE PARAMFE SET ") +
        Acesso::AtribuicoesExceto(Mapa(), {"Codempresa", "Numeroserie"}) +
        QStringLiteral("\n WHERE CODEMPRESA = :CODEMPRESA");
    return sql;
}

QString TParamfeDao::FRetornaDelete()
{
    return QStringLiteral("DELETE FROM PARAMFE WHERE CODEMPRESA = :CODEMPRESA");
}

std::unique_ptr<TColParamfe> TParamfeDao::FRetornaColecao()
{
    return Acesso::LeColecao<TColParamfe>(vConexao, FRetornaSelect(), Mapa());
}

std::unique_ptr<TParamfe> TParamfeDao::FRetorna(const QString &pCodempresa)
{
    return Acesso::LeRegistro<TParamfe>(vConexao, FRetornaSelectWhere(), Mapa(), Empresa(pCodempresa));
}

bool TParamfeDao::FInsere(const TParamfe &vpObjParamfe)
{
    return Acesso::Grava(vConexao, FRetornaInsert(), QStringLiteral("inserir"), kClasse, &Mapa(), &vpObjParamfe);
}

bool TParamfeDao::FUpdate(const TParamfe &vpObjParamfe)
{
    return Acesso::Grava(vConexao, FRetornaUpdate(), QStringLiteral("atualizar"), kClasse, &Mapa(), &vpObjParamfe);
}

bool TParamfeDao::FDeleta(const QString &pCodempresa)
{
    return Acesso::Grava(vConexao, FRetornaDelete(), QStringLiteral("apagar"), kClasse, nullptr, nullptr,
                         Empresa(pCodempresa));
}

bool TParamfeDao::FInsereColecao(const TColParamfe &vpColeParamfe)
{
    return Acesso::GravaColecao(vConexao, vpColeParamfe, [this](const TParamfe &r) { return FInsere(r); });
}

bool TParamfeDao::FUpdateColecao(const TColParamfe &vpColeParamfe)
{
    return Acesso::GravaColecao(vConexao, vpColeParamfe, [this](const TParamfe &r) { return FUpdate(r); });
}

} // namespace UParamfeDao
