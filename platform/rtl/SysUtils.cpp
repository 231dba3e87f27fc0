#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Exception.h"
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QVariant>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace Rtl {

// ====================================================================================================
// Settings

namespace {
const char *const kLongMonthsPt[12] = {"janeiro", "fevereiro", "março",    "abril",   "maio",     "junho",
                                       "julho",   "agosto",    "setembro", "outubro", "novembro", "dezembro"};
const char *const kShortMonthsPt[12] = {"jan", "fev", "mar", "abr", "mai", "jun",
                                        "jul", "ago", "set", "out", "nov", "dez"};
const char *const kLongDaysPt[7] = {"domingo",      "segunda-feira", "terça-feira", "quarta-feira",
                                    "quinta-feira", "sexta-feira",   "sábado"};
const char *const kShortDaysPt[7] = {"dom", "seg", "ter", "qua", "qui", "sex", "sáb"};
const char *const kLongMonthsEn[12] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};
const char *const kLongDaysEn[7] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
} // namespace

TFormatSettings::TFormatSettings()
    : DecimalSeparator(u','), ThousandSeparator(u'.'), DateSeparator(u'/'), TimeSeparator(u':'),
      ShortDateFormat(QStringLiteral("dd/mm/yyyy")), LongDateFormat(QStringLiteral("dddd, d' de 'mmmm' de 'yyyy")),
      ShortTimeFormat(QStringLiteral("hh:nn")), LongTimeFormat(QStringLiteral("hh:nn:ss")),
      TimeAMString(QStringLiteral("AM")), TimePMString(QStringLiteral("PM")), CurrencyString(QStringLiteral("R$")),
      CurrencyFormat(2), NegCurrFormat(9), CurrencyDecimals(2), TwoDigitYearCenturyWindow(50)
{
    for (int i = 0; i < 12; ++i) {
        LongMonthNames[i] = QString::fromUtf8(kLongMonthsPt[i]);
        ShortMonthNames[i] = QString::fromUtf8(kShortMonthsPt[i]);
    }
    for (int i = 0; i < 7; ++i) {
        LongDayNames[i] = QString::fromUtf8(kLongDaysPt[i]);
        ShortDayNames[i] = QString::fromUtf8(kShortDaysPt[i]);
    }
}

TFormatSettings TFormatSettings::Invariant()
{
    TFormatSettings fs;
    fs.DecimalSeparator = u'.';
    fs.ThousandSeparator = u',';
    fs.ShortDateFormat = QStringLiteral("mm/dd/yyyy");
    fs.LongDateFormat = QStringLiteral("dddd, dd mmmm yyyy");
    fs.CurrencyString = QString(QChar(0xA4));
    fs.CurrencyFormat = 0;
    fs.NegCurrFormat = 0;
    for (int i = 0; i < 12; ++i) {
        fs.LongMonthNames[i] = QString::fromLatin1(kLongMonthsEn[i]);
        fs.ShortMonthNames[i] = fs.LongMonthNames[i].left(3);
    }
    for (int i = 0; i < 7; ++i) {
        fs.LongDayNames[i] = QString::fromLatin1(kLongDaysEn[i]);
        fs.ShortDayNames[i] = fs.LongDayNames[i].left(3);
    }
    return fs;
}

const TFormatSettings &FormatSettings()
{
    static const TFormatSettings fs;
    return fs;
}

// ====================================================================================================
// Strings

QString Trim(const QString &s)
{
    const QChar *d = s.constData();
    qsizetype b = 0, e = s.size();
    while (b < e && d[b].unicode() <= u' ')
        ++b;
    while (e > b && d[e - 1].unicode() <= u' ')
        --e;
    return (b == 0 && e == s.size()) ? s : s.mid(b, e - b);
}

QString TrimLeft(const QString &s)
{
    const QChar *d = s.constData();
    qsizetype b = 0;
    while (b < s.size() && d[b].unicode() <= u' ')
        ++b;
    return b == 0 ? s : s.mid(b);
}

QString TrimRight(const QString &s)
{
    const QChar *d = s.constData();
    qsizetype e = s.size();
    while (e > 0 && d[e - 1].unicode() <= u' ')
        --e;
    return e == s.size() ? s : s.left(e);
}

namespace {

inline char16_t ansiUpper(char16_t c)
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return char16_t(c - 0x20);
    if (c < 0x100)
        return c == 0xFF ? char16_t(0x178) : c;
    switch (c) {
    case 0x153: return 0x152;
    case 0x161: return 0x160;
    case 0x17E: return 0x17D;
    default: return static_cast<char16_t>(QChar::toUpper(char32_t(c)));
    }
}

inline char16_t ansiLower(char16_t c)
{
    if (c < 0x80)
        return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return char16_t(c + 0x20);
    if (c < 0x100)
        return c;
    switch (c) {
    case 0x152: return 0x153;
    case 0x160: return 0x161;
    case 0x178: return 0xFF;
    case 0x17D: return 0x17E;
    default: return static_cast<char16_t>(QChar::toLower(char32_t(c)));
    }
}

template <typename F> QString mapChars(const QString &s, F f)
{
    const QChar *d = s.constData();
    qsizetype i = 0;
    while (i < s.size() && f(d[i].unicode()) == d[i].unicode())
        ++i;
    if (i == s.size())
        return s;
    QString r = s;
    QChar *w = r.data();
    for (; i < r.size(); ++i)
        w[i] = QChar(f(w[i].unicode()));
    return r;
}

// Base letter of the Latin letters, upper case, for the linguistic comparisons.
struct TCollation {
    std::array<char16_t, 0x250> primary;
    TCollation()
    {
        for (char16_t c = 0; c < primary.size(); ++c) {
            char16_t base = c;
            const QChar ch(c);
            if (ch.decompositionTag() == QChar::Canonical) {
                const QString dec = ch.decomposition();
                if (!dec.isEmpty())
                    base = dec.at(0).unicode();
            }
            primary[c] = ansiUpper(base);
        }
    }
    char16_t Primary(char16_t c) const { return c < primary.size() ? primary[c] : ansiUpper(c); }
};

const TCollation &collation()
{
    static const TCollation c;
    return c;
}

