#include "tax/UCstDaoImpl.h"

using UCst::TColCst;
using UCst::TCst;

namespace UCstDaoImpl {

namespace {

const UPadraoParametros::TMapaColunas &Mapa()
{
    static const UPadraoParametros::TMapaColunas mapa(TCst::StaticClass());
    return mapa;
}

} // namespace

TCstDaoImpl::TCstDaoImpl(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("CST"), QStringLiteral("TCstDaoImpl"), Mapa(), {QStringLiteral("CODTRIBUT")})
{
    FTabela.SomenteData({QStringLiteral("VERSION")});
}

std::unique_ptr<TColCst> TCstDaoImpl::FRetornaColecao()
{
    return FTabela.Lista<TColCst>();
}

std::unique_ptr<TCst> TCstDaoImpl::FRetorna(const QString &pCodtribut)
{
    return FTabela.PorChave<TCst>({pCodtribut});
}

bool TCstDaoImpl::FInsere(const TCst &pRegistro)
{
    return FTabela.Insere(pRegistro);
}

bool TCstDaoImpl::FInsereColecao(const TColCst &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TCst &r) { return FInsere(r); });
}

bool TCstDaoImpl::FUpdate(const TCst &pRegistro)
{
    return FTabela.Atualiza(pRegistro);
}

bool TCstDaoImpl::FUpdateColecao(const TColCst &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TCst &r) { return FUpdate(r); });
}

bool TCstDaoImpl::FDeleta(const QString &pCodtribut)
{
    return FTabela.Deleta({pCodtribut});
}

} // namespace UCstDaoImpl
