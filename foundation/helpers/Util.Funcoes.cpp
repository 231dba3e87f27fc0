#include "foundation/helpers/Util.Funcoes.h"
#include "foundation/connection/Util.Criptografia.h"
#include "foundation/helpers/UClassFuncoes.Propriedades.h"
#include "foundation/helpers/UValidacoes.h"
#include "platform/os/Machine.h"
#include "platform/os/Network.h"
#include "platform/os/Os.h"
#include "platform/os/Process.h"
#include "platform/os/Service.h"
#include "platform/os/Window.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Properties.h"
#include "platform/rtl/SysUtils.h"
#include "platform/rtl/Win1252.h"
#include <QDir>
#include <QFile>
#include <QList>
#include <QProcess>
#include <QRandomGenerator>
#include <QStringDecoder>
#include <QThread>
#include <atomic>
#include <cmath>
#include <mutex>
#include <vector>

namespace Util::Funcoes {

using Rtl::Copy;
using Rtl::Trim;

namespace {

// ---- character classes ----

const QString &Especiais()
{
    static const QString s = QStringLiteral("&;ØøÐÞþðÆßæ¼½¡¾£©¥®§ª¤²¦³«¹¬¯µº¶´·¨°±¸»¿×¢÷^;ºª`~");
    return s;
}
const QString &Simbolos()
{
    static const QString s = QStringLiteral("\\/*-+[]{}()_=*''\"!?|<>#$%@&;:,.");
    return s;
}
const QString &SimbolosPerigosos()
{
    static const QString s = QStringLiteral("\\*+[]{}_''\"|<>#$%@&");
    return s;
}
const QString &Alfa()
{
    static const QString s = QStringLiteral("àáâãäåèéêëìíîïòóôõöùúûüçýÿñÀÁÂÃÄÅÈÉÊËÌÍÎÏÒÓÔÕÖÙÚÛÜÇÝŸÑ€");
    return s;
}
const QString &Normais()
{
    static const QString s = QStringLiteral("aaaaaaeeeeiiiiooooouuuucyynAAAAAAEEEEIIIIOOOOOUUUUCYYNC");
    return s;
}

QString Remove(const QString &texto, const QString &classe)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto)
        if (!classe.contains(c))
            r += c;
    return r;
}

// Accented letters to their plain form, or removed.
QString TrocaAlfa(const QString &texto, bool remover)
{
    QString r;
    r.reserve(texto.size());
    for (QChar c : texto) {
        const qsizetype i = Alfa().indexOf(c);
        if (i < 0)
            r += c;
        else if (!remover)
            r += Normais().at(i);
    }
    return r;
}

// ---- state tables ----

constexpr const char *kSiglasUF[27] = {"RO", "AC", "AM", "RR", "PA", "AP", "TO", "MA", "PI", "CE", "RN", "PB", "PE", "AL",
                                       "SE", "BA", "MG", "ES", "RJ", "SP", "PR", "SC", "RS", "MS", "MT", "GO", "DF"};
constexpr const char *kCodigosUF[27] = {"11", "12", "13", "14", "15", "16", "17", "21", "22", "23", "24", "25", "26", "27",
                                        "28", "29", "31", "32", "33", "35", "41", "42", "43", "50", "51", "52", "53"};

// ---- number words ----

constexpr const char *kUnidades[9] = {"um", "dois", "três", "quatro", "cinco", "seis", "sete", "oito", "nove"};
constexpr const char *kDez[9] = {"onze", "doze", "treze", "quatorze", "quinze", "dezesseis", "dezessete", "dezoito",
                                 "dezenove"};
constexpr const char *kDezenas[9] = {"dez", "vinte", "trinta", "quarenta", "cinqüenta", "sessenta", "setenta",
                                     "oitenta", "noventa"};
constexpr const char *kCentenas[9] = {"cento", "duzentos", "trezentos", "quatrocentos", "quinhentos", "seiscentos",
                                      "setecentos", "oitocentos", "novecentos"};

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

// ---- GS1 prefixes ----

constexpr TRangePrefixGTIN kPrefixos[] = {
    {0, 19, false, "GS1 US"},
    {20, 29, true, "Números de circulação restrita dentro da região"},
    {30, 39, false, "GS1 US"},
    {40, 49, true, "Números de circulação restrita dentro da empresa"},
    {50, 59, false, "GS1 US"},
    {60, 139, false, "GS1 US"},
    {200, 299, true, "Números de circulação restrita dentro da região"},
    {300, 379, false, "GS1 France"},
    {380, 380, false, "GS1 Bulgaria"},
    {383, 383, false, "GS1 Slovenija"},
    {385, 385, false, "GS1 Croatia"},
    {387, 387, false, "GS1 BIH (Bosnia-Herzegovina)"},
    {389, 389, false, "GS1 Montenegro"},
    {390, 390, false, "GS1 Kosovo"},
    {400, 440, false, "GS1 Germany"},
    {450, 459, false, "GS1 Japan"},
    {460, 469, false, "GS1 Russia"},
    {470, 470, false, "GS1 Kyrgyzstan"},
    {471, 471, false, "GS1 Taiwan"},
    {474, 474, false, "GS1 Estonia"},
    {475, 475, false, "GS1 Latvia"},
    {476, 476, false, "GS1 Azerbaijan"},
    {477, 477, false, "GS1 Lithuania"},
    {478, 478, false, "GS1 Uzbekistan"},
    {479, 479, false, "GS1 Sri Lanka"},
    {480, 480, false, "GS1 Philippines"},
    {481, 481, false, "GS1 Belarus"},
    {482, 482, false, "GS1 Ukraine"},
    {483, 483, false, "GS1 Turkmenistan"},
    {484, 484, false, "GS1 Moldova"},
    {485, 485, false, "GS1 Armenia"},
    {486, 486, false, "GS1 Georgia"},
    {487, 487, false, "GS1 Kazakstan"},
    {488, 488, false, "GS1 Tajikistan"},
    {489, 489, false, "GS1 Hong Kong"},
    {490, 499, false, "GS1 Japan"},
    {500, 509, false, "GS1 UK"},
    {520, 521, false, "GS1 Association Greece"},
    {528, 528, false, "GS1 Lebanon"},
    {529, 529, false, "GS1 Cyprus"},
    {530, 530, false, "GS1 Albania"},
    {531, 531, false, "GS1 Macedonia"},
    {535, 535, false, "GS1 Malta"},
    {539, 539, false, "GS1 Ireland"},
    {540, 549, false, "GS1 Belgium & Luxembourg"},
    {560, 560, false, "GS1 Portugal"},
    {569, 569, false, "GS1 Iceland"},
    {570, 579, false, "GS1 Denmark"},
    {590, 590, false, "GS1 Poland"},
    {594, 594, false, "GS1 Romania"},
    {599, 599, false, "GS1 Hungary"},
    {600, 601, false, "GS1 South Africa"},
    {603, 603, false, "GS1 Ghana"},
    {604, 604, false, "GS1 Senegal"},
    {608, 608, false, "GS1 Bahrain"},
    {609, 609, false, "GS1 Mauritius"},
    {611, 611, false, "GS1 Morocco"},
    {613, 613, false, "GS1 Algeria"},
    {615, 615, false, "GS1 Nigeria"},
    {616, 616, false, "GS1 Kenya"},
    {618, 618, false, "GS1 Ivory Coast"},
    {619, 619, false, "GS1 Tunisia"},
    {620, 620, false, "GS1 Tanzania"},
    {621, 621, false, "GS1 Syria"},
    {622, 622, false, "GS1 Egypt"},
    {623, 623, false, "GS1 Brunei"},
    {624, 624, false, "GS1 Libya"},
    {625, 625, false, "GS1 Jordan"},
    {626, 626, false, "GS1 Iran"},
    {627, 627, false, "GS1 Kuwait"},
    {628, 628, false, "GS1 Saudi Arabia"},
    {629, 629, false, "GS1 Emirates"},
    {640, 649, false, "GS1 Finland"},
    {690, 699, false, "GS1 China"},
    {700, 709, false, "GS1 Norway"},
    {729, 729, false, "GS1 Israel"},
    {730, 739, false, "GS1 Sweden"},
    {740, 740, false, "GS1 Guatemala"},
    {741, 741, false, "GS1 El Salvador"},
    {742, 742, false, "GS1 Honduras"},
    {743, 743, false, "GS1 Nicaragua"},
    {744, 744, false, "GS1 Costa Rica"},
    {745, 745, false, "GS1 Panama"},
    {746, 746, false, "GS1 Republica Dominicana"},
    {750, 750, false, "GS1 Mexico"},
    {754, 755, false, "GS1 Canada"},
    {759, 759, false, "GS1 Venezuela"},
    {760, 769, false, "GS1 Schweiz, Suisse, Svizzera"},
    {770, 771, false, "GS1 Colombia"},
    {773, 773, false, "GS1 Uruguay"},
    {775, 775, false, "GS1 Peru"},
    {777, 777, false, "GS1 Bolivia"},
    {778, 779, false, "GS1 Argentina"},
    {780, 780, false, "GS1 Chile"},
    {784, 784, false, "GS1 Paraguay"},
    {786, 786, false, "GS1 Ecuador"},
    {789, 790, false, "GS1 Brasil"},
    {800, 839, false, "GS1 Italy"},
    {840, 849, false, "GS1 Spain"},
    {850, 850, false, "GS1 Cuba"},
    {858, 858, false, "GS1 Slovakia"},
    {859, 859, false, "GS1 Czech"},
    {860, 860, false, "GS1 Serbia"},
    {865, 865, false, "GS1 Mongolia"},
    {867, 867, false, "GS1 North Korea"},
    {868, 869, false, "GS1 Turkey"},
    {870, 879, false, "GS1 Netherlands"},
    {880, 880, false, "GS1 South Korea"},
    {884, 884, false, "GS1 Cambodia"},
    {885, 885, false, "GS1 Thailand"},
    {888, 888, false, "GS1 Singapore"},
    {890, 890, false, "GS1 India"},
    {893, 893, false, "GS1 Vietnam"},
    {896, 896, false, "GS1 Pakistan"},
    {899, 899, false, "GS1 Indonesia"},
    {900, 919, false, "GS1 Austria"},
    {930, 939, false, "GS1 Australia"},
    {940, 949, false, "GS1 New Zealand"},
    {950, 951, false, "GS1 Global Office"},
    {955, 955, false, "GS1 Malaysia"},
    {958, 958, false, "GS1 Macau"},
    {960, 969, true, "GS1 Global Office (GTIN-8)"},
    {977, 977, true, "Serial publications (ISSN)"},
    {978, 979, true, "Bookland (ISBN)"},
    {980, 980, true, "Refund receipts"},
    {981, 984, true, "GS1 coupon identification for common currency areas"},
    {990, 999, true, "GS1 Coupon identification"},
};

