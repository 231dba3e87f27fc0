#include "sales/UFornecedorDaoImpl.h"
#include "parameters/UPadraoParametros.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Exception.h"
#include "sales/UFornecedor.h"

using UFornecedor::TColFornecedor;
using UFornecedor::TFornecedor;
using UFornecedor::TFornecedorBasico;
using UPadraoParametros::TMapaColunas;

namespace UFornecedorDaoImpl {

namespace {

const QString kClasse = QStringLiteral("TFornecedorDaoImpl");

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TFornecedor::StaticClass());
        m.Campo("CaraTribut", QStringLiteral("CARACTERISTICA_TRIBUTARIA"))
            .Parametro("CaraTribut", QStringLiteral("CARACTERISTICA_TRIBUTARIA"))
            .Campo("RegTributario", QStringLiteral("REGIMETRIBUTARIO"))
            .Parametro("RegTributario", QStringLiteral("REGIMETRIBUTARIO"))
            .Campo("DetalheRegime", QStringLiteral("DETALHE_REGIME"))
            .Parametro("DetalheRegime", QStringLiteral("DETALHE_REGIME"))
            .Blob("Observacao")
            .Chaves({"Codfornec"});
        return m;
    }();
    return mapa;
}

QString Select()
{
    return QStringLiteral("Select ") + Mapa().ListaCampos() + QStringLiteral("\rFrom FORNECE");
}

std::unique_ptr<TColFornecedor> Colecao(Db::TConnection *pConexao, const QString &pSql,
                                        const UPadraoParametros::TLigaParametros &pLiga)
{
    auto col = std::make_unique<TColFornecedor>();
    const bool achou = UPadraoParametros::LeLinhas(pConexao, pSql, pLiga, [&](const Db::TQuery &q) {
        auto f = std::make_shared<TFornecedor>();
        Mapa().Le(q, *f);
        col->PAdiciona(std::move(f));
    });
    return achou ? std::move(col) : nullptr;
}

std::shared_ptr<TFornecedor> Primeiro(std::unique_ptr<TColFornecedor> pCol)
{
    return pCol ? pCol->FRetorna(0) : nullptr;
}

} // namespace

std::unique_ptr<TColFornecedor> TFornecedorDaoImpl::FRetornaColecao(const QString &pCondicao)
{
    QString sql = Select();
    if (!pCondicao.trimmed().isEmpty())
        sql += QLatin1Char('\r') + pCondicao;
    return Colecao(vConexao, sql, {});
}

std::shared_ptr<TFornecedor> TFornecedorDaoImpl::FRetorna(const QString &pCodfornec)
{
    return Primeiro(Colecao(vConexao, Select() + QStringLiteral("\rWhere CODFORNEC = :CODFORNEC"),
                            [&](Db::TQuery &q) { q.ParamByName("CODFORNEC").setAsString(pCodfornec); }));
}

std::shared_ptr<TFornecedor> TFornecedorDaoImpl::FRetorna(const QString &pCondicao, int)
{
    QString sql = Select();
    if (!pCondicao.isEmpty())
        sql += QStringLiteral(" WHERE ") + pCondicao;
    return Primeiro(Colecao(vConexao, sql, {}));
}

