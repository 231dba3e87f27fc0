// Barcodes, e-mail addresses and telephone numbers.
#include "foundation/helpers/UClassFuncoes.h"

#include "platform/rtl/SysUtils.h"

#include <QRegularExpression>

namespace UClassFuncoes {

namespace {

// One row of the GS1 prefix list. Only the prefix bounds decide anything; the flag marks restricted
// circulation, coupons, ISSN and ISBN ranges.
struct TRangePrefixGTIN {
    int fxPrefixIni;
    int fxPrefixFim;
    bool indEsp;
};

// The allocated GS1 prefixes, consecutive ranges of the published list merged.
constexpr TRangePrefixGTIN kPrefixosGS1[] = {
    {0, 19, false},    {20, 29, true},    {30, 39, false},   {40, 49, true},    {50, 59, true},
    {60, 139, false},  {200, 299, true},  {300, 380, false}, {383, 383, false}, {385, 385, false},
    {387, 387, false}, {389, 389, false}, {400, 440, false}, {450, 471, false}, {474, 509, false},
    {520, 521, false}, {528, 531, false}, {535, 535, false}, {539, 549, false}, {560, 560, false},
    {569, 579, false}, {590, 590, false}, {594, 594, false}, {599, 601, false}, {603, 604, false},
    {608, 609, false}, {611, 611, false}, {613, 613, false}, {615, 616, false}, {618, 629, false},
    {640, 649, false}, {690, 709, false}, {729, 746, false}, {750, 750, false}, {754, 755, false},
    {759, 771, false}, {773, 773, false}, {775, 775, false}, {777, 780, false}, {784, 784, false},
    {786, 786, false}, {789, 790, false}, {800, 850, false}, {858, 860, false}, {865, 865, false},
    {867, 880, false}, {884, 885, false}, {888, 888, false}, {890, 890, false}, {893, 893, false},
    {896, 896, false}, {899, 919, false}, {930, 949, false}, {950, 951, true},  {955, 955, false},
    {958, 958, false}, {960, 969, true},  {977, 977, true},  {978, 979, true},  {980, 980, true},
    {981, 984, true},  {990, 999, true},
};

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
        const bool impar = (i % 2) == 0;   // 1-based odd position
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
    const QString t = Rtl::Trim(pCodigo);
    if (t.isEmpty() || !TamanhoGTIN(t.size()) || !SoDigitos(t))
        return false;
    if (t.startsWith(QLatin1String("00000")))
        return false;
    for (const char *livre : {"00001", "0001", "0009", "00009", "99"})
        if (t.startsWith(QLatin1String(livre)))
            return true;
    const QString gtin = StrZero(t, 14);
    const int prefixo = gtin.left(6) != QLatin1String("000000") ? gtin.mid(1, 3).toInt() : gtin.mid(6, 3).toInt();
    if (prefixo == 0)
        return false;
    for (const TRangePrefixGTIN &faixa : kPrefixosGS1)
        if (faixa.fxPrefixIni <= prefixo && prefixo <= faixa.fxPrefixFim)
            return true;
    return false;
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