// A bounded number from the process-wide generator (thread-safe, seeded by Qt).
int Sorteia(int limite)
{
    return static_cast<int>(QRandomGenerator::global()->bounded(limite));
}

} // namespace

bool TChaveAcesso::IsEmpty() const
{
    for (const QString *parte : {&UF, &AAMM, &CNPJ, &Modelo, &Serie, &NumeroDFe, &FormaEmissao, &CodigoNumerico, &DV,
                                 &Completa})
        if (Trim(*parte).isEmpty())
            return true;
    return false;
}

const TRangePrefixGTIN *PrefixosGS1(int &pQuantidade)
{
    pQuantidade = static_cast<int>(std::size(kPrefixos));
    return kPrefixos;
}

// ====================================================================================================
// Padding and fixed widths

QString TFuncoes::StrZero(const QString &pValor, int pTamanho) const
{
    QString s = Trim(pValor);
    if (pTamanho <= 0)
        return QString();
    if (s.size() > pTamanho)
        s = s.right(pTamanho);
    return s.rightJustified(pTamanho, QLatin1Char('0'));
}

QString TFuncoes::StrZero(qint64 pValor, int pTamanho) const
{
    return StrZero(QString::number(pValor), pTamanho);
}

QString TFuncoes::PadL(const QString &pString, int pTamanho) const
{
    if (pTamanho <= 0)
        return pString;
    return pString.right(pTamanho).rightJustified(pTamanho, QLatin1Char(' '));
}

QString TFuncoes::PadR(const QString &pString, int pTamanho) const
{
    if (pTamanho <= 0)
        return QString();
    return Trim(pString.left(pTamanho)).leftJustified(pTamanho, QLatin1Char(' '));
}

QString TFuncoes::PadC(const QString &pString, int pTamanho) const
{
    QString s = pString;
    while (s.size() < pTamanho)
        s = QLatin1Char(' ') + s + QLatin1Char(' ');
    return s.left(qMax(0, pTamanho));
}

QString TFuncoes::RetornaEspaco(int pTamanho) const
{
    return pTamanho <= 0 ? QString() : QString(pTamanho, QLatin1Char(' '));
}

QString TFuncoes::CopyRight(const QString &pString, int pQuantidade) const
{
    return pQuantidade <= 0 ? QString() : pString.right(pQuantidade);
}

QString TFuncoes::ReduzTamanhoPatchFile(const QString &pCaminho, int pTamanho) const
{
    if (pCaminho.size() <= pTamanho + 3)
        return pCaminho;
    // The abbreviation uses the separator the path itself uses.
    const bool barraInvertida = pCaminho.contains(QLatin1Char('\\')) && !pCaminho.contains(QLatin1Char('/'));
    const QString reticencias = barraInvertida ? QStringLiteral("..\\") : QStringLiteral("../");
    const QString nome = Rtl::ExtractFileName(pCaminho);
    const QString pasta = Rtl::ExtractFilePath(pCaminho);
    return Copy(pasta, 1, pTamanho - static_cast<int>((reticencias + nome).size())) + reticencias + nome;
}

QString TFuncoes::EliminaEspacoDuplo(const QString &pTexto) const
{
    QString r;
    r.reserve(pTexto.size());
    for (QChar c : pTexto) {
        if (c == QLatin1Char(' ') && (r.isEmpty() || r.back() == QLatin1Char(' ')))
            continue;
        r += c;
    }
    return r;
}

QString TFuncoes::AdicionaQuebraLinha(const QString &pTexto, int pTamanhoLinha) const
{
    if (pTamanhoLinha <= 0)
        return pTexto;
    QString r;
    for (qsizetype i = 0; i < pTexto.size(); i += pTamanhoLinha) {
        const QString linha = pTexto.mid(i, pTamanhoLinha);
        r += linha;
        if (linha.size() == pTamanhoLinha)
            r += QStringLiteral("\r\n");
    }
    return r;
}

// ====================================================================================================
// Digits and characters

QString TFuncoes::SoNumero(const QString &pValor) const
{
    QString r;
    for (QChar c : pValor)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            r += c;
    return r;
}