std::unique_ptr<TColFornecedor> TFornecedorDaoImpl::retornaColecaoPrincipalFornec()
{
    static const QString sql =
        QStringLiteral("Select Distinct FORNECE.CODFORNEC, FORNECE.NOME, FORNECE.NOMEFANTASIA, FORNECE.PESSOA_FJ,\r"
                       "FORNECE.TIPOFORNECE, FORNECE.CODCLIENTE, FORNECE.CGCCPF, FORNECE.INSCMUNICIPAL\r"
                       "From PRODUTO\r"
                       "Inner Join FORNECE On FORNECE.CODFORNEC = PRODUTO.PRINCIPALFORNEC\r"
                       "Where FORNECE.ATIVO = 'S'\r"
                       "Order By FORNECE.NOME");
    auto col = std::make_unique<TColFornecedor>();
    const bool achou = UPadraoParametros::LeLinhas(vConexao, sql, {}, [&](const Db::TQuery &q) {
        auto f = std::make_shared<TFornecedor>();
        f->setCodfornec(q.FieldByName("CODFORNEC").AsString());
        f->setNome(q.FieldByName("NOME").AsString());
        f->setNomefantasia(q.FieldByName("NOMEFANTASIA").AsString());
        f->setPessoa_fj(q.FieldByName("PESSOA_FJ").AsString());
        f->setTipofornece(q.FieldByName("TIPOFORNECE").AsString());
        f->setCodcliente(q.FieldByName("CODCLIENTE").AsString());
        f->setCgccpf(q.FieldByName("CGCCPF").AsString());
        f->setInscmunicipal(q.FieldByName("INSCMUNICIPAL").AsString());
        col->PAdiciona(std::move(f));
    });
    return achou ? std::move(col) : nullptr;
}

std::unique_ptr<TFornecedorBasico> TFornecedorDaoImpl::RetornaFornecedorBasicoPorCNPJ(const QString &pCNPJ)
{
    if (pCNPJ.trimmed().isEmpty())
        return nullptr;
    try {
        static const TMapaColunas mapa(TFornecedorBasico::StaticClass());
        std::unique_ptr<TFornecedorBasico> r;
        UPadraoParametros::LeLinhas(
            vConexao,
            QStringLiteral("Select ") + mapa.ListaCampos() + QStringLiteral("\rFrom FORNECE\rWhere CGCCPF = :CGCCPF"),
            [&](Db::TQuery &q) { q.ParamByName("CGCCPF").setAsString(pCNPJ); },
            [&](const Db::TQuery &q) {
                if (r)
                    return;
                r = std::make_unique<TFornecedorBasico>();
                mapa.Le(q, *r);
            });
        return r;
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Houve um erro ao verificar o código do fornecedor.\r") +
                             Rtl::ExceptionMessage(e) + QLatin1Char('\r') + Rtl::ExceptionClassName(e));
    }
}

bool TFornecedorDaoImpl::FInsere(const TFornecedor &pFornece)
{
    static const QString sql = QStringLiteral("Insert Into FORNECE (") + Mapa().ListaCampos() +
        QStringLiteral(")\rValues (") + Mapa().ListaParametros() + QLatin1Char(')');
    return UPadraoParametros::Executa(vConexao, sql, QStringLiteral("inserir"), kClasse, &Mapa(), &pFornece);
}

bool TFornecedorDaoImpl::FUpdate(const TFornecedor &pFornece)
{
    static const QString sql = QStringLiteral("Update FORNECE Set ") + Mapa().ListaAtribuicoesSemChaves() +
        QStringLiteral("\rWhere ") + Mapa().CondicaoChaves();
    return UPadraoParametros::Executa(vConexao, sql, QStringLiteral("atualizar"), kClasse, &Mapa(), &pFornece);
}

bool TFornecedorDaoImpl::FDeleta(const QString &pCodfornec)
{
    return UPadraoParametros::Executa(vConexao, QStringLiteral("Delete From FORNECE Where CODFORNEC = :CODFORNEC"),
                                      QStringLiteral("apagar"), kClasse, nullptr, nullptr,
                                      [&](Db::TQuery &q) { q.ParamByName("CODFORNEC").setAsString(pCodfornec); });
}

bool TFornecedorDaoImpl::FInsereColecao(const TColFornecedor &pFornece)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &f : pFornece)
        if (!f || !FInsere(*f))
            return false;
    transacao.Commit();
    return true;
}

bool TFornecedorDaoImpl::FUpdateColecao(const TColFornecedor &pFornece)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
    for (const auto &f : pFornece)
        if (!f || !FUpdate(*f))
            return false;
    transacao.Commit();
    return true;
}

} // namespace UFornecedorDaoImpl
