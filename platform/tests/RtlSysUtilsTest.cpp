#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Exception.h"
#include "tests/support/TestHelpers.h"
#include <QDate>
#include <QDir>
#include <QTemporaryDir>
#include <QVariant>
#include <gtest/gtest.h>
#include <cmath>
#include <limits>
#include <string>

using namespace Rtl;

namespace {
std::string S(const QString &s)
{
    return s.toStdString();
}
QString Q(const char *s)
{
    return QString::fromUtf8(s);
}
} // namespace

// ---- strings ----

TEST(RtlSysUtils, CopyClampsLikeTheOriginal)
{
    struct Case {
        const char *s;
        int index, count;
        const char *expected;
    } cases[] = {
        {"abcdef", 2, 3, "bcd"},   {"abc", 0, 2, "ab"},  {"abc", -5, 2, "ab"}, {"abc", 4, 1, ""},
        {"abc", 3, 10, "c"},       {"abc", 2, 0, ""},    {"abc", 2, -1, ""},   {"", 1, 1, ""},
        {"abc", 1, MaxInt, "abc"}, {"ação", 2, 2, "çã"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S(Copy(Q(c.s), c.index, c.count)), c.expected) << c.s << " " << c.index << " " << c.count;
    EXPECT_EQ(S(Copy(QStringLiteral("abc"), 2)), "bc");
}

TEST(RtlSysUtils, PosAndPosEx)
{
    struct Case {
        const char *sub, *s;
        int offset, pos, posEx;
    } cases[] = {
        {"c", "abc", 1, 3, 3},    {"x", "abc", 1, 0, 0},  {"", "abc", 1, 0, 0},
        {"abcd", "abc", 1, 0, 0}, {"a", "abca", 2, 1, 4}, {"a", "abca", 0, 1, 0},
        {"a", "abca", 5, 1, 0},   {"a", "abca", 4, 1, 4}, {"bc", "abcbc", 3, 2, 4},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Pos(Q(c.sub), Q(c.s)), c.pos) << c.sub << " in " << c.s;
        EXPECT_EQ(PosEx(Q(c.sub), Q(c.s), c.offset), c.posEx) << c.sub << " in " << c.s << " from " << c.offset;
    }
}

TEST(RtlSysUtils, DeleteAndInsert)
{
    struct Del {
        int index, count;
        const char *expected;
    } dels[] = {
        {2, 2, "adef"}, {0, 2, "abcdef"}, {5, 100, "abcd"}, {7, 1, "abcdef"}, {1, 0, "abcdef"}, {6, 1, "abcde"},
    };
    for (const auto &d : dels) {
        QString s = QStringLiteral("abcdef");
        Delete(s, d.index, d.count);
        EXPECT_EQ(S(s), d.expected) << d.index << "," << d.count;
    }
    struct Ins {
        int index;
        const char *expected;
    } inss[] = {{2, "aXYbc"}, {0, "XYabc"}, {4, "abcXY"}, {10, "abcXY"}};
    for (const auto &c : inss) {
        QString s = QStringLiteral("abc");
        Insert(QStringLiteral("XY"), s, c.index);
        EXPECT_EQ(S(s), c.expected) << c.index;
    }
}

TEST(RtlSysUtils, TrimAndCase)
{
    EXPECT_EQ(S(Trim(Q("\t a b \r\n"))), "a b");
    EXPECT_EQ(S(TrimLeft(Q("  a "))), "a ");
    EXPECT_EQ(S(TrimRight(Q("  a \x01"))), "  a");
    EXPECT_EQ(S(Trim(Q("\u00a0a\u00a0"))), "\u00a0a\u00a0"); // no-break space is not trimmed
    EXPECT_EQ(S(UpperCase(Q("ação"))), "AçãO");
    EXPECT_EQ(S(LowerCase(Q("AÇÃO"))), "aÇÃo");
    EXPECT_EQ(S(AnsiUpperCase(Q("ação ÿ straße"))), "AÇÃO Ÿ STRAßE");
    EXPECT_EQ(S(AnsiLowerCase(Q("AÇÃO Ÿ"))), "ação ÿ");
    EXPECT_EQ(S(StringOfChar(QLatin1Char('-'), 3)), "---");
    EXPECT_EQ(S(StringOfChar(QLatin1Char('-'), -1)), "");
}

