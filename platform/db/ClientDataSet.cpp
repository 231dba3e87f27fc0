#include "platform/db/ClientDataSet.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"

#include <QDateTime>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace Db {

namespace {

using Rtl::EConvertError;

// Values are kept in one Qt type per kind of field, so comparing and converting never guesses:
// texts QString, integers int (qint64 for ftLargeint), floats double, currency its raw qint64,
// dates the TDateTime number, booleans bool, binaries QByteArray; null is an invalid QVariant.
enum class TKind { Text, Int, Float, Curr, Date, Bool, Bin };

TKind kindOf(TFieldType t)
{
    switch (t) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint: return TKind::Int;
    case TFieldType::ftFloat:
    case TFieldType::ftFMTBcd: return TKind::Float;
    case TFieldType::ftCurrency: return TKind::Curr;
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime: return TKind::Date;
    case TFieldType::ftBoolean: return TKind::Bool;
    case TFieldType::ftBlob:
    case TFieldType::ftBytes: return TKind::Bin;
    default: return TKind::Text;
    }
}

bool numeric(TKind k)
{
    return k == TKind::Int || k == TKind::Float || k == TKind::Curr;
}

[[noreturn]] void fail(const QString &message)
{
    throw EDataSetError(message);
}

[[noreturn]] void fieldNotFound(QAnyStringView name)
{
    fail(QStringLiteral("Campo '%1' não encontrado.").arg(name.toString()));
}

