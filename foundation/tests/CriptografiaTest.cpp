#include <gtest/gtest.h>
#include "foundation/helpers/UCriptografiaUtil.h"
#include "foundation/helpers/Util.Criptografia.h"
#include "platform/os/Os.h"
#include "platform/rtl/Exception.h"
#include "tests/support/TestHelpers.h"
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

using TestSupport::GravaArquivo;
using TestSupport::LeArquivo;
using TestSupport::MensagemDe;
using Util::Criptografia::TCriptografia;

namespace {

QString allCodesUpTo255()
{
    QString s;
    for (int c = 1; c <= 255; ++c)
        s += QChar(c);
    return s;
}

bool onlyTableSymbols(const QString &s)
{
    static const QRegularExpression re(QStringLiteral("^[0-9A-Z]*$"));
    return re.match(s).hasMatch();
}

} // namespace

TEST(Criptografia, StringRoundTrips)
{
    const struct {
        QString plain;
        int size;
        qsizetype symbols;
    } cases[] = {
        {QString(), 32, 64},
        {QString(), 0, 0},
        {QStringLiteral("sysdba"), 32, 64},
        {QStringLiteral("masterkey"), 0, 18},
        {QStringLiteral("x").repeated(40), 32, 80}, // longer than the size stays whole
        {QStringLiteral("Senha com espaço, acentuação & símbolos!"), 32, 80},
        {allCodesUpTo255(), 32, 510},
    };
    auto *cripto = TCriptografia::get();
    for (const auto &c : cases) {
        SCOPED_TRACE(c.plain.toStdString() + " / " + std::to_string(c.size));
        const QString enc = cripto->encriptaString(c.plain, c.size);
        EXPECT_EQ(enc.size(), c.symbols);
        EXPECT_TRUE(onlyTableSymbols(enc)) << enc.toStdString();
        EXPECT_EQ(cripto->decriptaString(enc), c.plain);
    }
    EXPECT_EQ(cripto->decriptaString(QString()), QString());
}

TEST(Criptografia, SameTextSameOutputAndBothClassesReadEachOther)
{
    auto *singleton = TCriptografia::get();
    UCriptografiaUtil::TCriptografia porUso;

    const QString enc = singleton->encriptaString(QStringLiteral("SYSDBA"), 32);
    EXPECT_EQ(singleton->encriptaString(QStringLiteral("SYSDBA"), 32), enc);
    EXPECT_EQ(porUso.encriptaString(QStringLiteral("SYSDBA"), 32), enc);
    EXPECT_EQ(porUso.decriptaString(enc), QStringLiteral("SYSDBA"));
    EXPECT_EQ(singleton->decriptaString(porUso.encriptaString(QStringLiteral("senha"), 32)), QStringLiteral("senha"));

    // Chained state: one changed character changes everything after it, not only its own pair.
    const QString other = singleton->encriptaString(QStringLiteral("SYSDBB"), 32);
    EXPECT_EQ(other.left(10), enc.left(10));
    EXPECT_NE(other.mid(12), enc.mid(12));

    EXPECT_EQ(porUso.EncriptaASCII(QStringLiteral("abc"), 3), singleton->EncriptaASCII(QStringLiteral("abc"), 3));
    EXPECT_EQ(singleton->DecriptaASCII(porUso.EncriptaASCII(QStringLiteral("x y"), 3), 3), QStringLiteral("x y"));
}

TEST(Criptografia, StoredTextsKeepDecoding)
{
    // Written by an installation with the default key: a change of the table, start value, multiplier or
    // modulus would make every stored secret unreadable.
    auto *cripto = TCriptografia::get();
    const QString stored = cripto->encriptaString(QStringLiteral("sysdba"), 8);
    EXPECT_EQ(stored, QStringLiteral("38UNR8KAFZV5FZE5"));
    EXPECT_EQ(cripto->decriptaString(QStringLiteral("38UNR8KAFZV5FZE5")), QStringLiteral("sysdba"));
}

TEST(Criptografia, KeyIsASetting)
{
    auto *cripto = TCriptografia::get();
    const QString padrao = cripto->encriptaString(QStringLiteral("segredo"), 16);
    Os::SetSetting(QStringLiteral("CRYPT_KEY"), QStringLiteral("OUTRAC"));
    const QString outra = cripto->encriptaString(QStringLiteral("segredo"), 16);
    const QString lida = cripto->decriptaString(outra);
    Os::SetSetting(QStringLiteral("CRYPT_KEY"), QString());
    EXPECT_NE(outra, padrao);
    EXPECT_EQ(lida, QStringLiteral("segredo"));
    EXPECT_EQ(cripto->encriptaString(QStringLiteral("segredo"), 16), padrao);
}

TEST(Criptografia, OddAndForeignSymbols)
{
    auto *cripto = TCriptografia::get();
    // A lone last symbol reads as a character of code 0, which ends the text.
    const QString enc = cripto->encriptaString(QStringLiteral("ab"), 0);
    EXPECT_EQ(cripto->decriptaString(enc + QLatin1Char('Q')), QStringLiteral("ab"));
    // Symbols outside the table count as position 0: no failure, just another text.
    EXPECT_NO_THROW(cripto->decriptaString(QStringLiteral("**ab--")));
}

