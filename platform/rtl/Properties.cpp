#include "platform/rtl/Properties.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"

#include <QDateTime>
#include <QMetaType>
#include <cmath>
#include <cxxabi.h>
#include <limits>

namespace Rtl {

namespace {

QString typeName(const std::type_info &type)
{
    int status = 0;
    char *demangled = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
    QString name = QString::fromLatin1(status == 0 && demangled ? demangled : type.name());
    std::free(demangled);
    return name;
}

// Case-folded hash of an ASCII name, without building an upper-cased copy.
quint32 foldedHash(QStringView name)
{
    quint32 h = 2166136261u;
    for (QChar c : name) {
        char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            u -= 32;
        h = (h ^ u) * 16777619u;
    }
    return h;
}

quint32 foldedHash(QLatin1StringView name)
{
    quint32 h = 2166136261u;
    for (char ch : name) {
        char16_t u = static_cast<unsigned char>(ch);
        if (u >= u'a' && u <= u'z')
            u -= 32;
        h = (h ^ u) * 16777619u;
    }
    return h;
}

bool sameName(QStringView a, QLatin1StringView b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The QVariant types of the runtime, with the conversions generic code expects of them.
void registerVariantTypes()
{
    static const bool done = [] {
        QMetaType::registerConverter<TDateTime, double>(&TDateTime::Value);
        QMetaType::registerConverter<TDateTime, QDateTime>(&TDateTime::ToQDateTime);
        QMetaType::registerConverter<TDateTime, QString>([](const TDateTime &d) { return DateTimeToStr(d); });
        QMetaType::registerConverter<Currency, double>(&Currency::ToDouble);
        QMetaType::registerConverter<Currency, QString>([](const Currency &c) { return CurrToStr(c); });
        return true;
    }();
    (void)done;
}

QVariant toVariant(TPropKind kind, const TEnumInfo *members, const void *v)
{
    switch (kind) {
    case TPropKind::pkString: return *static_cast<const QString *>(v);
    case TPropKind::pkInteger:
    case TPropKind::pkEnumeration: return *static_cast<const int *>(v);
    case TPropKind::pkInt64: return QVariant(static_cast<qlonglong>(*static_cast<const qint64 *>(v)));
    case TPropKind::pkDouble: return *static_cast<const double *>(v);
    case TPropKind::pkCurrency: return CurrencyVariant(*static_cast<const Currency *>(v));
    case TPropKind::pkDateTime: return DateTimeVariant(*static_cast<const TDateTime *>(v));
    case TPropKind::pkBoolean: return *static_cast<const bool *>(v);
    case TPropKind::pkSet:
        return SetToString(members ? *members : Detail::UnnamedEnum(), *static_cast<const quint64 *>(v), true);
    case TPropKind::pkClass: return QVariant::fromValue(*static_cast<const std::shared_ptr<TPersistent> *>(v));
    }
    return QVariant();
}

enum class TConv { Ok, Fail, Range };

// What a QVariant holds, reduced to the few shapes the conversions care about.
struct TSource {
    enum { Null, Int, Dbl, Bool, Str, Dt, Curr, Obj, Other } Shape = Null;
    qint64 I = 0;
    double D = 0;
    bool B = false;
    QString S;
    TDateTime T;
    Currency C;
    std::shared_ptr<TPersistent> O;
};

TSource classify(const QVariant &v)
{
    TSource s;
    if (!v.isValid() || v.isNull())
        return s;
    const int t = v.typeId();
    if (t == QMetaType::fromType<TDateTime>().id()) {
        s.Shape = TSource::Dt;
        s.T = v.value<TDateTime>();
        return s;
    }
    if (t == QMetaType::fromType<Currency>().id()) {
        s.Shape = TSource::Curr;
        s.C = v.value<Currency>();
        return s;
    }
    if (t == QMetaType::fromType<std::shared_ptr<TPersistent>>().id()) {
        s.Shape = TSource::Obj;
        s.O = v.value<std::shared_ptr<TPersistent>>();
        return s;
    }
    switch (t) {
    case QMetaType::Bool:
        s.Shape = TSource::Bool;
        s.B = v.toBool();
        break;
    case QMetaType::Int:
    case QMetaType::Short:
    case QMetaType::UShort:
    case QMetaType::Char:
    case QMetaType::SChar:
    case QMetaType::UChar:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::LongLong:
        s.Shape = TSource::Int;
        s.I = v.toLongLong();
        break;
    case QMetaType::ULong:
    case QMetaType::ULongLong: {
        const qulonglong u = v.toULongLong();
        if (u > static_cast<qulonglong>(std::numeric_limits<qint64>::max())) {
            s.Shape = TSource::Dbl;
            s.D = static_cast<double>(u);
        } else {
            s.Shape = TSource::Int;
            s.I = static_cast<qint64>(u);
        }
        break;
    }
    case QMetaType::Double:
    case QMetaType::Float:
        s.Shape = TSource::Dbl;
        s.D = v.toDouble();
        break;
    case QMetaType::QString:
        s.Shape = TSource::Str;
        s.S = v.toString();
        break;
    case QMetaType::QChar:
        s.Shape = TSource::Str;
        s.S = QString(v.toChar());
        break;
    case QMetaType::QByteArray:
        s.Shape = TSource::Str;
        s.S = FromWin1252(v.toByteArray());
        break;
    case QMetaType::QDateTime:
        s.Shape = TSource::Dt;
        s.T = TDateTime::FromQDateTime(v.toDateTime());
        break;
    case QMetaType::QDate:
        s.Shape = TSource::Dt;
        s.T = TDateTime::FromQDate(v.toDate());
        break;
    case QMetaType::QTime:
        s.Shape = TSource::Dt;
        s.T = TDateTime::FromQTime(v.toTime());
        break;
    default:
        if (v.canConvert<QString>()) {
            s.Shape = TSource::Str;
            s.S = v.toString();
        } else {
            s.Shape = TSource::Other;
        }
        break;
    }
    return s;
}

bool textToDouble(const QString &text, double &out)
{
    const QString t = Trim(text);
    if (t.isEmpty())
        return false;
    if (TryStrToFloat(t, out))
        return true;
    bool ok = false;
    out = t.toDouble(&ok); // a dot-decimal text from files and services
    return ok;
}

bool textToInt64(const QString &text, qint64 &out)
{
    const QString t = Trim(text);
    if (TryStrToInt64(t, out))
        return true;
    double d;
    if (!textToDouble(t, d) || !std::isfinite(d))
        return false;
    d = std::rint(d);
    if (d < -9.2233720368547758e18 || d >= 9.2233720368547758e18)
        return false;
    out = static_cast<qint64>(d);
    return true;
}

bool textToBool(const QString &text, bool &out)
{
    const QString t = Trim(text);
    if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
        out = true;
        return true;
    }
    if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0) {
        out = false;
        return true;
    }
    qint64 n;
    if (TryStrToInt64(t, n)) {
        out = n != 0;
        return true;
    }
    return false;
}

bool textToDateTime(const QString &text, TDateTime &out)
{
    const QString t = Trim(text);
    if (TryStrToDateTime(t, out))
        return true;
    const QDateTime iso = QDateTime::fromString(t, Qt::ISODateWithMs);
    if (iso.isValid()) {
        out = TDateTime::FromQDateTime(iso);
        return true;
    }
    const QDate isoDate = QDate::fromString(t, Qt::ISODate);
    if (isoDate.isValid()) {
        out = TDateTime::FromQDate(isoDate);
        return true;
    }
    return false;
}

// A number of the source as a 64-bit integer, rounding a floating value as the original runtime does
// (half to even).
TConv toInt64(const TSource &s, qint64 &out)
{
    switch (s.Shape) {
    case TSource::Int: out = s.I; return TConv::Ok;
    case TSource::Bool: out = s.B ? 1 : 0; return TConv::Ok;
    case TSource::Dbl:
    case TSource::Dt:
    case TSource::Curr: {
        const double d = s.Shape == TSource::Dbl ? s.D : s.Shape == TSource::Dt ? s.T.Value() : s.C.ToDouble();
        if (!std::isfinite(d))
            return TConv::Fail;
        const double r = std::rint(d);
        if (r < -9.2233720368547758e18 || r >= 9.2233720368547758e18)
            return TConv::Range;
        out = static_cast<qint64>(r);
        return TConv::Ok;
    }
    case TSource::Str: return textToInt64(s.S, out) ? TConv::Ok : TConv::Fail;
    default: return TConv::Fail;
    }
}

TConv toDouble(const TSource &s, double &out)
{
    switch (s.Shape) {
    case TSource::Int: out = static_cast<double>(s.I); return TConv::Ok;
    case TSource::Bool: out = s.B ? 1 : 0; return TConv::Ok;
    case TSource::Dbl: out = s.D; return TConv::Ok;
    case TSource::Dt: out = s.T.Value(); return TConv::Ok;
    case TSource::Curr: out = s.C.ToDouble(); return TConv::Ok;
    case TSource::Str: return textToDouble(s.S, out) ? TConv::Ok : TConv::Fail;
    default: return TConv::Fail;
    }
}

TConv convert(const QVariant &value, TPropKind kind, const TEnumInfo *members, void *out)
{
    const TSource s = classify(value);
    switch (kind) {
    case TPropKind::pkString: {
        QString &r = *static_cast<QString *>(out);
        switch (s.Shape) {
        case TSource::Null: r.clear(); return TConv::Ok;
        case TSource::Str: r = s.S; return TConv::Ok;
        case TSource::Int: r = QString::number(s.I); return TConv::Ok;
        case TSource::Dbl: r = FloatToStr(s.D); return TConv::Ok;
        case TSource::Bool: r = s.B ? QStringLiteral("True") : QStringLiteral("False"); return TConv::Ok;
        case TSource::Dt: r = DateTimeToStr(s.T); return TConv::Ok;
        case TSource::Curr: r = CurrToStr(s.C); return TConv::Ok;
        default: return TConv::Fail;
        }
    }
    case TPropKind::pkInteger:
    case TPropKind::pkInt64: {
        qint64 v;
        const TConv c = toInt64(s, v);
        if (c != TConv::Ok)
            return c;
        if (kind == TPropKind::pkInt64) {
            *static_cast<qint64 *>(out) = v;
            return TConv::Ok;
        }
        if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max())
            return TConv::Range;
        *static_cast<int *>(out) = static_cast<int>(v);
        return TConv::Ok;
    }
    case TPropKind::pkDouble: return toDouble(s, *static_cast<double *>(out));
    case TPropKind::pkCurrency: {
        if (s.Shape == TSource::Curr) {
            *static_cast<Currency *>(out) = s.C;
            return TConv::Ok;
        }
        if (s.Shape == TSource::Str) {
            Currency c;
            if (TryStrToCurr(Trim(s.S), c)) {
                *static_cast<Currency *>(out) = c;
                return TConv::Ok;
            }
        }
        double d;
        const TConv c = toDouble(s, d);
        if (c != TConv::Ok)
            return c;
        if (!std::isfinite(d) || std::fabs(d) >= 922337203685477.0)
            return TConv::Range;
        *static_cast<Currency *>(out) = Currency(d);
        return TConv::Ok;
    }
    case TPropKind::pkDateTime: {
        TDateTime &r = *static_cast<TDateTime *>(out);
        switch (s.Shape) {
        case TSource::Dt: r = s.T; return TConv::Ok;
        case TSource::Int: r = TDateTime(static_cast<double>(s.I)); return TConv::Ok;
        case TSource::Dbl: r = TDateTime(s.D); return TConv::Ok;
        case TSource::Curr: r = TDateTime(s.C.ToDouble()); return TConv::Ok;
        case TSource::Str: return textToDateTime(s.S, r) ? TConv::Ok : TConv::Fail;
        default: return TConv::Fail;
        }
    }
    case TPropKind::pkBoolean: {
        bool &r = *static_cast<bool *>(out);
        switch (s.Shape) {
        case TSource::Bool: r = s.B; return TConv::Ok;
        case TSource::Int: r = s.I != 0; return TConv::Ok;
        case TSource::Dbl: r = s.D != 0; return TConv::Ok;
        case TSource::Curr: r = s.C.Raw() != 0; return TConv::Ok;
        case TSource::Str: return textToBool(s.S, r) ? TConv::Ok : TConv::Fail;
        default: return TConv::Fail;
        }
    }
    case TPropKind::pkEnumeration: {
        qint64 v = -1;
        if (s.Shape == TSource::Str && members)
            v = members->Value(Trim(s.S));
        if (v < 0) {
            const TConv c = toInt64(s, v);
            if (c != TConv::Ok)
                return c;
        }
        const int count = members ? members->Count : 0;
        if (v < 0 || (count > 0 && v >= count) || v > std::numeric_limits<int>::max())
            return TConv::Range;
        *static_cast<int *>(out) = static_cast<int>(v);
        return TConv::Ok;
    }
    case TPropKind::pkSet: {
        quint64 &r = *static_cast<quint64 *>(out);
        if (s.Shape == TSource::Str)
            return TryStringToSet(members ? *members : Detail::UnnamedEnum(), s.S, r) ? TConv::Ok : TConv::Fail;
        if (s.Shape == TSource::Int && s.I >= 0) {
            r = static_cast<quint64>(s.I);
            return TConv::Ok;
        }
        return TConv::Fail;
    }
    case TPropKind::pkClass: {
        auto &r = *static_cast<std::shared_ptr<TPersistent> *>(out);
        if (s.Shape == TSource::Null) {
            r.reset();
            return TConv::Ok;
        }
        if (s.Shape == TSource::Obj) {
            r = s.O;
            return TConv::Ok;
        }
        return TConv::Fail;
    }
    }
    return TConv::Fail;
}

