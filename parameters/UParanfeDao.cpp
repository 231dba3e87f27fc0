#include "parameters/UParanfeDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/UFalhaDao.h"
#include "parameters/UAcessoParametros.h"
#include "parameters/UParanfe.h"
#include "platform/db/Db.h"
#include "platform/rtl/Exception.h"
#include <QDateTime>

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UPadraoParametros::TMapaColunas;
using UParanfe::TColParanfe;
using UParanfe::TParanfe;
namespace Acesso = UAcessoParametros;

namespace UParanfeDao {

namespace {

const TMapaColunas &Mapa()
{
    static const TMapaColunas mapa = [] {
        TMapaColunas m(TParanfe::StaticClass());
        m.Blob("Logotipo")
            .Opcionais({"ImprimeTotalItemPaisagemDesc", "Imprime_Endereco_Entrega", "Pnl_Nf_Permite_Pre_Entrada",
                        "Pnl_Nf_Atualizacao_Automatica", "Pnl_Nf_Tipodoc", "Pnl_Nf_Contacxa", "Pnl_Nf_Consumo_Indevido",
                        "Pnl_Nf_Oculta_NFs_Canceladas", "Pnl_Nf_UltNSU_ConsumoIndevido", "Pnl_Nf_CodOper_Estadual",
                        "Pnl_Nf_CodOper_InterEstadual", "Pnl_Nf_Oculta_NFs_Transporte", "Pnl_Nf_UltNSU_DisponivelSefaz",
                        "Pnl_Nf_Oculta_NFs_DesconhOper", "Pnl_Nf_Ultima_Consulta"});
        return m;
    }();
    return mapa;
}

const QString kClasse = QStringLiteral("TParanfeDao");

Acesso::TVinculo Empresa(const QString &pCodempresa)
{
    return [pCodempresa](Db::TQuery &q) { q.ParamByName("CODEMPRESA").setAsString(pCodempresa); };
}

// The alert date is kept without its time of day.
Acesso::TVinculo DataAlerta(const TParanfe &pParanfe)
{
    return [&pParanfe](Db::TQuery &q) { q.ParamByName("DATALERTACERT").setAsDate(pParanfe.Datalertacert()); };
}

// "<texto>\r<motivo>\r<classe do erro>", the form of the panel operations' failures.
[[noreturn]] void Falha(const QString &pTexto, const std::exception &e)
{
    QString msg = Rtl::ExceptionMessage(e) + QLatin1Char('\r') + Rtl::ExceptionClassName(e);
    if (!pTexto.isEmpty())
        msg = pTexto + QLatin1Char('\r') + msg;
    throw Rtl::Exception(msg);
}

} // namespace

std::unique_ptr<TColParanfe> TParanfeDao::FRetornaColecao()
{
    return Acesso::LeColecao<TColParanfe>(vConexao, QStringLiteral("Select * From Paranfe"), Mapa());
}

std::unique_ptr<TParanfe> TParanfeDao::FRetorna(const QString &pCodempresa)
{
    auto r = Acesso::LeRegistro<TParanfe>(
        vConexao, QStringLiteral("Select * From PARANFE Where CODEMPRESA = :CODEMPRESA"), Mapa(), Empresa(pCodempresa));
    return r ? std::move(r) : std::make_unique<TParanfe>();
}

bool TParanfeDao::FInsere(const TParanfe &pParanfe)
{
    static const QString sql = QStringLiteral("INSERT INTO PARANFE (") +
        Acesso::CamposExceto(Mapa(), {"Pnl_Nf_Ultima_Consulta"}) + QStringLiteral(")\nVALUES (") +
        Acesso::ParametrosExceto(Mapa(), {"Pnl_Nf_Ultima_Consulta"}) + QLatin1Char(')');
    return Acesso::Grava(vConexao, sql, QStringLiteral("inserir"), kClasse, &Mapa(), &pParanfe, DataAlerta(pParanfe));
}

bool TParanfeDao::FUpdate(const TParanfe &pParanfe)
{
    static const QString sql = QStringLiteral("UPDATE PARANFE SET ") +
        Acesso::AtribuicoesExceto(Mapa(), {"Codempresa", "Pnl_Nf_Ultima_Consulta"}) +
        QStringLiteral("\n WHERE CODEMPRESA = :CODEMPRESA");
    return Acesso::Grava(vConexao, sql, QStringLiteral("atualizar"), kClasse, &Mapa(), &pParanfe, DataAlerta(pParanfe));
}

bool TParanfeDao::FDeleta(const QString &pCodempresa)
{
    return Acesso::Grava(vConexao, QStringLiteral("DELETE FROM PARANFE WHERE CODEMPRESA = :CODEMPRESA"),
                         QStringLiteral("apagar"), kClasse, nullptr, nullptr, Empresa(pCodempresa));
}

bool TParanfeDao::FInsereColecao(const TColParanfe &pParanfe)
{
    return Acesso::GravaColecao(vConexao, pParanfe, [this](const TParanfe &r) { return FInsere(r); });
}

bool TParanfeDao::FUpdateColecao(const TColParanfe &pParanfe)
{
    return Acesso::GravaColecao(vConexao, pParanfe, [this](const TParanfe &r) { return FUpdate(r); });
}

bool TParanfeDao::updateContingencia(const QString &pCodEmpresa, bool pContingencia)
{
    TQueryBdeDbExpress q(vConexao);
    q.SQL().setText(QStringLiteral("UPDATE PARANFE SET PARANFE.CONTINGENCIA = :CONTINGENCIA\n"
                                   " WHERE PARANFE.CODEMPRESA = :CODEMPRESA"));
    q.ParamByName("CONTINGENCIA").setAsString(pContingencia ? QStringLiteral("S") : QStringLiteral("N"));
    q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa);
    try {
        q.ExecSql();
    } catch (const std::exception &e) {
        throw Rtl::Exception(UFalhaDao::MensagemFalha(QStringLiteral("atualizar os dados"),
                                                      QStringLiteral("Contingencia"), Rtl::ExceptionMessage(e)));
    }
    return q.RowsAffected() > 0;
}

