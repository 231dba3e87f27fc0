#include "platform/rtl/Properties.h"
#include <gtest/gtest.h>
#include <QDateTime>
#include <string>
#include <vector>

using namespace Rtl;

namespace PropTest {

enum TCor { corNenhuma, corAzul, corVerde, corVermelha };
RTL_ENUM(TCor, corNenhuma, corAzul, corVerde, corVermelha)
using TCores = TSet<TCor>;

enum class TSemNomes { a, b };

class TBase : public TPersistent {
    RTL_CLASS(TBase, TPersistent)
public:
    RTL_PROPERTY(int, Codigo)
    RTL_PROPERTY(QString, Nome)
};

class TFilho : public TBase {
    RTL_CLASS(TFilho, TBase)
public:
    TFilho() = default;
    // Generic code makes blank instances through this one; the default constructor sets a default.
    explicit TFilho(TBlank) : FCaracteristica(0) {}

    RTL_PROPERTY(double, Valor)
    RTL_PROPERTY(Currency, Preco)
    RTL_PROPERTY(TDateTime, Data)
    RTL_PROPERTY(bool, Ativo)
    RTL_PROPERTY(TCor, Cor)
    RTL_PROPERTY(TCores, Cores)
    RTL_PROPERTY(qint64, Grande)
    RTL_PROPERTY(std::shared_ptr<TBase>, Pai)
    RTL_PROPERTY(TSemNomes, Livre)
    // Hand-written accessors, and a property without setter.
    QString Apelido() const { return FApelido; }
    void setApelido(QString v) { FApelido = v.trimmed(); }
    int Versao() const { return 7; }
    int Caracteristica() const { return FCaracteristica; }
    void setCaracteristica(int v) { FCaracteristica = v; }

private:
    QString FApelido;
    int FCaracteristica = 99;
};

// Publishes Nome again: it keeps its base's place.
class TNeto : public TFilho {
    RTL_CLASS(TNeto, TFilho)
public:
    const QString &Nome() const { return FOutroNome; }
    void setNome(const QString &v) { FOutroNome = v.toUpper(); }

private:
    QString FOutroNome;
};

// Forgets RTL_CLASS.
class TSemTabela : public TBase {};

class TColBase : public TObjectList<TBase> {
    RTL_CLASS(TColBase, TObjectList<TBase>)
};

RTL_PUBLISHED(TBase, Codigo, Nome)
RTL_PUBLISHED(TFilho, Valor, Preco, Data, Ativo, Cor, Cores, Grande, Pai, Livre, Apelido, Versao, Caracteristica)
RTL_PUBLISHED(TNeto, Nome)
RTL_PUBLISHED(TColBase)

std::vector<std::string> names(const TPersistent &o)
{
    std::vector<std::string> r;
    for (const TPropInfo *p : GetPropList(o))
        r.push_back(p->Name);
    return r;
}

} // namespace PropTest

using namespace PropTest;

TEST(RtlProperties, ListsInDeclarationOrderBaseFirstAndFindsIgnoringCase)
{
    TFilho f;
    EXPECT_EQ(names(f),
              (std::vector<std::string>{"Codigo", "Nome", "Valor", "Preco", "Data", "Ativo", "Cor", "Cores", "Grande",
                                        "Pai", "Livre", "Apelido", "Versao", "Caracteristica"}));
    const TPropInfo *p = GetPropInfo(f, u"cOdIgO");
    ASSERT_NE(p, nullptr);
    EXPECT_STREQ(p->Name, "Codigo");
    EXPECT_EQ(p->Owner, &TBase::StaticClass());
    EXPECT_EQ(GetPropInfo(f, u"Inexistente"), nullptr);
    EXPECT_EQ(GetPropInfo(f, u"Codig"), nullptr);

    // Through a base pointer the object's own class answers.
    const TPersistent &base = f;
    EXPECT_EQ(ClassOf(base).ClassName(), QStringLiteral("TFilho"));
    EXPECT_TRUE(ClassOf(base).InheritsFrom(TBase::StaticClass()));
    EXPECT_FALSE(TBase::StaticClass().InheritsFrom(TFilho::StaticClass()));

    TNeto n;
    EXPECT_EQ(names(n)[1], "Nome");
    EXPECT_EQ(names(n).size(), names(f).size());
    SetPropValue(n, u"nome", QStringLiteral("abc"));
    EXPECT_EQ(n.Nome(), QStringLiteral("ABC"));
}

