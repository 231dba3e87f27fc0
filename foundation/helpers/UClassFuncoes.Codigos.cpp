// Barcodes, e-mail addresses and telephone numbers.
#include "foundation/helpers/UClassFuncoes.h"
#include "foundation/helpers/Util.Funcoes.h"

#include "platform/rtl/SysUtils.h"

#include <QRegularExpression>

namespace UClassFuncoes {

namespace {

// The Brazilian domains of the two web-mail providers, as written after the at sign.
const QString kDominiosHotmail = QStringLiteral("@hotmail.com.br @live.com.br @outlook.com.br");
const QString kDominiosGmail = QStringLiteral("@gmail.com.br");

bool SoDigitos(const QString &s)
{
    for (QChar c : s)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

bool TamanhoGTIN(qsizetype n)
{
    return n == 8 || n == 12 || n == 13 || n == 14;
}

} // namespace

const QRegularExpression &TFuncoes::PadraoTelefoneT2()
{
    static const QRegularExpression re(QStringLiteral("\\b(\\d{4,5})(|-)(\\d{4})\\b"));
    return re;
}

const QRegularExpression &TFuncoes::PadraoTelefoneT3()
{
    static const QRegularExpression re(
        QStringLiteral("((0|)([1-9]{2})|)(\\(|)(0|)([1-9]{2})(\\)|)(\\d{4,5})(|-)(\\d{4})\\b"));
    return re;
}

bool TFuncoes::validaCodigoEAN(const QString &pCodigo)
{
    const qsizetype n = pCodigo.size();
    if (!TamanhoGTIN(n) || !SoDigitos(pCodigo))
        return false;
    int soma = 0;
    for (qsizetype i = 0; i < n - 1; ++i) {
        const bool impar = (i % 2) == 0; // 1-based odd position
        const int peso = n == 13 ? (impar ? 1 : 3) : (impar ? 3 : 1);
        soma += pCodigo.at(i).digitValue() * peso;
    }
    return (10 - soma % 10) % 10 == pCodigo.at(n - 1).digitValue();
}

bool TFuncoes::validaPrefixoEANNacional(const QString &pCodigo)
{
    const QString t = Rtl::Trim(pCodigo);
    return t.startsWith(QLatin1String("789")) || t.startsWith(QLatin1String("790"));
}

bool TFuncoes::ValidaPrefixoGS1(const QString &pCodigo)
{
    // One GS1 table for both helper classes.
    return Util::Funcoes::TFuncoes::get().ValidaPrefixoGS1(pCodigo);
}

bool TFuncoes::validaEmail(const QString &pEmail)
{
    const qsizetype arroba = pEmail.indexOf(u'@');
    if (arroba < 0)
        return false;
    const QString local = pEmail.left(arroba);
    const QString dominio = pEmail.mid(arroba + 1);
    if (local.isEmpty() || dominio.size() < 5)
        return false;
    const qsizetype ponto = dominio.indexOf(u'.');
    if (ponto < 0 || ponto >= dominio.size() - 2)
        return false;
    auto permitido = [](const QString &parte) {
        for (QChar c : parte) {
            const bool ok = (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z') || (c >= u'0' && c <= u'9') ||
                c == u'+' || c == u'-' || c == u'.' || c == u'_';
            if (!ok)
                return false;
        }
        return true;
    };
    return permitido(local) && permitido(dominio);
}

namespace {

// From the first at sign to the end (the whole text without one), found inside the fixed list.
bool DominioNaLista(const QString &pEmail, const QString &lista)
{
    const qsizetype arroba = pEmail.indexOf(u'@');
    const QString dominio = arroba < 0 ? pEmail : pEmail.mid(arroba);
    return !dominio.isEmpty() && lista.contains(dominio);
}

} // namespace

bool TFuncoes::validaEmailHotmail(const QString &pEmail)
{
    return DominioNaLista(pEmail, kDominiosHotmail);
}

bool TFuncoes::validaEmailGmail(const QString &pEmail)
{
    return DominioNaLista(pEmail, kDominiosGmail);
}

bool TFuncoes::validaSMTPHotmail(const QString &pSMTP)
{
    return pSMTP.contains(QLatin1String("hotmail")) || pSMTP.contains(QLatin1String("outlook"));
}

bool TFuncoes::PreencheModelo(const QString &texto, const QRegularExpression &re, const QString &modelo, QString &r)
{
    const QRegularExpressionMatch m = re.match(texto);
    if (!m.hasMatch())
        return false;
    r.clear();
    for (qsizetype i = 0; i < modelo.size(); ++i) {
        const QChar c = modelo.at(i);
        if (c == u'$' && i + 1 < modelo.size() && modelo.at(i + 1).isDigit()) {
            int grupo = modelo.at(i + 1).digitValue();
            qsizetype usados = 1;
            if (i + 2 < modelo.size() && modelo.at(i + 2).isDigit()) {
                const int dois = grupo * 10 + modelo.at(i + 2).digitValue();
                if (dois <= re.captureCount()) {
                    grupo = dois;
                    usados = 2;
                }
            }
            r += m.captured(grupo);
            i += usados;
        } else {
            r += c;
        }
    }
    return true;
}

QString TFuncoes::SoNumeroTelefone(const QString &pNumero)
{
    QString r;
    for (QChar c : Rtl::Trim(pNumero))
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

QString TFuncoes::AplicaMascaraTelefone(const QString &pNumero)
{
    const QString digitos = SoNumeroTelefone(pNumero.left(16));
    QString r = digitos;
    for (const char *especial : {"0800", "0500", "0300"})
        if (digitos.startsWith(QLatin1String(especial)))
            return digitos;
    PreencheModelo(digitos, PadraoTelefoneT2(), QStringLiteral("$1-$3"), r);
    PreencheModelo(digitos, PadraoTelefoneT3(), QStringLiteral("$2$3($6)$8-$10"), r);
    return r;
}

} // namespace UClassFuncoes
