#pragma once
// Standard MD5 (RFC 1321) digests of texts, text lists and files, as 32 upper-case hexadecimal characters.
#include <QString>

namespace Rtl {
class TStringList;
}

namespace UManipulaMD5 {

// Standard digest of the file's bytes; raises Rtl::EFOpenError when it cannot be opened.
QString GeraMD5HexArquivo(const QString &pNomeArquivo);
// Standard digest of the text as 7-bit bytes: every character above code 127 counts as "?".
QString GeraMD5HexTexto(const QString &pTexto);

class TManipulaMD5 {
public:
    // The list's text: every line followed by CR LF, the last one included.
    static QString getMd5(const Rtl::TStringList &pConteudo);
    static QString getMd5Str(const QString &pConteudo);
    static QString getMd5(const QString &pCaminhoArquivo);
};

} // namespace UManipulaMD5