[[noreturn]] void raiseConversion(TConv c, const TPropInfo &prop, const QVariant &value)
{
    const QString text = value.canConvert<QString>() ? value.toString() : QString::fromLatin1(value.typeName());
    if (c == TConv::Range)
        throw ERangeError(
            QStringLiteral("O valor %1 está fora da faixa da propriedade %2.").arg(text, prop.PropName()));
    throw EConvertError(QStringLiteral("O valor '%1' não pode ser convertido para a propriedade %2 (%3).")
                            .arg(text, prop.PropName(), prop.TypeName()));
}

void checkOwner(const TPersistent &obj, const TPropInfo &prop)
{
    const TClassInfo &ci = ClassOf(obj);
    if (prop.Owner && &ci != prop.Owner && !ci.InheritsFrom(*prop.Owner))
        throw EPropertyError(
            QStringLiteral("A propriedade %1 não pertence à classe %2.").arg(prop.PropName(), ci.ClassName()));
}

void writeStorage(TPersistent &obj, const TPropInfo &prop, const void *value)
{
    if (!prop.Write)
        throw EPropertyError(
            QStringLiteral("A propriedade %1 da classe %2 é somente leitura.").arg(prop.PropName(), obj.ClassName()));
    prop.Write(obj, value);
}

} // namespace

