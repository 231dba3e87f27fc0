#include <gtest/gtest.h>
#include "platform/registry/Registry.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "tests/support/TestHelpers.h"
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <sys/wait.h>
#include <unistd.h>

using namespace Registry;
using TestSupport::MensagemDe;

namespace {

class RegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        qputenv("PLOVANT_REGISTRY_DIR", FDir.path().toUtf8());
    }
    void TearDown() override { qunsetenv("PLOVANT_REGISTRY_DIR"); }

    QString file(const QString &root) const { return FDir.filePath(root + QStringLiteral(".json")); }

    QTemporaryDir FDir;
};

} // namespace

TEST_F(RegistryTest, EveryTypeSurvivesInTheFile)
{
    const QByteArray bin("\x00\x01\xff\x7f"
                         "abc",
                         7);
    {
        TRegistry reg(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.OpenKey(QStringLiteral("SOFTWARE\\Korvel"), true));
        reg.WriteString(QStringLiteral("Texto"), QStringLiteral("C:\\Dados\\BASE.FDB ção"));
        reg.WriteString(QStringLiteral("Vazio"), QString());
        reg.WriteExpandString(QStringLiteral("Expand"), QStringLiteral("%PATH%;x"));
        reg.WriteInteger(QStringLiteral("Negativo"), -5);
        reg.WriteInteger(QStringLiteral("Maximo"), 2147483647);
        reg.WriteInt64(QStringLiteral("Grande"), Q_INT64_C(-9007199254740993));
        reg.WriteBool(QStringLiteral("Ligado"), true);
        reg.WriteFloat(QStringLiteral("Real"), 0.1 + 0.2);
        reg.WriteDateTime(QStringLiteral("Quando"), Rtl::EncodeDateTime(2024, 2, 29, 15, 30, 0, 0));
        reg.WriteCurrency(QStringLiteral("Valor"), Rtl::Currency::FromRaw(-123456789));
        reg.WriteBinaryData(QStringLiteral("Bin"), bin);
        reg.WriteBinaryData(QStringLiteral("BinVazio"), QByteArray());
        reg.WriteMultiString(QStringLiteral("Lista"), {QStringLiteral("a"), QStringLiteral("b c")});
    }

    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("SOFTWARE\\Korvel")));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Texto")), QStringLiteral("C:\\Dados\\BASE.FDB ção"));
    EXPECT_EQ(reg.ReadString(QStringLiteral("Vazio")), QString());
    EXPECT_EQ(reg.ReadString(QStringLiteral("Expand")), QStringLiteral("%PATH%;x")); // not expanded
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Negativo")), -5);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("Maximo")), 2147483647);
    EXPECT_EQ(reg.ReadInt64(QStringLiteral("Grande")), Q_INT64_C(-9007199254740993));
    EXPECT_TRUE(reg.ReadBool(QStringLiteral("Ligado")));
    EXPECT_EQ(reg.ReadFloat(QStringLiteral("Real")), 0.1 + 0.2);
    EXPECT_EQ(reg.ReadDateTime(QStringLiteral("Quando")).Value(),
              Rtl::EncodeDateTime(2024, 2, 29, 15, 30, 0, 0).Value());
    EXPECT_EQ(reg.ReadCurrency(QStringLiteral("Valor")).Raw(), -123456789);
    EXPECT_EQ(reg.ReadBinaryData(QStringLiteral("Bin")), bin);
    EXPECT_EQ(reg.ReadBinaryData(QStringLiteral("BinVazio")), QByteArray());
    EXPECT_EQ(reg.ReadMultiString(QStringLiteral("Lista")), QStringList({"a", "b c"}));

    const struct {
        const char *name;
        TRegDataType type;
        int size;
    } types[] = {
        {"Texto", TRegDataType::REG_SZ, (21 + 1) * 2}, {"Expand", TRegDataType::REG_EXPAND_SZ, (8 + 1) * 2},
        {"Negativo", TRegDataType::REG_DWORD, 4},      {"Grande", TRegDataType::REG_QWORD, 8},
        {"Ligado", TRegDataType::REG_DWORD, 4},        {"Real", TRegDataType::REG_BINARY, 8},
        {"Bin", TRegDataType::REG_BINARY, 7},          {"Lista", TRegDataType::REG_MULTI_SZ, (2 + 4 + 1) * 2},
        {"Ausente", TRegDataType::REG_NONE, -1},
    };
    for (const auto &t : types) {
        SCOPED_TRACE(t.name);
        EXPECT_EQ(reg.GetDataType(QLatin1String(t.name)), t.type);
        EXPECT_EQ(reg.GetDataSize(QLatin1String(t.name)), t.size);
    }
}

