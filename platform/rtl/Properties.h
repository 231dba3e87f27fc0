#pragma once
// Published properties of record objects. Each record class describes its properties once, in a table
// next to the class; generic code (data access, object copies, the synchronizer) lists, reads and
// writes them by name through that table.
//
// Declaring a record:
//
//   // UGrade.h
//   class TGrade : public Rtl::TPersistent {
//       RTL_CLASS(TGrade, Rtl::TPersistent)
//   public:
//       RTL_PROPERTY(QString, Codigo)           // field FCodigo, Codigo(), setCodigo()
//       RTL_PROPERTY(int, Ordem, 1)             // a new record starts with Ordem 1
//       RTL_PROPERTY_SETTER(QString, Sigla)     // field and getter; setSigla() written in the source
//       RTL_OWNED(UCor::TCor, Cor)              // an object the record owns: copies of the record copy it
//       Rtl::TDateTime Version() const;         // hand-written getter without setter: read-only
//   };
//   class TColGrade : public Rtl::TObjectList<TGrade> {
//       RTL_CLASS(TColGrade, Rtl::TObjectList<TGrade>)
//   };
//
//   // UGrade.cpp
//   RTL_PUBLISHED(TGrade, Codigo, Ordem, Sigla, Cor, Version)
//   RTL_PUBLISHED(TColGrade)
//
// RTL_PUBLISHED lists the properties in declaration order; each name needs a const getter Name() and,
// unless read-only, a setter setName() taking the getter's type. The kind follows the getter's type:
// QString, int, qint64, double, Rtl::Currency, Rtl::TDateTime, bool, an enumeration, Rtl::TSet<E>, or
// std::shared_ptr<T> of a TPersistent class. Enumerations name their members once with RTL_ENUM next to
// the enum. A class whose new instances start with values other than zero/empty (initial values, a
// constructor) may add a constructor from Rtl::TBlank: blank instances made by generic code
// (TClassInfo::Create) then use it.
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include <QLatin1StringView>
#include <QString>
#include <QStringView>
#include <QVariant>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

namespace Rtl {

class TPersistent;
class TClassInfo;
class TList;

// A property name that the class does not publish, a read-only property written, a class without its
// property table.
class EPropertyError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("EPropertyError"); }
};

// A value outside the range of the type that should hold it.
class ERangeError : public Exception {
public:
    using Exception::Exception;
    QString ClassName() const override { return QStringLiteral("ERangeError"); }
};

// The kind of a property, and how its value travels through TPropInfo::Read/Write (the C++ type the
// void pointer points at): pkString QString, pkInteger int, pkInt64 qint64, pkDouble double,
// pkCurrency Currency, pkDateTime TDateTime, pkBoolean bool, pkEnumeration int (the ordinal),
// pkSet quint64 (bit n = member n), pkClass std::shared_ptr<TPersistent>.
enum class TPropKind {
    pkString,
    pkInteger,
    pkInt64,
    pkDouble,
    pkCurrency,
    pkDateTime,
    pkBoolean,
    pkEnumeration,
    pkSet,
    pkClass
};

// Member names of an enumeration, by ordinal.
struct TEnumInfo {
    const char *TypeName;
    const char *const *Names;
    int Count;
    // The member's name; the ordinal as text when the enumeration has no names for it.
    QString Name(int ordinal) const;
    // Ordinal of the member with this name (ignoring case), -1 when none.
    int Value(QStringView name) const;
};

