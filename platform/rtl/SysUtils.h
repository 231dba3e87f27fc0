#pragma once
// String, number, date and file routines with the original runtime's semantics: 1-based positions,
// Brazilian number and date formats (decimal comma, thousands dot, dd/mm/yyyy).
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include <QString>
#include <QtCore/qcontainerfwd.h>
#include <initializer_list>
#include <type_traits>

class QVariant;

namespace Rtl {

constexpr int MaxInt = 2147483647;

// Number and date settings. The default object holds the Brazilian settings the system runs with;
// Invariant() gives the dot-decimal settings used for files and services that want them.
struct TFormatSettings {
    TFormatSettings();
    static TFormatSettings Invariant();

    QChar DecimalSeparator;
    QChar ThousandSeparator;
    QChar DateSeparator;
    QChar TimeSeparator;
    QString ShortDateFormat;
    QString LongDateFormat;
    QString ShortTimeFormat;
    QString LongTimeFormat;
    QString TimeAMString;
    QString TimePMString;
    QString CurrencyString;
    int CurrencyFormat; // 0 "$1", 1 "1$", 2 "$ 1", 3 "1 $"
    int NegCurrFormat;  // 0..15, the original's negative currency patterns
    int CurrencyDecimals;
    int TwoDigitYearCenturyWindow;
    QString ShortMonthNames[12];
    QString LongMonthNames[12];
    QString ShortDayNames[7]; // Sunday first
    QString LongDayNames[7];
};

// The settings every routine without a settings argument uses.
const TFormatSettings &FormatSettings();

// ---- strings (positions are 1-based) ----

// Count characters from `index`; index < 1 counts as 1; an index past the end gives "".
inline QString Copy(const QString &s, int index, int count = MaxInt)
{
    if (index < 1)
        index = 1;
    if (count <= 0 || index > s.size())
        return QString();
    return s.mid(index - 1, count);
}

// Position of `sub` in `s`, 0 when absent (or when `sub` is empty).
inline int Pos(const QString &sub, const QString &s)
{
    return sub.isEmpty() ? 0 : static_cast<int>(s.indexOf(sub)) + 1;
}
inline int AnsiPos(const QString &sub, const QString &s)
{
    return Pos(sub, s);
}

// As Pos, searching from `offset`; 0 when offset < 1 or past the end.
inline int PosEx(const QString &sub, const QString &s, int offset = 1)
{
    if (offset < 1 || sub.isEmpty() || offset > s.size())
        return 0;
    return static_cast<int>(s.indexOf(sub, offset - 1)) + 1;
}

// Removes `count` characters from `index`; nothing when index is outside the text.
inline void Delete(QString &s, int index, int count)
{
    if (index >= 1 && index <= s.size() && count > 0)
        s.remove(index - 1, count);
}

// Inserts `source` before `index` (clamped to 1..Length+1).
inline void Insert(const QString &source, QString &s, int index)
{
    if (index < 1)
        index = 1;
    if (index > s.size() + 1)
        index = static_cast<int>(s.size()) + 1;
    s.insert(index - 1, source);
}

// Remove leading/trailing characters <= ' ' (controls and space; not the non-breaking space).
QString Trim(const QString &s);
QString TrimLeft(const QString &s);
QString TrimRight(const QString &s);

// ASCII-only case conversion.
QString UpperCase(const QString &s);
QString LowerCase(const QString &s);
// Case conversion of every letter, one character for one (ß and µ stay as they are, as in WIN1252).
QString AnsiUpperCase(const QString &s);
QString AnsiLowerCase(const QString &s);

// Ordinal comparisons; CompareText ignores ASCII case only.
int CompareStr(const QString &a, const QString &b);
int CompareText(const QString &a, const QString &b);
bool SameText(const QString &a, const QString &b);
// Linguistic comparisons: letters first by their base letter, then accents, then (Str only) case,
// lower case before upper case.
int AnsiCompareStr(const QString &a, const QString &b);
int AnsiCompareText(const QString &a, const QString &b);
bool AnsiSameText(const QString &a, const QString &b);

QString StringOfChar(QChar ch, int count);

enum TReplaceFlag : unsigned { rfReplaceAll = 1, rfIgnoreCase = 2 };
using TReplaceFlags = unsigned;
// Replaces the first occurrence of `oldPattern` (all of them with rfReplaceAll).
QString StringReplace(const QString &s, const QString &oldPattern, const QString &newPattern, TReplaceFlags flags = 0);

// Breaks `line` into lines of at most `maxCol` characters: after the last of `breakChars` before the
// column is passed, inserting `breakStr`; a run without a break character stays whole. Line breaks
// already in the text (CR LF, CR or LF) start a new count.
QString WrapText(const QString &line, const QString &breakStr, const QString &breakChars, int maxCol);

// 'text' with inner quotes doubled.
QString QuotedStr(const QString &s);
QString AnsiQuotedStr(const QString &s, QChar quote);

// ---- integers ----

template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0> inline QString IntToStr(T value)
{
    return QString::number(value);
}

QString IntToHexBits(quint64 bits, int digits);
// Upper-case hex with at least `digits` digits; negative values show their two's complement
// in the width of their type (8 digits up to 32 bits, 16 for 64 bits).
template <typename T, std::enable_if_t<std::is_integral_v<T>, int> = 0> inline QString IntToHex(T value, int digits)
{
    if constexpr (sizeof(T) <= 4)
        return IntToHexBits(static_cast<quint32>(value), digits);
    else
        return IntToHexBits(static_cast<quint64>(value), digits);
}

// Decimal with optional sign, or hex with '$' / '0x'; leading blanks allowed. Raises EConvertError.
int StrToInt(const QString &s);
qint64 StrToInt64(const QString &s);
int StrToIntDef(const QString &s, int defaultValue);
qint64 StrToInt64Def(const QString &s, qint64 defaultValue);
bool TryStrToInt(const QString &s, int &value);
bool TryStrToInt64(const QString &s, qint64 &value);

// ---- floating point and currency ----

enum TFloatFormat { ffGeneral, ffExponent, ffFixed, ffNumber, ffCurrency };

// Shortest text with up to 15 significant digits ("1234,5", "1E20").
QString FloatToStr(double value);
QString FloatToStr(double value, const TFormatSettings &fs);
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits);
QString FloatToStrF(double value, TFloatFormat format, int precision, int digits, const TFormatSettings &fs);

