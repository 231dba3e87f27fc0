#include "foundation/data/UMD5.h"
#include "foundation/data/UManipulaMD5.h"
#include "platform/rtl/Classes.h"
#include "tests/support/TestHelpers.h"
#include <gtest/gtest.h>
#include <QBuffer>
#include <QCryptographicHash>
#include <QTemporaryDir>

using namespace UMD5;
using TestSupport::MensagemDe;
using UManipulaMD5::GeraMD5HexArquivo;
using UManipulaMD5::GeraMD5HexTexto;
using UManipulaMD5::TManipulaMD5;

namespace {

QString Padrao(const QByteArray &pBytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(pBytes, QCryptographicHash::Md5).toHex().toUpper());
}

// The variant over the bytes, fed in pieces of pPedaco bytes; optionally from the RFC 1321 state.
QString Variante(const QByteArray &pBytes, qsizetype pPedaco = 0, bool pEstadoRfc = false)
{
    TMD5Context c;
    MD5Inicia(c);
    if (pEstadoRfc) {
        c.State[0] = 0x67452301;
        c.State[1] = 0xefcdab89;
        c.State[2] = 0x98badcfe;
        c.State[3] = 0x10325476;
    }
    if (pPedaco <= 0)
        pPedaco = qMax<qsizetype>(1, pBytes.size());
    for (qsizetype i = 0; i < pBytes.size(); i += pPedaco)
        MD5Atualiza(c, pBytes.constData() + i, qMin(pPedaco, pBytes.size() - i));
    TMD5Digest d;
    MD5Finaliza(c, d);
    return MD5ParaHex(d);
}

QByteArray Sequencia(int n)
{
    QByteArray b;
    for (int i = 0; i < n; ++i)
        b.append(char('A' + (i * 7) % 53));
    return b;
}

QString Grava(const QTemporaryDir &dir, const QString &nome, const QByteArray &bytes)
{
    const QString caminho = dir.filePath(nome);
    TestSupport::GravaArquivo(caminho, bytes);
    return caminho;
}

