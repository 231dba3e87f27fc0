#include "platform/rtl/Formula.h"
#include <QHash>
#include <gtest/gtest.h>
#include <string>
#include <thread>

using namespace Rtl;

namespace {

// The DIFAL variables of a typical interstate sale.
TFormulaResolver Difal()
{
    static const QHash<QString, double> valores{
        {QStringLiteral("DF_VALORBASE"), 1000},       {QStringLiteral("DF_ALIQICMSINTER"), 12},
        {QStringLiteral("DF_ALIQICMSUFDESTINO"), 18}, {QStringLiteral("DF_ALIQICMSOPINTERESTADUAL"), 100},
        {QStringLiteral("DF_ALIQFCPUFDEST"), 2},      {QStringLiteral("ZERO"), 0},
    };
    return [](const QString &nome) -> std::optional<double> {
        auto it = valores.find(nome);
        if (it == valores.end())
            return std::nullopt;
        return *it;
    };
}

std::string ErroDe(const QString &formula, QChar separador = QLatin1Char('.'))
{
    try {
        EvaluateFormula(formula, Difal(), separador);
    } catch (const EFormulaError &e) {
        return e.Message().toStdString();
    }
    return "(sem erro)";
}

} // namespace

TEST(Formula, EvaluatesStoredFormulas)
{
    struct Case {
        const char *formula;
        char separador;
        double esperado;
    } cases[] = {
        {"DF_VALORBASE * ((DF_ALIQICMSUFDESTINO - DF_ALIQICMSINTER) / 100) * (DF_ALIQICMSOPINTERESTADUAL / 100)", '.',
         60},
        {"(DF_VALORBASE /(1-((DF_ALIQICMSUFDESTINO + DF_ALIQFCPUFDEST)/100)))", '.', 1250},
        {"df_valorbase * 0.5 + Df_AliqIcmsInter", '.', 512}, // names ignore case
        {"2 + 3 * 4 - (1 - 3)", '.', 16},
        {"-DF_ALIQICMSINTER + 1.25", '.', -10.75},
        {"max(DF_ALIQICMSINTER, DF_ALIQFCPUFDEST) / 4", '.', 3},
        {"DF_VALORBASE * 0,5", ',', 500}, // decimal comma
        {"max(1,5; 2,25) * 2", ',', 4.5}, // arguments then take ';'
        {"2 ^ 3 ^ 2 - 2 * -3 / 4", '.', 513.5},
        {"(DF_ALIQICMSINTER > 10) * 100 + (DF_ALIQICMSINTER <= 10) * 1", '.', 100},
        {"DF_ALIQICMSINTER >= 12 && DF_ALIQFCPUFDEST != 2 ? 1 : 0", '.', 0},
    };
    for (const auto &c : cases)
        EXPECT_DOUBLE_EQ(EvaluateFormula(QString::fromUtf8(c.formula), Difal(), QLatin1Char(c.separador)), c.esperado)
            << c.formula;
}

TEST(Formula, ResolvesEachNameOnceInUpperCase)
{
    QStringList pedidos;
    TFormula formula(QStringLiteral("a + A * b"), [&](const QString &nome) -> std::optional<double> {
        pedidos << nome;
        return nome == u"A" ? 2.0 : 10.0;
    });
    EXPECT_DOUBLE_EQ(formula.Evaluate(), 22);
    EXPECT_EQ(formula.Names(), (QStringList{QStringLiteral("A"), QStringLiteral("B")}));
    pedidos.sort();
    EXPECT_EQ(pedidos, (QStringList{QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("B")}));
}

TEST(Formula, RefusesWhatItCannotCompute)
{
    struct Case {
        const char *formula;
        char separador;
        const char *mensagem;
    } cases[] = {
        {"", '.', "A fórmula está vazia."},
        {"   ", '.', "A fórmula está vazia."},
        {"DF_VALORBASE * DF_INEXISTENTE", '.', "Identificador desconhecido na fórmula: DF_INEXISTENTE."},
        {"DF_VALORBASE(2)", '.', "O identificador DF_VALORBASE não aceita parâmetros."},
        {"2 + 3 4", '.', "Texto inesperado na posição 7 da fórmula: \"4\"."},
        {"DF_VALORBASE DF_ALIQICMSINTER", '.', "Texto inesperado na posição 14 da fórmula: \"DF_ALIQICMSINTER\"."},
        {"(2 + 3", '.', "Falta fechar parênteses na fórmula."},
        {"2 + 3)", '.', "Parêntese inesperado na posição 6 da fórmula."},
        {"2 *", '.', "A fórmula termina antes do esperado."},
        {"2 # 3", '.', "Símbolo não reconhecido na posição 3 da fórmula: \"# 3\"."},
        {"2,5 * 2", '.', "Separador fora de função na fórmula: ela deve ter uma só expressão."},
        {"2;5 * 2", ',', "Separador fora de função na fórmula: ela deve ter uma só expressão."},
        {"\"texto\"", '.', "A fórmula não aceita textos entre aspas."},
        {"DF_VALORBASE / ZERO", '.', "Divisão por zero na fórmula."},
        {"ZERO / ZERO", '.', "Divisão por zero na fórmula."},
        {"1 / (1 / ZERO)", '.', "Divisão por zero na fórmula."}, // caught even when the result would be finite
        {"1 / 0", '.', "Divisão por zero na fórmula."},
        {"sqrt(-1)", '.', "O cálculo da fórmula não resultou em um número (operação inválida)."},
        {"1e308 * 10", '.', "O cálculo da fórmula resultou em valor infinito."},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ErroDe(QString::fromUtf8(c.formula), QLatin1Char(c.separador)), c.mensagem) << c.formula;
}

TEST(Formula, DivisionByZeroIsAnErrorOfTheEvaluation)
{
    TFormula formula(QStringLiteral("2 + 1 / 0"), nullptr);
    EXPECT_THROW(formula.Evaluate(), EFormulaError);
}

TEST(Formula, WithoutResolverEveryNameIsUnknown)
{
    EXPECT_DOUBLE_EQ(EvaluateFormula(QStringLiteral("1 + 1"), nullptr), 2);
    EXPECT_THROW(EvaluateFormula(QStringLiteral("x + 1"), nullptr), EFormulaError);
}

TEST(Formula, ThreadsWithOtherDecimalSeparatorsDoNotMix)
{
    // Each thread parses and evaluates its own formulas while the other uses the other separator.
    auto roda = [](QChar separador, const QString &texto, double esperado, bool *certo) {
        for (int i = 0; i < 300; ++i) {
            TFormula formula(
                texto, [](const QString &) { return std::optional<double>(2.0); }, separador);
            if (formula.Evaluate() != esperado) {
                *certo = false;
                return;
            }
        }
        *certo = true;
    };
    bool virgula = false, ponto = false;
    std::thread a(roda, QLatin1Char(','), QStringLiteral("max(1,5; X) * 2,5"), 5.0, &virgula);
    std::thread b(roda, QLatin1Char('.'), QStringLiteral("max(1.5, X) * 2.5"), 5.0, &ponto);
    a.join();
    b.join();
    EXPECT_TRUE(virgula);
    EXPECT_TRUE(ponto);
}