inline int sign(int v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// Primary (base letters) then secondary (accents) differences; 0 when equal ignoring case.
int linguisticCompare(const QString &a, const QString &b)
{
    const TCollation &col = collation();
    const QChar *pa = a.constData(), *pb = b.constData();
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = col.Primary(pa[i].unicode()), cb = col.Primary(pb[i].unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    if (a.size() != b.size())
        return a.size() < b.size() ? -1 : 1;
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t ca = ansiUpper(pa[i].unicode()), cb = ansiUpper(pb[i].unicode());
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return 0;
}

} // namespace

QString UpperCase(const QString &s)
{
    return mapChars(s, [](char16_t c) { return (c >= u'a' && c <= u'z') ? char16_t(c - 32) : c; });
}

QString LowerCase(const QString &s)
{
    return mapChars(s, [](char16_t c) { return (c >= u'A' && c <= u'Z') ? char16_t(c + 32) : c; });
}

QString AnsiUpperCase(const QString &s)
{
    return mapChars(s, ansiUpper);
}
QString AnsiLowerCase(const QString &s)
{
    return mapChars(s, ansiLower);
}

int CompareStr(const QString &a, const QString &b)
{
    return sign(QString::compare(a, b, Qt::CaseSensitive));
}

int CompareText(const QString &a, const QString &b)
{
    const QChar *pa = a.constData(), *pb = b.constData();
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        char16_t ca = pa[i].unicode(), cb = pb[i].unicode();
        if (ca >= u'a' && ca <= u'z')
            ca -= 32;
        if (cb >= u'a' && cb <= u'z')
            cb -= 32;
        if (ca != cb)
            return ca < cb ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool SameText(const QString &a, const QString &b)
{
    return a.size() == b.size() && CompareText(a, b) == 0;
}

int AnsiCompareText(const QString &a, const QString &b)
{
    return linguisticCompare(a, b);
}

int AnsiCompareStr(const QString &a, const QString &b)
{
    const int r = linguisticCompare(a, b);
    if (r != 0)
        return r;
    const QChar *pa = a.constData(), *pb = b.constData();
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (pa[i] != pb[i])
            return ansiUpper(pa[i].unicode()) != pa[i].unicode() ? -1 : 1; // lower case first
    }
    return 0;
}

bool AnsiSameText(const QString &a, const QString &b)
{
    if (a.size() != b.size())
        return false;
    const QChar *pa = a.constData(), *pb = b.constData();
    for (qsizetype i = 0; i < a.size(); ++i)
        if (pa[i] != pb[i] && ansiUpper(pa[i].unicode()) != ansiUpper(pb[i].unicode()))
            return false;
    return true;
}

QString StringOfChar(QChar ch, int count)
{
    return count > 0 ? QString(count, ch) : QString();
}

QString StringReplace(const QString &s, const QString &oldPattern, const QString &newPattern, TReplaceFlags flags)
{
    if (oldPattern.isEmpty() || s.isEmpty())
        return s;
    const bool ignoreCase = flags & rfIgnoreCase;
    // The upper-case forms keep the length, so positions found in them hold for `s`.
    const QString searchIn = ignoreCase ? AnsiUpperCase(s) : s;
    const QString pattern = ignoreCase ? AnsiUpperCase(oldPattern) : oldPattern;
    qsizetype idx = searchIn.indexOf(pattern);
    if (idx < 0)
        return s;
    QString r;
    r.reserve(s.size() + std::max<qsizetype>(0, newPattern.size() - pattern.size()));
    qsizetype from = 0;
    const QStringView src(s);
    while (idx >= 0) {
        r.append(src.mid(from, idx - from));
        r.append(newPattern);
        from = idx + pattern.size();
        if (!(flags & rfReplaceAll))
            break;
        idx = searchIn.indexOf(pattern, from);
    }
    r.append(src.mid(from));
    return r;
}

QString AnsiQuotedStr(const QString &s, QChar quote)
{
    QString r;
    r.reserve(s.size() + 2);
    r += quote;
    for (QChar c : s) {
        if (c == quote)
            r += quote;
        r += c;
    }
    r += quote;
    return r;
}

QString WrapText(const QString &line, const QString &breakStr, const QString &breakChars, int maxCol)
{
    QString result;
    qsizetype inicio = 0;  // start of the line being built
    qsizetype quebra = -1; // last break character of that line
    int coluna = 0;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            const qsizetype fim =
                (c == QLatin1Char('\r') && i + 1 < line.size() && line.at(i + 1) == QLatin1Char('\n')) ? i + 1 : i;
            result += line.mid(inicio, fim + 1 - inicio);
            i = fim;
            inicio = i + 1;
            quebra = -1;
            coluna = 0;
            continue;
        }
        ++coluna;
        if (breakChars.contains(c))
            quebra = i;
        if (coluna > maxCol && quebra >= 0) {
            result += line.mid(inicio, quebra + 1 - inicio) + breakStr;
            inicio = quebra + 1;
            coluna = static_cast<int>(i - quebra);
            quebra = -1;
        }
    }
    result += line.mid(inicio);
    return result;
}

QString QuotedStr(const QString &s)
{
    return AnsiQuotedStr(s, QLatin1Char('\''));
}

// ====================================================================================================
// Integers

QString IntToHexBits(quint64 bits, int digits)
{
    QString r = QString::number(bits, 16).toUpper();
    if (r.size() < digits)
        r = QString(digits - r.size(), QLatin1Char('0')) + r;
    return r;
}

namespace {

inline int hexDigit(char16_t c)
{
    if (c >= u'0' && c <= u'9')
        return c - u'0';
    if (c >= u'A' && c <= u'F')
        return c - u'A' + 10;
    if (c >= u'a' && c <= u'f')
        return c - u'a' + 10;
    return -1;
}

// Integer text as the original reads it: blanks, sign, decimal digits or hex after '$' / '0x' / 'x'.
// `bits` is 32 or 64; hex takes every bit pattern of that width.
bool parseInteger(const QString &s, int bits, qint64 &out)
{
    const QChar *p = s.constData();
    const QChar *e = p + s.size();
    while (p < e && *p == u' ')
        ++p;
    bool neg = false;
    if (p < e && (*p == u'-' || *p == u'+')) {
        neg = *p == u'-';
        ++p;
    }
    bool hex = false;
    if (p < e && *p == u'$') {
        hex = true;
        ++p;
    } else if (p + 1 < e && *p == u'0' && (p[1] == u'x' || p[1] == u'X')) {
        hex = true;
        p += 2;
    } else if (p < e && (*p == u'x' || *p == u'X')) {
        hex = true;
        ++p;
    }
    if (p == e)
        return false;
    quint64 v = 0;
    if (hex) {
        const quint64 maxV = bits == 32 ? 0xFFFFFFFFull : ~0ull;
        for (; p < e; ++p) {
            const int d = hexDigit(p->unicode());
            if (d < 0 || v > (maxV >> 4))
                return false;
            v = (v << 4) | quint64(d);
        }
        qint64 r = bits == 32 ? qint64(qint32(quint32(v))) : qint64(v);
        out = neg ? qint64(0 - quint64(r)) : r;
        if (bits == 32)
            out = qint64(qint32(quint32(quint64(out))));
        return true;
    }
    const quint64 limit =
        bits == 32 ? (neg ? 0x80000000ull : 0x7FFFFFFFull) : (neg ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull);
    for (; p < e; ++p) {
        const char16_t c = p->unicode();
        if (c < u'0' || c > u'9')
            return false;
        const quint64 d = c - u'0';
        if (v > (limit - d) / 10)
            return false;
        v = v * 10 + d;
    }
    out = neg ? qint64(0 - v) : qint64(v);
    return true;
}

[[noreturn]] void invalidInteger(const QString &s)
{
    throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(s));
}

} // namespace

bool TryStrToInt(const QString &s, int &value)
{
    qint64 v;
    if (!parseInteger(s, 32, v))
        return false;
    value = static_cast<int>(v);
    return true;
}

bool TryStrToInt64(const QString &s, qint64 &value)
{
    return parseInteger(s, 64, value);
}

int StrToInt(const QString &s)
{
    int v;
    if (!TryStrToInt(s, v))
        invalidInteger(s);
    return v;
}

qint64 StrToInt64(const QString &s)
{
    qint64 v;
    if (!TryStrToInt64(s, v))
        invalidInteger(s);
    return v;
}

int StrToIntDef(const QString &s, int defaultValue)
{
    int v;
    return TryStrToInt(s, v) ? v : defaultValue;
}

qint64 StrToInt64Def(const QString &s, qint64 defaultValue)
{
    qint64 v;
    return TryStrToInt64(s, v) ? v : defaultValue;
}

// ====================================================================================================
// Decimal form of numbers and the number formats

namespace {

// value = 0.d[0]d[1]..d[n-1] x 10^exp; no leading or trailing zeros in d; n == 0 means zero.
struct TDecimal {
    char d[40];
    int n = 0;
    int exp = 0;
    bool neg = false;
};

// The shortest decimal form that reads back as the same double.
void decimalFromDouble(double v, TDecimal &r)
{
    r.neg = v < 0;
    r.n = 0;
    r.exp = 0;
    if (v == 0 || !std::isfinite(v))
        return;
    char buf[48];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(v), std::chars_format::scientific);
    const char *p = buf;
    r.d[r.n++] = *p++;
    if (*p == '.')
        for (++p; *p != 'e'; ++p)
            r.d[r.n++] = *p;
    ++p; // 'e'
    const bool eneg = *p == '-';
    ++p;
    int e = 0;
    for (; p < res.ptr; ++p)
        e = e * 10 + (*p - '0');
    r.exp = (eneg ? -e : e) + 1;
    while (r.n > 0 && r.d[r.n - 1] == '0')
        --r.n;
}