TEST_F(RegistryTest, NamesIgnoreCaseAndKeepTheCaseOfCreation)
{
    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("Software\\Korvel"), true));
    reg.WriteString(QStringLiteral("CaminhoBD"), QStringLiteral("a"));
    reg.CloseKey();

    ASSERT_TRUE(reg.OpenKey(QStringLiteral("SOFTWARE\\KORVEL"), false));
    EXPECT_EQ(reg.ReadString(QStringLiteral("caminhobd")), QStringLiteral("a"));
    reg.WriteString(QStringLiteral("CAMINHOBD"), QStringLiteral("b"));
    EXPECT_EQ(reg.GetValueNames(), QStringList{QStringLiteral("CaminhoBD")});
    EXPECT_EQ(reg.ReadString(QStringLiteral("CaminhoBD")), QStringLiteral("b"));
    reg.CloseKey();

    EXPECT_EQ(reg.GetKeyNames(), QStringList{QStringLiteral("Software")});
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("software"), false));
    EXPECT_EQ(reg.GetKeyNames(), QStringList{QStringLiteral("Korvel")});
}

TEST_F(RegistryTest, RelativeAndAbsolutePaths)
{
    TRegistry reg(HKEY_CURRENT_USER);
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("A"), true));
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("B"), true)); // below A
    EXPECT_EQ(reg.CurrentPath(), QStringLiteral("A\\B"));
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("\\C"), true)); // from the root
    EXPECT_EQ(reg.CurrentPath(), QStringLiteral("C"));
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("\\A\\B")));
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("B"))); // C\B
    reg.CloseKey();
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("A\\B\\")));
    EXPECT_FALSE(reg.OpenKey(QStringLiteral("A\\X"), false));
    EXPECT_FALSE(reg.OpenKeyReadOnly(QStringLiteral("A\\X")));
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("A\\X")));
}

TEST_F(RegistryTest, RootsAreKeptApart)
{
    TRegistry lm(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(lm.CreateKey(QStringLiteral("SOFTWARE\\Korvel")));
    TRegistry cu(HKEY_CURRENT_USER);
    EXPECT_FALSE(cu.KeyExists(QStringLiteral("SOFTWARE\\Korvel")));
    EXPECT_TRUE(QFile::exists(file(QStringLiteral("HKEY_LOCAL_MACHINE"))));
    EXPECT_FALSE(QFile::exists(file(QStringLiteral("HKEY_CURRENT_USER"))));
    cu.setRootKey(HKEY_LOCAL_MACHINE);
    EXPECT_TRUE(cu.KeyExists(QStringLiteral("SOFTWARE\\Korvel")));
}

TEST_F(RegistryTest, DeleteKeyTakesItsSubKeys)
{
    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("SOFTWARE\\Korvel\\Conexao\\Antiga"), true));
    reg.WriteString(QStringLiteral("X"), QStringLiteral("1"));
    reg.CloseKey();
    ASSERT_TRUE(reg.CreateKey(QStringLiteral("SOFTWARE\\Outra")));

    EXPECT_TRUE(reg.DeleteKey(QStringLiteral("software\\korvel")));
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("SOFTWARE\\Korvel\\Conexao\\Antiga")));
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("SOFTWARE\\Korvel")));
    EXPECT_TRUE(reg.KeyExists(QStringLiteral("SOFTWARE\\Outra")));
    EXPECT_FALSE(reg.DeleteKey(QStringLiteral("SOFTWARE\\Korvel")));
    EXPECT_FALSE(reg.DeleteKey(QString())); // the root stays
}

TEST_F(RegistryTest, DeleteValue)
{
    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("K"), true));
    reg.WriteInteger(QStringLiteral("V"), 1);
    reg.WriteInteger(QStringLiteral("W"), 2);
    EXPECT_TRUE(reg.DeleteValue(QStringLiteral("v")));
    EXPECT_FALSE(reg.ValueExists(QStringLiteral("V")));
    EXPECT_TRUE(reg.ValueExists(QStringLiteral("W")));
    EXPECT_FALSE(reg.DeleteValue(QStringLiteral("V")));
}

