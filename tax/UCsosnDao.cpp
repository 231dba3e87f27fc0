#include "tax/UCsosnDao.h"

using UCsosn::TColCsosn;
using UCsosn::TCsosn;

namespace UCsosnDao {

namespace {

const UPadraoParametros::TMapaColunas &Mapa()
{
    static const UPadraoParametros::TMapaColunas mapa(TCsosn::StaticClass());
    return mapa;
}

} // namespace

TCsosnDao::TCsosnDao(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("CSOSN"), QStringLiteral("TCsosnDao"), Mapa(), {QStringLiteral("CODCSOSN")})
{
}

std::unique_ptr<TColCsosn> TCsosnDao::FRetornaColecao()
{
    return FTabela.Lista<TColCsosn>();
}

std::unique_ptr<TCsosn> TCsosnDao::FRetorna(const QString &pCodcsosn)
{
    return FTabela.PorChave<TCsosn>({pCodcsosn});
}

bool TCsosnDao::FInsere(const TCsosn &pRegistro)
{
    return FTabela.Insere(pRegistro);
}

bool TCsosnDao::FInsereColecao(const TColCsosn &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TCsosn &r) { return FInsere(r); });
}

bool TCsosnDao::FUpdate(const TCsosn &pRegistro)
{
    return FTabela.Atualiza(pRegistro);
}

bool TCsosnDao::FUpdateColecao(const TColCsosn &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TCsosn &r) { return FUpdate(r); });
}

bool TCsosnDao::FDeleta(const QString &pCodcsosn)
{
    return FTabela.Deleta({pCodcsosn});
}

} // namespace UCsosnDao
