#include <gtest/gtest.h>

#include "foundation/helpers/UCasasDecimaisUtil.h"
#include "foundation/helpers/UClassFuncoes.h"
#include "platform/rtl/Exception.h"
#include "tests/support/TestHelpers.h"

#include <QVariant>
#include <cmath>
#include <limits>

using TestSupport::MensagemDe;
using UClassFuncoes::TFuncoes;

namespace {

// The three rules side by side on the values where binary doubles sit just off the decimal tie.
TEST(UClassFuncoesArredondamento, TresRegrasComDuasCasas)
{
    const struct {
        double Valor, Round, Cientifico, ABNT;
    } casos[] = {
        {2.675, 2.67, 2.68, 2.68},
        {2.665, 2.67, 2.67, 2.66},
        {1.005, 1.00, 1.01, 1.00},
        {0.125, 0.13, 0.13, 0.12},
        {0.135, 0.14, 0.14, 0.14},
        {1.245, 1.25, 1.25, 1.24},
        {1.115, 1.11, 1.12, 1.12},
        {0.045, 0.04, 0.05, 0.04},
        {123.455, 123.45, 123.46, 123.46},
        {19.995, 20.00, 20.00, 20.00},
        {-2.675, -2.67, -2.68, -2.68},
        {2.6651, 2.67, 2.67, 2.67},
        {0.0, 0.0, 0.0, 0.0},
        {1234567.891, 1234567.89, 1234567.89, 1234567.89},
        {-0.125, -0.13, -0.13, -0.12},
        {99.999, 100.0, 100.0, 100.0},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.Valor);
        EXPECT_EQ(TFuncoes::FRound(2, c.Valor), c.Round);
        EXPECT_EQ(TFuncoes::FRoundCientifico(2, c.Valor), c.Cientifico);
        EXPECT_EQ(TFuncoes::FRoundABNT(c.Valor, 2, 0.00001), c.ABNT);
        // The sign of the count does not matter to ABNT.
        EXPECT_EQ(TFuncoes::FRoundABNT(c.Valor, -2), c.ABNT);
    }
}

TEST(UClassFuncoesArredondamento, TresRegrasSemCasas)
{
    const struct {
        double Valor, Round, Cientifico, ABNT;
    } casos[] = {
        {2.5, 3, 3, 2}, {-2.5, -3, -3, -2}, {0.5, 1, 1, 0}, {3.5, 4, 4, 4}, {1.4999, 1, 1, 1}, {7.51, 8, 8, 8},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.Valor);
        EXPECT_EQ(TFuncoes::FRound(0, c.Valor), c.Round);
        EXPECT_EQ(TFuncoes::FRoundCientifico(0, c.Valor), c.Cientifico);
        EXPECT_EQ(TFuncoes::FRoundABNT(c.Valor, 0, 0.00001), c.ABNT);
    }
    // A negative count is no decimals for FRound.
    EXPECT_EQ(TFuncoes::FRound(-1, 2.5), 3.0);
}

TEST(UClassFuncoesArredondamento, ABNTDigitosDepoisDoEmpateContraDelta)
{
    EXPECT_EQ(TFuncoes::FRoundABNT(2.6650001, 2, 0.00001), 2.67);
    EXPECT_EQ(TFuncoes::FRoundABNT(2.665000001, 2, 0.00001), 2.66);
    // A wider tolerance swallows the same digits.
    EXPECT_EQ(TFuncoes::FRoundABNT(2.6650001, 2, 0.001), 2.66);
    // Three decimals, and a tie whose last kept digit is odd.
    EXPECT_EQ(TFuncoes::FRoundABNT(1.2345, 3, 0.00001), 1.234);
    EXPECT_EQ(TFuncoes::FRoundABNT(1.2355, 3, 0.00001), 1.236);
    EXPECT_EQ(TFuncoes::FRoundABNT(1.23451, 3, 0.00001), 1.235);
}

TEST(UClassFuncoesArredondamento, CasasDiferentes)
{
    EXPECT_EQ(TFuncoes::FRound(3, 1.0015), 1.002);
    EXPECT_EQ(TFuncoes::FRound(3, 1.0005), 1.0); // 1.00049999999999994...
    EXPECT_EQ(TFuncoes::FRound(4, 0.00005), 0.0001);
    EXPECT_EQ(TFuncoes::FRoundCientifico(4, 1.23455), 1.2346);
    EXPECT_EQ(TFuncoes::FRoundCientifico(3, 10.0 / 3.0), 3.333);
    EXPECT_EQ(TFuncoes::FRoundCientifico(6, 0.1 + 0.2), 0.3);
    // Carry through every digit.
    EXPECT_EQ(TFuncoes::FRound(2, 9.999), 10.0);
    EXPECT_EQ(TFuncoes::FRoundCientifico(2, 999999.995), 1000000.0);
    // Already in range: unchanged.
    EXPECT_EQ(TFuncoes::FRound(2, 12.5), 12.5);
    EXPECT_EQ(TFuncoes::FRoundCientifico(2, 12.5), 12.5);
}

