#pragma once
// The scrambler of short secrets as a class created per use; it reads and writes the same texts as
// Util::Criptografia::TCriptografia.
#include <QString>

namespace UCriptografiaUtil {

class TCriptografia {
public:
    QString encriptaString(const QString &pValor, int pTamanho) const;
    QString decriptaString(const QString &pValor) const;
    QString EncriptaASCII(const QString &pString, quint16 pTamanho) const;
    QString DecriptaASCII(const QString &pString, int pTamanho) const;
};

} // namespace UCriptografiaUtil