// ---------------------------------------------------------------- values of any kind

void *TPropValue::Ptr(TPropKind kind)
{
    switch (kind) {
    case TPropKind::pkString: return &Str;
    case TPropKind::pkInteger:
    case TPropKind::pkEnumeration: return &Int;
    case TPropKind::pkInt64: return &Int64;
    case TPropKind::pkDouble: return &Dbl;
    case TPropKind::pkCurrency: return &Curr;
    case TPropKind::pkDateTime: return &Dt;
    case TPropKind::pkBoolean: return &Bool;
    case TPropKind::pkSet: return &Bits;
    case TPropKind::pkClass: return &Obj;
    }
    return nullptr;
}

bool TPropValue::Same(TPropKind kind, const TPropValue &o) const
{
    switch (kind) {
    case TPropKind::pkString: return Str == o.Str;
    case TPropKind::pkInteger:
    case TPropKind::pkEnumeration: return Int == o.Int;
    case TPropKind::pkInt64: return Int64 == o.Int64;
    case TPropKind::pkDouble: return Dbl == o.Dbl;
    case TPropKind::pkCurrency: return Curr == o.Curr;
    case TPropKind::pkDateTime: return Dt.Value() == o.Dt.Value();
    case TPropKind::pkBoolean: return Bool == o.Bool;
    case TPropKind::pkSet: return Bits == o.Bits;
    case TPropKind::pkClass: return Obj == o.Obj;
    }
    return false;
}

