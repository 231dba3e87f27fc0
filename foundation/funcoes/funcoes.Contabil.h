#pragma once
// Accounting integration routines of the older procedural unit: the MVINTEG rows that carry a serialized
// copy of each record with accounting effects, the accounts of an entry resolved through IntContaCtI (asking
// the user for a missing one), entry numbers, the accounting period check, stored formulas (through the
// one formula evaluator of the platform) and account balances.
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Formula.h"
#include <QString>
#include <QStringList>
#include <functional>

namespace Db {
class TClientDataSet;
class TConnection;
class TQuery;
class TStoredProc;
} // namespace Db

namespace funcoes {

// ---- integration rows ----

// The chunks a serialized record is written in: CAMPO1 to CAMPO5, and CAMPO6 for what does not fit.
struct TCamposMvInteg {
    QString Campo[5];
    QString Campo6;
};
// Splits the serialized values (already cut to 250 characters) into chunks of at most 250 characters.
// MaxCampos (3 to 5) chunk columns are filled; ComCampo6 keeps the rest for CAMPO6, else it is lost.
TCamposMvInteg SerializaMvInteg(const QStringList &Valores, int MaxCampos, bool ComCampo6);

// Writes the integration row of the current record of Origem through the caller's insert QueryMvInteg
// (parameters DATA, ACAO, TABELA, ALIAS, CHAVE, CAMPO1 to CAMPO4, and CAMPO5/CAMPO6 when the statement names
// them). Raises when the source is empty (except for "E") or the key is not valid.
void GravaMvInteg(const QString &Tabela, const QString &Chave, const QString &Acao, Db::TQuery &QueryMvInteg,
                  Db::TQuery &Origem);
// The same for an in-memory dataset: five chunks at most, DATA is today's date.
void GravaMvIntegDataSet(const QString &Tabela, const QString &Chave, const QString &Acao, Db::TQuery &QueryMvInteg,
                         Db::TClientDataSet &Origem);
// The same written as a new MVINTEG row on TabelaMvInteg's connection: three chunks at most, DT_MOVIMENTO is
// DataMovimentoAtual.
void GravaMvIntegTabela(const QString &Tabela, const QString &Chave, const QString &Acao,
                        Db::TConnection &TabelaMvInteg, Db::TQuery &Origem);
// False when a part of the key followed by ";" is blank.
bool ChaveMvIntegValida(const QString &Chave);

// ---- accounts ----

// The datasets of the calling window by component name ("AT" rows read their account there); null when
// the window has none of that name.
using TJanela = std::function<Db::TClientDataSet *(const QString &Nome)>;

enum class TOrdenacaoContas { odContaAnal, odDescricao };
// The chart-of-accounts chooser: for the company, nature "D" or "C", synthetic accounts shown or not, in the
// order given; true with the chosen analytic account and its reduced code.
using TEscolheConta = std::function<bool(const QString &CodEmpresa, const QString &Natureza, bool MostrarSinteticas,
                                         TOrdenacaoContas Ordenacao, QString &ContaAnal, QString &ContaRedu)>;
// Set by the chooser window's unit; while none is set nothing can be chosen.
inline TEscolheConta EscolheContaContabil;

// Resolves the CREDITO and DEBITO codes of the current row of Config into reduced accounts; with Perguntar
// a missing one is asked for (debit first).
bool ValidaContasLancamento(Db::TQuery &Config, Db::TQuery &QueryIntConta, const TJanela &Janela,
                            const QString &CodEmpresa, bool PorEmpresa, bool Perguntar, int &ContaCredito,
                            int &ContaDebito);
// Opens QueryIntConta (parameters CodConta/CodEmpresa or PCodConta/PCodEmpresa) for the code and the
// company ("%" when not PorEmpresa); true when it has rows.
bool LocalizaIntContaCtI(Db::TQuery &Query, const QString &CodEmpresa, const QString &CodConta, bool PorEmpresa);
// The reduced account of the current IntContaCtI row, by its TipoCodConta.
bool RetornaContaReduzida(Db::TQuery &QueryIntConta, const TJanela &Janela, bool PorEmpresa, const QString &CodEmpresa,
                          int &Conta);

// The next accounting entry number (generator G_NLANCCTB), through Query.
int ProximoLancamentoContabil(Db::TQuery &Query);
// True when the company has no accounting period or Data (dd/mm/yyyy) lies within it; else shows Mensagem.
bool ValidaPeriodoContabil(Db::TQuery &Query, const QString &CodEmpresa, const QString &Data, const QString &Mensagem);

// ---- formulas and balances ----

// Evaluates a stored formula; Identificadores gives the value of each name. Resultado is the value as
// text. Any failure raises "A Fórmula "<formula>" não pôde ser calculada devido ao seguinte Erro:" and the
// reason on the next line.
bool AvaliaFormula(const QString &Formula, QString &Resultado, const Rtl::TFormulaResolver &Identificadores);

// Balance of an analytic account (or prefix) over a range of companies up to Data, through the caller's
// balance procedure; 0 for a date that is not valid.
double SaldoConta(Db::TStoredProc &StoredProc, const QString &CodEmpresaIni, const QString &CodEmpresaFim,
                  const QString &Data, const QString &ContaAnal);
// The balance at the end of the day before Data.
double SaldoContaAnterior(Db::TStoredProc &StoredProc, const QString &CodEmpresaIni, const QString &CodEmpresaFim,
                          const QString &Data, const QString &ContaAnal);

// The installation's account mask (levels separated by ".", at most 20 characters).
inline QString MascaraContabil;
// The first Niveis levels of Conta by the mask, with "%" appended.
void ContaNivel(const QString &Conta, int Niveis, QString &Prefixo);
// The level count read from the dots of an account code.
int NivelConta(const QString &Conta);

} // namespace funcoes
