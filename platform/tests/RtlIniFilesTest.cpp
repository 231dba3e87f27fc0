#include "platform/rtl/IniFiles.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"
#include "tests/support/TestHelpers.h"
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
using V = std::vector<std::string>;

V Items(const TStringList &l)
{
    V r;
    for (const QString &s : l)
        r.push_back(s.toStdString());
    return r;
}

class RtlIniFiles : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(FTmp.isValid()); }

    QString Path(const char *name = "Caminho.ini") const
    {
        return FTmp.path() + QLatin1Char('/') + QLatin1String(name);
    }

    void WriteRaw(const QByteArray &bytes, const char *name = "Caminho.ini") const
    {
        TestSupport::GravaArquivo(Path(name), bytes);
    }

    QByteArray ReadRaw(const char *name = "Caminho.ini") const { return TestSupport::LeArquivo(Path(name)); }

    QTemporaryDir FTmp;
};

const QByteArray kSample = "; configura\xE7\xE3o da loja\r\n"
                           "[Banco]\r\n"
                           "Caminho = servidor:/dados/BASE.FDB \r\n"
                           "Usuario=\"  sysdba  \"\r\n"
                           "Vazio=\r\n"
                           "Formula=a=b\r\n"
                           ";Senha=comentada\r\n"
                           "Cidade=S\xE3o Paulo\r\n"
                           "\r\n"
                           "[Parametros]\r\n"
                           "Decimais=2\r\n"
                           "Hex=0x1A\r\n"
                           "Ativo=True\r\n"
                           "Inativo=0\r\n"
                           "Valor=1234,5\r\n"
                           "Ponto=1.5\r\n"
                           "Data=05/03/2024\r\n"
                           "Quando=05/03/2024 14:07:09\r\n"
                           "Texto=abc\r\n"
                           "[BANCO]\r\n"
                           "Caminho=segunda\r\n";
} // namespace