void decimalFromCurrency(Currency c, TDecimal &r)
{
    const qint64 raw = c.Raw();
    r.neg = raw < 0;
    quint64 u = raw < 0 ? 0 - quint64(raw) : quint64(raw);
    r.n = 0;
    r.exp = 0;
    if (u == 0)
        return;
    char tmp[24];
    int k = 0;
    while (u) {
        tmp[k++] = char('0' + u % 10);
        u /= 10;
    }
    for (int i = 0; i < k; ++i)
        r.d[i] = tmp[k - 1 - i];
    r.n = k;
    r.exp = k - 4;
    while (r.n > 0 && r.d[r.n - 1] == '0')
        --r.n;
}

// Keeps `keep` significant digits, rounding half away from zero.
void roundDecimal(TDecimal &r, int keep)
{
    if (keep >= r.n)
        return;
    if (keep < 0) {
        r.n = 0;
        return;
    }
    const bool up = r.d[keep] >= '5';
    r.n = keep;
    if (up) {
        int i = keep - 1;
        while (i >= 0 && r.d[i] == '9')
            --i;
        if (i < 0) {
            r.d[0] = '1';
            r.n = 1;
            ++r.exp;
            return;
        }
        ++r.d[i];
        r.n = i + 1;
    }
    while (r.n > 0 && r.d[r.n - 1] == '0')
        --r.n;
}

inline char digitAt(const TDecimal &r, int idx)
{
    return idx >= 0 && idx < r.n ? r.d[idx] : '0';
}

void appendExponentDigits(QString &out, int e, int minDigits)
{
    char buf[12];
    const auto res = std::to_chars(buf, buf + sizeof buf, e < 0 ? -e : e);
    for (int k = int(res.ptr - buf); k < minDigits; ++k)
        out += QLatin1Char('0');
    out += QLatin1StringView(buf, res.ptr - buf);
}

// Integer part (digits 0..nInt-1 of r) with optional thousands separators; "0" when empty.
void appendIntPart(QString &out, const TDecimal &r, int nInt, bool thousands, const TFormatSettings &fs)
{
    if (nInt <= 0) {
        out += QLatin1Char('0');
        return;
    }
    for (int place = nInt; place >= 1; --place) {
        out += QLatin1Char(digitAt(r, nInt - place));
        if (thousands && place > 1 && (place - 1) % 3 == 0)
            out += fs.ThousandSeparator;
    }
}

void appendGeneral(QString &out, TDecimal r, int precision, int expDigits, const TFormatSettings &fs)
{
    roundDecimal(r, precision);
    if (r.n == 0) {
        out += QLatin1Char('0');
        return;
    }
    if (r.neg)
        out += QLatin1Char('-');
    if (r.exp > precision || r.exp < -3) {
        out += QLatin1Char(r.d[0]);
        if (r.n > 1) {
            out += fs.DecimalSeparator;
            out += QLatin1StringView(r.d + 1, r.n - 1);
        }
        out += QLatin1Char('E');
        if (r.exp - 1 < 0)
            out += QLatin1Char('-');
        appendExponentDigits(out, r.exp - 1, expDigits);
    } else if (r.exp <= 0) {
        out += QLatin1Char('0');
        out += fs.DecimalSeparator;
        for (int i = r.exp; i < 0; ++i)
            out += QLatin1Char('0');
        out += QLatin1StringView(r.d, r.n);
    } else {
        for (int i = 0; i < r.exp; ++i)
            out += QLatin1Char(digitAt(r, i));
        if (r.n > r.exp) {
            out += fs.DecimalSeparator;
            out += QLatin1StringView(r.d + r.exp, r.n - r.exp);
        }
    }
}

void appendExponentForm(QString &out, TDecimal r, int precision, int expDigits, const TFormatSettings &fs)
{
    precision = std::clamp(precision, 1, 18);
    roundDecimal(r, precision);
    if (r.neg && r.n > 0)
        out += QLatin1Char('-');
    out += QLatin1Char(r.n > 0 ? r.d[0] : '0');
    if (precision > 1) {
        out += fs.DecimalSeparator;
        for (int i = 1; i < precision; ++i)
            out += QLatin1Char(digitAt(r, i));
    }
    out += QLatin1Char('E');
    const int e = r.n > 0 ? r.exp - 1 : 0;
    out += QLatin1Char(e < 0 ? '-' : '+');
    appendExponentDigits(out, e, expDigits);
}

// Fixed form with `digits` decimals; the number alone, without sign.
void appendFixedAbs(QString &out, const TDecimal &r, int digits, bool thousands, const TFormatSettings &fs)
{
    appendIntPart(out, r, r.n > 0 ? std::max(0, r.exp) : 0, thousands, fs);
    if (digits > 0) {
        out += fs.DecimalSeparator;
        for (int j = 0; j < digits; ++j)
            out += QLatin1Char(digitAt(r, r.exp + j));
    }
}

void appendCurrencyForm(QString &out, const QString &number, bool neg, const TFormatSettings &fs)
{
    static const char *const kPos[4] = {"$1", "1$", "$ 1", "1 $"};
    static const char *const kNeg[16] = {"($1)", "-$1",  "$-1",  "$1-",  "(1$)", "-1$",  "1-$",   "1$-",
                                         "-1 $", "-$ 1", "1 $-", "$ 1-", "$ -1", "1- $", "($ 1)", "(1 $)"};
    const char *pattern = neg ? kNeg[std::clamp(fs.NegCurrFormat, 0, 15)] : kPos[std::clamp(fs.CurrencyFormat, 0, 3)];
    for (const char *p = pattern; *p; ++p) {
        if (*p == '$')
            out += fs.CurrencyString;
        else if (*p == '1')
            out += number;
        else
            out += QLatin1Char(*p);
    }
}

void appendFloat(QString &out, TDecimal r, TFloatFormat format, int precision, int digits, const TFormatSettings &fs)
{
    precision = std::clamp(precision, 1, 18);
    digits = std::clamp(digits, 0, 40);
    switch (format) {
    case ffGeneral: appendGeneral(out, r, precision, std::min(digits, 4), fs); return;
    case ffExponent: appendExponentForm(out, r, precision, std::min(digits, 4), fs); return;
    case ffFixed:
    case ffNumber:
    case ffCurrency: {
        if (r.n > 0 && r.exp > precision) {
            appendExponentForm(out, r, precision, 3, fs);
            return;
        }
        roundDecimal(r, std::min(r.exp + digits, precision));
        const bool neg = r.neg && r.n > 0;
        if (format == ffCurrency) {
            QString number;
            appendFixedAbs(number, r, digits, true, fs);
            appendCurrencyForm(out, number, neg, fs);
            return;
        }
        if (neg)
            out += QLatin1Char('-');
        appendFixedAbs(out, r, digits, format == ffNumber, fs);
        return;
    }
    }
}

bool appendSpecial(QString &out, double v)
{
    if (std::isnan(v)) {
        out += QLatin1StringView("NAN");
        return true;
    }
    if (std::isinf(v)) {
        out += QLatin1StringView(v < 0 ? "-INF" : "INF");
        return true;
    }
    return false;
}

// ---- FormatFloat masks ----

struct TMaskInfo {
    int digitCount = 0;
    int decimalIndex = -1; // placeholders before the first '.'
    int firstZero = -1;    // placeholder index of the first and last '0'
    int lastZero = -1;
    bool thousands = false;
    bool scientific = false;
};

