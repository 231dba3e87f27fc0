// The daylight-saving switch of the time-zone offset is a key of the parameter facade, which is why this
// foundation unit calls up into parameters/: the facade owns that table and its cache.
#include "foundation/funcoes/funcoes.Fiscal.h"

#include "foundation/connection/Util.Conexao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/funcoes/funcoes.Recebimentos.h"
#include "foundation/helpers/uMessageUtil.h"
#include "foundation/session/USessao.h"
#include "parameters/ParametrosBO.h"
#include "parameters/UParaDiv.h"
#include "platform/db/Db.h"
#include "platform/registry/Registry.h"
#include "platform/rtl/Exception.h"

#include <QDateTime>
#include <QStringList>
#include <QTimeZone>
#include <cstdlib>

namespace funcoes {

namespace {

using QueryBdeDbExpress::TQueryBdeDbExpress;

Db::TConnection *ConexaoOuPadrao(Db::TConnection *pConexao)
{
    return pConexao ? pConexao : Util::Conexao::TConexao::get().getConn();
}

// A fiscal module is usable only when its parameter table, keyed by company, is in this database.
bool TabelaComEmpresa(Db::TConnection *pConexao, const QString &pTabela)
{
    TQueryBdeDbExpress qry(ConexaoOuPadrao(pConexao));
    return qry.TabelaExiste(pTabela) && qry.CampoExiste(pTabela, QStringLiteral("CODEMPRESA"));
}

// The company's row of the parameter table has an environment (production or homologation).
bool AmbienteConfigurado(Db::TConnection *pConexao, const QString &pTabela)
{
    if (!TabelaComEmpresa(pConexao, pTabela))
        return false;
    TQueryBdeDbExpress qry(ConexaoOuPadrao(pConexao));
    qry.SQL().setText(QStringLiteral("SELECT TIPOAMBIENTE FROM %1 WHERE CODEMPRESA = :PCODEMPRESA").arg(pTabela));
    qry.ParamByName("PCODEMPRESA").setAsString(EmpresaAtual);
    qry.Open();
    if (qry.IsEmpty())
        return false;
    const Db::TField campo = qry.FieldByName("TIPOAMBIENTE");
    return !campo.IsNull() && !campo.AsString().trimmed().isEmpty();
}

// Integer of a column that may be kept as text; null, blank or not a number is 0.
int InteiroOuZero(const Db::TField &pCampo)
{
    if (pCampo.IsNull())
        return 0;
    bool ok = false;
    const int valor = pCampo.AsString().trimmed().toInt(&ok);
    return ok ? valor : 0;
}

QString EstadoEmpresa(Db::TConnection *pConexao, const QString &pCodEmpresa)
{
    TQueryBdeDbExpress qry(ConexaoOuPadrao(pConexao));
    qry.SQL().setText(QStringLiteral("SELECT ESTADO FROM FILIAIS WHERE CODEMPRESA = :PCODEMPRESA"));
    qry.ParamByName("PCODEMPRESA").setAsString(pCodEmpresa);
    qry.Open();
    return qry.IsEmpty() ? QString() : qry.FieldByName("ESTADO").AsString().trimmed();
}

// Minutes west of Greenwich of the machine's standard time (180 on Brasília time).
int BiasMaquina()
{
    const QTimeZone zona = QTimeZone::systemTimeZone();
    if (!zona.isValid())
        throw Rtl::Exception(QStringLiteral("Fuso horário da máquina não identificado."));
    return -zona.standardTimeOffset(QDateTime::currentDateTimeUtc()) / 60;
}

} // namespace

// ---- schema ----

bool TabelaExiste(Db::TConnection *Connection, const QString &Tabela)
{
    return TQueryBdeDbExpress(ConexaoOuPadrao(Connection)).TabelaExiste(Tabela);
}

bool CampoExiste(Db::TConnection *Connection, const QString &Tabela, const QString &Campo)
{
    return TQueryBdeDbExpress(ConexaoOuPadrao(Connection)).CampoExiste(Tabela, Campo);
}

void RetornaValorCampo(const QString &Tabela, const QString &Campo, Db::TConnection *Connection, QString &Valor,
                       const QString &Condicao)
{
    try {
        TQueryBdeDbExpress qry(ConexaoOuPadrao(Connection));
        QString sql = QStringLiteral("SELECT %1 FROM %2").arg(Campo, Tabela);
        if (!Condicao.isEmpty())
            sql += QStringLiteral(" WHERE ") + Condicao;
        qry.SQL().setText(sql);
        qry.Open();
        Valor = qry.IsEmpty() ? QString() : qry.DataSet().Fields(0).AsString();
    } catch (const std::exception &e) {
        throw Rtl::Exception(Rtl::ExceptionMessage(e));
    }
}

// ---- fiscal modules ----

bool VerificaAmbienteNFe(Db::TConnection *Connection)
{
    return AmbienteConfigurado(Connection, QStringLiteral("PARANFE"));
}

bool VerificaAmbienteNFCe(Db::TConnection *Connection)
{
    return AmbienteConfigurado(Connection, QStringLiteral("PARANFCE"));
}

bool VerificaAmbienteNFSe(Db::TConnection *Connection)
{
    return AmbienteConfigurado(Connection, QStringLiteral("PARANFSE"));
}

bool VerificaTabelaSAT(Db::TConnection *Connection)
{
    return TabelaComEmpresa(Connection, QStringLiteral("PARASAT"));
}

int RetornaTipoAmbienteNFe(Db::TConnection *Connection, const QString &CodEmpresa)
{
    try {
        TQueryBdeDbExpress qry(ConexaoOuPadrao(Connection));
        qry.SQL().setText(QStringLiteral("SELECT TIPOAMBIENTE FROM PARANFE WHERE CODEMPRESA = :PCODEMPRESA"));
        qry.ParamByName("PCODEMPRESA").setAsString(CodEmpresa);
        qry.Open();
        return qry.IsEmpty() ? 0 : InteiroOuZero(qry.FieldByName("TIPOAMBIENTE"));
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Não foi possível consultar tipo de ambiente eletrônico.\r") +
                             Rtl::ExceptionMessage(e));
    }
}