// A set of members of an enumeration (ordinals 0..63).
template <typename E> class TSet {
    static_assert(std::is_enum_v<E>, "TSet holds members of an enumeration");

public:
    constexpr TSet() = default;
    constexpr TSet(std::initializer_list<E> members)
    {
        for (E e : members)
            Include(e);
    }
    static constexpr TSet FromBits(quint64 bits)
    {
        TSet s;
        s.FBits = bits;
        return s;
    }
    constexpr quint64 Bits() const { return FBits; }
    constexpr bool Contains(E e) const { return (FBits & bit(e)) != 0; }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr TSet &Include(E e)
    {
        FBits |= bit(e);
        return *this;
    }
    constexpr TSet &Exclude(E e)
    {
        FBits &= ~bit(e);
        return *this;
    }
    constexpr TSet operator+(TSet o) const { return FromBits(FBits | o.FBits); }
    constexpr TSet operator-(TSet o) const { return FromBits(FBits & ~o.FBits); }
    constexpr TSet operator*(TSet o) const { return FromBits(FBits & o.FBits); }
    constexpr bool operator==(const TSet &) const = default;

private:
    static constexpr quint64 bit(E e) { return quint64(1) << static_cast<unsigned>(e); }
    quint64 FBits = 0;
};

// One published property: name, kind, and access to its value in an object of the owning class (or a
// class derived from it).
struct TPropInfo {
    const char *Name = nullptr; // as declared, ASCII
    TPropKind Kind = TPropKind::pkString;
    const TEnumInfo &(*Enum)() = nullptr;       // enumeration and set: their members
    const TClassInfo &(*PropClass)() = nullptr; // class kind: class of the referenced objects
    void (*Read)(const TPersistent &obj, void *value) = nullptr;
    void (*Write)(TPersistent &obj, const void *value) = nullptr; // null: read-only
    const TClassInfo *Owner = nullptr;                            // the class that publishes it

    QLatin1StringView NameView() const { return QLatin1StringView(Name); }
    QString PropName() const { return QString::fromLatin1(Name); }
    bool Writable() const { return Write != nullptr; }
    // The declared type's name: "string", "Integer", "Int64", "Double", "Currency", "TDateTime",
    // "Boolean", the enumeration's or the set's member type name, the referenced class's name.
    QString TypeName() const;
};

// Room for a value of any kind, for generic code that moves values between objects without QVariant.
struct TPropValue {
    QString Str;
    int Int = 0; // pkInteger and pkEnumeration
    qint64 Int64 = 0;
    double Dbl = 0;
    Currency Curr;
    TDateTime Dt;
    bool Bool = false;
    quint64 Bits = 0;
    std::shared_ptr<TPersistent> Obj;

    // Where a value of that kind goes (see TPropKind).
    void *Ptr(TPropKind kind);
    const void *Ptr(TPropKind kind) const { return const_cast<TPropValue *>(this)->Ptr(kind); }
    // The two values of that kind are equal (objects: the same object).
    bool Same(TPropKind kind, const TPropValue &other) const;
};

// The run-time description of a class: its name, its parent, how to make a blank instance, and its
// published properties.
class TClassInfo {
public:
    using TFactory = std::shared_ptr<TPersistent> (*)();

    TClassInfo(const char *name, const std::type_info &type, const TClassInfo *parent, TFactory factory,
               std::initializer_list<TPropInfo> properties);
    TClassInfo(const char *name, const std::type_info &type, const TClassInfo *parent, TFactory factory,
               const TPropInfo *properties, size_t count);
    ~TClassInfo();
    TClassInfo(const TClassInfo &) = delete;
    TClassInfo &operator=(const TClassInfo &) = delete;

    const QString &ClassName() const { return FName; }
    const TClassInfo *Parent() const { return FParent; }
    const std::type_info &TypeInfo() const { return *FType; }
    bool InheritsFrom(const TClassInfo &other) const;

    // A new instance with every field blank; raises EPropertyError for an abstract class.
    std::shared_ptr<TPersistent> Create() const;
    bool CanCreate() const { return FFactory != nullptr; }

    // Every published property, in declaration order, those of the base classes first. A property the
    // class publishes again keeps its base's place.
    const std::vector<const TPropInfo *> &Properties() const { return FAll; }
    // Case-insensitive; null when the class publishes no property of that name.
    const TPropInfo *FindProperty(QStringView name) const;

private:
    QString FName;
    const std::type_info *FType;
    const TClassInfo *FParent;
    TFactory FFactory;
    std::vector<TPropInfo> FOwn;
    std::vector<const TPropInfo *> FAll;
    std::vector<const TPropInfo *> FIndex; // open-addressing table keyed by the folded name's hash
};