TEST(RtlProperties, KindsAndTypeNames)
{
    struct Case {
        const char16_t *name;
        TPropKind kind;
        const char *type;
        bool writable;
    };
    const Case cases[] = {
        {u"Codigo", TPropKind::pkInteger, "Integer", true},
        {u"Nome", TPropKind::pkString, "string", true},
        {u"Valor", TPropKind::pkDouble, "Double", true},
        {u"Preco", TPropKind::pkCurrency, "Currency", true},
        {u"Data", TPropKind::pkDateTime, "TDateTime", true},
        {u"Ativo", TPropKind::pkBoolean, "Boolean", true},
        {u"Cor", TPropKind::pkEnumeration, "TCor", true},
        {u"Cores", TPropKind::pkSet, "set of TCor", true},
        {u"Grande", TPropKind::pkInt64, "Int64", true},
        {u"Pai", TPropKind::pkClass, "TBase", true},
        {u"Livre", TPropKind::pkEnumeration, "Enumeration", true},
        {u"Versao", TPropKind::pkInteger, "Integer", false},
    };
    TFilho f;
    for (const Case &c : cases) {
        const TPropInfo *p = GetPropInfo(f, c.name);
        ASSERT_NE(p, nullptr) << QString::fromUtf16(c.name).toStdString();
        EXPECT_EQ(p->Kind, c.kind) << p->Name;
        EXPECT_EQ(p->TypeName().toStdString(), c.type);
        EXPECT_EQ(p->Writable(), c.writable) << p->Name;
    }
}

TEST(RtlProperties, ReadsEveryKindAsVariant)
{
    TFilho f;
    f.setCodigo(12);
    f.setNome(QStringLiteral("Ação"));
    f.setValor(2.5);
    f.setPreco(Currency::FromRaw(123456));
    f.setAtivo(true);
    f.setCor(corVerde);
    f.setCores(TCores{corAzul, corVermelha});
    f.setGrande(5000000000LL);
    auto pai = std::make_shared<TBase>();
    f.setPai(pai);

    EXPECT_EQ(GetPropValue(f, u"Codigo"), QVariant(12));
    EXPECT_EQ(GetPropValue(f, u"Nome").toString(), QStringLiteral("Ação"));
    EXPECT_EQ(GetPropValue(f, u"Valor").toDouble(), 2.5);
    const QVariant preco = GetPropValue(f, u"Preco");
    EXPECT_TRUE(IsCurrencyVariant(preco));
    EXPECT_EQ(preco.value<Currency>(), Currency::FromRaw(123456));
    EXPECT_EQ(preco.toDouble(), 12.3456);
    // A zero date is still a date-time, not a plain number.
    const QVariant data = GetPropValue(f, u"Data");
    EXPECT_TRUE(IsDateTimeVariant(data));
    EXPECT_EQ(data.toDouble(), 0.0);
    EXPECT_EQ(data.toDateTime().date(), QDate(1899, 12, 30));
    EXPECT_EQ(GetPropValue(f, u"Ativo").typeId(), QMetaType::Bool);
    EXPECT_EQ(GetPropValue(f, u"Cor"), QVariant(2));
    EXPECT_EQ(GetPropValue(f, u"Cores").toString(), QStringLiteral("[corAzul,corVermelha]"));
    EXPECT_EQ(GetPropValue(f, u"Grande").toLongLong(), 5000000000LL);
    EXPECT_EQ(GetPropValue(f, u"Pai").value<std::shared_ptr<TPersistent>>(), pai);
    EXPECT_EQ(GetPropValue(f, u"Versao"), QVariant(7));
    EXPECT_THROW(GetPropValue(f, u"Nada"), EPropertyError);
}