bool TFuncoes::isNumero(const QString &pValor) const
{
    for (QChar c : pValor)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

int TFuncoes::CharToInt(QChar ch) const
{
    return ch.unicode() - 48;
}

QChar TFuncoes::IntToChar(int pInt) const
{
    return QChar(pInt + 48);
}

QString TFuncoes::RetiraZeroAEsquerda(const QString &pNumero) const
{
    qint64 v = 0;
    return Rtl::TryStrToInt64(pNumero, v) ? QString::number(v) : QString();
}

QString TFuncoes::Troca(const QString &pString, const QString &pAnterior, const QString &pNovo) const
{
    if (pAnterior.isEmpty())
        return pString;
    QString r = pString;
    return r.replace(pAnterior, pNovo, Qt::CaseSensitive);
}

int TFuncoes::PosLast(const QString &SubStr, const QString &S) const
{
    if (SubStr.isEmpty())
        return 0;
    return static_cast<int>(S.lastIndexOf(SubStr)) + 1;
}

QString TFuncoes::RetornarConteudoEntre(const QString &Frase, const QString &Inicio, const QString &Fim,
                                        bool IncluiInicioFim) const
{
    const qsizetype ini = Frase.indexOf(Inicio);
    if (Inicio.isEmpty() || Fim.isEmpty() || ini < 0)
        return QString();
    const qsizetype fim = Frase.indexOf(Fim, ini + Inicio.size());
    if (fim < 0)
        return QString();
    if (IncluiInicioFim)
        return Frase.mid(ini, fim + Fim.size() - ini);
    return Frase.mid(ini + Inicio.size(), fim - ini - Inicio.size());
}

QString TFuncoes::TrocaAcento(const QString &pTexto) const
{
    return Remove(TrocaAlfa(Trim(pTexto), false), Especiais());
}

QString TFuncoes::RetiraCaracteres(const QString &pTexto, TCaracteres pCaracteres) const
{
    // Each step works on what the previous ones left; a text emptied by one class stays empty.
    QString r = pTexto;
    if (pCaracteres.Contains(ccEspeciais))
        r = Remove(r, Especiais());
    if (pCaracteres.Contains(ccSimbolos))
        r = Remove(r, Simbolos());
    if (pCaracteres.Contains(ccSimbolosPerigosos))
        r = Remove(r, SimbolosPerigosos());
    if (pCaracteres.Contains(ccAlfa))
        r = TrocaAlfa(r, pCaracteres.Contains(ccNormais));
    if (pCaracteres.Contains(ccNormais))
        r = Remove(r, Normais());
    return r;
}

bool TFuncoes::IsCaractere(QChar &pChar, TCaracteres pCaracteres)
{
    if (pCaracteres.Contains(ccEspeciais) && Especiais().contains(pChar))
        return true;
    if (pCaracteres.Contains(ccSimbolos) && Simbolos().contains(pChar))
        return true;
    if (pCaracteres.Contains(ccAlfa)) {
        const qsizetype i = Alfa().indexOf(pChar);
        if (i >= 0) {
            if (pCaracteres.Contains(ccNormais))
                return true;
            pChar = Normais().at(i);
            return false;
        }
    }
    return pCaracteres.Contains(ccNormais) && Normais().contains(pChar);
}

QString TFuncoes::RemoveCaracteresEspeciais(const QString &pTexto) const
{
    if (pTexto.isEmpty())
        return pTexto;
    return Trim(RetiraCaracteres(EliminaEspacoDuplo(pTexto), {ccEspeciais, ccAlfa, ccSimbolosPerigosos}));
}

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

    const QString gBilhao = texto.mid(0, 3), gMilhao = texto.mid(3, 3), gMil = texto.mid(6, 3), gUnidade = texto.mid(9, 3);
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
        r = inteiro + (inteiroUm ? (real ? QStringLiteral(" real") : QStringLiteral(" dolar americano"))
                                 : (real ? QStringLiteral(" reais") : QStringLiteral(" dolares americanos")));

    if (gCentavo != QLatin1String("000")) {
        const QString centavos = Grupo(gCentavo) + (gCentavo == QLatin1String("001")
                                                        ? (real ? QStringLiteral(" centavo") : QStringLiteral(" cent"))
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

// ====================================================================================================
// Dates and times typed in edit masks

QString TFuncoes::CompletaData(const QString &pData, int pAnoBase) const
{
    QString s = pData;
    if (!s.contains(QLatin1Char('/'))) {
        const QString d = Trim(s);
        s = Copy(d, 1, 2).leftJustified(2, QLatin1Char(' ')) + QLatin1Char('/') +
            Copy(d, 3, 2).leftJustified(2, QLatin1Char(' ')) + QLatin1Char('/') +
            Copy(d, 5, 4).leftJustified(4, QLatin1Char(' '));
    }

    int anoAtual, mesAtual, diaAtual;
    Rtl::DecodeDate(Rtl::Date(), anoAtual, mesAtual, diaAtual);
    const QString textoAno = QString::number(anoAtual).rightJustified(4, QLatin1Char('0'));

    // Positions are those of the mask; only trailing blanks are dropped.
    s = Rtl::TrimRight(s);
    const QString ano = Trim(Copy(s, 7, 4));
    if (ano.isEmpty()) {
        if (Trim(Copy(s, 1, 2)).isEmpty())
            return pData;
        const QString mes = Trim(Copy(s, 4, 2));
        if (!mes.isEmpty()) {
            s = StrZero(Copy(s, 1, 2), 2) + QLatin1Char('/') + StrZero(mes, 2) + QLatin1Char('/') + textoAno;
        } else {
            const QString dia = Copy(s, 2, 1) == QLatin1String("/") ? Copy(s, 1, 1) : Copy(s, 1, 2);
            s = StrZero(dia, 2) + QLatin1Char('/') + StrZero(QString::number(mesAtual), 2) + QLatin1Char('/') + textoAno;
        }
    }
    if (ano.size() == 3)
        s = Copy(s, 1, 6) + textoAno.at(0) + ano;
    s = Copy(s, 1, 6) + Copy(s, 7).remove(QLatin1Char(' '));

    const int tamanho = static_cast<int>(Trim(s).size());
    if (tamanho == 9)
        throw Rtl::Exception(QStringLiteral("Período inválido.\r\n") + s);
    if (tamanho < 10 && !Trim(Copy(s, 7, 2)).isEmpty()) {
        int valor = Rtl::StrToIntDef(Copy(s, 7, 2), 0);
        if (valor == 0)
            valor = Rtl::StrToIntDef(Copy(s, 9, 2), 0);
        s = Copy(s, 1, 6) + (valor < pAnoBase ? QStringLiteral("20") : QStringLiteral("19")) + Copy(s, 7, 2);
    }

    Rtl::TDateTime data;
    if (!Rtl::TryStrToDate(s, data))
        throw Rtl::Exception(QStringLiteral("Data inválida."));
    return s;
}

QString TFuncoes::CompletaHora(const QString &pHora) const
{
    QString s = pHora;
    if (!s.contains(QLatin1Char(':'))) {
        const QString d = Trim(s);
        s = Copy(d, 1, 2).leftJustified(2, QLatin1Char(' ')) + QLatin1Char(':') +
            Copy(d, 3, 2).leftJustified(2, QLatin1Char(' '));
        if (d.size() >= 5)
            s += QLatin1Char(':') + Copy(d, 5).leftJustified(2, QLatin1Char(' '));
    }

    int hora, minuto, segundo, ms;
    Rtl::DecodeTime(Rtl::Now(), hora, minuto, segundo, ms);

    s = Rtl::TrimRight(s);
    if (Trim(Copy(s, 4, 2)).isEmpty()) {
        if (Trim(Copy(s, 1, 2)).isEmpty())
            return pHora;
        const QString h = Copy(s, 2, 1) == QLatin1String(":") ? Copy(s, 1, 1) : Copy(s, 1, 2);
        s = StrZero(h, 2) + QLatin1Char(':') + StrZero(QString::number(minuto), 2);
    }
    if (Trim(Copy(s, 7, 2)).isEmpty() && !Trim(Copy(s, 1, 2)).isEmpty() && !Trim(Copy(s, 4, 2)).isEmpty())
        s = Copy(s, 1, 5) + QLatin1Char(':') + QString::number(segundo);

    Rtl::TDateTime t;
    if (!Rtl::TryStrToTime(s, t))
        throw Rtl::Exception(QStringLiteral("Hora inválida."));
    return s;
}

// ====================================================================================================
// Taxpayer numbers, barcodes, access keys

QString TFuncoes::FormataCNPJCPF(const QString &pCNPJCPF) const
{
    const QString mascara = pCNPJCPF.size() < 12 ? QStringLiteral("000.000.000-00") : QStringLiteral("00.000.000/0000-00");
    QString r;
    qsizetype i = 0;
    for (QChar m : mascara) {
        if (m == QLatin1Char('0'))
            r += i < pCNPJCPF.size() ? pCNPJCPF.at(i++) : QLatin1Char(' ');
        else
            r += m;
    }
    return r;
}

bool TFuncoes::ValidaCNPJCPF(const QString &pCNPJCPF, TTipoPessoa pTipoPessoa) const
{
    const QString t = Trim(pCNPJCPF);
    if (t.isEmpty() || t.count(t.at(0)) == t.size())
        return false;
    // A CNPJ may be alphanumeric (12 characters 0-9 or A-Z, then 2 check digits).
    if (pTipoPessoa == tpJuridica)
        return UValidacoes::TValidacoes::ValidaCNPJ(t);
    if (t.size() != 11 || !isNumero(t))
        return false;
    auto digito = [&](int ate, int pesoInicial) {
        int soma = 0;
        int peso = pesoInicial;
        for (int i = ate - 1; i >= 0; --i)
            soma += CharToInt(t.at(i)) * peso++;
        const int resto = soma % 11;
        return resto < 2 ? 0 : 11 - resto;
    };
    // CPF: weights 10..2 over the first nine digits; then 11..3 plus the first check digit weighted 2,
    // which is the same as weights 11..2 over the first ten.
    return digito(9, 2) == CharToInt(t.at(9)) && digito(10, 2) == CharToInt(t.at(10));
}

QString TFuncoes::Mod11(const QString &pCodigo) const
{
    const QString t = Trim(pCodigo);
    int soma = 0;
    int peso = 2;
    for (qsizetype i = t.size() - 1; i >= 0; --i) {
        // Upper-case letters (an alphanumeric CNPJ inside an access key) weigh their code minus 48.
        const QChar c = t.at(i);
        const int valor = (c >= u'A' && c <= u'Z') ? c.unicode() - 48 : Rtl::StrToInt(QString(c));
        soma += valor * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int resto = soma % 11;
    return resto < 2 ? QStringLiteral("0") : QString::number(11 - resto);
}

bool TFuncoes::ValidaChaveAcesso(const QString &pChave, TChaveAcesso &pChaveAcesso) const
{
    if (pChave.size() != 44)
        throw Rtl::Exception(QStringLiteral("A chave de acesso deve possuir 44 dígitos."));
    pChaveAcesso.UF = Copy(pChave, 1, 2);
    pChaveAcesso.AAMM = Copy(pChave, 3, 4);
    pChaveAcesso.CNPJ = Copy(pChave, 7, 14);
    pChaveAcesso.CPF = Copy(pChave, 10, 11);
    pChaveAcesso.Modelo = Copy(pChave, 21, 2);
    pChaveAcesso.Serie = Copy(pChave, 23, 3);
    pChaveAcesso.NumeroDFe = Copy(pChave, 26, 9);
    pChaveAcesso.FormaEmissao = Copy(pChave, 35, 1);
    pChaveAcesso.CodigoNumerico = Copy(pChave, 36, 8);
    pChaveAcesso.DV = Copy(pChave, 44, 1);
    pChaveAcesso.Completa = pChave;

    bool ufValida = false;
    for (const char *codigo : kCodigosUF)
        ufValida = ufValida || pChaveAcesso.UF == QLatin1String(codigo);
    if (!ufValida)
        throw Rtl::Exception(QStringLiteral("A UF da chave de acesso é inválida."));

    Rtl::TDateTime emissao;
    if (!Rtl::TryStrToDate(QStringLiteral("01/") + Copy(pChaveAcesso.AAMM, 3, 2) + QStringLiteral("/20") +
                               Copy(pChaveAcesso.AAMM, 1, 2),
                           emissao))
        throw Rtl::Exception(QStringLiteral("A data de emissão da chave de acesso é inválida"));

    if (!ValidaCNPJCPF(pChaveAcesso.CNPJ, tpJuridica)) {
        if (pChaveAcesso.CPF == QLatin1String("0"))
            pChaveAcesso.CPF.clear();
        if (!pChaveAcesso.CPF.isEmpty() && !ValidaCNPJCPF(pChaveAcesso.CPF, tpFisica))
            throw Rtl::Exception(QStringLiteral("O CNPJ/CPF da chave de acesso é inválido."));
    }

    if (Mod11(Copy(pChave, 1, 43)) != pChaveAcesso.DV)
        throw Rtl::Exception(QStringLiteral("O digito verificador da chave de acesso é inválido"));
    return true;
}

bool TFuncoes::ValidaCodigoEAN(const QString &pCodigo) const
{
    const qsizetype n = pCodigo.size();
    if (!isNumero(pCodigo) || (n != 8 && n != 12 && n != 13 && n != 14))
        return false;
    int soma = 0;
    for (qsizetype i = 0; i < n - 1; ++i) {
        const bool posicaoImpar = (i % 2) == 0;   // 1-based odd
        const int peso = n == 13 ? (posicaoImpar ? 1 : 3) : (posicaoImpar ? 3 : 1);
        soma += CharToInt(pCodigo.at(i)) * peso;
    }
    return (10 - soma % 10) % 10 == CharToInt(pCodigo.at(n - 1));
}

bool TFuncoes::ValidaPrefixoEANNacional(const QString &pCodigo) const
{
    const QString t = Trim(pCodigo);
    return t.startsWith(QLatin1String("789")) || t.startsWith(QLatin1String("790"));
}

bool TFuncoes::ValidaPrefixoGS1(const QString &pCodigo) const
{
    const QString t = Trim(pCodigo);
    const qsizetype n = t.size();
    if (t.isEmpty() || (n != 8 && n != 12 && n != 13 && n != 14) || !isNumero(t))
        return false;
    if (t.startsWith(QLatin1String("00000")))
        return false;
    for (const char *livre : {"00001", "0001", "0009", "00009", "99"})
        if (t.startsWith(QLatin1String(livre)))
            return true;
    const QString gtin = t.rightJustified(14, QLatin1Char('0'));
    const int prefixo = gtin.left(6) != QLatin1String("000000") ? gtin.mid(1, 3).toInt() : gtin.mid(6, 3).toInt();
    if (prefixo == 0)
        return false;
    for (const TRangePrefixGTIN &faixa : kPrefixos)
        if (faixa.fxPrefixIni <= prefixo && prefixo <= faixa.fxPrefixFim)
            return true;
    return false;
}

QString TFuncoes::RetornaSiglaOuCodigoUF(const QString &pSigla, const QString &pCodigo) const
{
    const QString sigla = Trim(pSigla);
    const QString codigo = Trim(pCodigo);
    for (int i = 0; i < 27; ++i) {
        if (!sigla.isEmpty()) {
            if (sigla == QLatin1String(kSiglasUF[i]))
                return QLatin1String(kCodigosUF[i]);
        } else if (codigo == QLatin1String(kCodigosUF[i])) {
            return QLatin1String(kSiglasUF[i]);
        }
    }
    return QString();
}

QString TFuncoes::retornaDescricaoDiaSemana(int pDia) const
{
    static const char *const dias[7] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
    return pDia >= 0 && pDia <= 6 ? QString::fromUtf8(dias[pDia]) : QStringLiteral("Indefinido");
}

// ====================================================================================================
// Encodings and codes

QString TFuncoes::ConverteEspecialXMLToStr(const QString &pTexto) const
{
    QString s = pTexto;
    for (qsizetype ini = s.indexOf(QLatin1String("&#")); ini >= 0; ini = s.indexOf(QLatin1String("&#"))) {
        // The reference ends at the first ';' after its "&#".
        const qsizetype fim = s.indexOf(QLatin1Char(';'), ini + 2);
        if (fim < 0)
            return s;
        const QString digitos = s.mid(ini + 2, fim - ini - 2);
        bool ok = false;
        const uint codigo = digitos.toUInt(&ok, 10);
        if (!ok || !isNumero(digitos) || codigo > 0x10FFFF)
            return s;
        const char32_t c = codigo;
        s.replace(s.mid(ini, fim - ini + 1), QString::fromUcs4(&c, 1));
    }
    s.replace(QLatin1String("&quot;"), QLatin1String("\""));
    s.replace(QLatin1String("&amp;"), QLatin1String("&&"));
    s.replace(QLatin1String("&lt;"), QLatin1String("<"));
    s.replace(QLatin1String("&gt;"), QLatin1String(">"));
    return s;
}

QString TFuncoes::AsciiToHex(const QByteArray &pBinaryString) const
{
    return QString::fromLatin1(pBinaryString.toHex().toUpper());
}

QByteArray TFuncoes::StrToAnsiChar(const QString &pTexto) const
{
    QByteArray r;
    r.reserve(pTexto.size());
    for (QChar c : pTexto) {
        QByteArray b;
        r += Rtl::ToWin1252(QString(c), b) ? b : QByteArray("?");
    }
    return r;
}

QByteArray TFuncoes::StrCrypt(const QByteArray &AString, const QByteArray &StrChave) const
{
    if (AString.isEmpty() || StrChave.isEmpty())
        return AString;
    QByteArray r = AString;
    const qsizetype n = StrChave.size();
    for (qsizetype i = 1; i <= r.size(); ++i) {
        qsizetype k = i % n;
        if (k == 0)
            k = n;
        const char chave = StrChave.at(k - 1);
        if (r.at(i - 1) != chave)
            r[i - 1] = static_cast<char>(r.at(i - 1) ^ chave);
    }
    return r;
}

QString TFuncoes::Descripta(const QString &pString, int pTamanho) const
{
    return Util::Criptografia::Embaralhador::DecriptaASCII(pString, pTamanho);
}

QString TFuncoes::Base26(qint64 pId) const
{
    QString r;
    while (pId > 0) {
        --pId;
        r.prepend(QChar(u'A' + static_cast<int>(pId % 26)));
        pId /= 26;
    }
    return r;
}

QString TFuncoes::Base36(qint64 pNumero, int pQuantidadeCasas) const
{
    static const QString digitos = QStringLiteral("0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ");
    if (pNumero < 0 || pQuantidadeCasas < 0)
        throw Rtl::Exception(QStringLiteral("Limite excedido."));
    QString r;
    qint64 n = pNumero;
    for (int i = 0; i < pQuantidadeCasas; ++i) {
        r.prepend(digitos.at(static_cast<int>(n % 36)));
        n /= 36;
    }
    if (n != 0)
        throw Rtl::Exception(QStringLiteral("Limite excedido."));
    return r;
}

QString TFuncoes::geraCodigoAleatorio() const
{
    QRandomGenerator gerador(QRandomGenerator::system()->generate());
    int numeros[10];
    for (int i = 0; i < 10; ++i)
        numeros[i] = i + 1;
    for (int i = 9; i > 0; --i)
        std::swap(numeros[i], numeros[gerador.bounded(i + 1)]);
    QString r;
    for (int n : numeros)
        r += QString::number(n);
    return r;
}

QString TFuncoes::GeraStringHash(int pTamanho, int pTipo) const
{
    static const char *const alfabetos[7] = {
        "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
        "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "1234567890abcdefghijklmnopqrstuvwxyz",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
        "1234567890",
        "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
        "abcdefghijklmnopqrstuvwxyz",
    };
    if (pTipo < 0 || pTipo > 6 || pTamanho <= 0)
        return QString();
    const QString alfabeto = QString::fromLatin1(alfabetos[pTipo]);
    QString r;
    r.reserve(pTamanho);
    for (int i = 0; i < pTamanho; ++i)
        r += alfabeto.at(Sorteia(static_cast<int>(alfabeto.size())));
    return r;
}

// ====================================================================================================
// The instance and its tracked processes

struct TFuncoes::TEstado {
    struct TRegistro {
        TInfoProcesso_ExecComando Info;
        std::atomic<bool> Finalizar{false};
    };

    // Guards the list, and the start of a command together with its registration, so that a process is
    // never started once the block is set.
    std::mutex Mutex;
    std::vector<std::shared_ptr<TRegistro>> Processos;
    std::atomic<bool> Bloqueia{false};

    void Remove(const std::shared_ptr<TRegistro> &registro)
    {
        std::lock_guard<std::mutex> lock(Mutex);
        std::erase(Processos, registro);
    }
};

TFuncoes::TFuncoes() : FEstado(std::make_unique<TEstado>()) {}

TFuncoes::~TFuncoes() = default;

TFuncoes &TFuncoes::get()
{
    static TFuncoes instancia;
    return instancia;
}

// ====================================================================================================
// Machine and operating system

QString TFuncoes::RetornaNomeMaquina() const
{
    const QString nome = qEnvironmentVariable("COMPUTERNAME");
    return nome.isEmpty() ? Os::HostName() : nome;
}

QString TFuncoes::NomeComputador() const
{
    return Os::HostName();
}

QString TFuncoes::RetornaNomeUsuarioMaquina() const
{
    for (const char *variavel : {"USERNAME", "USER", "LOGNAME"})
        if (const QString nome = qEnvironmentVariable(variavel); !nome.isEmpty())
            return nome;
    return Os::LoggedUserName();
}

QString TFuncoes::UsuarioLogadoWindows() const
{
    return Os::LoggedUserName();
}

QString TFuncoes::RetornaIPLocalMaquina() const
{
    return Os::LocalIPv4();
}

QString TFuncoes::RetornaCaminhoAplicacaoAtual() const
{
    return Os::ProgramDir();
}

QString TFuncoes::PathSystem() const
{
    return Os::SystemProgramsDir();
}

QString TFuncoes::RetornaModeloCPU() const
{
    QString modelo;
    if (!Os::CpuModel(modelo))
        return QStringLiteral("Erro ao obter informações da CPU");
    return modelo;
}

QString TFuncoes::RetornaSistemaOperacionalMaquina() const
{
    const QString nome = Os::OperatingSystemName();
    return nome.isEmpty() ? QStringLiteral("Não foi possível obter o nome do sistema operacional") : nome;
}

int TFuncoes::RetornaPorcetagemUsoCPU() const
{
    int percentual = 0;
    if (!Os::CpuUsagePercent(percentual))
        throw Rtl::Exception(QStringLiteral("Erro: não foi possível ler o uso do processador."));
    return percentual;
}

qint64 TFuncoes::RetornaTotalMemoriaRAMEmMegabytes() const
{
    qint64 total = 0, disponivel = 0;
    if (!Os::PhysicalMemory(total, disponivel))
        throw Rtl::Exception(QStringLiteral("Falha ao obter a informação sobre a memória total."));
    return total / 1048576;
}

qint64 TFuncoes::RetornaUsoMemoriaRAMEmMegabytes() const
{
    qint64 total = 0, disponivel = 0;
    if (!Os::PhysicalMemory(total, disponivel))
        throw Rtl::Exception(QStringLiteral("Falha ao obter a informação sobre a memória usada."));
    return total / 1048576 - disponivel / 1048576;
}

void TFuncoes::LigaDesligaCapsLock(bool pLigar) const
{
    bool ligado = false;
    if (Os::CapsLockState(ligado) && ligado == pLigar)
        return;
    Os::SetCapsLock(pLigar);
}

// ====================================================================================================
// Disk identification

QString TFuncoes::SerialNumHd() const
{
    const QString serial = SerialSmart();
    return serial.isEmpty() ? SerialVolume() : serial;
}

QString TFuncoes::SerialSmart() const
{
    return Trim(Os::DiskSerial());
}

QString TFuncoes::SerialVolume() const
{
    return Os::VolumeSerial();
}

// ====================================================================================================
// Processes

namespace {

// Removes the record when the call that started the process ends, whatever way it ends.
class TRemoveAoSair {
public:
    TRemoveAoSair(std::function<void()> acao) : FAcao(std::move(acao)) {}
    ~TRemoveAoSair() { FAcao(); }
    TRemoveAoSair(const TRemoveAoSair &) = delete;
    TRemoveAoSair &operator=(const TRemoveAoSair &) = delete;

private:
    std::function<void()> FAcao;
};

} // namespace

bool TFuncoes::ExecComando(const QString &pComando)
{
    QString programa;
    QStringList argumentos;
    return Os::SplitCommandLine(pComando, programa, argumentos) && ExecComando(programa, argumentos);
}

bool TFuncoes::ExecComando(const QString &pPrograma, const QStringList &pArgumentos)
{
    return ExecComandoECapturaSaida(pPrograma, pArgumentos, nullptr, QString());
}

bool TFuncoes::ExecComandoECapturaSaida(const QString &pComando,
                                        const TCallBackSaida_ExecComando &pCallBackSaida_ExecComando,
                                        const QString &pCaminhoArquivoSaida_ExecComando)
{
    QString programa;
    QStringList argumentos;
    return Os::SplitCommandLine(pComando, programa, argumentos) &&
           ExecComandoECapturaSaida(programa, argumentos, pCallBackSaida_ExecComando,
                                    pCaminhoArquivoSaida_ExecComando);
}

bool TFuncoes::ExecComandoECapturaSaida(const QString &pPrograma, const QStringList &pArgumentos,
                                        const TCallBackSaida_ExecComando &pCallBackSaida_ExecComando,
                                        const QString &pCaminhoArquivoSaida_ExecComando)
{
    if (FEstado->Bloqueia)
        return false;
    const QString caminho = Os::FindProgram(pPrograma);
    if (caminho.isEmpty())
        return false;

    const bool capturar = pCallBackSaida_ExecComando || !Trim(pCaminhoArquivoSaida_ExecComando).isEmpty();
    // The output file is created before anything starts, so a file that cannot be written starts nothing.
    QFile arquivo;
    if (!Trim(pCaminhoArquivoSaida_ExecComando).isEmpty()) {
        arquivo.setFileName(Trim(pCaminhoArquivoSaida_ExecComando));
        if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw Rtl::EInOutError(QStringLiteral("Não foi possível criar o arquivo \"%1\": %2")
                                       .arg(arquivo.fileName(), arquivo.errorString()));
    }

    QProcess processo;
    processo.setProgram(caminho);
    processo.setArguments(pArgumentos);
    processo.setStandardInputFile(QProcess::nullDevice());
    if (capturar) {
        processo.setProcessChannelMode(QProcess::MergedChannels);
    } else {
        processo.setStandardOutputFile(QProcess::nullDevice());
        processo.setStandardErrorFile(QProcess::nullDevice());
    }

    auto registro = std::make_shared<TEstado::TRegistro>();
    {
        std::lock_guard<std::mutex> lock(FEstado->Mutex);
        if (FEstado->Bloqueia)
            return false;
        processo.start();
        if (!processo.waitForStarted(-1))
            return false;
        registro->Info.ProcessName = caminho;
        registro->Info.ProcessInfo.dwProcessId = processo.processId();
        FEstado->Processos.push_back(registro);
    }
    TRemoveAoSair remove([this, registro] { FEstado->Remove(registro); });

    QStringDecoder decodificador(QStringDecoder::System);
    auto repassa = [&](const QByteArray &dados) {
        if (dados.isEmpty())
            return;
        const QString texto = decodificador.decode(dados);
        if (texto.isEmpty())
            return;
        if (pCallBackSaida_ExecComando)
            pCallBackSaida_ExecComando(texto);
        if (arquivo.isOpen()) {
            arquivo.write(texto.toUtf8());
            arquivo.flush();
        }
    };

    while (processo.state() != QProcess::NotRunning) {
        if (registro->Finalizar)
            processo.kill();
        if (capturar)
            processo.waitForReadyRead(100);
        else
            processo.waitForFinished(100);
        if (capturar)
            repassa(processo.readAll());
    }
    if (capturar)
        repassa(processo.readAll());
    arquivo.close();

    // A process ended by FinalizarProcessos_ExecComando was killed, so it did not exit normally; one that
    // had already finished keeps its own answer.
    return processo.exitStatus() == QProcess::NormalExit && processo.exitCode() == 0;
}

void TFuncoes::FinalizarProcessos_ExecComando(int pSegundosBloqueioNovosProcessos_ExecComando)
{
    const bool bloqueia = pSegundosBloqueioNovosProcessos_ExecComando >= 0;
    if (bloqueia) {
        std::lock_guard<std::mutex> lock(FEstado->Mutex);
        FEstado->Bloqueia = true;
    }
    TRemoveAoSair libera([&] {
        if (!bloqueia)
            return;
        QThread::sleep(static_cast<unsigned long>(pSegundosBloqueioNovosProcessos_ExecComando));
        FEstado->Bloqueia = false;
    });
    for (;;) {
        bool esvaziou = false;
        {
            std::lock_guard<std::mutex> lock(FEstado->Mutex);
            if (FEstado->Processos.empty())
                break;
            // The call that started the process ends it at once and releases it.
            FEstado->Processos.front()->Finalizar = true;
            FEstado->Processos.erase(FEstado->Processos.begin());
            esvaziou = FEstado->Processos.empty();
        }
        if (esvaziou)
            QThread::msleep(1000);
    }
}

QList<TInfoProcesso_ExecComando> TFuncoes::InfoProcessos_ExecComando() const
{
    std::lock_guard<std::mutex> lock(FEstado->Mutex);
    QList<TInfoProcesso_ExecComando> r;
    for (const auto &registro : FEstado->Processos)
        r << registro->Info;
    return r;
}

bool TFuncoes::BloqueiaNovosProcessos_ExecComando() const
{
    return FEstado->Bloqueia;
}

qint64 TFuncoes::CriaProcesso(const QString &pCommand) const
{
    QString programa;
    QStringList argumentos;
    if (!Os::SplitCommandLine(pCommand, programa, argumentos))
        return 0;
    return Os::StartDetached(programa, argumentos);
}

QString TFuncoes::RetornaNomeProcessoDoProcessInformation(const TProcessInformation &pProcessInformation) const
{
    return RetornaNomeProcessoDoPID(pProcessInformation.dwProcessId);
}

QString TFuncoes::RetornaNomeProcessoDoPID(qint64 pProcessID) const
{
    return pProcessID > 0 ? Os::ProcessExePath(pProcessID) : QString();
}

int TFuncoes::QuantidaProcessoRodando(const QString &pNome) const
{
    int quantidade = 0;
    for (qint64 pid : Os::ProcessIds())
        if (Os::ProcessImageName(pid).compare(pNome, Qt::CaseInsensitive) == 0 && Os::ProcessRunning(pid))
            ++quantidade;
    return quantidade;
}

bool TFuncoes::ProcessoExiste(const QString &pExeName, qint64 pIDProcesso) const
{
    if (pIDProcesso < 0 || !Os::ProcessRunning(pIDProcesso))
        return false;
    return Rtl::AnsiUpperCase(Os::ProcessImageName(pIDProcesso)).contains(Rtl::AnsiUpperCase(pExeName));
}

quintptr TFuncoes::GetHWNDFromPID(qint64 pId) const
{
    return Os::TopLevelWindowOfProcess(pId);
}

void TFuncoes::SetaFocoProcessoExterno(quintptr pHandle) const
{
    Os::RestoreAndActivateWindow(pHandle);
}

void TFuncoes::FinalizarProcessoPeloNome(const QString &pNomeProcesso) const
{
    if (Trim(pNomeProcesso).isEmpty())
        return;
    for (qint64 pid : Os::ProcessIds())
        if (Os::ProcessImageName(pid).compare(pNomeProcesso, Qt::CaseInsensitive) == 0 && Os::ProcessRunning(pid))
            Os::KillProcessTree(pid);
}

void TFuncoes::FinalizarProcessoPeloPID(qint64 pProcessID) const
{
    if (pProcessID > 0)
        Os::KillProcessTree(pProcessID);
}

// ====================================================================================================
// Services

bool TFuncoes::IniciarServico(const QString &pNomeServico) const
{
    return Os::StartService(pNomeServico);
}

bool TFuncoes::PararServico(const QString &pNomeServico) const
{
    return Os::StopService(pNomeServico);
}

Util::Enum::TStatusServico TFuncoes::VerificaServico(const QString &pNomeServico) const
{
    switch (Os::ServiceState(pNomeServico)) {
    case Os::TServiceState::NotInstalled:
        return Util::Enum::ssNaoInstalado;
    case Os::TServiceState::Running:
        return Util::Enum::ssEmExecucao;
    case Os::TServiceState::Stopped:
        return Util::Enum::ssParado;
    case Os::TServiceState::Paused:
        return Util::Enum::ssPausado;
    case Os::TServiceState::Unknown:
        break;
    }
    return Util::Enum::ssIndefinido;
}

// ====================================================================================================
// Files

qint64 TFuncoes::TamanhoArquivo(const QString &pNomeArquivo) const
{
    if (!Rtl::FileExists(pNomeArquivo))
        return 0;
    QFile arquivo(pNomeArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        throw Rtl::EInOutError(QStringLiteral("Falha ao capturar tamanho do arquivo: ") + arquivo.errorString());
    return arquivo.size();
}

namespace {

QString TextoTamanho(double valor, const char *unidade)
{
    return Rtl::FormatFloat(QStringLiteral("0.00"), valor) + QLatin1String(unidade);
}

} // namespace

QString TFuncoes::TamanhoArquivoFromBytesToString(qint64 pTamanhoEmBytes, bool pValorArredondado) const
{
    if (pTamanhoEmBytes == 0)
        return QStringLiteral("Nenhum");
    const double b = static_cast<double>(pTamanhoEmBytes);
    if (pValorArredondado) {
        if (pTamanhoEmBytes <= 999999)
            return TextoTamanho(b / 1000, " KB");
        if (pTamanhoEmBytes <= 999999999)
            return TextoTamanho(b / 1e6, " MB");
        return TextoTamanho(b / 1e9, " GB");
    }
    if (pTamanhoEmBytes <= 1048575)
        return TextoTamanho(b / 1024, " KB");
    if (pTamanhoEmBytes <= 1073741823)
        return TextoTamanho(b / 1048576, " MB");
    return TextoTamanho(b / 1073741824.0, " GB");
}

QString TFuncoes::TamanhoArquivoFromKilobytesToString(qint64 pTamanhoEmKilobytes, bool pValorArredondado) const
{
    if (pTamanhoEmKilobytes == 0)
        return QStringLiteral("Nenhum");
    const double kb = static_cast<double>(pTamanhoEmKilobytes);
    if (pValorArredondado) {
        const double b = kb * 1000;
        if (b < 1e6)
            return TextoTamanho(kb, " KB");
        if (b < 1e9)
            return TextoTamanho(b / 1e6, " MB");
        return TextoTamanho(b / 1e9, " GB");
    }
    const double b = kb * 1024;
    if (b < 1048576)
        return TextoTamanho(kb, " KB");
    if (b < 1073741824.0)
        return TextoTamanho(b / 1048576, " MB");
    return TextoTamanho(b / 1073741824.0, " GB");
}

QString TFuncoes::TamanhoArquivoFromMegabytesToString(qint64 pTamanhoEmMegabytes, bool pValorArredondado) const
{
    if (pTamanhoEmMegabytes == 0)
        return QStringLiteral("Nenhum");
    const double mb = static_cast<double>(pTamanhoEmMegabytes);
    if (pValorArredondado) {
        const double b = mb * 1e6;
        return b < 1e9 ? TextoTamanho(mb, " MB") : TextoTamanho(b / 1e9, " GB");
    }
    const double b = mb * 1048576;
    return b < 1073741824.0 ? TextoTamanho(mb, " MB") : TextoTamanho(b / 1073741824.0, " GB");
}

QString TFuncoes::RetornaUltimasLinhasArquivo(const QString &pCaminhoArquivo, int pNumLinhas) const
{
    if (!Rtl::FileExists(pCaminhoArquivo))
        return QString();
    QFile arquivo(pCaminhoArquivo);
    if (!arquivo.open(QIODevice::ReadOnly))
        return QString();
    QString texto = QString::fromUtf8(arquivo.readAll());
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();   // the line break that ends the file opens no line
    const qsizetype total = linhas.size();
    const qsizetype inicio = (pNumLinhas == -1 || pNumLinhas >= total) ? 0 : total - pNumLinhas;
    QString r;
    for (qsizetype i = inicio; i < total; ++i)
        r += Trim(linhas.at(i)) + QStringLiteral(" | ");
    return r;
}

QString TFuncoes::ExtractFileNameFromURL(const QString &FileName) const
{
    const qsizetype i = qMax(FileName.lastIndexOf(QLatin1Char('/')), FileName.lastIndexOf(QLatin1Char(':')));
    return FileName.mid(i + 1);
}

bool TFuncoes::ValidaDiretorioVazio(const QString &pCaminhoDir) const
{
    if (!Rtl::DirectoryExists(pCaminhoDir))
        return true;
    const QDir pasta(pCaminhoDir);
    if (!pasta.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot).isEmpty())
        return false;
    return pasta.entryList(QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot).isEmpty();
}

// ====================================================================================================
// Network

bool TFuncoes::VerificaRedeConfigurada() const
{
    return Os::HasNetworkConnection();
}

bool TFuncoes::VerificaConexaoInternet() const
{
    const QString endereco = Os::Setting(QStringLiteral("TESTEINTERNETURL"), QStringLiteral("http://www.google.com/"));
    const int status = Os::HttpGetStatus(endereco, 3000, 3000, QByteArray(), 5);
    return status >= 200 && status <= 299;
}

bool TFuncoes::VerificaConectividade(const QString &pUrl) const
{
    const int status = Os::HttpGetStatus(pUrl, 60000, 30000, QByteArrayLiteral("InetURL:/1.0"), 10);
    return status == 200 || status == 300;
}

// ====================================================================================================
// Objects through their published properties

const TListaDiferencas *TListaDiferencas::Objects(int index) const
{
    FLinhas.Strings(index);   // raises for an index out of range
    return FObjetos[static_cast<size_t>(index)].get();
}

void TListaDiferencas::Add(const QString &pTexto, std::unique_ptr<TListaDiferencas> pObjeto)
{
    FLinhas.Add(pTexto);
    FObjetos.push_back(std::move(pObjeto));
}

namespace {

using Rtl::TPersistent;
using Rtl::TPropInfo;
using Rtl::TPropKind;

// The class description, or null for a class without a property table.
const Rtl::TClassInfo *ClasseDe(const TPersistent &obj)
{
    try {
        return &Rtl::ClassOf(obj);
    } catch (const Rtl::EPropertyError &) {
        return nullptr;
    }
}

std::vector<const TPropInfo *> Publicadas(const Rtl::TClassInfo &classe)
{
    return UClassFuncoes::TFuncoesPropriedades::PropriedadesOrdenadas(classe);
}

std::shared_ptr<TPersistent> CopiaProfunda(const TPersistent &origem);

// Every writable property: object properties get a deep copy of the source's object.
void CopiaPropriedades(const TPersistent &origem, TPersistent &destino, const Rtl::TClassInfo &classe)
{
    Rtl::TPropValue valor;
    for (const TPropInfo *p : Publicadas(classe)) {
        if (!p->Writable())
            continue;
        void *v = valor.Ptr(p->Kind);
        p->Read(origem, v);
        if (p->Kind == TPropKind::pkClass && valor.Obj)
            valor.Obj = CopiaProfunda(*valor.Obj);
        p->Write(destino, v);
        valor.Obj.reset();
    }
}

// The items of a list, each a new object of its own class with its properties copied, appended.
void CopiaItens(const TPersistent &origem, TPersistent &destino)
{
    const Rtl::TList *lista = origem.AsList();
    Rtl::TList *alvo = destino.AsList();
    if (!lista || !alvo)
        return;
    for (int i = 0; i < lista->Count(); ++i) {
        const std::shared_ptr<TPersistent> item = lista->ItemObject(i);
        const Rtl::TClassInfo *classeItem = item ? ClasseDe(*item) : nullptr;
        if (!classeItem) {
            alvo->AddObject(nullptr);
            continue;
        }
        std::shared_ptr<TPersistent> novo = classeItem->Create();
        CopiaPropriedades(*item, *novo, *classeItem);
        alvo->AddObject(novo);
    }
}

std::shared_ptr<TPersistent> CopiaProfunda(const TPersistent &origem)
{
    const Rtl::TClassInfo *classe = ClasseDe(origem);
    if (!classe)
        return nullptr;
    std::shared_ptr<TPersistent> novo = classe->Create();
    CopiaPropriedades(origem, *novo, *classe);
    CopiaItens(origem, *novo);
    return novo;
}

// A value as the comparison shows it.
QString TextoValor(const Rtl::TPropValue &v, const TPropInfo &p)
{
    switch (p.Kind) {
    case TPropKind::pkString:
        return v.Str;
    case TPropKind::pkInteger:
        return QString::number(v.Int);
    case TPropKind::pkInt64:
        return QString::number(v.Int64);
    case TPropKind::pkDouble:
        return Rtl::FloatToStr(v.Dbl);
    case TPropKind::pkCurrency:
        return Rtl::CurrToStr(v.Curr);
    case TPropKind::pkDateTime:
        return Rtl::DateTimeToStr(v.Dt);
    case TPropKind::pkBoolean:
        return v.Bool ? QStringLiteral("True") : QStringLiteral("False");
    case TPropKind::pkEnumeration:
        return p.Enum ? p.Enum().Name(v.Int) : QString::number(v.Int);
    case TPropKind::pkSet:
        return p.Enum ? Rtl::SetToString(p.Enum(), v.Bits) : QString::number(v.Bits);
    case TPropKind::pkClass:
        break;
    }
    return QString();
}

std::unique_ptr<TListaDiferencas> Compara(const TPersistent *a, const TPersistent *b, TModeloLista modelo)
{
    if (a == b || !a || !b)
        return nullptr;
    const Rtl::TClassInfo *classe = ClasseDe(*a);
    if (!classe || classe != ClasseDe(*b))
        return nullptr;
    auto diferencas = std::make_unique<TListaDiferencas>();
    Rtl::TPropValue va, vb;
    for (const TPropInfo *p : Publicadas(*classe)) {
        p->Read(*a, va.Ptr(p->Kind));
        p->Read(*b, vb.Ptr(p->Kind));
        if (p->Kind == TPropKind::pkClass) {
            std::unique_ptr<TListaDiferencas> interna = Compara(va.Obj.get(), vb.Obj.get(), modelo);
            va.Obj.reset();
            vb.Obj.reset();
            if (!interna)
                continue;
            if (modelo == mlLog) {
                for (const QString &linha : interna->Linhas())
                    diferencas->Add(linha);
            } else {
                diferencas->Add(p->PropName(), std::move(interna));
            }
            continue;
        }
        if (va.Same(p->Kind, vb))
            continue;
        const QString de = TextoValor(va, *p).left(200);
        const QString para = TextoValor(vb, *p).left(200);
        if (modelo == mlLog) {
            diferencas->Add(p->PropName() + QStringLiteral(": De ") + de + QStringLiteral(" para ") + para);
        } else {
            auto par = std::make_unique<TListaDiferencas>();
            par->Add(de + QLatin1Char('=') + para);
            diferencas->Add(p->PropName(), std::move(par));
        }
    }
    if (diferencas->Count() == 0)
        return nullptr;
    return diferencas;
}

} // namespace

std::shared_ptr<Rtl::TPersistent> TFuncoes::CopiaObjeto(const Rtl::TPersistent *pObj) const
{
    return pObj ? CopiaProfunda(*pObj) : nullptr;
}

void TFuncoes::CopiaObjeto(const Rtl::TPersistent *pObj1, Rtl::TPersistent *pObj2) const
{
    if (!pObj1 || !pObj2)
        return;
    const Rtl::TClassInfo *classe = ClasseDe(*pObj1);
    if (!classe || classe != ClasseDe(*pObj2))
        return;
    CopiaPropriedades(*pObj1, *pObj2, *classe);
    CopiaItens(*pObj1, *pObj2);
}

std::unique_ptr<TListaDiferencas> TFuncoes::ComparaObjetos(const Rtl::TPersistent *pObj1, const Rtl::TPersistent *pObj2,
                                                           TModeloLista pModeloLista) const
{
    return Compara(pObj1, pObj2, pModeloLista);
}

void TFuncoes::PreenchePropriedade(Rtl::TPersistent *pObjeto, const QString &pPropertyName, const QVariant &pValue) const
{
    if (!pObjeto || !ClasseDe(*pObjeto))
        return;
    if (const TPropInfo *p = Rtl::GetPropInfo(*pObjeto, pPropertyName))
        Rtl::TrySetPropValue(*pObjeto, *p, pValue);
}

QVariant TFuncoes::ValorPropriedade(const Rtl::TPersistent *pObjeto, const QString &pPropertyName) const
{
    if (!pObjeto || !ClasseDe(*pObjeto))
        return QVariant();
    const TPropInfo *p = Rtl::GetPropInfo(*pObjeto, pPropertyName);
    if (!p)
        return QVariant();
    if (p->Kind == TPropKind::pkDateTime) {
        Rtl::TPropValue v;
        p->Read(*pObjeto, v.Ptr(p->Kind));
        return QVariant(v.Dt.Value());
    }
    return Rtl::GetPropValue(*pObjeto, *p);
}

std::unique_ptr<Rtl::TStringList> TFuncoes::RetornaListaPropriedades(const Rtl::TPersistent *pObjeto) const
{
    return std::move(RetornaListaPropriedadesDivididas(pObjeto).Simples);
}

TPropriedades TFuncoes::RetornaListaPropriedadesDivididas(const Rtl::TPersistent *pObjeto) const
{
    TPropriedades r;
    const Rtl::TClassInfo *classe = pObjeto ? ClasseDe(*pObjeto) : nullptr;
    if (!classe || classe->Properties().empty())
        return r;
    r.Simples = std::make_unique<Rtl::TStringList>();
    r.Classes = std::make_unique<Rtl::TStringList>();
    for (const TPropInfo *p : Publicadas(*classe))
        (p->Kind == TPropKind::pkClass ? r.Classes : r.Simples)->Add(p->PropName());
    return r;
}

} // namespace Util::Funcoes
