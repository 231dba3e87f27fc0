#pragma once
// The DIFAL formulas of the installation: the eight formula variables of one item, the evaluation of a
// stored formula, the two DIFAL shares and the grossed-up DIFAL base of a pair of states and kind of
// customer, the interstate rates, and the maintenance of FORMULASDIFAL and FORMULASDIFALPORESTADO on the
// shared connection. Writes run in one transaction of their own, or inside the caller's, which they
// never end. Table failures raise the operation's fixed prefix followed by the inner message; a formula
// that does not parse raises its error to the caller; only a failing evaluation counts as 0.
#include "platform/rtl/DateTime.h"
#include <QString>
#include <memory>
#include <optional>

namespace UFormulasdifal {
class TFormulasdifal;
class TColFormulasdifal;
} // namespace UFormulasdifal
namespace UFormulasdifalporestado {
class TFormulasdifalporestado;
class TColFormulasdifalporestado;
} // namespace UFormulasdifalporestado

namespace UConfiguraFormulasDifalController {

// The system's own formulas, used where no stored formula is chosen.
extern const QString kFormulaPadraoDestino;
extern const QString kFormulaPadraoOrigem;
extern const QString kFormulaPadraoBCPorDentro;

class TConfiguraFormulasDifalController {
public:
    TConfiguraFormulasDifalController() = default;

    std::unique_ptr<UFormulasdifal::TFormulasdifal> BuscaFormulaDifal(int pID);
    // Updates the formula, or inserts it when its Id is 0 (it then gets a new Id).
    bool GravaFormulasDifal(UFormulasdifal::TFormulasdifal &pFormulaDifal);
    void DefineValoresSimulacao(double pDF_VALORBASE, double pDF_ALIQICMSINTER, double pDF_ALIQICMSOPINTERESTADUAL,
                                double pDF_ALIQICMSUFDESTINO, double pDF_ALIQFCPUFDEST, double pDF_ALIQICMSORIGEM,
                                double pDF_ICMSBASEDEST, double pDF_VALORBCUFDEST);
    // The value of one formula over the variables; an empty formula is 0. A formula that does not parse
    // (syntax, "Unknown Identifier NAME", "Identifier NAME does not require parameters") raises; a failing
    // evaluation (a division by zero) gives 0.
    double CalculaDifal(const QString &pFormula);
    // Both shares of the pair's formula for the kind of customer (the built-in ones when the pair names
    // none); both 0 when the pair is not configured. Unrounded.
    void CalculaDifal(double &pValorDifalOrigem, double &pValorDifalDestino, const QString &pUFOrigem,
                      const QString &pUFDestino, bool pClienteContribuinte);
    // The internal ICMS rate of the state (ESTADOS); 0 when it has no row.
    double RetornaAliqICMSEstado(const QString &pEstado);
    // 4 for an imported product; 12 from the North, Northeast, Centre-West or ES; from the South or
    // Southeast, 7 into those regions or ES and 12 elsewhere.
    static double RetornaAliqOperacao(const QString &pEstadoOrigem, const QString &pEstadoDestino,
                                      bool pProdutoImportado);
    // The destination state's share of the DIFAL today (40, 60, 80 until 2018, then 100).
    static double RetornaAliqIcmsOpInterestadual();
    static double RetornaAliqIcmsOpInterestadual(Rtl::TDateTime pAgora);
    // False, with nothing deleted, for a formula of Id 0.
    bool ExcluiFormulaDifal(const UFormulasdifal::TFormulasdifal &pFormula);
    std::unique_ptr<UFormulasdifal::TColFormulasdifal> RetornaFormulasDifal();
    std::unique_ptr<UFormulasdifalporestado::TColFormulasdifalporestado>
    RetornaFormulasDifalPorEstado(const QString &pUFOrigem);
    std::unique_ptr<UFormulasdifalporestado::TFormulasdifalporestado>
    RetornaFormulasDifalPorEstado(const QString &pUFOrigem, const QString &pUFDestino);
    // Update-or-insert of each pair of the list.
    bool GravaFormulasPorEstado(const UFormulasdifalporestado::TColFormulasdifalporestado &pFormulasPorUFLista);
    bool FormulaEmUso(const UFormulasdifal::TFormulasdifal &pFormula);
    // The grossed-up DIFAL base by the pair's formula for the kind of customer, when the pair grosses the
    // base up for this calculation; false, with pBaseDifal untouched, otherwise.
    bool CalculaBASEDifal(double &pBaseDifal, const QString &pUFOrigem, const QString &pUFDestino,
                          bool pClienteContribuinte, bool pCalculoICMS, bool pCalculoDifal);

private:
    std::optional<double> RetornaVariavelDifal(const QString &pNome) const;

    double FDF_VALORBASE = 0;
    double FDF_ALIQICMSINTER = 0;
    double FDF_ALIQICMSOPINTERESTADUAL = 0;
    double FDF_ALIQICMSUFDESTINO = 0;
    double FDF_ALIQFCPUFDEST = 0;
    double FDF_ALIQICMSORIGEM = 0;
    double FDF_ICMSBASEDEST = 0;
    double FDF_VALORBCUFDEST = 0;
};

} // namespace UConfiguraFormulasDifalController
