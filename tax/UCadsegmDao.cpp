#include "tax/UCadsegmDao.h"

using UCadsegm::TCadsegm;
using UCadsegm::TColCadsegm;

namespace UCadsegmDao {

namespace {

const UPadraoParametros::TMapaColunas &Mapa()
{
    static const UPadraoParametros::TMapaColunas mapa(TCadsegm::StaticClass());
    return mapa;
}

} // namespace

TCadsegmDao::TCadsegmDao(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("CADSEGM"), QStringLiteral("TCadsegmDao"), Mapa(),
              {QStringLiteral("CODSEGMENTO")})
{
}

std::unique_ptr<TColCadsegm> TCadsegmDao::FRetornaColecao()
{
    return FTabela.Lista<TColCadsegm>();
}

std::unique_ptr<TCadsegm> TCadsegmDao::FRetorna(const QString &pCodsegmento)
{
    return FTabela.PorChave<TCadsegm>({pCodsegmento});
}

bool TCadsegmDao::FInsere(const TCadsegm &pRegistro)
{
    return FTabela.Insere(pRegistro);
}

bool TCadsegmDao::FInsereColecao(const TColCadsegm &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TCadsegm &r) { return FInsere(r); });
}

bool TCadsegmDao::FUpdate(const TCadsegm &pRegistro)
{
    return FTabela.Atualiza(pRegistro);
}

bool TCadsegmDao::FUpdateColecao(const TColCadsegm &pColecao)
{
    return FTabela.PorItem(pColecao, [this](const TCadsegm &r) { return FUpdate(r); });
}

bool TCadsegmDao::FDeleta(const QString &pCodsegmento)
{
    return FTabela.Deleta({pCodsegmento});
}

} // namespace UCadsegmDao