// Text with the decimal separator of the settings and an optional exponent; raises EConvertError.
double StrToFloat(const QString &s);
double StrToFloat(const QString &s, const TFormatSettings &fs);
double StrToFloatDef(const QString &s, double defaultValue);
double StrToFloatDef(const QString &s, double defaultValue, const TFormatSettings &fs);
bool TryStrToFloat(const QString &s, double &value);
bool TryStrToFloat(const QString &s, double &value, const TFormatSettings &fs);

Currency StrToCurr(const QString &s);
Currency StrToCurr(const QString &s, const TFormatSettings &fs);
Currency StrToCurrDef(const QString &s, Currency defaultValue);
bool TryStrToCurr(const QString &s, Currency &value);
bool TryStrToCurr(const QString &s, Currency &value, const TFormatSettings &fs);
QString CurrToStr(Currency value);
QString CurrToStr(Currency value, const TFormatSettings &fs);

// Mask formatting: 0 # . , E+ E- "text" 'text', up to three sections positive;negative;zero.
// Rounds half away from zero on the value's shortest decimal form (2.675 -> "2,68").
QString FormatFloat(const QString &format, double value);
QString FormatFloat(const QString &format, double value, const TFormatSettings &fs);
QString FormatCurr(const QString &format, Currency value);
QString FormatCurr(const QString &format, Currency value, const TFormatSettings &fs);

// ---- Format ----

// One argument of Format, built implicitly from numbers, texts, Currency, TDateTime or a QVariant.
class TVarRec {
public:
    enum TKind { vkInteger, vkInt64, vkUInt64, vkExtended, vkCurrency, vkString, vkBoolean };

