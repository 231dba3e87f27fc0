#include "foundation/helpers/uMascaraUtil.h"
#include "foundation/helpers/UClassFuncoes.h"
#include "platform/rtl/SysUtils.h"
#include <QRegularExpression>

using UClassFuncoes::TFuncoes;

namespace uMascaraUtil {

namespace {
// The template filled from the first match of the pattern, else the text as it is.
QString Mascara(const QString &pDigitos, const QRegularExpression &pPadrao, const QString &pModelo)
{
    QString r = pDigitos;
    TFuncoes::PreencheModelo(pDigitos, pPadrao, pModelo, r);
    return r;
}
} // namespace

QString TMascaraUtil::retornaApenasNumeros(const QString &pConteudo)
{
    return TFuncoes::SoNumeroTelefone(pConteudo);
}

QString TMascaraUtil::aplicaMascaraCEP(const QString &pCEP)
{
    static const QRegularExpression c(QStringLiteral("(\\d{5})(|-)(\\d{3})"));
    return Mascara(retornaApenasNumeros(pCEP).left(8), c, QStringLiteral("$1-$3"));
}

QString TMascaraUtil::aplicaMascaraCPF(const QString &pCPF)
{
    static const QRegularExpression f(QStringLiteral("(\\d{3})(|.)(\\d{3})(|.)(\\d{3})(|-)(\\d{2})"));
    return Mascara(retornaApenasNumeros(pCPF), f, QStringLiteral("$1.$3.$5-$7"));
}

QString TMascaraUtil::aplicaMascaraCNPJ(const QString &pCNPJ)
{
    static const QRegularExpression j(QStringLiteral("(\\d{2})(|.)(\\d{3})(|.)(\\d{3})(|/)(\\d{4})(|-)(\\d{2})"));
    return Mascara(retornaApenasNumeros(pCNPJ), j, QStringLiteral("$1.$3.$5/$7-$9"));
}

QString TMascaraUtil::aplicaMascaraCNPJouCPF(const QString &pConteudo)
{
    return retornaApenasNumeros(pConteudo).size() > 11 ? aplicaMascaraCNPJ(pConteudo) : aplicaMascaraCPF(pConteudo);
}

QString TMascaraUtil::aplicaMascaraTelefone(const QString &pTelefone)
{
    const QString digitos = retornaApenasNumeros(Rtl::Trim(pTelefone).left(16));
    for (const char *especial : {"0800", "0500", "0300"})
        if (digitos.startsWith(QLatin1String(especial)))
            return digitos;
    static const QRegularExpression t1(QStringLiteral("(\\(?\\d{2}\\)?\\s?)?(\\d{4,5}\\-?\\s?\\d{4})"));
    if (!t1.match(digitos).hasMatch())
        return QString();
    QString r = digitos;
    TFuncoes::PreencheModelo(digitos, TFuncoes::PadraoTelefoneT2(), QStringLiteral("$1-$3"), r);
    TFuncoes::PreencheModelo(digitos, TFuncoes::PadraoTelefoneT3(), QStringLiteral("($6)$8-$10"), r);
    return r;
}

} // namespace uMascaraUtil
