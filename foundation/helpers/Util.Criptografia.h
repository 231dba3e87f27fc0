#pragma once
// Reversible scrambling of the short secrets kept in configuration files, the registry and parameter tables,
// Base64, and the file scrambler.
#include <QString>
#include <functional>

namespace Util::Criptografia {

using TCallBack = std::function<void(const QString &)>;

// The one implementation of the string scrambler and the three-digit code. Every class that reads or
// writes these texts calls it, so what one writes the others read.
namespace Embaralhador {
// Two table symbols per character of `pValor`, padded with characters of code 0 up to `pTamanho`.
QString Encripta(const QString &pValor, int pTamanho);
// The plain text, cut before the first character of code 0.
QString Decripta(const QString &pValor);
// Three decimal digits per character of the first `pTamanho` characters (blanks past the end), last first.
QString EncriptaASCII(const QString &pString, quint16 pTamanho);
// Reads `pTamanho` groups of three digits back; raises Rtl::EConvertError on a group that is not a number.
QString DecriptaASCII(const QString &pString, int pTamanho);
} // namespace Embaralhador

class TCriptografia {
public:
    static TCriptografia *get();

    QString encriptaString(const QString &pValor, int pTamanho) const;
    QString decriptaString(const QString &pValor) const;
    QString EncriptaASCII(const QString &pString, quint16 pTamanho) const;
    QString DecriptaASCII(const QString &pString, int pTamanho) const;

    // Base64 of the UTF-8 bytes, with CR LF after every 76 output characters, and back.
    QString EncriptaBase64(const QString &pString) const;
    QString DecriptaBase64(const QString &pString) const;

    // Writes the scrambled copy of `pArquivo` beside it with the extension ".kvl" (decriptaArquivo: a dot and
    // `pExtensao`), replacing an existing one. The same operation restores the file. Raises Rtl::EInOutError
    // when the input cannot be read or the output cannot be written. The callback is not called.
    bool encriptaArquivo(const QString &pArquivo, const QString &pSenha, const TCallBack &pCallBack = {}) const;
    bool decriptaArquivo(const QString &pArquivo, const QString &pSenha, const QString &pExtensao,
                         const TCallBack &pCallBack = {}) const;

private:
    TCriptografia() = default;
};

} // namespace Util::Criptografia
