#include "catalog/UPrecosespeciaisDao.h"
#include "platform/db/Db.h"

using UPrecosespeciais::TColPrecosespeciais;
using UPrecosespeciais::TPrecosespeciais;

namespace UPrecosespeciaisDao {

namespace {

const UPadraoParametros::TMapaColunas &Mapa()
{
    static const UPadraoParametros::TMapaColunas mapa(TPrecosespeciais::StaticClass());
    return mapa;
}

// Key dates are bound as the database's own date-time values.
QVariant Data(Rtl::TDateTime pData)
{
    return pData.ToQDateTime();
}

} // namespace

TPrecosespeciaisDao::TPrecosespeciaisDao(Db::TConnection *pConexao)
    : FTabela(pConexao, QStringLiteral("PRECOSESPECIAIS"), QStringLiteral("TPrecosespeciaisDao"), Mapa(),
              {QStringLiteral("CODPROD"), QStringLiteral("CODCLIENTE_STATUS"), QStringLiteral("DATAINICIAL"),
               QStringLiteral("DATAFINAL"), QStringLiteral("CODGRADE")})
{
}

QString TPrecosespeciaisDao::Condicao(const QString &pCondicao)
{
    return pCondicao.trimmed().isEmpty() ? QString() : pCondicao;
}

std::unique_ptr<TColPrecosespeciais> TPrecosespeciaisDao::RetornaColecao(const QString &pCondicao)
{
    return FTabela.Lista<TColPrecosespeciais>(Condicao(pCondicao));
}

std::unique_ptr<TColPrecosespeciais> TPrecosespeciaisDao::RetornaColecaoEspecifica(const QString &pCondicao)
{
    Db::TQuery q(FTabela.Conexao());
    QString sql = QStringLiteral("SELECT PRECOSESPECIAIS.*, PRODUTO.DESCRICAO AS DESCRICAOPRODUTO,\n"
                                 "       CLIENTE.NOME AS NOMECLIENTE\n"
                                 "  FROM PRECOSESPECIAIS\n"
                                 "  JOIN PRODUTO ON PRODUTO.CODPROD = PRECOSESPECIAIS.CODPROD\n"
                                 "  LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = PRECOSESPECIAIS.CODCLIENTE_STATUS");
    if (!Condicao(pCondicao).isEmpty())
        sql += QLatin1Char('\n') + pCondicao;
    q.SQL().setText(sql);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto lista = std::make_unique<TColPrecosespeciais>();
    for (; !q.Eof(); q.Next()) {
        auto r = std::make_shared<TPrecosespeciais>();
        Mapa().Le(q, *r);
        r->setDescricaoProduto(q.FieldByName("DESCRICAOPRODUTO").AsString());
        r->setNomeCliente(q.FieldByName("NOMECLIENTE").AsString());
        lista->Adiciona(std::move(r));
    }
    return lista;
}

std::unique_ptr<TPrecosespeciais> TPrecosespeciaisDao::Retorna(const QString &pCodprod,
                                                               const QString &pCodcliente_status,
                                                               Rtl::TDateTime pDatainicial, Rtl::TDateTime pDatafinal,
                                                               const QString &pCodgrade)
{
    return FTabela.PorChave<TPrecosespeciais>(
        {pCodprod, pCodcliente_status, Data(pDatainicial), Data(pDatafinal), pCodgrade});
}

std::unique_ptr<TPrecosespeciais> TPrecosespeciaisDao::RetornaPrecoEspecial(const QString &pCondicao)
{
    return FTabela.Registro<TPrecosespeciais>(Condicao(pCondicao), {});
}

std::unique_ptr<QStringList> TPrecosespeciaisDao::RetornaCodProd(const QString &pCondicao)
{
    Db::TQuery q(FTabela.Conexao());
    q.SQL().setText(QStringLiteral("SELECT CODPROD FROM PRECOSESPECIAIS") +
                    (Condicao(pCondicao).isEmpty() ? QString() : QLatin1Char('\n') + pCondicao));
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto codigos = std::make_unique<QStringList>();
    for (; !q.Eof(); q.Next())
        codigos->append(q.Fields(0).AsString());
    return codigos;
}

bool TPrecosespeciaisDao::Insere(const TPrecosespeciais &pPrecosespeciais)
{
    return FTabela.Insere(pPrecosespeciais);
}

bool TPrecosespeciaisDao::Update(const TPrecosespeciais &pPrecosespeciais)
{
    return FTabela.Atualiza(pPrecosespeciais);
}

bool TPrecosespeciaisDao::Deleta(const QString &pCodprod, const QString &pCodcliente_status,
                                 Rtl::TDateTime pDatainicial, Rtl::TDateTime pDatafinal, const QString &pCodgrade)
{
    return FTabela.Deleta({pCodprod, pCodcliente_status, Data(pDatainicial), Data(pDatafinal), pCodgrade});
}

bool TPrecosespeciaisDao::InsereColecao(const TColPrecosespeciais &pPrecosespeciais)
{
    return FTabela.PorItem(pPrecosespeciais, [this](const TPrecosespeciais &r) { return Insere(r); });
}

bool TPrecosespeciaisDao::UpdateColecao(const TColPrecosespeciais &pPrecosespeciais)
{
    return FTabela.PorItem(pPrecosespeciais, [this](const TPrecosespeciais &r) { return Update(r); });
}

} // namespace UPrecosespeciaisDao