bool VerificaIntegracaoG2KA(Db::TConnection *Connection)
{
    // Older databases lack the integration columns: then there is no integration.
    if (!TabelaComEmpresa(Connection, QStringLiteral("PARANFSE")))
        return false;
    {
        TQueryBdeDbExpress qry(ConexaoOuPadrao(Connection));
        if (!qry.CamposExistem(
                QStringLiteral("PARANFSE"),
                {QStringLiteral("TIPOAMBIENTE"), QStringLiteral("INTEGG2KA"), QStringLiteral("UTILIZAOFFLINEG2KA")}))
            return false;
    }
    TQueryBdeDbExpress qry(ConexaoOuPadrao(Connection));
    qry.SQL().setText(QStringLiteral("SELECT TIPOAMBIENTE, INTEGG2KA, UTILIZAOFFLINEG2KA FROM PARANFSE "
                                     "WHERE CODEMPRESA = :PCODEMPRESA"));
    qry.ParamByName("PCODEMPRESA").setAsString(EmpresaAtual);
    qry.Open();
    if (qry.IsEmpty())
        return false;
    const int ambiente = InteiroOuZero(qry.FieldByName("TIPOAMBIENTE"));
    return (ambiente == 1 || ambiente == 2) && qry.FieldByName("INTEGG2KA").AsString() == u"S" &&
        qry.FieldByName("UTILIZAOFFLINEG2KA").AsString() == u"S";
}

bool UtilizaREDF(Db::TConnection *Connection)
{
    {
        TQueryBdeDbExpress qry(ConexaoOuPadrao(Connection));
        if (!qry.TabelaExiste(QStringLiteral("PARANF")) ||
            !qry.CampoExiste(QStringLiteral("PARANF"), QStringLiteral("UTILIZAREDF")))
            return false;
    }
    TQueryBdeDbExpress qry(ConexaoOuPadrao(Connection));
    qry.SQL().setText(QStringLiteral("SELECT FIRST 1 UTILIZAREDF FROM PARANF"));
    qry.Open();
    if (qry.IsEmpty() || qry.FieldByName("UTILIZAREDF").AsString() != u"S")
        return false;
    return EstadoEmpresa(Connection, EmpresaAtual) == u"SP";
}