TEST(RtlProperties, WritesConvertingToThePropertyType)
{
    struct Case {
        const char16_t *prop;
        QVariant value;
        QVariant expected; // read back; invalid: the write fails and the property keeps its value
    };
    const Case cases[] = {
        {u"Codigo", QStringLiteral(" 42 "), 42},
        {u"Codigo", 3.5, 4}, // half to even
        {u"Codigo", 2.5, 2},
        {u"Codigo", QStringLiteral("abc"), QVariant()},
        {u"Codigo", qint64(3000000000LL), QVariant()},
        {u"Codigo", true, 1},
        {u"Nome", 15, QStringLiteral("15")},
        {u"Nome", 1.5, QStringLiteral("1,5")},
        {u"Nome", QVariant(), QString()},
        {u"Valor", QStringLiteral("1,25"), 1.25},
        {u"Valor", QStringLiteral("1.25"), 1.25},
        {u"Valor", QStringLiteral("x"), QVariant()},
        {u"Preco", QStringLiteral("10,5"), CurrencyVariant(Currency::FromRaw(105000))},
        {u"Preco", 0.12345, CurrencyVariant(Currency::FromRaw(1234))},
        {u"Data", QStringLiteral("25/12/2024 10:30:00"), DateTimeVariant(EncodeDateTime(2024, 12, 25, 10, 30, 0, 0))},
        {u"Data", QStringLiteral("2024-12-25"), DateTimeVariant(EncodeDate(2024, 12, 25))},
        {u"Data", 45000, DateTimeVariant(TDateTime(45000))},
        {u"Data", QStringLiteral("31/02/2024"), QVariant()},
        {u"Ativo", QStringLiteral("True"), true},
        {u"Ativo", 0, false},
        {u"Ativo", QStringLiteral("S"), QVariant()},
        {u"Cor", QStringLiteral("CORAZUL"), 1},
        {u"Cor", 3, 3},
        {u"Cor", 4, QVariant()},
        {u"Cor", QStringLiteral("roxo"), QVariant()},
        {u"Cores", QStringLiteral("[corVerde, corNenhuma]"), QStringLiteral("[corNenhuma,corVerde]")},
        {u"Cores", QStringLiteral("corAzul"), QStringLiteral("[corAzul]")},
        {u"Cores", QStringLiteral("[corAzul,roxo]"), QVariant()},
        {u"Grande", QStringLiteral("9000000000"), qint64(9000000000LL)},
        {u"Livre", 1, 1},
        {u"Apelido", QStringLiteral("  ze  "), QStringLiteral("ze")},
        {u"Pai", QVariant::fromValue(std::shared_ptr<TPersistent>()),
         QVariant::fromValue(std::shared_ptr<TPersistent>())},
        {u"Pai", QVariant::fromValue(std::shared_ptr<TPersistent>(std::make_shared<TColBase>())), QVariant()},
    };
    for (const Case &c : cases) {
        TFilho f;
        const QString prop = QString::fromUtf16(c.prop);
        SCOPED_TRACE(prop.toStdString() + " <- " + c.value.toString().toStdString());
        const QVariant before = GetPropValue(f, prop);
        if (c.expected.isValid()) {
            EXPECT_TRUE(TrySetPropValue(f, *GetPropInfo(f, prop), c.value));
            EXPECT_EQ(GetPropValue(f, prop), c.expected);
        } else {
            EXPECT_FALSE(TrySetPropValue(f, *GetPropInfo(f, prop), c.value));
            EXPECT_ANY_THROW(SetPropValue(f, prop, c.value));
            EXPECT_EQ(GetPropValue(f, prop), before);
        }
    }
}

TEST(RtlProperties, ErrorsNameTheProblem)
{
    TFilho f;
    try {
        SetPropValue(f, u"Versao", 3);
        FAIL();
    } catch (const EPropertyError &e) {
        EXPECT_EQ(e.Message(), QStringLiteral("A propriedade Versao da classe TFilho é somente leitura."));
    }
    try {
        SetPropValue(f, u"Codigo", QStringLiteral("abc"));
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.Message(),
                  QStringLiteral("O valor 'abc' não pode ser convertido para a propriedade Codigo (Integer)."));
    }
    EXPECT_THROW(SetPropValue(f, u"Codigo", qint64(1) << 40), ERangeError);
    EXPECT_THROW(SetPropValue(f, u"Fantasma", 1), EPropertyError);

    // A class that forgot RTL_CLASS is refused instead of being taken for its base.
    TSemTabela s;
    EXPECT_THROW(GetPropList(s), EPropertyError);

    // A descriptor of another class is refused.
    TBase b;
    EXPECT_THROW(GetPropValue(b, *TFilho::StaticClass().FindProperty(u"Valor")), EPropertyError);
}

