#include "foundation/helpers/UClassFuncoes.h"

#include "foundation/helpers/UValidacoes.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/MessageDlg.h"

#include <QVariant>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

namespace UClassFuncoes {

namespace {

// ---------------------------------------------------------------------------------------------------
// Decimal rendering of extended values, as the original runtime did it: the magnitude is expanded to
// 18 significant digits (nearest, ties to even) and that digit string is cut half away from zero.
// Working on the 18-digit string, not on the binary value, is what makes 2.675 come out as 2.67 here.

// value = 0.Digits x 10^Exp; no trailing zeros; empty Digits is zero.
struct TDecimal {
    std::string Digits;
    int Exp = 0;
};

void RemoveZerosFinais(TDecimal &r)
{
    while (!r.Digits.empty() && r.Digits.back() == '0')
        r.Digits.pop_back();
    if (r.Digits.empty())
        r.Exp = 0;
}

TDecimal Expansao18(long double magnitude)
{
    TDecimal r;
    if (magnitude == 0)
        return r;
    // glibc prints long doubles exactly and rounds to nearest, ties to even.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.17Le", magnitude);
    const char *p = buf;
    r.Digits.push_back(*p++);
    if (*p == '.')
        for (++p; *p != 'e'; ++p)
            r.Digits.push_back(*p);
    while (*p != 'e')
        ++p;
    r.Exp = std::atoi(p + 1) + 1;
    RemoveZerosFinais(r);
    return r;
}

// Keeps `manter` significant digits; one unit more in the last kept place when the first dropped digit
// is 5 or more.
void CortaMeioAcima(TDecimal &r, int manter)
{
    if (r.Digits.empty() || manter >= static_cast<int>(r.Digits.size()))
        return;
    if (manter < 0) {
        r.Digits.clear();
        r.Exp = 0;
        return;
    }
    const bool sobe = r.Digits[manter] >= '5';
    r.Digits.resize(manter);
    if (sobe) {
        int i = manter - 1;
        while (i >= 0 && r.Digits[i] == '9') {
            r.Digits[i] = '0';
            --i;
        }
        if (i < 0) {
            r.Digits.insert(r.Digits.begin(), '1');
            ++r.Exp;
        } else {
            ++r.Digits[i];
        }
    }
    RemoveZerosFinais(r);
}

char DigitoEm(const TDecimal &r, int indice)
{
    return indice >= 0 && indice < static_cast<int>(r.Digits.size()) ? r.Digits[indice] : '0';
}

QChar SeparadorDecimal()
{
    return Rtl::FormatSettings().DecimalSeparator;
}

// 15 significant digits, trailing zeros dropped, exponent form below 0.0001 and from 10^15 on.
// `exponencial` tells which form came out.
QString RenderGeral(long double valor, bool *exponencial = nullptr)
{
    if (exponencial)
        *exponencial = false;
    TDecimal r = Expansao18(std::fabs(valor));
    CortaMeioAcima(r, 15);
    if (r.Digits.empty())
        return QStringLiteral("0");
    const QChar sep = SeparadorDecimal();
    QString s;
    if (valor < 0)
        s += u'-';
    if (r.Exp > 15 || r.Exp < -3) {
        if (exponencial)
            *exponencial = true;
        s += QChar::fromLatin1(r.Digits[0]);
        if (r.Digits.size() > 1) {
            s += sep;
            s += QString::fromLatin1(r.Digits.data() + 1, static_cast<qsizetype>(r.Digits.size() - 1));
        }
        s += u'E';
        s += QString::number(r.Exp - 1);
        return s;
    }
    if (r.Exp <= 0) {
        s += u'0';
    } else {
        for (int i = 0; i < r.Exp; ++i)
            s += QChar::fromLatin1(DigitoEm(r, i));
    }
    const int total = static_cast<int>(r.Digits.size());
    if (total > r.Exp) {
        s += sep;
        for (int i = r.Exp; i < total; ++i)
            s += QChar::fromLatin1(DigitoEm(r, i));
    }
    return s;
}

// Fixed form with exactly `decimais` decimals; from 10^18 on, the general form.
QString RenderFixo(long double valor, int decimais)
{
    const long double magnitude = std::fabs(valor);
    TDecimal r = Expansao18(magnitude);
    if (r.Exp > 18)
        return RenderGeral(valor);
    CortaMeioAcima(r, r.Exp + decimais);
    QString s;
    if (valor < 0 && !r.Digits.empty())
        s += u'-';
    if (r.Exp <= 0) {
        s += u'0';
    } else {
        for (int i = 0; i < r.Exp; ++i)
            s += QChar::fromLatin1(DigitoEm(r, i));
    }
    if (decimais > 0) {
        s += SeparadorDecimal();
        for (int j = 0; j < decimais; ++j)
            s += QChar::fromLatin1(DigitoEm(r, r.Exp + j));
    }
    return s;
}

// 10^n in extended precision; exact up to 10^27.
long double Potencia10(int n)
{
    long double r = 1.0L;
    for (int i = 0; i < std::abs(n); ++i)
        r *= 10.0L;
    return n < 0 ? 1.0L / r : r;
}

// ---------------------------------------------------------------------------------------------------
// Character tables.

const QString &AcentosOrigem()
{
    static const QString t = QStringLiteral(u"àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÝŸÑ€");
    return t;
}

const QString &AcentosDestino()
{
    static const QString t = QStringLiteral(u"aaaaaaeeeeiiiiooooouuuucyynAAAAAAEEEEIIIIOOOOOUUUUCYYNC");
    return t;
}

const QString &Simbolos()
{
    static const QString t = QStringLiteral(u"&;ØøÐÞþðÆßæ¼½¡¾£©¥®§ª¤²¦³«¹¬¯µº¶´·¨°±¸»¿×¢÷^;ºª`~");
    return t;
}

const QString &CaracteresEspeciais()
{
    static const QString t = Simbolos() + AcentosOrigem();
    return t;
}

using TPares = std::vector<std::pair<QString, QString>>;

const TPares &ParesCaracterEspecial()
{
    static const TPares t = [] {
        TPares p;
        auto add = [&p](const char16_t *de, const char16_t *para) {
            const QString d = QString::fromUtf16(de);
            const QString a = QString::fromUtf16(para);
            for (QChar c : d)
                p.emplace_back(QString(c), a);
        };
        add(u"áàãâä", u"a");
        add(u"ÁÀÃÂÄ", u"A");
        add(u"éè", u"e");
        add(u"ÉÈ", u"E");
        add(u"íì", u"i");
        add(u"ÍÌ", u"I");
        add(u"óòöõô", u"o");
        add(u"ÓÒÖÕÔ", u"O");
        add(u"úùü", u"u");
        add(u"ÚÙÜ", u"U");
        add(u"ç", u"c");
        add(u"Ç", u"C");
        add(u"ñ", u"n");
        add(u"Ñ", u"N");
        add(u"\r", u" \\ ");
        add(u"ê", u"e");
        add(u"Ê", u"E");
        return p;
    }();
    return t;
}

const QString &CaracteresExtra()
{
    static const QString t = QStringLiteral(u"¨&~^´`¨æÆø£Øƒªº¿®½¼ßµþýÝ");
    return t;
}

// Text written as UTF-8 and read back one byte per character (WIN1252) turns "á" into "Ã¡".
const TPares &ReparosCharEspecial()
{
    static const TPares t = [] {
        const QChar A_til(0x00C3);
        const QString ta(A_til);
        TPares p;
        auto add = [&p](const QString &de, const QString &para) { p.emplace_back(de, para); };
        // First step: plain special characters.
        add(QStringLiteral(u"ç"), QStringLiteral("c"));
        add(QStringLiteral(u"à"), QStringLiteral("a"));
        add(QStringLiteral(u"á"), QStringLiteral("a"));
        add(QStringLiteral(u"ó"), QStringLiteral("o"));
        add(QStringLiteral(u"ã"), QStringLiteral("a"));
        add(QStringLiteral(u"ê"), QStringLiteral("e"));
        add(QStringLiteral(u"ô"), QStringLiteral("o"));
        add(QStringLiteral(u"§"), QStringLiteral(" "));
        add(QStringLiteral("$"), QStringLiteral(" "));
        add(QStringLiteral("@"), QStringLiteral(" "));
        add(QStringLiteral(u"£"), QStringLiteral(" "));
        add(QStringLiteral(u"ü"), QStringLiteral("u"));
        add(QStringLiteral("#"), QStringLiteral(" "));
        add(QStringLiteral(u"1ª"), QStringLiteral("1"));
        add(QStringLiteral(u"1º"), QStringLiteral("1"));
        add(QStringLiteral("  "), QStringLiteral(" "));
        // Second step: UTF-8 sequences read as single bytes, each to its own letter.
        add(ta + QChar(0x00A1), QStringLiteral("a"));  // á
        add(ta + QChar(u' '), QStringLiteral("a"));    // à
        add(ta + QChar(0x00A3), QStringLiteral("a"));  // ã
        add(ta + QChar(0x00A2), QStringLiteral("a"));  // â
        add(ta + QChar(0x00A9), QStringLiteral(u"é")); // é
        add(ta + QChar(0x00AA), QStringLiteral("e"));  // ê
        add(ta + QChar(0x00AD), QStringLiteral("i"));  // í
        add(ta + QChar(0x00B3), QStringLiteral("o"));  // ó
        add(ta + QChar(0x00B4), QStringLiteral("o"));  // ô
        add(ta + QChar(0x00B5), QStringLiteral("o"));  // õ
        add(ta + QChar(0x00BA), QStringLiteral(u"ú")); // ú
        add(ta + QChar(0x009D), QStringLiteral("Y"));  // Ý
        add(ta + QChar(u'?'), QStringLiteral("A"));    // capitals whose second byte was lost
        // Text of the DOS code page read as WIN1252.
        add(QStringLiteral(u"Æ"), QStringLiteral(u"ã"));
        add(QString(QChar(0x201C)), QStringLiteral(u"ô"));
        add(QString(QChar(0x2021)), QStringLiteral(u"ç"));
        add(ta + QChar(0x00BC), QStringLiteral(u"ü")); // ü
        add(QStringLiteral("usu") + QChar(0x00A0) + QStringLiteral("rio"), QStringLiteral(u"usuário"));
        add(QStringLiteral("cao"), QStringLiteral(u"ção"));
        add(QStringLiteral("j") + ta + QChar(0x00A1), QStringLiteral(u"já"));
        add(QString(QChar(0x20AC)), QString());
        return p;
    }();
    return t;
}

bool CaractereInvalido(QChar c)
{
    switch (c.unicode()) {
    case 9:
    case 11:
    case u'"':
    case u'\'':
    case u'<':
    case u'>':
    case u'|': return true;
    default: return false;
    }
}

} // namespace

// ---- rounding and arithmetic ----

double TFuncoes::FRound(int VFCasasDecimais, double VFNumero)
{
    if (!std::isfinite(VFNumero))
        return VFNumero;
    const int n = VFCasasDecimais > 0 ? VFCasasDecimais : 0;
    return Rtl::StrToFloat(RenderFixo(static_cast<long double>(VFNumero), n));
}

double TFuncoes::FRoundCientifico(int Decimals, double Value)
{
    if (!std::isfinite(Value))
        return Value;
    const long double p = Potencia10(Decimals);
    const long double y = static_cast<long double>(Value) * p;
    double a;
    // Clean the binary noise below the 15th digit (2.675 x 100 becomes exactly 267.5).
    if (!Rtl::TryStrToFloat(RenderGeral(y), a))
        return Value; // beyond the double range once scaled: nothing left to round
    long double i = std::trunc(static_cast<long double>(a));
    const long double f = static_cast<long double>(a) - i;
    if (f >= 0.5L)
        i += 1.0L;
    else if (f <= -0.5L)
        i -= 1.0L;
    return static_cast<double>(i / p);
}

long double TFuncoes::SimpleRoundToEX(long double AValue, int ADigit)
{
    const long double f = Potencia10(ADigit);
    if (AValue < 0)
        return std::trunc(AValue / f - 0.5L) * f;
    return std::trunc(AValue / f + 0.5L) * f;
}

double TFuncoes::FRoundABNT(double pValue, int pDigits, double Delta)
{
    if (!std::isfinite(pValue))
        return pValue;
    const bool negativo = pValue < 0;
    const long double p = Potencia10(std::abs(pDigits));
    const long double v = std::fabs(static_cast<long double>(pValue));
    // Splitting off the tens keeps the last integer digit inside the fraction, where it can be inspected.
    const long double w = v / 10.0L;
    const long double dezenas = std::trunc(w);
    const qint64 t = static_cast<qint64>(dezenas);
    const long double g = w - dezenas;
    long double x = g * 10.0L * p;
    x = SimpleRoundToEX(x, -9);
    const long double xi = std::trunc(x);
    qint64 k = static_cast<qint64>(xi);
    const qint64 d = static_cast<qint64>(std::trunc((x - xi) * 100.0L));
    if (d > 50) {
        ++k;
    } else if (d == 50) {
        const long double q = static_cast<long double>(k) / 10.0L;
        const long double ultimo = std::nearbyint((q - std::trunc(q)) * 10.0L);
        if (static_cast<qint64>(ultimo) % 2 != 0) {
            ++k;
        } else {
            const long double x10 = x * 10.0L;
            const double resto = static_cast<double>(x10 - std::trunc(x10));
            if (resto > Delta)
                ++k;
        }
    }
    const double resultado = static_cast<double>(static_cast<long double>(t) * 10.0L + static_cast<long double>(k) / p);
    return negativo ? -resultado : resultado;
}

double TFuncoes::fTrunc(int VFCasasDecimais, double VFNumero)
{
    if (!std::isfinite(VFNumero))
        return VFNumero;
    bool exponencial = false;
    QString s = RenderGeral(static_cast<long double>(VFNumero), &exponencial);
    // The exponent form is taken as it is: cutting its mantissa would change the magnitude.
    if (!exponencial) {
        const int sep = static_cast<int>(s.indexOf(SeparadorDecimal()));
        if (sep >= 0)
            s = s.left(sep + 1 + std::max(0, VFCasasDecimais));
    }
    double r;
    return Rtl::TryStrToFloat(s, r) ? r : 0.0;
}

double TFuncoes::RetornaDescontoPercEmValor(double vfValorBruto, double vfDescontoPerc)
{
    const long double produto =
        (static_cast<long double>(vfDescontoPerc) / 100.0L) * static_cast<long double>(vfValorBruto);
    return fTrunc(2, static_cast<double>(produto));
}

double TFuncoes::DivisaoSegura(double pDividendo, double pDivisor)
{
    if (pDivisor == 0)
        return 0;
    const double r = pDividendo / pDivisor;
    return std::isfinite(r) ? r : 0;
}

bool TFuncoes::ComparaValor(double pValor1, double pValor2, double pDifPermitida, TTipoComparacao pTipoComparacao)
{
    const long double tolerancia = pDifPermitida == 0 ? 0.001L : static_cast<long double>(pDifPermitida);
    const bool iguais = std::fabs(static_cast<long double>(pValor1) - static_cast<long double>(pValor2)) <= tolerancia;
    switch (pTipoComparacao) {
    case tcIgual: return iguais;
    case tcMaior: return !iguais && pValor1 > pValor2;
    case tcMenor: return !iguais && pValor1 < pValor2;
    }
    return false;
}

QVariant TFuncoes::IIF(bool pCondicao, const QVariant &pResultado1, const QVariant &pResultado2)
{
    return pCondicao ? pResultado1 : pResultado2;
}

int TFuncoes::BooleanToInt(bool pBool)
{
    return IIF(pBool, 1, 0).toInt();
}

bool TFuncoes::IntToBoolean(int pInt)
{
    return pInt > 0;
}

// ---- fixed-width and numeric texts ----

QString TFuncoes::StrZero(const QString &VFString, int VFTamanho)
{
    QString s = Rtl::Trim(VFString);
    if (VFTamanho <= 0)
        return QString();
    if (s.size() > VFTamanho)
        s = s.right(VFTamanho);
    return QString(VFTamanho - s.size(), u'0') + s;
}

QString TFuncoes::PadL(const QString &VFString, int VFTamanho)
{
    if (VFTamanho <= 0)
        return VFString;
    const QString s = VFString.size() > VFTamanho ? VFString.right(VFTamanho) : VFString;
    return QString(VFTamanho - s.size(), u' ') + s;
}

QString TFuncoes::PadR(const QString &pString, int pTamanho)
{
    if (pTamanho <= 0)
        return QString();
    const QString s = Rtl::Trim(pString.left(pTamanho));
    return s + QString(pTamanho - s.size(), u' ');
}

QString TFuncoes::PadC(const QString &VFString, int VFTamanho)
{
    if (VFTamanho <= 0)
        return QString();
    QString s = VFString;
    while (s.size() < VFTamanho)
        s = u' ' + s + u' ';
    return s.left(VFTamanho);
}

QString TFuncoes::RetornaEspaco(int VFTamanho)
{
    return VFTamanho > 0 ? QString(VFTamanho, u' ') : QString();
}

QString TFuncoes::Replicar(const QString &pChr, int pQtde)
{
    return pQtde > 0 ? pChr.repeated(pQtde) : QString();
}

QString TFuncoes::SoNumero(const QString &pValor)
{
    QString r;
    r.reserve(pValor.size());
    for (QChar c : pValor)
        if (c >= u'0' && c <= u'9')
            r += c;
    return r;
}

bool TFuncoes::IsNumero(const QString &pValor)
{
    int v;
    return Rtl::TryStrToInt(pValor, v);
}

bool TFuncoes::IsNumero2(const QString &pTexto)
{
    for (QChar c : pTexto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString TFuncoes::Base26(int pNumero)
{
    QString r;
    while (pNumero > 0) {
        --pNumero;
        r.prepend(QChar(u'A' + pNumero % 26));
        pNumero /= 26;
    }
    return r;
}

QString TFuncoes::Base36(int pNumero, int pQuantidadeCasas)
{
    static const char digitos[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    // 36^7 is beyond any int, so more places always fit.
    qint64 limite = 1;
    for (int i = 0; i < pQuantidadeCasas && i < 7; ++i)
        limite *= 36;
    // A negative number has no digits to show either.
    if (pNumero < 0 || pNumero >= limite)
        throw Rtl::Exception(QStringLiteral("Limite excedido."));
    QString r;
    for (int i = 0; i < pQuantidadeCasas; ++i) {
        r.prepend(QChar::fromLatin1(digitos[pNumero % 36]));
        pNumero /= 36;
    }
    return r;
}

// ---- text search, replacement and cleaning ----

bool TFuncoes::Acha(const QString &pParte, const QString &pString)
{
    return !pParte.isEmpty() && pString.contains(pParte);
}

bool TFuncoes::LocalizaStringEmOutraString(const QString &VFParte, const QString &VFString)
{
    return !VFString.isEmpty() && VFString.contains(VFParte);
}

QString TFuncoes::Troca(const QString &pString, const QString &pAnterior, const QString &pNovo,
                        bool pManterPosicaoCampo)
{
    if (pAnterior.isEmpty())
        return pString;
    const qsizetype pos = pString.lastIndexOf(pAnterior);
    if (pos < 0)
        return pString;

    // The last occurrence first; with column keeping what follows stays in its columns.
    const QString antes = pString.left(pos);
    QString depois;
    QString novo = pNovo;
    if (pManterPosicaoCampo && pNovo.size() < pAnterior.size()) {
        novo += QString(pAnterior.size() - pNovo.size(), u' ');
        depois = pString.mid(pos + pAnterior.size());
    } else if (pManterPosicaoCampo) {
        depois = pString.mid(pos + pNovo.size());
    } else {
        depois = pString.mid(pos + pAnterior.size());
    }

    // A replacement that holds the searched text would be found again for ever: the occurrences
    // before the last are then replaced once each.
    if (pNovo.contains(pAnterior))
        return QString(antes).replace(pAnterior, pNovo) + novo + depois;

    QString r = antes + novo + depois;
    for (qsizetype p = r.lastIndexOf(pAnterior); p >= 0; p = r.lastIndexOf(pAnterior))
        r = r.left(p) + pNovo + r.mid(p + pAnterior.size());
    return r;
}

QString TFuncoes::RemoveExcessoEspacos(const QString &pTexto)
{
    const QString s = Rtl::Trim(pTexto);
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        if (c == u' ' && !r.isEmpty() && r.back() == u' ')
            continue;
        r += c;
    }
    return r;
}

QString TFuncoes::TrocaAcento(const QString &pTexto)
{
    const QString s = Rtl::Trim(pTexto);
    const QString &origem = AcentosOrigem();
    const QString &destino = AcentosDestino();
    const QString &simbolos = Simbolos();
    QString r;
    r.reserve(s.size());
    for (QChar c : s) {
        const qsizetype i = origem.indexOf(c);
        if (i >= 0)
            r += destino.at(i);
        else if (!simbolos.contains(c))
            r += c;
    }
    return r;
}

QString TFuncoes::removeCaracterEspecial(const QString &pTexto, bool pCaracterExtra)
{
    QString r = pTexto;
    for (const auto &[de, para] : ParesCaracterEspecial())
        r.replace(de, para);
    if (pCaracterExtra)
        for (QChar c : CaracteresExtra())
            r.remove(c);
    return r;
}

QString TFuncoes::TrocaCharEspecial(const QString &pTexto)
{
    QString r = pTexto;
    // The first step blanks "§", which would swallow the second byte of a "ç" read as single bytes.
    r.replace(QString(QChar(0x00C3)) + QChar(0x00A7), QStringLiteral("c"));
    for (const auto &[de, para] : ReparosCharEspecial())
        r.replace(de, para);
    return TrocaAcento(r);
}

bool TFuncoes::possuiCaraterEspecial(const QString &pTexto)
{
    const QString &lista = CaracteresEspeciais();
    for (QChar c : pTexto)
        if (lista.contains(c))
            return true;
    return false;
}

bool TFuncoes::VerificaCaracteresInvalidos(const QString &pTexto)
{
    QString achados;
    QStringList lista;
    for (QChar c : pTexto) {
        if (CaractereInvalido(c) && !achados.contains(c)) {
            achados += c;
            lista << u'"' + QString(c) + u'"';
        }
    }
    if (lista.isEmpty())
        return false;
    Ui::MessageDlg(QStringLiteral("O caractere ") + lista.join(QStringLiteral(", ")) +
                       QStringLiteral(" é inválido, favor remover."),
                   Ui::TMsgDlgType::mtWarning, Ui::TMsgDlgBtn::mbOK, Ui::TMsgDlgBtn::mbOK);
    return true;
}

bool TFuncoes::ValidaLetrasNumeros(const QString &pTexto, bool pIgnoraEspaco)
{
    for (QChar c : pTexto) {
        const bool ok = (c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'Z') || (pIgnoraEspaco && c == u' ');
        if (!ok)
            return false;
    }
    return true;
}

QString TFuncoes::RetornaTextoFormatado(const QString &pTexto, int pQtdCaracterLinha, const QString &pMargem,
                                        const QString &pTrocaEnter)
{
    const QString crlf = QStringLiteral("\r\n");
    QString t = pTexto;
    t.replace(crlf, pTrocaEnter);
    if (t.size() <= pQtdCaracterLinha || pQtdCaracterLinha <= 0)
        return t;
    QString r = t.left(pQtdCaracterLinha) + crlf;
    for (qsizetype p = pQtdCaracterLinha; p < t.size(); p += pQtdCaracterLinha)
        r += pMargem + t.mid(p, pQtdCaracterLinha) + crlf;
    if (t.size() % pQtdCaracterLinha == 0)
        r += pMargem + crlf;
    return r;
}

void TFuncoes::ordenaTStrings(Rtl::TStringList &pLista)
{
    pLista.Sort();
}

void TFuncoes::ordenaTStrings(QStringList &pLista)
{
    Rtl::TStringList lista(pLista);
    lista.Sort();
    pLista = lista.List();
}

// ---- validation ----

bool TFuncoes::ValidaCNPJCPF(const QString &pCNPJCPF, const QString &pTipoPessoa)
{
    return UValidacoes::TValidacoes::ValidaCPFCNPJ(pCNPJCPF, pTipoPessoa);
}

} // namespace UClassFuncoes
