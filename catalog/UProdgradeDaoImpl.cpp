#include "catalog/UProdgradeDaoImpl.h"
#include "platform/db/Transaction.h"

using UProdgrade::TColProdgrade;
using UProdgrade::TProdgrade;

namespace UProdgradeDaoImpl {

namespace {

const UPadraoParametros::TMapaColunas &Mapa()
{
    static const UPadraoParametros::TMapaColunas mapa(TProdgrade::StaticClass());
    return mapa;
}

} // namespace

TProdgradeDaoImpl::TProdgradeDaoImpl(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("PRODGRADE"), QStringLiteral("TProdgradeDaoImpl"), Mapa(),
              {QStringLiteral("CODPROD"), QStringLiteral("CODGRADE")})
{
}

std::unique_ptr<TColProdgrade> TProdgradeDaoImpl::FRetornaColecao(const QString &pCondicao)
{
    return FTabela.Lista<TColProdgrade>(pCondicao.trimmed().isEmpty() ? QString()
                                                                      : QStringLiteral(" WHERE ") + pCondicao);
}

std::unique_ptr<TProdgrade> TProdgradeDaoImpl::FRetorna(const QString &pCodprod, const QString &pCodgrade)
{
    return FTabela.PorChave<TProdgrade>({pCodprod, pCodgrade});
}

std::unique_ptr<TProdgrade> TProdgradeDaoImpl::FRetorna(const QString &pCodBarra)
{
    return FTabela.Registro<TProdgrade>(QStringLiteral("WHERE CODBARRA = :CODBARRA"),
                                        {{QStringLiteral("CODBARRA"), pCodBarra}});
}

bool TProdgradeDaoImpl::FInsere(const TProdgrade &pProdgrade)
{
    return FTabela.Insere(pProdgrade);
}

bool TProdgradeDaoImpl::FUpdate(const TProdgrade &pProdgrade)
{
    return FTabela.Atualiza(pProdgrade);
}

bool TProdgradeDaoImpl::UpdateInsere(const TProdgrade &pProdgrade)
{
    return FTabela.AtualizaOuInsere(pProdgrade, QStringLiteral("inserir/alterar"));
}

bool TProdgradeDaoImpl::FDeleta(const QString &pCodprod, const QString &pCodgrade)
{
    return FTabela.Deleta({pCodprod, pCodgrade});
}

bool TProdgradeDaoImpl::DeletaGeral(const QString &pCodprod)
{
    Db::TQuery q(FTabela.Conexao());
    q.SQL().setText(QStringLiteral("DELETE FROM PRODGRADE WHERE CODPROD = :CODPROD"));
    q.ParamByName("CODPROD").setAsString(pCodprod);
    try {
        q.ExecSQL();
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(QStringLiteral("apagar"), FTabela.Classe(), e);
    }
    return q.RowsAffected() > 0;
}

bool TProdgradeDaoImpl::Substitui(const TProdgrade &pProdgrade)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(FTabela.Conexao()));
    FDeleta(pProdgrade.Codprod(), pProdgrade.Codgrade());
    if (!FInsere(pProdgrade))
        return false;
    transacao.Commit();
    return true;
}

bool TProdgradeDaoImpl::GradeDesativada(const QString &pCodProd, const QString &pCodGrade)
{
    Db::TQuery q(FTabela.Conexao());
    q.SQL().setText(QStringLiteral("SELECT ATIVA FROM PRODGRADE WHERE CODPROD = :PCODPROD AND CODGRADE = :PCODGRADE"));
    q.ParamByName("PCODPROD").setAsString(pCodProd);
    q.ParamByName("PCODGRADE").setAsString(pCodGrade);
    q.Open();
    if (q.IsEmpty())
        return false;
    return q.Fields(0).AsString() != QLatin1String("S");
}

bool TProdgradeDaoImpl::FInsereColecao(const TColProdgrade &pProdgrade)
{
    return FTabela.PorItem(pProdgrade, [this](const TProdgrade &r) { return FInsere(r); });
}

bool TProdgradeDaoImpl::FUpdateColecao(const TColProdgrade &pProdgrade)
{
    return FTabela.PorItem(pProdgrade, [this](const TProdgrade &r) { return FUpdate(r); });
}

} // namespace UProdgradeDaoImpl
