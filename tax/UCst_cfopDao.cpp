#include "tax/UCst_cfopDao.h"

using UCst_cfop::TColCst_cfop;
using UCst_cfop::TCst_cfop;

namespace UCst_cfopDao {

namespace {

const UPadraoParametros::TMapaColunas &Mapa()
{
    static const UPadraoParametros::TMapaColunas mapa(TCst_cfop::StaticClass());
    return mapa;
}

} // namespace

TCst_cfopDao::TCst_cfopDao(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("CST_CFOP"), QStringLiteral("TCst_cfopDao"), Mapa(),
              {QStringLiteral("CODTRIBUT"), QStringLiteral("CFOP")})
{
}

std::unique_ptr<TColCst_cfop> TCst_cfopDao::FRetornaColecao(const QString &pCondicao)
{
    return FTabela.Lista<TColCst_cfop>(pCondicao.trimmed().isEmpty() ? QString()
                                                                     : QStringLiteral("Where ") + pCondicao);
}

std::unique_ptr<TCst_cfop> TCst_cfopDao::FRetorna(const QString &pCodtribut, const QString &pCfop)
{
    return FTabela.PorChave<TCst_cfop>({pCodtribut, pCfop});
}

std::unique_ptr<TCst_cfop> TCst_cfopDao::FRetorna(const QString &pCodtribut)
{
    return FTabela.Registro<TCst_cfop>(QStringLiteral("WHERE CODTRIBUT = :CODTRIBUT"),
                                       {{QStringLiteral("CODTRIBUT"), pCodtribut}});
}

bool TCst_cfopDao::FInsere(const TCst_cfop &pCst_cfop)
{
    return FTabela.Insere(pCst_cfop);
}

bool TCst_cfopDao::FInsereColecao(const TColCst_cfop &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TCst_cfop &r) { return FInsere(r); });
}

bool TCst_cfopDao::FUpdate(const TCst_cfop &pCst_cfop)
{
    return FTabela.Atualiza(pCst_cfop);
}

bool TCst_cfopDao::FUpdateColecao(const TColCst_cfop &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TCst_cfop &r) { return FUpdate(r); });
}

bool TCst_cfopDao::FDeleta(const QString &pCodtribut, const QString &pCfop)
{
    return FTabela.Deleta({pCodtribut, pCfop});
}

QString TCst_cfopDao::FRetornaCST_CFOP(const QString &pCst, const QString &pCfopCabecalho)
{
    Db::TQuery q(FTabela.Conexao());
    q.SQL().setText(QStringLiteral("SELECT CST_CFOP.CFOP, CFOP.DESCRICAO\n"
                                   "  FROM CST_CFOP\n"
                                   "  JOIN CFOP ON CFOP.CFOP = CST_CFOP.CFOP\n"
                                   " WHERE CST_CFOP.CODTRIBUT = :CODTRIBUT"));
    q.ParamByName("CODTRIBUT").setAsString(pCst);
    q.Open();
    QStringList registrados;
    for (; !q.Eof(); q.Next())
        registrados << q.FieldByName("CFOP").AsString();
    if (registrados.isEmpty())
        return QString();
    for (const QString &cfop : {pCfopCabecalho.mid(0, 4), pCfopCabecalho.mid(5, 4)})
        if (!cfop.isEmpty() && registrados.contains(cfop))
            return cfop;
    return QString();
}

} // namespace UCst_cfopDao