TEST(RtlProperties, TypedAccessDirectAndConverted)
{
    TFilho f;
    SetProp<QString>(f, u"nome", QStringLiteral("x"));
    SetProp<int>(f, u"Codigo", 5);
    SetProp<TCor>(f, u"Cor", corVermelha);
    SetProp<TCores>(f, u"Cores", TCores{corVerde});
    SetProp<QString>(f, u"Valor", QStringLiteral("2,75")); // converted
    SetProp<int>(f, u"Ativo", 1);                          // converted
    EXPECT_EQ(f.Nome(), QStringLiteral("x"));
    EXPECT_EQ(GetProp<int>(f, u"codigo"), 5);
    EXPECT_EQ(GetProp<QString>(f, u"Codigo"), QStringLiteral("5"));
    EXPECT_EQ(GetProp<TCor>(f, u"Cor"), corVermelha);
    EXPECT_TRUE(GetProp<TCores>(f, u"Cores").Contains(corVerde));
    EXPECT_EQ(f.Valor(), 2.75);
    EXPECT_TRUE(f.Ativo());
    EXPECT_EQ(GetProp<qint64>(f, u"Codigo"), 5);
    EXPECT_THROW(GetProp<int>(f, u"Nome"), EConvertError);
    EXPECT_THROW(SetProp<int>(f, u"Versao", 1), EPropertyError);

    auto pai = std::make_shared<TBase>();
    SetProp<std::shared_ptr<TBase>>(f, u"Pai", pai);
    EXPECT_EQ(GetProp<std::shared_ptr<TBase>>(f, u"Pai"), pai);
}

TEST(RtlProperties, BlankInstancesAndLists)
{
    const std::shared_ptr<TPersistent> blank = TFilho::StaticClass().Create();
    ASSERT_TRUE(blank);
    EXPECT_EQ(ClassOf(*blank).ClassName(), QStringLiteral("TFilho"));
    EXPECT_EQ(GetProp<int>(*blank, u"Caracteristica"), 0); // through the TBlank constructor
    EXPECT_EQ(TFilho().Caracteristica(), 99);
    EXPECT_THROW(TList::StaticClass().Create(), EPropertyError);

    TColBase lista;
    EXPECT_EQ(lista.AsList(), &lista);
    EXPECT_EQ(ClassOf(lista).ClassName(), QStringLiteral("TColBase"));
    EXPECT_TRUE(GetPropList(lista).empty());
    lista.AddObject(std::make_shared<TFilho>()); // a derived record is a TBase
    lista.Add(std::make_shared<TBase>());
    lista.AddObject(nullptr);
    EXPECT_EQ(lista.Count(), 3);
    EXPECT_THROW(lista.AddObject(std::make_shared<TColBase>()), EPropertyError);
    EXPECT_THROW(lista.Items(3), EInvalidOperation);
    EXPECT_EQ(lista.IndexOf(lista[1].get()), 1);
    lista.Delete(0);
    EXPECT_EQ(lista.Count(), 2);
    int n = 0;
    for (const auto &item : lista)
        n += item ? 1 : 0;
    EXPECT_EQ(n, 1);
    const std::shared_ptr<TPersistent> outra = ClassOf(lista).Create();
    EXPECT_NE(dynamic_cast<TColBase *>(outra.get()), nullptr);
}

TEST(RtlProperties, SetsAsText)
{
    const TEnumInfo &cores = RtlEnumInfo(static_cast<TCor *>(nullptr));
    EXPECT_EQ(SetToString(cores, TCores{corNenhuma, corVermelha}.Bits()), QStringLiteral("[corNenhuma,corVermelha]"));
    EXPECT_EQ(SetToString(cores, 0, false), QString());
    quint64 bits = 99;
    EXPECT_TRUE(TryStringToSet(cores, u"[]", bits));
    EXPECT_EQ(bits, 0u);
    EXPECT_TRUE(TryStringToSet(cores, u" corverde ,CORAZUL", bits));
    EXPECT_EQ(TCores::FromBits(bits), (TCores{corAzul, corVerde}));
    EXPECT_FALSE(TryStringToSet(cores, u"[corAzul,xx]", bits));
    TCores s{corAzul};
    s.Include(corVerde).Exclude(corAzul);
    EXPECT_EQ(s, TCores{corVerde});
    EXPECT_EQ((TCores{corAzul, corVerde} * TCores{corVerde}), TCores{corVerde});
}

