#include "platform/rtl/Classes.h"
#include "tests/support/TestHelpers.h"
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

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

std::vector<std::string> Items(const TStringList &l)
{
    std::vector<std::string> r;
    for (const QString &s : l)
        r.push_back(s.toStdString());
    return r;
}
using V = std::vector<std::string>;
} // namespace

TEST(RtlClasses, AddInsertDeleteAndBounds)
{
    TStringList l;
    EXPECT_EQ(l.Add(Q("b")), 0);
    EXPECT_EQ(l.Add(Q("b")), 1); // duplicates only matter to sorted lists
    l.Insert(0, Q("a"));
    l.Insert(3, Q("c"));
    EXPECT_EQ(Items(l), (V{"a", "b", "b", "c"}));
    l.Delete(1);
    l.setStrings(0, Q("A"));
    EXPECT_EQ(Items(l), (V{"A", "b", "c"}));
    EXPECT_EQ(S(l[2]), "c");
    l.Exchange(0, 2);
    l.Move(0, 1);
    EXPECT_EQ(Items(l), (V{"b", "c", "A"}));
    EXPECT_EQ(S(TestSupport::MensagemDe<EStringListError>([&] { l.Strings(3); })),
              "Índice da lista fora dos limites (3)");
    EXPECT_THROW(l.Delete(-1), EStringListError);
    EXPECT_THROW(l.Insert(5, Q("x")), EStringListError);
    l.Clear();
    EXPECT_EQ(l.Count(), 0);
}

TEST(RtlClasses, IndexOfIgnoresCaseUnlessAsked)
{
    TStringList l(QStringList{Q("Maçã"), Q("Pera"), Q("uva")});
    EXPECT_EQ(l.IndexOf(Q("MAÇÃ")), 0);
    EXPECT_EQ(l.IndexOf(Q("UVA")), 2);
    EXPECT_EQ(l.IndexOf(Q("maca")), -1); // accents still count
    EXPECT_EQ(l.IndexOf(Q("kiwi")), -1);
    l.setCaseSensitive(true);
    EXPECT_EQ(l.IndexOf(Q("UVA")), -1);
    EXPECT_EQ(l.IndexOf(Q("uva")), 2);
}

TEST(RtlClasses, TextLineBreaks)
{
    struct Case {
        const char *text;
        V items;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"a\n\rb", {"a", "", "b"}},
        {"x = 1\r\ny", {"x = 1", "y"}},
    };
    for (const auto &c : cases) {
        TStringList l;
        l.setText(Q(c.text));
        EXPECT_EQ(Items(l), c.items) << c.text;
    }
    TStringList l(QStringList{Q("a"), Q(""), Q("b")});
    EXPECT_EQ(S(l.Text()), "a\r\n\r\nb\r\n");
    EXPECT_EQ(S(TStringList().Text()), "");
}

TEST(RtlClasses, CommaAndDelimitedText)
{
    struct Read {
        const char *text;
        bool strict;
        char delimiter;
        V items;
    } reads[] = {
        {"a,b,c", false, ',', {"a", "b", "c"}},
        {"a b,c", false, ',', {"a", "b", "c"}}, // blanks separate too unless strict
        {"\"a b\",\"c\"\"d\"", false, ',', {"a b", "c\"d"}},
        {"a,", false, ',', {"a", ""}},
        {",", false, ',', {"", ""}},
        {"", false, ',', {}},
        {"  a , b  ", false, ',', {"a", "b"}},
        {"a b;c", true, ';', {"a b", "c"}},
        {" a ; b", true, ';', {" a ", " b"}},
        {"\"x;y\";z", true, ';', {"x;y", "z"}},
        {"\"unclosed", false, ',', {"unclosed"}},
    };
    for (const auto &c : reads) {
        TStringList l;
        l.setDelimiter(QLatin1Char(c.delimiter));
        l.setStrictDelimiter(c.strict);
        l.setDelimitedText(Q(c.text));
        EXPECT_EQ(Items(l), c.items) << c.text;
    }
    TStringList l(QStringList{Q("a"), Q("b c"), Q("d\"e"), Q(""), Q("f,g")});
    EXPECT_EQ(S(l.CommaText()), "a,\"b c\",\"d\"\"e\",,\"f,g\"");
    TStringList back;
    back.setCommaText(l.CommaText());
    EXPECT_EQ(Items(back), Items(l));
    l.setDelimiter(QLatin1Char('|'));
    l.setStrictDelimiter(true);
    EXPECT_EQ(S(l.DelimitedText()), "a|b c|\"d\"\"e\"||f,g");
    EXPECT_EQ(S(TStringList(QStringList{QString()}).CommaText()), "\"\"");
}

