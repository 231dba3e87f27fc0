#include "parameters/UParamdavDao.h"
#include "parameters/UParamdav.h"
#include "parameters/UUsuarioalteraprecodav.h"
#include "parameters/UUsuarioalteraprecodavDaoImpl.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using UParamdav::TColParamdav;
using UParamdav::TParamdav;
using UUsuarioalteraprecodavDaoImpl::TUsuarioalteraprecodavDaoImpl;

namespace UParamdavDao {

TParamdavDao::TParamdavDao(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("PARAMDAV"), TParamdav::StaticClass())
{
}

TParamdavDao::~TParamdavDao() = default;

QString TParamdavDao::CondicaoEmpresa(const QString &pCodempresa)
{
    return CondicaoIgual(QStringLiteral("CODEMPRESA"), pCodempresa);
}

void TParamdavDao::AnexaSubTabelas(TParamdav &pParamdav)
{
    const QString empresa = pParamdav.Codempresa();
    if (!vUsuarioalteraprecodavDAO)
        vUsuarioalteraprecodavDAO = std::make_unique<TUsuarioalteraprecodavDaoImpl>(Conexao());
    pParamdav.setUsuarioAlteraPrecoDav(vUsuarioalteraprecodavDAO->FRetornaColecao(empresa));
}

std::shared_ptr<TParamdav> TParamdavDao::FRetorna(const QString &pCodempresa)
{
    auto r = Retorna<TParamdav>(CondicaoEmpresa(pCodempresa));
    if (r)
        AnexaSubTabelas(*r);
    return r;
}

std::unique_ptr<TColParamdav> TParamdavDao::FRetornaColecao()
{
    auto lista = RetornaLista<TColParamdav>();
    if (lista)
        for (const auto &r : *lista)
            AnexaSubTabelas(*r);
    return lista;
}

bool TParamdavDao::FInsere(TParamdav &pObjParamdav)
{
    return Insere(pObjParamdav);
}

bool TParamdavDao::FUpdate(const TParamdav &pObjParamdav)
{
    return Atualiza(pObjParamdav, CondicaoEmpresa(pObjParamdav.Codempresa()));
}

bool TParamdavDao::FDeleta(const QString &pCodempresa)
{
    return Deleta(CondicaoEmpresa(pCodempresa));
}

bool TParamdavDao::FInsereColecao(const TColParamdav &pColParamdav)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    for (const auto &r : pColParamdav)
        if (!r || !FInsere(*r))
            return false;
    transacao.Commit();
    return true;
}

bool TParamdavDao::FUpdateColecao(const TColParamdav &pColParamdav)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    for (const auto &r : pColParamdav)
        if (!r || !FUpdate(*r))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UParamdavDao
