#pragma once
// Access level of the logged user per window, transactions started through the unit, the password box
// and the procedural unscrambler of the older procedural unit.
//
// Unit start: the search helper funcoes::Pesquisa is made before the program's main block runs
// (funcoes.Pesquisa.h). The short date format "dd/mm/yyyy" that every date text relies on is already the
// default of Rtl's FormatSettings, and the platform never reloads it from the desktop's locale, so nothing
// is set here.
#include "platform/db/Db.h"
#include <QString>
#include <initializer_list>

class QWidget;

namespace Db {
class TClientDataSet;
}

namespace funcoes {

// ---- access table of the logged user ----

// Creates (again) the access table (FORM text 50, NIVEL text 1, no rows) and reads every row of Acessos
// and of CadUsua on Conexao. Database errors propagate; the tables loaded before stay then.
void CarregaAcessos(Db::TConnection &Conexao);
// The access table: one row per window already opened by the logged user. Null before CarregaAcessos.
Db::TClientDataSet *TabelaAcessos();
// The rows of Acessos (USUARIO, OPCAOMENU, NIVELACESS) and of CadUsua read by CarregaAcessos. Null before.
Db::TClientDataSet *QueryAcessos();
Db::TClientDataSet *QueryCadUsua();

// NIVEL of the access table for the window name upper-cased; "0" when it has no row (or the table was
// never loaded).
void RetornaNivelAcesso(const QString &NomeJanela, QString &Nivel);

// Whether the logged user may only consult. Stands for the offline branch integration's program-wide flag;
// null (the default) answers false.
using TUsuarioApenasConsulta = bool (*)();
inline TUsuarioApenasConsulta UsuarioApenasConsulta = nullptr;

// The logged user's level ("0" to "3") for Janela (its objectName is the window name). Without a window:
// the active MDI child of the main window, else the active window; none gives "0". A level "0" on an MDI
// child disables every push button on it.
void RetornaNivelAcessoForm(QWidget *Janela, QString &Nivel);

// Set by the fingerprint identification dialog when it is cancelled; an approval clears it.
inline bool OperacaoCancelada = false;

// ---- transactions ----

// The transaction last started, committed or rolled back through the unit.
struct TDescritorTransacao {
    int TransactionID = 0;
    Db::TIsolation IsolationLevel = Db::TIsolation::xiReadCommitted;
};
inline TDescritorTransacao DescritorTransacao;

// Starts a read-committed transaction on Conexao. With Id 0 or more, the same Id as the last start and a
// transaction running, the call joins it. A start while another transaction runs goes to the connection,
// which refuses it.
void IniciaTransacao(Db::TConnection &Conexao, int Id);
// Commit / rollback of the connection's transaction; nothing when none runs.
void ConfirmaTransacao(Db::TConnection &Conexao, int Id);
void CancelaTransacao(Db::TConnection &Conexao, int Id);

// The queries of a window or data module (Dono's, listed by it) all go to Conexao. The connection must be
// open: a closed one raises "A conexão com o banco de dados não está aberta." and none raises "Objeto de
// conexão não informado", both before any query changes; an open query raises the data layer's error.
void DefineConexaoQuerys(std::initializer_list<Db::TQuery *> Dono, Db::TConnection *Conexao);

// ---- small dialogs and texts ----

// Modal box asking a masked upper-case value. OK: Valor gets the text and the answer is true; Cancelar (or
// no application to show it in): Valor is left as it was and the answer is false.
bool InputBoxSenha(const QString &Titulo, const QString &Rotulo, QString &Valor);

// Clear text of a text scrambled by TCriptografia::encriptaString.
QString DecriptaString(const QString &Texto);

} // namespace funcoes
