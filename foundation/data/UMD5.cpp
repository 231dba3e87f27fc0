#include "foundation/data/UMD5.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Exception.h"
#include <QFile>
#include <QIODevice>
#include <cstring>

namespace UMD5 {

namespace {

constexpr std::uint32_t kConstantes[64] = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391,
};

constexpr int kRotacoes[64] = {
    7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 7,  12, 17, 22, 5,  9,  14, 20, 5,  9,
    14, 20, 5,  9,  14, 20, 5,  9,  14, 20, 4,  11, 16, 23, 4,  11, 16, 23, 4,  11, 16, 23,
    4,  11, 16, 23, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21, 6,  10, 15, 21,
};

constexpr std::uint32_t Rol(std::uint32_t x, int n)
{
    return (x << n) | (x >> (32 - n));
}

std::uint32_t LeWord(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) | (std::uint32_t(p[1]) << 8) | (std::uint32_t(p[2]) << 16) | (std::uint32_t(p[3]) << 24);
}

void GravaWord(std::uint32_t v, std::uint8_t *p)
{
    p[0] = std::uint8_t(v);
    p[1] = std::uint8_t(v >> 8);
    p[2] = std::uint8_t(v >> 16);
    p[3] = std::uint8_t(v >> 24);
}

void Transforma(std::uint32_t *pEstado, const std::uint8_t *pBloco)
{
    std::uint32_t x[16];
    for (int i = 0; i < 16; ++i)
        x[i] = LeWord(pBloco + 4 * i);
    std::uint32_t a = pEstado[0], b = pEstado[1], c = pEstado[2], d = pEstado[3];
    for (int i = 0; i < 64; ++i) {
        std::uint32_t f;
        int g;
        if (i < 16) {
            f = (b & c) | (~b & d);
            g = i;
        } else if (i < 32) {
            f = (b & d) | (c & ~d);
            g = (5 * i + 1) % 16;
        } else if (i < 48) {
            f = b ^ c ^ d;
            g = (3 * i + 5) % 16;
        } else {
            f = c ^ (b | ~d);
            g = (7 * i) % 16;
        }
        const std::uint32_t t = d;
        d = c;
        c = b;
        b = b + Rol(a + f + kConstantes[i] + x[g], kRotacoes[i]);
        a = t;
    }
    pEstado[0] += a;
    pEstado[1] += b;
    pEstado[2] += c;
    pEstado[3] += d;
}

} // namespace

void MD5Inicia(TMD5Context &pContexto)
{
    std::memset(&pContexto, 0, sizeof pContexto);
    for (int i = 0; i < 4; ++i)
        pContexto.State[i] = kEstadoInicial[static_cast<size_t>(i)];
}

void MD5Atualiza(TMD5Context &pContexto, const void *pBytes, qsizetype pTamanho)
{
    if (pTamanho <= 0)
        return;
    const auto *entrada = static_cast<const std::uint8_t *>(pBytes);
    const std::uint64_t tamanho = static_cast<std::uint64_t>(pTamanho);
    std::uint32_t indice = (pContexto.Count[0] >> 3) & 0x3F;
    std::uint64_t bits = (std::uint64_t(pContexto.Count[1]) << 32) | pContexto.Count[0];
    bits += tamanho << 3;
    pContexto.Count[0] = std::uint32_t(bits);
    pContexto.Count[1] = std::uint32_t(bits >> 32);

    const std::uint64_t parte = 64 - indice;
    std::uint64_t i = 0;
    if (tamanho >= parte) {
        std::memcpy(pContexto.Buffer + indice, entrada, parte);
        Transforma(pContexto.State, pContexto.Buffer);
        for (i = parte; i + 63 < tamanho; i += 64)
            Transforma(pContexto.State, entrada + i);
        indice = 0;
    }
    std::memcpy(pContexto.Buffer + indice, entrada + i, tamanho - i);
}

void MD5Finaliza(TMD5Context &pContexto, TMD5Digest &pDigest)
{
    std::uint8_t contagem[8];
    GravaWord(pContexto.Count[0], contagem);
    GravaWord(pContexto.Count[1], contagem + 4);
    const std::uint32_t indice = (pContexto.Count[0] >> 3) & 0x3F;
    const std::uint32_t preenche = indice < 56 ? 56 - indice : 120 - indice;
    std::uint8_t enchimento[64] = {0x80};
    MD5Atualiza(pContexto, enchimento, preenche);
    MD5Atualiza(pContexto, contagem, 8);
    for (int i = 0; i < 4; ++i)
        GravaWord(pContexto.State[i], pDigest.data() + 4 * i);
    std::memset(&pContexto, 0, sizeof pContexto);
}

QString MD5ParaHex(const TMD5Digest &pDigest)
{
    return QString::fromLatin1(
        QByteArray(reinterpret_cast<const char *>(pDigest.data()), qsizetype(pDigest.size())).toHex().toUpper());
}

void MD5Fluxo(QIODevice &pFluxo, TMD5Digest &pDigest)
{
    const qint64 posicao = pFluxo.pos();
    // The caller's position comes back whatever happens below.
    struct TRestaura {
        QIODevice &Fluxo;
        qint64 Posicao;
        ~TRestaura() { Fluxo.seek(Posicao); }
    } restaura{pFluxo, posicao};

    if (!pFluxo.seek(0))
        throw Rtl::EInOutError(
            QStringLiteral("Não foi possível posicionar o fluxo no início. %1").arg(pFluxo.errorString()));
    TMD5Context contexto;
    MD5Inicia(contexto);
    const qint64 tamanho = pFluxo.size();
    qint64 lidos = 0;
    char bloco[4096];
    for (;;) {
        const qint64 n = pFluxo.read(bloco, sizeof bloco);
        if (n < 0)
            // A short read would give a digest of part of the data, taken as the file's own.
            throw Rtl::EInOutError(QStringLiteral("Erro ao ler o fluxo. %1").arg(pFluxo.errorString()));
        if (n == 0)
            break;
        MD5Atualiza(contexto, bloco, n);
        lidos += n;
        if (lidos >= tamanho)
            break;
    }
    MD5Finaliza(contexto, pDigest);
}

void MD5Arquivo(const QString &pNomeArquivo, TMD5Digest &pDigest)
{
    QFile arquivo(pNomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Rtl::EFOpenError(
            QStringLiteral("Não foi possível abrir o arquivo \"%1\". %2").arg(pNomeArquivo, arquivo.errorString()));
    MD5Fluxo(arquivo, pDigest);
}

} // namespace UMD5