void RetornaCertificadoNFe(Db::TConnection *Connection, const QString &CodEmpresa, QString &Texto)
{
    if (!TabelaExiste(Connection, QStringLiteral("NFECERT")))
        return;
    try {
        TQueryBdeDbExpress qry(ConexaoOuPadrao(Connection));
        qry.SQL().setText(QStringLiteral("SELECT TEXTOCERTIFICADO FROM NFECERT "
                                         "WHERE CODEMPRESA = :PCODEMPRESA AND SERIALHD = :PSERIALHD"));
        qry.ParamByName("PCODEMPRESA").setAsString(CodEmpresa);
        qry.ParamByName("PSERIALHD").setAsString(USessao::TSessao::get().SerialHD());
        qry.Open();
        if (!qry.IsEmpty()) {
            Texto = qry.FieldByName("TEXTOCERTIFICADO").AsString();
            return;
        }
    } catch (const std::exception &) {
        // No certificate for this machine: the company's first one serves.
    }
    TQueryBdeDbExpress qry(ConexaoOuPadrao(Connection));
    qry.SQL().setText(
        QStringLiteral("SELECT TEXTOCERTIFICADO FROM NFECERT WHERE CODEMPRESA = :PCODEMPRESA ORDER BY 1"));
    qry.ParamByName("PCODEMPRESA").setAsString(CodEmpresa);
    qry.Open();
    if (!qry.IsEmpty())
        Texto = qry.FieldByName("TEXTOCERTIFICADO").AsString();
}

void RetornaSVCContingencia(const QString &CodEmpresa, Db::TConnection *Connection, QString &Autorizador)
{
    static const QStringList svcAN = {"AC", "AL", "AP", "DF", "ES", "MG", "PB", "RJ",
                                      "RN", "RO", "RR", "RS", "SC", "SE", "SP", "TO"};
    static const QStringList svcRS = {"AM", "BA", "CE", "GO", "MA", "MS", "MT", "PA", "PE", "PI", "PR"};
    Autorizador.clear();
    const QString estado = EstadoEmpresa(Connection, CodEmpresa);
    if (estado.isEmpty())
        return;
    if (svcAN.contains(estado))
        Autorizador = QStringLiteral("VA");
    else if (svcRS.contains(estado))
        Autorizador = QStringLiteral("VR");
}

void MensagemDenegacaoNFe(const QString &CodEmpresa, const QString &NumNf, const QString &Serie,
                          Db::TConnection *Connection, bool TextoCurto, bool UsaSerieArquivo, QString &Texto)
{
    Texto.clear();
    TQueryBdeDbExpress qry(ConexaoOuPadrao(Connection));
    qry.SQL().setText(QStringLiteral("SELECT STATUSPROC FROM COMPLNFE WHERE STATUS = 'D' "
                                     "AND CODEMPRESA = :PCODEMPRESA AND NUMNF = :PNUMNF AND %1 = :PSERIE")
                          .arg(UsaSerieArquivo ? QStringLiteral("SERIEARQUIVOELETRONICO") : QStringLiteral("SERIE")));
    qry.ParamByName("PCODEMPRESA").setAsString(CodEmpresa);
    qry.ParamByName("PNUMNF").setAsString(NumNf);
    qry.ParamByName("PSERIE").setAsString(Serie);
    qry.Open();
    if (qry.IsEmpty())
        return;
    switch (InteiroOuZero(qry.FieldByName("STATUSPROC"))) {
    case 301:
        Texto = TextoCurto ? QStringLiteral("Uso denegado: Irregularidade fiscal do emitente junto à SEFAZ.")
                           : QStringLiteral("NF-e denegada, irregularidade fiscal do emitente junto à SEFAZ.");
        break;
    case 302:
        Texto = TextoCurto ? QStringLiteral("Uso denegado: Irregularidade fiscal do destinatário junto à SEFAZ.")
                           : QStringLiteral("NF-e denegada, irregularidade fiscal do destinatário junto à SEFAZ.");
        break;
    case 303:
        Texto = TextoCurto ? QStringLiteral("Uso denegado: Destinatário não habilitado a operar na UF.")
                           : QStringLiteral("NF-e denegada, destinatário não habilitado a operar na UF.");
        break;
    default: break;
    }
}

int RetornaOperacaoExportacao(Db::TConnection *Connection, const QString &CodOper)
{
    TQueryBdeDbExpress qry(ConexaoOuPadrao(Connection));
    qry.SQL().setText(QStringLiteral("SELECT OPERACAOEXPORTACAO FROM CDOPERC WHERE CODOPER = :PCODOPER"));
    qry.ParamByName("PCODOPER").setAsString(CodOper);
    qry.Open();
    return qry.IsEmpty() ? 0 : InteiroOuZero(qry.FieldByName("OPERACAOEXPORTACAO"));
}

// ---- time zone ----

bool HorarioVeraoAtivo()
{
    Registry::TRegistry reg(Registry::HKEY_LOCAL_MACHINE);
    if (!reg.OpenKeyReadOnly(QStringLiteral("\\SYSTEM\\CurrentControlSet\\Control\\TimeZoneInformation")))
        return false;
    const QString valor = QStringLiteral("ActiveTimeBias");
    return reg.ValueExists(valor) && reg.ReadInteger(valor) == 120;
}

