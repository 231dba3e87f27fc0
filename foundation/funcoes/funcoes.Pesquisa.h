#pragma once
// Result grids of the search and registration windows: the columns a table shows come from CONFPESQUISA,
// decimal columns get a display mask, string grids re-sort by a column, a cell can be drawn right-aligned,
// and a product is located by what the user typed.
#include <QString>
#include <memory>

class QPainter;
class QRect;
class QTableWidget;

namespace Db {
class TQuery;
class TClientDataSet;
class TClientField;
class TDataSetModel;
} // namespace Db

namespace funcoes {

// The table the current search window searches ("CLIENTE", "COMBOPRODUTO"...), set by that window
// before it calls these routines.
inline QString TabelaPesquisa;

// Carries the display of decimal fields: the value through the field's mask.
class TPesquisa {
public:
    void FormataDecimalPesquisa(const Db::TClientField &Sender, QString &Text, bool DisplayText) const;
};
// The process-wide instance, made when the unit starts (before main) and freed when the process ends.
inline std::unique_ptr<TPesquisa> Pesquisa = std::make_unique<TPesquisa>();

// Key names of the product search settings (fields Chave1..Chave3) and what LocalizaProduto reports.
inline constexpr char16_t ChaveCodigoProduto[] = u"Código Produto";
inline constexpr char16_t ChaveReferencia[] = u"Referência";
inline constexpr char16_t ChaveReferenciaFabricante[] = u"Referência Fabricante";
inline constexpr char16_t ChaveCodBarraGrade[] = u"Cód.Barra Grade";

// Every floating-point, decimal or currency field of QueryPesquisa gets the mask "##0." plus DECIMAIS
// zeros of TabelaPesquisa in CONFPESQUISA (no mask for 0 or no row). QueryConfig is left open on that row.
void DefineMascaraDecimais(Db::TQuery &QueryConfig, Db::TClientDataSet &QueryPesquisa);

// Rebuilds the grid's columns from CAMPOS of TabelaPesquisa; a failed read leaves the grid as it was.
void MontaColunasPesquisa(Db::TQuery &QueryConfig, Db::TClientDataSet &QueryPesquisa, Db::TDataSetModel &Grid);

// Puts the statement of the fields configured for Tabela into QueryPesquisa (left closed) and rebuilds
// the grid's columns. A failed read of the configuration shows the error box and changes nothing.
void MontaPesquisa(Db::TQuery &QueryConfig, Db::TQuery &QueryPesquisa, const QString &Tabela, Db::TDataSetModel &Grid);

// Re-orders the data rows (row 0 is the title row) of a string grid by column Coluna, moving the first
// NumColunas cells of each row. Tipo 1: the cells are numbers ("1.234,56"); 2: dates dd/mm/yyyy; other:
// text without regard to case.
void OrdenaGrid(QTableWidget &Grid, int Coluna, int NumColunas, int Tipo);

// Draw-cell handler body: paints the cell right-aligned when it is in ColunaAlinhada and not in the
// title row; other cells are left to the grid.
void DesenhaCelulaDireita(QPainter &Canvas, QTableWidget &Grid, int Coluna, int Linha, const QRect &Retangulo,
                          int ColunaAlinhada);

// Locates the product typed in Codigo (upper-cased here) on Query, trying code, reference and
// manufacturer reference in the order of the fields Chave1..Chave3 of Parametros. ChaveUsada receives
// the key that matched; a match by code leaves Codigo zero-filled, one by grade barcode the product code.
// Tecla 13 is Enter. SoAtivos skips products marked inactive.
bool LocalizaProduto(QString &Codigo, Db::TQuery &Query, Db::TQuery &Parametros, int Tecla, QString &ChaveUsada,
                     bool SoAtivos);
bool LocalizaProduto(QString &Codigo, Db::TQuery &Query, Db::TClientDataSet &Parametros, int Tecla, QString &ChaveUsada,
                     bool SoAtivos);

// Texto with blanks in front up to Tamanho characters; a longer text comes back whole.
QString CompletaEsquerda(int Tamanho, const QString &Texto);

} // namespace funcoes