void scanMask(const QChar *s, qsizetype len, TMaskInfo &m)
{
    for (qsizetype i = 0; i < len; ++i) {
        const char16_t c = s[i].unicode();
        switch (c) {
        case u'#': ++m.digitCount; break;
        case u'0':
            if (m.firstZero < 0)
                m.firstZero = m.digitCount;
            m.lastZero = m.digitCount;
            ++m.digitCount;
            break;
        case u'.':
            if (m.decimalIndex < 0)
                m.decimalIndex = m.digitCount;
            break;
        case u',': m.thousands = true; break;
        case u'E':
        case u'e':
            if (i + 1 < len && (s[i + 1] == u'+' || s[i + 1] == u'-')) {
                m.scientific = true;
                ++i;
                while (i + 1 < len && s[i + 1] == u'0')
                    ++i;
            }
            break;
        case u'\'':
        case u'"':
            ++i;
            while (i < len && s[i].unicode() != c)
                ++i;
            break;
        default: break;
        }
    }
    if (m.decimalIndex < 0)
        m.decimalIndex = m.digitCount;
}

// Writes |r| through one mask section; returns true when the value rounds to zero there.
bool renderSection(QString &out, const QChar *s, qsizetype len, const TMaskInfo &m, TDecimal r,
                   const TFormatSettings &fs)
{
    const int D = m.decimalIndex;
    const int decPlaces = m.digitCount - D;
    const int forcedInt = (m.firstZero >= 0 && m.firstZero < D) ? D - m.firstZero : 0;
    const int forcedDec = m.lastZero >= D ? m.lastZero + 1 - D : 0;
    int sciExp = 0;
    if (m.scientific) {
        roundDecimal(r, std::max(1, m.digitCount));
        if (r.n > 0)
            sciExp = r.exp - D;
    } else {
        roundDecimal(r, r.exp + decPlaces);
    }
    const bool zero = r.n == 0;
    // Integer digits shown (digit at place p is r.d[nInt - p]) and where the decimals start in r.d.
    const int nInt = zero ? 0 : (m.scientific ? D : std::max(0, r.exp));
    const int fracBase = m.scientific ? D : r.exp;
    const int shownDec = std::max(forcedDec, zero ? 0 : std::clamp(r.n - fracBase, 0, decPlaces));
    const bool thousands = m.thousands && !m.scientific && !fs.ThousandSeparator.isNull();

    auto putInt = [&](int place) {
        out += QLatin1Char(digitAt(r, nInt - place));
        if (thousands && place > 1 && (place - 1) % 3 == 0)
            out += fs.ThousandSeparator;
    };

    int ph = 0;
    bool decDone = false, expDone = false;
    for (qsizetype i = 0; i < len; ++i) {
        const char16_t c = s[i].unicode();
        switch (c) {
        case u'0':
        case u'#':
            if (ph < D) {
                const int place = D - ph;
                if (ph == 0) // digits the mask has no room for go in front of the first placeholder
                    for (int p = nInt; p > D; --p)
                        putInt(p);
                if (place <= nInt || place <= forcedInt)
                    putInt(place);
            } else {
                if (ph == 0)
                    for (int p = nInt; p > 0; --p)
                        putInt(p);
                const int j = ph - D + 1;
                if (j <= shownDec) {
                    if (!decDone) {
                        out += fs.DecimalSeparator;
                        decDone = true;
                    }
                    out += QLatin1Char(digitAt(r, fracBase + j - 1));
                }
            }
            ++ph;
            break;
        case u'.':
        case u',': break;
        case u'E':
        case u'e':
            if (i + 1 < len && (s[i + 1] == u'+' || s[i + 1] == u'-')) {
                const QChar e = s[i];
                const bool plus = s[i + 1] == u'+';
                ++i;
                int zeros = 0;
                while (i + 1 < len && s[i + 1] == u'0') {
                    ++i;
                    ++zeros;
                }
                if (!expDone) {
                    expDone = true;
                    out += e;
                    if (sciExp < 0)
                        out += QLatin1Char('-');
                    else if (plus)
                        out += QLatin1Char('+');
                    appendExponentDigits(out, sciExp, std::min(zeros, 4));
                }
            } else {
                out += s[i];
            }
            break;
        case u'\'':
        case u'"': {
            qsizetype j = i + 1;
            while (j < len && s[j].unicode() != c)
                ++j;
            out.append(s + i + 1, j - i - 1);
            i = j;
            break;
        }
        default: out += s[i]; break;
        }
    }
    return zero;
}

QString formatDecimal(const QString &format, const TDecimal &value, int generalPrecision, const TFormatSettings &fs)
{
    QString out;
    if (format.isEmpty()) {
        appendGeneral(out, value, generalPrecision, 0, fs);
        return out;
    }
    // Up to three sections: positive;negative;zero.
    const QChar *f = format.constData();
    const qsizetype len = format.size();
    qsizetype secBegin[3] = {0, 0, 0}, secEnd[3] = {0, 0, 0};
    int count = 0;
    qsizetype start = 0;
    for (qsizetype i = 0; i < len && count < 2; ++i) {
        const char16_t c = f[i].unicode();
        if (c == u'\'' || c == u'"') {
            ++i;
            while (i < len && f[i].unicode() != c)
                ++i;
        } else if (c == u';') {
            secBegin[count] = start;
            secEnd[count] = i;
            ++count;
            start = i + 1;
        }
    }
    {
        // The last section ends at the next ';' or at the end.
        qsizetype i = start;
        for (; i < len; ++i) {
            const char16_t c = f[i].unicode();
            if (c == u'\'' || c == u'"') {
                ++i;
                while (i < len && f[i].unicode() != c)
                    ++i;
                if (i >= len)
                    break;
            } else if (c == u';') {
                break;
            }
        }
        secBegin[count] = start;
        secEnd[count] = std::min(i, len);
        ++count;
    }
    auto empty = [&](int k) { return k >= count || secEnd[k] == secBegin[k]; };

    const bool neg = value.neg && value.n > 0;
    int idx = value.n == 0 ? 2 : (neg ? 1 : 0);
    if (empty(idx))
        idx = 0;
    if (empty(idx)) {
        appendGeneral(out, value, generalPrecision, 0, fs);
        return out;
    }
    TMaskInfo m;
    scanMask(f + secBegin[idx], secEnd[idx] - secBegin[idx], m);
    if (!m.scientific && value.n > 0 && value.exp > 18) {
        appendGeneral(out, value, generalPrecision, 0, fs);
        return out;
    }
    const bool minus = neg && idx == 0;
    if (minus)
        out += QLatin1Char('-');
    out.reserve(len + 24);
    const bool zero = renderSection(out, f + secBegin[idx], secEnd[idx] - secBegin[idx], m, value, fs);
    if (!zero) {
        return out;
    }
    // Rounded to zero: the zero section when there is one, otherwise no minus sign.
    if (idx != 2 && !empty(2)) {
        out.clear();
        TMaskInfo mz;
        scanMask(f + secBegin[2], secEnd[2] - secBegin[2], mz);
        renderSection(out, f + secBegin[2], secEnd[2] - secBegin[2], mz, value, fs);
    } else if (idx == 1) {
        out.clear();
        TMaskInfo m0;
        scanMask(f + secBegin[0], secEnd[0] - secBegin[0], m0);
        renderSection(out, f + secBegin[0], secEnd[0] - secBegin[0], m0, value, fs);
    } else if (minus) {
        out.remove(0, 1);
    }
    return out;
}

} // namespace

QString FloatToStr(double value, const TFormatSettings &fs)
{
    QString out;
    if (appendSpecial(out, value))
        return out;
    TDecimal r;
    decimalFromDouble(value, r);
    appendGeneral(out, r, 15, 0, fs);
    return out;
}

