#pragma once
// The one evaluator of formulas stored in the database (tax, cost and accounting formulas). A formula is an
// arithmetic expression: number literals, names, + - * / ^, parentheses and the evaluator's own functions
// (min, max, abs, sqrt, ...). Every name that is not a function is handed, upper-cased, to the caller's
// resolver, which gives its value or nothing. Nothing fails silently: an empty text, a syntax error, text
// left after the expression, an unknown name, a name written with parameters, a division by zero anywhere
// in it and a result that is not a finite number all raise EFormulaError with a Portuguese message.
#include "platform/rtl/Exception.h"
#include <QChar>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

namespace Rtl {

class EFormulaError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EFormulaError"); }
};

// Value of a name used in a formula (given in upper case); nothing when the name is unknown.
using TFormulaResolver = std::function<std::optional<double>(const QString &name)>;

class TFormula {
public:
    // Parses the text. DecimalSeparator is the one the stored formulas use: with ',' the arguments of
    // functions are separated by ';'. Every name is resolved here, once.
    TFormula(const QString &text, const TFormulaResolver &resolver, QChar decimalSeparator = QLatin1Char('.'));
    ~TFormula();
    TFormula(const TFormula &) = delete;
    TFormula &operator=(const TFormula &) = delete;

    const QString &Text() const { return FText; }
    // The names the formula uses, upper-cased, in alphabetical order.
    QStringList Names() const;
    // The value; raises EFormulaError when it is not a finite number.
    double Evaluate() const;

private:
    struct TImpl;
    QString FText;
    std::unique_ptr<TImpl> FImpl;
};

// Parses and evaluates in one go.
double EvaluateFormula(const QString &text, const TFormulaResolver &resolver,
                       QChar decimalSeparator = QLatin1Char('.'));

} // namespace Rtl
