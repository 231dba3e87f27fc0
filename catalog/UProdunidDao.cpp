#include "catalog/UProdunidDao.h"
#include "foundation/helpers/UClassFuncoes.h"
#include "platform/db/Db.h"
#include "platform/rtl/Exception.h"

using UUnidades::TColProdunid;
using UUnidades::TColUnidades;
using UUnidades::TProdunid;
using UUnidades::TUnidades;

namespace UProdunidDao {

namespace {

const UPadraoParametros::TMapaColunas &MapaUnidades()
{
    static const UPadraoParametros::TMapaColunas mapa(TUnidades::StaticClass());
    return mapa;
}

const UPadraoParametros::TMapaColunas &MapaProdunid()
{
    static const UPadraoParametros::TMapaColunas mapa(TProdunid::StaticClass());
    return mapa;
}

template <typename T> T *Aparado(T *pUnidade)
{
    if (pUnidade)
        pUnidade->setUnidade(pUnidade->Unidade().trimmed());
    return pUnidade;
}

} // namespace

TUnidadesDao::TUnidadesDao(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("UNIDADES"), QStringLiteral("TUnidadesDao"), MapaUnidades(),
              {QStringLiteral("UNIDADE")})
{
}

std::unique_ptr<TColUnidades> TUnidadesDao::FRetornaColecao(const QString &pCondicao)
{
    auto l = FTabela.Lista<TColUnidades>(pCondicao.trimmed().isEmpty() ? QString() : pCondicao);
    if (l)
        for (const auto &u : *l)
            Aparado(u.get());
    return l;
}

std::unique_ptr<TUnidades> TUnidadesDao::FRetorna(const QString &pUnidade)
{
    auto u = FTabela.PorChave<TUnidades>({pUnidade});
    Aparado(u.get());
    return u;
}

bool TUnidadesDao::FInsere(const TUnidades &pUnidades)
{
    return FTabela.Insere(pUnidades);
}

bool TUnidadesDao::FUpdate(const TUnidades &pUnidades)
{
    return FTabela.Atualiza(pUnidades);
}

bool TUnidadesDao::FDeleta(const QString &pUnidade)
{
    return FTabela.Deleta({pUnidade});
}

bool TUnidadesDao::FInsereColecao(const TColUnidades &pUnidades)
{
    return FTabela.PorItem(pUnidades, [this](const TUnidades &r) { return FInsere(r); });
}

bool TUnidadesDao::FUpdateColecao(const TColUnidades &pUnidades)
{
    return FTabela.PorItem(pUnidades, [this](const TUnidades &r) { return FUpdate(r); });
}

TProdunidDao::TProdunidDao(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("PRODUNID"), QStringLiteral("TProdunidDao"), MapaProdunid(),
              {QStringLiteral("CODPROD"), QStringLiteral("UNIDADE"), QStringLiteral("CODEMPRESA")})
{
}

std::unique_ptr<TColProdunid> TProdunidDao::FRetornaColecao(const QString &pCondicao)
{
    return FTabela.Lista<TColProdunid>(pCondicao.isEmpty() ? QString() : QStringLiteral("where\n") + pCondicao);
}

std::unique_ptr<TProdunid> TProdunidDao::FRetorna(const QString &pCodprod, const QString &pUnidade,
                                                  const QString &pCodempresa, bool pDescPorFilial)
{
    UTabelaFiscalDao::TParametros p{{QStringLiteral("CODPROD"), pCodprod}, {QStringLiteral("UNIDADE"), pUnidade}};
    QString sql = QStringLiteral("WHERE CODPROD = :CODPROD AND UNIDADE = :UNIDADE");
    if (pDescPorFilial) {
        sql += QStringLiteral(" AND CODEMPRESA = :CODEMPRESA");
        p.emplace_back(QStringLiteral("CODEMPRESA"), pCodempresa);
    }
    return FTabela.Registro<TProdunid>(sql, p);
}

std::unique_ptr<TProdunid> TProdunidDao::FRetornaPorCodBarra(const QString &pCodBarra, const QString &pCodempresa)
{
    return FTabela.Registro<TProdunid>(
        QStringLiteral("WHERE CODBARRA = :CODBARRA AND CODEMPRESA = :CODEMPRESA"),
        {{QStringLiteral("CODBARRA"), pCodBarra}, {QStringLiteral("CODEMPRESA"), pCodempresa}});
}

bool TProdunidDao::FInsere(const TProdunid &pProdunid)
{
    return FTabela.Insere(pProdunid);
}

bool TProdunidDao::FUpdate(const TProdunid &pProdunid)
{
    return FTabela.Atualiza(pProdunid);
}

bool TProdunidDao::FDeleta(const QString &pCodprod, const QString &pUnidade, const QString &pCodempresa)
{
    return FTabela.Deleta({pCodprod, pUnidade, pCodempresa});
}

bool TProdunidDao::FDeletaCompleta(const QString &pCodprod, const QString &pCodEmpresa)
{
    Db::TQuery q(FTabela.Conexao());
    q.SQL().setText(QStringLiteral("DELETE FROM PRODUNID WHERE CODPROD = :CODPROD AND CODEMPRESA = :CODEMPRESA"));
    q.ParamByName("CODPROD").setAsString(pCodprod);
    q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa);
    try {
        q.ExecSQL();
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(QStringLiteral("apagar"), FTabela.Classe(), e);
    }
    return q.RowsAffected() > 0;
}