QString floatText(double v)
{
    return QString::number(v, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

QString currText(qint64 raw)
{
    return Rtl::Currency::FromRaw(raw).ToString().replace(QLatin1Char('.'), QLatin1Char(','));
}

QString dateText(TFieldType t, double v)
{
    const Rtl::TDateTime dt(v);
    if (t == TFieldType::ftTime)
        return dt.ToQTime().toString(QStringLiteral("HH:mm:ss"));
    QString s = dt.ToQDate().toString(QStringLiteral("dd/MM/yyyy"));
    if (t != TFieldType::ftDate && dt.TimePart() != 0.0)
        s += QLatin1Char(' ') + dt.ToQTime().toString(QStringLiteral("HH:mm:ss"));
    return s;
}

QByteArray textBytes(const QString &s)
{
    QByteArray out;
    if (!Rtl::ToWin1252(s, out))
        out = s.toUtf8();
    return out;
}

qint64 parseInt(const QString &text)
{
    bool ok = false;
    const qint64 v = text.trimmed().toLongLong(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(text));
    return v;
}

double parseFloat(const QString &text)
{
    QString s = text.trimmed();
    s.replace(QLatin1Char(','), QLatin1Char('.'));
    bool ok = false;
    const double v = s.toDouble(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(text));
    return v;
}

Rtl::TDateTime parseDate(const QString &text)
{
    const QString s = text.trimmed();
    for (const char *fmt : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy HH:mm", "dd/MM/yyyy", "yyyy-MM-dd HH:mm:ss",
                            "yyyy-MM-ddTHH:mm:ss", "yyyy-MM-dd"}) {
        const QDateTime dt = QDateTime::fromString(s, QString::fromLatin1(fmt));
        if (dt.isValid())
            return Rtl::TDateTime::FromQDateTime(dt);
    }
    for (const char *fmt : {"HH:mm:ss", "HH:mm"}) {
        const QTime t = QTime::fromString(s, QString::fromLatin1(fmt));
        if (t.isValid())
            return Rtl::TDateTime::FromQTime(t);
    }
    throw EConvertError(QStringLiteral("'%1' não é uma data válida").arg(text));
}

bool parseBool(const QString &text)
{
    const QString s = text.trimmed().toUpper();
    for (const char *t : {"TRUE", "T", "S", "SIM", "Y", "1"})
        if (s == QLatin1String(t))
            return true;
    for (const char *f : {"FALSE", "F", "N", "NAO", "NÃO", "0"})
        if (s == QString::fromUtf8(f))
            return false;
    throw EConvertError(QStringLiteral("'%1' não é um valor booleano válido").arg(text));
}

// ---- reading a stored value

QString readString(const TFieldDef &d, const QVariant &v)
{
    if (!v.isValid())
        return QString();
    switch (kindOf(d.DataType)) {
    case TKind::Text: return v.toString();
    case TKind::Int: return QString::number(v.toLongLong());
    case TKind::Float: return floatText(v.toDouble());
    case TKind::Curr: return currText(v.toLongLong());
    case TKind::Date: return dateText(d.DataType, v.toDouble());
    case TKind::Bool: return v.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case TKind::Bin: return Rtl::FromWin1252(v.toByteArray());
    }
    return QString();
}

double readFloat(const TFieldDef &d, const QVariant &v)
{
    if (!v.isValid())
        return 0.0;
    switch (kindOf(d.DataType)) {
    case TKind::Int: return static_cast<double>(v.toLongLong());
    case TKind::Float:
    case TKind::Date: return v.toDouble();
    case TKind::Curr: return static_cast<double>(v.toLongLong()) / 10000.0;
    case TKind::Bool: return v.toBool() ? 1.0 : 0.0;
    default: return parseFloat(readString(d, v));
    }
}

qint64 readLargeInt(const TFieldDef &d, const QVariant &v)
{
    if (!v.isValid())
        return 0;
    switch (kindOf(d.DataType)) {
    case TKind::Int: return v.toLongLong();
    case TKind::Float: return static_cast<qint64>(std::llround(v.toDouble()));
    case TKind::Curr: return static_cast<qint64>(std::llround(static_cast<double>(v.toLongLong()) / 10000.0));
    case TKind::Bool: return v.toBool() ? 1 : 0;
    default: return parseInt(readString(d, v));
    }
}

Rtl::Currency readCurrency(const TFieldDef &d, const QVariant &v)
{
    if (!v.isValid())
        return Rtl::Currency();
    switch (kindOf(d.DataType)) {
    case TKind::Curr: return Rtl::Currency::FromRaw(v.toLongLong());
    case TKind::Int: return Rtl::Currency::FromRaw(v.toLongLong() * 10000);
    default: return Rtl::Currency(readFloat(d, v));
    }
}

Rtl::TDateTime readDateTime(const TFieldDef &d, const QVariant &v)
{
    if (!v.isValid())
        return Rtl::TDateTime(0.0);
    switch (kindOf(d.DataType)) {
    case TKind::Date: return Rtl::TDateTime(v.toDouble());
    case TKind::Text:
    case TKind::Bin: return parseDate(readString(d, v));
    default: return Rtl::TDateTime(readFloat(d, v));
    }
}

bool readBoolean(const TFieldDef &d, const QVariant &v)
{
    if (!v.isValid())
        return false;
    switch (kindOf(d.DataType)) {
    case TKind::Bool: return v.toBool();
    case TKind::Text:
    case TKind::Bin: {
        const QString s = readString(d, v).trimmed().toUpper();
        return s == QLatin1String("S") || s == QLatin1String("T") || s == QLatin1String("TRUE") ||
            s == QLatin1String("Y") || s == QLatin1String("1");
    }
    default: return readFloat(d, v) != 0.0;
    }
}

QByteArray readBytes(const TFieldDef &d, const QVariant &v)
{
    if (!v.isValid())
        return QByteArray();
    if (kindOf(d.DataType) == TKind::Bin)
        return v.toByteArray();
    return textBytes(readString(d, v));
}

QVariant readVariant(const TFieldDef &d, const QVariant &v)
{
    if (!v.isValid())
        return QVariant();
    switch (kindOf(d.DataType)) {
    case TKind::Curr: return QVariant(static_cast<double>(v.toLongLong()) / 10000.0);
    case TKind::Date: return QVariant(Rtl::TDateTime(v.toDouble()).ToQDateTime());
    default: return v;
    }
}

// ---- storing a value of any type in a field's kind (raise EConvertError)

QVariant storeLargeInt(const TFieldDef &d, qint64 v);
QVariant storeFloat(const TFieldDef &d, double v);

QVariant storeText(const TFieldDef &d, const QString &s)
{
    if (d.DataType == TFieldType::ftString && d.Size > 0 && s.size() > d.Size)
        return s.left(d.Size);
    return s;
}

QVariant storeDate(const TFieldDef &d, double v)
{
    const Rtl::TDateTime dt(v);
    if (d.DataType == TFieldType::ftDate)
        return dt.DatePart();
    if (d.DataType == TFieldType::ftTime)
        return dt.TimePart();
    return v;
}

QVariant storeLargeInt(const TFieldDef &d, qint64 v)
{
    switch (kindOf(d.DataType)) {
    case TKind::Int: {
        qint64 lo = std::numeric_limits<qint64>::min(), hi = std::numeric_limits<qint64>::max();
        if (d.DataType == TFieldType::ftSmallint) {
            lo = -32768;
            hi = 32767;
        }
        if (d.DataType == TFieldType::ftInteger) {
            lo = std::numeric_limits<int>::min();
            hi = std::numeric_limits<int>::max();
        }
        if (v < lo || v > hi)
            throw EConvertError(QStringLiteral("O valor %1 está fora dos limites do campo '%2'.").arg(v).arg(d.Name));
        return d.DataType == TFieldType::ftLargeint ? QVariant(v) : QVariant(static_cast<int>(v));
    }
    case TKind::Float: return static_cast<double>(v);
    case TKind::Curr: return v * 10000;
    case TKind::Date: return storeDate(d, static_cast<double>(v));
    case TKind::Bool: return v != 0;
    case TKind::Text: return storeText(d, QString::number(v));
    case TKind::Bin: return QString::number(v).toLatin1();
    }
    return QVariant();
}

QVariant storeFloat(const TFieldDef &d, double v)
{
    switch (kindOf(d.DataType)) {
    case TKind::Int: return storeLargeInt(d, static_cast<qint64>(std::llround(v)));
    case TKind::Float: return v;
    case TKind::Curr: return Rtl::Currency(v).Raw();
    case TKind::Date: return storeDate(d, v);
    case TKind::Bool: return v != 0.0;
    case TKind::Text: return storeText(d, floatText(v));
    case TKind::Bin: return floatText(v).toLatin1();
    }
    return QVariant();
}

QVariant storeCurrency(const TFieldDef &d, Rtl::Currency v)
{
    switch (kindOf(d.DataType)) {
    case TKind::Curr: return v.Raw();
    case TKind::Text: return storeText(d, currText(v.Raw()));
    default: return storeFloat(d, v.ToDouble());
    }
}

QVariant storeDateTime(const TFieldDef &d, Rtl::TDateTime v)
{
    switch (kindOf(d.DataType)) {
    case TKind::Date: return storeDate(d, v.Value());
    case TKind::Text: return storeText(d, dateText(TFieldType::ftDateTime, v.Value()));
    case TKind::Bin: return dateText(TFieldType::ftDateTime, v.Value()).toLatin1();
    case TKind::Bool:
        throw EConvertError(
            QStringLiteral("'%1' não é um valor booleano válido").arg(dateText(TFieldType::ftDateTime, v.Value())));
    default: return storeFloat(d, v.Value());
    }
}

QVariant storeBoolean(const TFieldDef &d, bool v)
{
    switch (kindOf(d.DataType)) {
    case TKind::Bool: return v;
    case TKind::Text: return storeText(d, v ? QStringLiteral("True") : QStringLiteral("False"));
    case TKind::Bin: return QByteArray(v ? "True" : "False");
    case TKind::Date:
        throw EConvertError(
            QStringLiteral("'%1' não é uma data válida").arg(v ? QLatin1String("True") : QLatin1String("False")));
    default: return storeLargeInt(d, v ? 1 : 0);
    }
}

QVariant storeString(const TFieldDef &d, const QString &s)
{
    const TKind k = kindOf(d.DataType);
    if (k == TKind::Text)
        return storeText(d, s);
    if (k == TKind::Bin)
        return textBytes(s);
    if (s.trimmed().isEmpty())
        return QVariant();
    switch (k) {
    case TKind::Int: return storeLargeInt(d, parseInt(s));
    case TKind::Float: return parseFloat(s);
    case TKind::Curr: return Rtl::Currency(parseFloat(s)).Raw();
    case TKind::Date: return storeDate(d, parseDate(s).Value());
    case TKind::Bool: return parseBool(s);
    default: return QVariant();
    }
}

QVariant storeBytes(const TFieldDef &d, const QByteArray &b)
{
    if (kindOf(d.DataType) == TKind::Bin)
        return b;
    return storeString(d, Rtl::FromWin1252(b));
}

QVariant storeVariant(const TFieldDef &d, const QVariant &v)
{
    if (!v.isValid() || v.isNull())
        return QVariant();
    switch (v.typeId()) {
    case QMetaType::QString: return storeString(d, v.toString());
    case QMetaType::Bool: return storeBoolean(d, v.toBool());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar: return storeLargeInt(d, v.toLongLong());
    case QMetaType::Double:
    case QMetaType::Float: return storeFloat(d, v.toDouble());
    case QMetaType::QDate: return storeDateTime(d, Rtl::TDateTime::FromQDate(v.toDate()));
    case QMetaType::QTime: return storeDateTime(d, Rtl::TDateTime::FromQTime(v.toTime()));
    case QMetaType::QDateTime: return storeDateTime(d, Rtl::TDateTime::FromQDateTime(v.toDateTime()));
    case QMetaType::QByteArray: return storeBytes(d, v.toByteArray());
    default: return storeString(d, v.toString());
    }
}

std::optional<QVariant> tryStore(const TFieldDef &d, const QVariant &v)
{
    try {
        return storeVariant(d, v);
    } catch (const Rtl::Exception &) {
        return std::nullopt;
    }
}

int sign(qint64 v)
{
    return v < 0 ? -1 : (v > 0 ? 1 : 0);
}

// Direct reads of the stored types, which sorting and searching do for every row.
qint64 intOf(const QVariant &v)
{
    switch (v.typeId()) {
    case QMetaType::Int: return *static_cast<const int *>(v.constData());
    case QMetaType::LongLong: return *static_cast<const qint64 *>(v.constData());
    default: return v.toLongLong();
    }
}

double doubleOf(const QVariant &v)
{
    return v.typeId() == QMetaType::Double ? *static_cast<const double *>(v.constData()) : v.toDouble();
}

int compareText(const QString &a, const QString &b, Qt::CaseSensitivity cs)
{
    return sign(a.compare(b, cs));
}

int compareText(const QVariant &a, const QVariant &b, Qt::CaseSensitivity cs)
{
    if (a.typeId() == QMetaType::QString && b.typeId() == QMetaType::QString)
        return sign(
            static_cast<const QString *>(a.constData())->compare(*static_cast<const QString *>(b.constData()), cs));
    return sign(a.toString().compare(b.toString(), cs));
}

template <typename T> int cmp(const T &a, const T &b)
{
    return a < b ? -1 : (b < a ? 1 : 0);
}

// Two stored values of one kind; null first.
int compareStored(TKind k, const QVariant &a, const QVariant &b, bool caseIns)
{
    const bool an = !a.isValid(), bn = !b.isValid();
    if (an || bn)
        return an == bn ? 0 : (an ? -1 : 1);
    switch (k) {
    case TKind::Text: return compareText(a, b, caseIns ? Qt::CaseInsensitive : Qt::CaseSensitive);
    case TKind::Int:
    case TKind::Curr: return cmp(intOf(a), intOf(b));
    case TKind::Float: return cmp(doubleOf(a), doubleOf(b));
    case TKind::Date: // to the millisecond, as the database keeps them
        return cmp(std::llround(doubleOf(a) * Rtl::kMSecsPerDay), std::llround(doubleOf(b) * Rtl::kMSecsPerDay));
    case TKind::Bool: return cmp(a.toBool(), b.toBool());
    case TKind::Bin: return sign(a.toByteArray().compare(b.toByteArray()));
    }
    return 0;
}

// LIKE with % (any run) and _ (one character).
bool like(const QString &text, const QString &pattern, Qt::CaseSensitivity cs)
{
    qsizetype t = 0, p = 0, star = -1, mark = 0;
    while (t < text.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('%')) {
            star = p++;
            mark = t;
        } else if (p < pattern.size() &&
                   (pattern[p] == QLatin1Char('_') ||
                    QStringView(pattern).mid(p, 1).compare(QStringView(text).mid(t, 1), cs) == 0)) {
            ++p;
            ++t;
        } else if (star >= 0) {
            p = star + 1;
            t = ++mark;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('%'))
        ++p;
    return p == pattern.size();
}

QStringList splitNames(const QString &names)
{
    QStringList out;
    for (const QString &n : names.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString t = n.trimmed();
        if (!t.isEmpty())
            out << t;
    }
    return out;
}

QVariantList keyList(const QVariant &values)
{
    if (values.typeId() == QMetaType::QVariantList || values.typeId() == QMetaType::QStringList)
        return values.toList();
    return QVariantList{values};
}

} // namespace

