#include "platform/db/Db.h"
#include "platform/rtl/Win1252.h"

#include <firebird/Interface.h>
#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <cstring>

using namespace Firebird;

namespace Db {

namespace {

IMaster *master()
{
    static IMaster *m = fb_get_master_interface();
    return m;
}

// Reads the status vector into an EDatabaseError with the database's own message.
[[noreturn]] void raise(IStatus *st)
{
    char buf[2048];
    master()->getUtilInterface()->formatStatus(buf, sizeof buf, st);
    const ISC_STATUS *v = st->getErrors();
    qint64 gds = (v && v[0] == isc_arg_gds) ? v[1] : 0;
    int sqlCode = static_cast<int>(isc_sqlcode(v));
    throw EDatabaseError(Rtl::FromWin1252(buf, static_cast<qsizetype>(strlen(buf))), sqlCode, gds);
}

// One status wrapper per call site; checks after each call.
class Status {
public:
    Status() : FStatus(master()->getStatus()), FWrap(FStatus.get()) {}
    CheckStatusWrapper *operator&() { return &FWrap; }
    void check()
    {
        if (FWrap.getState() & IStatus::STATE_ERRORS)
            raise(FStatus.get());
    }
    bool failed() const { return (const_cast<CheckStatusWrapper &>(FWrap).getState() & IStatus::STATE_ERRORS) != 0; }
    void clear() { FWrap.init(); }

private:
    TFbRef<IStatus> FStatus;
    CheckStatusWrapper FWrap;
};

// Ends a transaction; the handle lets it go whatever the server answered. A commit that fails is rolled
// back. False (with the server's error in `st`) when the commit or rollback failed.
bool endTransaction(TFbRef<ITransaction> &tra, bool commit, Status &st)
{
    if (!tra)
        return true;
    if (commit) {
        tra->commit(&st);
        if (!st.failed()) {
            tra.Forget();
            return true;
        }
        Status s2;
        tra->rollback(&s2);
        if (!s2.failed())
            tra.Forget();
        tra.reset();
        return false;
    }
    tra->rollback(&st);
    if (!st.failed())
        tra.Forget();
    tra.reset();
    return !st.failed();
}

constexpr int kIscDateOffset = 15018; // 1858-11-17 .. 1899-12-30
constexpr unsigned kCsWin1252 = 53;
constexpr unsigned kCsOctets = 1;
constexpr unsigned kMaxVarchar = 32765;

ISC_TIMESTAMP toTimestamp(double v)
{
    qint64 ms = static_cast<qint64>(std::llround(v * Rtl::kMSecsPerDay));
    qint64 days = ms / 86400000;
    qint64 rem = ms % 86400000;
    if (rem < 0)
        rem = -rem; // negative dates keep a forward time fraction
    ISC_TIMESTAMP ts;
    ts.timestamp_date = static_cast<ISC_DATE>(days + kIscDateOffset);
    ts.timestamp_time = static_cast<ISC_TIME>(rem * 10);
    return ts;
}

double fromIscDate(ISC_DATE d)
{
    return static_cast<double>(d - kIscDateOffset);
}
double fromIscTime(ISC_TIME t)
{
    return std::round(t / 10.0) / Rtl::kMSecsPerDay;
}

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$');
}

// Where the PSQL of a statement begins: there ":NAME" is a variable of the module, not a parameter.
// 0 for a procedure, trigger, function or package definition (no parameters at all), -1 when the
// statement has no PSQL, 1 for EXECUTE BLOCK (its parameters stand before the AS of its body).
int psqlKind(const QString &sql)
{
    const qsizetype n = sql.size();
    qsizetype i = 0;
    QString words[4];
    int count = 0;
    while (i < n && count < 4) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            i = j < 0 ? n : j + 2;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            const qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            i = j < 0 ? n : j + 1;
            continue;
        }
        if (!c.isLetter())
            break;
        const qsizetype start = i;
        while (i < n && isWordChar(sql[i]))
            ++i;
        words[count] = sql.mid(start, i - start).toUpper();
        // Only statements opening with one of these words can hold PSQL.
        if (count == 0 && words[0] != QLatin1String("CREATE") && words[0] != QLatin1String("ALTER") &&
            words[0] != QLatin1String("RECREATE") && words[0] != QLatin1String("EXECUTE"))
            return -1;
        ++count;
    }
    if (words[0] == QLatin1String("EXECUTE"))
        return words[1] == QLatin1String("BLOCK") ? 1 : -1;
    int k = 1;
    if (words[0] == QLatin1String("CREATE") && words[1] == QLatin1String("OR") && words[2] == QLatin1String("ALTER"))
        k = 3;
    const QString &what = words[k];
    return (what == QLatin1String("PROCEDURE") || what == QLatin1String("TRIGGER") ||
            what == QLatin1String("FUNCTION") || what == QLatin1String("PACKAGE"))
        ? 0
        : -1;
}

