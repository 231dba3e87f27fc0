#include "platform/rtl/Formula.h"

#include <QRegularExpression>
#include <cmath>
#include <map>
#include <mutex>
#include <muParser.h>
#include <string>

namespace Rtl {

namespace {

QString Token(const mu::ParserError &e)
{
    return QString::fromStdString(e.GetToken()).trimmed();
}

QString Posicao(const mu::ParserError &e)
{
    return QString::number(static_cast<int>(e.GetPos()) + 1);
}

// The evaluator's complaint in the system's words.
QString MensagemErro(const mu::ParserError &e)
{
    switch (e.GetCode()) {
    case mu::ecEMPTY_EXPRESSION: return QStringLiteral("A fórmula está vazia.");
    case mu::ecUNEXPECTED_EOF: return QStringLiteral("A fórmula termina antes do esperado.");
    case mu::ecMISSING_PARENS: return QStringLiteral("Falta fechar parênteses na fórmula.");
    case mu::ecUNEXPECTED_PARENS:
        return QStringLiteral("Parêntese inesperado na posição %1 da fórmula.").arg(Posicao(e));
    case mu::ecUNASSIGNABLE_TOKEN:
    case mu::ecINVALID_CHARACTERS_FOUND:
        return QStringLiteral("Símbolo não reconhecido na posição %1 da fórmula: \"%2\".").arg(Posicao(e), Token(e));
    case mu::ecUNEXPECTED_ARG_SEP:
        return QStringLiteral("Separador inesperado na posição %1 da fórmula.").arg(Posicao(e));
    case mu::ecTOO_MANY_PARAMS:
    case mu::ecTOO_FEW_PARAMS:
        return QStringLiteral("Número de parâmetros incorreto para a função \"%1\" da fórmula.").arg(Token(e));
    case mu::ecUNEXPECTED_STR:
    case mu::ecSTR_RESULT:
    case mu::ecUNTERMINATED_STRING:
    case mu::ecSTRING_EXPECTED: return QStringLiteral("A fórmula não aceita textos entre aspas.");
    case mu::ecIDENTIFIER_TOO_LONG:
    case mu::ecEXPRESSION_TOO_LONG: return QStringLiteral("A fórmula ou um de seus nomes é longo demais.");
    case mu::ecUNEXPECTED_OPERATOR:
    case mu::ecUNEXPECTED_ARG:
    case mu::ecUNEXPECTED_VAL:
    case mu::ecUNEXPECTED_VAR:
    case mu::ecUNEXPECTED_FUN:
    case mu::ecUNEXPECTED_CONDITIONAL:
    case mu::ecMISPLACED_COLON:
    case mu::ecMISSING_ELSE_CLAUSE:
        return QStringLiteral("Texto inesperado na posição %1 da fórmula: \"%2\".").arg(Posicao(e), Token(e));
    default: return QStringLiteral("Erro de sintaxe na posição %1 da fórmula: \"%2\".").arg(Posicao(e), Token(e));
    }
}

// The arithmetic operators are our own so that a division by zero is caught where it happens, not only
// when it reaches the result (1/(1/0) would otherwise give 0).
double Soma(double a, double b)
{
    return a + b;
}
double Subtrai(double a, double b)
{
    return a - b;
}
double Multiplica(double a, double b)
{
    return a * b;
}
double Divide(double a, double b)
{
    if (b == 0)
        throw EFormulaError(QStringLiteral("Divisão por zero na fórmula."));
    return a / b;
}
double Potencia(double a, double b)
{
    return std::pow(a, b);
}
double Menor(double a, double b)
{
    return a < b;
}
double Maior(double a, double b)
{
    return a > b;
}
double MenorIgual(double a, double b)
{
    return a <= b;
}
double MaiorIgual(double a, double b)
{
    return a >= b;
}
double Igual(double a, double b)
{
    return a == b;
}
double Diferente(double a, double b)
{
    return a != b;
}
double E(double a, double b)
{
    return a != 0 && b != 0;
}
double Ou(double a, double b)
{
    return a != 0 || b != 0;
}

void DefineOperadores(mu::Parser &pParser)
{
    pParser.EnableBuiltInOprt(false);
    pParser.DefineOprt("+", Soma, mu::prADD_SUB);
    pParser.DefineOprt("-", Subtrai, mu::prADD_SUB);
    pParser.DefineOprt("*", Multiplica, mu::prMUL_DIV);
    pParser.DefineOprt("/", Divide, mu::prMUL_DIV);
    pParser.DefineOprt("^", Potencia, mu::prPOW, mu::oaRIGHT);
    pParser.DefineOprt("<", Menor, mu::prCMP);
    pParser.DefineOprt(">", Maior, mu::prCMP);
    pParser.DefineOprt("<=", MenorIgual, mu::prCMP);
    pParser.DefineOprt(">=", MaiorIgual, mu::prCMP);
    pParser.DefineOprt("==", Igual, mu::prCMP);
    pParser.DefineOprt("!=", Diferente, mu::prCMP);
    pParser.DefineOprt("&&", E, mu::prLAND);
    pParser.DefineOprt("||", Ou, mu::prLOR);
}

// The evaluator's number format is process-wide and a formula may be parsed on its first evaluation:
// parsing and evaluating go one at a time, so formulas of other threads never see another format.
std::mutex &TravaAvaliador()
{
    static std::mutex trava;
    return trava;
}

} // namespace

struct TFormula::TImpl {
    mu::Parser Parser;
    // Values by the name as written; std::map keeps their addresses, which the parser holds.
    std::map<std::string, double> Valores;
    QStringList Nomes;
    bool Virgula = false;