QString FloatToStr(double value)
{
    return FloatToStr(value, FormatSettings());
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings &fs)
{
    QString out;
    if (appendSpecial(out, value))
        return out;
    TDecimal r;
    decimalFromDouble(value, r);
    appendFloat(out, r, format, precision, digits, fs);
    return out;
}

QString FloatToStrF(double value, TFloatFormat format, int precision, int digits)
{
    return FloatToStrF(value, format, precision, digits, FormatSettings());
}

QString FormatFloat(const QString &format, double value, const TFormatSettings &fs)
{
    if (!std::isfinite(value)) {
        QString out;
        appendSpecial(out, value);
        return out;
    }
    TDecimal r;
    decimalFromDouble(value, r);
    return formatDecimal(format, r, 15, fs);
}

QString FormatFloat(const QString &format, double value)
{
    return FormatFloat(format, value, FormatSettings());
}

QString FormatCurr(const QString &format, Currency value, const TFormatSettings &fs)
{
    TDecimal r;
    decimalFromCurrency(value, r);
    return formatDecimal(format, r, 19, fs);
}

QString FormatCurr(const QString &format, Currency value)
{
    return FormatCurr(format, value, FormatSettings());
}

QString CurrToStr(Currency value, const TFormatSettings &fs)
{
    TDecimal r;
    decimalFromCurrency(value, r);
    QString out;
    appendGeneral(out, r, 19, 0, fs);
    return out;
}

QString CurrToStr(Currency value)
{
    return CurrToStr(value, FormatSettings());
}

// ---- reading numbers ----

namespace {

// The parts of a number text: [blanks][sign]digits[sep digits][E[sign]digits][blanks].
struct TNumberText {
    bool neg = false;
    std::string intDigits; // as written
    std::string fracDigits;
    int exp = 0;
};

bool scanNumberText(const QString &s, QChar decSep, TNumberText &t)
{
    const QChar *p = s.constData();
    const QChar *e = p + s.size();
    while (p < e && *p == u' ')
        ++p;
    while (e > p && e[-1] == u' ')
        --e;
    if (p < e && (*p == u'-' || *p == u'+')) {
        t.neg = *p == u'-';
        ++p;
    }
    while (p < e && p->unicode() >= u'0' && p->unicode() <= u'9')
        t.intDigits += char(p++->unicode());
    if (p < e && *p == decSep) {
        ++p;
        while (p < e && p->unicode() >= u'0' && p->unicode() <= u'9')
            t.fracDigits += char(p++->unicode());
    }
    if (t.intDigits.empty() && t.fracDigits.empty())
        return false;
    if (p < e && (*p == u'E' || *p == u'e')) {
        ++p;
        bool eneg = false;
        if (p < e && (*p == u'-' || *p == u'+')) {
            eneg = *p == u'-';
            ++p;
        }
        if (p == e)
            return false;
        int v = 0;
        while (p < e && p->unicode() >= u'0' && p->unicode() <= u'9') {
            if (v < 100000)
                v = v * 10 + (p->unicode() - u'0');
            ++p;
        }
        t.exp = eneg ? -v : v;
    }
    return p == e;
}

bool parseFloat(const QString &s, QChar decSep, double &out)
{
    TNumberText t;
    if (!scanNumberText(s, decSep, t))
        return false;
    std::string buf;
    buf.reserve(t.intDigits.size() + t.fracDigits.size() + 16);
    if (t.neg)
        buf += '-';
    buf += t.intDigits.empty() ? std::string("0") : t.intDigits;
    if (!t.fracDigits.empty()) {
        buf += '.';
        buf += t.fracDigits;
    }
    buf += 'e';
    buf += std::to_string(t.exp);
    double v = 0;
    const auto res = std::from_chars(buf.data(), buf.data() + buf.size(), v, std::chars_format::general);
    if (res.ec == std::errc::result_out_of_range) {
        // Too small is zero; too large is no number.
        const auto firstNonZero = t.intDigits.find_first_not_of('0');
        int magnitude;
        if (firstNonZero != std::string::npos) {
            magnitude = int(t.intDigits.size() - firstNonZero) + t.exp;
        } else {
            const auto fz = t.fracDigits.find_first_not_of('0');
            magnitude = (fz == std::string::npos ? 0 : -int(fz)) + t.exp;
        }
        if (magnitude > 0)
            return false;
        out = t.neg ? -0.0 : 0.0;
        return true;
    }
    if (res.ec != std::errc() || res.ptr != buf.data() + buf.size())
        return false;
    out = v;
    return true;
}

// Exact conversion to four decimals, ties to even as the original's currency conversion.
bool parseCurrency(const QString &s, QChar decSep, Currency &out)
{
    TNumberText t;
    if (!scanNumberText(s, decSep, t))
        return false;
    std::string digits = t.intDigits + t.fracDigits;
    const auto nz = digits.find_first_not_of('0');
    if (nz == std::string::npos) {
        out = Currency();
        return true;
    }
    digits.erase(0, nz);
    // value = digits x 10^scale, in units of 1/10000
    const long scale = long(t.exp) - long(t.fracDigits.size()) + 4;
    quint64 raw = 0;
    const quint64 limit = t.neg ? 0x8000000000000000ull : 0x7FFFFFFFFFFFFFFFull;
    const long keep = long(digits.size()) + scale;
    if (keep > 19)
        return false;
    auto accumulate = [&](quint64 d) {
        if (raw > (limit - d) / 10)
            return false;
        raw = raw * 10 + d;
        return true;
    };
    if (scale >= 0) {
        for (char c : digits)
            if (!accumulate(quint64(c - '0')))
                return false;
        for (long k = 0; k < scale; ++k)
            if (!accumulate(0))
                return false;
    } else if (keep >= 0) {
        for (long k = 0; k < keep; ++k)
            if (!accumulate(quint64(digits[k] - '0')))
                return false;
        // Dropped digits: the first decides, ties go to the even neighbour.
        const char first = digits[keep];
        bool rest = false;
        for (size_t k = size_t(keep) + 1; k < digits.size() && !rest; ++k)
            rest = digits[k] != '0';
        const bool up = first > '5' || (first == '5' && (rest || (raw & 1)));
        if (up) {
            if (raw >= limit)
                return false;
            ++raw;
        }
    } // keep < 0: below a tenth of the last unit, rounds to zero
    out = Currency::FromRaw(t.neg ? qint64(0 - raw) : qint64(raw));
    return true;
}

[[noreturn]] void invalidFloat(const QString &s)
{
    throw EConvertError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(s));
}

} // namespace

bool TryStrToFloat(const QString &s, double &value, const TFormatSettings &fs)
{
    return parseFloat(s, fs.DecimalSeparator, value);
}

bool TryStrToFloat(const QString &s, double &value)
{
    return parseFloat(s, FormatSettings().DecimalSeparator, value);
}

double StrToFloat(const QString &s, const TFormatSettings &fs)
{
    double v;
    if (!parseFloat(s, fs.DecimalSeparator, v))
        invalidFloat(s);
    return v;
}

double StrToFloat(const QString &s)
{
    return StrToFloat(s, FormatSettings());
}

double StrToFloatDef(const QString &s, double defaultValue, const TFormatSettings &fs)
{
    double v;
    return parseFloat(s, fs.DecimalSeparator, v) ? v : defaultValue;
}

double StrToFloatDef(const QString &s, double defaultValue)
{
    return StrToFloatDef(s, defaultValue, FormatSettings());
}

bool TryStrToCurr(const QString &s, Currency &value, const TFormatSettings &fs)
{
    return parseCurrency(s, fs.DecimalSeparator, value);
}

