#include "foundation/data/UManipulaMD5.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Exception.h"
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>

namespace UManipulaMD5 {

namespace {

QString Hex(const QByteArray &pDigest)
{
    return QString::fromLatin1(pDigest.toHex().toUpper());
}

} // namespace

QString GeraMD5HexArquivo(const QString &pNomeArquivo)
{
    QFile arquivo(pNomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Rtl::EFOpenError(
            QStringLiteral("Não foi possível abrir o arquivo \"%1\". %2").arg(pNomeArquivo, arquivo.errorString()));
    QCryptographicHash hash(QCryptographicHash::Md5);
    if (!hash.addData(&arquivo))
        throw Rtl::EInOutError(
            QStringLiteral("Não foi possível ler o arquivo \"%1\". %2").arg(pNomeArquivo, arquivo.errorString()));
    return Hex(hash.result());
}

QString GeraMD5HexTexto(const QString &pTexto)
{
    QByteArray bytes;
    bytes.reserve(pTexto.size());
    for (qsizetype i = 0; i < pTexto.size(); ++i) {
        const QChar c = pTexto.at(i);
        if (c.unicode() < 128) {
            bytes.append(char(c.unicode()));
        } else {
            bytes.append('?');
            // A character outside the basic plane is one character, not two.
            if (c.isHighSurrogate() && i + 1 < pTexto.size() && pTexto.at(i + 1).isLowSurrogate())
                ++i;
        }
    }
    return Hex(QCryptographicHash::hash(bytes, QCryptographicHash::Md5));
}

QString TManipulaMD5::getMd5(const Rtl::TStringList &pConteudo)
{
    try {
        return GeraMD5HexTexto(pConteudo.Text());
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Erro ao gerar MD5.\r") + Rtl::ExceptionMessage(e));
    }
}

QString TManipulaMD5::getMd5Str(const QString &pConteudo)
{
    try {
        return GeraMD5HexTexto(pConteudo);
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Erro ao gerar MD5.\r") + Rtl::ExceptionMessage(e));
    }
}

QString TManipulaMD5::getMd5(const QString &pCaminhoArquivo)
{
    try {
        if (!QFileInfo(pCaminhoArquivo).isFile())
            throw Rtl::Exception(QStringLiteral("Arquivo inexiste."));
        return GeraMD5HexArquivo(pCaminhoArquivo);
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Erro ao gerar MD5 do arquivo \"%1\"\r").arg(pCaminhoArquivo) +
                             Rtl::ExceptionMessage(e));
    }
}

} // namespace UManipulaMD5