// ---------------------------------------------------------------- filter expressions

struct TClientDataSet::TFilterNode {
    enum TOp { And, Or, Not, Eq, Ne, Lt, Gt, Le, Ge, Like, In, IsNull, IsNotNull, IsTrue };
    struct TOperand {
        int Field = -1;   // -1: the literal
        QVariant Literal; // QString, qint64, double or bool; invalid for NULL
    };
    TOp Op = And;
    std::unique_ptr<TFilterNode> Left, Right;
    TOperand A, B;
    std::vector<TOperand> List;
    bool Negate = false; // NOT LIKE, NOT IN

    bool Eval(const TClientDataSet &ds, const QVariant *row) const
    {
        switch (Op) {
        case And: return Left->Eval(ds, row) && Right->Eval(ds, row);
        case Or: return Left->Eval(ds, row) || Right->Eval(ds, row);
        case Not: return !Left->Eval(ds, row);
        case IsNull: return !value(row, A).isValid();
        case IsNotNull: return value(row, A).isValid();
        case IsTrue: return A.Field >= 0 && readBoolean(ds.FFields[A.Field].Def, row[A.Field]);
        case Like: {
            const QVariant v = value(row, A);
            if (!v.isValid() || !value(row, B).isValid())
                return false;
            return like(text(ds, row, A), text(ds, row, B), sensitivity(ds)) != Negate;
        }
        case In: {
            if (!value(row, A).isValid())
                return false;
            bool found = false;
            for (const TOperand &o : List)
                if (compare(ds, row, A, o) == 0) {
                    found = true;
                    break;
                }
            return found != Negate;
        }
        default: break;
        }
        // "= NULL" and "<> NULL" read as IS [NOT] NULL; any other comparison with null is false.
        const bool an = !value(row, A).isValid(), bn = !value(row, B).isValid();
        if ((Op == Eq || Op == Ne) && (nullLiteral(A) || nullLiteral(B)))
            return (an && bn) == (Op == Eq);
        if (an || bn)
            return false;
        if ((Op == Eq || Op == Ne) && partial(ds, A, B)) {
            const QString prefix = B.Literal.toString().chopped(1);
            return text(ds, row, A).startsWith(prefix, sensitivity(ds)) == (Op == Eq);
        }
        const int c = compare(ds, row, A, B);
        switch (Op) {
        case Eq: return c == 0;
        case Ne: return c != 0;
        case Lt: return c < 0;
        case Gt: return c > 0;
        case Le: return c <= 0;
        case Ge: return c >= 0;
        default: return false;
        }
    }

    static bool nullLiteral(const TOperand &o) { return o.Field < 0 && !o.Literal.isValid(); }

    static const QVariant &value(const QVariant *row, const TOperand &o)
    {
        return o.Field >= 0 ? row[o.Field] : o.Literal;
    }

    static Qt::CaseSensitivity sensitivity(const TClientDataSet &ds)
    {
        return (ds.FFilterOptions & foCaseInsensitive) ? Qt::CaseInsensitive : Qt::CaseSensitive;
    }

    static QString text(const TClientDataSet &ds, const QVariant *row, const TOperand &o)
    {
        return o.Field >= 0 ? readString(ds.FFields[o.Field].Def, row[o.Field]) : o.Literal.toString();
    }

    static bool partial(const TClientDataSet &ds, const TOperand &a, const TOperand &b)
    {
        return !(ds.FFilterOptions & foNoPartialCompare) && a.Field >= 0 && b.Field < 0 &&
            kindOf(ds.FFields[a.Field].Def.DataType) == TKind::Text && b.Literal.typeId() == QMetaType::QString &&
            b.Literal.toString().endsWith(QLatin1Char('*'));
    }

    // Neither side null.
    static int compare(const TClientDataSet &ds, const QVariant *row, const TOperand &a, const TOperand &b)
    {
        const bool ci = ds.FFilterOptions & foCaseInsensitive;
        const Qt::CaseSensitivity cs = sensitivity(ds);
        if (a.Field >= 0 && b.Field < 0) {
            const TFieldDef &d = ds.FFields[a.Field].Def;
            const TKind k = kindOf(d.DataType);
            if (k == TKind::Text)
                return compareStored(k, row[a.Field], b.Literal.toString(), ci);
            if (const auto lit = tryStore(d, b.Literal); lit && lit->isValid())
                return compareStored(k, row[a.Field], *lit, ci);
            return compareText(readString(d, row[a.Field]), b.Literal.toString(), cs);
        }
        if (a.Field < 0 && b.Field >= 0)
            return -compare(ds, row, b, a);
        if (a.Field >= 0) {
            const TFieldDef &da = ds.FFields[a.Field].Def, &db = ds.FFields[b.Field].Def;
            const TKind ka = kindOf(da.DataType), kb = kindOf(db.DataType);
            if (ka == kb)
                return compareStored(ka, row[a.Field], row[b.Field], ci);
            if (ka != TKind::Text && kb != TKind::Text && ka != TKind::Bin && kb != TKind::Bin)
                return cmp(readFloat(da, row[a.Field]), readFloat(db, row[b.Field]));
            return compareText(readString(da, row[a.Field]), readString(db, row[b.Field]), cs);
        }
        const QVariant &x = a.Literal, &y = b.Literal;
        if (x.typeId() != QMetaType::QString && y.typeId() != QMetaType::QString)
            return cmp(x.toDouble(), y.toDouble());
        return compareText(x.toString(), y.toString(), cs);
    }
};

namespace {

struct TToken {
    enum TType { End, Name, Text, Number, Op, LParen, RParen, Comma } Type = End;
    QString Value;
};

// Recursive descent over the filter text.
class TFilterParser {
public:
    using TNode = TClientDataSet::TFilterNode;
    TFilterParser(const QString &text, const std::function<int(const QString &)> &field) : FText(text), FField(field)
    {
        Tokenize();
    }

    std::unique_ptr<TNode> Parse()
    {
        auto n = ParseOr();
        if (Peek().Type != TToken::End)
            Bad();
        return n;
    }

private:
    [[noreturn]] void Bad() const { fail(QStringLiteral("Expressão de filtro inválida: %1").arg(FText)); }