bool TryStrToCurr(const QString &s, Currency &value)
{
    return parseCurrency(s, FormatSettings().DecimalSeparator, value);
}

Currency StrToCurr(const QString &s, const TFormatSettings &fs)
{
    Currency v;
    if (!parseCurrency(s, fs.DecimalSeparator, v))
        invalidFloat(s);
    return v;
}

Currency StrToCurr(const QString &s)
{
    return StrToCurr(s, FormatSettings());
}

Currency StrToCurrDef(const QString &s, Currency defaultValue)
{
    Currency v;
    return parseCurrency(s, FormatSettings().DecimalSeparator, v) ? v : defaultValue;
}

// ====================================================================================================
// Format

TVarRec::TVarRec(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
        FKind = vkInteger;
        FInt = v.toInt();
        break;
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        FKind = vkInt64;
        FInt = v.toLongLong();
        break;
    case QMetaType::ULong:
    case QMetaType::ULongLong:
        FKind = vkUInt64;
        FUInt = v.toULongLong();
        break;
    case QMetaType::Double:
    case QMetaType::Float:
        FKind = vkExtended;
        FDouble = v.toDouble();
        break;
    case QMetaType::Bool:
        FKind = vkBoolean;
        FInt = v.toBool() ? 1 : 0;
        break;
    default:
        FKind = vkString;
        FInt = 0;
        FString = v.toString();
        break;
    }
}

QString Format(const QString &format, const TVarRec *args, int count, const TFormatSettings &fs)
{
    auto invalid = [&]() {
        return EConvertError(QStringLiteral("Formato '%1' inválido ou incompatível com o argumento").arg(format));
    };
    auto missing = [&]() { return EConvertError(QStringLiteral("Nenhum argumento para o formato '%1'").arg(format)); };

    const QChar *f = format.constData();
    const qsizetype n = format.size();
    QString out;
    out.reserve(n + 8 * count);
    int next = 0;
    qsizetype i = 0;

    auto intArg = [&]() -> int {
        if (next >= count)
            throw missing();
        const TVarRec &a = args[next++];
        if (a.Kind() != TVarRec::vkInteger && a.Kind() != TVarRec::vkInt64)
            throw invalid();
        return static_cast<int>(a.AsInt64());
    };
    auto readNum = [&](int &v) -> bool {
        if (i < n && f[i] == u'*') {
            ++i;
            v = intArg();
            return true;
        }
        if (i < n && f[i].unicode() >= u'0' && f[i].unicode() <= u'9') {
            v = 0;
            while (i < n && f[i].unicode() >= u'0' && f[i].unicode() <= u'9') {
                if (v < 100000000)
                    v = v * 10 + (f[i].unicode() - u'0');
                ++i;
            }
            return true;
        }
        return false;
    };

    while (i < n) {
        qsizetype j = i;
        while (j < n && f[j] != u'%')
            ++j;
        out.append(f + i, j - i);
        i = j;
        if (i >= n)
            break;
        ++i;
        if (i >= n)
            throw invalid();
        if (f[i] == u'%') {
            out += QLatin1Char('%');
            ++i;
            continue;
        }
        int index = -1, width = 0, prec = -1, a = 0;
        bool left = false;
        const bool hasA = readNum(a);
        if (hasA && i < n && f[i] == u':') {
            index = a;
            ++i;
        }
        if (!hasA || index >= 0) {
            if (i < n && f[i] == u'-') {
                left = true;
                ++i;
            }
            if (readNum(a))
                width = a;
        } else {
            width = a;
        }
        if (i < n && f[i] == u'.') {
            ++i;
            if (!readNum(prec))
                prec = 0;
        }
        if (i >= n)
            throw invalid();
        const char16_t type = ansiUpper(f[i].unicode());
        ++i;
        if (width < 0) { // a negative '*' width justifies to the left
            left = true;
            width = -width;
        }
        const int argIndex = index >= 0 ? index : next;
        if (argIndex >= count)
            throw missing();
        const TVarRec &arg = args[argIndex];
        next = argIndex + 1;

        const bool isInt =
            arg.Kind() == TVarRec::vkInteger || arg.Kind() == TVarRec::vkInt64 || arg.Kind() == TVarRec::vkUInt64;
        const bool isFloat = arg.Kind() == TVarRec::vkExtended || arg.Kind() == TVarRec::vkCurrency;
        QString field;
        switch (type) {
        case u'D':
        case u'U':
        case u'X': {
            if (!isInt)
                throw invalid();
            bool neg = false;
            quint64 u;
            if (arg.Kind() == TVarRec::vkUInt64) {
                u = arg.AsUInt64();
            } else if (type == u'D') {
                const qint64 v = arg.AsInt64();
                neg = v < 0;
                u = neg ? 0 - quint64(v) : quint64(v);
            } else {
                u = arg.Kind() == TVarRec::vkInteger ? quint64(quint32(arg.AsInt64())) : quint64(arg.AsInt64());
            }
            QString digits = QString::number(u, type == u'X' ? 16 : 10);
            if (type == u'X')
                digits = digits.toUpper();
            if (prec > digits.size())
                digits.prepend(QString(prec - digits.size(), QLatin1Char('0')));
            field = neg ? QLatin1Char('-') + digits : digits;
            break;
        }
        case u'E':
        case u'F':
        case u'G':
        case u'N':
        case u'M': {
            if (!isFloat)
                throw invalid();
            TDecimal r;
            if (arg.Kind() == TVarRec::vkCurrency) {
                decimalFromCurrency(Currency::FromRaw(arg.AsInt64()), r);
            } else {
                if (appendSpecial(field, arg.AsDouble()))
                    break;
                decimalFromDouble(arg.AsDouble(), r);
            }
            switch (type) {
            case u'E': appendFloat(field, r, ffExponent, prec < 0 ? 15 : prec, 3, fs); break;
            case u'F': appendFloat(field, r, ffFixed, 18, prec < 0 ? 2 : prec, fs); break;
            case u'G': appendFloat(field, r, ffGeneral, prec < 0 ? 15 : prec, 0, fs); break;
            case u'N': appendFloat(field, r, ffNumber, 18, prec < 0 ? 2 : prec, fs); break;
            default: appendFloat(field, r, ffCurrency, 18, prec < 0 ? fs.CurrencyDecimals : prec, fs); break;
            }
            break;
        }
        case u'S':
            if (arg.Kind() != TVarRec::vkString)
                throw invalid();
            field = (prec >= 0 && prec < arg.AsString().size()) ? arg.AsString().left(prec) : arg.AsString();
            break;
        default: throw invalid();
        }
        if (width > field.size()) {
            const QString pad(width - field.size(), QLatin1Char(' '));
            if (left)
                out += field + pad;
            else
                out += pad + field;
        } else {
            out += field;
        }
    }
    return out;
}

QString Format(const QString &format, std::initializer_list<TVarRec> args, const TFormatSettings &fs)
{
    return Format(format, args.begin(), static_cast<int>(args.size()), fs);
}

QString Format(const QString &format, std::initializer_list<TVarRec> args)
{
    return Format(format, args.begin(), static_cast<int>(args.size()), FormatSettings());
}

QString Format(const QString &format, const QVariantList &args)
{
    std::vector<TVarRec> recs;
    recs.reserve(args.size());
    for (const QVariant &v : args)
        recs.emplace_back(v);
    return Format(format, recs.data(), static_cast<int>(recs.size()), FormatSettings());
}

// ====================================================================================================
// Dates and times

