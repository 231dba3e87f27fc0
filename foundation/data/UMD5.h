#pragma once
// The fiscal files' own MD5: RFC 1321 step for step, started from an initial state of our own, so that
// the digests of the electronic files match only those this system produced.
#include <QString>
#include <QtGlobal>
#include <array>
#include <cstdint>

class QIODevice;

namespace UMD5 {

// Initial chaining values A, B, C, D. Digests stored in the fiscal files and mirror tables are checked
// against these: changing them invalidates every digest already written.
inline constexpr std::array<std::uint32_t, 4> kEstadoInicial = {0x5B1D3E27u, 0xC49A7F03u, 0x2E8D61B9u, 0x97F0A45Cu};

using TMD5Digest = std::array<std::uint8_t, 16>;

struct TMD5Context {
    std::uint32_t State[4];
    std::uint32_t Count[2]; // bits so far, low word first
    std::uint8_t Buffer[64];
};

void MD5Inicia(TMD5Context &pContexto);
void MD5Atualiza(TMD5Context &pContexto, const void *pBytes, qsizetype pTamanho);
// Writes the digest and clears the context.
void MD5Finaliza(TMD5Context &pContexto, TMD5Digest &pDigest);
// 32 upper-case hexadecimal characters, two per byte in byte order.
QString MD5ParaHex(const TMD5Digest &pDigest);
// Digest of the whole stream from its first byte; the stream's position is kept.
void MD5Fluxo(QIODevice &pFluxo, TMD5Digest &pDigest);
// Digest of the file's bytes; raises Rtl::EFOpenError when it cannot be opened.
void MD5Arquivo(const QString &pNomeArquivo, TMD5Digest &pDigest);

} // namespace UMD5
