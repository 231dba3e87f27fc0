#include "foundation/registers/UCepDAO.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/UFalhaDao.h"
#include "foundation/registers/UCep.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UCep::TCep;
using UCep::TColCep;
using UFalhaDao::Falha;

namespace UCepDAO {

namespace {

const QString kClasse = QStringLiteral("TCepDAO");
const QString kColunas = QStringLiteral("RUA, CIDADE, BAIRRO1, BAIRRO2, CEP, UF, TIPOLOC");

[[noreturn]] void FalhaConsulta(const QString &pPrimeiraLinha, const std::exception &e)
{
    throw Rtl::Exception(pPrimeiraLinha + QLatin1Char('\r') + Rtl::ExceptionMessage(e) + QLatin1Char('\r') +
                         Rtl::ExceptionClassName(e));
}

std::unique_ptr<TCep> LeLinha(const TQueryBdeDbExpress &q)
{
    auto c = std::make_unique<TCep>();
    c->setRua(q.FieldByName("RUA").AsString());
    c->setCidade(q.FieldByName("CIDADE").AsString());
    c->setBairro1(q.FieldByName("BAIRRO1").AsString());
    c->setBairro2(q.FieldByName("BAIRRO2").AsString());
    c->setCep(q.FieldByName("CEP").AsString());
    c->setUf(q.FieldByName("UF").AsString());
    c->setTipoloc(q.FieldByName("TIPOLOC").AsString());
    return c;
}

void Parametros(TQueryBdeDbExpress &q, const TCep &c)
{
    q.ParamByName("RUA").setAsString(c.Rua());
    q.ParamByName("CIDADE").setAsString(c.Cidade());
    q.ParamByName("BAIRRO1").setAsString(c.Bairro1());
    q.ParamByName("BAIRRO2").setAsString(c.Bairro2());
    q.ParamByName("CEP").setAsString(c.Cep());
    q.ParamByName("UF").setAsString(c.Uf());
    q.ParamByName("TIPOLOC").setAsString(c.Tipoloc());
}

} // namespace

std::unique_ptr<TColCep> TCepDAO::RetornaColecao(const QString &pCondicao)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().setText(QStringLiteral("Select %1 From CEP").arg(kColunas));
    if (!pCondicao.trimmed().isEmpty()) {
        if (pCondicao.toUpper().contains(QLatin1String("WHERE")))
            q.SQL().Add(pCondicao);
        else
            q.SQL().Add(QStringLiteral("WHERE ") + pCondicao);
    }
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto col = std::make_unique<TColCep>();
    for (; !q.Eof(); q.Next())
        col->Adiciona(LeLinha(q));
    return col;
}

std::unique_ptr<TCep> TCepDAO::Retorna(const QString &pCep)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().setText(QStringLiteral("Select %1 From CEP Where CEP = :CEP").arg(kColunas));
    q.ParamByName("CEP").setAsString(pCep);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    return LeLinha(q);
}

bool TCepDAO::Insere(const TCep &pCep)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral("Insert Into CEP\r"
                                       "(RUA, CIDADE, BAIRRO1, BAIRRO2, CEP, UF, TIPOLOC)\r"
                                       "Values\r"
                                       "(:RUA, :CIDADE, :BAIRRO1, :BAIRRO2, :CEP, :UF, :TIPOLOC)"));
        Parametros(q, pCep);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("inserir"), kClasse, e);
    }
}

bool TCepDAO::InsereColecao(const TColCep &pCep)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
    for (const auto &c : pCep)
        if (!Insere(*c))
            return false;
    transacao.Commit();
    return true;
}

bool TCepDAO::Update(const TCep &pCep)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral("Update CEP Set\r"
                                       "RUA = :RUA,\r"
                                       "CIDADE = :CIDADE,\r"
                                       "BAIRRO1 = :BAIRRO1,\r"
                                       "BAIRRO2 = :BAIRRO2,\r"
                                       "UF = :UF,\r"
                                       "TIPOLOC = :TIPOLOC\r"
                                       "Where CEP = :CEP"));
        Parametros(q, pCep);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("atualizar"), kClasse, e);
    }
}

bool TCepDAO::UpdateColecao(const TColCep &pCep)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(FConexao));
    for (const auto &c : pCep)
        if (!Update(*c))
            return false;
    transacao.Commit();
    return true;
}

bool TCepDAO::Deleta(const QString &pCep)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral("Delete From CEP Where CEP = :CEP"));
        q.ParamByName("CEP").setAsString(pCep);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("apagar"), kClasse, e);
    }
}

bool TCepDAO::ValidaCEP(const QString &pCEP)
{
    if (pCEP.trimmed().isEmpty())
        return false;
    try {
        TQueryBdeDbExpress q(FConexao);
        // As a literal, a code longer than the column simply matches nothing.
        q.SQL().setText(QStringLiteral("Select Count(*) Qtde From CEP Where CEP.CEP = %1").arg(Db::QuoteLiteral(pCEP)));
        q.Open();
        return q.FieldByName("Qtde").AsInteger() > 0;
    } catch (const std::exception &e) {
        FalhaConsulta(QStringLiteral("Houve um erro ao verificar se o CEP está cadastrado."), e);
    }
}

std::unique_ptr<TCep> TCepDAO::RetornaCEPComCodCidade(const QString &pCep)
{
    if (pCep.trimmed().isEmpty())
        return nullptr;
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral("Select First 1 CEP.*, CIDADES.CODCIDADE From CEP\r"
                                       "Left Join CIDADES On CIDADES.CIDADE = CEP.CIDADE\r"
                                       "Where CEP.CEP = %1")
                            .arg(Db::QuoteLiteral(pCep)));
        q.Open();
        if (q.IsEmpty())
            return nullptr;
        auto c = LeLinha(q);
        c->setCodCidade(q.FieldByName("CODCIDADE").AsString());
        return c;
    } catch (const std::exception &e) {
        FalhaConsulta(QStringLiteral("Houve um erro ao consultar CEP com CODCIDADE."), e);
    }
}

QString TCepDAO::RetornaCidade(const QString &pCodCidade)
{
    if (pCodCidade.trimmed().isEmpty())
        return QString();
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(
            QStringLiteral("Select CIDADE From CIDADES Where CODCIDADE = %1").arg(Db::QuoteLiteral(pCodCidade)));
        q.Open();
        return q.IsEmpty() ? QString() : q.FieldByName("CIDADE").AsString();
    } catch (const std::exception &e) {
        FalhaConsulta(QStringLiteral("Houve um erro ao consultar CIDADE com CODCIDADE."), e);
    }
}

} // namespace UCepDAO