void RetornaFusoHorario(bool ConsideraHorarioVerao, QString &Fuso)
{
    try {
        int horas = BiasMaquina() / 60;
        if (ConsideraHorarioVerao && HorarioVeraoAtivo()) {
            const auto paraDiv = ParametrosBO::TParametrosBO::get().getParaDiv(QStringLiteral("HORARIO_VERAO_ATIVO"));
            if (paraDiv && paraDiv->RetornaCampoInteger() > 0)
                horas -= 1;
        }
        // A zone east of Greenwich (negative bias) is written with "+" instead of a doubled sign.
        Fuso = (horas < 0 ? QStringLiteral("+") : QStringLiteral("-")) +
            QStringLiteral("%1:00").arg(std::abs(horas), 2, 10, QLatin1Char('0'));
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Erro ao buscar fuso horário:") + Rtl::ExceptionMessage(e));
    }
}

// ---- municipal services ----

double RetornaAliquotaISS(Db::TConnection *Connection, const QString &CodProd, const QString &CodEmpresa)
{
    TQueryBdeDbExpress qry(ConexaoOuPadrao(Connection));
    qry.SQL().setText(QStringLiteral(
        "SELECT LISTASERVICOSNFSE.ALIQUOTAISS FROM FILIAIS "
        "INNER JOIN CIDADES ON CIDADES.CODCIDADE = FILIAIS.CODCIDADE "
        "INNER JOIN LISTASERVICOSNFSE ON LISTASERVICOSNFSE.CODMUNICIPIO = CIDADES.CODMUNICIPIO "
        "INNER JOIN SERVICO_CODATIVIDADE ON SERVICO_CODATIVIDADE.CODIGOATIVIDADE = LISTASERVICOSNFSE.CODIGOATIVIDADE "
        "AND SERVICO_CODATIVIDADE.CODMUNICIPIO = LISTASERVICOSNFSE.CODMUNICIPIO "
        "WHERE FILIAIS.CODEMPRESA = :PCODEMPRESA AND SERVICO_CODATIVIDADE.CODPROD = :PCODPROD"));
    qry.ParamByName("PCODEMPRESA").setAsString(CodEmpresa);
    qry.ParamByName("PCODPROD").setAsString(CodProd);
    qry.Open();
    if (qry.IsEmpty())
        return -1;
    const Db::TField aliquota = qry.FieldByName("ALIQUOTAISS");
    if (aliquota.IsNull() || aliquota.AsString().trimmed().isEmpty())
        return -1;
    return aliquota.AsFloat();
}

void RetornaListaServicoProduto(Db::TConnection *Connection, const QString &CodProd, const QString &CodEmpresa,
                                const QString &CodCidade, TListaServicosNfe &Lista)
{
    const bool cidadeInformada = !CodCidade.trimmed().isEmpty();
    QString sql = QStringLiteral("SELECT LISTASERVICOSNFSE.* FROM ");
    sql += cidadeInformada ? QStringLiteral("CIDADES ")
                           : QStringLiteral("FILIAIS INNER JOIN CIDADES ON CIDADES.CODCIDADE = FILIAIS.CODCIDADE ");
    sql += QStringLiteral(
        "INNER JOIN LISTASERVICOSNFSE ON LISTASERVICOSNFSE.CODMUNICIPIO = CIDADES.CODMUNICIPIO "
        "INNER JOIN SERVICO_CODATIVIDADE ON SERVICO_CODATIVIDADE.CODIGOATIVIDADE = LISTASERVICOSNFSE.CODIGOATIVIDADE "
        "AND SERVICO_CODATIVIDADE.CODMUNICIPIO = LISTASERVICOSNFSE.CODMUNICIPIO "
        "AND SERVICO_CODATIVIDADE.CODIGOLISTASERVICO = LISTASERVICOSNFSE.CODIGOLISTASERVICO "
        "WHERE SERVICO_CODATIVIDADE.CODPROD = :PCODPROD AND ");
    sql += cidadeInformada ? QStringLiteral("CIDADES.CODCIDADE = :PCODCIDADE")
                           : QStringLiteral("FILIAIS.CODEMPRESA = :PCODEMPRESA");

    TQueryBdeDbExpress qry(ConexaoOuPadrao(Connection));
    qry.SQL().setText(sql);
    qry.ParamByName("PCODPROD").setAsString(CodProd);
    if (cidadeInformada)
        qry.ParamByName("PCODCIDADE").setAsString(CodCidade.trimmed());
    else
        qry.ParamByName("PCODEMPRESA").setAsString(CodEmpresa);
    qry.Open();

    Lista = TListaServicosNfe();
    if (qry.IsEmpty())
        return;
    Lista.CodMunicipio = qry.FieldByName("CODMUNICIPIO").AsString();
    Lista.CodAtividade = qry.FieldByName("CODIGOATIVIDADE").AsString();
    Lista.DescAtividade = qry.FieldByName("DESCRICAOATIVIDADE").AsString();
    Lista.codListaServico = qry.FieldByName("CODIGOLISTASERVICO").AsString();
    Lista.DescListaServico = qry.FieldByName("DESCRICAOLISTASERVICO").AsString();
    Lista.Aliquota = qry.FieldByName("ALIQUOTAISS").AsFloat();
    Lista.Isento = qry.FieldByName("ISENTO").AsString() == u"S";
}