TEST(Md5Test, TextoDaOsVetoresDaRfc1321EmMaiusculas)
{
    const struct {
        const char *Texto;
        const char *Digest;
    } casos[] = {
        {"", "D41D8CD98F00B204E9800998ECF8427E"},
        {"a", "0CC175B9C0F1B6A831C399E269772661"},
        {"abc", "900150983CD24FB0D6963F7D28E17F72"},
        {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
        {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E4007DFB496CCA67E13B"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57EDF4A22BE3C955AC49DA2E2107B67A"},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(GeraMD5HexTexto(QString::fromLatin1(c.Texto)), QLatin1String(c.Digest)) << c.Texto;
        EXPECT_EQ(TManipulaMD5::getMd5Str(QString::fromLatin1(c.Texto)), QLatin1String(c.Digest)) << c.Texto;
    }
}

TEST(Md5Test, TextoTrocaOQueNaoEAsciiPorInterrogacao)
{
    EXPECT_EQ(GeraMD5HexTexto(QStringLiteral("Ação ç")), Padrao("A??o ?"));
    // A character outside the basic plane is one character too.
    EXPECT_EQ(GeraMD5HexTexto(QStringLiteral("x\U0001F600y")), Padrao("x?y"));
}

TEST(Md5Test, ListaTerminaCadaLinhaComCrLf)
{
    Rtl::TStringList l;
    l.Add(QStringLiteral("abc"));
    EXPECT_EQ(TManipulaMD5::getMd5(l), Padrao("abc\r\n"));
    EXPECT_NE(TManipulaMD5::getMd5(l), Padrao("abc"));
    l.Add(QStringLiteral("Número"));
    EXPECT_EQ(TManipulaMD5::getMd5(l), Padrao("abc\r\nN?mero\r\n"));
    EXPECT_EQ(TManipulaMD5::getMd5(Rtl::TStringList()), Padrao(""));
}

TEST(Md5Test, ArquivoPadraoEErros)
{
    QTemporaryDir dir;
    const QByteArray bytes = Sequencia(10000) + QByteArray("\0\xff\r\n", 4);
    const QString caminho = Grava(dir, QStringLiteral("a.txt"), bytes);
    EXPECT_EQ(GeraMD5HexArquivo(caminho), Padrao(bytes));
    EXPECT_EQ(TManipulaMD5::getMd5(caminho), Padrao(bytes));

    const QString falta = dir.filePath(QStringLiteral("nada.txt"));
    EXPECT_THROW(GeraMD5HexArquivo(falta), Rtl::EFOpenError);
    EXPECT_EQ(MensagemDe([&] { TManipulaMD5::getMd5(falta); }),
              QStringLiteral("Erro ao gerar MD5 do arquivo \"%1\"\rArquivo inexiste.").arg(falta));
    // A folder is no file either.
    EXPECT_EQ(MensagemDe([&] { TManipulaMD5::getMd5(dir.path()); }),
              QStringLiteral("Erro ao gerar MD5 do arquivo \"%1\"\rArquivo inexiste.").arg(dir.path()));
}

TEST(Md5Test, VarianteSegueARfcComOEstadoPadrao)
{
    // With the RFC's initial words the variant must be plain MD5, whatever the length and the pieces:
    // this covers padding into one or two final blocks (55, 56, 63, 64, 65...) and buffering.
    for (int n = 0; n <= 200; ++n) {
        const QByteArray b = Sequencia(n);
        for (qsizetype pedaco : {0, 1, 3, 55, 63, 64, 65})
            ASSERT_EQ(Variante(b, pedaco, true), Padrao(b)) << "tamanho " << n << " pedaço " << pedaco;
    }
}

TEST(Md5Test, VarianteUsaEstadoProprio)
{
    EXPECT_NE(Variante("abc"), Padrao("abc"));
    // Stored digests depend on the initial words: these values must never change.
    EXPECT_EQ(Variante(""), QStringLiteral("D1CFFD26BEA5A8D657D7FCFF44C90082"));
    EXPECT_EQ(Variante("abc"), QStringLiteral("F06E08760501666DD664CC083B8239A0"));
    for (int n : {55, 56, 63, 64, 65, 130})
        EXPECT_EQ(Variante(Sequencia(n)), Variante(Sequencia(n), 7)) << n;
}

TEST(Md5Test, FinalizaLimpaOContexto)
{
    TMD5Context c;
    MD5Inicia(c);
    MD5Atualiza(c, "abc", 3);
    TMD5Digest d;
    MD5Finaliza(c, d);
    const auto *p = reinterpret_cast<const unsigned char *>(&c);
    EXPECT_TRUE(std::all_of(p, p + sizeof c, [](unsigned char x) { return x == 0; }));
}

TEST(Md5Test, ParaHexDoisCaracteresPorByteEmOrdem)
{
    TMD5Digest d{};
    for (int i = 0; i < 16; ++i)
        d[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i * 17 + 10);
    EXPECT_EQ(MD5ParaHex(d), QStringLiteral("0A1B2C3D4E5F708192A3B4C5D6E7F809"));
}

TEST(Md5Test, FluxoLidoDoInicioEPosicaoMantida)
{
    const QByteArray bytes = Sequencia(4096 * 2 + 100);
    QBuffer buf;
    buf.setData(bytes);
    ASSERT_TRUE(buf.open(QIODevice::ReadOnly));
    ASSERT_TRUE(buf.seek(5000));
    TMD5Digest d;
    MD5Fluxo(buf, d);
    EXPECT_EQ(MD5ParaHex(d), Variante(bytes));
    EXPECT_EQ(buf.pos(), 5000);
}

TEST(Md5Test, ArquivoDaVariante)
{
    QTemporaryDir dir;
    TMD5Digest d;
    // Empty file: the padding alone under the own initial words.
    MD5Arquivo(Grava(dir, QStringLiteral("vazio.txt"), QByteArray()), d);
    TMD5Context c;
    MD5Inicia(c);
    TMD5Digest so;
    MD5Finaliza(c, so);
    EXPECT_EQ(d, so);

    const QByteArray bytes = Sequencia(9000);
    MD5Arquivo(Grava(dir, QStringLiteral("cheio.txt"), bytes), d);
    EXPECT_EQ(MD5ParaHex(d), Variante(bytes));

    EXPECT_THROW(MD5Arquivo(dir.filePath(QStringLiteral("nada.txt")), d), Rtl::EFOpenError);
}

} // namespace