TEST(RtlSysUtils, Comparisons)
{
    EXPECT_EQ(AnsiCompareText(Q("ÁGUA"), Q("água")), 0);
    EXPECT_NE(AnsiCompareText(Q("ação"), Q("acao")), 0);
    EXPECT_LT(AnsiCompareText(Q("Ábaco"), Q("abelha")), 0); // accents do not push a word past 'z'
    EXPECT_LT(AnsiCompareText(Q("abc"), Q("abd")), 0);
    EXPECT_LT(AnsiCompareStr(Q("a"), Q("A")), 0);
    EXPECT_GT(AnsiCompareStr(Q("b"), Q("A")), 0);
    EXPECT_TRUE(AnsiSameText(Q("João"), Q("JOÃO")));
    EXPECT_FALSE(AnsiSameText(Q("João"), Q("JOAO")));
    EXPECT_TRUE(SameText(Q("Abc"), Q("aBC")));
    EXPECT_LT(CompareStr(Q("B"), Q("a")), 0);
    EXPECT_EQ(CompareText(Q("abc"), Q("ABC")), 0);
}

TEST(RtlSysUtils, StringReplaceAndQuoting)
{
    struct Case {
        const char *s, *from, *to;
        TReplaceFlags flags;
        const char *expected;
    } cases[] = {
        {"a.b.c", ".", ",", 0, "a,b.c"},
        {"a.b.c", ".", ",", rfReplaceAll, "a,b,c"},
        {"Abc abc ABC", "abc", "x", rfReplaceAll, "Abc x ABC"},
        {"Abc abc ABC", "abc", "x", rfReplaceAll | rfIgnoreCase, "x x x"},
        {"Ação AÇÃO", "ção", "cao", rfReplaceAll | rfIgnoreCase, "Acao Acao"},
        {"aaa", "a", "aa", rfReplaceAll, "aaaaaa"},
        {"abc", "", "x", rfReplaceAll, "abc"},
        {"abc", "x", "y", rfReplaceAll, "abc"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S(StringReplace(Q(c.s), Q(c.from), Q(c.to), c.flags)), c.expected) << c.s;
    EXPECT_EQ(S(QuotedStr(Q("it's"))), "'it''s'");
    EXPECT_EQ(S(QuotedStr(QString())), "''");
    EXPECT_EQ(S(AnsiQuotedStr(Q("a\"b"), QLatin1Char('"'))), "\"a\"\"b\"");
}

// ---- integers ----

TEST(RtlSysUtils, IntegerTexts)
{
    EXPECT_EQ(S(IntToStr(-42)), "-42");
    EXPECT_EQ(S(IntToStr(qint64(9000000000))), "9000000000");
    EXPECT_EQ(S(IntToHex(255, 4)), "00FF");
    EXPECT_EQ(S(IntToHex(255, 1)), "FF");
    EXPECT_EQ(S(IntToHex(-1, 2)), "FFFFFFFF");
    EXPECT_EQ(S(IntToHex(qint64(-1), 2)), "FFFFFFFFFFFFFFFF");

    struct Case {
        const char *s;
        bool ok;
        qint64 value;
    } ints[] = {
        {"12", true, 12},
        {" 12", true, 12},
        {"12 ", false, 0},
        {"+5", true, 5},
        {"-5", true, -5},
        {"$FF", true, 255},
        {"0x1A", true, 26},
        {"-$10", true, -16},
        {"2147483647", true, 2147483647},
        {"-2147483648", true, -2147483648LL},
        {"2147483648", false, 0},
        {"$FFFFFFFF", true, -1},
        {"", false, 0},
        {"1.5", false, 0},
        {"1,5", false, 0},
        {"-", false, 0},
        {"$", false, 0},
        {"12a", false, 0},
    };
    for (const auto &c : ints) {
        int v = 0;
        EXPECT_EQ(TryStrToInt(Q(c.s), v), c.ok) << c.s;
        if (c.ok)
            EXPECT_EQ(v, c.value) << c.s;
        EXPECT_EQ(StrToIntDef(Q(c.s), -99), c.ok ? c.value : -99) << c.s;
    }
    EXPECT_EQ(StrToInt64(Q("9223372036854775807")), std::numeric_limits<qint64>::max());
    EXPECT_EQ(StrToInt64(Q("-9223372036854775808")), std::numeric_limits<qint64>::min());
    EXPECT_EQ(StrToInt64Def(Q("9223372036854775808"), 7), 7);
    try {
        StrToInt(Q("abc"));
        FAIL() << "no error";
    } catch (const EConvertError &e) {
        EXPECT_EQ(S(e.Message()), "'abc' não é um valor inteiro válido");
    }
}

// ---- floating point ----

TEST(RtlSysUtils, FloatToStrGeneralForm)
{
    struct Case {
        double v;
        const char *expected;
    } cases[] = {
        {1234.5, "1234,5"},
        {0.1 + 0.2, "0,3"},
        {1e15, "1E15"},
        {123456789012345.0, "123456789012345"},
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {-1.5e-10, "-1,5E-10"},
        {100, "100"},
        {0, "0"},
        {-0.0, "0"},
        {2.0 / 3.0, "0,666666666666667"},
        {1e100, "1E100"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S(FloatToStr(c.v)), c.expected) << c.v;
    EXPECT_EQ(S(FloatToStr(std::nan(""))), "NAN");
    EXPECT_EQ(S(FloatToStr(-std::numeric_limits<double>::infinity())), "-INF");
    EXPECT_EQ(S(FloatToStr(1234.5, TFormatSettings::Invariant())), "1234.5");
    EXPECT_EQ(S(FloatToStrF(1234.567, ffFixed, 15, 2)), "1234,57");
    EXPECT_EQ(S(FloatToStrF(1234.567, ffNumber, 15, 1)), "1.234,6");
    EXPECT_EQ(S(FloatToStrF(-1234.5, ffCurrency, 15, 2)), "-R$ 1.234,50");
    EXPECT_EQ(S(FloatToStrF(1234.5, ffExponent, 4, 2)), "1,235E+03");
}

TEST(RtlSysUtils, StrToFloat)
{
    struct Case {
        const char *s;
        bool ok;
        double value;
    } cases[] = {
        {"1,5", true, 1.5},      {" -1,5 ", true, -1.5}, {"1.5", false, 0},     {"1e3", true, 1000},
        {"1,5E-2", true, 0.015}, {",5", true, 0.5},      {"5,", true, 5},       {",", false, 0},
        {"", false, 0},          {"abc", false, 0},      {"1.234,5", false, 0}, {"1e", false, 0},
        {"1e400", false, 0},     {"1e-400", true, 0},    {"+2", true, 2},       {"0,1", true, 0.1},
        {"2,675", true, 2.675},  {"1 5", false, 0},
    };
    for (const auto &c : cases) {
        double v = -1;
        EXPECT_EQ(TryStrToFloat(Q(c.s), v), c.ok) << c.s;
        if (c.ok)
            EXPECT_EQ(v, c.value) << c.s;
        EXPECT_EQ(StrToFloatDef(Q(c.s), 7.0), c.ok ? c.value : 7.0) << c.s;
    }
    EXPECT_EQ(StrToFloat(Q("1.5"), TFormatSettings::Invariant()), 1.5);
    try {
        StrToFloat(Q("12a"));
        FAIL() << "no error";
    } catch (const EConvertError &e) {
        EXPECT_EQ(S(e.Message()), "'12a' não é um valor de ponto flutuante válido");
    }
}

TEST(RtlSysUtils, CurrencyTexts)
{
    struct Case {
        const char *s;
        bool ok;
        qint64 raw;
    } cases[] = {
        {"1,23456", true, 12346},
        {"1,23455", true, 12346},
        {"1,23445", true, 12344},
        {"-1,5", true, -15000},
        {"0,00005", true, 0},
        {"0,00006", true, 1},
        {"922337203685477,5807", true, 9223372036854775807LL},
        {"922337203685478", false, 0},
        {"1,5E2", true, 1500000},
        {"x", false, 0},
        {"", false, 0},
        {"0,000001", true, 0},
    };
    for (const auto &c : cases) {
        Currency v;
        EXPECT_EQ(TryStrToCurr(Q(c.s), v), c.ok) << c.s;
        if (c.ok)
            EXPECT_EQ(v.Raw(), c.raw) << c.s;
    }
    EXPECT_THROW(StrToCurr(Q("1.5")), EConvertError);
    EXPECT_EQ(S(CurrToStr(Currency::FromRaw(125000))), "12,5");
    EXPECT_EQ(S(CurrToStr(Currency::FromRaw(-1))), "-0,0001");
    EXPECT_EQ(S(CurrToStr(Currency())), "0");
}

TEST(RtlSysUtils, FormatFloatMasks)
{
    const double nan = std::nan("");
    struct Case {
        const char *mask;
        double v;
        const char *expected;
    } cases[] = {
        // rounding half away from zero on the decimal form
        {"0.00", 2.675, "2,68"},
        {"0.00", -2.675, "-2,68"},
        {"0.00", 1.005, "1,01"},
        {"0.00", 1.0049999999999997, "1,00"},
        {"0.00", 0.125, "0,13"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.5, "1"},
        {"0", 1.5, "2"},
        {"0.000", 0.0005, "0,001"},
        {"0.0", 0.05, "0,1"},
        {"0.00", 2.5, "2,50"},
        // thousands
        {"#,##0.00", 1234567.891, "1.234.567,89"},
        {"#,##0.00", 0, "0,00"},
        {"#,##0.00", -1234.5, "-1.234,50"},
        {"#,##0", 999.5, "1.000"},
        {"###,###,###,###0.00", 1234.5, "1.234,50"},
        {"#,##0.00", 999999.995, "1.000.000,00"},
        {"#,##0", 123, "123"},
        {"#,##0", 1e15, "1.000.000.000.000.000"},
        // optional and forced digits
        {"#", 0, ""},
        {"#.##", 0.5, ",5"},
        {"0.##", 5, "5"},
        {"0.##", 5.1, "5,1"},
        {"0.0#", 1, "1,0"},
        {"00000", 123, "00123"},
        {".00", 5.5, "5,50"},
        {"#0.#", 0.04, "0"},
        {"0", 12345, "12345"},
        {"0.00", 1234.5, "1234,50"},
        // literal text and digits spread over it
        {"00000-000", 12345678, "12345-678"},
        {"000\".\"000\".\"000\"-\"00", 12345678901.0, "123.456.789-01"},
        {"\"R$ \"#,##0.00", 1234.5, "R$ 1.234,50"},
        {"\"R$ \"#,##0.00", -5, "-R$ 5,00"},
        {"'Total: '0.0' kg'", 3.25, "Total: 3,3 kg"},
        {"0%", 50, "50%"},
        // sections
        {"0.00;(0.00)", -5, "(5,00)"},
        {"0.00;(0.00)", 5, "5,00"},
        {"0.00;(0.00);\"zero\"", 0, "zero"},
        {"0.00;(0.00);\"zero\"", -0.001, "zero"},
        {"0.00;(0.00);\"zero\"", 0.001, "zero"},
        {"0.00;(0.00)", -0.001, "0,00"},
        {"0.00", -0.001, "0,00"},
        {"0.00;;\"zero\"", -5, "-5,00"},
        {"0.00;;\"zero\"", 0, "zero"},
        {"\"a;b\"0", 1, "a;b1"},
        // scientific
        {"0.00E+00", 12345, "1,23E+04"},
        {"0.00E+00", 0.00012345, "1,23E-04"},
        {"0.00E-00", 12345, "1,23E04"},
        {"0.###E+0", 1234567, "1,235E+6"},
        {"0.00E+00", 0, "0,00E+00"},
        {"0.00e-0", -0.5, "-5,00e-1"},
        // general form for an empty mask or a value with more than 18 integer digits
        {"", 1234.5, "1234,5"},
        {"0.00", 1e20, "1E20"},
        {"0.00", nan, "NAN"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S(FormatFloat(Q(c.mask), c.v)), c.expected) << c.mask << " " << c.v;
    EXPECT_EQ(S(FormatFloat(Q("#,##0.00"), 1234.5, TFormatSettings::Invariant())), "1,234.50");
}

TEST(RtlSysUtils, FormatCurrUsesTheExactValue)
{
    struct Case {
        const char *mask;
        qint64 raw;
        const char *expected;
    } cases[] = {
        {"#,##0.00", 12345650, "1.234,57"},
        {"0.00", -50, "-0,01"},
        {"0.00", -49, "0,00"},
        {"0.0000", 1, "0,0001"},
        {"#,##0.00", 9223372036854775807LL, "922.337.203.685.477,58"},
        {"0.00;-0.00;\"-\"", 0, "-"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S(FormatCurr(Q(c.mask), Currency::FromRaw(c.raw))), c.expected) << c.mask << " " << c.raw;
}

// ---- Format ----

TEST(RtlSysUtils, FormatSpecifiers)
{
    struct Case {
        const char *fmt;
        std::initializer_list<TVarRec> args;
        const char *expected;
    };
    const Case cases[] = {
        {"%s Log%s%s.txt", {"a", QStringLiteral("b"), QLatin1Char('c')}, "a Logbc.txt"},
        {"%d", {42}, "42"},
        {"%5d", {42}, "   42"},
        {"%-5d|", {42}, "42   |"},
        {"%.4d", {-42}, "-0042"},
        {"%d", {qint64(9000000000)}, "9000000000"},
        {"%1:s %0:s", {"a", "b"}, "b a"},
        {"%1:s %s", {"a", "b", "c"}, "b c"},
        {"%0:s-%0:s", {"x"}, "x-x"},
        {"%x", {255}, "FF"},
        {"%.4x", {255}, "00FF"},
        {"%x", {-1}, "FFFFFFFF"},
        {"%u", {-1}, "4294967295"},
        {"%f", {1234.5}, "1234,50"},
        {"%.3f", {2.0005}, "2,001"},
        {"%.0f", {2.5}, "3"},
        {"%n", {1234567.891}, "1.234.567,89"},
        {"%m", {1234.5}, "R$ 1.234,50"},
        {"%m", {-1234.5}, "-R$ 1.234,50"},
        {"%e", {1234.5}, "1,23450000000000E+003"},
        {"%.3e", {1234.5}, "1,23E+003"},
        {"%g", {1234.5}, "1234,5"},
        {"%g", {0.1 + 0.2}, "0,3"},
        {"%*d", {5, 42}, "   42"},
        {"%-*.*f|", {8, 1, 3.14159}, "3,1     |"},
        {"100%%", {}, "100%"},
        {"%.2s", {"abcdef"}, "ab"},
        {"%5s", {"ab"}, "   ab"},
        {"%.2f", {Currency(1.5)}, "1,50"},
        {"%s", {Q("ação")}, "ação"},
        {"%.1f", {TDateTime(1.25)}, "1,3"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S(Format(Q(c.fmt), c.args.begin(), int(c.args.size()), FormatSettings())), c.expected) << c.fmt;

    EXPECT_EQ(S(Format(Q("%s=%d;%.1f"), QVariantList{QStringLiteral("a"), 5, 1.25})), "a=5;1,3");
    EXPECT_EQ(S(Format(Q("%s Log%s"), {QStringLiteral("x"), "y"})), "x Logy");
}

TEST(RtlSysUtils, FormatRejectsWrongArguments)
{
    struct Case {
        const char *fmt;
        std::initializer_list<TVarRec> args;
        const char *message;
    };
    const Case cases[] = {
        {"%d", {"x"}, "Formato '%d' inválido ou incompatível com o argumento"},
        {"%d %d", {1}, "Nenhum argumento para o formato '%d %d'"},
        {"%s", {5}, "Formato '%s' inválido ou incompatível com o argumento"},
        {"%f", {5}, "Formato '%f' inválido ou incompatível com o argumento"},
        {"%d", {true}, "Formato '%d' inválido ou incompatível com o argumento"},
        {"abc%", {}, "Formato 'abc%' inválido ou incompatível com o argumento"},
        {"%p", {1}, "Formato '%p' inválido ou incompatível com o argumento"},
        {"%2:s", {"a", "b"}, "Nenhum argumento para o formato '%2:s'"},
    };
    for (const auto &c : cases) {
        try {
            Format(Q(c.fmt), c.args.begin(), int(c.args.size()), FormatSettings());
            ADD_FAILURE() << "no error for " << c.fmt;
        } catch (const EConvertError &e) {
            EXPECT_EQ(S(e.Message()), c.message);
        }
    }
}

// ---- dates ----

TEST(RtlSysUtils, FormatDateTimeMasks)
{
    const TDateTime dt = EncodeDateTime(2024, 3, 5, 14, 7, 9, 45); // a Tuesday
    const TDateTime morning = EncodeDateTime(2024, 12, 25, 0, 5, 0, 0);
    const TDateTime midnight = EncodeDate(2024, 3, 5);
    struct Case {
        const char *mask;
        TDateTime v;
        const char *expected;
    } cases[] = {
        {"dd/mm/yyyy", dt, "05/03/2024"},
        {"d/m/yy", dt, "5/3/24"},
        {"hh:nn:ss", dt, "14:07:09"},
        {"hh:mm", dt, "14:07"},
        {"h:m:s", dt, "14:7:9"},
        {"hh:mm:ss.zzz", dt, "14:07:09.045"},
        {"z", dt, "45"},
        {"ddd dddd", dt, "ter terça-feira"},
        {"mmm mmmm", dt, "mar março"},
        {"DD \"de\" MMMM \"de\" YYYY", dt, "05 de março de 2024"},
        {"c", dt, "05/03/2024 14:07:09"},
        {"c", midnight, "05/03/2024"},
        {"", dt, "05/03/2024 14:07:09"},
        {"ddddd", dt, "05/03/2024"},
        {"dddddd", dt, "terça-feira, 5 de março de 2024"},
        {"t", dt, "14:07"},
        {"tt", dt, "14:07:09"},
        {"h:nn am/pm", dt, "2:07 pm"},
        {"hh:nn AM/PM", morning, "12:05 AM"},
        {"h a/p", dt, "2 p"},
        {"h ampm", morning, "12 AM"},
        {"yyyymmdd", dt, "20240305"},
        {"yyyymmddhhnnss", dt, "20240305140709"},
        {"yyyy-mm-dd'T'hh:nn:ss", dt, "2024-03-05T14:07:09"},
        {"mm/yyyy", dt, "03/2024"},
        {"hh'h'mm", dt, "14h07"},
        {"hh:nn dd/mm", dt, "14:07 05/03"},
        {"dd/mm hh:mm", dt, "05/03 14:07"},
        {"ddd", morning, "qua"},
        {"dddd", EncodeDate(2024, 3, 9), "sábado"},
        {"mmmm", EncodeDate(2024, 2, 1), "fevereiro"},
        {"yyyy", EncodeDate(99, 1, 1), "0099"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S(FormatDateTime(Q(c.mask), c.v)), c.expected) << c.mask;
    EXPECT_EQ(S(DateToStr(dt)), "05/03/2024");
    EXPECT_EQ(S(TimeToStr(dt)), "14:07:09");
    EXPECT_EQ(S(DateTimeToStr(dt)), "05/03/2024 14:07:09");
    EXPECT_EQ(S(DateTimeToStr(midnight)), "05/03/2024");
}

TEST(RtlSysUtils, ReadingDatesAndTimes)
{
    const int year = QDate::currentDate().year();
    EXPECT_EQ(StrToDate(Q("05/03/2024")), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDate(Q(" 5/3/2024 ")), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDate(Q("5/3/24")), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDate(Q("5/3")), EncodeDate(year, 3, 5));
    EXPECT_EQ(StrToDate(Q("1/1/") + QString::number((year + 60) % 100).rightJustified(2, QLatin1Char('0'))),
              EncodeDate((year + 60) - 100, 1, 1)); // beyond the 50-year window: last century
    EXPECT_EQ(StrToTime(Q("14:07")), EncodeTime(14, 7, 0, 0));
    EXPECT_EQ(StrToTime(Q("14:07:09,5")), EncodeTime(14, 7, 9, 500));
    EXPECT_EQ(StrToTime(Q("2:07 PM")), EncodeTime(14, 7, 0, 0));
    EXPECT_EQ(StrToTime(Q("12:00 am")), EncodeTime(0, 0, 0, 0));
    EXPECT_EQ(StrToDateTime(Q("05/03/2024 14:07:09")), EncodeDateTime(2024, 3, 5, 14, 7, 9, 0));
    EXPECT_EQ(StrToDateTime(Q("05/03/2024")), EncodeDate(2024, 3, 5));
    EXPECT_EQ(StrToDateTime(Q("10:30")), EncodeTime(10, 30, 0, 0));

    const char *badDates[] = {"31/02/2024", "2024-03-05", "", "05/03/2024 x", "5", "05/13/2024", "a/b/c"};
    for (const char *s : badDates) {
        TDateTime v(42.0);
        EXPECT_FALSE(TryStrToDate(Q(s), v)) << s;
        EXPECT_EQ(v, TDateTime(42.0)) << s;
        EXPECT_EQ(StrToDateDef(Q(s), TDateTime(7.0)), TDateTime(7.0)) << s;
    }
    try {
        StrToDate(Q("31/02/2024"));
        FAIL() << "no error";
    } catch (const EConvertError &e) {
        EXPECT_EQ(S(e.Message()), "'31/02/2024' não é uma data válida");
    }
    EXPECT_THROW(StrToTime(Q("25:00")), EConvertError);
    EXPECT_THROW(StrToTime(Q("13:00 PM")), EConvertError);
    EXPECT_THROW(StrToDateTime(Q("05/03/2024 25:00")), EConvertError);
    // what is written reads back
    const TDateTime dt = EncodeDateTime(2031, 12, 31, 23, 59, 58, 0);
    EXPECT_EQ(StrToDateTime(DateTimeToStr(dt)), dt);
}

// ---- files ----

TEST(RtlSysUtils, PathParts)
{
    struct Case {
        const char *name, *path, *dir, *file, *ext, *changed;
    } cases[] = {
        {"/a/b/c.txt", "/a/b/", "/a/b", "c.txt", ".txt", "/a/b/c.bak"},
        {"c.tar.gz", "", "", "c.tar.gz", ".gz", "c.tar.bak"},
        {"/a.d/file", "/a.d/", "/a.d", "file", "", "/a.d/file.bak"},
        {"C:\\dados\\Caminho.ini", "C:\\dados\\", "C:\\dados", "Caminho.ini", ".ini", "C:\\dados\\Caminho.bak"},
        {"/a/b/", "/a/b/", "/a/b", "", "", "/a/b/.bak"},
        {"/file", "/", "/", "file", "", "/file.bak"},
        {"a.", "", "", "a.", ".", "a.bak"},
    };
    for (const auto &c : cases) {
        const QString n = Q(c.name);
        EXPECT_EQ(S(ExtractFilePath(n)), c.path) << c.name;
        EXPECT_EQ(S(ExtractFileDir(n)), c.dir) << c.name;
        EXPECT_EQ(S(ExtractFileName(n)), c.file) << c.name;
        EXPECT_EQ(S(ExtractFileExt(n)), c.ext) << c.name;
        EXPECT_EQ(S(ChangeFileExt(n, Q(".bak"))), c.changed) << c.name;
    }
    EXPECT_EQ(S(IncludeTrailingPathDelimiter(Q("/a"))), "/a/");
    EXPECT_EQ(S(IncludeTrailingPathDelimiter(Q("/a/"))), "/a/");
    EXPECT_EQ(S(IncludeTrailingPathDelimiter(Q("c:\\a\\"))), "c:\\a\\");
    EXPECT_EQ(S(ExcludeTrailingPathDelimiter(Q("/a/"))), "/a");
    EXPECT_EQ(S(ExcludeTrailingPathDelimiter(Q("/a"))), "/a");
}

TEST(RtlSysUtils, FilesAndFolders)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString dir = tmp.path() + QStringLiteral("/x/y/z");
    EXPECT_FALSE(DirectoryExists(dir));
    EXPECT_TRUE(ForceDirectories(dir));
    EXPECT_TRUE(DirectoryExists(dir));
    EXPECT_TRUE(ForceDirectories(dir)); // already there
    EXPECT_FALSE(FileExists(dir));
    EXPECT_THROW(ForceDirectories(QString()), EInOutError);

    const QString file = dir + QStringLiteral("/a.txt");
    EXPECT_FALSE(FileExists(file));
    TestSupport::GravaArquivo(file, "x");
    EXPECT_TRUE(FileExists(file));
    EXPECT_FALSE(DirectoryExists(file));
    EXPECT_FALSE(DeleteFile(dir));
    EXPECT_TRUE(DeleteFile(file));
    EXPECT_FALSE(FileExists(file));
    EXPECT_FALSE(DeleteFile(file));
}

TEST(RtlSysUtils, WrapTextBreaksAfterTheLastBreakCharacter)
{
    struct Caso {
        const char *texto;
        int colunas;
        const char *esperado;
    } casos[] = {
        {"um dois tres quatro", 10, "um dois |tres |quatro"},
        {"guarda-chuva aberto", 8, "guarda-|chuva |aberto"},
        {"semquebrasnenhuma aqui", 5, "semquebrasnenhuma |aqui"},
        {"curto", 10, "curto"},
        {"ab cd\r\nef gh", 4, "ab |cd\r\nef |gh"},
        {"", 5, ""},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(Rtl::WrapText(QString::fromUtf8(c.texto), "|", " -\t", c.colunas), QString::fromUtf8(c.esperado))
            << c.texto;
}