    void DefineFormato()
    {
        Parser.SetDecSep(Virgula ? ',' : '.');
        Parser.SetThousandsSep(0);
        Parser.SetArgSep(Virgula ? ';' : ',');
    }
};

TFormula::TFormula(const QString &text, const TFormulaResolver &resolver, QChar decimalSeparator)
    : FText(text), FImpl(std::make_unique<TImpl>())
{
    if (text.trimmed().isEmpty())
        throw EFormulaError(QStringLiteral("A fórmula está vazia."));

    mu::Parser &parser = FImpl->Parser;
    std::lock_guard<std::mutex> trava(TravaAvaliador());
    try {
        // The evaluator keeps its number format process-wide: every formula sets all of it.
        FImpl->Virgula = decimalSeparator == QLatin1Char(',');
        FImpl->DefineFormato();
        DefineOperadores(parser);
        // No folding of constants while parsing: a division by zero is an error of the evaluation, never of
        // the parse (callers treat the two apart).
        parser.EnableOptimizer(false);

        // A name with a parameter list that is none of the evaluator's functions would otherwise be
        // reported as a stray parenthesis.
        static const QRegularExpression chamada(QStringLiteral("(?<![A-Za-z0-9_.])([A-Za-z_][A-Za-z0-9_]*)\\s*\\("));
        const mu::funmap_type &funcoes = parser.GetFunDef();
        for (auto it = chamada.globalMatch(text); it.hasNext();) {
            const QString nome = it.next().captured(1);
            if (funcoes.find(nome.toStdString()) == funcoes.end())
                throw EFormulaError(QStringLiteral("O identificador %1 não aceita parâmetros.").arg(nome.toUpper()));
        }

        parser.SetExpr(text.toStdString());
        const mu::varmap_type usadas = parser.GetUsedVar();
        for (const auto &usada : usadas) {
            const QString nome = QString::fromStdString(usada.first).toUpper();
            std::optional<double> valor = resolver ? resolver(nome) : std::nullopt;
            if (!valor)
                throw EFormulaError(QStringLiteral("Identificador desconhecido na fórmula: %1.").arg(nome));
            double &guardado = FImpl->Valores[usada.first];
            guardado = *valor;
            parser.DefineVar(usada.first, &guardado);
            if (!FImpl->Nomes.contains(nome))
                FImpl->Nomes << nome;
        }
        FImpl->Nomes.sort();
    } catch (const mu::ParserError &e) {
        throw EFormulaError(MensagemErro(e));
    }
}

TFormula::~TFormula() = default;

QStringList TFormula::Names() const
{
    return FImpl->Nomes;
}

double TFormula::Evaluate() const
{
    double valor = 0;
    try {
        std::lock_guard<std::mutex> trava(TravaAvaliador());
        // The first evaluation parses again, with whatever format another formula set meanwhile.
        FImpl->DefineFormato();
        // Top-level separators make several results, of which the evaluator would give the last.
        int resultados = 0;
        const double *valores = FImpl->Parser.Eval(resultados);
        if (resultados != 1)
            throw EFormulaError(QStringLiteral("Separador fora de função na fórmula: ela deve ter uma só expressão."));
        valor = valores[0];
    } catch (const mu::ParserError &e) {
        throw EFormulaError(MensagemErro(e));
    }
    if (std::isnan(valor))
        throw EFormulaError(QStringLiteral("O cálculo da fórmula não resultou em um número (operação inválida)."));
    if (std::isinf(valor))
        throw EFormulaError(QStringLiteral("O cálculo da fórmula resultou em valor infinito."));
    return valor;
}

double EvaluateFormula(const QString &text, const TFormulaResolver &resolver, QChar decimalSeparator)
{
    return TFormula(text, resolver, decimalSeparator).Evaluate();
}

} // namespace Rtl