bool TProdunidDao::FInsereColecao(const TColProdunid &pProdunid)
{
    return FTabela.PorItem(pProdunid, [this](const TProdunid &r) { return FInsere(r); });
}

bool TProdunidDao::FUpdateColecao(const TColProdunid &pProdunid)
{
    return FTabela.PorItem(pProdunid, [this](const TProdunid &r) { return FUpdate(r); });
}

double TProdunidDao::RetornaFatorConversao(const QString &pCodProd, const QString &pUnidade, const QString &pCodEmpresa,
                                           QString &pMultiDivide)
{
    Db::TQuery q(FTabela.Conexao());
    q.SQL().setText(QStringLiteral("SELECT FATORCONVERSAO, MULTDIVIDE FROM PRODUNID\n"
                                   " WHERE CODPROD = :CODPROD AND UNIDADE = :UNIDADE AND CODEMPRESA = :CODEMPRESA"));
    q.ParamByName("CODPROD").setAsString(pCodProd);
    q.ParamByName("UNIDADE").setAsString(pUnidade);
    q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa);
    q.Open();
    if (q.IsEmpty()) {
        pMultiDivide = QStringLiteral("M");
        return 1;
    }
    pMultiDivide = q.Fields(1).AsString();
    return q.Fields(0).IsNull() ? 1 : q.Fields(0).AsFloat();
}

double TProdunidDao::RetornaPrecoMultUnidade(const QString &pCodProd, const QString &pUnidade, const QString &pPreco)
{
    if (pCodProd.trimmed().isEmpty() || pUnidade.trimmed().isEmpty() || pPreco.trimmed().isEmpty())
        return 0;
    const QString coluna = pPreco.trimmed().toUpper();
    const QString prefixo = QStringLiteral("Falha consultar preço da multipla unidade do produto.");
    // The price name picks a column: only the four price columns are accepted.
    static const QStringList precos{QStringLiteral("PRECO"), QStringLiteral("PRECO2"), QStringLiteral("PRECO3"),
                                    QStringLiteral("PRECO4")};
    if (!precos.contains(coluna))
        throw Rtl::Exception(prefixo + QStringLiteral("Preço \"%1\" inválido.").arg(pPreco));
    try {
        Db::TQuery q(FTabela.Conexao());
        q.SQL().setText(QStringLiteral("SELECT FIRST 1 ") + coluna +
                        QStringLiteral(" FROM PRODUNID WHERE CODPROD = :CODPROD AND UNIDADE = :UNIDADE"));
        q.ParamByName("CODPROD").setAsString(pCodProd);
        q.ParamByName("UNIDADE").setAsString(pUnidade);
        q.Open();
        return q.IsEmpty() ? 0 : q.Fields(0).AsFloat();
    } catch (const std::exception &e) {
        throw Rtl::Exception(prefixo + Rtl::ExceptionMessage(e));
    }
}

bool TProdunidDao::UtilizaMultUnidade(const QString &pCodProd)
{
    if (pCodProd.trimmed().isEmpty())
        return false;
    const QString codigo = pCodProd.size() <= 5 ? UClassFuncoes::TFuncoes::StrZero(pCodProd.trimmed(), 6) : pCodProd;
    try {
        Db::TQuery q(FTabela.Conexao());
        // A code longer than the column has no units rather than failing.
        q.SQL().setText(
            QStringLiteral("SELECT FIRST 1 1 FROM PRODUNID WHERE CODPROD = CAST(:CODPROD AS VARCHAR(255))"));
        q.ParamByName("CODPROD").setAsString(codigo.left(255));
        q.Open();
        return !q.IsEmpty();
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Falha consultar se o produto utiliza múltipla unidade.") +
                             Rtl::ExceptionMessage(e));
    }
}

} // namespace UProdunidDao
