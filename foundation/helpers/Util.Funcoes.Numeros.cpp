// Numbers, and amounts in words.
#include "foundation/helpers/Util.Funcoes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include <cmath>

namespace Util::Funcoes {

using Rtl::Trim;

namespace {

// ---- number words ----

constexpr const char *kUnidades[9] = {"um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"};
constexpr const char *kDez[9] = {"onze",      "doze",      "treze",   "quatorze", "quinze",
                                 "dezesseis", "dezessete", "dezoito", "dezenove"};
constexpr const char *kDezenas[9] = {"dez",      "vinte",   "trinta",  "quarenta", "cinqüenta",
                                     "sessenta", "setenta", "oitenta", "noventa"};
constexpr const char *kCentenas[9] = {"cento",      "duzentos",   "trezentos",  "quatrocentos", "quinhentos",
                                      "seiscentos", "setecentos", "oitocentos", "novecentos"};

QString U8(const char *s)
{
    return QString::fromUtf8(s);
}

// One three-digit group in words ("" for "000").
QString Grupo(const QString &g)
{
    const int h = g.at(0).digitValue();
    const int t = g.at(1).digitValue();
    const int u = g.at(2).digitValue();
    QString centena, dezena, unidade;
    if (t == 1 && u != 0) {
        dezena = U8(kDez[u - 1]);
    } else {
        if (t > 0)
            dezena = U8(kDezenas[t - 1]);
        if (u > 0)
            unidade = U8(kUnidades[u - 1]);
    }
    if (h == 1 && dezena.isEmpty() && unidade.isEmpty())
        centena = QStringLiteral("cem");
    else if (h > 0)
        centena = U8(kCentenas[h - 1]);

    QString r = centena;
    if (!centena.isEmpty() && (!dezena.isEmpty() || !unidade.isEmpty()))
        r += QStringLiteral(" e ");
    r += dezena;
    if (!dezena.isEmpty() && !unidade.isEmpty())
        r += QStringLiteral(" e ");
    return r + unidade;
}

// `alto` joined with the text of the lower groups; the separator is ", " when either already holds " e ".
QString Junta(const QString &alto, const QString &baixo, const QString &testeSeparador)
{
    if (alto.isEmpty())
        return baixo;
    if (baixo.isEmpty())
        return alto;
    const QString e = QStringLiteral(" e ");
    return alto + (testeSeparador.contains(e) ? QStringLiteral(", ") : e) + baixo;
}

} // namespace

// ====================================================================================================
// Numbers

double TFuncoes::Round(double pValor, int pDecimais) const
{
    const double p = std::pow(10.0, pDecimais);
    // Through the 15-digit text, so 2.675 * 100 = 267.49999... counts as 267.5.
    const double x = QString::number(pValor * p, 'g', 15).toDouble();
    double inteiro = std::trunc(x);
    const double fracao = x - inteiro;
    if (fracao >= 0.5)
        inteiro += 1;
    else if (fracao <= -0.5)
        inteiro -= 1;
    return inteiro / p;
}

double TFuncoes::Trunc(double pValor, int pDecimais) const
{
    if (!std::isfinite(pValor))
        return pValor;
    QString s = QString::number(pValor, 'g', 15);
    // Very small or large values come in exponent form: write the same 15 digits out in full.
    if (s.contains(QLatin1Char('e'))) {
        const int expoente = static_cast<int>(std::floor(std::log10(std::fabs(s.toDouble()))));
        s = QString::number(s.toDouble(), 'f', qBound(0, 14 - expoente, 330));
    }
    const qsizetype ponto = s.indexOf(QLatin1Char('.'));
    if (ponto >= 0)
        s = s.left(ponto + 1 + qMax(0, pDecimais));
    return s.toDouble();
}

double TFuncoes::DivisaoSegura(double pDividendo, double pDivisor) const
{
    return pDivisor == 0 ? 0.0 : pDividendo / pDivisor;
}

QVariant TFuncoes::IIF(bool pCondicao, const QVariant &pResultado1, const QVariant &pResultado2) const
{
    return pCondicao ? pResultado1 : pResultado2;
}

QString TFuncoes::ValorPorExtenso(double pValor, bool pMoeda, int pTipo) const
{
    if (pValor == 0)
        return pMoeda ? QString() : QStringLiteral("zero");
    const QString texto = Rtl::FormatFloat(QStringLiteral("000000000000.00"), pValor);
    if (!(pValor > 0) || texto.size() != 15 || !isNumero(texto.left(12)) || !isNumero(texto.mid(13)))
        throw Rtl::EConvertError(QStringLiteral("Valor inválido para escrever por extenso: %1").arg(texto));
    // An amount that rounds to nothing reads as zero.
    if (SoNumero(texto).toLongLong() == 0)
        return pMoeda ? QString() : QStringLiteral("zero");

    const QString gBilhao = texto.mid(0, 3), gMilhao = texto.mid(3, 3), gMil = texto.mid(6, 3),
                  gUnidade = texto.mid(9, 3);
    const QString gCentavo = QLatin1Char('0') + texto.mid(13, 2);

    QString bilhoes = Grupo(gBilhao);
    if (!bilhoes.isEmpty())
        bilhoes += gBilhao == QLatin1String("001") ? QStringLiteral(" bilhão") : QStringLiteral(" bilhões");
    QString milhoes = Grupo(gMilhao);
    if (!milhoes.isEmpty())
        milhoes += gMilhao == QLatin1String("001") ? QStringLiteral(" milhão") : QStringLiteral(" milhões");
    QString milhares = Grupo(gMil);
    if (!milhares.isEmpty())
        milhares += QStringLiteral(" mil");
    const QString unidades = Grupo(gUnidade);

    const QString ateMil = Junta(milhares, unidades, unidades);
    const QString ateMilhao = Junta(milhoes, ateMil, milhoes + ateMil);
    const QString inteiro = Junta(bilhoes, ateMilhao, bilhoes + ateMilhao);

    if (!pMoeda)
        return inteiro;

    const bool real = pTipo == 0;
    QString r;
    const bool somenteMilhoes = (!bilhoes.isEmpty() || !milhoes.isEmpty()) && milhares.isEmpty() && unidades.isEmpty();
    const bool inteiroUm = texto.left(12) == QLatin1String("000000000001");
    if (somenteMilhoes)
        r = inteiro + (real ? QStringLiteral(" de reais") : QStringLiteral(" de dolares americanos"));
    else if (!inteiro.isEmpty())
        r = inteiro +
            (inteiroUm ? (real ? QStringLiteral(" real") : QStringLiteral(" dolar americano"))
                       : (real ? QStringLiteral(" reais") : QStringLiteral(" dolares americanos")));

    if (gCentavo != QLatin1String("000")) {
        const QString centavos = Grupo(gCentavo) +
            (gCentavo == QLatin1String("001") ? (real ? QStringLiteral(" centavo") : QStringLiteral(" cent"))
                                              : (real ? QStringLiteral(" centavos") : QStringLiteral(" cents")));
        r = inteiro.isEmpty() ? centavos : r + QStringLiteral(" e ") + centavos;
    }
    return r;
}

QString TFuncoes::MontaMascara(int pTamanho, int pDecimais) const
{
    QString mascara;
    if (pDecimais <= 0)
        mascara = QString(qMax(0, pTamanho - 2), QLatin1Char('#')) + QStringLiteral("0.");
    else
        mascara = QString(qMax(0, pTamanho - pDecimais - 2), QLatin1Char('#')) + QStringLiteral("0.") +
            QString(pDecimais, QLatin1Char('0'));

    auto inverte = [](const QString &s) {
        QString r(s.size(), Qt::Uninitialized);
        for (qsizetype i = 0; i < s.size(); ++i)
            r[i] = s.at(s.size() - 1 - i);
        return r;
    };
    QString inv = inverte(mascara);
    const qsizetype p = inv.indexOf(QLatin1String(".0###"));
    if (p >= 0)
        inv.replace(p, 5, QStringLiteral(".0##,"));
    inv.replace(QLatin1String("####"), QLatin1String(",###"));
    mascara = inverte(inv);
    if (mascara.startsWith(QLatin1Char(',')))
        mascara[0] = QLatin1Char('#');
    return mascara;
}

int TFuncoes::VersaoEmNumero(const QString &pVersao) const
{
    QString v = Trim(pVersao);
    if (v.isEmpty())
        return 0;
    const qsizetype parentese = v.indexOf(QLatin1Char('('));
    if (parentese >= 0)
        v = v.left(parentese);
    static const QString letras = QStringLiteral("ABCDEFG");
    static const QString valores = QStringLiteral("1234560");
    QString numero;
    for (qsizetype i = 0; i < v.size() && numero.size() < 7; ++i) {
        const QChar c = v.at(i);
        if (c.isDigit() && c.unicode() < 128)
            numero += c;
        else if (const qsizetype l = letras.indexOf(c.toUpper()); l >= 0 && c.unicode() < 128)
            numero += valores.at(l);
    }
    if (numero.size() == 6)
        numero += QLatin1Char('0');
    return numero.isEmpty() ? 0 : numero.toInt();
}

} // namespace Util::Funcoes