// An object a record owns (RTL_OWNED): a copy of the record gets its own copy of the object, so that
// changing one record's object never changes another's. The object's type may be incomplete where the
// record is declared; the record's copy operations are then defined where it is complete.
template <typename T> class TOwned {
public:
    TOwned() = default;
    TOwned(std::shared_ptr<T> p) : FObj(std::move(p)) {}
    TOwned(const TOwned &o) : FObj(o.FObj ? std::make_shared<T>(*o.FObj) : nullptr) {}
    TOwned(TOwned &&) noexcept = default;
    TOwned &operator=(const TOwned &o)
    {
        if (this != &o)
            FObj = o.FObj ? std::make_shared<T>(*o.FObj) : nullptr;
        return *this;
    }
    TOwned &operator=(TOwned &&) noexcept = default;
    TOwned &operator=(std::shared_ptr<T> p)
    {
        FObj = std::move(p);
        return *this;
    }
    const std::shared_ptr<T> &get() const { return FObj; }

private:
    std::shared_ptr<T> FObj;
};

// Marks the constructor generic code uses to make a blank instance.
struct TBlank {
    explicit constexpr TBlank() = default;
};

// Root of every class with published properties (records and their lists).
class TPersistent {
public:
    virtual ~TPersistent() = default;
    static const TClassInfo &StaticClass();
    virtual const TClassInfo &ClassType() const { return StaticClass(); }
    QString ClassName() const { return ClassType().ClassName(); }
    // A list of objects answers itself; other objects null.
    virtual TList *AsList() { return nullptr; }
    virtual const TList *AsList() const { return nullptr; }

protected:
    TPersistent() = default;
    TPersistent(const TPersistent &) = default;
    TPersistent &operator=(const TPersistent &) = default;
};

// The class description of an object, checked against its dynamic type (raises EPropertyError when the
// object's class does not declare RTL_CLASS).
const TClassInfo &ClassOf(const TPersistent &obj);

// ---- reading and writing through the table ----

// Null when the object's class publishes no property of that name (case-insensitive).
const TPropInfo *GetPropInfo(const TPersistent &obj, QStringView name);
// The object's properties in declaration order, base classes first.
const std::vector<const TPropInfo *> &GetPropList(const TPersistent &obj);

// The value as a QVariant: QString, int, qlonglong, double, bool, the ordinal (int) of an enumeration,
// the member names of a set ("[fsBold,fsItalic]"), Rtl::Currency, Rtl::TDateTime (convertible to double,
// QDateTime and QString) and std::shared_ptr<TPersistent>.
QVariant GetPropValue(const TPersistent &obj, const TPropInfo &prop);
QVariant GetPropValue(const TPersistent &obj, QStringView name); // raises EPropertyError when absent

// Converts the value to the property's type and writes it. Raises EConvertError when the value cannot
// be converted, ERangeError when it does not fit, EPropertyError for an absent or read-only property;
// errors of the setter pass.
void SetPropValue(TPersistent &obj, const TPropInfo &prop, const QVariant &value);
void SetPropValue(TPersistent &obj, QStringView name, const QVariant &value);
// As SetPropValue, but false instead of any error; the property is then unchanged.
bool TrySetPropValue(TPersistent &obj, const TPropInfo &prop, const QVariant &value) noexcept;

// Converts a value to the storage type of a kind (see TPropKind); false when it cannot.
bool ConvertVariant(const QVariant &value, TPropKind kind, const TEnumInfo *members, void *out);

// Members of a set as "[a,b]" (without brackets when asked) and back (with or without brackets).
QString SetToString(const TEnumInfo &members, quint64 bits, bool brackets = true);
bool TryStringToSet(const TEnumInfo &members, QStringView text, quint64 &bits);

// QVariants of the runtime's own types.
QVariant DateTimeVariant(TDateTime value);
QVariant CurrencyVariant(Currency value);
bool IsDateTimeVariant(const QVariant &value);
bool IsCurrencyVariant(const QVariant &value);

