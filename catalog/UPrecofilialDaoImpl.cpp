#include "catalog/UPrecofilialDaoImpl.h"

using UPrecofilial::TColPrecofilial;
using UPrecofilial::TPrecofilial;

namespace UPrecofilialDaoImpl {

namespace {

const UPadraoParametros::TMapaColunas &Mapa()
{
    static const UPadraoParametros::TMapaColunas mapa(TPrecofilial::StaticClass());
    return mapa;
}

} // namespace

TPrecofilialDaoImpl::TPrecofilialDaoImpl(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("PRECOFILIAL"), QStringLiteral("TPrecofilialDaoImpl"), Mapa(),
              {QStringLiteral("CODEMPRESA"), QStringLiteral("CODPROD")})
{
}

std::unique_ptr<TColPrecofilial> TPrecofilialDaoImpl::FRetornaColecao(const QString &VfCondicao)
{
    return FTabela.Lista<TColPrecofilial>(VfCondicao);
}

std::unique_ptr<TPrecofilial> TPrecofilialDaoImpl::FRetorna(const QString &pCodempresa, const QString &pCodprod)
{
    return FTabela.PorChave<TPrecofilial>({pCodempresa, pCodprod});
}

bool TPrecofilialDaoImpl::FInsere(const TPrecofilial &pPrecofilial)
{
    return FTabela.Insere(pPrecofilial);
}

bool TPrecofilialDaoImpl::FUpdate(const TPrecofilial &pPrecofilial)
{
    return FTabela.Atualiza(pPrecofilial);
}

bool TPrecofilialDaoImpl::FUpdateInsert(const TPrecofilial &pPrecofilial)
{
    return FTabela.AtualizaOuInsere(pPrecofilial, QStringLiteral("inserir"));
}

bool TPrecofilialDaoImpl::FDeleta(const QString &pCodempresa, const QString &pCodprod)
{
    return FTabela.Deleta({pCodempresa, pCodprod});
}

bool TPrecofilialDaoImpl::FInsereColecao(const TColPrecofilial &pPrecofilial)
{
    return FTabela.PorItem(pPrecofilial, [this](const TPrecofilial &r) { return FInsere(r); });
}

bool TPrecofilialDaoImpl::FUpdateColecao(const TColPrecofilial &pPrecofilial)
{
    return FTabela.PorItem(pPrecofilial, [this](const TPrecofilial &r) { return FUpdate(r); });
}

bool TPrecofilialDaoImpl::FUpdateOrInsertColecao(const TColPrecofilial &pPrecofilial)
{
    return FTabela.PorItem(pPrecofilial, [this](const TPrecofilial &r) { return FUpdateInsert(r); });
}

} // namespace UPrecofilialDaoImpl