TEST(UClassFuncoesArredondamento, ValoresGrandesNaoQuebram)
{
    // From 10^18 on the fixed rendering falls back to 15 significant digits.
    EXPECT_EQ(TFuncoes::FRound(2, 1e20), 1e20);
    EXPECT_EQ(TFuncoes::FRound(2, 123456789012.345), 123456789012.35);
    EXPECT_EQ(TFuncoes::FRoundCientifico(2, 1e300), 1e300);
    EXPECT_EQ(TFuncoes::FRoundCientifico(2, 1e307), 1e307);
    EXPECT_EQ(TFuncoes::FRoundCientifico(2, 1e-10), 0.0);
    EXPECT_TRUE(std::isnan(TFuncoes::FRound(2, std::numeric_limits<double>::quiet_NaN())));
}

TEST(UClassFuncoesArredondamento, SimpleRoundToEX)
{
    EXPECT_EQ(TFuncoes::SimpleRoundToEX(1234.5L, 0), 1235.0L);
    EXPECT_EQ(TFuncoes::SimpleRoundToEX(-1234.5L, 0), -1235.0L);
    EXPECT_EQ(TFuncoes::SimpleRoundToEX(1250.0L, 2), 1300.0L);
    EXPECT_EQ(TFuncoes::SimpleRoundToEX(1249.0L, 2), 1200.0L);
    EXPECT_NEAR(static_cast<double>(TFuncoes::SimpleRoundToEX(1.23456L, -3)), 1.235, 1e-15);
}

TEST(UClassFuncoesArredondamento, TruncamentoEDesconto)
{
    const struct {
        double Valor;
        int Casas;
        double Esperado;
    } casos[] = {
        {2.679, 2, 2.67},        {-2.679, 2, -2.67},      {1.999, 2, 1.99},    {10.0 / 3.0, 2, 3.33},
        {0.000001, 2, 0.000001}, {5.0, 2, 5.0},           {2.679, 0, 2.0},     {0.1 + 0.2, 2, 0.3},
        {12.3456, 3, 12.345},    {0.000015, 2, 0.000015}, {1.5e15, 2, 1.5e15},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.Valor);
        EXPECT_EQ(TFuncoes::fTrunc(c.Casas, c.Valor), c.Esperado);
    }
    EXPECT_EQ(TFuncoes::RetornaDescontoPercEmValor(100, 12.345), 12.34);
    EXPECT_EQ(TFuncoes::RetornaDescontoPercEmValor(59.9, 10), 5.99);
    EXPECT_EQ(TFuncoes::RetornaDescontoPercEmValor(33.33, 33.33), 11.1);
}

TEST(UClassFuncoesArredondamento, DivisaoComparacaoECondicional)
{
    EXPECT_EQ(TFuncoes::DivisaoSegura(10, 0), 0.0);
    EXPECT_EQ(TFuncoes::DivisaoSegura(10, 4), 2.5);
    EXPECT_EQ(TFuncoes::DivisaoSegura(1e308, 1e-308), 0.0); // overflow

    using UClassFuncoes::tcIgual;
    using UClassFuncoes::tcMaior;
    using UClassFuncoes::tcMenor;
    EXPECT_TRUE(TFuncoes::ComparaValor(1.0004, 1, 0, tcIgual));
    EXPECT_FALSE(TFuncoes::ComparaValor(1.0004, 1, 0, tcMaior));
    EXPECT_TRUE(TFuncoes::ComparaValor(1.002, 1, 0, tcMaior));
    EXPECT_FALSE(TFuncoes::ComparaValor(1.002, 1, 0, tcMenor));
    EXPECT_TRUE(TFuncoes::ComparaValor(0.998, 1, 0, tcMenor));
    EXPECT_TRUE(TFuncoes::ComparaValor(1.05, 1, 0.1, tcIgual));
    EXPECT_FALSE(TFuncoes::ComparaValor(1.05, 1, 0.01, tcIgual));

    EXPECT_EQ(TFuncoes::IIF(true, QStringLiteral("S"), 2), QVariant(QStringLiteral("S")));
    EXPECT_EQ(TFuncoes::IIF(false, QStringLiteral("S"), 2), QVariant(2));
    EXPECT_EQ(TFuncoes::BooleanToInt(true), 1);
    EXPECT_EQ(TFuncoes::BooleanToInt(false), 0);
    EXPECT_TRUE(TFuncoes::IntToBoolean(2));
    EXPECT_FALSE(TFuncoes::IntToBoolean(0));
    EXPECT_FALSE(TFuncoes::IntToBoolean(-1));
}