// Replaces :NAME by ? outside literals and comments; fills `names` in order of appearance.
QString parseParams(const QString &sql, QStringList &names)
{
    const int psql = psqlKind(sql);
    if (psql == 0)
        return sql;
    QString out;
    out.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (psql == 1 && c.isLetter() && (i == 0 || !isWordChar(sql[i - 1]))) {
            // EXECUTE BLOCK: the body after AS is left to the server as written.
            qsizetype j = i;
            while (j < n && isWordChar(sql[j]))
                ++j;
            if (j - i == 2 && sql.mid(i, 2).compare(QLatin1String("AS"), Qt::CaseInsensitive) == 0) {
                out += sql.mid(i);
                break;
            }
            out += sql.mid(i, j - i);
            i = j - 1;
            continue;
        }
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (sql[j] == c) {
                    if (j + 1 < n && sql[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            out += sql.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            qsizetype j = sql.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
            out += sql.mid(i, j - i);
            i = j - 1;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            qsizetype j = sql.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            out += sql.mid(i, j - i);
            i = j - 1;
        } else if (c == QLatin1Char(':') && i + 1 < n &&
                   (sql[i + 1].isLetterOrNumber() || sql[i + 1] == QLatin1Char('_') ||
                    sql[i + 1] == QLatin1Char('"'))) {
            qsizetype j = i + 1;
            QString name;
            if (sql[j] == QLatin1Char('"')) {
                qsizetype k = sql.indexOf(QLatin1Char('"'), j + 1);
                if (k < 0)
                    k = n;
                name = sql.mid(j + 1, k - j - 1);
                j = k + 1;
            } else {
                while (j < n && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_') || sql[j] == QLatin1Char('$')))
                    ++j;
                name = sql.mid(i + 1, j - i - 1);
            }
            names.append(name);
            out += QLatin1Char('?');
            i = j - 1;
        } else {
            out += c;
        }
    }
    return out;
}

bool p_isBytes(const TParam &p)
{
    return !p.IsNull() && p.DataType() == TFieldType::ftBlob;
}

inline char16_t unit(char c)
{
    return static_cast<unsigned char>(c);
}
inline char16_t unit(char8_t c)
{
    return c;
}
inline char16_t unit(char16_t c)
{
    return c;
}
inline char16_t unit(QChar c)
{
    return c.unicode();
}

// Case-insensitive name comparison; names are nearly always ASCII, compared here without case folding tables.
template <typename Char> int asciiCompare(const Char *a, qsizetype n, const QString &b)
{
    if (n != b.size()) {
        // A multi-byte UTF-8 name may still match: only a pure ASCII one is surely different.
        for (qsizetype i = 0; i < n; ++i)
            if (unit(a[i]) >= 0x80)
                return -1;
        for (QChar c : b)
            if (c.unicode() >= 0x80)
                return -1;
        return 1;
    }
    const QChar *q = b.constData();
    for (qsizetype i = 0; i < n; ++i) {
        char16_t x = unit(a[i]);
        char16_t y = q[i].unicode();
        if (x >= 0x80 || y >= 0x80)
            return -1; // not ASCII: let Qt decide
        if (x >= 'a' && x <= 'z')
            x -= 32;
        if (y >= 'a' && y <= 'z')
            y -= 32;
        if (x != y)
            return 1;
    }
    return 0;
}

// A looked-up name in upper-case ASCII, made once per lookup.
struct TLookupKey {
    char Buf[64];
    qsizetype Len = 0;
    bool Ascii = false;
    explicit TLookupKey(QAnyStringView name)
    {
        Ascii = name.visit([this](auto view) {
            if (view.size() > qsizetype(sizeof Buf))
                return false;
            for (qsizetype i = 0; i < view.size(); ++i) {
                char16_t c = unit(view.data()[i]);
                if (c >= 0x80)
                    return false;
                if (c >= 'a' && c <= 'z')
                    c -= 32;
                Buf[i] = static_cast<char>(c);
            }
            Len = view.size();
            return true;
        });
    }
    bool Matches(const QByteArray &key) const
    {
        return key.size() == Len && memcmp(key.constData(), Buf, static_cast<size_t>(Len)) == 0;
    }
};

bool sameName(QAnyStringView a, const QString &b)
{
    const int r = a.visit([&b](auto view) { return asciiCompare(view.data(), view.size(), b); });
    if (r >= 0)
        return r == 0;
    return QAnyStringView::compare(a, b, Qt::CaseInsensitive) == 0;
}

} // namespace

// ---------------------------------------------------------------- errors

bool EDatabaseError::IsKeyViolation() const
{
    return FGdsCode == isc_unique_key_violation || FGdsCode == isc_no_dup;
}

bool EDatabaseError::IsForeignKeyViolation() const
{
    return FGdsCode == isc_foreign_key;
}

bool EDatabaseError::IsLockConflict() const
{
    return FGdsCode == isc_lock_conflict || FGdsCode == isc_deadlock || FGdsCode == isc_update_conflict;
}

// ---------------------------------------------------------------- row storage

struct TColumn {
    QString Name;
    QByteArray Key; // upper-case ASCII name; empty when not ASCII
    unsigned Type = 0;
    int SubType = 0;
    int Scale = 0;
    unsigned Length = 0;
    unsigned CharSet = 0;
    unsigned Offset = 0;
    unsigned NullOffset = 0;
    TFieldType FieldType = TFieldType::ftUnknown;
};

// The description of a statement's output, made once when the statement is prepared.
struct TRowLayout {
    std::vector<TColumn> Columns;
    QHash<QString, int> Index; // name as described (upper case) -> column
    unsigned RowLength = 0;
    bool HasBlobs = false;

    void Describe(IMessageMetadata *meta)
    {
        Status st;
        const unsigned n = meta->getCount(&st);
        Columns.resize(n);
        for (unsigned i = 0; i < n; ++i) {
            TColumn &c = Columns[i];
            const char *alias = meta->getAlias(&st, i);
            c.Name = QString::fromLatin1(alias && *alias ? alias : meta->getField(&st, i));
            c.Key = TParam::NameKey(c.Name);
            c.Type = meta->getType(&st, i);
            c.SubType = meta->getSubType(&st, i);
            c.Scale = meta->getScale(&st, i);
            c.Length = meta->getLength(&st, i);
            c.CharSet = meta->getCharSet(&st, i);
            c.Offset = meta->getOffset(&st, i);
            c.NullOffset = meta->getNullOffset(&st, i);
            st.check();
            switch (c.Type) {
            case SQL_TEXT:
            case SQL_VARYING: c.FieldType = c.CharSet == kCsOctets ? TFieldType::ftBytes : TFieldType::ftString; break;
            case SQL_SHORT: c.FieldType = c.Scale ? TFieldType::ftFMTBcd : TFieldType::ftSmallint; break;
            case SQL_LONG: c.FieldType = c.Scale ? TFieldType::ftFMTBcd : TFieldType::ftInteger; break;
            case SQL_INT64: c.FieldType = c.Scale ? TFieldType::ftFMTBcd : TFieldType::ftLargeint; break;
            case SQL_FLOAT:
            case SQL_DOUBLE:
            case SQL_D_FLOAT: c.FieldType = TFieldType::ftFloat; break;
            case SQL_TIMESTAMP: c.FieldType = TFieldType::ftDateTime; break;
            case SQL_TYPE_DATE: c.FieldType = TFieldType::ftDate; break;
            case SQL_TYPE_TIME: c.FieldType = TFieldType::ftTime; break;
            case SQL_BLOB: c.FieldType = c.SubType == 1 ? TFieldType::ftMemo : TFieldType::ftBlob; break;
            case SQL_BOOLEAN: c.FieldType = TFieldType::ftBoolean; break;
            default: c.FieldType = TFieldType::ftUnknown; break;
            }
            if (c.Type == SQL_BLOB)
                HasBlobs = true;
            // The first column of a name wins, as in a dataset.
            if (!Index.contains(c.Name.toUpper()))
                Index.insert(c.Name.toUpper(), static_cast<int>(i));
        }
        RowLength = meta->getMessageLength(&st);
        st.check();
    }

    int Find(QAnyStringView name) const
    {
        // Few columns: a scan without allocating beats hashing an upper-cased copy.
        if (Columns.size() <= 24) {
            const TLookupKey key(name);
            for (size_t i = 0; i < Columns.size(); ++i)
                if (key.Ascii && !Columns[i].Key.isEmpty() ? key.Matches(Columns[i].Key)
                                                           : sameName(name, Columns[i].Name))
                    return static_cast<int>(i);
            return -1;
        }
        auto it = Index.constFind(name.toString().toUpper());
        return it == Index.constEnd() ? -1 : it.value();
    }
};

// The rows of a result: the output messages copied one after the other; blob contents kept aside,
// their index stored where the blob id was.
class TRowSet {
public:
    explicit TRowSet(std::shared_ptr<const TRowLayout> layout)
        : Layout(std::move(layout)), Columns(Layout->Columns), RowLength(Layout->RowLength)
    {
    }
    std::shared_ptr<const TRowLayout> Layout;
    const std::vector<TColumn> &Columns;
    const unsigned RowLength;
    std::vector<unsigned char> Data;
    std::vector<QByteArray> Blobs;
    int Count = 0;
    int Current = 0;

    const unsigned char *Row() const { return Data.data() + static_cast<size_t>(Current) * RowLength; }
    bool HasRow() const { return Current >= 0 && Current < Count; }

    unsigned char *AppendRow()
    {
        Data.resize(Data.size() + RowLength);
        ++Count;
        return Data.data() + Data.size() - RowLength;
    }

    // Replaces blob ids of the last row by the index of their content.
    void LoadBlobs(IAttachment *att, ITransaction *tra)
    {
        unsigned char *row = Data.data() + Data.size() - RowLength;
        for (const TColumn &c : Columns) {
            if (c.Type != SQL_BLOB)
                continue;
            if (*reinterpret_cast<const short *>(row + c.NullOffset))
                continue;
            ISC_QUAD id;
            memcpy(&id, row + c.Offset, sizeof id);
            QByteArray content;
            Status st;
            TFbRef<IBlob> blob(att->openBlob(&st, tra, &id, 0, nullptr));
            st.check();
            char buf[32768];
            for (;;) {
                unsigned got = 0;
                const int r = blob->getSegment(&st, sizeof buf, buf, &got);
                if (r == IStatus::RESULT_OK || r == IStatus::RESULT_SEGMENT) {
                    content.append(buf, got);
                    continue;
                }
                if (r == IStatus::RESULT_NO_DATA)
                    break;
                st.check();
                break;
            }
            blob->close(&st);
            st.check();
            blob.Forget();
            const quint64 idx = Blobs.size();
            Blobs.push_back(content);
            memcpy(row + c.Offset, &idx, sizeof idx);
        }
    }

    bool IsNull(int col) const
    {
        if (!HasRow())
            return true;
        return *reinterpret_cast<const short *>(Row() + Columns[col].NullOffset) != 0;
    }

    // The bytes of a text column. Fixed-length columns lose their trailing blanks, as the original's
    // data access did by default.
    QByteArrayView RawTextView(const TColumn &c) const
    {
        const char *p = reinterpret_cast<const char *>(Row() + c.Offset);
        if (c.Type == SQL_VARYING) {
            unsigned short len;
            memcpy(&len, p, 2);
            return QByteArrayView(p + 2, len);
        }
        qsizetype len = static_cast<qsizetype>(c.Length);
        if (c.CharSet != kCsOctets)
            while (len > 0 && p[len - 1] == ' ')
                --len;
        return QByteArrayView(p, len);
    }
    QByteArray RawText(const TColumn &c) const { return RawTextView(c).toByteArray(); }

    // Integer types scaled; the unscaled value and the scale.
    qint64 RawInt(const TColumn &c) const
    {
        const unsigned char *p = Row() + c.Offset;
        switch (c.Type) {
        case SQL_SHORT: {
            qint16 v;
            memcpy(&v, p, 2);
            return v;
        }
        case SQL_LONG: {
            qint32 v;
            memcpy(&v, p, 4);
            return v;
        }
        case SQL_INT64: {
            qint64 v;
            memcpy(&v, p, 8);
            return v;
        }
        default: return 0;
        }
    }
};

// ---------------------------------------------------------------- TField

static double pow10i(int n)
{
    double r = 1;
    for (int i = 0; i < n; ++i)
        r *= 10;
    return r;
}

QString TField::FieldName() const
{
    return FRows->Columns[FIndex].Name;
}
TFieldType TField::DataType() const
{
    return FRows->Columns[FIndex].FieldType;
}
int TField::Size() const
{
    return static_cast<int>(FRows->Columns[FIndex].Length);
}
bool TField::IsNull() const
{
    return FRows->IsNull(FIndex);
}

QVariant TField::AsVariant() const
{
    if (IsNull())
        return QVariant();
    const TColumn &c = FRows->Columns[FIndex];
    const unsigned char *p = FRows->Row() + c.Offset;
    switch (c.Type) {
    case SQL_TEXT:
    case SQL_VARYING: {
        const QByteArrayView raw = FRows->RawTextView(c);
        if (c.CharSet == kCsOctets)
            return raw.toByteArray();
        return Rtl::FromWin1252(raw.data(), raw.size());
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: {
        const qint64 v = FRows->RawInt(c);
        if (c.Scale == 0)
            return c.Type == SQL_INT64 ? QVariant(v) : QVariant(static_cast<int>(v));
        return QVariant(static_cast<double>(v) / pow10i(-c.Scale));
    }
    case SQL_FLOAT: {
        float f;
        memcpy(&f, p, 4);
        return QVariant(static_cast<double>(f));
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double d;
        memcpy(&d, p, 8);
        return QVariant(d);
    }
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME: return QVariant(AsDateTime().ToQDateTime());
    case SQL_BOOLEAN: return QVariant(*p != 0);
    case SQL_BLOB: {
        quint64 idx;
        memcpy(&idx, p, 8);
        const QByteArray &b = FRows->Blobs[idx];
        if (c.SubType == 1)
            return Rtl::FromWin1252(b);
        return b;
    }
    default: return QVariant();
    }
}

QString TField::AsString() const
{
    if (IsNull())
        return QString();
    const TColumn &c = FRows->Columns[FIndex];
    switch (c.Type) {
    case SQL_TEXT:
    case SQL_VARYING: {
        const QByteArrayView raw = FRows->RawTextView(c);
        return Rtl::FromWin1252(raw.data(), raw.size());
    }
    case SQL_BLOB: {
        quint64 idx;
        memcpy(&idx, FRows->Row() + c.Offset, 8);
        return Rtl::FromWin1252(FRows->Blobs[idx]);
    }
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        if (c.Scale == 0)
            return QString::number(FRows->RawInt(c));
        [[fallthrough]];
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return QString::number(AsFloat(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    case SQL_TYPE_DATE: return AsDateTime().ToQDate().toString(QStringLiteral("dd/MM/yyyy"));
    case SQL_TYPE_TIME: return AsDateTime().ToQTime().toString(QStringLiteral("HH:mm:ss"));
    case SQL_TIMESTAMP: {
        const Rtl::TDateTime dt = AsDateTime();
        QString s = dt.ToQDate().toString(QStringLiteral("dd/MM/yyyy"));
        if (dt.TimePart() != 0.0)
            s += QLatin1Char(' ') + dt.ToQTime().toString(QStringLiteral("HH:mm:ss"));
        return s;
    }
    case SQL_BOOLEAN: return AsBoolean() ? QStringLiteral("True") : QStringLiteral("False");
    default: return QString();
    }
}

qint64 TField::AsLargeInt() const
{
    if (IsNull())
        return 0;
    const TColumn &c = FRows->Columns[FIndex];
    switch (c.Type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64:
        if (c.Scale == 0)
            return FRows->RawInt(c);
        return static_cast<qint64>(std::llround(AsFloat()));
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT: return static_cast<qint64>(std::llround(AsFloat()));
    case SQL_BOOLEAN: return AsBoolean() ? 1 : 0;
    default: {
        const QString s = AsString().trimmed();
        bool ok = false;
        const qint64 v = s.toLongLong(&ok);
        if (!ok)
            throw Rtl::EConvertError(QStringLiteral("'%1' não é um valor inteiro válido").arg(s));
        return v;
    }
    }
}

int TField::AsInteger() const
{
    return static_cast<int>(AsLargeInt());
}

double TField::AsFloat() const
{
    if (IsNull())
        return 0.0;
    const TColumn &c = FRows->Columns[FIndex];
    const unsigned char *p = FRows->Row() + c.Offset;
    switch (c.Type) {
    case SQL_SHORT:
    case SQL_LONG:
    case SQL_INT64: return static_cast<double>(FRows->RawInt(c)) / pow10i(-c.Scale);
    case SQL_FLOAT: {
        float f;
        memcpy(&f, p, 4);
        return f;
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double d;
        memcpy(&d, p, 8);
        return d;
    }
    case SQL_TIMESTAMP:
    case SQL_TYPE_DATE:
    case SQL_TYPE_TIME: return AsDateTime().Value();
    case SQL_BOOLEAN: return AsBoolean() ? 1.0 : 0.0;
    default: {
        QString s = AsString().trimmed();
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        bool ok = false;
        const double v = s.toDouble(&ok);
        if (!ok)
            throw Rtl::EConvertError(QStringLiteral("'%1' não é um valor de ponto flutuante válido").arg(AsString()));
        return v;
    }
    }
}

Rtl::Currency TField::AsCurrency() const
{
    if (IsNull())
        return Rtl::Currency();
    const TColumn &c = FRows->Columns[FIndex];
    if ((c.Type == SQL_SHORT || c.Type == SQL_LONG || c.Type == SQL_INT64) && c.Scale >= -4) {
        qint64 v = FRows->RawInt(c);
        for (int s = c.Scale; s < 0; ++s) {
        }
        const int shift = 4 + c.Scale; // 0..4
        for (int i = 0; i < shift; ++i)
            v *= 10;
        return Rtl::Currency::FromRaw(v);
    }
    return Rtl::Currency(AsFloat());
}

Rtl::TDateTime TField::AsDateTime() const
{
    if (IsNull())
        return Rtl::TDateTime(0.0);
    const TColumn &c = FRows->Columns[FIndex];
    const unsigned char *p = FRows->Row() + c.Offset;
    switch (c.Type) {
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP ts;
        memcpy(&ts, p, sizeof ts);
        const double d = fromIscDate(ts.timestamp_date);
        const double t = fromIscTime(ts.timestamp_time);
        return Rtl::TDateTime(d >= 0 ? d + t : d - t);
    }
    case SQL_TYPE_DATE: {
        ISC_DATE d;
        memcpy(&d, p, 4);
        return Rtl::TDateTime(fromIscDate(d));
    }
    case SQL_TYPE_TIME: {
        ISC_TIME t;
        memcpy(&t, p, 4);
        return Rtl::TDateTime(fromIscTime(t));
    }
    case SQL_TEXT:
    case SQL_VARYING: {
        const QString s = AsString().trimmed();
        for (const char *fmt : {"dd/MM/yyyy HH:mm:ss", "dd/MM/yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd"}) {
            const QDateTime dt = QDateTime::fromString(s, QString::fromLatin1(fmt));
            if (dt.isValid())
                return Rtl::TDateTime::FromQDateTime(dt);
        }
        throw Rtl::EConvertError(QStringLiteral("'%1' não é uma data válida").arg(s));
    }
    default: return Rtl::TDateTime(AsFloat());
    }
}

bool TField::AsBoolean() const
{
    if (IsNull())
        return false;
    const TColumn &c = FRows->Columns[FIndex];
    switch (c.Type) {
    case SQL_BOOLEAN: return *(FRows->Row() + c.Offset) != 0;
    case SQL_TEXT:
    case SQL_VARYING: {
        const QString s = AsString().trimmed().toUpper();
        return s == QLatin1String("S") || s == QLatin1String("T") || s == QLatin1String("TRUE") ||
            s == QLatin1String("Y") || s == QLatin1String("1");
    }
    default: return AsLargeInt() != 0;
    }
}

QByteArray TField::AsBytes() const
{
    if (IsNull())
        return QByteArray();
    const TColumn &c = FRows->Columns[FIndex];
    if (c.Type == SQL_BLOB) {
        quint64 idx;
        memcpy(&idx, FRows->Row() + c.Offset, 8);
        return FRows->Blobs[idx];
    }
    if (c.Type == SQL_TEXT || c.Type == SQL_VARYING)
        return FRows->RawText(c);
    return AsString().toUtf8();
}

// ---------------------------------------------------------------- TParam

void TParam::setValue(const QVariant &v)
{
    if (!v.isValid() || v.isNull()) {
        Clear();
        return;
    }
    switch (v.typeId()) {
    case QMetaType::QString: setAsString(v.toString()); break;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UInt: setAsInteger(v.toInt()); break;
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long: setAsLargeInt(v.toLongLong()); break;
    case QMetaType::Double:
    case QMetaType::Float: setAsFloat(v.toDouble()); break;
    case QMetaType::Bool: setAsBoolean(v.toBool()); break;
    case QMetaType::QDate: setAsDate(Rtl::TDateTime::FromQDate(v.toDate())); break;
    case QMetaType::QTime: setAsTime(Rtl::TDateTime::FromQTime(v.toTime())); break;
    case QMetaType::QDateTime: setAsDateTime(Rtl::TDateTime::FromQDateTime(v.toDateTime())); break;
    case QMetaType::QByteArray: setAsBlob(v.toByteArray()); break;
    default: setAsString(v.toString()); break;
    }
}

QVariant TParam::Value() const
{
    if (FIsNull)
        return QVariant();
    switch (FDataType) {
    case TFieldType::ftCurrency: return QVariant(AsCurrency().ToDouble());
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime: return QVariant(Rtl::TDateTime(FValue.toDouble()).ToQDateTime());
    default: return FValue;
    }
}

QString TParam::AsString() const
{
    if (FIsNull)
        return QString();
    if (FDataType == TFieldType::ftCurrency)
        return AsCurrency().ToString().replace(QLatin1Char('.'), QLatin1Char(','));
    if (FDataType == TFieldType::ftFloat)
        return QString::number(FValue.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
    return FValue.toString();
}

qint64 TParam::AsLargeInt() const
{
    if (FIsNull)
        return 0;
    if (FDataType == TFieldType::ftCurrency)
        return AsCurrency().Raw() / 10000;
    return FValue.toLongLong();
}

int TParam::AsInteger() const
{
    return static_cast<int>(AsLargeInt());
}

double TParam::AsFloat() const
{
    if (FIsNull)
        return 0;
    if (FDataType == TFieldType::ftCurrency)
        return AsCurrency().ToDouble();
    if (FDataType == TFieldType::ftString) {
        QString s = FValue.toString().trimmed();
        s.replace(QLatin1Char(','), QLatin1Char('.'));
        return s.toDouble();
    }
    return FValue.toDouble();
}

Rtl::Currency TParam::AsCurrency() const
{
    if (FIsNull)
        return Rtl::Currency();
    if (FDataType == TFieldType::ftCurrency)
        return Rtl::Currency::FromRaw(FValue.toLongLong());
    return Rtl::Currency(AsFloat());
}

Rtl::TDateTime TParam::AsDateTime() const
{
    return Rtl::TDateTime(FIsNull ? 0.0 : FValue.toDouble());
}
bool TParam::AsBoolean() const
{
    return !FIsNull && FValue.toBool();
}

// ---------------------------------------------------------------- TParams

TParam &TParams::ParamByName(QAnyStringView name)
{
    if (TParam *p = FindParam(name))
        return *p;
    throw Rtl::Exception(QStringLiteral("Parâmetro [%1] não encontrado.").arg(name.toString()));
}

TParam *TParams::FindParam(QAnyStringView name)
{
    const TLookupKey key(name);
    for (auto &p : FItems)
        if (key.Ascii && !p->Key().isEmpty() ? key.Matches(p->Key()) : sameName(name, p->Name()))
            return p.get();
    return nullptr;
}

QByteArray TParam::NameKey(const QString &name)
{
    QByteArray key(name.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < name.size(); ++i) {
        char16_t c = name[i].unicode();
        if (c >= 0x80)
            return QByteArray();
        if (c >= 'a' && c <= 'z')
            c -= 32;
        key[i] = static_cast<char>(c);
    }
    return key;
}

TParam &TParams::Add(const QString &name)
{
    FItems.push_back(std::make_unique<TParam>(name));
    return *FItems.back();
}

// ---------------------------------------------------------------- TSQLText

void TSQLText::setText(const QString &text)
{
    QString t = text;
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    FLines = t.split(QLatin1Char('\n'));
    if (!FLines.isEmpty() && FLines.last().isEmpty() && t.endsWith(QLatin1Char('\n')))
        FLines.removeLast();
    FChanged = true;
}

// ---------------------------------------------------------------- TConnection

TConnection::TConnection()
{
    FParams << QStringLiteral("DriverID=FB");
}

TConnection::~TConnection()
{
    try {
        Close();
    } catch (...) {
    }
    // Queries may outlive their connection: they forget it and fail cleanly if used again.
    for (TQuery *q : FQueries)
        q->Detach();
}

QString TConnection::Param(const QString &name) const
{
    const QString prefix = name + QLatin1Char('=');
    for (const QString &line : FParams)
        if (line.startsWith(prefix, Qt::CaseInsensitive))
            return line.mid(prefix.size());
    return QString();
}

void TConnection::setParam(const QString &name, const QString &value)
{
    const QString prefix = name + QLatin1Char('=');
    for (QString &line : FParams)
        if (line.startsWith(prefix, Qt::CaseInsensitive)) {
            line = prefix + value;
            return;
        }
    FParams.append(prefix + value);
}

void TConnection::Open()
{
    if (FAttachment)
        return;
    const QString database = Param(QStringLiteral("Database"));
    if (database.isEmpty())
        throw EDatabaseError(QStringLiteral("O caminho do banco de dados não foi informado."));
    bool ok = false;
    const int dialect = Param(QStringLiteral("SQLDialect")).toInt(&ok);
    FDialect = ok ? dialect : 3;
    QString charset = Param(QStringLiteral("CharacterSet"));
    if (charset.isEmpty())
        charset = QStringLiteral("WIN1252");

    Status st;
    TFbRef<IXpbBuilder> dpb(master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0));
    st.check();
    dpb->insertString(&st, isc_dpb_user_name, Param(QStringLiteral("User_Name")).toUtf8().constData());
    dpb->insertString(&st, isc_dpb_password, Param(QStringLiteral("Password")).toUtf8().constData());
    dpb->insertString(&st, isc_dpb_lc_ctype, charset.toLatin1().constData());
    dpb->insertInt(&st, isc_dpb_sql_dialect, FDialect);
    dpb->insertTag(&st, isc_dpb_utf8_filename);
    st.check();
    TFbRef<IProvider> prov(master()->getDispatcher());
    TFbRef<IAttachment> att(
        prov->attachDatabase(&st, database.toUtf8().constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st)));
    st.check();
    FAttachment = std::move(att);
}

void TConnection::ReleaseStatements()
{
    for (TQuery *q : FQueries)
        q->Unprepare();
}

void TConnection::Close()
{
    if (!FAttachment)
        return;
    ReleaseStatements();
    Status st;
    endTransaction(FTransaction, false, st);
    st.clear();
    FAttachment->detach(&st);
    if (!st.failed())
        FAttachment.Forget();
    FAttachment.reset();
}

TFbRef<ITransaction> TConnection::StartOwnTransaction(bool readOnly) const
{
    if (!FAttachment)
        throw EDatabaseError(QStringLiteral("A conexão com o banco de dados não está aberta."));
    Status st;
    TFbRef<IXpbBuilder> tpb(master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::TPB, nullptr, 0));
    st.check();
    tpb->insertTag(&st, readOnly ? isc_tpb_read : isc_tpb_write);
    switch (FTxOptions.Isolation) {
    case TIsolation::xiReadCommitted:
        tpb->insertTag(&st, isc_tpb_read_committed);
        tpb->insertTag(&st, isc_tpb_rec_version);
        break;
    case TIsolation::xiSnapshot: tpb->insertTag(&st, isc_tpb_concurrency); break;
    case TIsolation::xiSerializable: tpb->insertTag(&st, isc_tpb_consistency); break;
    }
    tpb->insertTag(&st, FTxOptions.Wait ? isc_tpb_wait : isc_tpb_nowait);
    st.check();
    TFbRef<ITransaction> tra(FAttachment->startTransaction(&st, tpb->getBufferLength(&st), tpb->getBuffer(&st)));
    st.check();
    return tra;
}

void TConnection::StartTransaction()
{
    if (FTransaction)
        throw EDatabaseError(QStringLiteral("Já existe uma transação ativa nesta conexão."));
    FTransaction = StartOwnTransaction(false);
}

void TConnection::Commit()
{
    if (!FTransaction)
        return;
    Status st;
    FTransaction->commit(&st);
    st.check(); // a failed commit leaves the transaction open for the caller's rollback
    FTransaction.Forget();
}

void TConnection::Rollback()
{
    if (!FTransaction)
        return;
    // The transaction is gone on the server side whatever the outcome; it is forgotten here too.
    Status st;
    if (!endTransaction(FTransaction, false, st))
        st.check();
}

void TConnection::TransactionEnded()
{
    FTransaction.reset();
}

qint64 TConnection::ExecSQL(const QString &sql)
{
    TQuery q(this);
    q.SQL().setText(sql);
    q.ExecSQL();
    return q.RowsAffected();
}

void TConnection::RegisterQuery(TQuery *q)
{
    FQueries.push_back(q);
}

void TConnection::UnregisterQuery(TQuery *q)
{
    FQueries.erase(std::remove(FQueries.begin(), FQueries.end(), q), FQueries.end());
}

// ---------------------------------------------------------------- TQuery

// The input message of the prepared statement, rebuilt only when the kinds of the bound values change.
struct TQuery::TInputCache {
    TFbRef<IMessageMetadata> Described; // as the statement describes its inputs
    TFbRef<IMessageMetadata> Bound;     // with the types we send
    std::vector<unsigned> Types;        // per position, the type we send (0 = described type)
    std::vector<unsigned> Lengths;
    std::vector<int> Scales;
    std::vector<unsigned> Offsets, NullOffsets;
    std::vector<unsigned> DescribedTypes;
    std::vector<unsigned> DescribedLengths;
    std::vector<unsigned> DescribedCharSets;
    std::vector<int> DescribedSubTypes;
    std::vector<unsigned char> Buffer;
    // Output of the statement, described once.
    TFbRef<IMessageMetadata> Output;
    std::shared_ptr<const TRowLayout> Layout;
    bool HasCursor = false;
    // Scratch space of one execution, kept to avoid allocations.
    std::vector<QByteArray> Texts;
    std::vector<unsigned> NewTypes, NewLengths;
    std::vector<int> NewScales;
    Status St; // reused by every execution
};

TQuery::TQuery(TConnection *connection) : FConnection(connection)
{
    if (FConnection)
        FConnection->RegisterQuery(this);
}

TQuery::~TQuery()
{
    Unprepare();
    if (FConnection)
        FConnection->UnregisterQuery(this);
}

void TQuery::setConnection(TConnection *connection)
{
    if (connection == FConnection)
        return;
    if (FActive)
        throw EDatabaseError(QStringLiteral("Não é possível trocar a conexão de uma consulta aberta."));
    Unprepare();
    if (FConnection)
        FConnection->UnregisterQuery(this);
    FConnection = connection;
    if (FConnection)
        FConnection->RegisterQuery(this);
}

void TQuery::Detach()
{
    Unprepare();
    FConnection = nullptr;
}

namespace {
// Frees a prepared statement on the server; the handle lets it go whatever the answer.
void freeStatement(TFbRef<IStatement> &statement)
{
    if (!statement)
        return;
    Status st;
    statement->free(&st);
    if (!st.failed())
        statement.Forget();
    statement.reset();
}
} // namespace

void TQuery::Unprepare()
{
    Close();
    FInput.reset();
    freeStatement(FStatement);
}

void TQuery::SyncParams()
{
    if (!FSQL.TakeChanged())
        return;
    Unprepare();
    QStringList names;
    FParsedText = parseParams(FSQL.Text(), names);
    TParams old;
    std::swap(old, FParams);
    FParamMap.clear();
    for (const QString &name : names) {
        int idx = -1;
        for (int i = 0; i < FParams.Count(); ++i)
            if (FParams[i].Name().compare(name, Qt::CaseInsensitive) == 0) {
                idx = i;
                break;
            }
        if (idx < 0) {
            TParam &p = FParams.Add(name);
            if (TParam *o = old.FindParam(name)) {
                if (!o->IsNull())
                    p.setValue(o->RawValue()), p.setDataType(o->DataType());
            }
            idx = FParams.Count() - 1;
        }
        FParamMap.push_back(idx);
    }
}

TParams &TQuery::Params()
{
    SyncParams();
    return FParams;
}

void TQuery::Prepare()
{
    SyncParams();
    if (FStatement)
        return;
    if (!FConnection)
        throw Rtl::Exception(QStringLiteral("Objeto de conexão não informado"));
    // The server reads the text up to a NUL: "delete from T\0 where ..." would delete every row.
    if (FParsedText.contains(QChar(0)))
        throw EDatabaseError(QStringLiteral("O comando SQL contém um caractere nulo e não foi executado."));
    if (!FConnection->Connected())
        FConnection->Open();
    const QByteArray text = Rtl::ToWin1252OrThrow(FParsedText);
    TFbRef<ITransaction> own;
    ITransaction *tra = FConnection->Transaction();
    if (!tra) {
        own = FConnection->StartOwnTransaction(true);
        tra = own.get();
    }
    Status st;
    TFbRef<IStatement> statement(FConnection->Attachment()->prepare(
        &st, tra, text.size(), text.constData(), FConnection->Dialect(), IStatement::PREPARE_PREFETCH_METADATA));
    {
        Status st2;
        endTransaction(own, true, st2);
    }
    st.check();
    try {
        FInput = Describe(statement.get());
    } catch (...) {
        freeStatement(statement);
        throw;
    }
    FStatement = std::move(statement);
}

// The statement's inputs and outputs, described completely before the statement is kept, so that a
// failure leaves the query unprepared.
std::unique_ptr<TQuery::TInputCache> TQuery::Describe(IStatement *statement)
{
    Status st;
    const unsigned stmtType = statement->getType(&st);
    st.check();
    // A transaction started by a statement would belong to nobody: the connection opens transactions.
    if (stmtType == isc_info_sql_stmt_start_trans)
        throw EDatabaseError(QStringLiteral("O comando SET TRANSACTION não é aceito: a transação é iniciada pela "
                                            "conexão (StartTransaction)."));
    auto input = std::make_unique<TInputCache>();
    input->Described.reset(statement->getInputMetadata(&st));
    st.check();
    const unsigned n = input->Described->getCount(&st);
    for (unsigned i = 0; i < n; ++i) {
        input->DescribedTypes.push_back(input->Described->getType(&st, i));
        input->DescribedLengths.push_back(input->Described->getLength(&st, i));
        input->DescribedCharSets.push_back(input->Described->getCharSet(&st, i));
        input->DescribedSubTypes.push_back(input->Described->getSubType(&st, i));
    }
    st.check();
    input->Output.reset(statement->getOutputMetadata(&st));
    st.check();
    auto layout = std::make_shared<TRowLayout>();
    layout->Describe(input->Output.get());
    input->Layout = layout;
    input->HasCursor = stmtType == isc_info_sql_stmt_select || stmtType == isc_info_sql_stmt_select_for_upd;
    input->Texts.resize(n);
    input->NewTypes.resize(n);
    input->NewLengths.resize(n);
    input->NewScales.resize(n);
    return input;
}

namespace {
// The type we send for a parameter value, given the type the statement expects.
void chooseType(const TParam &p, unsigned described, unsigned &type, unsigned &length, int &scale,
                const QByteArray &text)
{
    scale = 0;
    if (p.IsNull()) {
        type = SQL_VARYING;
        length = 1;
        if (described == SQL_BLOB) {
            type = SQL_BLOB;
            length = 8;
        }
        return;
    }
    if (described == SQL_BLOB) {
        type = SQL_BLOB;
        length = 8;
        return;
    }
    switch (p.DataType()) {
    case TFieldType::ftSmallint:
    case TFieldType::ftInteger:
    case TFieldType::ftLargeint:
        type = SQL_INT64;
        length = 8;
        break;
    case TFieldType::ftCurrency:
        type = SQL_INT64;
        length = 8;
        scale = -4;
        break;
    case TFieldType::ftFloat:
    case TFieldType::ftFMTBcd:
        type = SQL_DOUBLE;
        length = 8;
        break;
    case TFieldType::ftDate:
    case TFieldType::ftTime:
    case TFieldType::ftDateTime:
        if (described == SQL_TYPE_DATE) {
            type = SQL_TYPE_DATE;
            length = 4;
        } else if (described == SQL_TYPE_TIME) {
            type = SQL_TYPE_TIME;
            length = 4;
        } else {
            type = SQL_TIMESTAMP;
            length = 8;
        }
        break;
    case TFieldType::ftBoolean:
        if (described == SQL_BOOLEAN) {
            type = SQL_BOOLEAN;
            length = 1;
        } else {
            type = SQL_SHORT;
            length = 2;
        }
        break;
    default:
        type = SQL_VARYING;
        length = static_cast<unsigned>(std::max<qsizetype>(text.size(), 1));
        break;
    }
}
} // namespace

void TQuery::EncodeValues()
{
    TInputCache &in = *FInput;
    const unsigned n = static_cast<unsigned>(in.DescribedTypes.size());
    // Text values encoded once; they decide the lengths of the message.
    for (unsigned i = 0; i < n; ++i) {
        QByteArray &text = in.Texts[i];
        text = QByteArray();
        const TParam &p = FParams[FParamMap[i]];
        if (!p.IsNull()) {
            const TFieldType t = p.DataType();
            if (t == TFieldType::ftString || t == TFieldType::ftMemo || t == TFieldType::ftUnknown)
                text = Rtl::ToWin1252OrThrow(p.RawValue().toString());
            else if (t == TFieldType::ftBlob)
                text = p.RawValue().toByteArray();
            else if (in.DescribedTypes[i] == SQL_BLOB)
                text = Rtl::ToWin1252OrThrow(p.AsString());
        }
        chooseType(p, in.DescribedTypes[i], in.NewTypes[i], in.NewLengths[i], in.NewScales[i], text);
        // A VARCHAR message holds 32765 bytes; a longer value would reach the server cut short.
        if (in.NewTypes[i] == SQL_VARYING && in.NewLengths[i] > kMaxVarchar)
            throw EDatabaseError(QStringLiteral("O valor do parâmetro %1 tem %2 bytes e excede o limite de %3 bytes.")
                                     .arg(p.Name())
                                     .arg(in.NewLengths[i])
                                     .arg(kMaxVarchar));
    }
}

void TQuery::LayOutInputMessage()
{
    TInputCache &in = *FInput;
    Status &st = in.St;
    const unsigned n = static_cast<unsigned>(in.DescribedTypes.size());
    std::vector<unsigned> &types = in.NewTypes, &lengths = in.NewLengths;
    std::vector<int> &scales = in.NewScales;
    // Rebuilt only when a type or a text length grew.
    bool rebuild = !in.Bound || types != in.Types || scales != in.Scales;
    if (!rebuild)
        for (unsigned i = 0; i < n; ++i)
            if (lengths[i] > in.Lengths[i]) {
                rebuild = true;
                break;
            }
    if (!rebuild)
        return;
    for (unsigned i = 0; i < n; ++i)
        if (types[i] == SQL_VARYING)
            lengths[i] = std::max(lengths[i], 64u);
    TFbRef<IMetadataBuilder> b(in.Described->getBuilder(&st));
    st.check();
    for (unsigned i = 0; i < n; ++i) {
        b->setType(&st, i, types[i] | 1);
        if (types[i] == SQL_BLOB)
            b->setSubType(&st, i, in.DescribedSubTypes[i]);
        else
            b->setSubType(&st, i, 0);
        b->setLength(&st, i, lengths[i]);
        b->setScale(&st, i, scales[i]);
        if (types[i] == SQL_VARYING)
            b->setCharSet(&st, i, p_isBytes(FParams[FParamMap[i]]) ? kCsOctets : kCsWin1252);
        else if (types[i] == SQL_BLOB)
            b->setCharSet(&st, i, in.DescribedCharSets[i]);
    }
    TFbRef<IMessageMetadata> meta(b->getMetadata(&st));
    st.check();
    std::vector<unsigned> offsets(n), nullOffsets(n);
    for (unsigned i = 0; i < n; ++i) {
        offsets[i] = meta->getOffset(&st, i);
        nullOffsets[i] = meta->getNullOffset(&st, i);
    }
    const unsigned length = meta->getMessageLength(&st);
    st.check();
    in.Bound = std::move(meta);
    in.Types = types;
    in.Lengths = lengths;
    in.Scales = scales;
    in.Offsets = std::move(offsets);
    in.NullOffsets = std::move(nullOffsets);
    in.Buffer.assign(length, 0);
}

void TQuery::FillInputMessage(ITransaction *tra)
{
    TInputCache &in = *FInput;
    Status &st = in.St;
    const unsigned n = static_cast<unsigned>(in.DescribedTypes.size());
    unsigned char *buf = in.Buffer.data();
    for (unsigned i = 0; i < n; ++i) {
        const TParam &p = FParams[FParamMap[i]];
        short *nullFlag = reinterpret_cast<short *>(buf + in.NullOffsets[i]);
        unsigned char *d = buf + in.Offsets[i];
        if (p.IsNull()) {
            *nullFlag = -1;
            continue;
        }
        *nullFlag = 0;
        QByteArray &text = in.Texts[i];
        switch (in.Types[i]) {
        case SQL_VARYING: {
            if (text.isNull())
                text = Rtl::ToWin1252OrThrow(p.AsString());
            const unsigned short len = static_cast<unsigned short>(text.size());
            memcpy(d, &len, 2);
            memcpy(d + 2, text.constData(), len);
            break;
        }
        case SQL_INT64: {
            qint64 v = in.Scales[i] == -4 ? p.AsCurrency().Raw() : p.AsLargeInt();
            memcpy(d, &v, 8);
            break;
        }
        case SQL_DOUBLE: {
            double v = p.AsFloat();
            memcpy(d, &v, 8);
            break;
        }
        case SQL_TIMESTAMP: {
            ISC_TIMESTAMP ts = toTimestamp(p.AsDateTime().Value());
            memcpy(d, &ts, sizeof ts);
            break;
        }
        case SQL_TYPE_DATE: {
            ISC_DATE v = toTimestamp(p.AsDateTime().Value()).timestamp_date;
            memcpy(d, &v, 4);
            break;
        }
        case SQL_TYPE_TIME: {
            ISC_TIME v = toTimestamp(p.AsDateTime().Value()).timestamp_time;
            memcpy(d, &v, 4);
            break;
        }
        case SQL_BOOLEAN: *d = p.AsBoolean() ? 1 : 0; break;
        case SQL_SHORT: {
            qint16 v = p.AsBoolean() ? 1 : 0;
            memcpy(d, &v, 2);
            break;
        }
        case SQL_BLOB: {
            ISC_QUAD id;
            TFbRef<IBlob> blob(FConnection->Attachment()->createBlob(&st, tra, &id, 0, nullptr));
            st.check();
            for (qsizetype pos = 0; pos < text.size();) {
                const unsigned chunk = static_cast<unsigned>(std::min<qsizetype>(text.size() - pos, 32767));
                blob->putSegment(&st, chunk, text.constData() + pos);
                st.check();
                pos += chunk;
            }
            blob->close(&st);
            st.check();
            blob.Forget();
            memcpy(d, &id, sizeof id);
            break;
        }
        }
    }
}

void TQuery::FetchRows(ITransaction *tra, TRowSet *rows)
{
    TInputCache &in = *FInput;
    Status &st = in.St;
    TFbRef<IResultSet> rs(FStatement->openCursor(&st, tra, in.Bound.get(), in.Buffer.data(), in.Output.get(), 0));
    st.check();
    if (rows) {
        const bool hasBlobs = in.Layout->HasBlobs;
        for (;;) {
            unsigned char *row = rows->AppendRow();
            const int r = rs->fetchNext(&st, row);
            if (r != IStatus::RESULT_OK) {
                rows->Data.resize(rows->Data.size() - rows->RowLength);
                --rows->Count;
                st.check();
                break;
            }
            if (hasBlobs)
                rows->LoadBlobs(FConnection->Attachment(), tra);
        }
    }
    rs->close(&st);
    st.check();
    rs.Forget();
}

std::unique_ptr<TRowSet> TQuery::RunStatement(ITransaction *tra, bool wantRows, bool &ended)
{
    TInputCache &in = *FInput;
    Status &st = in.St;
    std::unique_ptr<TRowSet> rows;
    if (!in.Layout->Columns.empty())
        rows = std::make_unique<TRowSet>(in.Layout);
    ended = false;
    if (in.HasCursor) {
        FetchRows(tra, wantRows ? rows.get() : nullptr);
        return rows;
    }
    unsigned char *out = rows ? rows->AppendRow() : nullptr;
    ITransaction *after =
        FStatement->execute(&st, tra, in.Bound.get(), in.Buffer.data(), rows ? in.Output.get() : nullptr, out);
    st.check();
    // COMMIT or ROLLBACK without RETAIN: the transaction is over and its handle left to us to let go.
    ended = after == nullptr;
    if (out)
        rows->LoadBlobs(FConnection->Attachment(), tra);
    FRowsAffected = -1; // asked of the statement only when wanted
    return rows;
}

void TQuery::Execute(bool wantRows)
{
    Prepare();
    Close();
    FRowsAffected = 0;
    FInput->St.clear();
    EncodeValues();
    LayOutInputMessage();

    TFbRef<ITransaction> own;
    ITransaction *tra = FConnection->Transaction();
    if (!tra) {
        own = FConnection->StartOwnTransaction(false);
        tra = own.get();
    }
    std::unique_ptr<TRowSet> rows;
    bool ended = false;
    try {
        FillInputMessage(tra);
        rows = RunStatement(tra, wantRows, ended);
    } catch (...) {
        Status st;
        endTransaction(own, false, st);
        throw;
    }
    if (ended) {
        if (own)
            own.reset();
        else
            FConnection->TransactionEnded();
    } else if (own) {
        Status st;
        if (!endTransaction(own, true, st))
            st.check();
    }
    if (rows) {
        FRows = std::move(rows);
        FRow = 0;
        FRows->Current = 0;
        FActive = true;
    }
}

qint64 TQuery::RowsAffected() const
{
    if (FRowsAffected < 0 && FStatement) {
        Status st;
        FRowsAffected = static_cast<qint64>(FStatement->getAffectedRecords(&st));
        if (st.failed())
            FRowsAffected = 0;
    }
    return FRowsAffected < 0 ? 0 : FRowsAffected;
}

void TQuery::Open()
{
    // A statement that returns no rows is refused before it runs: an error must not leave its changes behind.
    Prepare();
    if (FInput->Layout->Columns.empty()) {
        Close();
        throw EDatabaseError(QStringLiteral("O comando não retornou um conjunto de registros."));
    }
    Execute(true);
}

void TQuery::ExecSQL()
{
    Execute(false);
}

void TQuery::Close()
{
    FActive = false;
    FRows.reset();
    FRow = 0;
}

bool TQuery::IsEmpty() const
{
    return !FActive || !FRows || FRows->Count == 0;
}
bool TQuery::Eof() const
{
    return !FActive || !FRows || FRow >= FRows->Count;
}
bool TQuery::Bof() const
{
    return !FActive || FRow <= 0;
}

void TQuery::CheckActive() const
{
    if (!FActive)
        throw EDatabaseError(QStringLiteral("Operação não permitida com o conjunto de dados fechado."));
}

void TQuery::First()
{
    CheckActive();
    FRow = 0;
    FRows->Current = 0;
}
void TQuery::Next()
{
    CheckActive();
    if (FRow < FRows->Count)
        ++FRow;
    FRows->Current = FRow;
}
void TQuery::Prior()
{
    CheckActive();
    if (FRow > 0)
        --FRow;
    FRows->Current = FRow;
}
void TQuery::Last()
{
    CheckActive();
    FRow = std::max(FRows->Count - 1, 0);
    FRows->Current = FRow;
}
int TQuery::RecordCount() const
{
    return FActive && FRows ? FRows->Count : 0;
}

int TQuery::FieldCount() const
{
    return FRows ? static_cast<int>(FRows->Columns.size()) : 0;
}

TField TQuery::Fields(int i) const
{
    CheckActive();
    if (i < 0 || i >= FieldCount())
        throw Rtl::EInvalidOperation(QStringLiteral("Índice de campo fora dos limites: %1").arg(i));
    return TField(FRows.get(), i);
}

std::optional<TField> TQuery::FindField(QAnyStringView name) const
{
    if (!FRows)
        return std::nullopt;
    const int i = FRows->Layout->Find(name);
    if (i < 0)
        return std::nullopt;
    return TField(FRows.get(), i);
}

TField TQuery::FieldByName(QAnyStringView name) const
{
    if (auto f = FindField(name))
        return *f;
    throw Rtl::Exception(QStringLiteral("Campo '%1' não encontrado.").arg(name.toString()));
}

// ---------------------------------------------------------------- TStoredProc

TStoredProc::TStoredProc(TConnection *connection) : FConnection(connection)
{
}
TStoredProc::~TStoredProc() = default;

void TStoredProc::setStoredProcName(const QString &name)
{
    if (name.compare(FName, Qt::CaseInsensitive) != 0) {
        FName = name;
        FPrepared = false;
        FParams.Clear();
        FQuery.reset();
    }
}

TParams &TStoredProc::Params()
{
    if (!FPrepared && !FName.isEmpty())
        Prepare();
    return FParams;
}

void TStoredProc::Prepare()
{
    if (FPrepared)
        return;
    if (!IsIdentifier(FName))
        throw Rtl::Exception(QStringLiteral("Nome de procedimento inválido: \"%1\".").arg(FName));
    TQuery q(FConnection);
    q.SQL().setText(QStringLiteral(
        "select trim(RDB$PARAMETER_NAME) as NOME, RDB$PARAMETER_TYPE as TIPO from RDB$PROCEDURE_PARAMETERS "
        "where RDB$PROCEDURE_NAME = :NOME order by RDB$PARAMETER_TYPE, RDB$PARAMETER_NUMBER"));
    q.ParamByName(QStringLiteral("NOME")).setAsString(FName.toUpper());
    q.Open();
    FInputs.clear();
    FOutputs.clear();
    TParams fresh;
    for (; !q.Eof(); q.Next()) {
        const QString n = q.FieldByName(QStringLiteral("NOME")).AsString();
        (q.FieldByName(QStringLiteral("TIPO")).AsInteger() == 0 ? FInputs : FOutputs).append(n);
        TParam &p = fresh.Add(n);
        if (TParam *old = FParams.FindParam(n); old && !old->IsNull()) {
            p.setValue(old->RawValue());
            p.setDataType(old->DataType());
        }
    }
    q.Close();
    FParams = std::move(fresh);
    QStringList marks;
    for (const QString &in : FInputs)
        marks << QLatin1Char(':') + in;
    FQuery = std::make_unique<TQuery>(FConnection);
    FQuery->SQL().setText(
        QStringLiteral("execute procedure %1%2")
            .arg(FName.toUpper(),
                 marks.isEmpty() ? QString() : QLatin1Char('(') + marks.join(QLatin1String(", ")) + QLatin1Char(')')));
    FPrepared = true;
}

void TStoredProc::ExecProc()
{
    Prepare();
    for (const QString &in : FInputs) {
        TParam &src = FParams.ParamByName(in);
        TParam &dst = FQuery->ParamByName(in);
        if (src.IsNull())
            dst.Clear();
        else {
            dst.setValue(src.RawValue());
            dst.setDataType(src.DataType());
        }
    }
    FQuery->ExecSQL();
    for (const QString &out : FOutputs) {
        TParam &p = FParams.ParamByName(out);
        const TField f = FQuery->FieldByName(out);
        if (f.IsNull())
            p.Clear();
        else {
            p.setValue(f.AsVariant());
            if (f.DataType() == TFieldType::ftDateTime || f.DataType() == TFieldType::ftDate ||
                f.DataType() == TFieldType::ftTime)
                p.setAsDateTime(f.AsDateTime());
        }
    }
    FQuery->Close();
}

// ---------------------------------------------------------------- database and script helpers

void CreateDatabase(const QString &path, const TCreateOptions &o)
{
    Status st;
    TFbRef<IXpbBuilder> dpb(master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0));
    st.check();
    dpb->insertString(&st, isc_dpb_user_name, o.User.toUtf8().constData());
    if (!o.Password.isEmpty())
        dpb->insertString(&st, isc_dpb_password, o.Password.toUtf8().constData());
    dpb->insertInt(&st, isc_dpb_sql_dialect, o.Dialect);
    dpb->insertString(&st, isc_dpb_set_db_charset, o.CharacterSet.toLatin1().constData());
    dpb->insertString(&st, isc_dpb_lc_ctype, o.CharacterSet.toLatin1().constData());
    dpb->insertInt(&st, isc_dpb_page_size, o.PageSize);
    dpb->insertInt(&st, isc_dpb_force_write, 0);
    dpb->insertTag(&st, isc_dpb_utf8_filename);
    st.check();
    TFbRef<IProvider> prov(master()->getDispatcher());
    TFbRef<IAttachment> att(
        prov->createDatabase(&st, path.toUtf8().constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st)));
    st.check();
    att->detach(&st);
    st.check();
    att.Forget();
}