TEST(Criptografia, AsciiCode)
{
    auto *cripto = TCriptografia::get();
    const struct {
        QString plain;
        int size;
        QString code;
        QString decoded;
    } cases[] = {
        {QStringLiteral("abc"), 3, QStringLiteral("099098097"), QStringLiteral("abc")},
        {QStringLiteral("abcdef"), 3, QStringLiteral("099098097"), QStringLiteral("abc")},
        {QStringLiteral("ab"), 4, QStringLiteral("032032098097"), QStringLiteral("ab  ")}, // padding blanks stay
        {QString(), 0, QString(), QString()},
        {QStringLiteral("ÿ\x01"), 2, QStringLiteral("001255"), QStringLiteral("ÿ\x01")},
        {QString(QChar(1234)), 1, QStringLiteral("234"), QString(QChar(234))}, // above 999: last three digits
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.plain.toStdString());
        EXPECT_EQ(cripto->EncriptaASCII(c.plain, quint16(c.size)), c.code);
        EXPECT_EQ(cripto->DecriptaASCII(c.code, c.size), c.decoded);
    }

    // With fewer characters than groups, the groups are counted from position 3 x size backwards.
    EXPECT_EQ(cripto->DecriptaASCII(QStringLiteral("099098097"), 2), QStringLiteral("bc"));
}

TEST(Criptografia, AsciiCodeRejectsGroupsThatAreNotNumbers)
{
    auto *cripto = TCriptografia::get();
    EXPECT_THROW(cripto->DecriptaASCII(QStringLiteral("0990x8097"), 3), Rtl::EConvertError);
    EXPECT_THROW(cripto->DecriptaASCII(QStringLiteral("099"), 2), Rtl::EConvertError); // text too short
    EXPECT_EQ(MensagemDe<Rtl::EConvertError>([&] { cripto->DecriptaASCII(QStringLiteral("abc"), 1); }),
              QStringLiteral("\"abc\" não é um valor inteiro válido."));
}

TEST(Criptografia, Base64)
{
    auto *cripto = TCriptografia::get();
    EXPECT_EQ(cripto->EncriptaBase64(QStringLiteral("Man")), QStringLiteral("TWFu"));
    EXPECT_EQ(cripto->EncriptaBase64(QStringLiteral("ção")), QStringLiteral("w6fDo28=")); // UTF-8 bytes

    // 57 bytes fill exactly one line of 76; one more byte starts a second line after CR LF.
    const QString line57 = QStringLiteral("a").repeated(57);
    EXPECT_EQ(cripto->EncriptaBase64(line57).size(), 76);
    const QString two = cripto->EncriptaBase64(line57 + QLatin1Char('b'));
    EXPECT_EQ(two.indexOf(QStringLiteral("\r\n")), 76);
    EXPECT_EQ(two.size(), 76 + 2 + 4);

    const QString longText = QStringLiteral("Configuração da conexão: ").repeated(20);
    const QString enc = cripto->EncriptaBase64(longText);
    for (const QString &line : enc.split(QStringLiteral("\r\n")))
        EXPECT_LE(line.size(), 76);
    EXPECT_EQ(cripto->DecriptaBase64(enc), longText);
    EXPECT_EQ(cripto->DecriptaBase64(QString()), QString());
}

TEST(Criptografia, FileScramblerTwiceRestoresTheFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QByteArray original;
    for (int i = 0; i < 1000; ++i)
        original += char(i * 7);
    const QString entrada = dir.filePath(QStringLiteral("chave.txt"));
    GravaArquivo(entrada, original);
    GravaArquivo(dir.filePath(QStringLiteral("chave.kvl")), "old content to be replaced");

    auto *cripto = TCriptografia::get();
    cripto->encriptaArquivo(entrada, QStringLiteral("ab"));
    const QByteArray scrambled = LeArquivo(dir.filePath(QStringLiteral("chave.kvl")));
    ASSERT_EQ(scrambled.size(), original.size());
    // Period of the password length plus one, the first byte of each round unchanged.
    const char stream[] = {0, 'a', 'b'};
    for (int i = 0; i < original.size(); ++i)
        ASSERT_EQ(char(original[i] ^ stream[i % 3]), scrambled[i]) << "byte " << i;

    cripto->decriptaArquivo(dir.filePath(QStringLiteral("chave.kvl")), QStringLiteral("ab"), QStringLiteral("out"));
    EXPECT_EQ(LeArquivo(dir.filePath(QStringLiteral("chave.out"))), original);
    EXPECT_EQ(LeArquivo(entrada), original);

    // A file without extension gets one; an empty file stays empty.
    const QString semExt = dir.filePath(QStringLiteral("vazio"));
    GravaArquivo(semExt, QByteArray());
    cripto->encriptaArquivo(semExt, QStringLiteral("segredo"));
    EXPECT_TRUE(QFile::exists(semExt + QStringLiteral(".kvl")));
    EXPECT_EQ(LeArquivo(semExt + QStringLiteral(".kvl")), QByteArray());
}

TEST(Criptografia, FileErrors)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    auto *cripto = TCriptografia::get();
    EXPECT_THROW(cripto->encriptaArquivo(dir.filePath(QStringLiteral("nao_existe.txt")), QStringLiteral("x")),
                 Rtl::EInOutError);

    // The output name is taken by a folder.
    const QString entrada = dir.filePath(QStringLiteral("dados.txt"));
    GravaArquivo(entrada, "abc");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("dados.kvl")));
    EXPECT_THROW(cripto->encriptaArquivo(entrada, QStringLiteral("x")), Rtl::EInOutError);
    EXPECT_EQ(LeArquivo(entrada), QByteArray("abc"));
}