namespace Detail {

template <typename T> struct TKindOf {
    static_assert(sizeof(T) == 0,
                  "a published property must be QString, int, qint64, double, Currency, "
                  "TDateTime, bool, an enumeration, TSet<E> or std::shared_ptr<T>");
};

template <typename T, TPropKind K> struct TPlainKind {
    static constexpr TPropKind Kind = K;
    static constexpr const TEnumInfo &(*Enum)() = nullptr;
    static constexpr const TClassInfo &(*PropClass)() = nullptr;
    static void Store(const T &v, void *out) { *static_cast<T *>(out) = v; }
    static const T &Load(const void *in) { return *static_cast<const T *>(in); }
};

template <> struct TKindOf<QString> : TPlainKind<QString, TPropKind::pkString> {
};
template <> struct TKindOf<int> : TPlainKind<int, TPropKind::pkInteger> {
};
template <> struct TKindOf<qint64> : TPlainKind<qint64, TPropKind::pkInt64> {
};
template <> struct TKindOf<double> : TPlainKind<double, TPropKind::pkDouble> {
};
template <> struct TKindOf<Currency> : TPlainKind<Currency, TPropKind::pkCurrency> {
};
template <> struct TKindOf<TDateTime> : TPlainKind<TDateTime, TPropKind::pkDateTime> {
};
template <> struct TKindOf<bool> : TPlainKind<bool, TPropKind::pkBoolean> {
};

const TEnumInfo &UnnamedEnum();

template <typename E> const TEnumInfo &EnumInfoOf()
{
    if constexpr (requires { RtlEnumInfo(static_cast<E *>(nullptr)); })
        return RtlEnumInfo(static_cast<E *>(nullptr));
    else
        return UnnamedEnum();
}

template <typename E>
requires std::is_enum_v<E>
struct TKindOf<E> {
    static constexpr TPropKind Kind = TPropKind::pkEnumeration;
    static constexpr const TEnumInfo &(*Enum)() = &EnumInfoOf<E>;
    static constexpr const TClassInfo &(*PropClass)() = nullptr;
    static void Store(E v, void *out) { *static_cast<int *>(out) = static_cast<int>(v); }
    static E Load(const void *in) { return static_cast<E>(*static_cast<const int *>(in)); }
};

template <typename E> struct TKindOf<TSet<E>> {
    static constexpr TPropKind Kind = TPropKind::pkSet;
    static constexpr const TEnumInfo &(*Enum)() = &EnumInfoOf<E>;
    static constexpr const TClassInfo &(*PropClass)() = nullptr;
    static void Store(TSet<E> v, void *out) { *static_cast<quint64 *>(out) = v.Bits(); }
    static TSet<E> Load(const void *in) { return TSet<E>::FromBits(*static_cast<const quint64 *>(in)); }
};

[[noreturn]] void RaiseWrongClass(const TClassInfo &expected, const TPersistent &given);

template <typename T> struct TKindOf<std::shared_ptr<T>> {
    static_assert(std::is_base_of_v<TPersistent, T>, "an object property refers to a TPersistent class");
    static constexpr TPropKind Kind = TPropKind::pkClass;
    static constexpr const TEnumInfo &(*Enum)() = nullptr;
    static const TClassInfo &ClassFn() { return T::StaticClass(); }
    static constexpr const TClassInfo &(*PropClass)() = &ClassFn;
    static void Store(const std::shared_ptr<T> &v, void *out) { *static_cast<std::shared_ptr<TPersistent> *>(out) = v; }
    static std::shared_ptr<T> Load(const void *in)
    {
        const auto &p = *static_cast<const std::shared_ptr<TPersistent> *>(in);
        if (!p)
            return nullptr;
        auto t = std::dynamic_pointer_cast<T>(p);
        if (!t)
            RaiseWrongClass(T::StaticClass(), *p);
        return t;
    }
};

// constexpr: a class's table is built by the compiler, with no code run at start-up.
template <typename C, typename G, typename S, typename H> constexpr TPropInfo MakeProp(const char *name, G, S, H)
{
    // requires-expressions rather than the invoke traits: this runs once per property of every record.
    using T = std::remove_cvref_t<decltype(G{}(std::declval<const C &>()))>;
    using K = TKindOf<T>;
    constexpr bool takesValue = requires(C & c, const T &v)
    {
        S{}(c, v);
    };
    static_assert(
        takesValue || !requires(C * c) { H{}(c); }, "the setter does not take the getter's type");
    TPropInfo p;
    p.Name = name;
    p.Kind = K::Kind;
    p.Enum = K::Enum;
    p.PropClass = K::PropClass;
    p.Read = [](const TPersistent &o, void *out) { K::Store(G{}(static_cast<const C &>(o)), out); };
    if constexpr (takesValue)
        p.Write = [](TPersistent &o, const void *in) { S{}(static_cast<C &>(o), K::Load(in)); };
    return p;
}

template <typename C> std::shared_ptr<TPersistent> CreateInstance()
{
    if constexpr (std::is_constructible_v<C, TBlank>)
        return std::make_shared<C>(TBlank{});
    else
        return std::make_shared<C>();
}

template <typename C> constexpr TClassInfo::TFactory FactoryOf()
{
    if constexpr (std::is_abstract_v<C> || !(std::is_constructible_v<C, TBlank> || std::is_default_constructible_v<C>))
        return nullptr;
    else
        return &CreateInstance<C>;
}

} // namespace Detail

