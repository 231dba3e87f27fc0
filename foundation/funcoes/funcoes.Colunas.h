#pragma once
// Configurable report columns of the older procedural unit: the customer and supplier listings show the columns
// the user picked in VARCOREL (order, titles, widths, totals, number masks), drawn in three grids owned by the
// window: the data grid, a one-row totals grid and a hidden configuration grid with one row per shown column
// (cells: 0 table, 1 field, 2 data-grid column, 3 width in pixels, 4 CALCULADO, 5 FORMULA, 6 TOTALCOL, 7 "0",
// 8 MASCARA, 9 DESCRICAO, 10 TAMANHO).
#include <QString>
#include <array>
#include <memory>

class QTableWidget;

namespace Db {
class TClientDataSet;
class TConnection;
} // namespace Db

namespace funcoes {

// The window's VARCOREL rows (its NOMEFORM), as its table component holds them: read on Refresh, in the order
// of ORDEM while the index VARCORE2 is set, else by table and field; Post writes the current row's ORDEM back.
class TTabelaVarCorel {
public:
    TTabelaVarCorel(Db::TConnection *Conexao, const QString &NomeForm);
    ~TTabelaVarCorel();
    Db::TConnection *Connection() const { return FConexao; }
    QString TableName() const { return QStringLiteral("VARCOREL"); }
    QString NomeForm() const { return FNomeForm; }
    QString IndexName() const { return FIndexName; }
    void setIndexName(const QString &Value) { FIndexName = Value; }
    void Refresh();
    Db::TClientDataSet &Dados() { return *FDados; }
    // False when the row is no longer in the table.
    bool Post();

private:
    Db::TConnection *FConexao;
    QString FNomeForm;
    QString FIndexName;
    std::unique_ptr<Db::TClientDataSet> FDados;
};

struct RegVarCorel {
    QString MNomeTabela;
    QString MNomeCampo;
    int MOrdPad = 999;
};

// The window whose columns are being configured (set by the window).
QString &FormularioColunas();
// The saved default orders (100 entries; an empty entry has empty names and order 999).
std::array<RegVarCorel, 100> &OrdemPadraoColunas();
// Set when the user made the current pick the new default.
bool &PadraoColunasRedefinido();

// Loads the picked columns (SoSelecionados) or the default ones into the grids; true when any was loaded.
bool CarregaColunasRelatorio(QTableWidget *GridDados, QTableWidget *GridTotais, QTableWidget *GridConfig,
                             bool SoSelecionados, TTabelaVarCorel &VarCorel);
// Formats the filled grids: numbers of masked columns through their mask, "0" totals cleared.
void FormataColunasRelatorio(QTableWidget *GridDados, QTableWidget *GridTotais, QTableWidget *GridConfig);
// Clears the window's pick and puts back the saved default orders.
void RestauraOrdemColunas(TTabelaVarCorel &VarCorel);
// Resets every row's order to its default and saves the defaults.
void GuardaOrdemPadraoColunas(TTabelaVarCorel &VarCorel);

} // namespace funcoes
