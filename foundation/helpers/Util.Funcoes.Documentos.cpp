// Taxpayer numbers, barcodes and their GS1 prefixes, fiscal document access keys.
#include "foundation/helpers/Util.Funcoes.h"
#include "foundation/helpers/UValidacoes.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"

namespace Util::Funcoes {

using Rtl::Copy;
using Rtl::Trim;

namespace {

// ---- state tables ----

constexpr const char *kSiglasUF[27] = {"RO", "AC", "AM", "RR", "PA", "AP", "TO", "MA", "PI",
                                       "CE", "RN", "PB", "PE", "AL", "SE", "BA", "MG", "ES",
                                       "RJ", "SP", "PR", "SC", "RS", "MS", "MT", "GO", "DF"};
constexpr const char *kCodigosUF[27] = {"11", "12", "13", "14", "15", "16", "17", "21", "22",
                                        "23", "24", "25", "26", "27", "28", "29", "31", "32",
                                        "33", "35", "41", "42", "43", "50", "51", "52", "53"};

// ---- GS1 prefixes ----

constexpr TRangePrefixGTIN kPrefixos[] = {
    {0, 19, false, "GS1 US"},
    {20, 29, true, "Números de circulação restrita dentro da região"},
    {30, 39, false, "GS1 US"},
    {40, 49, true, "Números de circulação restrita dentro da empresa"},
    {50, 59, true, "GS1 US"},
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
    {950, 951, true, "GS1 Global Office"},
    {955, 955, false, "GS1 Malaysia"},
    {958, 958, false, "GS1 Macau"},
    {960, 969, true, "GS1 Global Office (GTIN-8)"},
    {977, 977, true, "Serial publications (ISSN)"},
    {978, 979, true, "Bookland (ISBN)"},
    {980, 980, true, "Refund receipts"},
    {981, 984, true, "GS1 coupon identification for common currency areas"},
    {990, 999, true, "GS1 Coupon identification"},
};

} // namespace

bool TChaveAcesso::IsEmpty() const
{
    for (const QString *parte :
         {&UF, &AAMM, &CNPJ, &Modelo, &Serie, &NumeroDFe, &FormaEmissao, &CodigoNumerico, &DV, &Completa})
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
// Taxpayer numbers, barcodes, access keys

QString TFuncoes::FormataCNPJCPF(const QString &pCNPJCPF) const
{
    const QString mascara =
        pCNPJCPF.size() < 12 ? QStringLiteral("000.000.000-00") : QStringLiteral("00.000.000/0000-00");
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
        const bool posicaoImpar = (i % 2) == 0; // 1-based odd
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

} // namespace Util::Funcoes