TEST_F(RtlIniFiles, ReadsCaseInsensitiveWithDefaults)
{
    WriteRaw(kSample);
    const TIniFile ini(Path());
    struct Case {
        const char *section, *ident, *expected;
    } cases[] = {
        {"Banco", "Caminho", "servidor:/dados/BASE.FDB"}, // trimmed around the value
        {"BANCO", "caminho", "servidor:/dados/BASE.FDB"}, // the first section of that name wins
        {" banco ", "CAMINHO", "servidor:/dados/BASE.FDB"},
        {"Banco", "Usuario", "  sysdba  "}, // quotes dropped, their content kept
        {"Banco", "Vazio", ""},
        {"Banco", "Formula", "a=b"},      // split at the first '='
        {"Banco", "Cidade", "São Paulo"}, // WIN1252 on disk
        {"Banco", ";Senha", "padrão"},    // comments are no keys
        {"Banco", "Senha", "padrão"},
        {"Banco", "Decimais", "padrão"}, // keys of another section
        {"Nada", "Caminho", "padrão"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(S(ini.ReadString(Q(c.section), Q(c.ident), Q("padrão"))), c.expected) << c.section << "/" << c.ident;
    EXPECT_EQ(S(ini.ReadString(Q("Nada"), Q("x"))), "");
    EXPECT_EQ(S(TIniFile(Path("naoexiste.ini")).ReadString(Q("a"), Q("b"), Q("d"))), "d");
}

TEST_F(RtlIniFiles, TypedReads)
{
    WriteRaw(kSample);
    const TIniFile ini(Path());
    EXPECT_EQ(ini.ReadInteger(Q("parametros"), Q("decimais"), -1), 2);
    EXPECT_EQ(ini.ReadInteger(Q("Parametros"), Q("Hex"), -1), 26);
    EXPECT_EQ(ini.ReadInteger(Q("Parametros"), Q("Texto"), -1), -1);
    EXPECT_EQ(ini.ReadInteger(Q("Parametros"), Q("Falta"), 7), 7);
    EXPECT_TRUE(ini.ReadBool(Q("Parametros"), Q("Ativo"), false));
    EXPECT_FALSE(ini.ReadBool(Q("Parametros"), Q("Inativo"), true));
    EXPECT_TRUE(ini.ReadBool(Q("Parametros"), Q("Decimais"), false));
    EXPECT_TRUE(ini.ReadBool(Q("Parametros"), Q("Texto"), true));
    EXPECT_FALSE(ini.ReadBool(Q("Parametros"), Q("Falta"), false));
    EXPECT_EQ(ini.ReadFloat(Q("Parametros"), Q("Valor"), 0), 1234.5);
    EXPECT_EQ(ini.ReadFloat(Q("Parametros"), Q("Ponto"), -1), -1); // decimal comma only
    EXPECT_EQ(ini.ReadDate(Q("Parametros"), Q("Data"), 0), EncodeDate(2024, 3, 5));
    EXPECT_EQ(ini.ReadDate(Q("Parametros"), Q("Texto"), 9), TDateTime(9));
    EXPECT_EQ(ini.ReadDateTime(Q("Parametros"), Q("Quando"), 0), EncodeDateTime(2024, 3, 5, 14, 7, 9, 0));
}

TEST_F(RtlIniFiles, SectionQueries)
{
    WriteRaw(kSample + "[SemChaves]\r\n; só comentário\r\n");
    const TIniFile ini(Path());
    TStringList l;
    l.Add(Q("lixo"));
    ini.ReadSection(Q("banco"), l);
    EXPECT_EQ(Items(l), (V{"Caminho", "Usuario", "Vazio", "Formula", "Cidade"}));
    ini.ReadSections(l);
    EXPECT_EQ(Items(l), (V{"Banco", "Parametros", "BANCO", "SemChaves"}));
    ini.ReadSectionValues(Q("Banco"), l);
    EXPECT_EQ(S(l[0]), "Caminho=servidor:/dados/BASE.FDB");
    EXPECT_EQ(S(l.Values(Q("usuario"))), "  sysdba  ");
    EXPECT_EQ(l.Count(), 5);
    EXPECT_TRUE(ini.SectionExists(Q("PARAMETROS")));
    EXPECT_FALSE(ini.SectionExists(Q("SemChaves"))); // a section without keys does not count
    EXPECT_FALSE(ini.SectionExists(Q("Nada")));
    EXPECT_TRUE(ini.ValueExists(Q("banco"), Q("vazio")));
    EXPECT_FALSE(ini.ValueExists(Q("banco"), Q("Senha")));
}

TEST_F(RtlIniFiles, WritesKeepTheRestOfTheFile)
{
    WriteRaw(kSample);
    TIniFile ini(Path());
    ini.WriteString(Q("banco"), Q("CAMINHO"), Q("novo:/x.fdb")); // existing key, other spelling
    ini.WriteString(Q("Banco"), Q("Porta"), Q("3050"));          // new key in an existing section
    ini.WriteInteger(Q("Novo"), Q("Numero"), 42);                // new section
    ini.WriteBool(Q("Novo"), Q("Sim"), true);
    ini.WriteFloat(Q("Novo"), Q("Taxa"), 2.5);
    ini.WriteDate(Q("Novo"), Q("Dia"), EncodeDate(2024, 3, 5));

    const QByteArray expected = QByteArray(kSample)
                                    .replace("Caminho = servidor:/dados/BASE.FDB \r\n", "Caminho=novo:/x.fdb\r\n")
                                    .replace("Cidade=S\xE3o Paulo\r\n", "Cidade=S\xE3o Paulo\r\nPorta=3050\r\n") +
        "[Novo]\r\nNumero=42\r\nSim=1\r\nTaxa=2,5\r\nDia=05/03/2024\r\n";
    EXPECT_EQ(ReadRaw(), expected);

    // another object on the same file sees the writes at once
    const TIniFile other(Path());
    EXPECT_EQ(S(other.ReadString(Q("BANCO"), Q("porta"))), "3050");
    EXPECT_EQ(other.ReadFloat(Q("novo"), Q("taxa"), 0), 2.5);

    ini.DeleteKey(Q("banco"), Q("vazio"));
    EXPECT_FALSE(ini.ValueExists(Q("Banco"), Q("Vazio")));
    ini.EraseSection(Q("banco")); // both sections of that name
    TStringList sections;
    ini.ReadSections(sections);
    EXPECT_EQ(Items(sections), (V{"Parametros", "Novo"}));
    EXPECT_TRUE(ReadRaw().startsWith("; configura\xE7\xE3o da loja\r\n[Parametros]\r\n"));
}

TEST_F(RtlIniFiles, NewFileAndEncodings)
{
    TIniFile ini(Path("novo.ini"));
    ini.WriteString(Q("Loja"), Q("Nome"), Q("Pão & Cia"));
    EXPECT_EQ(ReadRaw("novo.ini"), QByteArray("[Loja]\r\nNome=P\xE3o & Cia\r\n"));

    // UTF-8 with a BOM is read as such and stays UTF-8
    WriteRaw("\xEF\xBB\xBF[Loja]\nNome=A\xC3\xA7\xC3\xBA\x63\x61r\n", "utf8.ini");
    TIniFile utf8(Path("utf8.ini"));
    EXPECT_EQ(S(utf8.ReadString(Q("loja"), Q("nome"))), "Açúcar");
    utf8.WriteString(Q("Loja"), Q("Cidade"), Q("Maceió"));
    EXPECT_EQ(ReadRaw("utf8.ini"),
              QByteArray("\xEF\xBB\xBF[Loja]\nNome=A\xC3\xA7\xC3\xBA\x63\x61r\nCidade=Macei\xC3\xB3\n"));
}

TEST_F(RtlIniFiles, OtherEncodingsAreReadAndWrittenBackAsTheyCame)
{
    const auto utf16 = [](const QString &text, bool le) {
        QByteArray b;
        for (QChar c : text) {
            const char hi = char(c.unicode() >> 8), lo = char(c.unicode() & 0xFF);
            b.append(le ? lo : hi).append(le ? hi : lo);
        }
        return b;
    };
    const QString antes = Q("[Loja]\r\nNome=Açúcar\r\n");
    const QString depois = Q("[Loja]\r\nNome=Açúcar\r\nCidade=Maceió\r\n");
    const struct {
        const char *Nome;
        QByteArray Prefixo;
        bool Le;
    } casos[] = {
        {"utf16le.ini", QByteArray("\xFF\xFE"), true},
        {"utf16be.ini", QByteArray("\xFE\xFF"), false},
        {"utf16le-sem-bom.ini", QByteArray(), true},
        {"utf16be-sem-bom.ini", QByteArray(), false},
    };
    for (const auto &c : casos) {
        WriteRaw(c.Prefixo + utf16(antes, c.Le), c.Nome);
        TIniFile ini(Path(c.Nome));
        EXPECT_EQ(S(ini.ReadString(Q("loja"), Q("nome"))), "Açúcar") << c.Nome;
        ini.WriteString(Q("Loja"), Q("Cidade"), Q("Maceió"));
        EXPECT_EQ(ReadRaw(c.Nome), c.Prefixo + utf16(depois, c.Le)) << c.Nome;
    }

    // A UTF-8 BOM over a WIN1252 body: read as WIN1252, the BOM stays.
    WriteRaw("\xEF\xBB\xBF[Loja]\r\nNome=A\xE7\xFA\x63\x61r\r\n", "bom.ini");
    TIniFile bom(Path("bom.ini"));
    EXPECT_EQ(S(bom.ReadString(Q("loja"), Q("nome"))), "Açúcar");
    bom.WriteString(Q("Loja"), Q("Cidade"), Q("Maceió"));
    EXPECT_EQ(ReadRaw("bom.ini"), QByteArray("\xEF\xBB\xBF[Loja]\r\nNome=A\xE7\xFA\x63\x61r\r\nCidade=Macei\xF3\r\n"));
}

TEST_F(RtlIniFiles, BytesThatAreNotTextAreNeverRewritten)
{
    const QByteArray casos[] = {
        QByteArray::fromHex("fffe5b004c005d000d000a0061003d00310041"), // UTF-16LE with an odd trailing byte
        QByteArray::fromHex("fffe5b004c005d000d000a0061003d0031000d000a0000d87800"), // a lone surrogate
        QByteArray::fromHex("5b4c5d0d0a613d310d0a00000001"),                         // binary tail
    };
    for (const QByteArray &bytes : casos) {
        WriteRaw(bytes, "estranho.ini");
        TIniFile ini(Path("estranho.ini"));
        EXPECT_EQ(S(ini.ReadString(Q("L"), Q("a"), Q("padrão"))), "1") << bytes.toHex().toStdString();
        try {
            ini.WriteString(Q("L"), Q("b"), Q("2"));
            ADD_FAILURE() << bytes.toHex().toStdString();
        } catch (const EIniFileException &e) {
            EXPECT_EQ(S(e.Message()),
                      "O arquivo " + S(Path("estranho.ini")) + " não pôde ser lido como texto e não será regravado");
        }
        EXPECT_THROW(ini.DeleteKey(Q("L"), Q("a")), EIniFileException);
        EXPECT_THROW(ini.EraseSection(Q("L")), EIniFileException);
        EXPECT_EQ(ReadRaw("estranho.ini"), bytes);
    }
}

TEST_F(RtlIniFiles, RefusesWritesThatWouldCorruptOrLoseData)
{
    WriteRaw(kSample);
    TIniFile ini(Path());
    struct Case {
        const char *section, *ident, *value;
    } cases[] = {
        {"Banco", "Caminho", "a\r\n[Outra]\r\nx=1"},
        {"Banco", "a=b", "1"},
        {"Banco", ";x", "1"},
        {"Banco", "[x]", "1"},
        {"Ban\nco", "x", "1"},
        {"Banco", "Nome", "Ωmega"}, // no WIN1252 form
    };
    for (const auto &c : cases) {
        EXPECT_THROW(ini.WriteString(Q(c.section), Q(c.ident), Q(c.value)), EIniFileException) << c.ident;
        EXPECT_EQ(ReadRaw(), kSample) << c.ident;
    }
    TIniFile nowhere(FTmp.path() + QStringLiteral("/falta/pasta/x.ini"));
    EXPECT_EQ(S(TestSupport::MensagemDe<EIniFileException>([&] { nowhere.WriteString(Q("a"), Q("b"), Q("c")); })),
              "Não foi possível gravar em " + S(nowhere.FileName()));
}