// ---------------------------------------------------------------- enumerations and sets

QString TEnumInfo::Name(int ordinal) const
{
    if (ordinal >= 0 && ordinal < Count && Names)
        return QString::fromLatin1(Names[ordinal]);
    return QString::number(ordinal);
}

int TEnumInfo::Value(QStringView name) const
{
    for (int i = 0; i < Count; ++i)
        if (sameName(name, QLatin1StringView(Names[i])))
            return i;
    return -1;
}

QString SetToString(const TEnumInfo &members, quint64 bits, bool brackets)
{
    QString out;
    for (int i = 0; i < 64; ++i) {
        if (!(bits & (quint64(1) << i)))
            continue;
        if (!out.isEmpty())
            out += QLatin1Char(',');
        out += members.Name(i);
    }
    return brackets ? QLatin1Char('[') + out + QLatin1Char(']') : out;
}

bool TryStringToSet(const TEnumInfo &members, QStringView text, quint64 &bits)
{
    QStringView t = text.trimmed();
    if (t.startsWith(QLatin1Char('[')))
        t = t.mid(1);
    if (t.endsWith(QLatin1Char(']')))
        t.chop(1);
    quint64 result = 0;
    for (QStringView part : t.split(QLatin1Char(','))) {
        part = part.trimmed();
        if (part.isEmpty())
            continue;
        int ord = members.Value(part);
        if (ord < 0) {
            bool ok = false;
            ord = part.toInt(&ok);
            if (!ok || members.Count > 0)
                return false;
        }
        if (ord < 0 || ord > 63)
            return false;
        result |= quint64(1) << ord;
    }
    bits = result;
    return true;
}

