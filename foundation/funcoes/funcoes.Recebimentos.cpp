#include "foundation/funcoes/funcoes.Recebimentos.h"

#include "foundation/connection/Util.Conexao.h"
#include "foundation/helpers/UClassFuncoes.h"
#include "foundation/helpers/uMessageUtil.h"
#include "platform/db/ClientDataSet.h"
#include "platform/db/Db.h"
#include "platform/rtl/SysUtils.h"

#include <QStringList>
#include <QVariantList>
#include <cmath>

namespace funcoes {

namespace {

const QString kMoedaNacional = QStringLiteral("01");

// Routines called without a connection work on the application's shared one.
Db::TConnection &ConexaoOuPadrao(Db::TConnection *pConexao)
{
    if (pConexao)
        return *pConexao;
    return *Util::Conexao::TConexao::get().getConn();
}

// Whole calendar days from pDe to pAte; times of day play no part.
int DiasEntre(Rtl::TDateTime pDe, Rtl::TDateTime pAte)
{
    return static_cast<int>(pAte.DatePart() - pDe.DatePart());
}

bool Depois(Rtl::TDateTime pA, Rtl::TDateTime pB)
{
    return pA.DatePart() > pB.DatePart();
}

// Rate of a foreign currency at the date, with the way its quote applies.
double Taxa(const QString &pCodMoeda, Rtl::TDateTime pData, bool &pMultiplica)
{
    QString multDiv;
    RetornaMultDivMoeda(pCodMoeda, multDiv);
    pMultiplica = multDiv == u"M";
    return RetornaCotacaoMoeda(pCodMoeda, pData);
}

} // namespace

bool PesquisaDocuRec(Db::TQuery &Query, const QString &CodEmpresa, const QString &CodCliente, const QString &TipoDocto,
                     const QString &CodDocto, const QString &DataEmissao, const QString &NossoNumero,
                     const QString &NumDocOrig)
{
    QStringList condicoes;
    if (!CodEmpresa.isEmpty())
        condicoes << QStringLiteral("DocuRec.CodEmpresa = :PCodEmpresa");
    if (!CodCliente.isEmpty())
        condicoes << QStringLiteral("DocuRec.CodCliente = :PCodCliente");
    if (!TipoDocto.isEmpty())
        condicoes << QStringLiteral("DocuRec.TipoDocto = :PTipoDocto");
    if (!CodDocto.isEmpty())
        condicoes << QStringLiteral("DocuRec.CodDocto = :PCodDocto");
    if (!NossoNumero.isEmpty())
        condicoes << QStringLiteral("DocuRec.NossoNumero = :PNOSSONUMERO");
    if (!DataEmissao.isEmpty())
        condicoes << QStringLiteral("DocuRec.DT_Emissao = :PDT_Movimento");
    if (!NumDocOrig.isEmpty())
        condicoes << QStringLiteral("DocuRec.NumDocOrig = :PNumDocOrig");

    Query.Close();
    Query.SQL().Clear();
    Query.SQL().Add(QStringLiteral("Select DocuRec.* From DocuRec"));
    if (!condicoes.isEmpty())
        Query.SQL().Add(QStringLiteral("Where ") + condicoes.join(QStringLiteral(" And ")));

    if (!CodEmpresa.isEmpty())
        Query.ParamByName(u"PCodEmpresa").setAsString(CodEmpresa);
    if (!CodCliente.isEmpty())
        Query.ParamByName(u"PCodCliente").setAsString(CodCliente);
    if (!TipoDocto.isEmpty())
        Query.ParamByName(u"PTipoDocto").setAsString(TipoDocto);
    if (!CodDocto.isEmpty())
        Query.ParamByName(u"PCodDocto").setAsString(CodDocto);
    if (!NossoNumero.isEmpty())
        Query.ParamByName(u"PNOSSONUMERO").setAsString(NossoNumero);
    if (!DataEmissao.isEmpty())
        Query.ParamByName(u"PDT_Movimento").setAsDate(Rtl::StrToDate(DataEmissao));
    if (!NumDocOrig.isEmpty())
        Query.ParamByName(u"PNumDocOrig").setAsString(NumDocOrig);
    Query.Open();
    return !Query.IsEmpty();
}

bool PesquisaMoviRec(Db::TQuery &Query, const QString &CodEmpresa, const QString &CodCliente, const QString &TipoDocto,
                     const QString &CodDocto, const QString &TipoMov, const QString &DataMovimento,
                     const QString &NumOrd)
{
    Query.Close();
    Query.SQL().Clear();
    Query.SQL().Add(QStringLiteral("Select MoviRec.* From MoviRec"));
    Query.SQL().Add(QStringLiteral("Where (MoviRec.CodEmpresa = :PCodEmpresa)"));
    if (!CodCliente.isEmpty())
        Query.SQL().Add(QStringLiteral("And (MoviRec.CodCliente = :PCodCliente)"));
    if (!TipoDocto.isEmpty())
        Query.SQL().Add(QStringLiteral("And (MoviRec.TipoDocto = :PTipoDocto)"));
    if (!CodDocto.isEmpty())
        Query.SQL().Add(QStringLiteral("And (MoviRec.CodDocto = :PCodDocto)"));
    if (!TipoMov.isEmpty())
        Query.SQL().Add(QStringLiteral("And (MoviRec.TipoMov = :PTipoMov)"));
    if (!DataMovimento.isEmpty())
        Query.SQL().Add(QStringLiteral("And (MoviRec.Dt_Movimento = :PDT_Movimento)"));
    if (!NumOrd.isEmpty())
        Query.SQL().Add(QStringLiteral("And (MoviRec.NumOrd = :PNumOrd)"));

    Query.ParamByName(u"PCodEmpresa").setAsString(CodEmpresa);
    if (!CodCliente.isEmpty())
        Query.ParamByName(u"PCodCliente").setAsString(CodCliente);
    if (!TipoDocto.isEmpty())
        Query.ParamByName(u"PTipoDocto").setAsString(TipoDocto);
    if (!CodDocto.isEmpty())
        Query.ParamByName(u"PCodDocto").setAsString(CodDocto);
    if (!TipoMov.isEmpty())
        Query.ParamByName(u"PTipoMov").setAsString(TipoMov);
    if (!DataMovimento.isEmpty())
        Query.ParamByName(u"PDT_Movimento").setAsDate(Rtl::StrToDate(DataMovimento));
    if (!NumOrd.isEmpty())
        Query.ParamByName(u"PNumOrd").setAsString(NumOrd);
    Query.Open();
    return !Query.IsEmpty();
}

void CarregaParametrosJuros(Db::TConnection *Connection, TRegParamJuros &Parametros)
{
    Db::TQuery query(&ConexaoOuPadrao(Connection));
    query.SQL().setText(QStringLiteral("Select TipoDiasJuros, TaxaJuros, CarenciaJuros, JurosVmDolar, TipoJuros, "
                                       "UsarDtMov, SugereJuros From ParaRec"));
    query.Open();
    // Without a row every setting reads empty or zero, which leaves interest off.
    TRegParamJuros lidos;
    if (!query.IsEmpty()) {
        lidos.MTipoDiasJuros = query.FieldByName(u"TipoDiasJuros").AsString();
        lidos.MTaxaJuros = query.FieldByName(u"TaxaJuros").AsFloat();
        lidos.MCarenciaJuros = query.FieldByName(u"CarenciaJuros").AsInteger();
        lidos.MJurosVmDolar = query.FieldByName(u"JurosVmDolar").AsFloat();
        lidos.MTipoJuros = query.FieldByName(u"TipoJuros").AsString();
        lidos.MUsarDtMov = query.FieldByName(u"UsarDtMov").AsString();
        lidos.MSugereJuros = query.FieldByName(u"SugereJuros").AsString();
    }
    Parametros = lidos;
}

void CalculaJuros(const QString &Situacao, const QString &CodEmpresa, const QString &TipoDocto,
                  Rtl::TDateTime Vencimento, Rtl::TDateTime DataBase, double Valor, const QString &CodDocto,
                  const QString &CodCliente, Db::TConnection *Connection, TResultadoJuros &Resultado)
{
    Resultado = TResultadoJuros();
    const TRegParamJuros &p = RegParamJuros;
    if (p.MTaxaJuros == 0 && p.MJurosVmDolar == 0)
        return;

    Db::TConnection &conexao = ConexaoOuPadrao(Connection);
    const Rtl::TDateTime d1 = ProximoDiaUtil(&conexao, Vencimento);
    const Rtl::TDateTime d2 = ProximoDiaUtil(&conexao, Rtl::TDateTime(d1.DatePart() + p.MCarenciaJuros));

    int dias = 0;
    if (Situacao == u"3" && p.MTipoDiasJuros == u"1") {
        if (Depois(d2, DataBase))
            return;
        Db::TQuery query(&conexao);
        // A movement without the reversal mark still stands.
        query.SQL().setText(
            QStringLiteral("Select MoviRec.Dt_Movimento From MoviRec "
                           "Where MoviRec.CodEmpresa = :PCodEmpresa And MoviRec.TipoDocto = :PTipoDocto "
                           "And MoviRec.CodDocto = :PCodDocto And MoviRec.CodCliente = :PCodCliente "
                           "And MoviRec.TipoMov = '05' And Coalesce(MoviRec.Estornado, 'N') <> 'S' "
                           "Order By MoviRec.Dt_Movimento Desc"));
        query.ParamByName(u"PCodEmpresa").setAsString(CodEmpresa);
        query.ParamByName(u"PTipoDocto").setAsString(TipoDocto);
        query.ParamByName(u"PCodDocto").setAsString(CodDocto);
        query.ParamByName(u"PCodCliente").setAsString(CodCliente);
        query.Open();
        if (!query.IsEmpty() && !query.FieldByName(u"Dt_Movimento").IsNull()) {
            Rtl::TDateTime contagem = query.FieldByName(u"Dt_Movimento").AsDateTime();
            if (Depois(d2, contagem))
                contagem = d2;
            if (Depois(DataBase, contagem))
                dias = DiasEntre(contagem, DataBase);
        }
    } else if (Depois(DataBase, d2)) {
        dias = DiasEntre(Vencimento, DataBase);
    }

    Resultado.Dias = dias;
    if (p.MTipoJuros == u"C")
        Resultado.Juros = (std::pow(std::pow(1.0 + p.MTaxaJuros / 100.0, 1.0 / 30.0), dias) - 1.0) * Valor;
    else
        Resultado.Juros = p.MTaxaJuros / 30.0 / 100.0 * Valor * dias;
    if (dias > 0)
        Resultado.Multa = p.MJurosVmDolar / 100.0 * Valor;
}

double RetornaCotacaoMoeda(const QString &CodMoeda, Rtl::TDateTime Data)
{
    Db::TQuery query(&ConexaoOuPadrao(nullptr));
    query.SQL().setText(QStringLiteral("Select VlMoeda.ValorCotacao From VlMoeda "
                                       "Where VlMoeda.CodMoeda = :PCodMoeda And VlMoeda.DataCotacao <= :PData "
                                       "Order By VlMoeda.DataCotacao Desc"));
    query.ParamByName(u"PCodMoeda").setAsString(CodMoeda);
    query.ParamByName(u"PData").setAsDate(Data);
    query.Open();
    if (query.IsEmpty())
        return 1;
    const double valor = query.FieldByName(u"ValorCotacao").AsFloat();
    // A zero quote would wipe or blow up the converted value.
    if (UClassFuncoes::TFuncoes::SimpleRoundToEX(valor, -4) == 0)
        return 1;
    return valor;
}

void RetornaMultDivMoeda(const QString &CodMoeda, QString &MultDiv)
{
    Db::TQuery query(&ConexaoOuPadrao(nullptr));
    query.SQL().setText(QStringLiteral("Select IdenMoe.MultDiv From IdenMoe Where IdenMoe.CodMoeda = :PCodMoeda"));
    query.ParamByName(u"PCodMoeda").setAsString(CodMoeda);
    query.Open();
    MultDiv = query.IsEmpty() ? QString() : query.FieldByName(u"MultDiv").AsString();
}

double ConverteMoeda(const QString &MoedaOrigem, const QString &MoedaDestino, const QString &Data, double Valor)
{
    if (MoedaOrigem == MoedaDestino || MoedaOrigem.isEmpty() || MoedaDestino.isEmpty())
        return Valor;
    const QString dataTexto = Data.isEmpty() ? DataMovimentoAtual : Data;

    if (MoedaOrigem != kMoedaNacional && MoedaDestino != kMoedaNacional)
        return ConverteMoeda(kMoedaNacional, MoedaDestino, dataTexto,
                             ConverteMoeda(MoedaOrigem, kMoedaNacional, dataTexto, Valor));

    const Rtl::TDateTime data = Rtl::StrToDate(dataTexto);
    bool multiplica = false;
    if (MoedaDestino == kMoedaNacional) {
        const double taxa = Taxa(MoedaOrigem, data, multiplica);
        return multiplica ? Valor * taxa : Valor / taxa;
    }
    const double taxa = Taxa(MoedaDestino, data, multiplica);
    return multiplica ? Valor / taxa : Valor * taxa;
}

Rtl::TDateTime ProximoDiaUtil(Db::TConnection *Connection, Rtl::TDateTime Data)
{
    return UClassFuncoes::TFuncoes::RetornaDataUtil(Data, ConexaoOuPadrao(Connection));
}

bool DataPosteriorSaldoInicial(Db::TClientDataSet &Saldos, Rtl::TDateTime Data)
{
    if (!Saldos.Locate(QStringLiteral("CODEMPRESA;SALDOINICIAL"), QVariantList{EmpresaAtual, QStringLiteral("S")}))
        return false;
    return Depois(Data, Saldos.FieldByName(u"DATASALDO").AsDateTime());
}

void FiltroOperacoesUsuario(Db::TConnection *Connection, QString &Filtro)
{
    Db::TQuery query(&ConexaoOuPadrao(Connection));
    query.SQL().setText(QStringLiteral("Select CdOperC_CadUsua.CodOper From CdOperC_CadUsua "
                                       "Where CdOperC_CadUsua.Usuario = :PUsuario Order By CdOperC_CadUsua.CodOper"));
    query.ParamByName(u"PUsuario").setAsString(UsuarioAtual);
    query.Open();
    QStringList codigos;
    for (query.First(); !query.Eof(); query.Next())
        codigos << Db::QuoteLiteral(query.FieldByName(u"CodOper").AsString());
    Filtro = codigos.isEmpty() ? QString() : QStringLiteral(" And CdOperC.CodOper In (") + codigos.join(u',') + u')';
}

void MensagemPeriodoCaixa(QString &Texto)
{
    Texto = QStringLiteral("O movimento atual não pode ser gerado porque sua data está fora do período de "
                           "lançamento de caixa configurado.  ") +
        u'\r' +
        QStringLiteral("Utilize a rotina de \"Cadastro de parâmetros do caixa\" caso a configuração esteja "
                       "no modo automático ou a rotina ") +
        u'\r' +
        QStringLiteral("\"Movimento – Período de lançamentos do caixa\" caso a configuração esteja no "
                       "modo manual.");
}

void AvisaPeriodoCaixa(const QString &Texto)
{
    QString aviso;
    MensagemPeriodoCaixa(aviso);
    if (!Rtl::Trim(Texto).isEmpty())
        aviso = Texto + u'\r' + aviso;
    uMessageUtil::TMessageUtil::Informacao(aviso);
}

void MostraMensagem(const QString &Texto, int Tipo)
{
    switch (Tipo) {
    case 0: uMessageUtil::TMessageUtil::Alerta(Texto); break;
    case 1: uMessageUtil::TMessageUtil::Erro(Texto); break;
    case 2:
    case 3: uMessageUtil::TMessageUtil::Informacao(Texto); break;
    default: break;
    }
}

} // namespace funcoes
