#include "parameters/UCamposobrigatoriosDAO.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UCamposobrigatorios.h"
#include "platform/db/Db.h"

using UCamposobrigatorios::TCamposobrigatorios;
using UCamposobrigatorios::TColCamposobrigatorios;
using UPadraoParametros::TMapaColunas;
namespace Acesso = UAcessoParametros;

namespace UCamposobrigatoriosDAO {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa(TCamposobrigatorios::StaticClass());
    return mapa;
}

const QString kClasse = QStringLiteral("TCamposobrigatoriosDAO");

QString Select()
{
    static const QString sql =
        QStringLiteral("SELECT ") + Mapa().ListaCampos() + QStringLiteral("\nFROM CAMPOSOBRIGATORIOS");
    return sql;
}

} // namespace

std::unique_ptr<TColCamposobrigatorios> TCamposobrigatoriosDAO::RetornaColecao(const QString &pCondicao)
{
    return Acesso::LeColecao<TColCamposobrigatorios>(vConexao, Acesso::ComCondicao(Select(), pCondicao), Mapa());
}

std::unique_ptr<TCamposobrigatorios> TCamposobrigatoriosDAO::Retorna(const QString &pRotina, const QString &pCampo)
{
    auto r = Acesso::LeRegistro<TCamposobrigatorios>(
        vConexao, Select() + QStringLiteral("\nWHERE ROTINA = :ROTINA AND CAMPO = :CAMPO"), Mapa(), [&](Db::TQuery &q) {
            q.ParamByName("ROTINA").setAsString(pRotina);
            q.ParamByName("CAMPO").setAsString(pCampo);
        });
    return r ? std::move(r) : std::make_unique<TCamposobrigatorios>();
}

bool TCamposobrigatoriosDAO::AlteraOuInsere(const TCamposobrigatorios &pCamposobrigatorios)
{
    static const QString sql = QStringLiteral("UPDATE OR INSERT INTO CAMPOSOBRIGATORIOS (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QStringLiteral(")\nMATCHING (ID)");
    return Acesso::Grava(vConexao, sql, QStringLiteral("inserir"), kClasse, &Mapa(), &pCamposobrigatorios);
}

bool TCamposobrigatoriosDAO::InsereColecao(const TColCamposobrigatorios &pColCamposobrigatorios)
{
    return Acesso::GravaColecao(vConexao, pColCamposobrigatorios,
                                [this](const TCamposobrigatorios &r) { return AlteraOuInsere(r); });
}

bool TCamposobrigatoriosDAO::Deleta(int pId)
{
    return Acesso::Grava(vConexao, QStringLiteral("DELETE FROM CAMPOSOBRIGATORIOS\nWHERE ID = :ID"),
                         QStringLiteral("apagar"), kClasse, nullptr, nullptr,
                         [pId](Db::TQuery &q) { q.ParamByName("ID").setAsInteger(pId); });
}

} // namespace UCamposobrigatoriosDAO