namespace PropDeclTest {

// A record declared with initial values, a setter of its own and an owned object.
class TPedido : public TPersistent {
    RTL_CLASS(TPedido, TPersistent)
public:
    TPedido() : FCliente(std::make_shared<TBase>()) {}
    explicit TPedido(TBlank) : FPrioridade(0), FUrgente(false) {}

    RTL_PROPERTY(int, Prioridade, 5)
    RTL_PROPERTY(bool, Urgente, true)
    RTL_PROPERTY(QString, Obs)
    RTL_PROPERTY_SETTER(QString, Serie, QStringLiteral("A"))
    RTL_OWNED(TBase, Cliente)
    RTL_PROPERTY(std::shared_ptr<TBase>, Vendedor) // shared, not owned
};

RTL_PUBLISHED(TPedido, Prioridade, Urgente, Obs, Serie, Cliente, Vendedor)

// Series are kept upper case and without blanks.
void TPedido::setSerie(const QString &value)
{
    FSerie = value.trimmed().toUpper();
}

} // namespace PropDeclTest

TEST(RtlProperties, DeclaredInitialValuesSettersAndOwnedObjects)
{
    using PropDeclTest::TPedido;
    const TPedido novo;
    EXPECT_EQ(novo.Prioridade(), 5);
    EXPECT_TRUE(novo.Urgente());
    EXPECT_EQ(novo.Serie(), QStringLiteral("A"));
    EXPECT_TRUE(novo.Obs().isEmpty());
    ASSERT_TRUE(novo.Cliente());
    EXPECT_FALSE(novo.Vendedor());

    const std::shared_ptr<TPersistent> blank = TPedido::StaticClass().Create();
    EXPECT_EQ(GetProp<int>(*blank, u"Prioridade"), 0);
    EXPECT_FALSE(GetProp<bool>(*blank, u"Urgente"));
    EXPECT_EQ(GetPropValue(*blank, u"Cliente").value<std::shared_ptr<TPersistent>>(), nullptr);

    std::vector<std::string> lidas;
    for (const TPropInfo *p : GetPropList(novo))
        lidas.push_back(p->Name);
    EXPECT_EQ(lidas, (std::vector<std::string>{"Prioridade", "Urgente", "Obs", "Serie", "Cliente", "Vendedor"}));
    EXPECT_EQ(GetPropInfo(novo, u"Cliente")->Kind, TPropKind::pkClass);
    EXPECT_EQ(GetPropInfo(novo, u"Cliente")->TypeName(), QStringLiteral("TBase"));

    // Writes by name go through the hand-written setter.
    TPedido p;
    SetPropValue(p, u"Serie", QStringLiteral("  d1 "));
    EXPECT_EQ(p.Serie(), QStringLiteral("D1"));

    // A copy owns a copy of the owned object and shares the shared one.
    p.Cliente()->setNome(QStringLiteral("Ana"));
    p.setVendedor(std::make_shared<TBase>());
    TPedido copia(p);
    ASSERT_TRUE(copia.Cliente());
    EXPECT_NE(copia.Cliente(), p.Cliente());
    EXPECT_EQ(copia.Cliente()->Nome(), QStringLiteral("Ana"));
    copia.Cliente()->setNome(QStringLiteral("Bia"));
    EXPECT_EQ(p.Cliente()->Nome(), QStringLiteral("Ana"));
    EXPECT_EQ(copia.Vendedor(), p.Vendedor());
    TPedido atribuida;
    atribuida = p;
    EXPECT_NE(atribuida.Cliente(), p.Cliente());
    EXPECT_EQ(atribuida.Cliente()->Nome(), QStringLiteral("Ana"));

    // An owned object set by name is held as given; the wrong class is refused and changes nothing.
    auto outro = std::make_shared<TBase>();
    SetPropValue(p, u"Cliente", QVariant::fromValue(std::shared_ptr<TPersistent>(outro)));
    EXPECT_EQ(p.Cliente(), outro);
    const std::shared_ptr<TPersistent> pedido = std::make_shared<TPedido>();
    EXPECT_THROW(SetPropValue(p, u"Cliente", QVariant::fromValue(pedido)), EPropertyError);
    EXPECT_EQ(p.Cliente(), outro);
    p.setCliente(nullptr);
    EXPECT_FALSE(TPedido(p).Cliente());
}
