#include "foundation/helpers/UCriptografiaUtil.h"
#include "foundation/helpers/Util.Criptografia.h"

namespace UCriptografiaUtil {

namespace Embaralhador = Util::Criptografia::Embaralhador;

QString TCriptografia::encriptaString(const QString &pValor, int pTamanho) const
{
    return Embaralhador::Encripta(pValor, pTamanho);
}

QString TCriptografia::decriptaString(const QString &pValor) const
{
    return Embaralhador::Decripta(pValor);
}

QString TCriptografia::EncriptaASCII(const QString &pString, quint16 pTamanho) const
{
    return Embaralhador::EncriptaASCII(pString, pTamanho);
}

QString TCriptografia::DecriptaASCII(const QString &pString, int pTamanho) const
{
    return Embaralhador::DecriptaASCII(pString, pTamanho);
}

} // namespace UCriptografiaUtil