namespace {

struct TDateParts {
    int year, month, day, hour, min, sec, msec, dow;
};

void appendPadded(QString &out, int v, int width)
{
    char buf[16];
    const auto res = std::to_chars(buf, buf + sizeof buf, v < 0 ? -v : v);
    if (v < 0)
        out += QLatin1Char('-');
    for (int k = int(res.ptr - buf); k < width; ++k)
        out += QLatin1Char('0');
    out += QLatin1StringView(buf, res.ptr - buf);
}

inline bool isAsciiLetter(char16_t c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool startsWithCi(const QChar *s, qsizetype len, const char *what)
{
    qsizetype k = 0;
    for (; what[k]; ++k)
        if (k >= len || ansiUpper(s[k].unicode()) != char16_t(ansiUpper(char16_t(what[k]))))
            return false;
    return true;
}

// True when the rest of the mask has an am/pm marker outside quotes (the hours are then 1..12).
bool hasAmPm(const QChar *s, qsizetype len)
{
    for (qsizetype i = 0; i < len; ++i) {
        const char16_t c = s[i].unicode();
        if (c == u'\'' || c == u'"') {
            ++i;
            while (i < len && s[i].unicode() != c)
                ++i;
        } else if ((c == u'a' || c == u'A') &&
                   (startsWithCi(s + i, len - i, "am/pm") || startsWithCi(s + i, len - i, "a/p") ||
                    startsWithCi(s + i, len - i, "ampm"))) {
            return true;
        }
    }
    return false;
}

void appendDateTime(QString &out, const QChar *f, qsizetype n, const TDateParts &t, const TFormatSettings &fs,
                    int depth)
{
    auto nested = [&](const QString &fmt) {
        if (depth < 2)
            appendDateTime(out, fmt.constData(), fmt.size(), t, fs, depth + 1);
    };
    char16_t lastToken = 0;
    qsizetype i = 0;
    while (i < n) {
        const QChar ch = f[i];
        const char16_t c = ch.unicode();
        if (c == u'\'' || c == u'"') {
            qsizetype j = i + 1;
            while (j < n && f[j] != ch)
                ++j;
            out.append(f + i + 1, j - i - 1);
            i = j + 1;
            continue;
        }
        if (!isAsciiLetter(c)) {
            if (c == u'/')
                out += fs.DateSeparator;
            else if (c == u':')
                out += fs.TimeSeparator;
            else
                out += ch;
            ++i;
            continue;
        }
        char16_t token = char16_t(c & ~0x20);
        if (token == u'M' && lastToken == u'H')
            token = u'N';
        lastToken = token;
        qsizetype j = i + 1;
        while (j < n && f[j] == ch)
            ++j;
        const int count = int(j - i);
        switch (token) {
        case u'Y':
            if (count <= 2)
                appendPadded(out, t.year % 100, 2);
            else
                appendPadded(out, t.year, 4);
            i = j;
            break;
        case u'M':
            if (count <= 2)
                appendPadded(out, t.month, count);
            else
                out += count == 3 ? fs.ShortMonthNames[t.month - 1] : fs.LongMonthNames[t.month - 1];
            i = j;
            break;
        case u'D':
            if (count <= 2)
                appendPadded(out, t.day, count);
            else if (count == 3)
                out += fs.ShortDayNames[t.dow - 1];
            else if (count == 4)
                out += fs.LongDayNames[t.dow - 1];
            else
                nested(count == 5 ? fs.ShortDateFormat : fs.LongDateFormat);
            i = j;
            break;
        case u'H': {
            int h = t.hour;
            if (hasAmPm(f + j, n - j)) {
                h %= 12;
                if (h == 0)
                    h = 12;
            }
            appendPadded(out, h, count == 1 ? 1 : 2);
            i = j;
            break;
        }
        case u'N':
            appendPadded(out, t.min, count == 1 ? 1 : 2);
            i = j;
            break;
        case u'S':
            appendPadded(out, t.sec, count == 1 ? 1 : 2);
            i = j;
            break;
        case u'Z':
            appendPadded(out, t.msec, count == 1 ? 1 : 3);
            i = j;
            break;
        case u'T':
            nested(count == 1 ? fs.ShortTimeFormat : fs.LongTimeFormat);
            i = j;
            break;
        case u'C':
            nested(fs.ShortDateFormat);
            if (t.hour != 0 || t.min != 0 || t.sec != 0) {
                out += QLatin1Char(' ');
                nested(fs.LongTimeFormat);
            }
            i = j;
            break;
        case u'A':
            if (startsWithCi(f + i, n - i, "am/pm")) {
                out.append(f + i + (t.hour < 12 ? 0 : 3), 2);
                i += 5;
            } else if (startsWithCi(f + i, n - i, "a/p")) {
                out += f[i + (t.hour < 12 ? 0 : 2)];
                i += 3;
            } else if (startsWithCi(f + i, n - i, "ampm")) {
                out += t.hour < 12 ? fs.TimeAMString : fs.TimePMString;
                i += 4;
            } else {
                out += ch;
                ++i;
            }
            break;
        case u'E':
        case u'G': // era: none in this calendar
            i = j;
            break;
        default:
            out += ch;
            ++i;
            break;
        }
    }
}

} // namespace

QString FormatDateTime(const QString &format, TDateTime dt, const TFormatSettings &fs)
{
    TDateParts t;
    DecodeDateTime(dt, t.year, t.month, t.day, t.hour, t.min, t.sec, t.msec);
    t.dow = DayOfWeek(dt);
    // values beyond the calendar must not index past the name tables
    t.month = std::clamp(t.month, 1, 12);
    t.dow = std::clamp(t.dow, 1, 7);
    QString out;
    out.reserve(format.size() + 16);
    static const QString c = QStringLiteral("c");
    const QString &fmt = format.isEmpty() ? c : format;
    appendDateTime(out, fmt.constData(), fmt.size(), t, fs, 0);
    return out;
}

QString FormatDateTime(const QString &format, TDateTime dt)
{
    return FormatDateTime(format, dt, FormatSettings());
}

QString DateToStr(TDateTime dt)
{
    return FormatDateTime(FormatSettings().ShortDateFormat, dt);
}

QString TimeToStr(TDateTime dt)
{
    return FormatDateTime(FormatSettings().LongTimeFormat, dt);
}

QString DateTimeToStr(TDateTime dt)
{
    static const QString c = QStringLiteral("c");
    return FormatDateTime(c, dt);
}

namespace {

void skipBlanks(const QString &s, qsizetype &pos)
{
    while (pos < s.size() && s[pos] == u' ')
        ++pos;
}

bool scanNumber(const QString &s, qsizetype &pos, int &value, int &digits)
{
    skipBlanks(s, pos);
    value = 0;
    digits = 0;
    while (pos < s.size() && s[pos].unicode() >= u'0' && s[pos].unicode() <= u'9') {
        if (digits >= 9)
            return false;
        value = value * 10 + (s[pos].unicode() - u'0');
        ++digits;
        ++pos;
    }
    return digits > 0;
}

bool scanChar(const QString &s, qsizetype &pos, QChar ch)
{
    skipBlanks(s, pos);
    if (pos < s.size() && s[pos] == ch) {
        ++pos;
        return true;
    }
    return false;
}

bool scanString(const QString &s, qsizetype &pos, const QString &symbol)
{
    if (symbol.isEmpty())
        return false;
    skipBlanks(s, pos);
    if (QStringView(s).mid(pos).startsWith(symbol, Qt::CaseInsensitive)) {
        pos += symbol.size();
        return true;
    }
    return false;
}

bool scanDate(const QString &s, qsizetype &pos, const TFormatSettings &fs, TDateTime &out)
{
    // Field order from the short date mask.
    char order = 'D';
    for (QChar c : fs.ShortDateFormat) {
        const char16_t u = ansiUpper(c.unicode());
        if (u == u'D' || u == u'M' || u == u'Y') {
            order = char(u);
            break;
        }
    }
    int n1, n2, n3 = 0, l1, l2, l3 = 0;
    if (!scanNumber(s, pos, n1, l1) || !scanChar(s, pos, fs.DateSeparator) || !scanNumber(s, pos, n2, l2))
        return false;
    const bool three = scanChar(s, pos, fs.DateSeparator);
    if (three && !scanNumber(s, pos, n3, l3))
        return false;
    int y, m, d, yl;
    if (three) {
        switch (order) {
        case 'M':
            m = n1;
            d = n2;
            y = n3;
            yl = l3;
            break;
        case 'Y':
            y = n1;
            yl = l1;
            m = n2;
            d = n3;
            break;
        default:
            d = n1;
            m = n2;
            y = n3;
            yl = l3;
            break;
        }
    } else {
        y = QDate::currentDate().year();
        yl = 4;
        if (order == 'D') {
            d = n1;
            m = n2;
        } else {
            m = n1;
            d = n2;
        }
    }
    if (yl <= 2) {
        const int current = QDate::currentDate().year();
        if (fs.TwoDigitYearCenturyWindow > 0) {
            const int pivot = current - fs.TwoDigitYearCenturyWindow;
            y += pivot / 100 * 100;
            if (y < pivot)
                y += 100;
        } else {
            y += current / 100 * 100;
        }
    }
    return TryEncodeDate(y, m, d, out);
}

bool scanTime(const QString &s, qsizetype &pos, const TFormatSettings &fs, TDateTime &out)
{
    int baseHour = -1;
    auto scanAmPm = [&]() {
        if (scanString(s, pos, fs.TimeAMString) || scanString(s, pos, QStringLiteral("AM")))
            baseHour = 0;
        else if (scanString(s, pos, fs.TimePMString) || scanString(s, pos, QStringLiteral("PM")))
            baseHour = 12;
    };
    scanAmPm();
    int hour, min = 0, sec = 0, msec = 0, len;
    if (!scanNumber(s, pos, hour, len))
        return false;
    if (scanChar(s, pos, fs.TimeSeparator)) {
        if (!scanNumber(s, pos, min, len))
            return false;
        if (scanChar(s, pos, fs.TimeSeparator)) {
            if (!scanNumber(s, pos, sec, len))
                return false;
            if (scanChar(s, pos, fs.DecimalSeparator)) {
                if (!scanNumber(s, pos, msec, len))
                    return false;
                // a fraction of the second: ",5" is 500 ms
                for (; len < 3; ++len)
                    msec *= 10;
                for (; len > 3; --len)
                    msec /= 10;
            }
        }
    }
    if (baseHour < 0)
        scanAmPm();
    if (baseHour >= 0) {
        if (hour == 0 || hour > 12)
            return false;
        if (hour == 12)
            hour = 0;
        hour += baseHour;
    }
    return TryEncodeTime(hour, min, sec, msec, out);
}

bool atEnd(const QString &s, qsizetype &pos)
{
    skipBlanks(s, pos);
    return pos >= s.size();
}

} // namespace

bool TryStrToDate(const QString &s, TDateTime &value, const TFormatSettings &fs)
{
    qsizetype pos = 0;
    TDateTime d;
    if (!scanDate(s, pos, fs, d) || !atEnd(s, pos))
        return false;
    value = d;
    return true;
}

bool TryStrToDate(const QString &s, TDateTime &value)
{
    return TryStrToDate(s, value, FormatSettings());
}

bool TryStrToTime(const QString &s, TDateTime &value, const TFormatSettings &fs)
{
    qsizetype pos = 0;
    TDateTime t;
    if (!scanTime(s, pos, fs, t) || !atEnd(s, pos))
        return false;
    value = t;
    return true;
}

bool TryStrToTime(const QString &s, TDateTime &value)
{
    return TryStrToTime(s, value, FormatSettings());
}

bool TryStrToDateTime(const QString &s, TDateTime &value, const TFormatSettings &fs)
{
    qsizetype pos = 0;
    TDateTime d, t(0.0);
    if (scanDate(s, pos, fs, d)) {
        if (atEnd(s, pos) || (scanTime(s, pos, fs, t) && atEnd(s, pos))) {
            value = TDateTime(d.Value() >= 0 ? d.Value() + t.Value() : d.Value() - t.Value());
            return true;
        }
        return false;
    }
    return TryStrToTime(s, value, fs);
}

bool TryStrToDateTime(const QString &s, TDateTime &value)
{
    return TryStrToDateTime(s, value, FormatSettings());
}

TDateTime StrToDate(const QString &s, const TFormatSettings &fs)
{
    TDateTime v;
    if (!TryStrToDate(s, v, fs))
        throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(s));
    return v;
}