void RetornaListaServico(const QString &CodListaServico, const QString &CodAtividade, const QString &CodMunicipio,
                         Db::TConnection *Connection, TListaServicosNfe &Lista)
{
    TQueryBdeDbExpress qry(ConexaoOuPadrao(Connection));
    qry.SQL().setText(QStringLiteral("SELECT * FROM LISTASERVICOSNFSE WHERE TRIM(CODMUNICIPIO) = :PCODMUNICIPIO "
                                     "AND TRIM(CODIGOATIVIDADE) = :PCODATIVIDADE "
                                     "AND TRIM(CODIGOLISTASERVICO) = :PCODLISTASERVICO"));
    qry.ParamByName("PCODMUNICIPIO").setAsString(CodMunicipio);
    qry.ParamByName("PCODATIVIDADE").setAsString(CodAtividade);
    qry.ParamByName("PCODLISTASERVICO").setAsString(CodListaServico);
    qry.Open();
    if (qry.IsEmpty())
        return;
    Lista.CodMunicipio = qry.FieldByName("CODMUNICIPIO").AsString();
    Lista.CodAtividade = qry.FieldByName("CODIGOATIVIDADE").AsString();
    Lista.DescAtividade = qry.FieldByName("DESCRICAOATIVIDADE").AsString();
    Lista.codListaServico = qry.FieldByName("CODIGOLISTASERVICO").AsString();
    Lista.DescListaServico = qry.FieldByName("DESCRICAOLISTASERVICO").AsString();
    Lista.Aliquota = qry.FieldByName("ALIQUOTAISS").AsFloat();
}

// ---- tax situation and XML text ----

bool VerificaUtilizacaoCEST(const QString &CSOSN, const QString &CST, bool SimplesNacional)
{
    if (SimplesNacional) {
        // A four-character CSOSN carries the goods' origin in front.
        const QString codigo = CSOSN.length() == 4 ? CSOSN.mid(1) : CSOSN;
        static const QStringList comCest = {"201", "202", "203", "500", "900"};
        return comCest.contains(codigo);
    }
    const QString codigo = CST.length() == 3 ? CST.mid(1) : CST;
    static const QStringList comCest = {"10", "30", "60", "70", "90"};
    return comCest.contains(codigo);
}

bool VerificaCaracteresInvalidosXML(const QString &Texto, const QString &NomeCampo)
{
    static const QString invalidos = QStringLiteral("\t\v\"'<>|");
    QStringList encontrados;
    for (const QChar c : invalidos)
        if (Texto.contains(c))
            encontrados << QStringLiteral("\"%1\"").arg(c);
    if (encontrados.isEmpty())
        return false;

    QString mensagem = QStringLiteral("No campo \"%1\"").arg(NomeCampo);
    if (encontrados.size() == 1)
        mensagem += QStringLiteral(" o caractere ") + encontrados.first() +
            QStringLiteral(" é considerado inválido para a geração de arquivos\r"
                           "XML, como a NF-e e a integração OFF-Line, por isso deve ser removido. ");
    else
        mensagem += QStringLiteral(" os caracteres ") + encontrados.join(QStringLiteral(", ")) +
            QStringLiteral(" são considerados inválidos para a geração de arquivos \r"
                           "XML, como a NF-e e a integração OFF-Line, por isso devem ser removidos.");
    uMessageUtil::TMessageUtil::Alerta(mensagem);
    return true;
}

} // namespace funcoes