    template <typename T,
              std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>, int> = 0>
    TVarRec(T v)
    {
        if constexpr (std::is_signed_v<T>) {
            FKind = sizeof(T) <= 4 ? vkInteger : vkInt64;
            FInt = static_cast<qint64>(v);
        } else if constexpr (sizeof(T) < 4) {
            FKind = vkInteger;
            FInt = static_cast<qint64>(v);
        } else if constexpr (sizeof(T) == 4) {
            FKind = vkInt64;
            FInt = static_cast<qint64>(v);
        } else {
            FKind = vkUInt64;
            FUInt = static_cast<quint64>(v);
        }
    }
    TVarRec(bool v) : FKind(vkBoolean), FInt(v ? 1 : 0) {}
    TVarRec(double v) : FKind(vkExtended), FDouble(v) {}
    TVarRec(float v) : FKind(vkExtended), FDouble(v) {}
    TVarRec(Currency v) : FKind(vkCurrency), FInt(v.Raw()) {}
    TVarRec(TDateTime v) : FKind(vkExtended), FDouble(v.Value()) {}
    TVarRec(const QString &v) : FKind(vkString), FString(v) {}
    TVarRec(const char *v) : FKind(vkString), FString(QString::fromUtf8(v)) {}
    TVarRec(char v) : FKind(vkString), FString(QChar::fromLatin1(v)) {}
    TVarRec(QChar v) : FKind(vkString), FString(v) {}
    TVarRec(QLatin1Char v) : FKind(vkString), FString(QChar(v)) {}
    TVarRec(QStringView v) : FKind(vkString), FString(v.toString()) {}
    TVarRec(QLatin1StringView v) : FKind(vkString), FString(v) {}
    TVarRec(const QVariant &v);

    TKind Kind() const { return FKind; }
    qint64 AsInt64() const { return FInt; }
    quint64 AsUInt64() const { return FUInt; }
    double AsDouble() const { return FDouble; }
    const QString &AsString() const { return FString; }

private:
    TKind FKind;
    union {
        qint64 FInt;
        quint64 FUInt;
        double FDouble;
    };
    QString FString;
};

// The original's Format: %[index:][-][width][.precision]type with types d u x e f g n m s and %%;
// width and precision may be '*'. Raises EConvertError on a wrong or missing argument.
//   Rtl::Format("%s Log%s%.2f", {a, b, 1.5})
QString Format(const QString &format, std::initializer_list<TVarRec> args);
QString Format(const QString &format, std::initializer_list<TVarRec> args, const TFormatSettings &fs);
QString Format(const QString &format, const QVariantList &args);
QString Format(const QString &format, const TVarRec *args, int count, const TFormatSettings &fs);

// ---- dates and times ----

// d dd ddd dddd ddddd dddddd m mm mmm mmmm yy yyyy h hh n nn s ss z zzz t tt c am/pm a/p ampm / : "text";
// m right after h means minutes. An empty mask formats as "c".
QString FormatDateTime(const QString &format, TDateTime dt);
QString FormatDateTime(const QString &format, TDateTime dt, const TFormatSettings &fs);
QString DateToStr(TDateTime dt);
QString TimeToStr(TDateTime dt);
QString DateTimeToStr(TDateTime dt);

// Parse dd/mm[/yy[yy]] (year of today when absent, two-digit years within the century window)
// and hh[:nn[:ss[,zzz]]] [AM|PM]. Raise EConvertError.
TDateTime StrToDate(const QString &s);
TDateTime StrToDate(const QString &s, const TFormatSettings &fs);
TDateTime StrToTime(const QString &s);
TDateTime StrToDateTime(const QString &s);
TDateTime StrToDateTime(const QString &s, const TFormatSettings &fs);
TDateTime StrToDateDef(const QString &s, TDateTime defaultValue);
TDateTime StrToDateTimeDef(const QString &s, TDateTime defaultValue);
bool TryStrToDate(const QString &s, TDateTime &value);
bool TryStrToDate(const QString &s, TDateTime &value, const TFormatSettings &fs);
bool TryStrToTime(const QString &s, TDateTime &value);
bool TryStrToTime(const QString &s, TDateTime &value, const TFormatSettings &fs);
bool TryStrToDateTime(const QString &s, TDateTime &value);
bool TryStrToDateTime(const QString &s, TDateTime &value, const TFormatSettings &fs);

// ---- files (paths use '/'; '\' is also taken as a separator when splitting) ----

QString IncludeTrailingPathDelimiter(const QString &path);
QString ExcludeTrailingPathDelimiter(const QString &path);
QString ExtractFilePath(const QString &fileName); // with the trailing delimiter
QString ExtractFileDir(const QString &fileName);  // without it
QString ExtractFileName(const QString &fileName);
QString ExtractFileExt(const QString &fileName); // with the dot, "" when none
QString ChangeFileExt(const QString &fileName, const QString &extension);
bool FileExists(const QString &fileName);
bool DirectoryExists(const QString &dir);
// Creates the folder and its parents; raises EInOutError for an empty name.
bool ForceDirectories(const QString &dir);
bool DeleteFile(const QString &fileName);

} // namespace Rtl