// ---- lists of objects ----

// A list of objects, as generic code sees it (copies and comparisons walk its items).
class TList : public TPersistent {
public:
    static const TClassInfo &StaticClass();
    const TClassInfo &ClassType() const override { return StaticClass(); }
    TList *AsList() override { return this; }
    const TList *AsList() const override { return this; }

    virtual int Count() const = 0;
    virtual std::shared_ptr<TPersistent> ItemObject(int index) const = 0;
    // Appends an item (null allowed); raises EPropertyError when it is not of the list's item class.
    virtual void AddObject(const std::shared_ptr<TPersistent> &item) = 0;
    virtual void Clear() = 0;
    virtual const TClassInfo &ItemClass() const = 0;

protected:
    [[noreturn]] static void RaiseIndex(int index, int count);
};

// The base of the record lists (TCol...): shared pointers to records, in order.
template <typename T> class TObjectList : public TList {
public:
    using TItem = T;
    using const_iterator = typename std::vector<std::shared_ptr<T>>::const_iterator;

    static const TClassInfo &StaticClass()
    {
        static const TClassInfo info("TObjectList", typeid(TObjectList), &TList::StaticClass(),
                                     Detail::FactoryOf<TObjectList>(), {});
        return info;
    }
    const TClassInfo &ClassType() const override { return StaticClass(); }

    int Count() const override { return static_cast<int>(FItems.size()); }
    bool IsEmpty() const { return FItems.empty(); }
    const std::shared_ptr<T> &Items(int index) const
    {
        if (index < 0 || index >= Count())
            RaiseIndex(index, Count());
        return FItems[static_cast<size_t>(index)];
    }
    const std::shared_ptr<T> &operator[](int index) const { return Items(index); }
    const std::shared_ptr<T> &First() const { return Items(0); }
    const std::shared_ptr<T> &Last() const { return Items(Count() - 1); }
    int Add(std::shared_ptr<T> item)
    {
        FItems.push_back(std::move(item));
        return Count() - 1;
    }
    void Insert(int index, std::shared_ptr<T> item)
    {
        if (index < 0 || index > Count())
            RaiseIndex(index, Count());
        FItems.insert(FItems.begin() + index, std::move(item));
    }
    void Delete(int index)
    {
        if (index < 0 || index >= Count())
            RaiseIndex(index, Count());
        FItems.erase(FItems.begin() + index);
    }
    int IndexOf(const T *item) const
    {
        for (size_t i = 0; i < FItems.size(); ++i)
            if (FItems[i].get() == item)
                return static_cast<int>(i);
        return -1;
    }
    int Remove(const T *item)
    {
        const int i = IndexOf(item);
        if (i >= 0)
            Delete(i);
        return i;
    }
    void Clear() override { FItems.clear(); }
    void Reserve(int count) { FItems.reserve(static_cast<size_t>(count)); }
    const_iterator begin() const { return FItems.cbegin(); }
    const_iterator end() const { return FItems.cend(); }

    std::shared_ptr<TPersistent> ItemObject(int index) const override { return Items(index); }
    void AddObject(const std::shared_ptr<TPersistent> &item) override
    {
        if (!item) {
            FItems.push_back(nullptr);
            return;
        }
        auto t = std::dynamic_pointer_cast<T>(item);
        if (!t)
            Detail::RaiseWrongClass(T::StaticClass(), *item);
        FItems.push_back(std::move(t));
    }
    const TClassInfo &ItemClass() const override { return T::StaticClass(); }

private:
    std::vector<std::shared_ptr<T>> FItems;
};

