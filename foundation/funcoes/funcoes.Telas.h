#pragma once
// Screen, grid, process and text helpers of the older procedural unit, called from the event handlers of
// the older screens. Grids are QTableViews over a Db::TDataSetModel; the selection mark is the text field
// MARCADOR ("S" or "1" marked, "N" or "0" not).
#include "platform/rtl/Properties.h"
#include <QString>
#include <QtCore/qcontainerfwd.h>

class QCheckBox;
class QColor;
class QLineEdit;
class QModelIndex;
class QPainter;
class QPixmap;
class QRect;
class QTableView;
class QWidget;

namespace Db {
class TClientDataSet;
class TConnection;
} // namespace Db

namespace funcoes {

// ---- grids and forms ----

// Toggles MARCADOR of the current row between "S" and "N"; marking ticks MarcarTodos when no row is left
// with "N", unmarking unticks it. Nothing on a closed or empty dataset.
void MarcaDesmarcaRegistro(QTableView *Grid, Db::TClientDataSet *Dataset, QCheckBox *MarcarTodos);
// Cycles the first field of the current row: "N" -> "S", "S"/"1" -> "N", anything else -> "1".
void AlternaMarcadorGrid(QTableView *Grid, Db::TClientDataSet *Dataset);
// Marcador of every row "S" when MarcarTodos is ticked, else "N"; ends on the first row. Nothing while the
// dataset's controls are disabled, or when it is closed or empty.
void MarcaTodosRegistros(Db::TClientDataSet *Dataset, QCheckBox *MarcarTodos);
// The same with the given value, under the hourglass cursor.
void DefineMarcadorTodos(Db::TClientDataSet *Dataset, const QString &Valor);
// Draw handler of a grid with a mark column: image 1 of Imagens when marked, else image 0. State holds
// UClassFuncoes::TGridDrawState bits (gdSelected, gdFocused).
void DesenhaMarcadorGrid(QPainter &Canvas, QTableView *Grid, const QRect &Rect, const QModelIndex &Celula,
                         unsigned State, const QList<QPixmap> &Imagens);
// Title click: ascending by the column's field; a second click on the same column descending (index
// FIELD_INV, on the first row); the next click ascending again. Nothing on a closed dataset.
void OrdenaColunaGrid(QTableView *Grid, int Coluna, Db::TClientDataSet *Dataset);
// Draw handler with alternating row colours (CorImpar for odd record numbers, or for every row with
// Destaque); selected cells navy. Raises "Erro ao desenhar celula do grid." + the error's message.
void DesenhaCelulaZebrada(QPainter &Canvas, Db::TClientDataSet *Dataset, QTableView *Grid, const QRect &Rect,
                          const QModelIndex &Celula, unsigned State, const QColor &CorImpar, const QColor &CorPar,
                          bool Destaque);
// Focus to the grid when it can take it.
void FocaGrid(QWidget *Grid);
// Top = (desktop height - form height) / 2 - 90; Left = (screen width - form width) / 2.
void CentralizaFormulario(QWidget *Form);
// Every line edit of the form trimmed, with each run of blanks reduced to one.
void AjustaEspacosEdits(QWidget *Form);
// Postal-code mask: five digits, a hyphen and three digits; the value (Ui::ValorEdit) is the 8 digits.
void DefineMascaraCEP(QLineEdit *Edit);
// A minus sign becomes the null character (the key is discarded).
void BloqueiaSinalMenos(QChar &Key);
// "[fsBold,fsItalic]" -> the styles named; unknown names skipped.
Rtl::TFontStyles TextoParaEstiloFonte(const QString &Texto);

// ---- texts and numbers ----

// Each word with its first letter in capitals (A to Z only; accented letters keep their case).
void CapitalizaPalavras(const QString &Texto, QString &Resultado);
// The digits of the trimmed text, in order.
void ExtraiDigitos(const QString &Texto, QString &Digitos);
// NNNN-NNNN, NNNNN-NNNN or (AA)NNNN-NNNN with an optional carrier prefix; 0800/0500/0300 stay digits.
void FormataTelefone(const QString &Telefone, QString &Formatado);
// "ISENTO" is valid; empty is not; an unknown state is valid; otherwise that state's check.
bool ValidaInscricaoEstadual(const QString &IE, const QString &UF);
// 0 when the divisor is 0.
double DivisaoSegura(double Dividendo, double Divisor);
// "1.2.3.4(b)" -> 1234000 as Util::Funcoes::TFuncoes::VersaoEmNumero; 0 when it cannot be read.
int VersaoEmNumero(const QString &Versao);

// ---- messages, processes and network ----

// True when the machine has a network connection; otherwise alerts (when Avisa) and answers false.
bool ConectadoInternet(bool Avisa);
// Running processes whose executable name or full path is NomeExecutavel (ignoring case).
int ContaProcessos(const QString &NomeExecutavel);
// Ends every running process whose executable name is exactly NomeExecutavel; a failure is shown and the
// others are still ended.
void FinalizaProcessoPorNome(const QString &NomeExecutavel);

// ---- access cache of the logged user (loaded by CarregaAcessos) ----

// Adds the form's level for the user to the access table unless it is already there; levels empty or
// "0" (and the form "Sair") add nothing, and neither does a user missing from CADUSUA or inactive.
void CarregaNivelAcessoForm(const QString &OpcaoMenu, const QString &Form, const QString &Usuario,
                            Db::TConnection &Connection);
// TipoAcesso of ACESSOMODULO for the session's system and the user; 0 when null or no row.
int RetornaTipoAcessoModulo(const QString &Usuario, Db::TConnection &Connection);
// The user exists and is active, and CADUSUA.GERENTE is "S" or the user is ADMIN or MESTRE.
bool UsuarioGerente(Db::TConnection &Connection, const QString &Usuario);

} // namespace funcoes
