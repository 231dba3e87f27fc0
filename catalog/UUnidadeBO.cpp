#include "catalog/UUnidadeBO.h"
#include "catalog/UProdunidDao.h"
#include "foundation/connection/Util.Conexao.h"
#include "platform/db/Db.h"

namespace UUnidadeBO {

TUnidadeBO::TUnidadeBO() = default;
TUnidadeBO::~TUnidadeBO() = default;

TUnidadeBO &TUnidadeBO::getInstancia()
{
    static TUnidadeBO instancia;
    return instancia;
}

// The data-access objects are made on first use, and again when the shared connection was replaced,
// so they never outlive the connection they use.
UProdunidDao::TProdunidDao &TUnidadeBO::ProdunidDao()
{
    Db::TConnection *conexao = Util::Conexao::TConexao::get().getConn();
    if (!FProdunidDao || FProdunidDao->Conexao() != conexao)
        FProdunidDao = std::make_unique<UProdunidDao::TProdunidDao>(conexao);
    return *FProdunidDao;
}

UProdunidDao::TUnidadesDao &TUnidadeBO::UnidadesDao()
{
    Db::TConnection *conexao = Util::Conexao::TConexao::get().getConn();
    if (!FUnidadesDao || FUnidadesDao->Conexao() != conexao)
        FUnidadesDao = std::make_unique<UProdunidDao::TUnidadesDao>(conexao);
    return *FUnidadesDao;
}

std::unique_ptr<UUnidades::TColUnidades> TUnidadeBO::RetornaColecao()
{
    return UnidadesDao().FRetornaColecao();
}

std::unique_ptr<UUnidades::TUnidades> TUnidadeBO::RetornaUnidade(const QString &pUnidade)
{
    return UnidadesDao().FRetorna(pUnidade);
}

bool TUnidadeBO::GravaUnidade(const UUnidades::TUnidades &pUnidades)
{
    return UnidadesDao().FInsere(pUnidades);
}

bool TUnidadeBO::ApagaProdUnid(const QString &pCodProd, const QString &pCodEmp)
{
    return ProdunidDao().FDeletaCompleta(pCodProd, pCodEmp);
}

bool TUnidadeBO::GravaColProdUnid(const UUnidades::TColProdunid &pColProdunid)
{
    return ProdunidDao().FInsereColecao(pColProdunid);
}

std::unique_ptr<UUnidades::TColProdunid> TUnidadeBO::RetornaColProdUnid(const QString &pCodProd)
{
    return ProdunidDao().FRetornaColecao(QStringLiteral("CODPROD = ") + Db::QuoteLiteral(pCodProd));
}

} // namespace UUnidadeBO
