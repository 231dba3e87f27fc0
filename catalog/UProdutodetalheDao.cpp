#include "catalog/UProdutodetalheDao.h"
#include "platform/db/Db.h"

using UProdutodetalhe::TColProdutodetalhe;
using UProdutodetalhe::TProdutodetalhe;

namespace UProdutodetalheDao {

namespace {

const UPadraoParametros::TMapaColunas &Mapa()
{
    static const UPadraoParametros::TMapaColunas mapa(TProdutodetalhe::StaticClass());
    return mapa;
}

} // namespace

TProdutodetalheDao::TProdutodetalheDao(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("PRODUTODETALHE"), QStringLiteral("TProdutodetalheDao"), Mapa(),
              {QStringLiteral("CODPROD")})
{
}

std::unique_ptr<TColProdutodetalhe> TProdutodetalheDao::FRetornaColecao(const QString &pCondicao)
{
    return FTabela.Lista<TColProdutodetalhe>(pCondicao);
}

std::unique_ptr<TProdutodetalhe> TProdutodetalheDao::FRetorna(const QString &pCodprod)
{
    return FTabela.PorChave<TProdutodetalhe>({pCodprod});
}

bool TProdutodetalheDao::FInsere(const TProdutodetalhe &pProdutodetalhe)
{
    return FTabela.Insere(pProdutodetalhe);
}

bool TProdutodetalheDao::FUpdate(const TProdutodetalhe &pProdutodetalhe)
{
    return FTabela.Atualiza(pProdutodetalhe);
}

bool TProdutodetalheDao::FDeleta(const QString &pCodprod)
{
    return FTabela.Deleta({pCodprod});
}

bool TProdutodetalheDao::FInsereColecao(const TColProdutodetalhe &pProdutodetalhe)
{
    return FTabela.PorItem(pProdutodetalhe, [this](const TProdutodetalhe &r) { return FInsere(r); });
}

bool TProdutodetalheDao::FUpdateColecao(const TColProdutodetalhe &pProdutodetalhe)
{
    return FTabela.PorItem(pProdutodetalhe, [this](const TProdutodetalhe &r) { return FUpdate(r); });
}

bool TProdutodetalheDao::Executa(const QString &pSql, const UTabelaFiscalDao::TParametros &pValores,
                                 const QString &pAcao, const QString &pPrefixo)
{
    Db::TQuery q(FTabela.Conexao());
    q.SQL().setText(pSql);
    for (const auto &[nome, valor] : pValores)
        q.ParamByName(nome).setValue(valor);
    try {
        q.ExecSQL();
    } catch (const std::exception &e) {
        if (!pAcao.isEmpty())
            UPadraoParametros::FalhaGravacao(pAcao, FTabela.Classe(), e);
        throw Rtl::Exception(pPrefixo + Rtl::ExceptionMessage(e));
    }
    return q.RowsAffected() > 0;
}

bool TProdutodetalheDao::atualizaPromocao(const QString &pCodProd, int pCodPromocao)
{
    return Executa(QStringLiteral("UPDATE PRODUTODETALHE SET CODPROMOCAO = :CODPROMOCAO WHERE CODPROD = :CODPROD"),
                   {{QStringLiteral("CODPROMOCAO"), pCodPromocao}, {QStringLiteral("CODPROD"), pCodProd}},
                   QStringLiteral("atualizar"), QString());
}

bool TProdutodetalheDao::AtualizaImpostoProdutoJava(const QString &pCstpis, const QString &pCstcofins,
                                                    const QString &pCsosn, double pAliquotapis, double pAliquotacofins,
                                                    int pIdImposto)
{
    return Executa(QStringLiteral("UPDATE PRODUTODETALHE SET PIS_CST = :PIS_CST, ALIQPIS = :ALIQPIS,\n"
                                  "    COFINS_CST = :COFINS_CST, ALIQCOFINS = :ALIQCOFINS, CODCSOSN = :CODCSOSN\n"
                                  " WHERE CODPROD IN (SELECT CODPROD FROM PRODUTO WHERE IDIMPOSTOPRODUTOJAVA = :ID)"),
                   {{QStringLiteral("PIS_CST"), pCstpis},
                    {QStringLiteral("ALIQPIS"), pAliquotapis},
                    {QStringLiteral("COFINS_CST"), pCstcofins},
                    {QStringLiteral("ALIQCOFINS"), pAliquotacofins},
                    {QStringLiteral("CODCSOSN"), pCsosn},
                    {QStringLiteral("ID"), pIdImposto}},
                   QString(),
                   QStringLiteral("Ocorreu um erro ao tentar atualizar as informação de imposto na produto detalhe. "
                                  "Motivo: "));
}

bool TProdutodetalheDao::AtualizaEspelhoProduto(const QString &pEspelho, const QString &pCodProd)
{
    return Executa(
        QStringLiteral("UPDATE PRODUTODETALHE SET ESPELHOMERCSERV = :ESPELHO WHERE CODPROD = :CODPROD"),
        {{QStringLiteral("ESPELHO"), pEspelho}, {QStringLiteral("CODPROD"), pCodProd}}, QString(),
        QStringLiteral("Ocorreu um erro ao tentar atualizar as informação do espelho do produto na produto detalhe. "
                       "Motivo: "));
}

} // namespace UProdutodetalheDao