bool TParanfeDao::GravaDataHoraUltimaAtualizacao(const QString &pCodEmpresa)
{
    if (pCodEmpresa.trimmed().isEmpty())
        return false;
    try {
        TQueryBdeDbExpress q(vConexao);
        q.SQL().setText(QStringLiteral("UPDATE PARANFE SET PARANFE.PNL_NF_ULTIMA_CONSULTA = :DATAHORA\n"
                                       " WHERE PARANFE.CODEMPRESA = :CODEMPRESA"));
        q.ParamByName("DATAHORA")
            .setAsString(QDateTime::currentDateTime().toString(QStringLiteral("dd.MM.yyyy hh:mm:ss")));
        q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Houve um erro ao gravar data/hora da última consulta."), e);
    }
}

Rtl::TDateTime TParanfeDao::RetornaUltimaAtualizacao(const QString &pCodEmpresa)
{
    if (pCodEmpresa.trimmed().isEmpty())
        return 0;
    try {
        TQueryBdeDbExpress q(vConexao);
        q.SQL().setText(QStringLiteral("SELECT PARANFE.PNL_NF_ULTIMA_CONSULTA FROM PARANFE\n"
                                       " WHERE PARANFE.CODEMPRESA = :CODEMP"));
        q.ParamByName("CODEMP").setAsString(pCodEmpresa);
        q.Open();
        return q.IsEmpty() ? Rtl::TDateTime(0) : q.FieldByName("PNL_NF_ULTIMA_CONSULTA").AsDateTime();
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Houve um erro ao buscar data/hora da última consulta."), e);
    }
}

bool TParanfeDao::AtualizaConsumoIndevido(const QString &pCodEmpresa, bool pOpcao, const QString &pUltimoNSU,
                                          const QString &pMaximoNSU)
{
    if (pCodEmpresa.trimmed().isEmpty())
        return false;
    try {
        const bool ultimoDado = !pUltimoNSU.trimmed().isEmpty();
        const bool maximoDado =
            !pMaximoNSU.trimmed().isEmpty() && pMaximoNSU.trimmed() != QLatin1String("000000000000000");
        TQueryBdeDbExpress q(vConexao);
        q.SQL().Add(QStringLiteral("UPDATE PARANFE SET PARANFE.PNL_NF_CONSUMO_INDEVIDO = :CONSUMO,"));
        if (ultimoDado)
            q.SQL().Add(QStringLiteral("  PARANFE.PNL_NF_ULTNSU_CONSUMOINDEVIDO = :ULTIMONSU"));
        else
            q.SQL().Add(QStringLiteral("  PARANFE.PNL_NF_ULTNSU_CONSUMOINDEVIDO = (SELECT MAX(NFE_DISTRIBUICAO_DFE.NSU)"
                                       " FROM NFE_DISTRIBUICAO_DFE"
                                       " WHERE NFE_DISTRIBUICAO_DFE.CODEMPRESA = :CODEMPRESA)"));
        if (maximoDado)
            q.SQL().Add(QStringLiteral("  , PARANFE.PNL_NF_ULTNSU_DISPONIVELSEFAZ = :MAXIMONSU"));
        q.SQL().Add(QStringLiteral(" WHERE PARANFE.CODEMPRESA = :CODEMPRESA"));
        q.ParamByName("CONSUMO").setAsInteger(pOpcao ? 1 : 0);
        q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa);
        if (ultimoDado)
            q.ParamByName("ULTIMONSU").setAsString(pUltimoNSU);
        if (maximoDado)
            q.ParamByName("MAXIMONSU").setAsString(pMaximoNSU);
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        Falha(QStringLiteral("Houve um erro ao atualizar consumo indevido."), e);
    }
}

bool TParanfeDao::VerificaConsumoIndevido(const QString &pCodEmpresa, QString &pUlitmoNsu)
{
    if (pCodEmpresa.trimmed().isEmpty())
        return false;
    try {
        TQueryBdeDbExpress q(vConexao);
        q.SQL().setText(QStringLiteral("SELECT PARANFE.PNL_NF_CONSUMO_INDEVIDO,\n"
                                       "       PARANFE.PNL_NF_ULTNSU_CONSUMOINDEVIDO\n"
                                       "  FROM PARANFE WHERE PARANFE.CODEMPRESA = :CODEMPRESA"));
        q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa);
        q.Open();
        if (q.IsEmpty() || q.FieldByName("PNL_NF_CONSUMO_INDEVIDO").AsInteger() != 1)
            return false;
        const QString nsu = q.FieldByName("PNL_NF_ULTNSU_CONSUMOINDEVIDO").AsString();
        if (nsu.isEmpty())
            return false;
        pUlitmoNsu = nsu;
        return true;
    } catch (const std::exception &e) {
        Falha(QString(), e);
    }
}

} // namespace UParanfeDao