    void Tokenize()
    {
        const QString &s = FText;
        qsizetype i = 0;
        while (i < s.size()) {
            const QChar c = s[i];
            if (c.isSpace()) {
                ++i;
                continue;
            }
            TToken t;
            if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
                t.Type = TToken::Text;
                qsizetype j = i + 1;
                for (;;) {
                    if (j >= s.size())
                        Bad();
                    if (s[j] == c) {
                        if (j + 1 < s.size() && s[j + 1] == c) {
                            t.Value += c;
                            j += 2;
                            continue;
                        }
                        break;
                    }
                    t.Value += s[j++];
                }
                i = j + 1;
            } else if (c == QLatin1Char('[')) {
                const qsizetype j = s.indexOf(QLatin1Char(']'), i);
                if (j < 0)
                    Bad();
                t.Type = TToken::Name;
                t.Value = s.mid(i + 1, j - i - 1).trimmed();
                i = j + 1;
            } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < s.size() && s[i + 1].isDigit())) {
                qsizetype j = i;
                while (j < s.size() && (s[j].isDigit() || s[j] == QLatin1Char('.')))
                    ++j;
                t.Type = TToken::Number;
                t.Value = s.mid(i, j - i);
                i = j;
            } else if (c.isLetter() || c == QLatin1Char('_')) {
                qsizetype j = i;
                while (j < s.size() && (s[j].isLetterOrNumber() || QStringLiteral("_$.").contains(s[j])))
                    ++j;
                t.Type = TToken::Name;
                t.Value = s.mid(i, j - i);
                i = j;
            } else if (c == QLatin1Char('(')) {
                t.Type = TToken::LParen;
                ++i;
            } else if (c == QLatin1Char(')')) {
                t.Type = TToken::RParen;
                ++i;
            } else if (c == QLatin1Char(',')) {
                t.Type = TToken::Comma;
                ++i;
            } else {
                t.Type = TToken::Op;
                const QString two = s.mid(i, 2);
                if (QStringList{QStringLiteral("<>"), QStringLiteral("<="), QStringLiteral(">="), QStringLiteral("!=")}
                        .contains(two)) {
                    t.Value = two;
                    i += 2;
                } else if (QStringLiteral("=<>-").contains(c)) {
                    t.Value = c;
                    ++i;
                } else {
                    Bad();
                }
            }
            FTokens.push_back(t);
        }
        FTokens.push_back(TToken());
    }

    const TToken &Peek() const { return FTokens[FPos]; }
    TToken Take() { return FTokens[FPos < FTokens.size() - 1 ? FPos++ : FPos]; }
    bool IsWord(const char *word) const
    {
        return Peek().Type == TToken::Name && Peek().Value.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool TakeWord(const char *word)
    {
        if (!IsWord(word))
            return false;
        ++FPos;
        return true;
    }
    void Expect(TToken::TType type)
    {
        if (Peek().Type != type)
            Bad();
        ++FPos;
    }

    std::unique_ptr<TNode> Join(TNode::TOp op, std::unique_ptr<TNode> l, std::unique_ptr<TNode> r)
    {
        auto n = std::make_unique<TNode>();
        n->Op = op;
        n->Left = std::move(l);
        n->Right = std::move(r);
        return n;
    }

    std::unique_ptr<TNode> ParseOr()
    {
        auto n = ParseAnd();
        while (TakeWord("OR"))
            n = Join(TNode::Or, std::move(n), ParseAnd());
        return n;
    }

    std::unique_ptr<TNode> ParseAnd()
    {
        auto n = ParseNot();
        while (TakeWord("AND"))
            n = Join(TNode::And, std::move(n), ParseNot());
        return n;
    }

    std::unique_ptr<TNode> ParseNot()
    {
        if (TakeWord("NOT"))
            return Join(TNode::Not, ParseNot(), nullptr);
        return ParsePrimary();
    }

    TNode::TOperand ParseOperand()
    {
        TNode::TOperand o;
        TToken t = Take();
        bool negative = false;
        if (t.Type == TToken::Op && t.Value == QLatin1String("-")) {
            negative = true;
            t = Take();
            if (t.Type != TToken::Number)
                Bad();
        }
        switch (t.Type) {
        case TToken::Text: o.Literal = t.Value; break;
        case TToken::Number: {
            bool ok = false;
            if (t.Value.contains(QLatin1Char('.'))) {
                const double v = t.Value.toDouble(&ok);
                o.Literal = negative ? -v : v;
            } else {
                const qint64 v = t.Value.toLongLong(&ok);
                o.Literal = negative ? -v : v;
            }
            if (!ok)
                Bad();
            break;
        }
        case TToken::Name: {
            const QString u = t.Value.toUpper();
            if (u == QLatin1String("NULL"))
                break;
            if (u == QLatin1String("TRUE")) {
                o.Literal = true;
                break;
            }
            if (u == QLatin1String("FALSE")) {
                o.Literal = false;
                break;
            }
            o.Field = FField(t.Value);
            break;
        }
        default: Bad();
        }
        return o;
    }

    std::unique_ptr<TNode> ParsePrimary()
    {
        if (Peek().Type == TToken::LParen) {
            ++FPos;
            auto n = ParseOr();
            Expect(TToken::RParen);
            return n;
        }
        auto n = std::make_unique<TNode>();
        n->A = ParseOperand();
        if (TakeWord("IS")) {
            const bool neg = TakeWord("NOT");
            if (!TakeWord("NULL"))
                Bad();
            n->Op = neg ? TNode::IsNotNull : TNode::IsNull;
            return n;
        }
        const bool neg = TakeWord("NOT");
        if (TakeWord("LIKE")) {
            n->Op = TNode::Like;
            n->Negate = neg;
            n->B = ParseOperand();
            return n;
        }
        if (TakeWord("IN")) {
            n->Op = TNode::In;
            n->Negate = neg;
            Expect(TToken::LParen);
            for (;;) {
                n->List.push_back(ParseOperand());
                if (Peek().Type == TToken::Comma) {
                    ++FPos;
                    continue;
                }
                break;
            }
            Expect(TToken::RParen);
            return n;
        }
        if (neg)
            Bad();
        if (Peek().Type == TToken::Op && Peek().Value != QLatin1String("-")) {
            const QString op = Take().Value;
            n->Op = op == QLatin1String("=")                             ? TNode::Eq
                : op == QLatin1String("<>") || op == QLatin1String("!=") ? TNode::Ne
                : op == QLatin1String("<")                               ? TNode::Lt
                : op == QLatin1String(">")                               ? TNode::Gt
                : op == QLatin1String("<=")                              ? TNode::Le
                                                                         : TNode::Ge;
            n->B = ParseOperand();
            return n;
        }
        // A field alone: a boolean field that holds true.
        if (n->A.Field < 0)
            Bad();
        n->Op = TNode::IsTrue;
        return n;
    }

    QString FText;
    std::function<int(const QString &)> FField;
    std::vector<TToken> FTokens;
    size_t FPos = 0;
};

} // namespace

// ---------------------------------------------------------------- definitions

void TFieldDefs::Add(const QString &name, TFieldType dataType, int size)
{
    if (IndexOf(name) >= 0)
        fail(QStringLiteral("Campo '%1' duplicado.").arg(name));
    FItems.push_back(TFieldDef{name, dataType, size});
}

