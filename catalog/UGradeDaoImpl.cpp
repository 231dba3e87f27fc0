#include "catalog/UGradeDaoImpl.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using UGrade::TColGrade;
using UGrade::TColSubgrade;
using UGrade::TGrade;
using UGrade::TSubgrade;

namespace UGradeDaoImpl {

TGradeDaoImpl::TGradeDaoImpl(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("GRADE"), TGrade::StaticClass())
{
}

std::unique_ptr<TColGrade> TGradeDaoImpl::FRetornaColecao()
{
    return RetornaLista<TColGrade>();
}

std::unique_ptr<TColGrade> TGradeDaoImpl::FRetornaColecao(const QString &pCodProd)
{
    Db::TQuery q(Conexao());
    q.SQL().setText(QStringLiteral("SELECT GRADE.*\n"
                                   "  FROM GRADE\n"
                                   "  JOIN PRODGRADE ON PRODGRADE.CODGRADE = GRADE.CODGRADE\n"
                                   " WHERE PRODGRADE.CODPROD = :CodProduto\n"
                                   "   AND PRODGRADE.ATIVA = 'S'"));
    q.ParamByName("CodProduto").setAsString(pCodProd);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColGrade>();
    for (; !q.Eof(); q.Next())
        lista->PAdiciona(std::dynamic_pointer_cast<TGrade>(PreencheObjeto(q)));
    return lista;
}

std::shared_ptr<TGrade> TGradeDaoImpl::FRetorna(const QString &pCodgrade)
{
    return Retorna(CondicaoIgual(QStringLiteral("CODGRADE"), pCodgrade));
}

std::shared_ptr<TGrade> TGradeDaoImpl::Retorna(const QString &pCondicao)
{
    return TGenericDAO::Retorna<TGrade>(pCondicao);
}

bool TGradeDaoImpl::FInsere(TGrade &pGrade)
{
    return Insere(pGrade);
}

bool TGradeDaoImpl::FUpdate(const TGrade &pGrade)
{
    return Atualiza(pGrade, CondicaoIgual(QStringLiteral("CODGRADE"), pGrade.Codgrade()));
}

bool TGradeDaoImpl::FDeleta(const QString &pCodgrade)
{
    return Deleta(CondicaoIgual(QStringLiteral("CODGRADE"), pCodgrade));
}

bool TGradeDaoImpl::FInsereColecao(const TColGrade &pGrade)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    for (const auto &g : pGrade)
        if (!g || !FInsere(*g))
            return false;
    transacao.Commit();
    return true;
}

bool TGradeDaoImpl::FUpdateColecao(const TColGrade &pGrade)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    for (const auto &g : pGrade)
        if (!g || !FUpdate(*g))
            return false;
    transacao.Commit();
    return true;
}

QString TGradeDaoImpl::RetornaDescricaoGradeComum(const QString &pCodGrade)
{
    Db::TQuery q(Conexao());
    q.SQL().setText(QStringLiteral("SELECT DESCRICAO FROM GRADE WHERE CODGRADE = :CODGRADE"));
    q.ParamByName("CODGRADE").setAsString(pCodGrade);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

namespace {

const UPadraoParametros::TMapaColunas &MapaSubgrade()
{
    static const UPadraoParametros::TMapaColunas mapa(TSubgrade::StaticClass());
    return mapa;
}

} // namespace

TSubgradeDaoImpl::TSubgradeDaoImpl(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("SUBGRADE"), QStringLiteral("TSubgradeDaoImpl"), MapaSubgrade(),
              {QStringLiteral("CODSUBGRADE")})
{
}

std::unique_ptr<TColSubgrade> TSubgradeDaoImpl::FRetornaColecao()
{
    return FTabela.Lista<TColSubgrade>();
}

std::unique_ptr<TSubgrade> TSubgradeDaoImpl::FRetorna(const QString &pCodsubgrade)
{
    return FTabela.Registro<TSubgrade>(QStringLiteral("WHERE CODSUBGRADE = :CODSUBGRADE"),
                                       {{QStringLiteral("CODSUBGRADE"), pCodsubgrade}});
}

std::unique_ptr<TSubgrade> TSubgradeDaoImpl::FRetorna(const QString &pCodsubgrade, int pTipoDivisao)
{
    return FTabela.Registro<TSubgrade>(
        QStringLiteral("WHERE CODSUBGRADE = :CODSUBGRADE AND TIPODIVISAO = :TIPODIVISAO"),
        {{QStringLiteral("CODSUBGRADE"), pCodsubgrade}, {QStringLiteral("TIPODIVISAO"), pTipoDivisao}});
}

QString TSubgradeDaoImpl::RetornaDescricaoGradeComposta(const QString &pCodsubgrade)
{
    Db::TQuery q(FTabela.Conexao());
    q.SQL().setText(QStringLiteral("SELECT TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE AS DESCRICAO FROM SUBGRADE\n"
                                   " WHERE CODSUBGRADE = :PSUB1 AND TIPODIVISAO = 1\n"
                                   "UNION ALL\n"
                                   "SELECT TIPODIVISAO, CODSUBGRADE, DESCSUBGRADE AS DESCRICAO FROM SUBGRADE\n"
                                   " WHERE CODSUBGRADE = :PSUB2 AND TIPODIVISAO = 2\n"
                                   "ORDER BY 1"));
    q.ParamByName("PSUB1").setAsString(pCodsubgrade.mid(0, 2));
    q.ParamByName("PSUB2").setAsString(pCodsubgrade.mid(2, 2));
    q.Open();
    QString descricao;
    for (; !q.Eof(); q.Next()) {
        if (descricao.isEmpty())
            descricao = pCodsubgrade + QStringLiteral(" - ") + q.FieldByName("DESCRICAO").AsString();
        else
            descricao += QLatin1Char(' ') + q.FieldByName("DESCRICAO").AsString();
    }
    return descricao;
}

bool TSubgradeDaoImpl::FInsere(const TSubgrade &pSubgrade)
{
    return FTabela.Insere(pSubgrade);
}

bool TSubgradeDaoImpl::FUpdate(const TSubgrade &pSubgrade)
{
    return FTabela.Atualiza(pSubgrade);
}

bool TSubgradeDaoImpl::FDeleta(const QString &pCodsubgrade)
{
    return FTabela.Deleta({pCodsubgrade});
}

bool TSubgradeDaoImpl::FInsereColecao(const TColSubgrade &pSubgrade)
{
    return FTabela.PorItem(pSubgrade, [this](const TSubgrade &r) { return FInsere(r); });
}

bool TSubgradeDaoImpl::FUpdateColecao(const TColSubgrade &pSubgrade)
{
    return FTabela.PorItem(pSubgrade, [this](const TSubgrade &r) { return FUpdate(r); });
}

} // namespace UGradeDaoImpl
