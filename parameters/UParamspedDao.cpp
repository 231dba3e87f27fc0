#include "parameters/UParamspedDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/registers/UFiliais.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UParamsped.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "platform/rtl/Exception.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParamsped::TColParamsped;
using UParamsped::TParamsped;
namespace Acesso = UAcessoParametros;

namespace UParamspedDao {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TParamsped::StaticClass());
        m.Campo("Usaitentificadorcontacontabil", QStringLiteral("USAIDENTIFICADORCONTACONTABIL"))
            .Parametro("Usaitentificadorcontacontabil", QStringLiteral("USAIDENTIFICADORCONTACONTABIL"))
            .Opcionais({"GerarModeloSimplificado", "Gerar_Reg_C100_C190_Nfsubst", "GerarInformacoesPedidos"});
        return m;
    }();
    return mapa;
}

const QString kClasse = QStringLiteral("TParamspedDao");

Acesso::TVinculo Empresa(const QString &pCodempresa)
{
    return [pCodempresa](Db::TQuery &q) { q.ParamByName("CODEMPRESA").setAsString(pCodempresa); };
}

// The start date is kept without its time of day.
Acesso::TVinculo DataInicio(const TParamsped &pParamsped)
{
    return [&pParamsped](Db::TQuery &q) { q.ParamByName("DATAINICONST").setAsDate(pParamsped.Datainiconst()); };
}

// The same exception kind is not kept: the general one carries "<texto>\r<motivo>\r<classe do erro>".
[[noreturn]] void Falha(const QString &pTexto, const std::exception &e)
{
    throw Rtl::Exception(pTexto + QLatin1Char('\r') + Rtl::ExceptionMessage(e) + QLatin1Char('\r') +
                         Rtl::ExceptionClassName(e));
}

} // namespace

std::unique_ptr<TColParamsped> TParamspedDao::FRetornaColecao()
{
    return Acesso::LeColecao<TColParamsped>(vConexao, QStringLiteral("Select * From PARAMSPED"), Mapa());
}

std::unique_ptr<TParamsped> TParamspedDao::FRetorna(const QString &pCodEmpresa)
{
    if (pCodEmpresa.trimmed().isEmpty())
        return Acesso::LeRegistro<TParamsped>(vConexao, QStringLiteral("Select * From PARAMSPED"), Mapa());
    return Acesso::LeRegistro<TParamsped>(vConexao,
                                          QStringLiteral("Select * From PARAMSPED Where CODEMPRESA = :CODEMPRESA"),
                                          Mapa(), Empresa(pCodEmpresa));
}

bool TParamspedDao::FInsere(const TParamsped &vpObjParamsped)
{
    static const QString sql = QStringLiteral("INSERT INTO PARAMSPED (") + Mapa().ListaCampos() +
        QStringLiteral(")\nVALUES (") + Mapa().ListaParametros() + QLatin1Char(')');
    return Acesso::Grava(vConexao, sql, QStringLiteral("inserir"), kClasse, &Mapa(), &vpObjParamsped,
                         DataInicio(vpObjParamsped));
}

bool TParamspedDao::FUpdate(const TParamsped &vpObjParamsped)
{
    static const QString sql = QStringLiteral("UPDATE PARAMSPED SET ") + Mapa().ListaAtribuicoes() +
        QStringLiteral("\n WHERE CODEMPRESA = :CODEMPRESA");
    return Acesso::Grava(vConexao, sql, QStringLiteral("atualizar"), kClasse, &Mapa(), &vpObjParamsped,
                         DataInicio(vpObjParamsped));
}

bool TParamspedDao::FDeleta()
{
    return Acesso::Grava(vConexao, QStringLiteral("DELETE FROM PARAMSPED"), QStringLiteral("apagar"), kClasse, nullptr,
                         nullptr);
}

bool TParamspedDao::FInsereColecao(const TColParamsped &vpColeParamsped)
{
    return Acesso::GravaColecao(vConexao, vpColeParamsped, [this](const TParamsped &r) { return FInsere(r); });
}

bool TParamspedDao::FUpdateColecao(const TColParamsped &vpColeParamsped)
{
    return Acesso::GravaColecao(vConexao, vpColeParamsped, [this](const TParamsped &r) { return FUpdate(r); });
}

