#include "foundation/audit/UAuditoriaDAO.h"
#include "foundation/audit/UAuditoria.h"

namespace UAuditoriaDAO {

using UAuditoria::TAuditoria;
using UAuditoria::TColAuditoria;

TAuditoriaDAO::TAuditoriaDAO(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("AUDITORIA"), TAuditoria::StaticClass())
{
}

bool TAuditoriaDAO::Insere(TAuditoria &pAuditoria)
{
    return TGenericDAO::Insere(pAuditoria);
}

bool TAuditoriaDAO::InsereLista(const TColAuditoria &pColAuditoria)
{
    return TGenericDAO::InsereLista(pColAuditoria);
}

bool TAuditoriaDAO::Atualiza(const TAuditoria &pAuditoria, const QString &pCondicao)
{
    return TGenericDAO::Atualiza(pAuditoria, pCondicao);
}

std::shared_ptr<TAuditoria> TAuditoriaDAO::Retorna(const QString &pCondicao)
{
    return TGenericDAO::Retorna<TAuditoria>(pCondicao);
}

std::unique_ptr<TColAuditoria> TAuditoriaDAO::RetornaLista(const QString &pCondicao)
{
    return TGenericDAO::RetornaLista<TColAuditoria>(pCondicao);
}

QString TAuditoriaDAO::SQLCarregaLista(const QString &pCondicao)
{
    // NF-e and a plain NF share kind 4: an invoice number tells them apart. The first texts are VARCHARs so
    // that the shorter ones come back without padding.
    return QStringLiteral(
               "SELECT\n"
               "  CASE WHEN COALESCE(TRIM(AUDITORIA.CODCLIENTE), '') <> ''\n"
               "       THEN AUDITORIA.CODCLIENTE || '-' || COALESCE(CLIENTE.NOME, '') ELSE '' END AS CLIENTE,\n"
               "  CASE WHEN COALESCE(TRIM(AUDITORIA.CODVENDEDOR), '') <> ''\n"
               "       THEN AUDITORIA.CODVENDEDOR || '-' || COALESCE(VENDEND.NOME, '') ELSE '' END AS VENDEDOR,\n"
               "  CASE AUDITORIA.TIPODOCUMENTOPEDIDO\n"
               "       WHEN 0 THEN CAST('Nenhum' AS VARCHAR(20))\n"
               "       WHEN 1 THEN 'ECF'\n"
               "       WHEN 2 THEN 'NFC-e'\n"
               "       WHEN 3 THEN 'SAT'\n"
               "       WHEN 4 THEN CASE WHEN COALESCE(AUDITORIA.NUMNF, '') <> '' THEN CAST('NF-e' AS VARCHAR(20)) ELSE "
               "'NF' END\n"
               "       WHEN 5 THEN 'PDV'\n"
               "       WHEN 6 THEN 'DAV'\n"
               "       WHEN 7 THEN 'OS'\n"
               "       WHEN 8 THEN 'Pré-venda'\n"
               "       ELSE 'Nenhum' END AS DESCTIPODOCUMENTOPEDIDO,\n"
               "  AUDITORIA.*\n"
               "FROM AUDITORIA\n"
               "LEFT JOIN CLIENTE ON CLIENTE.CODCLIENTE = AUDITORIA.CODCLIENTE\n"
               "LEFT JOIN VENDEND ON VENDEND.CODVENDEDOR = AUDITORIA.CODVENDEDOR\n") +
        LinhaCondicao(pCondicao);
}

void TAuditoriaDAO::CarregaLista(Db::TClientDataSet &pDados, const QString &pCondicao)
{
    Db::TQuery qry(Conexao());
    qry.SQL().setText(SQLCarregaLista(pCondicao));
    if (pDados.Active()) {
        pDados.EmptyDataSet();
        pDados.ClearFields();
        pDados.FieldDefs().Clear();
        pDados.Close();
    }
    pDados.LoadFromQuery(qry);
}

} // namespace UAuditoriaDAO