namespace Detail {
// The C++ type a kind's value travels in (see TPropKind).
template <typename T>
using TStorage = std::conditional_t<
    TKindOf<T>::Kind == TPropKind::pkEnumeration, int,
    std::conditional_t<TKindOf<T>::Kind == TPropKind::pkSet, quint64,
                       std::conditional_t<TKindOf<T>::Kind == TPropKind::pkClass, std::shared_ptr<TPersistent>, T>>>;
// The property of that name; raises EPropertyError when absent.
const TPropInfo &RequireProp(const TPersistent &obj, QStringView name);
void ReadConverted(const TPersistent &obj, const TPropInfo &prop, TPropKind kind, const TEnumInfo *members,
                   void *value);
void WriteConverted(TPersistent &obj, const TPropInfo &prop, TPropKind kind, const TEnumInfo *members,
                    const void *value);
template <typename K> const TEnumInfo *MembersOf()
{
    // Decided on the kind: comparing a function pointer is not a constant expression under UBSan.
    if constexpr (K::Kind == TPropKind::pkEnumeration || K::Kind == TPropKind::pkSet)
        return &K::Enum();
    else
        return nullptr;
}
} // namespace Detail

// Typed access by name. A T of the property's own kind reads and writes directly; any other T goes
// through the QVariant conversions. Raise as GetPropValue/SetPropValue.
template <typename T> T GetProp(const TPersistent &obj, QStringView name)
{
    using K = Detail::TKindOf<T>;
    const TPropInfo &p = Detail::RequireProp(obj, name);
    Detail::TStorage<T> v{};
    Detail::ReadConverted(obj, p, K::Kind, Detail::MembersOf<K>(), &v);
    return K::Load(&v);
}

template <typename T> void SetProp(TPersistent &obj, QStringView name, const T &value)
{
    using K = Detail::TKindOf<T>;
    const TPropInfo &p = Detail::RequireProp(obj, name);
    Detail::TStorage<T> v{};
    K::Store(value, &v);
    Detail::WriteConverted(obj, p, K::Kind, Detail::MembersOf<K>(), &v);
}

// ---- font styles (read by name through the same tables) ----

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = TSet<TFontStyle>;
const TEnumInfo &RtlEnumInfo(TFontStyle *);

} // namespace Rtl

// ---- declaration macros ----

// Inside the class body: the class's description and the hook that reaches it from a base pointer.
// Leaves the access at private, as Q_OBJECT does.
#define RTL_CLASS(Class, ...)                                                                                          \
public:                                                                                                                \
    using Inherited = __VA_ARGS__;                                                                                     \
    using RtlSelf = Class;                                                                                             \
    static const ::Rtl::TClassInfo &StaticClass();                                                                     \
    const ::Rtl::TClassInfo &ClassType() const override                                                                \
    {                                                                                                                  \
        return StaticClass();                                                                                          \
    }                                                                                                                  \
                                                                                                                       \
private:

