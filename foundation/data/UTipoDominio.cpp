#include "foundation/data/UTipoDominio.h"

namespace UTipoDominio {

QString TTipoDominio::getDominio(TpDominio pTipo, int pTamanho)
{
    switch (pTipo) {
    case TpDominio::tdVarchar: return QStringLiteral("varchar(%1)").arg(pTamanho);
    case TpDominio::tdChar: return QStringLiteral("char(%1)").arg(pTamanho);
    case TpDominio::tdInteger: return QStringLiteral("integer");
    case TpDominio::tdDouble: return QStringLiteral("double precision");
    case TpDominio::tdDate: return QStringLiteral("date");
    case TpDominio::tdBlob: return QStringLiteral("blob");
    }
    return QString();
}

TpDominio TTipoDominio::getDominio(const QString &pNome)
{
    const QString nome = pNome.toUpper();
    if (nome == QLatin1String("CHAR"))
        return TpDominio::tdChar;
    if (nome == QLatin1String("INTEGER"))
        return TpDominio::tdInteger;
    if (nome == QLatin1String("DOUBLE"))
        return TpDominio::tdDouble;
    if (nome == QLatin1String("DATE"))
        return TpDominio::tdDate;
    if (nome == QLatin1String("BLOB"))
        return TpDominio::tdBlob;
    return TpDominio::tdVarchar;
}

} // namespace UTipoDominio