TEST(UClassFuncoesArredondamento, TextosDeLarguraFixa)
{
    EXPECT_EQ(TFuncoes::StrZero(QStringLiteral("12345"), 3), QStringLiteral("345"));
    EXPECT_EQ(TFuncoes::StrZero(QStringLiteral(" 7 "), 3), QStringLiteral("007"));
    EXPECT_EQ(TFuncoes::StrZero(QString(), 2), QStringLiteral("00"));
    EXPECT_EQ(TFuncoes::StrZero(QStringLiteral("42"), 0), QString());

    EXPECT_EQ(TFuncoes::PadL(QStringLiteral("abc"), 5), QStringLiteral("  abc"));
    EXPECT_EQ(TFuncoes::PadL(QStringLiteral("abcdef"), 3), QStringLiteral("def"));
    EXPECT_EQ(TFuncoes::PadL(QStringLiteral("abc"), 0), QStringLiteral("abc"));
    EXPECT_EQ(TFuncoes::PadR(QStringLiteral("  ab"), 4), QStringLiteral("ab  "));
    EXPECT_EQ(TFuncoes::PadR(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(TFuncoes::PadC(QStringLiteral("ab"), 5), QStringLiteral("  ab "));
    EXPECT_EQ(TFuncoes::PadC(QStringLiteral("ab"), 6), QStringLiteral("  ab  "));
    EXPECT_EQ(TFuncoes::PadC(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));

    EXPECT_EQ(TFuncoes::RetornaEspaco(3), QStringLiteral("   "));
    EXPECT_EQ(TFuncoes::RetornaEspaco(-1), QString());
    EXPECT_EQ(TFuncoes::Replicar(QStringLiteral("-="), 3), QStringLiteral("-=-=-="));
    EXPECT_EQ(TFuncoes::Replicar(QStringLiteral("-"), 0), QString());
}

TEST(UClassFuncoesArredondamento, TextosNumericos)
{
    EXPECT_EQ(TFuncoes::SoNumero(QStringLiteral("12.345.678/0001-90")), QStringLiteral("12345678000190"));
    EXPECT_EQ(TFuncoes::SoNumero(QStringLiteral("abc")), QString());
    EXPECT_FALSE(TFuncoes::IsNumero(QStringLiteral("12a")));
    EXPECT_TRUE(TFuncoes::IsNumero(QStringLiteral("-1")));
    EXPECT_FALSE(TFuncoes::IsNumero(QStringLiteral("2147483648")));
    EXPECT_FALSE(TFuncoes::IsNumero(QString()));
    EXPECT_TRUE(TFuncoes::IsNumero2(QString()));
    EXPECT_FALSE(TFuncoes::IsNumero2(QStringLiteral("-1")));
    EXPECT_TRUE(TFuncoes::IsNumero2(QStringLiteral("0123")));
}

TEST(UClassFuncoesArredondamento, NumeracaoPorLetras)
{
    const struct {
        int Numero;
        const char *Texto;
    } base26[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {702, "ZZ"}, {703, "AAA"}, {0, ""}};
    for (const auto &c : base26)
        EXPECT_EQ(TFuncoes::Base26(c.Numero), QLatin1String(c.Texto)) << c.Numero;

    EXPECT_EQ(TFuncoes::Base36(35, 2), QStringLiteral("0Z"));
    EXPECT_EQ(TFuncoes::Base36(36, 2), QStringLiteral("10"));
    EXPECT_EQ(TFuncoes::Base36(1295, 2), QStringLiteral("ZZ"));
    EXPECT_EQ(TFuncoes::Base36(0, 3), QStringLiteral("000"));
    EXPECT_EQ(TFuncoes::Base36(2147483647, 8), QStringLiteral("00ZIK0ZJ"));
    for (const auto &[numero, casas] : {std::pair{1296, 2}, std::pair{1, 0}, std::pair{-1, 2}})
        EXPECT_EQ(MensagemDe([&] { TFuncoes::Base36(numero, casas); }), QStringLiteral("Limite excedido.")) << numero;
}

TEST(UClassFuncoesArredondamento, CasasDecimaisDaMascara)
{
    using UCasasDecimaisUtil::TCasasDecimaisUtil;
    EXPECT_EQ(TCasasDecimaisUtil::Count(QStringLiteral("#,##0.00")), 2);
    EXPECT_EQ(TCasasDecimaisUtil::Count(QStringLiteral("0.000")), 3);
    EXPECT_EQ(TCasasDecimaisUtil::Count(QStringLiteral("#,##0")), 0);
    EXPECT_EQ(TCasasDecimaisUtil::Count(QString()), 0);
    EXPECT_EQ(TCasasDecimaisUtil::Count(QStringLiteral("0.")), 0);
}

} // namespace