const TEnumInfo &RtlEnumInfo(TFontStyle *)
{
    static const char *const names[] = {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"};
    static const TEnumInfo info{"TFontStyle", names, 4};
    return info;
}

// ---------------------------------------------------------------- descriptors and classes

QString TPropInfo::TypeName() const
{
    switch (Kind) {
    case TPropKind::pkString: return QStringLiteral("string");
    case TPropKind::pkInteger: return QStringLiteral("Integer");
    case TPropKind::pkInt64: return QStringLiteral("Int64");
    case TPropKind::pkDouble: return QStringLiteral("Double");
    case TPropKind::pkCurrency: return QStringLiteral("Currency");
    case TPropKind::pkDateTime: return QStringLiteral("TDateTime");
    case TPropKind::pkBoolean: return QStringLiteral("Boolean");
    case TPropKind::pkEnumeration:
    case TPropKind::pkSet: {
        const char *n = Enum ? Enum().TypeName : "";
        if (!*n)
            return Kind == TPropKind::pkSet ? QStringLiteral("Set") : QStringLiteral("Enumeration");
        return Kind == TPropKind::pkSet ? QStringLiteral("set of ") + QLatin1StringView(n) : QString::fromLatin1(n);
    }
    case TPropKind::pkClass: return PropClass ? PropClass().ClassName() : QStringLiteral("TObject");
    }
    return QString();
}

TClassInfo::TClassInfo(const char *name, const std::type_info &type, const TClassInfo *parent, TFactory factory,
                       std::initializer_list<TPropInfo> properties)
    : TClassInfo(name, type, parent, factory, properties.begin(), properties.size())
{
}

TClassInfo::TClassInfo(const char *name, const std::type_info &type, const TClassInfo *parent, TFactory factory,
                       const TPropInfo *properties, size_t count)
    : FType(&type), FParent(parent), FFactory(factory), FOwn(properties, properties + count)
{
    // RTL_PUBLISHED(UGrade::TGrade, ...) names the class without its namespace.
    FName = QString::fromLatin1(name);
    const qsizetype colon = FName.lastIndexOf(QLatin1Char(':'));
    if (colon >= 0)
        FName = FName.mid(colon + 1).trimmed();

    if (FParent)
        FAll = FParent->FAll;
    for (TPropInfo &p : FOwn) {
        p.Owner = this;
        bool replaced = false;
        for (const TPropInfo *&q : FAll)
            if (sameName(QString::fromLatin1(p.Name), q->NameView())) {
                q = &p;
                replaced = true;
                break;
            }
        if (!replaced)
            FAll.push_back(&p);
    }
    size_t size = 8;
    while (size < FAll.size() * 2)
        size *= 2;
    FIndex.assign(size, nullptr);
    for (const TPropInfo *p : FAll) {
        size_t i = foldedHash(p->NameView()) & (size - 1);
        while (FIndex[i])
            i = (i + 1) & (size - 1);
        FIndex[i] = p;
    }
}

TClassInfo::~TClassInfo() = default;

bool TClassInfo::InheritsFrom(const TClassInfo &other) const
{
    for (const TClassInfo *c = this; c; c = c->FParent)
        if (c == &other)
            return true;
    return false;
}

std::shared_ptr<TPersistent> TClassInfo::Create() const
{
    if (!FFactory)
        throw EPropertyError(QStringLiteral("A classe %1 não pode ser instanciada.").arg(FName));
    return FFactory();
}

const TPropInfo *TClassInfo::FindProperty(QStringView name) const
{
    const size_t mask = FIndex.size() - 1;
    for (size_t i = foldedHash(name) & mask; FIndex[i]; i = (i + 1) & mask)
        if (sameName(name, FIndex[i]->NameView()))
            return FIndex[i];
    return nullptr;
}

const TClassInfo &TPersistent::StaticClass()
{
    static const TClassInfo info("TPersistent", typeid(TPersistent), nullptr, nullptr, {});
    return info;
}

const TClassInfo &TList::StaticClass()
{
    static const TClassInfo info("TList", typeid(TList), &TPersistent::StaticClass(), nullptr, {});
    return info;
}

void TList::RaiseIndex(int index, int count)
{
    throw EInvalidOperation(QStringLiteral("Índice da lista fora dos limites (%1 de %2).").arg(index).arg(count));
}

const TClassInfo &ClassOf(const TPersistent &obj)
{
    const TClassInfo &ci = obj.ClassType();
    if (ci.TypeInfo() != typeid(obj))
        throw EPropertyError(QStringLiteral("A classe %1 não declara suas propriedades publicadas (RTL_CLASS).")
                                 .arg(typeName(typeid(obj))));
    return ci;
}

// ---------------------------------------------------------------- values

QVariant DateTimeVariant(TDateTime value)
{
    registerVariantTypes();
    return QVariant::fromValue(value);
}

QVariant CurrencyVariant(Currency value)
{
    registerVariantTypes();
    return QVariant::fromValue(value);
}

bool IsDateTimeVariant(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<TDateTime>();
}
bool IsCurrencyVariant(const QVariant &value)
{
    return value.metaType() == QMetaType::fromType<Currency>();
}

const TPropInfo *GetPropInfo(const TPersistent &obj, QStringView name)
{
    return ClassOf(obj).FindProperty(name);
}

const std::vector<const TPropInfo *> &GetPropList(const TPersistent &obj)
{
    return ClassOf(obj).Properties();
}

QVariant GetPropValue(const TPersistent &obj, const TPropInfo &prop)
{
    checkOwner(obj, prop);
    TPropValue v;
    prop.Read(obj, v.Ptr(prop.Kind));
    return toVariant(prop.Kind, prop.Enum ? &prop.Enum() : nullptr, v.Ptr(prop.Kind));
}

QVariant GetPropValue(const TPersistent &obj, QStringView name)
{
    return GetPropValue(obj, Detail::RequireProp(obj, name));
}

bool ConvertVariant(const QVariant &value, TPropKind kind, const TEnumInfo *members, void *out)
{
    return convert(value, kind, members, out) == TConv::Ok;
}

void SetPropValue(TPersistent &obj, const TPropInfo &prop, const QVariant &value)
{
    checkOwner(obj, prop);
    if (!prop.Write)
        writeStorage(obj, prop, nullptr); // raises
    TPropValue v;
    const TConv c = convert(value, prop.Kind, prop.Enum ? &prop.Enum() : nullptr, v.Ptr(prop.Kind));
    if (c != TConv::Ok)
        raiseConversion(c, prop, value);
    prop.Write(obj, v.Ptr(prop.Kind));
}

void SetPropValue(TPersistent &obj, QStringView name, const QVariant &value)
{
    SetPropValue(obj, Detail::RequireProp(obj, name), value);
}

bool TrySetPropValue(TPersistent &obj, const TPropInfo &prop, const QVariant &value) noexcept
{
    try {
        if (!prop.Write)
            return false;
        checkOwner(obj, prop);
        TPropValue v;
        if (convert(value, prop.Kind, prop.Enum ? &prop.Enum() : nullptr, v.Ptr(prop.Kind)) != TConv::Ok)
            return false;
        prop.Write(obj, v.Ptr(prop.Kind));
        return true;
    } catch (...) {
        return false;
    }
}

namespace Detail {

const TEnumInfo &UnnamedEnum()
{
    static const TEnumInfo info{"", nullptr, 0};
    return info;
}

void RaiseWrongClass(const TClassInfo &expected, const TPersistent &given)
{
    throw EPropertyError(
        QStringLiteral("Um objeto da classe %1 não é um %2.").arg(given.ClassName(), expected.ClassName()));
}

const TPropInfo &RequireProp(const TPersistent &obj, QStringView name)
{
    if (const TPropInfo *p = GetPropInfo(obj, name))
        return *p;
    throw EPropertyError(
        QStringLiteral("A classe %1 não publica a propriedade %2.").arg(obj.ClassName(), name.toString()));
}

void ReadConverted(const TPersistent &obj, const TPropInfo &prop, TPropKind kind, const TEnumInfo *members, void *value)
{
    const TEnumInfo *own = prop.Enum ? &prop.Enum() : nullptr;
    if (prop.Kind == kind && own == members) {
        checkOwner(obj, prop);
        prop.Read(obj, value);
        return;
    }
    const QVariant v = GetPropValue(obj, prop);
    const TConv c = convert(v, kind, members, value);
    if (c != TConv::Ok)
        raiseConversion(c, prop, v);
}

void WriteConverted(TPersistent &obj, const TPropInfo &prop, TPropKind kind, const TEnumInfo *members,
                    const void *value)
{
    const TEnumInfo *own = prop.Enum ? &prop.Enum() : nullptr;
    checkOwner(obj, prop);
    if (prop.Kind == kind && own == members) {
        writeStorage(obj, prop, value);
        return;
    }
    SetPropValue(obj, prop, toVariant(kind, members, value));
}

} // namespace Detail

} // namespace Rtl