int TFieldDefs::IndexOf(QAnyStringView name) const
{
    for (size_t i = 0; i < FItems.size(); ++i)
        if (QAnyStringView::compare(name, FItems[i].Name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

// ---------------------------------------------------------------- fields

QString TClientField::FieldName() const
{
    return FDataSet->Info(FIndex).Def.Name;
}
TFieldType TClientField::DataType() const
{
    return FDataSet->Info(FIndex).Def.DataType;
}
int TClientField::Size() const
{
    return FDataSet->Info(FIndex).Def.Size;
}

QString TClientField::DisplayLabel() const
{
    const auto &i = FDataSet->Info(FIndex);
    return i.DisplayLabel.isEmpty() ? i.Def.Name : i.DisplayLabel;
}

void TClientField::setDisplayLabel(const QString &value)
{
    FDataSet->Info(FIndex);
    FDataSet->FFields[FIndex].DisplayLabel = value;
    FDataSet->Notify(TDataEvent::deLayoutChange);
}

QString TClientField::DisplayFormat() const
{
    return FDataSet->Info(FIndex).DisplayFormat;
}

void TClientField::setDisplayFormat(const QString &value)
{
    FDataSet->Info(FIndex);
    FDataSet->FFields[FIndex].DisplayFormat = value;
    FDataSet->Notify(TDataEvent::deLayoutChange);
}

bool TClientField::Visible() const
{
    return FDataSet->Info(FIndex).Visible;
}

void TClientField::setVisible(bool value)
{
    FDataSet->Info(FIndex);
    FDataSet->FFields[FIndex].Visible = value;
    FDataSet->Notify(TDataEvent::deLayoutChange);
}

bool TClientField::ReadOnly() const
{
    return FDataSet->Info(FIndex).ReadOnly;
}

void TClientField::setReadOnly(bool value)
{
    FDataSet->Info(FIndex);
    FDataSet->FFields[FIndex].ReadOnly = value;
}

const TFieldDef &TClientField::Def() const
{
    return FDataSet->Info(FIndex).Def;
}
const QVariant &TClientField::Stored() const
{
    return FDataSet->CurrentValue(FIndex);
}
void TClientField::Store(QVariant value)
{
    FDataSet->SetFieldValue(FIndex, std::move(value));
}

bool TClientField::IsNull() const
{
    return !Stored().isValid();
}
QString TClientField::AsString() const
{
    return readString(Def(), Stored());
}
int TClientField::AsInteger() const
{
    return static_cast<int>(AsLargeInt());
}
qint64 TClientField::AsLargeInt() const
{
    return readLargeInt(Def(), Stored());
}
double TClientField::AsFloat() const
{
    return readFloat(Def(), Stored());
}
Rtl::Currency TClientField::AsCurrency() const
{
    return readCurrency(Def(), Stored());
}
Rtl::TDateTime TClientField::AsDateTime() const
{
    return readDateTime(Def(), Stored());
}
bool TClientField::AsBoolean() const
{
    return readBoolean(Def(), Stored());
}
QByteArray TClientField::AsBytes() const
{
    return readBytes(Def(), Stored());
}
QVariant TClientField::AsVariant() const
{
    return readVariant(Def(), Stored());
}

QString TClientField::DisplayText() const
{
    FDataSet->Info(FIndex);
    return FDataSet->DisplayText(-1, FIndex);
}

void TClientField::setAsString(const QString &value)
{
    Store(storeString(Def(), value));
}
void TClientField::setAsLargeInt(qint64 value)
{
    Store(storeLargeInt(Def(), value));
}
void TClientField::setAsFloat(double value)
{
    Store(storeFloat(Def(), value));
}
void TClientField::setAsCurrency(Rtl::Currency value)
{
    Store(storeCurrency(Def(), value));
}
void TClientField::setAsDateTime(Rtl::TDateTime value)
{
    Store(storeDateTime(Def(), value));
}
void TClientField::setAsBoolean(bool value)
{
    Store(storeBoolean(Def(), value));
}
void TClientField::setAsBytes(const QByteArray &value)
{
    Store(storeBytes(Def(), value));
}
void TClientField::setAsVariant(const QVariant &value)
{
    Store(storeVariant(Def(), value));
}
void TClientField::Clear()
{
    Def();
    Store(QVariant());
}

// ---------------------------------------------------------------- dataset

TClientDataSet::TClientDataSet() = default;

TClientDataSet::~TClientDataSet()
{
    const auto observers = FObservers;
    for (TDataSetObserver *o : observers)
        o->DataEvent(TDataEvent::deDestroying, -1);
}

void TClientDataSet::CheckActive() const
{
    if (!Active())
        fail(QStringLiteral("Operação não permitida com o conjunto de dados fechado."));
}

void TClientDataSet::CheckInactive() const
{
    if (Active())
        fail(QStringLiteral("Operação não permitida com o conjunto de dados aberto."));
}

void TClientDataSet::CheckEditing() const
{
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        fail(QStringLiteral("O conjunto de dados não está em modo de edição ou inserção."));
}

const TClientDataSet::TFieldInfo &TClientDataSet::Info(int field) const
{
    if (field < 0 || field >= FieldCount())
        fail(QStringLiteral("Campo de índice %1 não existe.").arg(field));
    return FFields[field];
}

const QVariant *TClientDataSet::Current() const
{
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert)
        return FBuffer.data();
    if (Active() && !FView.empty())
        return FView[FCur];
    return nullptr;
}

const QVariant &TClientDataSet::CurrentValue(int field) const
{
    static const QVariant kNull;
    Info(field);
    const QVariant *row = Current();
    return row ? row[field] : kNull;
}

void TClientDataSet::SetFieldValue(int field, QVariant value)
{
    CheckEditing();
    if (FFields[field].ReadOnly)
        fail(QStringLiteral("O campo '%1' não pode ser modificado.").arg(FFields[field].Def.Name));
    FBuffer[field] = std::move(value);
    FModified = true;
}

TClientField TClientDataSet::Fields(int i)
{
    Info(i);
    return TClientField(this, i);
}

int TClientDataSet::FieldIndex(QAnyStringView name) const
{
    for (size_t i = 0; i < FFields.size(); ++i)
        if (QAnyStringView::compare(name, FFields[i].Def.Name, Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    return -1;
}

TClientField TClientDataSet::FieldByName(QAnyStringView name)
{
    const int i = FieldIndex(name);
    if (i < 0)
        fieldNotFound(name);
    return TClientField(this, i);
}

std::optional<TClientField> TClientDataSet::FindField(QAnyStringView name)
{
    const int i = FieldIndex(name);
    if (i < 0)
        return std::nullopt;
    return TClientField(this, i);
}

void TClientDataSet::ClearFields()
{
    Close();
    FFields.clear();
    Notify(TDataEvent::deLayoutChange);
}

// Fields from the definitions, keeping what was set for the display of fields of the same name.
void TClientDataSet::BuildFields()
{
    if (FFieldDefs.Count() == 0)
        return;
    std::vector<TFieldInfo> fields;
    fields.reserve(FFieldDefs.Count());
    for (int i = 0; i < FFieldDefs.Count(); ++i) {
        TFieldInfo info;
        const int old = FieldIndex(FFieldDefs[i].Name);
        if (old >= 0)
            info = FFields[old];
        info.Def = FFieldDefs[i];
        fields.push_back(std::move(info));
    }
    FFields = std::move(fields);
}

void TClientDataSet::Activate()
{
    BuildFields();
    if (FFields.empty())
        fail(QStringLiteral("O conjunto de dados não tem campos definidos."));
    std::vector<TKey> keys = ResolveKeys(FIndexName, FIndexFieldNames);
    std::unique_ptr<TFilterNode> filter;
    if (FFiltered && !FFilter.trimmed().isEmpty())
        filter = CompileFilter(FFilter);
    FKeys = std::move(keys);
    FFilterTree = std::move(filter);
    FState = TDataSetState::dsBrowse;
    FCur = 0;
    Rebuild(nullptr);
    FCur = 0;
    FBof = true;
    FEof = FView.empty();
    Notify(TDataEvent::deLayoutChange);
}

void TClientDataSet::CreateDataSet()
{
    CheckInactive();
    Activate();
}

void TClientDataSet::Open()
{
    if (!Active())
        Activate();
}

void TClientDataSet::Close()
{
    if (!Active())
        return;
    FBuffer.clear();
    FModified = false;
    FView.clear();
    FRows.clear();
    FKeys.clear();
    FFilterTree.reset();
    FState = TDataSetState::dsInactive;
    FCur = 0;
    FBof = FEof = true;
    Notify(TDataEvent::deLayoutChange);
}

void TClientDataSet::LoadFromQuery(TQuery &query)
{
    Close();
    if (!query.Active())
        query.Open();
    const int n = query.FieldCount();
    TFieldDefs defs;
    std::vector<TFieldType> types(n);
    for (int c = 0; c < n; ++c) {
        const TField f = query.Fields(c);
        QString name = f.FieldName();
        for (int k = 1; defs.IndexOf(name) >= 0; ++k)
            name = f.FieldName() + QLatin1Char('_') + QString::number(k);
        types[c] = f.DataType();
        const bool sized = types[c] == TFieldType::ftString || types[c] == TFieldType::ftBytes;
        defs.Add(name, types[c], sized ? f.Size() : 0);
    }
    FFieldDefs = defs;
    BuildFields();

    FRows.reserve(query.RecordCount());
    for (query.First(); !query.Eof(); query.Next()) {
        TRow row = std::make_unique<QVariant[]>(n);
        for (int c = 0; c < n; ++c) {
            const TField f = query.Fields(c);
            if (f.IsNull())
                continue;
            QVariant &v = row[c];
            switch (types[c]) {
            case TFieldType::ftString:
            case TFieldType::ftMemo: v = f.AsString(); break;
            case TFieldType::ftSmallint:
            case TFieldType::ftInteger: v = f.AsInteger(); break;
            case TFieldType::ftLargeint: v = f.AsLargeInt(); break;
            case TFieldType::ftFloat:
            case TFieldType::ftFMTBcd: v = f.AsFloat(); break;
            case TFieldType::ftCurrency: v = f.AsCurrency().Raw(); break;
            case TFieldType::ftDate:
            case TFieldType::ftTime:
            case TFieldType::ftDateTime: v = f.AsDateTime().Value(); break;
            case TFieldType::ftBoolean: v = f.AsBoolean(); break;
            case TFieldType::ftBlob:
            case TFieldType::ftBytes: v = f.AsBytes(); break;
            default: v = f.AsString(); break;
            }
        }
        FRows.push_back(std::move(row));
    }
    try {
        Activate();
    } catch (...) {
        FRows.clear();
        throw;
    }
}

void TClientDataSet::EmptyDataSet()
{
    CheckActive();
    Cancel();
    FView.clear();
    FRows.clear();
    FCur = 0;
    FBof = FEof = true;
    Notify(TDataEvent::deDataSetChange);
}

// ---------------------------------------------------------------- editing

void TClientDataSet::CheckBrowseMode()
{
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert) {
        if (FModified)
            Post();
        else
            Cancel();
    }
}

void TClientDataSet::Append()
{
    CheckActive();
    CheckBrowseMode();
    FBuffer.assign(FFields.size(), QVariant());
    FState = TDataSetState::dsInsert;
    FAppending = true;
    FModified = false;
}

void TClientDataSet::Insert()
{
    Append();
    FAppending = false;
}

void TClientDataSet::Edit()
{
    CheckActive();
    if (FState == TDataSetState::dsEdit || FState == TDataSetState::dsInsert)
        return;
    if (FView.empty()) {
        Insert();
        return;
    }
    const QVariant *row = FView[FCur];
    FBuffer.assign(row, row + FFields.size());
    FState = TDataSetState::dsEdit;
    FModified = false;
}

void TClientDataSet::Post()
{
    CheckActive();
    CheckEditing();
    const size_t n = FFields.size();
    if (FState == TDataSetState::dsEdit) {
        QVariant *row = FView[FCur];
        bool moved = FFilterTree != nullptr;
        for (const TKey &k : FKeys)
            moved = moved || row[k.Field] != FBuffer[k.Field];
        std::move(FBuffer.begin(), FBuffer.end(), row);
        FBuffer.clear();
        FState = TDataSetState::dsBrowse;
        FModified = false;
        if (moved) {
            Rebuild(row);
            Notify(TDataEvent::deDataSetChange);
        } else {
            Notify(TDataEvent::deRecordChange, FCur);
        }
        return;
    }
    TRow row = std::make_unique<QVariant[]>(n);
    std::move(FBuffer.begin(), FBuffer.end(), row.get());
    QVariant *p = row.get();
    // Without an index a record inserted before the current one keeps that place in the natural order.
    if (!FAppending && FKeys.empty() && FCur < RecordCount()) {
        const QVariant *before = FView[FCur];
        const auto it = std::find_if(FRows.begin(), FRows.end(), [before](const TRow &r) { return r.get() == before; });
        FRows.insert(it, std::move(row));
    } else {
        FRows.push_back(std::move(row));
    }
    FBuffer.clear();
    FState = TDataSetState::dsBrowse;
    FModified = false;
    if (Accepts(p)) {
        size_t pos;
        if (!FKeys.empty())
            pos = std::upper_bound(FView.begin(), FView.end(), p,
                                   [this](const QVariant *a, const QVariant *b) { return CompareRows(a, b) < 0; }) -
                FView.begin();
        else if (FAppending || FView.empty())
            pos = FView.size();
        else
            pos = static_cast<size_t>(FCur);
        FView.insert(FView.begin() + static_cast<std::ptrdiff_t>(pos), p);
        FCur = static_cast<int>(pos);
    } else {
        FCur = std::clamp(FCur, 0, std::max(RecordCount() - 1, 0));
    }
    FBof = FEof = FView.empty();
    Notify(TDataEvent::deDataSetChange);
}

void TClientDataSet::Cancel()
{
    if (FState != TDataSetState::dsEdit && FState != TDataSetState::dsInsert)
        return;
    const bool editing = FState == TDataSetState::dsEdit;
    FBuffer.clear();
    FState = TDataSetState::dsBrowse;
    FModified = false;
    if (editing)
        Notify(TDataEvent::deRecordChange, FCur);
}

void TClientDataSet::Delete()
{
    CheckActive();
    if (FState == TDataSetState::dsInsert) {
        Cancel();
        return;
    }
    Cancel();
    if (FView.empty())
        fail(QStringLiteral("Operação não permitida com o conjunto de dados vazio."));
    const QVariant *p = FView[FCur];
    FView.erase(FView.begin() + FCur);
    FRows.erase(std::find_if(FRows.begin(), FRows.end(), [p](const TRow &r) { return r.get() == p; }));
    FCur = std::clamp(FCur, 0, std::max(RecordCount() - 1, 0));
    FBof = FEof = FView.empty();
    Notify(TDataEvent::deDataSetChange);
}

void TClientDataSet::AppendRecord(const QVariantList &values)
{
    Append();
    try {
        const int n = std::min(static_cast<int>(values.size()), FieldCount());
        for (int i = 0; i < n; ++i)
            FBuffer[i] = storeVariant(FFields[i].Def, values[i]);
        FModified = true;
        Post();
    } catch (...) {
        Cancel();
        throw;
    }
}

// ---------------------------------------------------------------- navigation

void TClientDataSet::MoveTo(int position)
{
    FCur = std::clamp(position, 0, std::max(RecordCount() - 1, 0));
    FBof = FEof = FView.empty();
    Notify(TDataEvent::deScroll, FCur);
}

void TClientDataSet::First()
{
    CheckActive();
    CheckBrowseMode();
    MoveTo(0);
    FBof = true;
}

void TClientDataSet::Last()
{
    CheckActive();
    CheckBrowseMode();
    MoveTo(RecordCount() - 1);
    FEof = true;
}

int TClientDataSet::MoveBy(int distance)
{
    CheckActive();
    CheckBrowseMode();
    if ((distance > 0 && FEof) || (distance < 0 && FBof) || distance == 0)
        return 0;
    FBof = FEof = false;
    const int target = FCur + distance;
    const int last = RecordCount() - 1;
    int moved;
    if (target > last) {
        moved = last - FCur;
        FCur = last;
        FEof = true;
    } else if (target < 0) {
        moved = -FCur;
        FCur = 0;
        FBof = true;
    } else {
        moved = distance;
        FCur = target;
    }
    if (moved != 0)
        Notify(TDataEvent::deScroll, FCur);
    return moved;
}

void TClientDataSet::Next()
{
    MoveBy(1);
}
void TClientDataSet::Prior()
{
    MoveBy(-1);
}

int TClientDataSet::RecNo() const
{
    return Active() && !FView.empty() ? FCur + 1 : 0;
}

void TClientDataSet::setRecNo(int value)
{
    CheckActive();
    CheckBrowseMode();
    if (!FView.empty())
        MoveTo(value - 1);
}

// ---------------------------------------------------------------- order and filter

std::vector<int> TClientDataSet::ResolveFields(const QString &names) const
{
    std::vector<int> out;
    for (const QString &n : splitNames(names)) {
        const int i = FieldIndex(n);
        if (i < 0)
            fieldNotFound(n);
        out.push_back(i);
    }
    return out;
}

std::vector<TClientDataSet::TKey> TClientDataSet::ResolveKeys(const QString &indexName,
                                                              const QString &indexFieldNames) const
{
    std::vector<TKey> keys;
    if (!indexName.isEmpty()) {
        const TIndexDef *def = FindIndex(indexName);
        if (!def)
            fail(QStringLiteral("Índice '%1' não encontrado.").arg(indexName));
        const std::vector<int> desc = ResolveFields(def->DescFields);
        const std::vector<int> ci = ResolveFields(def->CaseInsFields);
        for (int f : ResolveFields(def->Fields))
            keys.push_back(TKey{f,
                                (def->Options & ixDescending) || std::find(desc.begin(), desc.end(), f) != desc.end(),
                                (def->Options & ixCaseInsensitive) || std::find(ci.begin(), ci.end(), f) != ci.end()});
    } else {
        for (int f : ResolveFields(indexFieldNames))
            keys.push_back(TKey{f, false, false});
    }
    return keys;
}

int TClientDataSet::CompareRows(const QVariant *a, const QVariant *b) const
{
    for (const TKey &k : FKeys) {
        const int c = compareStored(kindOf(FFields[k.Field].Def.DataType), a[k.Field], b[k.Field], k.CaseIns);
        if (c != 0)
            return k.Desc ? -c : c;
    }
    return 0;
}

bool TClientDataSet::Accepts(const QVariant *row) const
{
    return !FFilterTree || FFilterTree->Eval(*this, row);
}

std::unique_ptr<TClientDataSet::TFilterNode> TClientDataSet::CompileFilter(const QString &text) const
{
    return TFilterParser(text,
                         [this](const QString &name) {
                             const int i = FieldIndex(name);
                             if (i < 0)
                                 fieldNotFound(name);
                             return i;
                         })
        .Parse();
}

// The visible records in order; the cursor stays on `keep` when it is still visible.
void TClientDataSet::Rebuild(const QVariant *keep)
{
    FView.clear();
    FView.reserve(FRows.size());
    for (const TRow &r : FRows)
        if (Accepts(r.get()))
            FView.push_back(r.get());
    if (!FKeys.empty())
        std::stable_sort(FView.begin(), FView.end(),
                         [this](const QVariant *a, const QVariant *b) { return CompareRows(a, b) < 0; });
    const auto it = keep ? std::find(FView.begin(), FView.end(), keep) : FView.end();
    FCur =
        it != FView.end() ? static_cast<int>(it - FView.begin()) : std::clamp(FCur, 0, std::max(RecordCount() - 1, 0));
    FBof = FEof = FView.empty();
}

void TClientDataSet::Reorder(const QString &indexName, const QString &indexFieldNames)
{
    if (!Active()) {
        FIndexName = indexName;
        FIndexFieldNames = indexFieldNames;
        return;
    }
    CheckBrowseMode();
    std::vector<TKey> keys = ResolveKeys(indexName, indexFieldNames);
    FIndexName = indexName;
    FIndexFieldNames = indexFieldNames;
    FKeys = std::move(keys);
    Rebuild(FView.empty() ? nullptr : FView[FCur]);
    Notify(TDataEvent::deDataSetChange);
}

void TClientDataSet::setIndexFieldNames(const QString &value)
{
    Reorder(QString(), value);
}
void TClientDataSet::setIndexName(const QString &value)
{
    Reorder(value, QString());
}

const TIndexDef *TClientDataSet::FindIndex(const QString &name) const
{
    for (const TIndexDef &d : FIndexDefs)
        if (d.Name.compare(name, Qt::CaseInsensitive) == 0)
            return &d;
    return nullptr;
}

void TClientDataSet::AddIndex(const QString &name, const QString &fields, TIndexOptions options,
                              const QString &descFields, const QString &caseInsFields)
{
    if (name.trimmed().isEmpty() || FindIndex(name))
        fail(QStringLiteral("Índice '%1' duplicado.").arg(name));
    FIndexDefs.push_back(TIndexDef{name, fields, options, descFields, caseInsFields});
}

void TClientDataSet::DeleteIndex(const QString &name)
{
    const TIndexDef *def = FindIndex(name);
    if (!def)
        fail(QStringLiteral("Índice '%1' não encontrado.").arg(name));
    if (FIndexName.compare(name, Qt::CaseInsensitive) == 0)
        Reorder(QString(), QString());
    FIndexDefs.erase(FIndexDefs.begin() + (def - FIndexDefs.data()));
}

void TClientDataSet::Refilter(const QString &filter, bool filtered, TFilterOptions options)
{
    if (Active()) {
        CheckBrowseMode();
        std::unique_ptr<TFilterNode> tree;
        if (filtered && !filter.trimmed().isEmpty())
            tree = CompileFilter(filter);
        FFilter = filter;
        FFiltered = filtered;
        FFilterOptions = options;
        FFilterTree = std::move(tree);
        Rebuild(FView.empty() ? nullptr : FView[FCur]);
        Notify(TDataEvent::deDataSetChange);
        return;
    }
    FFilter = filter;
    FFiltered = filtered;
    FFilterOptions = options;
}

void TClientDataSet::setFilter(const QString &value)
{
    if (value != FFilter)
        Refilter(value, FFiltered, FFilterOptions);
}

void TClientDataSet::setFiltered(bool value)
{
    if (value != FFiltered)
        Refilter(FFilter, value, FFilterOptions);
}

void TClientDataSet::setFilterOptions(TFilterOptions value)
{
    if (value != FFilterOptions)
        Refilter(FFilter, FFiltered, value);
}

// ---------------------------------------------------------------- search

int TClientDataSet::FindRow(const std::vector<int> &fields, const QVariantList &values, TLocateOptions options) const
{
    if (values.size() != static_cast<qsizetype>(fields.size()))
        fail(QStringLiteral("Número de valores diferente do número de campos da pesquisa."));
    const bool ci = options & loCaseInsensitive;
    const bool partial = options & loPartialKey;
    std::vector<QVariant> keys;
    for (size_t i = 0; i < fields.size(); ++i) {
        const TFieldDef &d = FFields[fields[i]].Def;
        const QVariant &v = values[static_cast<qsizetype>(i)];
        if (!v.isValid() || v.isNull())
            keys.emplace_back();
        else if (kindOf(d.DataType) == TKind::Text)
            keys.emplace_back(v.toString());
        else if (const auto s = tryStore(d, v))
            keys.push_back(*s);
        else
            return -1;
    }
    std::vector<TKind> kinds;
    for (int f : fields)
        kinds.push_back(kindOf(FFields[f].Def.DataType));
    auto matches = [&](const QVariant *row) {
        for (size_t i = 0; i < fields.size(); ++i) {
            const QVariant &stored = row[fields[i]];
            const QVariant &key = keys[i];
            const TKind k = kinds[i];
            if (!key.isValid() || !stored.isValid()) {
                if (key.isValid() != stored.isValid())
                    return false;
            } else if (k == TKind::Text && partial) {
                if (!stored.toString().startsWith(key.toString(), ci ? Qt::CaseInsensitive : Qt::CaseSensitive))
                    return false;
            } else if (compareStored(k, stored, key, ci) != 0) {
                return false;
            }
        }
        return true;
    };

    // The leading fields of the active index that the search names, compared the way the index sorts
    // them: a binary search for the first record of their range, then a scan of that range.
    std::vector<QVariant> prefix;
    for (const TKey &k : FKeys) {
        const auto it = std::find(fields.begin(), fields.end(), k.Field);
        if (it == fields.end() ||
            (kindOf(FFields[k.Field].Def.DataType) == TKind::Text && (partial || k.CaseIns != ci)))
            break;
        prefix.push_back(keys[static_cast<size_t>(it - fields.begin())]);
    }
    if (!prefix.empty()) {
        auto keyCompare = [&](const QVariant *row) {
            for (size_t j = 0; j < prefix.size(); ++j) {
                const TKey &k = FKeys[j];
                const int c = compareStored(kindOf(FFields[k.Field].Def.DataType), row[k.Field], prefix[j], k.CaseIns);
                if (c != 0)
                    return k.Desc ? -c : c;
            }
            return 0;
        };
        auto it =
            std::partition_point(FView.begin(), FView.end(), [&](const QVariant *row) { return keyCompare(row) < 0; });
        for (; it != FView.end() && keyCompare(*it) == 0; ++it)
            if (matches(*it))
                return static_cast<int>(it - FView.begin());
        return -1;
    }
    for (size_t r = 0; r < FView.size(); ++r)
        if (matches(FView[r]))
            return static_cast<int>(r);
    return -1;
}

bool TClientDataSet::Locate(const QString &keyFields, const QVariant &keyValues, TLocateOptions options)
{
    CheckActive();
    CheckBrowseMode();
    const std::vector<int> fields = ResolveFields(keyFields);
    const int row = FindRow(fields, keyList(keyValues), options);
    if (row < 0)
        return false;
    MoveTo(row);
    return true;
}

QVariant TClientDataSet::Lookup(const QString &keyFields, const QVariant &keyValues, const QString &resultFields)
{
    CheckActive();
    CheckBrowseMode();
    const std::vector<int> fields = ResolveFields(keyFields);
    const std::vector<int> results = ResolveFields(resultFields);
    const int row = FindRow(fields, keyList(keyValues), 0);
    if (row < 0)
        return QVariant();
    if (results.size() == 1)
        return readVariant(FFields[results[0]].Def, FView[row][results[0]]);
    QVariantList out;
    for (int f : results)
        out << readVariant(FFields[f].Def, FView[row][f]);
    return out;
}

QVariant TClientDataSet::Aggregate(const QString &expression) const
{
    static const QRegularExpression re(QStringLiteral("^\\s*(SUM|COUNT|MIN|MAX|AVG)\\s*\\(\\s*(.*?)\\s*\\)\\s*$"),
                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = re.match(expression);
    if (!m.hasMatch())
        fail(QStringLiteral("Expressão de agregação inválida: %1").arg(expression));
    const QString fn = m.captured(1).toUpper();
    const QString name = m.captured(2);
    if (fn == QLatin1String("COUNT") && name == QLatin1String("*"))
        return RecordCount();
    const int f = FieldIndex(name);
    if (f < 0)
        fieldNotFound(name);
    const TFieldDef &d = FFields[f].Def;
    const TKind k = kindOf(d.DataType);
    if ((fn == QLatin1String("SUM") || fn == QLatin1String("AVG")) && !numeric(k))
        fail(QStringLiteral("Expressão de agregação inválida: %1").arg(expression));
    qint64 count = 0, isum = 0;
    double fsum = 0;
    const QVariant *best = nullptr;
    for (const QVariant *row : FView) {
        const QVariant &v = row[f];
        if (!v.isValid())
            continue;
        ++count;
        if (k == TKind::Int || k == TKind::Curr)
            isum += v.toLongLong();
        else if (k == TKind::Float)
            fsum += v.toDouble();
        const int c = best ? compareStored(k, v, *best, false) : 0;
        if (!best || (fn == QLatin1String("MIN") ? c < 0 : c > 0))
            best = &v;
    }
    if (fn == QLatin1String("COUNT"))
        return count;
    if (count == 0)
        return QVariant();
    if (fn == QLatin1String("MIN") || fn == QLatin1String("MAX"))
        return readVariant(d, *best);
    const double total =
        k == TKind::Float ? fsum : (k == TKind::Curr ? static_cast<double>(isum) / 10000.0 : static_cast<double>(isum));
    if (fn == QLatin1String("AVG"))
        return total / static_cast<double>(count);
    if (k == TKind::Int)
        return isum;
    return total;
}

// ---------------------------------------------------------------- grids

void TClientDataSet::EnableControls()
{
    if (FControlsDisabled == 0 || --FControlsDisabled > 0)
        return;
    const bool layout = FPendingLayout, change = FPendingChange;
    FPendingLayout = FPendingChange = false;
    if (layout)
        Notify(TDataEvent::deLayoutChange);
    else if (change)
        Notify(TDataEvent::deDataSetChange);
}

void TClientDataSet::AddObserver(TDataSetObserver *observer)
{
    if (observer && std::find(FObservers.begin(), FObservers.end(), observer) == FObservers.end())
        FObservers.push_back(observer);
}

void TClientDataSet::RemoveObserver(TDataSetObserver *observer)
{
    FObservers.erase(std::remove(FObservers.begin(), FObservers.end(), observer), FObservers.end());
}

void TClientDataSet::Notify(TDataEvent event, int row)
{
    if (FControlsDisabled > 0) {
        (event == TDataEvent::deLayoutChange ? FPendingLayout : FPendingChange) = true;
        return;
    }
    const auto observers = FObservers;
    for (TDataSetObserver *o : observers)
        if (std::find(FObservers.begin(), FObservers.end(), o) != FObservers.end())
            o->DataEvent(event, row);
}

QVariant TClientDataSet::Value(int row, int field) const
{
    if (!Active() || row < 0 || row >= RecordCount() || field < 0 || field >= FieldCount())
        return QVariant();
    const QVariant *r = FState == TDataSetState::dsEdit && row == FCur ? FBuffer.data() : FView[row];
    return readVariant(FFields[field].Def, r[field]);
}

// `row` -1: the current record.
QString TClientDataSet::DisplayText(int row, int field) const
{
    if (field < 0 || field >= FieldCount())
        return QString();
    const QVariant *r = nullptr;
    if (row < 0)
        r = Current();
    else if (Active() && row < RecordCount())
        r = FState == TDataSetState::dsEdit && row == FCur ? FBuffer.data() : FView[row];
    if (!r || !r[field].isValid())
        return QString();
    const TFieldInfo &info = FFields[field];
    const QVariant &v = r[field];
    const TKind k = kindOf(info.Def.DataType);
    if (!info.DisplayFormat.isEmpty()) {
        if (numeric(k))
            return Rtl::FormatFloat(info.DisplayFormat, readFloat(info.Def, v));
        if (k == TKind::Date)
            return Rtl::FormatDateTime(info.DisplayFormat, Rtl::TDateTime(v.toDouble()));
    }
    return readString(info.Def, v);
}

} // namespace Db