TDateTime StrToDate(const QString &s)
{
    return StrToDate(s, FormatSettings());
}

TDateTime StrToTime(const QString &s)
{
    TDateTime v;
    if (!TryStrToTime(s, v))
        throw EConvertError(QStringLiteral("'%1' não é uma hora válida").arg(s));
    return v;
}

TDateTime StrToDateTime(const QString &s, const TFormatSettings &fs)
{
    TDateTime v;
    if (!TryStrToDateTime(s, v, fs))
        throw EConvertError(QStringLiteral("'%1' não é uma data e hora válida").arg(s));
    return v;
}

TDateTime StrToDateTime(const QString &s)
{
    return StrToDateTime(s, FormatSettings());
}

TDateTime StrToDateDef(const QString &s, TDateTime defaultValue)
{
    TDateTime v;
    return TryStrToDate(s, v) ? v : defaultValue;
}

TDateTime StrToDateTimeDef(const QString &s, TDateTime defaultValue)
{
    TDateTime v;
    return TryStrToDateTime(s, v) ? v : defaultValue;
}

// ====================================================================================================
// Files

namespace {
inline bool isDelimiter(QChar c)
{
    return c == u'/' || c == u'\\';
}

qsizetype lastDelimiter(const QString &s)
{
    for (qsizetype i = s.size() - 1; i >= 0; --i)
        if (isDelimiter(s[i]))
            return i;
    return -1;
}
} // namespace

QString IncludeTrailingPathDelimiter(const QString &path)
{
    if (!path.isEmpty() && isDelimiter(path.back()))
        return path;
    return path + QLatin1Char('/');
}

QString ExcludeTrailingPathDelimiter(const QString &path)
{
    if (!path.isEmpty() && isDelimiter(path.back()))
        return path.left(path.size() - 1);
    return path;
}

QString ExtractFilePath(const QString &fileName)
{
    return fileName.left(lastDelimiter(fileName) + 1);
}

QString ExtractFileDir(const QString &fileName)
{
    const qsizetype i = lastDelimiter(fileName);
    if (i < 0)
        return QString();
    return i == 0 ? fileName.left(1) : fileName.left(i); // the root keeps its delimiter
}

QString ExtractFileName(const QString &fileName)
{
    return fileName.mid(lastDelimiter(fileName) + 1);
}

QString ExtractFileExt(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < lastDelimiter(fileName))
        return QString();
    return fileName.mid(dot);
}

QString ChangeFileExt(const QString &fileName, const QString &extension)
{
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    if (dot < 0 || dot < lastDelimiter(fileName))
        return fileName + extension;
    return fileName.left(dot) + extension;
}

bool FileExists(const QString &fileName)
{
    return !fileName.isEmpty() && QFileInfo(fileName).isFile();
}

bool DirectoryExists(const QString &dir)
{
    return !dir.isEmpty() && QFileInfo(dir).isDir();
}

bool ForceDirectories(const QString &dir)
{
    if (Trim(dir).isEmpty())
        throw EInOutError(QStringLiteral("Não foi possível criar o diretório"));
    return QDir().mkpath(dir);
}

bool DeleteFile(const QString &fileName)
{
    if (fileName.isEmpty() || QFileInfo(fileName).isDir())
        return false;
    return QFile::remove(fileName);
}

} // namespace Rtl
