#include <gtest/gtest.h>
#include "foundation/connection/Util.WindowsRegistry.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "tests/support/TestHelpers.h"
#include <QFile>
#include <QTemporaryDir>
#include <functional>

using Registry::HKEY_CURRENT_USER;
using Registry::HKEY_LOCAL_MACHINE;
using TestSupport::MensagemDe;
using Util::WindowsRegistry::TWindowsRegistryUtil;

namespace {

class WindowsRegistryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FDir.isValid());
        qputenv("PLOVANT_REGISTRY_DIR", FDir.path().toUtf8());
    }
    void TearDown() override { qunsetenv("PLOVANT_REGISTRY_DIR"); }

    // Points the registry at a folder that cannot be created.
    void blockFolder()
    {
        QFile blocker(FDir.filePath(QStringLiteral("arquivo")));
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
        qputenv("PLOVANT_REGISTRY_DIR", (blocker.fileName() + QStringLiteral("/registro")).toUtf8());
    }

    TWindowsRegistryUtil *reg = TWindowsRegistryUtil::get();
    QTemporaryDir FDir;
};

} // namespace

TEST_F(WindowsRegistryTest, AllFormsReachTheSameKey)
{
    // SOFTWARE\Korvel\Conexao of the local machine, named in every form.
    const struct {
        const char *form;
        std::function<void(const QString &)> write;
        std::function<QString()> read;
    } forms[] = {
        {"A",
         [&](const QString &v) { reg->WriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Korvel", "Conexao", "CaminhoBD", v); },
         [&] { return reg->ReadString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Korvel\\", "Conexao", "CaminhoBD"); }},
        {"B",
         [&](const QString &v) { reg->WriteString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Korvel\\Conexao", "CaminhoBD", v); },
         [&] { return reg->ReadString(HKEY_LOCAL_MACHINE, "SOFTWARE\\Korvel\\Conexao", "CaminhoBD"); }},
        {"C", [&](const QString &v) { reg->WriteString("SOFTWARE\\Korvel\\", "Conexao", "CaminhoBD", v); },
         [&] { return reg->ReadString("SOFTWARE\\Korvel", "Conexao", "CaminhoBD"); }},
        {"D", [&](const QString &v) { reg->WriteString("Conexao", "CaminhoBD", v); },
         [&] { return reg->ReadString("Conexao", "CaminhoBD"); }},
    };
    for (const auto &writer : forms) {
        const QString value = QStringLiteral("escrito pela forma %1").arg(QLatin1String(writer.form));
        writer.write(value);
        for (const auto &reader : forms) {
            SCOPED_TRACE(std::string(writer.form) + " -> " + reader.form);
            EXPECT_EQ(reader.read(), value);
        }
    }
    EXPECT_TRUE(reg->KeyExists(HKEY_LOCAL_MACHINE, "SOFTWARE\\Korvel\\Conexao"));
    EXPECT_TRUE(reg->KeyExists("SOFTWARE\\Korvel\\", "Conexao"));
    EXPECT_TRUE(reg->KeyExists("Conexao"));
    EXPECT_FALSE(reg->KeyExists(HKEY_CURRENT_USER, "SOFTWARE\\Korvel\\Conexao"));

    // Form E works on SOFTWARE\Korvel itself.
    reg->WriteInteger("Versao", 7);
    EXPECT_EQ(reg->ReadInteger(HKEY_LOCAL_MACHINE, "SOFTWARE\\Korvel", "Versao"), 7);
    EXPECT_TRUE(reg->ValueExists("Versao"));
    EXPECT_FALSE(reg->ValueExists("Conexao", "Versao"));
}

TEST_F(WindowsRegistryTest, EveryTypeRoundTrips)
{
    const QByteArray bin("\x00\xfe\x01", 3);
    reg->WriteString("Tipos", "Texto", "sysdba");
    reg->WriteExpandString("Tipos", "Expand", "%TEMP%\\x");
    reg->WriteInteger("Tipos", "Inteiro", -42);
    reg->WriteBool("Tipos", "Falso", false);
    reg->WriteBool("Tipos", "Verdadeiro", true);
    reg->WriteInteger("Tipos", "Sete", 7);
    reg->WriteFloat("Tipos", "Real", 1234.5678);
    reg->WriteCurrency("Tipos", "Moeda", Rtl::Currency::FromRaw(12345678));
    reg->WriteBinaryData("Tipos", "Bin", bin);
    reg->WriteDateTime("Tipos", "Quando", Rtl::EncodeDateTime(2023, 12, 31, 23, 59, 59, 0));

    EXPECT_EQ(reg->ReadString("Tipos", "Texto"), QStringLiteral("sysdba"));
    EXPECT_EQ(reg->ReadString("Tipos", "Expand"), QStringLiteral("%TEMP%\\x"));
    EXPECT_EQ(reg->ReadInteger("Tipos", "Inteiro"), -42);
    EXPECT_FALSE(reg->ReadBool("Tipos", "Falso"));
    EXPECT_TRUE(reg->ReadBool("Tipos", "Verdadeiro"));
    EXPECT_TRUE(reg->ReadBool("Tipos", "Sete")); // any non-zero
    EXPECT_EQ(reg->ReadFloat("Tipos", "Real"), 1234.5678);
    EXPECT_EQ(reg->ReadCurrency("Tipos", "Moeda").Raw(), 12345678);
    EXPECT_EQ(reg->ReadBinaryData("Tipos", "Bin"), bin);
    EXPECT_EQ(reg->ReadDateTime("Tipos", "Quando").Value(), Rtl::EncodeDateTime(2023, 12, 31, 23, 59, 59, 0).Value());
}

TEST_F(WindowsRegistryTest, DateAndTimeOfADateTimeValue)
{
    reg->WriteDateTime("Datas", "Quando", Rtl::EncodeDateTime(2024, 3, 15, 15, 0, 0, 0));
    EXPECT_EQ(reg->ReadDate("Datas", "Quando").Value(), Rtl::EncodeDate(2024, 3, 15).Value());
    EXPECT_EQ(reg->ReadTime("Datas", "Quando").Value(), 0.625); // 15:00 of day zero

    reg->WriteDate("Datas", "Dia", Rtl::EncodeDate(2024, 3, 15));
    reg->WriteTime("Datas", "Hora", Rtl::EncodeTime(6, 0, 0, 0));
    EXPECT_EQ(reg->ReadDate("Datas", "Dia").Value(), Rtl::EncodeDate(2024, 3, 15).Value());
    EXPECT_EQ(reg->ReadTime("Datas", "Hora").Value(), 0.25);
}

TEST_F(WindowsRegistryTest, ErrorMessagesNameTheKeyPath)
{
    reg->CreateKey("Conexao");
    reg->WriteString("Conexao", "Texto", "abc");

    const struct {
        const char *what;
        std::function<void()> call;
        QString message;
    } cases[] = {
        {"absent value, form D", [&] { reg->ReadString("Conexao", "UsuarioBD"); },
         QStringLiteral("O valor \"UsuarioBD\" não existe na chave \"SOFTWARE\\Korvel\\Conexao\".")},
        {"absent value, form A with trailing backslash",
         [&] { reg->ReadInteger(HKEY_LOCAL_MACHINE, "SOFTWARE\\Korvel\\", "Conexao", "Porta"); },
         QStringLiteral("O valor \"Porta\" não existe na chave \"SOFTWARE\\Korvel\\Conexao\".")},
        {"absent value, form C with trailing backslash", [&] { reg->ReadBool("SOFTWARE\\Korvel\\", "Conexao", "X"); },
         QStringLiteral("O valor \"X\" não existe na chave \"SOFTWARE\\Korvel\\Conexao\".")},
        {"absent value, form E", [&] { reg->ReadString("CaminhoBD"); },
         QStringLiteral("O valor \"CaminhoBD\" não existe na chave \"SOFTWARE\\Korvel\".")},
        {"absent key", [&] { reg->ReadString("Falta", "CaminhoBD"); },
         QStringLiteral("A chave \"SOFTWARE\\Korvel\\Falta\" não pôde ser aberta.")},
        {"absent key, form A without trailing backslash",
         [&] { reg->ReadFloat(HKEY_CURRENT_USER, "Software", "Falta", "V"); },
         QStringLiteral("A chave \"Software\\Falta\" não pôde ser aberta.")},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(MensagemDe(c.call), c.message);
    }

    // A value of another type is the registry's own type error.
    EXPECT_THROW(reg->ReadInteger("Conexao", "Texto"), Registry::ERegistryException);
}

TEST_F(WindowsRegistryTest, WriteFailsWhenTheKeyCannotBeCreated)
{
    blockFolder();
    EXPECT_EQ(MensagemDe([&] { reg->WriteString("CaminhoBD", "x"); }),
              QStringLiteral("A chave \"SOFTWARE\\Korvel\" não pôde ser criada/aberta."));
    EXPECT_EQ(MensagemDe([&] { reg->WriteInteger("Conexao", "Porta", 3050); }),
              QStringLiteral("A chave \"SOFTWARE\\Korvel\\Conexao\" não pôde ser criada/aberta."));
    EXPECT_FALSE(reg->DeleteValue("Conexao", "Porta"));
    EXPECT_FALSE(reg->CreateKey("Conexao"));
    EXPECT_FALSE(reg->ValueExists("Conexao", "Porta"));
}

TEST_F(WindowsRegistryTest, KeyMaintenanceReportsByResult)
{
    EXPECT_FALSE(reg->KeyExists("Conexao"));
    EXPECT_FALSE(reg->ValueExists("Conexao", "CaminhoBD")); // no raise for a missing key
    EXPECT_FALSE(reg->DeleteKey("Conexao"));

    // DeleteValue on a missing key creates the key.
    EXPECT_TRUE(reg->DeleteValue("Conexao", "CaminhoBD"));
    EXPECT_TRUE(reg->KeyExists("Conexao"));

    EXPECT_TRUE(reg->CreateKey(HKEY_CURRENT_USER, "Software\\Korvel", "Nova"));
    EXPECT_TRUE(reg->CreateKey(HKEY_CURRENT_USER, "Software\\Korvel\\Nova")); // already there
    EXPECT_TRUE(reg->KeyExists(HKEY_CURRENT_USER, "Software\\Korvel\\Nova"));

    reg->WriteString("Conexao", "CaminhoBD", "c:\\base.fdb");
    EXPECT_TRUE(reg->ValueExists("Conexao", "CaminhoBD"));
    EXPECT_TRUE(reg->DeleteValue("Conexao", "CaminhoBD"));
    EXPECT_FALSE(reg->ValueExists("Conexao", "CaminhoBD"));

    EXPECT_TRUE(reg->DeleteKey("SOFTWARE\\Korvel", "Conexao"));
    EXPECT_FALSE(reg->KeyExists("Conexao"));
    EXPECT_TRUE(reg->DeleteKey(HKEY_CURRENT_USER, "Software\\Korvel\\", "Nova"));
    EXPECT_FALSE(reg->KeyExists(HKEY_CURRENT_USER, "Software\\Korvel\\Nova"));
}
