#include "tax/UCst_ipiDaoImpl.h"

using UCst_ipi::TColCst_ipi;
using UCst_ipi::TCst_ipi;

namespace UCst_ipiDaoImpl {

namespace {

const UPadraoParametros::TMapaColunas &Mapa()
{
    static const UPadraoParametros::TMapaColunas mapa(TCst_ipi::StaticClass());
    return mapa;
}

} // namespace

TCst_ipiDaoImpl::TCst_ipiDaoImpl(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("CST_IPI"), QStringLiteral("TCst_ipiDaoImpl"), Mapa(),
              {QStringLiteral("CODCSTIPI")})
{
}

std::unique_ptr<TColCst_ipi> TCst_ipiDaoImpl::FRetornaColecao()
{
    return FTabela.Lista<TColCst_ipi>();
}

std::unique_ptr<TCst_ipi> TCst_ipiDaoImpl::FRetorna(const QString &pCodcstipi)
{
    return FTabela.PorChave<TCst_ipi>({pCodcstipi});
}

bool TCst_ipiDaoImpl::FInsere(const TCst_ipi &pRegistro)
{
    return FTabela.Insere(pRegistro);
}

bool TCst_ipiDaoImpl::FInsereColecao(const TColCst_ipi &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TCst_ipi &r) { return FInsere(r); });
}

bool TCst_ipiDaoImpl::FUpdate(const TCst_ipi &pRegistro)
{
    return FTabela.Atualiza(pRegistro);
}

bool TCst_ipiDaoImpl::FUpdateColecao(const TColCst_ipi &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TCst_ipi &r) { return FUpdate(r); });
}

bool TCst_ipiDaoImpl::FDeleta(const QString &pCodcstipi)
{
    return FTabela.Deleta({pCodcstipi});
}

} // namespace UCst_ipiDaoImpl
