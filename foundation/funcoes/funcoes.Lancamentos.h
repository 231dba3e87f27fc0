#pragma once
// Cash (MOVIMEN), bank (MOVIBAN) and stock (MVGERAL, through the stock-movement procedure) postings of the
// older procedural unit, the audit row of MOVLOG that records who posted, and the lookups of posted rows.
// Every posting writes inside one transaction on the connection of the query or procedure it is given
// (Db::TTransactionGuard: it joins the caller's transaction when there is one): a posting and its audit row
// are written together or not at all. Dates given as text are dd/mm/yyyy; "  /  /    " means no date.
#include "foundation/session/USessao.h"
#include "platform/rtl/DateTime.h"
#include <QString>

namespace Db {
class TClientDataSet;
class TQuery;
class TStoredProc;
} // namespace Db

namespace funcoes {

// The system the program runs as (its acronym goes into MOVLOG.SISTEMA).
inline USessao::TSistema SistemaAtual = USessao::TSistema::Faturamento;

// Pause between two tries of a stock movement that met a deadlock: Base plus a random part below Aleatoria,
// in milliseconds.
struct TEsperaDeadlock {
    int Base = 100;
    int Aleatoria = 500;
};
inline TEsperaDeadlock EsperaDeadlock;

// ---- cash ----

// Writes one MOVIMEN row through Movimen (its statement is replaced). A blank date takes
// DataMovimentoAtual. A company without a row in Saldos gets an alert and nothing is written; a date on or
// before the start of the company's balance raises. With PARACAD.USARLOG "S" the audit row goes with it.
void GravaMovimen(const QString &CodEmpresa, const QString &DataMovimento, const QString &ContaCx,
                  const QString &Historico, const QString &NumOrd, const QString &DC, const QString &NumDocOrig,
                  const QString &LancAvulso, double ValorMov, Db::TQuery &Movimen, Db::TClientDataSet &Saldos,
                  const QString &CodEmpresaDespesa, const QString &Simulado, const QString &CentroCusto,
                  const QString &CodTurno = QString());
// The same without the blank-date replacement and the balance-start check.
void GravaMovimenQuery(const QString &CodEmpresa, const QString &DataMovimento, const QString &ContaCx,
                       const QString &Historico, const QString &NumOrd, const QString &DC, const QString &NumDocOrig,
                       const QString &LancAvulso, double ValorMov, Db::TQuery &Query, Db::TClientDataSet &Saldos,
                       const QString &CodEmpresaDespesa, const QString &Simulado, const QString &CentroCusto,
                       const QString &CodTurno = QString());

// ---- bank ----

// Writes one MOVIBAN row through MoviBan: a blank DataMov takes DataMovimentoAtual, CODEMPRESAORIGEM is
// EmpresaAtual (CodEmpresaOrigem is not used), CTCONTAB stays empty when CtContab is no integer.
void GravaMoviBan(Db::TQuery &MoviBan, const QString &CodEmpresa, const QString &CodBanco, const QString &CodAgen,
                  const QString &Conta, const QString &DataMov, const QString &NumOrd, const QString &TipoLanc,
                  const QString &NumDoc, const QString &DC, double ValorMov, const QString &Conciliado,
                  const QString &LancAvulso, const QString &CodMoeda, const QString &CC, const QString &NumBord,
                  const QString &NumOrd2, const QString &CtContab, const QString &Historico, Rtl::TDateTime DataHora,
                  const QString &CentroCusto, const QString &NumDocOrig, const QString &CodEmpresaOrigem,
                  bool Refdeposito, const QString &RotinaDeOrigem);
// Writes the 22 columns through Query; CTCONTAB is 0 for an empty text, DATAHORA keeps the minute.
void GravaMoviBanQuery(Db::TQuery &Query, const QString &CodEmpresa, const QString &CodBanco, const QString &CodAgen,
                       const QString &Conta, const QString &DataMov, const QString &NumOrd, const QString &TipoLanc,
                       const QString &NumDoc, const QString &DC, double ValorMov, const QString &Conciliado,
                       const QString &LancAvulso, const QString &CodMoeda, const QString &CC, const QString &NumBord,
                       const QString &NumOrd2, const QString &CtContab, const QString &Historico,
                       Rtl::TDateTime DataHora, const QString &CentroCusto, const QString &CodEmpresaOrigem,
                       const QString &RotinaDeOrigem);
// Opens Query on the movements of the account, narrowed by every other argument that is not empty; true
// when a row came back. Any failure answers false.
bool PesquisaMoviBan(Db::TQuery &Query, const QString &CodEmpresa, const QString &CodBanco, const QString &CodAgen,
                     const QString &Conta, const QString &DataMov, const QString &NumOrd, const QString &TipoLanc,
                     const QString &NumDoc);

// ---- stock ----

// Runs StoredProc (the stock-movement procedure) for Operacao "I", "A" or "E", retrying deadlocks (asking
// every 32nd time whether to go on), then refreshes the product's stock mirror. A failure shows what went
// wrong with advice and answers false; nothing of the movement stays written.
bool FGrava_MvGeral(Db::TStoredProc &StoredProc, const QString &CodEmpresa, const QString &CodProd,
                    const QString &CodGrade, Rtl::TDateTime Dt_Movimento, const QString &TipoAgente,
                    const QString &CodigoAgente, const QString &TipoMov, const QString &Documento, double Quantidade,
                    double PrecoCusto, double PrecoVenda, double PrecoEntrada, const QString &Turno,
                    const QString &UnidadeSaida, const QString &Converter_Quant_Preco,
                    const QString &Baixar_Outro_Produto, const QString &Operacao);
// Opens Query on MVGERAL of the company (zero-filled to 2) and of every other argument that is not empty
// (CodProd zero-filled to 6); true when a row came back.
bool PesquisaMvGeral(Db::TQuery &Query, const QString &CodEmpresa, const QString &TipoAgente,
                     const QString &CodigoAgente, const QString &Documento, const QString &CodProd,
                     const QString &CodGrade, const QString &Dt_Movimento, const QString &TipoMov);

// ---- audit ----

// The MOVLOG action text of a one-letter code; ComCiencia adds "T" and "M" (GravaMovlogQuery's table).
QString AcaoMovlog(const QString &Acao, bool ComCiencia = false);
// Writes one audit row at once on the shared connection, whatever PARACAD.USARLOG says (Query is not used).
void GravaMovlog(const QString &NomeTab, const QString &Chave, const QString &Acao, Db::TQuery *Query,
                 const QString &Observacao);
// Writes the audit row through Query only when PARACAD.USARLOG is "S" on the query's connection.
void GravaMovlogQuery(const QString &NomeTab, const QString &Chave, const QString &Acao, Db::TQuery &Query,
                      const QString &Observacao);

} // namespace funcoes
