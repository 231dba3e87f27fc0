#include "foundation/data/UCampoUtil.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Exception.h"
#include <QRegularExpression>

using UTipoDominio::TpDominio;
using UTipoDominio::TTipoDominio;

namespace UCampoUtil {

namespace {
const QString kCR = QStringLiteral("\r");

Db::TConnection &Conexao(Db::TConnection *pConexao)
{
    return Db::CheckedConnection(pConexao);
}

QString Identificador(const QString &pNome, const QString &pOque)
{
    return Db::CheckedIdentifier(pNome, pOque);
}

bool Numerico(TpDominio pTipo)
{
    return pTipo == TpDominio::tdInteger || pTipo == TpDominio::tdDouble;
}

// The default as it goes into statement text: numbers as they are (and only numbers), the rest quoted.
QString ValorSql(TpDominio pTipo, const QString &pValor, const QString &pCampo)
{
    if (!Numerico(pTipo))
        return Db::QuoteLiteral(pValor);
    static const QRegularExpression numero(QStringLiteral("^[+-]?\\d+(\\.\\d+)?$"));
    const QString valor = pValor.trimmed();
    if (!numero.match(valor).hasMatch())
        throw Rtl::Exception(QStringLiteral("Valor padrão inválido para o campo %1: \"%2\".").arg(pCampo, pValor));
    return valor;
}

// One change in a transaction that ends here (the older units' "transaction 1"): a caller's open
// transaction is committed with it, and left to the caller when the change fails.
void Executa(Db::TConnection &c, const QString &pSql)
{
    Db::TTransactionGuard transacao(c);
    c.ExecSQL(pSql);
    transacao.Commit();
    if (!transacao.Owns())
        c.Commit();
}

void PreencheNulos(Db::TConnection &c, const QString &pTabela, const QString &pCampo, TpDominio pTipo,
                   const QString &pValorPadrao)
{
    if (pValorPadrao.isEmpty())
        return;
    Executa(c,
            QStringLiteral("UPDATE %1 SET %2 = %3 Where %2 is null")
                .arg(pTabela, pCampo, ValorSql(pTipo, pValorPadrao, pCampo)));
}
} // namespace

bool TCampoUtil::CampoExiste(Db::TConnection *pConexao, const QString &pTabela, const QString &pCampo)
{
    Db::TQuery q(&Conexao(pConexao));
    q.SQL().setText(QStringLiteral("select count(*) as qtd from rdb$relation_fields "
                                   "where rdb$field_name = %1 and rdb$relation_name = %2")
                        .arg(Db::QuoteLiteral(pCampo), Db::QuoteLiteral(pTabela)));
    q.Open();
    return q.FieldByName(QStringLiteral("qtd")).AsInteger() > 0;
}

bool TCampoUtil::campoExiste(const Db::TQuery &pQuery, const QString &pCampo)
{
    try {
        if (!pQuery.Active())
            return false;
        return pQuery.FindField(pCampo.trimmed().toUpper()).has_value();
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Erro ao verificar a existência do campo na Query.") + kCR +
                             Rtl::ExceptionMessage(e));
    }
}

void TCampoUtil::CriaCampo(Db::TConnection *pConexao, const QString &pNomeDaTabela, const QString &pNomeDoCampo,
                           TpDominio pTipo, int pTamanho, bool pNulo, const QString &pValorPadrao)
{
    Db::TConnection &c = Conexao(pConexao);
    const QString tabela = Identificador(pNomeDaTabela, QStringLiteral("tabela"));
    const QString campo = Identificador(pNomeDoCampo, QStringLiteral("coluna"));
    QString padrao;
    if (!pValorPadrao.isEmpty() && pTipo != TpDominio::tdBlob)
        padrao = QStringLiteral(" default %1 ").arg(ValorSql(pTipo, pValorPadrao, campo));
    const QString nulo = pNulo ? QString() : QStringLiteral("not null");
    Executa(c,
            QStringLiteral("ALTER TABLE %1 ADD %2 %3 %4 %5")
                .arg(tabela, campo, TTipoDominio::getDominio(pTipo, pTamanho), padrao, nulo));
    PreencheNulos(c, tabela, campo, pTipo, pValorPadrao);
}

void TCampoUtil::AlteraCampo(Db::TConnection *pConexao, const QString &pNomeDaTabela, const QString &pNomeDoCampo,
                             TpDominio pTipo, int pTamanho, bool pNulo, const QString &pValorPadrao)
{
    Db::TConnection &c = Conexao(pConexao);
    const QString tabela = Identificador(pNomeDaTabela, QStringLiteral("tabela"));
    const QString campo = Identificador(pNomeDoCampo, QStringLiteral("coluna"));
    if (!pValorPadrao.isEmpty())
        ValorSql(pTipo, pValorPadrao, campo); // refuse a bad default before anything changes

    // The engine keeps its system tables read-only: nullability changes through its own statement, which
    // refuses NOT NULL while a row still holds a null.
    Db::TQuery q(&c);
    q.SQL().setText(QStringLiteral("SELECT RDB$NULL_FLAG FROM RDB$RELATION_FIELDS "
                                   "WHERE RDB$FIELD_NAME = :CAMPO AND RDB$RELATION_NAME = :TABELA"));
    q.ParamByName(u"CAMPO").setAsString(pNomeDoCampo);
    q.ParamByName(u"TABELA").setAsString(pNomeDaTabela);
    q.Open();
    const bool marcado = !q.IsEmpty() && !q.Fields(0).IsNull();
    const int flag = marcado ? q.Fields(0).AsInteger() : 0;
    q.Close();
    if (pNulo && marcado)
        Executa(c, QStringLiteral("ALTER TABLE %1 ALTER %2 DROP NOT NULL").arg(tabela, campo));
    else if (!pNulo && flag != 1)
        Executa(c, QStringLiteral("ALTER TABLE %1 ALTER %2 SET NOT NULL").arg(tabela, campo));

    Executa(c,
            QStringLiteral("ALTER TABLE %1 ALTER %2 TYPE %3")
                .arg(tabela, campo, TTipoDominio::getDominio(pTipo, pTamanho)));
    PreencheNulos(c, tabela, campo, pTipo, pValorPadrao);
}

void TCampoUtil::DefineNotNull(Db::TConnection *pConexao, const QString &pNomeDaTabela, const QString &pNomeDoCampo,
                               bool pNotNull)
{
    try {
        Db::TConnection &c = Conexao(pConexao);
        const QString tabela = Identificador(pNomeDaTabela.toUpper(), QStringLiteral("tabela"));
        const QString campo = Identificador(pNomeDoCampo.toUpper(), QStringLiteral("coluna"));
        Executa(c,
                QStringLiteral("ALTER TABLE %1 ALTER %2 %3 NOT NULL")
                    .arg(tabela, campo, pNotNull ? QStringLiteral("SET") : QStringLiteral("DROP")));
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Erro ao definir campo como NOT NULL.") + kCR + Rtl::ExceptionMessage(e));
    }
}

} // namespace UCampoUtil