TEST(RtlClasses, NamesAndValues)
{
    TStringList l;
    l.setText(Q("Host=servidor\r\nPORTA=3050\r\nsem separador\r\nCaminho=c:\\a=b\r\n"));
    EXPECT_EQ(S(l.Values(Q("host"))), "servidor");
    EXPECT_EQ(S(l.Values(Q("caminho"))), "c:\\a=b");
    EXPECT_EQ(S(l.Values(Q("nada"))), "");
    EXPECT_EQ(S(l.Names(1)), "PORTA");
    EXPECT_EQ(S(l.Names(2)), "");
    EXPECT_EQ(S(l.ValueFromIndex(1)), "3050");
    EXPECT_EQ(S(l.ValueFromIndex(2)), "");
    EXPECT_EQ(l.IndexOfName(Q("porta")), 1);
    l.setValues(Q("porta"), Q("3051"));
    EXPECT_EQ(S(l[1]), "porta=3051");
    l.setValues(Q("Novo"), Q("1"));
    EXPECT_EQ(S(l[4]), "Novo=1");
    l.setValues(Q("host"), QString()); // an empty value removes the line
    EXPECT_EQ(l.IndexOfName(Q("host")), -1);
    EXPECT_EQ(l.Count(), 4);
    l.setValueFromIndex(0, Q("3052"));
    EXPECT_EQ(S(l[0]), "porta=3052");
    EXPECT_EQ(l.AddPair(Q("x"), Q("y")), 4);
    EXPECT_EQ(S(l.Values(Q("X"))), "y");
}

TEST(RtlClasses, SortedListsAndDuplicates)
{
    TStringList l(QStringList{Q("pera"), Q("Uva"), Q("ábaco"), Q("banana")});
    l.setSorted(true);
    EXPECT_EQ(Items(l), (V{"ábaco", "banana", "pera", "Uva"}));
    EXPECT_EQ(l.Add(Q("PERA")), 2); // dupIgnore: the existing index
    EXPECT_EQ(l.Count(), 4);
    EXPECT_EQ(l.Add(Q("maçã")), 2);
    EXPECT_EQ(l.IndexOf(Q("UVA")), 4);
    int index;
    EXPECT_FALSE(l.Find(Q("laranja"), index));
    EXPECT_EQ(index, 2);
    EXPECT_THROW(l.Insert(0, Q("x")), EStringListError);
    EXPECT_THROW(l.setStrings(0, Q("x")), EStringListError);

    l.setDuplicates(dupError);
    EXPECT_EQ(S(TestSupport::MensagemDe<EStringListError>([&] { l.Add(Q("Banana")); })),
              "A lista não permite valores duplicados");
    l.setDuplicates(dupAccept);
    l.Add(Q("BANANA"));
    EXPECT_EQ(l.Count(), 6);
    EXPECT_EQ(S(l[1]), "BANANA");

    TStringList cs;
    cs.setCaseSensitive(true);
    cs.setSorted(true);
    cs.Add(Q("a"));
    cs.Add(Q("A"));
    cs.Add(Q("b"));
    EXPECT_EQ(Items(cs), (V{"a", "A", "b"}));

    TStringList codes; // a list of codes without repeats
    codes.setSorted(true);
    codes.setDuplicates(dupIgnore);
    for (const char *c : {"10", "2", "10", "2", "33"})
        codes.Add(Q(c));
    EXPECT_EQ(Items(codes), (V{"10", "2", "33"}));
}

TEST(RtlClasses, FilesInAnsiAndUtf8)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString ansi = tmp.path() + QStringLiteral("/ansi.txt");
    const QString utf8 = tmp.path() + QStringLiteral("/utf8.txt");

    TStringList l(QStringList{Q("Ação €"), Q("linha 2")});
    l.SaveToFile(ansi);
    QFile f(ansi);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("A\xE7\xE3o \x80\r\nlinha 2\r\n"));
    f.close();

    TStringList back;
    back.LoadFromFile(ansi);
    EXPECT_EQ(Items(back), Items(l));

    l.SaveToFile(utf8, TEncoding::UTF8);
    TStringList back8;
    back8.LoadFromFile(utf8); // the BOM wins over the default
    EXPECT_EQ(Items(back8), Items(l));
    l.SaveToFile(utf8, TEncoding::UTF8NoBOM);
    back8.LoadFromFile(utf8, TEncoding::UTF8);
    EXPECT_EQ(Items(back8), Items(l));

    // A character WIN1252 cannot hold is refused and the file on disk stays as it was.
    TStringList bad(QStringList{Q("Ωmega")});
    EXPECT_THROW(bad.SaveToFile(ansi), Exception);
    back.LoadFromFile(ansi);
    EXPECT_EQ(Items(back), Items(l));

    EXPECT_THROW(back.LoadFromFile(tmp.path() + QStringLiteral("/nada.txt")), EFOpenError);
    EXPECT_THROW(l.SaveToFile(tmp.path() + QStringLiteral("/nao/existe.txt")), EFCreateError);
}