void DropDatabase(const QString &path, const QString &user, const QString &password)
{
    Status st;
    TFbRef<IXpbBuilder> dpb(master()->getUtilInterface()->getXpbBuilder(&st, IXpbBuilder::DPB, nullptr, 0));
    st.check();
    dpb->insertString(&st, isc_dpb_user_name, user.toUtf8().constData());
    dpb->insertString(&st, isc_dpb_password, password.toUtf8().constData());
    dpb->insertTag(&st, isc_dpb_utf8_filename);
    st.check();
    TFbRef<IProvider> prov(master()->getDispatcher());
    TFbRef<IAttachment> att(
        prov->attachDatabase(&st, path.toUtf8().constData(), dpb->getBufferLength(&st), dpb->getBuffer(&st)));
    st.check();
    att->dropDatabase(&st);
    if (st.failed()) {
        Status s2;
        att->detach(&s2);
        if (!s2.failed())
            att.Forget();
        st.check();
    }
    att.Forget();
}

namespace {
// Splits a script into statements; handles SET TERM, quotes and comments.
QStringList splitScript(const QString &script)
{
    QStringList out;
    QString term = QStringLiteral(";");
    QString cur;
    const qsizetype n = script.size();
    qsizetype i = 0;
    auto flush = [&]() {
        const QString s = cur.trimmed();
        if (!s.isEmpty())
            out << s;
        cur.clear();
    };
    while (i < n) {
        const QChar c = script[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = i + 1;
            while (j < n) {
                if (script[j] == c) {
                    if (j + 1 < n && script[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            cur += script.mid(i, j - i + 1);
            i = j + 1;
            continue;
        }
        if (c == QLatin1Char('-') && i + 1 < n && script[i + 1] == QLatin1Char('-')) {
            qsizetype j = script.indexOf(QLatin1Char('\n'), i);
            if (j < 0)
                j = n;
            i = j;
            continue;
        }
        if (c == QLatin1Char('/') && i + 1 < n && script[i + 1] == QLatin1Char('*')) {
            qsizetype j = script.indexOf(QLatin1String("*/"), i + 2);
            j = j < 0 ? n : j + 2;
            cur += script.mid(i, j - i);
            i = j;
            continue;
        }
        if (script.mid(i, term.size()) == term) {
            QString s = cur.trimmed();
            // Comments before SET TERM belong to no statement.
            static const QRegularExpression leadingComments(QStringLiteral("^(\\s*/\\*.*?\\*/)+\\s*"),
                                                            QRegularExpression::DotMatchesEverythingOption);
            s.remove(leadingComments);
            static const QRegularExpression setTerm(QStringLiteral("^SET\\s+TERM\\s+(\\S+)\\s*$"),
                                                    QRegularExpression::CaseInsensitiveOption);
            const auto m = setTerm.match(s);
            i += term.size();
            if (m.hasMatch()) {
                term = m.captured(1);
                cur.clear();
            } else {
                flush();
            }
            continue;
        }
        cur += c;
        ++i;
    }
    flush();
    return out;
}
} // namespace

namespace {
// The statement without its comments (quoted texts kept), for recognising what it is.
QString withoutComments(const QString &stmt)
{
    QString out;
    const qsizetype n = stmt.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = stmt[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            qsizetype j = stmt.indexOf(c, i + 1);
            j = j < 0 ? n - 1 : j;
            out += stmt.mid(i, j - i + 1);
            i = j;
        } else if (c == QLatin1Char('-') && i + 1 < n && stmt[i + 1] == QLatin1Char('-')) {
            const qsizetype j = stmt.indexOf(QLatin1Char('\n'), i);
            i = j < 0 ? n : j;
            out += QLatin1Char(' ');
        } else if (c == QLatin1Char('/') && i + 1 < n && stmt[i + 1] == QLatin1Char('*')) {
            const qsizetype j = stmt.indexOf(QLatin1String("*/"), i + 2);
            i = j < 0 ? n : j + 1;
            out += QLatin1Char(' ');
        } else {
            out += c;
        }
    }
    return out;
}
} // namespace

void ExecuteScript(TConnection &connection, const QString &script)
{
    static const QRegularExpression endsTransaction(QStringLiteral("^(COMMIT|ROLLBACK)( WORK)?$"));
    for (const QString &stmt : splitScript(script)) {
        const QString upper = withoutComments(stmt).toUpper().simplified();
        // Each statement commits as it runs: COMMIT and ROLLBACK have nothing left to end. A chunk of
        // comments only is not a statement.
        if (upper.isEmpty() || upper.startsWith(QLatin1String("SET SQL DIALECT")) ||
            endsTransaction.match(upper).hasMatch() || upper.startsWith(QLatin1String("SET NAMES")))
            continue;
        try {
            connection.ExecSQL(stmt);
        } catch (const EDatabaseError &e) {
            throw EDatabaseError(e.Message() + QStringLiteral("\nComando:\n") + stmt, e.SqlCode(), e.GdsCode());
        }
    }
}

qint64 GenId(TConnection &connection, const QString &generator, qint64 increment)
{
    if (!IsIdentifier(generator))
        throw Rtl::Exception(QStringLiteral("Nome de gerador inválido: \"%1\".").arg(generator));
    TQuery q(&connection);
    q.SQL().setText(QStringLiteral("select gen_id(%1, %2) as VALOR from RDB$DATABASE").arg(generator).arg(increment));
    q.Open();
    return q.FieldByName(QStringLiteral("VALOR")).AsLargeInt();
}

bool IsIdentifier(const QString &name)
{
    if (name.isEmpty() || name.size() > 63)
        return false;
    if (!(name[0].isLetter() && name[0].unicode() < 128))
        return false;
    for (QChar c : name)
        if (!((c.unicode() < 128 && c.isLetterOrNumber()) || c == QLatin1Char('_') || c == QLatin1Char('$')))
            return false;
    return true;
}

QString CheckedIdentifier(const QString &name, const QString &what)
{
    const QString trimmed = name.trimmed();
    if (!IsIdentifier(trimmed))
        throw Rtl::Exception(QStringLiteral("Nome de %1 inválido: \"%2\".").arg(what, name));
    return trimmed;
}

TConnection &CheckedConnection(TConnection *connection)
{
    if (!connection)
        throw Rtl::Exception(QStringLiteral("Objeto de conexão não informado"));
    return *connection;
}

QString QuoteLiteral(const QString &value)
{
    QString s = value;
    s.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + s + QLatin1Char('\'');
}

} // namespace Db
