#include "foundation/helpers/UValidacoes.h"

#include "platform/rtl/SysUtils.h"

#include <initializer_list>
#include <vector>

namespace UValidacoes {

namespace {

using TDigitos = std::vector<int>;

bool EhDigito(QChar c)
{
    return c >= u'0' && c <= u'9';
}

int SoDigitosContagem(const QString &s)
{
    int n = 0;
    for (QChar c : s)
        if (EhDigito(c))
            ++n;
    return n;
}

// Every character a digit (false for an empty text).
bool ApenasDigitos(const QString &s)
{
    if (s.isEmpty())
        return false;
    for (QChar c : s)
        if (!EhDigito(c))
            return false;
    return true;
}

TDigitos Digitos(const QString &s)
{
    TDigitos d;
    d.reserve(s.size());
    for (QChar c : s)
        d.push_back(c.unicode() - u'0');
    return d;
}

// Sum of d[inicio..] times the weights, in order.
int Soma(const TDigitos &d, std::initializer_list<int> pesos, int inicio = 0)
{
    int s = 0;
    int i = inicio;
    for (int p : pesos)
        s += d[i++] * p;
    return s;
}

// Sum of the first `quantos` digits with weights from `pesoInicial` down by one.
int SomaDecrescente(const TDigitos &d, int quantos, int pesoInicial)
{
    int s = 0;
    for (int i = 0; i < quantos; ++i)
        s += d[i] * (pesoInicial - i);
    return s;
}

int M11(int soma)
{
    const int r = soma % 11;
    return r < 2 ? 0 : 11 - r;
}

// Number formed by d[inicio .. inicio+quantos-1].
int Numero(const TDigitos &d, int inicio, int quantos)
{
    int n = 0;
    for (int i = inicio; i < inicio + quantos; ++i)
        n = n * 10 + d[i];
    return n;
}

// ---- CPF and CNPJ ----

bool ValidaCPF(const QString &texto)
{
    if (SoDigitosContagem(texto) != 11)
        return false;
    // Read from the text as passed: punctuation at a digit position refuses the number.
    const QString numero = texto.left(11);
    if (!ApenasDigitos(numero))
        return false;
    const TDigitos d = Digitos(numero);
    const int dv1 = M11(SomaDecrescente(d, 9, 10));
    if (dv1 != d[9])
        return false;
    const int dv2 = M11(SomaDecrescente(d, 9, 11) + dv1 * 2);
    return dv2 == d[10];
}

bool CNPJValido(const QString &texto)
{
    const QString t = Rtl::Trim(texto);
    // Numeric CNPJs as ever: 14 digits read from the text as passed. Otherwise the alphanumeric form.
    if (SoDigitosContagem(texto) != 14)
        return TValidacoes::ValidaCNPJ(t);
    if (!ApenasDigitos(t.left(13)))
        return false;
    return t.right(2) ==
        QString::number(TValidacoes::DigitoCNPJ(t.left(12))) + QString::number(TValidacoes::DigitoCNPJ(t.left(13)));
}

// ---- state registrations; each receives the registration without punctuation ----

bool ValidaIEAC(const QString &ie) // also DF
{
    if (ie.size() != 13 || !ApenasDigitos(ie))
        return false;
    const TDigitos d = Digitos(ie);
    const int dv1 = M11(Soma(d, {4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    const int dv2 = M11(Soma(d, {5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
    return d[11] == dv1 && d[12] == dv2;
}

bool ValidaIEAL(const QString &ie)
{
    if (ie.size() != 9 || !ApenasDigitos(ie) || !ie.startsWith(QLatin1String("24")))
        return false;
    const TDigitos d = Digitos(ie);
    int x = (SomaDecrescente(d, 8, 9) * 10) % 11;
    if (x == 10)
        x = 0;
    return d[8] == x;
}

bool ValidaIEAP(const QString &ie)
{
    if (ie.size() != 9 || !ApenasDigitos(ie))
        return false;
    const TDigitos d = Digitos(ie);
    const int n = Numero(d, 0, 8);
    int p = 0;
    int f = 0;
    if (n >= 3000001 && n <= 3017000) {
        p = 5;
        f = 0;
    } else if (n >= 3017001 && n <= 3019022) {
        p = 9;
        f = 1;
    }
    const int r = (p + SomaDecrescente(d, 8, 9)) % 11;
    const int dv = r == 1 ? 0 : (r == 0 ? f : 11 - r);
    return d[8] == dv;
}

bool ValidaIEAM(const QString &ie)
{
    if (ie.size() != 9 || !ApenasDigitos(ie))
        return false;
    const TDigitos d = Digitos(ie);
    const int s = SomaDecrescente(d, 8, 9);
    const int dv = s < 11 ? 11 - s : M11(s);
    return d[8] == dv;
}

int DigitoBA(int soma, int modulo)
{
    if (modulo == 10) {
        const int r = soma % 10;
        return r == 0 ? 0 : 10 - r;
    }
    return M11(soma);
}

int ModuloBA(int digito)
{
    return (digito <= 5 || digito == 8) ? 10 : 11;
}

bool ValidaIEBA(const QString &ie)
{
    if ((ie.size() != 8 && ie.size() != 9) || !ApenasDigitos(ie))
        return false;
    const TDigitos d = Digitos(ie);
    if (ie.size() == 8) {
        const int m = ModuloBA(d[0]);
        const int dv8 = DigitoBA(SomaDecrescente(d, 6, 7), m);
        const int dv7 = DigitoBA(SomaDecrescente(d, 6, 8) + dv8 * 2, m);
        return d[7] == dv8 && d[6] == dv7;
    }
    const int m = ModuloBA(d[1]);
    const int dv9 = DigitoBA(SomaDecrescente(d, 7, 8), m);
    const int dv8 = DigitoBA(SomaDecrescente(d, 7, 9) + dv9 * 2, m);
    return d[8] == dv9 && d[7] == dv8;
}

// Nine digits, the last the M11 of the first eight with weights 9 to 2.
bool ValidaNoveM11(const QString &ie)
{
    if (ie.size() != 9 || !ApenasDigitos(ie))
        return false;
    const TDigitos d = Digitos(ie);
    return d[8] == M11(SomaDecrescente(d, 8, 9));
}

bool ValidaIECE(const QString &ie)
{
    if (ie.size() > 9 || !ApenasDigitos(ie))
        return false;
    return ValidaNoveM11(ie.rightJustified(9, u'0'));
}

bool ValidaIEGO(const QString &ie)
{
    if (ie.size() != 9 || !ApenasDigitos(ie))
        return false;
    const TDigitos d = Digitos(ie);
    const int prefixo = Numero(d, 0, 2);
    if (!(prefixo == 10 || prefixo == 11 || prefixo == 15 || (prefixo >= 20 && prefixo <= 29)))
        return false;
    const int n = Numero(d, 0, 8);
    if (n == 11094402)
        return d[8] == 0 || d[8] == 1;
    const int r = SomaDecrescente(d, 8, 9) % 11;
    int dv;
    if (r == 0)
        dv = 0;
    else if (r == 1)
        dv = (n >= 10103105 && n <= 10119997) ? 1 : 0;
    else
        dv = 11 - r;
    return d[8] == dv;
}

bool ValidaIEMA(const QString &ie)
{
    return ie.startsWith(QLatin1String("12")) && ValidaNoveM11(ie);
}

bool ValidaIEMG(const QString &ie)
{
    if (ie.size() != 13 || !ApenasDigitos(ie))
        return false;
    const TDigitos d = Digitos(ie);
    // First digit: a 0 after the third digit, products by 2 and 1 alternately from the right, digits added.
    TDigitos base(d.begin(), d.begin() + 3);
    base.push_back(0);
    base.insert(base.end(), d.begin() + 3, d.begin() + 11);
    int soma = 0;
    int peso = 2;
    for (int i = static_cast<int>(base.size()) - 1; i >= 0; --i) {
        const int produto = base[i] * peso;
        soma += produto >= 10 ? produto - 9 : produto;
        peso = peso == 2 ? 1 : 2;
    }
    const int dv1 = (10 - soma % 10) % 10;
    if (d[11] != dv1)
        return false;
    // Second digit: weights 2 to 11 from the right, repeating.
    soma = 0;
    peso = 2;
    for (int i = 11; i >= 0; --i) {
        soma += d[i] * peso;
        peso = peso == 11 ? 2 : peso + 1;
    }
    return d[12] == M11(soma);
}

bool ValidaIEMT(const QString &ie)
{
    if (ie.size() < 9 || !ApenasDigitos(ie))
        return false;
    const QString onze = ie.size() < 11 ? ie.rightJustified(11, u'0') : ie.left(11);
    const TDigitos d = Digitos(onze);
    return d[10] == M11(Soma(d, {3, 2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool ValidaIEMS(const QString &ie)
{
    if (ie.size() != 9 || !ApenasDigitos(ie) || !ie.startsWith(QLatin1String("28")))
        return false;
    const TDigitos d = Digitos(ie);
    const int r = SomaDecrescente(d, 8, 9) % 11;
    int t = r == 0 ? 0 : 11 - r;
    if (t > 9)
        t = 0;
    return d[8] == t;
}

bool ValidaIEPA(const QString &ie)
{
    return ie.startsWith(QLatin1String("15")) && ValidaNoveM11(ie);
}

bool ValidaIEPR(const QString &ie)
{
    if (ie.size() != 10 || !ApenasDigitos(ie))
        return false;
    const TDigitos d = Digitos(ie);
    const int dv1 = M11(Soma(d, {3, 2, 7, 6, 5, 4, 3, 2}));
    const int dv2 = M11(Soma(d, {4, 3, 2, 7, 6, 5, 4, 3, 2}));
    return d[8] == dv1 && d[9] == dv2;
}

bool ValidaIEPE(const QString &ie)
{
    if ((ie.size() != 9 && ie.size() != 14) || !ApenasDigitos(ie))
        return false;
    const TDigitos d = Digitos(ie);
    if (ie.size() == 9) {
        const int dv1 = M11(SomaDecrescente(d, 7, 8));
        const int dv2 = M11(SomaDecrescente(d, 8, 9));
        return d[7] == dv1 && d[8] == dv2;
    }
    const int r = Soma(d, {5, 4, 3, 2, 1, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    int dv = 11 - r;
    if (dv >= 10)
        dv -= 10;
    return d[13] == dv;
}

bool ValidaIERJ(const QString &ie)
{
    if (ie.size() != 8 || !ApenasDigitos(ie))
        return false;
    const TDigitos d = Digitos(ie);
    return d[7] == M11(Soma(d, {2, 7, 6, 5, 4, 3, 2}));
}

bool ValidaIERN(const QString &ie)
{
    if ((ie.size() != 9 && ie.size() != 10) || !ApenasDigitos(ie))
        return false;
    const TDigitos d = Digitos(ie);
    const int n = static_cast<int>(ie.size());
    int x = (SomaDecrescente(d, n - 1, n) * 10) % 11;
    if (x == 10)
        x = 0;
    return d[n - 1] == x;
}

bool ValidaIERS(const QString &ie)
{
    if (ie.size() != 10 || !ApenasDigitos(ie))
        return false;
    const TDigitos d = Digitos(ie);
    if (Numero(d, 0, 3) <= 0)
        return false;
    return d[9] == M11(Soma(d, {2, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool ValidaIERO(const QString &ie)
{
    if ((ie.size() != 9 && ie.size() != 14) || !ApenasDigitos(ie))
        return false;
    // The older nine-digit form: the last six digits after eight zeros.
    const QString quatorze = ie.size() == 9 ? QStringLiteral("00000000") + ie.mid(3) : ie;
    const TDigitos d = Digitos(quatorze);
    const int r = Soma(d, {6, 5, 4, 3, 2, 9, 8, 7, 6, 5, 4, 3, 2}) % 11;
    int dv = 11 - r;
    if (dv >= 10)
        dv -= 10;
    return d[13] == dv;
}

bool ValidaIERR(const QString &ie)
{
    if (ie.size() != 9 || !ApenasDigitos(ie) || !ie.startsWith(QLatin1String("24")))
        return false;
    const TDigitos d = Digitos(ie);
    return d[8] == Soma(d, {1, 2, 3, 4, 5, 6, 7, 8}) % 9;
}

int DigitoSP(int soma)
{
    const int r = soma % 11;
    return r == 10 ? 0 : r;
}

bool ValidaIESP(const QString &ie)
{
    if (ie.at(0) == u'P' || ie.at(0) == u'p') {
        // Rural producer: P and nine digits, the rest not examined.
        const QString q = ie.mid(1, 9);
        if (q.size() != 9 || !ApenasDigitos(q))
            return false;
        const TDigitos d = Digitos(q);
        return d[8] == DigitoSP(Soma(d, {1, 3, 4, 5, 6, 7, 8, 10}));
    }
    if (ie.size() < 12 || !ApenasDigitos(ie))
        return false;
    const TDigitos d = Digitos(ie.left(12));
    return d[8] == DigitoSP(Soma(d, {1, 3, 4, 5, 6, 7, 8, 10})) &&
        d[11] == DigitoSP(Soma(d, {3, 2, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
}

bool ValidaIETO(const QString &ie)
{
    if ((ie.size() != 9 && ie.size() != 11) || !ApenasDigitos(ie))
        return false;
    if (ie.size() == 9)
        return ValidaNoveM11(ie);
    const TDigitos d = Digitos(ie);
    const int tipo = Numero(d, 2, 2);
    if (tipo != 1 && tipo != 2 && tipo != 3 && tipo != 99)
        return false;
    const int s = d[0] * 9 + d[1] * 8 + d[4] * 7 + d[5] * 6 + d[6] * 5 + d[7] * 4 + d[8] * 3 + d[9] * 2;
    return d[10] == M11(s);
}

} // namespace

int TValidacoes::DigitoCNPJ(const QString &pBase)
{
    if (pBase.isEmpty())
        return -1;
    int soma = 0;
    int peso = 2;
    for (qsizetype i = pBase.size() - 1; i >= 0; --i) {
        const QChar c = pBase.at(i);
        if (!EhDigito(c) && !(c >= u'A' && c <= u'Z'))
            return -1;
        soma += (c.unicode() - u'0') * peso;
        peso = peso == 9 ? 2 : peso + 1;
    }
    const int r = soma % 11;
    return r > 1 ? 11 - r : 0;
}

bool TValidacoes::ValidaCNPJ(const QString &pCNPJ)
{
    if (pCNPJ.size() != 14 || !EhDigito(pCNPJ.at(12)) || !EhDigito(pCNPJ.at(13)))
        return false;
    if (pCNPJ.count(pCNPJ.at(0)) == pCNPJ.size()) // fourteen zeros add up, yet are no number
        return false;
    const int dv1 = DigitoCNPJ(pCNPJ.left(12));
    const int dv2 = DigitoCNPJ(pCNPJ.left(13));
    if (dv1 < 0 || dv2 < 0)
        return false;
    return pCNPJ.right(2) == QString::number(dv1) + QString::number(dv2);
}

bool TValidacoes::ValidaCPFCNPJ(const QString &PCgcCpf, const QString &pTipoPessoa)
{
    // Empty, or one character repeated (a CPF of eleven equal digits adds up): never a number.
    if (PCgcCpf.isEmpty() || PCgcCpf.count(PCgcCpf.at(0)) == PCgcCpf.size())
        return false;
    return pTipoPessoa == QLatin1String("J") ? CNPJValido(PCgcCpf) : ValidaCPF(PCgcCpf);
}

bool TValidacoes::ValidaInscEst(const QString &IE, const QString &UF)
{
    QString ie = IE;
    ie.remove(u'.').remove(u'-').remove(u'/').remove(u',');
    if (ie == QLatin1String("ISENTO"))
        return true;
    if (ie.isEmpty())
        return false;

    using TRegra = bool (*)(const QString &);
    static const struct {
        const char *Uf;
        TRegra Regra;
    } regras[] = {
        {"AC", ValidaIEAC},    {"AL", ValidaIEAL}, {"AP", ValidaIEAP},    {"AM", ValidaIEAM},    {"BA", ValidaIEBA},
        {"CE", ValidaIECE},    {"DF", ValidaIEAC}, {"ES", ValidaNoveM11}, {"GO", ValidaIEGO},    {"MA", ValidaIEMA},
        {"MG", ValidaIEMG},    {"MT", ValidaIEMT}, {"MS", ValidaIEMS},    {"PA", ValidaIEPA},    {"PB", ValidaNoveM11},
        {"PR", ValidaIEPR},    {"PE", ValidaIEPE}, {"PI", ValidaNoveM11}, {"RJ", ValidaIERJ},    {"RN", ValidaIERN},
        {"RS", ValidaIERS},    {"RO", ValidaIERO}, {"RR", ValidaIERR},    {"SC", ValidaNoveM11}, {"SP", ValidaIESP},
        {"SE", ValidaNoveM11}, {"TO", ValidaIETO},
    };
    for (const auto &r : regras)
        if (UF == QLatin1String(r.Uf))
            return r.Regra(ie);
    return true;
}

} // namespace UValidacoes
