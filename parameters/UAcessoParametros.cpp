#include "parameters/UAcessoParametros.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "platform/db/Db.h"
#include <QStringList>
#include <cstring>

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;

namespace UAcessoParametros {

bool Le(Db::TConnection *pConexao, const QString &pSql, const TMapaColunas &pMapa, const TVinculo &pVinculo,
        const std::function<Rtl::TPersistent &()> &pNovo, bool pSoPrimeira)
{
    TQueryBdeDbExpress q(pConexao);
    q.SQL().setText(pSql);
    if (pVinculo)
        pVinculo(q.DataSet());
    q.Open();
    if (q.IsEmpty())
        return false;
    for (; !q.Eof(); q.Next()) {
        pMapa.Le(q.DataSet(), pNovo());
        if (pSoPrimeira)
            break;
    }
    return true;
}

bool Grava(Db::TConnection *pConexao, const QString &pSql, const QString &pAcao, const QString &pClasse,
           const TMapaColunas *pMapa, const Rtl::TPersistent *pRegistro, const TVinculo &pVinculo)
{
    return UPadraoParametros::Executa(pConexao, pSql, pAcao, pClasse, pMapa, pRegistro, pVinculo, true);
}

QString ComCondicao(const QString &pSql, const QString &pCondicao)
{
    return UPadraoParametros::ComCondicao(pSql, pCondicao);
}

namespace {

QString ListaExceto(const TMapaColunas &pMapa, std::initializer_list<const char *> pExceto,
                    QString (*pItem)(const UPadraoParametros::TColuna &))
{
    QStringList partes;
    for (const auto &c : pMapa.Colunas()) {
        bool fora = false;
        for (const char *nome : pExceto)
            fora = fora || std::strcmp(c.Prop->Name, nome) == 0;
        if (!fora)
            partes << pItem(c);
    }
    return partes.join(QStringLiteral(", "));
}

} // namespace

QString AtribuicoesExceto(const TMapaColunas &pMapa, std::initializer_list<const char *> pExceto)
{
    return ListaExceto(pMapa, pExceto, [](const UPadraoParametros::TColuna &c) {
        return c.Campo + QStringLiteral(" = :") + c.Parametro;
    });
}

QString CamposExceto(const TMapaColunas &pMapa, std::initializer_list<const char *> pExceto)
{
    return ListaExceto(pMapa, pExceto, [](const UPadraoParametros::TColuna &c) { return c.Campo; });
}

QString ParametrosExceto(const TMapaColunas &pMapa, std::initializer_list<const char *> pExceto)
{
    return ListaExceto(pMapa, pExceto,
                       [](const UPadraoParametros::TColuna &c) { return QLatin1Char(':') + c.Parametro; });
}

TTabelaPorEmpresa::TTabelaPorEmpresa(const QString &pTabela, const QString &pClasse, const TMapaColunas &pMapa)
    : FMapa(pMapa), FClasse(pClasse), FSelect(QStringLiteral("Select * From ") + pTabela),
      FSelectEmpresa(FSelect + QStringLiteral(" Where CODEMPRESA = :CODEMPRESA")),
      FInsert(QStringLiteral("Insert Into ") + pTabela + QStringLiteral(" (") + pMapa.ListaCampos() +
              QStringLiteral(")\nValues (") + pMapa.ListaParametros() + QLatin1Char(')')),
      FUpdate(QStringLiteral("Update ") + pTabela + QStringLiteral(" Set ") + pMapa.ListaAtribuicoes() +
              QStringLiteral("\n Where CODEMPRESA = :CODEMPRESA")),
      FDelete(QStringLiteral("Delete From ") + pTabela + QStringLiteral(" Where CODEMPRESA = :CODEMPRESA"))
{
}

TVinculo TTabelaPorEmpresa::Empresa(const QString &pCodempresa)
{
    return [pCodempresa](Db::TQuery &q) { q.ParamByName("CODEMPRESA").setAsString(pCodempresa); };
}

bool TTabelaPorEmpresa::Insere(Db::TConnection *pConexao, const Rtl::TPersistent &pRegistro) const
{
    return Grava(pConexao, FInsert, QStringLiteral("inserir"), FClasse, &FMapa, &pRegistro);
}

bool TTabelaPorEmpresa::Atualiza(Db::TConnection *pConexao, const Rtl::TPersistent &pRegistro) const
{
    return Grava(pConexao, FUpdate, QStringLiteral("atualizar"), FClasse, &FMapa, &pRegistro);
}

bool TTabelaPorEmpresa::Deleta(Db::TConnection *pConexao, const QString &pCodempresa) const
{
    return Grava(pConexao, FDelete, QStringLiteral("apagar"), FClasse, nullptr, nullptr, Empresa(pCodempresa));
}

} // namespace UAcessoParametros