// A plain property held in a field F<Name>, with its getter and setter; the optional third argument
// is the field's initial value (zero or empty without it). Leaves the access at public.
#define RTL_PROPERTY(Type, Name, ...)                                                                                  \
public:                                                                                                                \
    const Type &Name() const                                                                                           \
    {                                                                                                                  \
        return F##Name;                                                                                                \
    }                                                                                                                  \
    void set##Name(const Type &value)                                                                                  \
    {                                                                                                                  \
        F##Name = value;                                                                                               \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    Type F##Name{__VA_ARGS__};                                                                                         \
                                                                                                                       \
public:

// As RTL_PROPERTY, but the setter (void set<Name>(const Type &)) is only declared: the class's source
// writes it, for a property whose writes do more than store the value.
#define RTL_PROPERTY_SETTER(Type, Name, ...)                                                                           \
public:                                                                                                                \
    const Type &Name() const                                                                                           \
    {                                                                                                                  \
        return F##Name;                                                                                                \
    }                                                                                                                  \
    void set##Name(const Type &value);                                                                                 \
                                                                                                                       \
private:                                                                                                               \
    Type F##Name{__VA_ARGS__};                                                                                         \
                                                                                                                       \
public:

// An object-valued property whose object the record owns (a class kind property of std::shared_ptr<Type>,
// held in a TOwned<Type>): a copy of the record copies the object. Null unless the constructor or a
// setter gives one. Leaves the access at public.
#define RTL_OWNED(Type, Name)                                                                                          \
public:                                                                                                                \
    const std::shared_ptr<Type> &Name() const                                                                          \
    {                                                                                                                  \
        return F##Name.get();                                                                                          \
    }                                                                                                                  \
    void set##Name(const std::shared_ptr<Type> &value)                                                                 \
    {                                                                                                                  \
        F##Name = value;                                                                                               \
    }                                                                                                                  \
                                                                                                                       \
private:                                                                                                               \
    ::Rtl::TOwned<Type> F##Name;                                                                                       \
                                                                                                                       \
public:

// In the class's source file (inside its namespace): the published properties in declaration order.
// The table is a constant (the blank entry at its end lets a class publish nothing).
#define RTL_PUBLISHED(Class, ...)                                                                                      \
    const ::Rtl::TClassInfo &Class::StaticClass()                                                                      \
    {                                                                                                                  \
        static constexpr ::Rtl::TPropInfo props[] = {RTL_PP_FOR_EACH(RTL_PP_PROPERTY, __VA_ARGS__){}};                 \
        static const ::Rtl::TClassInfo info(#Class, typeid(Class), &Class::Inherited::StaticClass(),                   \
                                            ::Rtl::Detail::FactoryOf<Class>(), props, std::size(props) - 1);           \
        return info;                                                                                                   \
    }

// Next to an enumeration (same namespace): the names of its members, in ordinal order.
#define RTL_ENUM(Enum, ...)                                                                                            \
    [[maybe_unused]] inline const ::Rtl::TEnumInfo &RtlEnumInfo(Enum *)                                                \
    {                                                                                                                  \
        static const char *const names[] = {RTL_PP_FOR_EACH(RTL_PP_STRING, __VA_ARGS__)};                              \
        static const ::Rtl::TEnumInfo info{#Enum, names, static_cast<int>(std::size(names))};                          \
        return info;                                                                                                   \
    }

#define RTL_PP_STRING(Name) #Name,
#define RTL_PP_PROPERTY(Name)                                                                                          \
    ::Rtl::Detail::MakeProp<RtlSelf>(                                                                                  \
        #Name, [](const RtlSelf &o) -> decltype(auto) { return o.Name(); },                                            \
        [](auto &o, auto &&v) -> decltype(o.set##Name(static_cast<decltype(v)>(v))) {                                  \
            return o.set##Name(static_cast<decltype(v)>(v));                                                           \
        },                                                                                                             \
        [](auto *o) -> decltype(&std::remove_pointer_t<decltype(o)>::set##Name, 0) { return 0; }),

#include "platform/rtl/PropertiesForEach.h"