TEST_F(RegistryTest, ReadingWithAnotherTypeRaises)
{
    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKey(QStringLiteral("SOFTWARE\\Korvel"), true));
    reg.WriteString(QStringLiteral("Texto"), QStringLiteral("12"));
    reg.WriteInteger(QStringLiteral("Numero"), 12);
    reg.WriteBinaryData(QStringLiteral("Curto"), QByteArray("abc"));

    const struct {
        const char *what;
        std::function<void()> read;
        QString message;
    } cases[] = {
        {"string as integer", [&] { reg.ReadInteger(QStringLiteral("Texto")); },
         QStringLiteral("Tipo de dado inválido: o valor \"Texto\" da chave \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Korvel\" "
                        "está gravado como REG_SZ e foi lido como REG_DWORD.")},
        {"integer as string", [&] { reg.ReadString(QStringLiteral("Numero")); },
         QStringLiteral("Tipo de dado inválido: o valor \"Numero\" da chave \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Korvel\" "
                        "está gravado como REG_DWORD e foi lido como REG_SZ.")},
        {"three bytes as float", [&] { reg.ReadFloat(QStringLiteral("Curto")); },
         QStringLiteral("Tipo de dado inválido: o valor \"Curto\" da chave \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Korvel\" "
                        "está gravado como REG_BINARY de 3 bytes e foi lido como REG_BINARY de 8 bytes.")},
        {"integer as currency", [&] { reg.ReadCurrency(QStringLiteral("Numero")); },
         QStringLiteral("Tipo de dado inválido: o valor \"Numero\" da chave \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Korvel\" "
                        "está gravado como REG_DWORD e foi lido como REG_BINARY de 8 bytes.")},
        {"missing value", [&] { reg.ReadString(QStringLiteral("Nada")); },
         QStringLiteral("O valor \"Nada\" não existe na chave \"HKEY_LOCAL_MACHINE\\SOFTWARE\\Korvel\".")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MensagemDe<ERegistryException>(c.read), c.message);
    }
}

TEST_F(RegistryTest, WritesNeedAKeyOpenForWriting)
{
    TRegistry writer(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(writer.OpenKey(QStringLiteral("K"), true));
    writer.WriteString(QStringLiteral("V"), QStringLiteral("1"));

    TRegistry reader(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reader.OpenKeyReadOnly(QStringLiteral("K")));
    EXPECT_EQ(MensagemDe<ERegistryException>([&] { reader.WriteString(QStringLiteral("V"), QStringLiteral("2")); }),
              QStringLiteral("Não foi possível gravar o valor \"V\" na chave \"HKEY_LOCAL_MACHINE\\K\": "
                             "a chave foi aberta somente para leitura."));
    EXPECT_FALSE(reader.DeleteValue(QStringLiteral("V")));
    EXPECT_EQ(reader.ReadString(QStringLiteral("V")), QStringLiteral("1"));

    // Another handle deletes the key under the open one: writing must not bring it back silently.
    TRegistry other(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(other.DeleteKey(QStringLiteral("K")));
    EXPECT_EQ(MensagemDe<ERegistryException>([&] { writer.WriteString(QStringLiteral("V"), QStringLiteral("3")); }),
              QStringLiteral("Não foi possível gravar o valor \"V\" na chave \"HKEY_LOCAL_MACHINE\\K\": "
                             "a chave não existe mais."));
    EXPECT_FALSE(other.KeyExists(QStringLiteral("K")));
}

TEST_F(RegistryTest, DamagedFileIsReportedAndKept)
{
    const QByteArray garbage("{\"keys\": [ {\"name\": \"SOFTWARE\"");
    QFile f(file(QStringLiteral("HKEY_LOCAL_MACHINE")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(garbage);
    f.close();

    TRegistry reg(HKEY_LOCAL_MACHINE);
    EXPECT_TRUE(MensagemDe<ERegistryException>([&] {
                    reg.OpenKey(QStringLiteral("SOFTWARE\\Korvel"), true);
                }).startsWith(QStringLiteral("O arquivo do registro \"%1\" está danificado: ").arg(f.fileName())));
    EXPECT_THROW(reg.KeyExists(QStringLiteral("SOFTWARE")), ERegistryException);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), garbage);
}

TEST_F(RegistryTest, FilesOfAnotherShapeAreReportedAndKept)
{
    const char *const casos[] = {
        R"({"values": {"name": "A"}, "keys": []})",
        R"({"values": [], "keys": "SOFTWARE"})",
        R"({"keys": [ 7 ]})",
        R"({"keys": [ {"name": "SOFTWARE", "keys": {}} ]})",
        R"({"values": [ {"name": 3, "type": "REG_SZ", "data": "x"} ]})",
        // names differing only in case: one of them would be lost
        R"({"values": [ {"name": "Porta", "type": "REG_SZ", "data": "1"}, {"name": "PORTA", "type": "REG_SZ", "data": "2"} ]})",
        R"({"keys": [ {"name": "Software"}, {"name": "SOFTWARE"} ]})",
    };
    QFile f(file(QStringLiteral("HKEY_LOCAL_MACHINE")));
    for (const char *conteudo : casos) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(conteudo);
        f.close();
        TRegistry reg(HKEY_LOCAL_MACHINE);
        EXPECT_TRUE(MensagemDe<ERegistryException>([&] {
                        reg.OpenKey(QStringLiteral("SOFTWARE\\Korvel"), true);
                    }).startsWith(QStringLiteral("O arquivo do registro \"%1\" está danificado: ").arg(f.fileName())))
            << conteudo;
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), QByteArray(conteudo));
        f.close();
    }
}

