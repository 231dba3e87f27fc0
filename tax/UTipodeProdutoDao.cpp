#include "tax/UTipodeProdutoDao.h"

using UTipodeProduto::TColTipodeProduto;
using UTipodeProduto::TTipodeProduto;

namespace UTipodeProdutoDao {

namespace {

const UPadraoParametros::TMapaColunas &Mapa()
{
    static const UPadraoParametros::TMapaColunas mapa(TTipodeProduto::StaticClass());
    return mapa;
}

} // namespace

TTipodeProdutoDao::TTipodeProdutoDao(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("TIPODEPRODUTO"), QStringLiteral("TTipodeProdutoDao"), Mapa(),
              {QStringLiteral("CODTIPOPRODUTO")})
{
}

std::unique_ptr<TColTipodeProduto> TTipodeProdutoDao::FRetornaColecao(const QString &pCondicao)
{
    return FTabela.Lista<TColTipodeProduto>(pCondicao.trimmed().isEmpty() ? QString()
                                                                          : QStringLiteral("WHERE ") + pCondicao);
}

std::unique_ptr<TTipodeProduto> TTipodeProdutoDao::FRetorna(const QString &pCodTipoProduto)
{
    return FTabela.PorChave<TTipodeProduto>({pCodTipoProduto});
}

bool TTipodeProdutoDao::FInsere(const TTipodeProduto &pRegistro)
{
    return FTabela.Insere(pRegistro);
}

bool TTipodeProdutoDao::FInsereColecao(const TColTipodeProduto &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TTipodeProduto &r) { return FInsere(r); });
}

bool TTipodeProdutoDao::FUpdate(const TTipodeProduto &pRegistro)
{
    return FTabela.Atualiza(pRegistro);
}

bool TTipodeProdutoDao::FUpdateColecao(const TColTipodeProduto &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TTipodeProduto &r) { return FUpdate(r); });
}

bool TTipodeProdutoDao::FDeleta(const QString &pCodTipoProduto)
{
    return FTabela.Deleta({pCodTipoProduto});
}

} // namespace UTipodeProdutoDao
