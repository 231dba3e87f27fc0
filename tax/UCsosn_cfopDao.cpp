#include "tax/UCsosn_cfopDao.h"

using UCsosn_cfop::TColCsosn_cfop;
using UCsosn_cfop::TCsosn_cfop;

namespace UCsosn_cfopDao {

namespace {

const UPadraoParametros::TMapaColunas &Mapa()
{
    static const UPadraoParametros::TMapaColunas mapa(TCsosn_cfop::StaticClass());
    return mapa;
}

} // namespace

TCsosn_cfopDAO::TCsosn_cfopDAO(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("CSOSN_CFOP"), QStringLiteral("TCsosn_cfopDAO"), Mapa(),
              {QStringLiteral("CSOSN"), QStringLiteral("CFOP")})
{
}

std::unique_ptr<TColCsosn_cfop> TCsosn_cfopDAO::RetornaColecao(const QString &pCondicao)
{
    QString condicao = pCondicao.trimmed();
    if (!condicao.isEmpty() && !condicao.contains(QLatin1String("WHERE"), Qt::CaseInsensitive))
        condicao = QStringLiteral("WHERE ") + condicao;
    return FTabela.Lista<TColCsosn_cfop>(condicao);
}

std::unique_ptr<TCsosn_cfop> TCsosn_cfopDAO::Retorna(const QString &pCsosn, const QString &pCfop)
{
    return FTabela.PorChave<TCsosn_cfop>({pCsosn, pCfop});
}

bool TCsosn_cfopDAO::Insere(const TCsosn_cfop &pCsosn_cfop)
{
    return FTabela.Insere(pCsosn_cfop);
}

bool TCsosn_cfopDAO::InsereColecao(const TColCsosn_cfop &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TCsosn_cfop &r) { return Insere(r); });
}

bool TCsosn_cfopDAO::Update(const TCsosn_cfop &pCsosn_cfop)
{
    return FTabela.Atualiza(pCsosn_cfop);
}

bool TCsosn_cfopDAO::UpdateColecao(const TColCsosn_cfop &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TCsosn_cfop &r) { return Update(r); });
}

bool TCsosn_cfopDAO::Deleta(const QString &pCsosn, const QString &pCfop)
{
    return FTabela.Deleta({pCsosn, pCfop});
}

} // namespace UCsosn_cfopDao