bool TParamspedDao::UpdateOuInsereManutContaCtb(const QString &pCodempresa, const QString &pCtaReceita,
                                                const QString &pCtaDespesa, const UFiliais::TColFiliais *pColFiliais)
{
    try {
        Db::TTransactionGuard transacao(Db::CheckedConnection(vConexao));
        TQueryBdeDbExpress q(vConexao);
        q.SQL().setText(QStringLiteral("UPDATE OR INSERT INTO PARAMSPED\n"
                                       "       (CODEMPRESA, CONTACTBRECEITA, CONTACTBDESPESA)\n"
                                       "VALUES (:CODEMPRESA, :CTARECEITA, :CTADESPESA)\n"
                                       "MATCHING (CODEMPRESA)"));
        const auto grava = [&q, &pCtaReceita, &pCtaDespesa](const QString &pEmpresa) {
            q.ParamByName("CODEMPRESA").setAsString(pEmpresa);
            q.ParamByName("CTARECEITA").setAsString(pCtaReceita);
            q.ParamByName("CTADESPESA").setAsString(pCtaDespesa);
            q.ExecSql();
        };
        grava(pCodempresa);
        if (pColFiliais)
            for (const auto &filial : *pColFiliais)
                if (filial)
                    grava(filial->Codempresa());
        transacao.Commit();
        return true;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Houve um erro ao atualizar a tabela PARAMSPED."), e);
    }
}

void TParamspedDao::RetornaContasContabeisSPED(QString &pCtaReceita, QString &pCtaDespesa, const QString &pCodempresa)
{
    try {
        TQueryBdeDbExpress q(vConexao);
        q.SQL().setText(QStringLiteral("SELECT CONTACTBRECEITA, CONTACTBDESPESA FROM PARAMSPED\n"
                                       " WHERE CODEMPRESA = :CODEMPRESA"));
        q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
        q.Open();
        if (q.IsEmpty())
            return;
        pCtaReceita = q.FieldByName("CONTACTBRECEITA").AsString();
        pCtaDespesa = q.FieldByName("CONTACTBDESPESA").AsString();
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Houve um erro ao buscar as contas contábeis da tabela PARAMSPED."), e);
    }
}

bool TParamspedDao::RetornaDispensaEntregaECD(const QString &pCodEmpresa)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(QStringLiteral("SELECT DISPENSAENTREGAECD FROM PARAMSPED WHERE CODEMPRESA = :CODEMPRESA"));
    q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa);
    q.Open();
    return !q.IsEmpty() && !q.FieldByName("DISPENSAENTREGAECD").IsNull() &&
        q.FieldByName("DISPENSAENTREGAECD").AsInteger() == 1;
}

bool TParamspedDao::AtualizaColuna(const QString &pColuna, const QString &pCodempresa, int pValor)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(QStringLiteral("UPDATE PARAMSPED SET %1 = :VALOR WHERE CODEMPRESA = :CODEMPRESA").arg(pColuna));
    q.ParamByName("VALOR").setAsInteger(pValor);
    q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
    q.ExecSql();
    return q.RowsAffected() > 0;
}

bool TParamspedDao::UpdateDispensaEntregaECD(const QString &pCodempresa, int pOpcao)
{
    return AtualizaColuna(QStringLiteral("DISPENSAENTREGAECD"), pCodempresa, pOpcao);
}

bool TParamspedDao::UpdateAtualizarCodProdReg1400(const QString &pCodempresa, int pOpcao)
{
    return AtualizaColuna(QStringLiteral("UTILIZARCODPRODREG1400"), pCodempresa, pOpcao);
}

bool TParamspedDao::UpdateZerarAliquotas(const QString &pCodempresa)
{
    try {
        TQueryBdeDbExpress q(vConexao);
        q.SQL().setText(QStringLiteral("UPDATE PARAMSPED SET ALIQICMSPRODUTONACIONAL = 0,\n"
                                       "       ALIQICMSPRODUTOIMPORTADO = 0, ALIQICMSVENDAINTERESTADUAL = 0\n"
                                       " WHERE CODEMPRESA = :CODEMPRESA"));
        q.ParamByName("CODEMPRESA").setAsString(pCodempresa);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Falha ao alterar dados de alíquotas.") + Rtl::ExceptionMessage(e));
    }
}

bool TParamspedDao::VerificaDuplicidadeParamSped(const QString &pFilial)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(QStringLiteral("SELECT CODEMPRESA, COUNT(*) FROM PARAMSPED\n"
                                   " WHERE CODEMPRESA = :PCODEMPRESA\n"
                                   " GROUP BY CODEMPRESA\n"
                                   "HAVING COUNT(*) > 1"));
    q.ParamByName("PCODEMPRESA").setAsString(pFilial);
    q.Open();
    return !q.IsEmpty();
}

} // namespace UParamspedDao