TEST_F(RegistryTest, KeyPathsDeeperThanTheLimitAreRefusedBeforeWriting)
{
    const auto caminho = [](int niveis) {
        QStringList partes;
        for (int i = 0; i < niveis; ++i)
            partes << QStringLiteral("N%1").arg(i);
        return partes.join(QLatin1Char('\\'));
    };
    TRegistry reg(HKEY_CURRENT_USER);
    ASSERT_TRUE(reg.OpenKey(caminho(64), true));
    reg.WriteString(QStringLiteral("Fundo"), QStringLiteral("ok"));
    // Relative to the deepest key allowed, one level more is too deep.
    EXPECT_TRUE(MensagemDe<ERegistryException>([&] {
                    reg.CreateKey(QStringLiteral("N64"));
                }).contains(QStringLiteral("mais de 64 níveis")));
    for (int niveis : {65, 600, 200000}) {
        TRegistry outro(HKEY_CURRENT_USER);
        EXPECT_THROW(outro.OpenKey(caminho(niveis), true), ERegistryException) << niveis;
        EXPECT_THROW(outro.KeyExists(caminho(niveis)), ERegistryException) << niveis;
    }
    // The file is still readable by everyone.
    TRegistry leitor(HKEY_CURRENT_USER);
    ASSERT_TRUE(leitor.OpenKeyReadOnly(caminho(64)));
    EXPECT_EQ(leitor.ReadString(QStringLiteral("Fundo")), QStringLiteral("ok"));
}

TEST_F(RegistryTest, FolderThatCannotBeCreatedFailsTheWrite)
{
    QFile blocker(FDir.filePath(QStringLiteral("arquivo")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    qputenv("PLOVANT_REGISTRY_DIR", (blocker.fileName() + QStringLiteral("/registro")).toUtf8());

    TRegistry reg(HKEY_LOCAL_MACHINE);
    EXPECT_FALSE(reg.OpenKey(QStringLiteral("SOFTWARE\\Korvel"), true));
    EXPECT_FALSE(reg.CreateKey(QStringLiteral("SOFTWARE\\Korvel")));
    EXPECT_FALSE(reg.KeyExists(QStringLiteral("SOFTWARE\\Korvel")));
    EXPECT_EQ(reg.GetValueNames(), QStringList());
}

TEST_F(RegistryTest, ProcessesWritingAtOnceLoseNothing)
{
    constexpr int kProcesses = 4;
    constexpr int kWrites = 25;
    {
        TRegistry reg(HKEY_LOCAL_MACHINE);
        ASSERT_TRUE(reg.CreateKey(QStringLiteral("SOFTWARE\\Korvel")));
    }
    std::vector<pid_t> children;
    for (int p = 0; p < kProcesses; ++p) {
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            int rc = 0;
            try {
                TRegistry reg(HKEY_LOCAL_MACHINE);
                if (!reg.OpenKey(QStringLiteral("SOFTWARE\\Korvel"), false))
                    rc = 2;
                for (int i = 0; i < kWrites && rc == 0; ++i)
                    reg.WriteInteger(QStringLiteral("P%1_%2").arg(p).arg(i), i);
            } catch (...) {
                rc = 3;
            }
            _exit(rc);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        ASSERT_EQ(waitpid(pid, &status, 0), pid);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    TRegistry reg(HKEY_LOCAL_MACHINE);
    ASSERT_TRUE(reg.OpenKeyReadOnly(QStringLiteral("SOFTWARE\\Korvel")));
    EXPECT_EQ(reg.GetValueNames().size(), kProcesses * kWrites);
    EXPECT_EQ(reg.ReadInteger(QStringLiteral("P3_24")), 24);
}
