#pragma once
// Receivables lookups, interest of overdue documents, currency conversion and the working-day calendar
// of the older procedural unit, plus the unit's process-wide session values.
#include "platform/rtl/DateTime.h"
#include <QString>

namespace Db {
class TConnection;
class TQuery;
class TClientDataSet;
} // namespace Db

namespace funcoes {

// The session's values as the unit keeps them (set at start-up; the point of sale moves the date).
inline QString EmpresaAtual;       // current company code
inline QString UsuarioAtual;       // logged user name
inline QString DataMovimentoAtual; // movement date, dd/mm/yyyy

// Interest parameters of PARAREC.
struct TRegParamJuros {
    QString MTipoDiasJuros;   // "1": a partially paid document counts from its last partial payment
    double MTaxaJuros = 0;    // monthly rate, percent
    int MCarenciaJuros = 0;   // grace days
    double MJurosVmDolar = 0; // one-time late charge, percent of the open value
    QString MTipoJuros;       // "C" compound, else simple
    QString MUsarDtMov;
    QString MSugereJuros;
};
// The record CalculaJuros reads; callers load it with CarregaParametrosJuros.
inline TRegParamJuros RegParamJuros;

// What CalculaJuros gives back.
struct TResultadoJuros {
    double Juros = 0; // interest
    double Multa = 0; // one-time late charge
    int Dias = 0;     // days late
};

// Opens Query on DOCUREC with a condition for every argument that is not empty (DataEmissao dd/mm/yyyy),
// each by equality; true when a row came back. Database errors propagate. The form on a query the lookup
// prepares (funcoes::TQueryPreparada, funcoes.Consultas.h) finds invoices ("FT") by part of their code.
bool PesquisaDocuRec(Db::TQuery &Query, const QString &CodEmpresa, const QString &CodCliente, const QString &TipoDocto,
                     const QString &CodDocto, const QString &DataEmissao, const QString &NossoNumero,
                     const QString &NumDocOrig);
// Opens Query on MOVIREC of the company (always a condition) and of every other argument not empty.
bool PesquisaMoviRec(Db::TQuery &Query, const QString &CodEmpresa, const QString &CodCliente, const QString &TipoDocto,
                     const QString &CodDocto, const QString &TipoMov, const QString &DataMovimento,
                     const QString &NumOrd);

// Reads the interest columns of PARAREC into Parametros (empty texts and zeros when the table has no row).
// A null connection means the shared one.
void CarregaParametrosJuros(Db::TConnection *Connection, TRegParamJuros &Parametros);
// Interest, late charge and days late of a document with open value Valor, due on Vencimento, at DataBase,
// after RegParamJuros. Situacao is DOCUREC.SITUACAO ("3": partially paid).
void CalculaJuros(const QString &Situacao, const QString &CodEmpresa, const QString &TipoDocto,
                  Rtl::TDateTime Vencimento, Rtl::TDateTime DataBase, double Valor, const QString &CodDocto,
                  const QString &CodCliente, Db::TConnection *Connection, TResultadoJuros &Resultado);

// Quotation of the currency at the latest date on or before Data; 1 when there is none or it is zero.
double RetornaCotacaoMoeda(const QString &CodMoeda, Rtl::TDateTime Data);
// IDENMOE.MULTDIV of the currency ("M": the quotation multiplies); empty when unknown.
void RetornaMultDivMoeda(const QString &CodMoeda, QString &MultDiv);
// Value converted between currencies through the national one ("01"); Data dd/mm/yyyy, empty for
// DataMovimentoAtual.
double ConverteMoeda(const QString &MoedaOrigem, const QString &MoedaDestino, const QString &Data, double Valor);

// First day on or after Data that is neither a weekend day nor a holiday of FERIADOS.
// A null connection means the shared one.
Rtl::TDateTime ProximoDiaUtil(Db::TConnection *Connection, Rtl::TDateTime Data);

// True when the current company's initial-balance row of Saldos exists and its DATASALDO is before Data.
bool DataPosteriorSaldoInicial(Db::TClientDataSet &Saldos, Rtl::TDateTime Data);
// " And CdOperC.CodOper In (...)" with the operations of UsuarioAtual; empty when the user has none.
void FiltroOperacoesUsuario(Db::TConnection *Connection, QString &Filtro);

// The warning for a cash movement outside the configured cash period.
void MensagemPeriodoCaixa(QString &Texto);
// Shows Texto and the warning (or the warning alone) as information.
void AvisaPeriodoCaixa(const QString &Texto);
// Tipo 0 alert, 1 error, 2 and 3 information; anything else shows nothing.
void MostraMensagem(const QString &Texto, int Tipo);

} // namespace funcoes
