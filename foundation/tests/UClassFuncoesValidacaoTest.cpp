#include <gtest/gtest.h>

#include "foundation/funcoes/funcoes.Texto.h"
#include "foundation/helpers/UClassFuncoes.h"
#include "foundation/helpers/UValidacoes.h"
#include "foundation/helpers/Util.Funcoes.h"

#include <vector>

using UClassFuncoes::TFuncoes;
using UValidacoes::TValidacoes;

namespace {

// Numbers below were generated with correct check digits; they belong to nobody in particular.

QString TrocaUltimoDigito(const QString &s)
{
    QString r = s;
    const QChar c = r.back();
    r.back() = QChar(u'0' + (c.unicode() - u'0' + 1) % 10);
    return r;
}

TEST(UClassFuncoesValidacao, CPF)
{
    for (const char *cpf : {"78778932807", "79217421812", "09679290832", "10033907579"}) {
        const QString n = QLatin1String(cpf);
        EXPECT_TRUE(TValidacoes::ValidaCPFCNPJ(n, QStringLiteral("F"))) << cpf;
        // Any person type other than "J" is a person.
        EXPECT_TRUE(TValidacoes::ValidaCPFCNPJ(n, QString())) << cpf;
        EXPECT_FALSE(TValidacoes::ValidaCPFCNPJ(TrocaUltimoDigito(n), QStringLiteral("F"))) << cpf;
        QString primeiroDv = n;
        primeiroDv[9] = QChar(u'0' + (primeiroDv[9].unicode() - u'0' + 1) % 10);
        EXPECT_FALSE(TValidacoes::ValidaCPFCNPJ(primeiroDv, QStringLiteral("F"))) << cpf;
        EXPECT_TRUE(TFuncoes::ValidaCNPJCPF(n, QStringLiteral("F"))) << cpf;
    }
    // Eleven equal digits add up, but are no number.
    EXPECT_FALSE(TValidacoes::ValidaCPFCNPJ(QStringLiteral("11111111111"), QStringLiteral("F")));
    // Punctuation passes the repetition test but sits at a digit position.
    EXPECT_FALSE(TValidacoes::ValidaCPFCNPJ(QStringLiteral("111.111.111-11"), QStringLiteral("F")));
    EXPECT_FALSE(TValidacoes::ValidaCPFCNPJ(QStringLiteral("787.789.328-07"), QStringLiteral("F")));
    EXPECT_FALSE(TValidacoes::ValidaCPFCNPJ(QString(), QStringLiteral("F")));
    EXPECT_FALSE(TValidacoes::ValidaCPFCNPJ(QStringLiteral("7877893280"), QStringLiteral("F")));
    EXPECT_FALSE(TValidacoes::ValidaCPFCNPJ(QStringLiteral("787789328070"), QStringLiteral("F")));
    // A CPF is no CNPJ.
    EXPECT_FALSE(TValidacoes::ValidaCPFCNPJ(QStringLiteral("78778932807"), QStringLiteral("J")));
}

TEST(UClassFuncoesValidacao, CNPJ)
{
    for (const char *cnpj : {"79383470000131", "17468145000114", "38401916000126", "14610033000168"}) {
        const QString n = QLatin1String(cnpj);
        EXPECT_TRUE(TValidacoes::ValidaCPFCNPJ(n, QStringLiteral("J"))) << cnpj;
        EXPECT_TRUE(TValidacoes::ValidaCPFCNPJ(QStringLiteral(" ") + n + QStringLiteral(" "), QStringLiteral("J")))
            << cnpj;
        EXPECT_FALSE(TValidacoes::ValidaCPFCNPJ(TrocaUltimoDigito(n), QStringLiteral("J"))) << cnpj;
        QString primeiroDv = n;
        primeiroDv[12] = QChar(u'0' + (primeiroDv[12].unicode() - u'0' + 1) % 10);
        EXPECT_FALSE(TValidacoes::ValidaCPFCNPJ(primeiroDv, QStringLiteral("J"))) << cnpj;
        EXPECT_FALSE(TValidacoes::ValidaCPFCNPJ(n, QStringLiteral("F"))) << cnpj;
        EXPECT_TRUE(TFuncoes::ValidaCNPJCPF(n, QStringLiteral("J"))) << cnpj;
    }
    EXPECT_FALSE(TValidacoes::ValidaCPFCNPJ(QStringLiteral("79.383.470/0001-31"), QStringLiteral("J")));
    EXPECT_FALSE(TValidacoes::ValidaCPFCNPJ(QStringLiteral("00000000000000"), QStringLiteral("J")));
    EXPECT_FALSE(TValidacoes::ValidaCPFCNPJ(QString(), QStringLiteral("J")));
    EXPECT_FALSE(TValidacoes::ValidaCPFCNPJ(QStringLiteral("7938347000013"), QStringLiteral("J")));
}

struct TCasoIE {
    const char *UF;
    std::vector<const char *> Validas;
};

// Valid registrations per state, in every length the state's rule knows. Each with its last digit
// changed must be refused.
const TCasoIE CasosIE[] = {
    {"AC", {"0160181590832", "0116613186004", "0139099603073"}},
    {"AL", {"249451883", "246246189", "249574454"}},
    {"AP",
     {"035304871", "032955251", "033600392", "030000009", "030000012", "030170007", "030170011", "030190225",
      "030190231"}},
    {"AM", {"375925775", "820119903", "982412800"}},
    {"BA", {"82035859", "24418290", "286972033", "105209085"}},
    {"CE", {"065042697", "063802295", "066023912", "00745391", "03692132"}},
    {"DF", {"0711459318616", "0725332045072", "0704870125009"}},
    {"ES", {"619538910", "714780898", "033721181"}},
    {"GO", {"116874929", "153106468", "231137907"}},
    {"MA", {"128913053", "121016285", "129690481"}},
    {"MG", {"3611299972536", "5370427438668", "4652045005486"}},
    {"MT", {"78691014112", "87517158308", "09098087049", "983292744", "9733857349"}},
    {"MS", {"283039400", "286714175", "280660545"}},
    {"PA", {"155611186", "157426947", "152659099"}},
    {"PB", {"169058760", "164653899", "168496925"}},
    {"PR", {"3795111980", "9892891793", "7755979508"}},
    {"PE", {"354512200", "538498684", "56867976576054", "52475117169287"}},
    {"PI", {"191831514", "190319232", "196950171"}},
    {"RJ", {"99050268", "20383950", "91926792"}},
    {"RN", {"204927722", "209034483", "2040242929", "2001203861"}},
    {"RS", {"9275944763", "5012163555", "8455450175"}},
    {"RO", {"034722162", "521020788", "30773417297070", "10539681352517"}},
    {"RR", {"245193840", "248413073", "248529616"}},
    {"SC", {"253470102", "480391459", "484465597"}},
    {"SP", {"682666713790", "662400499594", "399687993114"}},
    {"SE", {"270247734", "277583268", "274514583"}},
    {"TO", {"683061682", "521417465", "10025755290", "27028130968"}},
};

// Reference for the alphanumeric CNPJ, written apart from the validators: each character weighs its
// ASCII code minus 48, weights 2..9 from the right, 11 - remainder (0 for remainders 0 and 1).
QString ComDigitos(const QString &base12)
{
    const auto dv = [](const QString &b) {
        int soma = 0;
        for (int i = 0; i < b.size(); ++i)
            soma += (b.at(b.size() - 1 - i).unicode() - 48) * (2 + i % 8);
        return soma % 11 < 2 ? 0 : 11 - soma % 11;
    };
    const QString b13 = base12 + QString::number(dv(base12));
    return b13 + QString::number(dv(b13));
}

TEST(UClassFuncoesValidacao, CNPJAlfanumericoEmTodosOsValidadores)
{
    // The official example of the format, checked by hand: 12ABC34501DE -> 3, then 5.
    ASSERT_EQ(ComDigitos("12ABC34501DE"), "12ABC34501DE35");
    const auto validadores = [](const QString &cnpj) {
        return std::vector<bool>{TValidacoes::ValidaCPFCNPJ(cnpj, "J"), TFuncoes::ValidaCNPJCPF(cnpj, "J"),
                                 funcoes::ValidaCPFCNPJ(cnpj, "J"),
                                 Util::Funcoes::TFuncoes::get().ValidaCNPJCPF(cnpj, Util::Funcoes::tpJuridica)};
    };
    const struct {
        QString cnpj;
        bool valido;
    } casos[] = {
        {"12ABC34501DE35", true},
        {ComDigitos("ABCDEFGHIJKL"), true},
        {ComDigitos("00ZZ00ZZ0001"), true},
        {ComDigitos("1A2B3C4D5E6F"), true},
        {ComDigitos("A0000000000Z"), true},
        {"  12ABC34501DE35  ", true},  // blanks around are trimmed, as for numeric ones
        {"12ABC34501DE36", false},     // wrong second digit
        {"12ABC34501DE45", false},     // wrong first digit
        {"12abc34501de35", false},     // letters are upper case only
        {"12ABC34501DEA5", false},     // check digits are digits
        {"12.ABC.345/01DE-35", false}, // punctuation refuses, as for numeric ones
        {"12ABC34501D35", false},      // 13 characters
        {"12ABC34501DEF35", false},    // 15 characters
        {"12ÁBC34501DE35", false},
        {"AAAAAAAAAAAAAA", false},
        {"11222333000181", true}, // numeric ones as before
        {"11222333000182", false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(validadores(c.cnpj), std::vector<bool>(4, c.valido)) << c.cnpj.toStdString();

    EXPECT_EQ(funcoes::DigitoCNPJ("12ABC34501DE"), "3");
    EXPECT_EQ(funcoes::DigitoCNPJ("12ABC34501DE3"), "5");
    EXPECT_EQ(TValidacoes::DigitoCNPJ("12abc"), -1);
    EXPECT_TRUE(TValidacoes::ValidaCNPJ("12ABC34501DE35"));
    EXPECT_FALSE(TValidacoes::ValidaCNPJ("00000000000000"));
    EXPECT_FALSE(TValidacoes::ValidaCNPJ(" 12ABC34501DE35")); // the caller trims
}

TEST(UClassFuncoesValidacao, InscricaoEstadualPorEstado)
{
    for (const auto &caso : CasosIE) {
        const QString uf = QLatin1String(caso.UF);
        for (const char *ie : caso.Validas) {
            const QString n = QLatin1String(ie);
            EXPECT_TRUE(TValidacoes::ValidaInscEst(n, uf)) << caso.UF << " " << ie;
            EXPECT_FALSE(TValidacoes::ValidaInscEst(TrocaUltimoDigito(n), uf)) << caso.UF << " " << ie;
            // A letter or a stray digit is refused by every rule's length or digit test.
            EXPECT_FALSE(TValidacoes::ValidaInscEst(n.left(n.size() - 1) + u'X', uf)) << caso.UF << " " << ie;
        }
    }
}

TEST(UClassFuncoesValidacao, InscricaoEstadualComprimentoErrado)
{
    const struct {
        const char *UF;
        const char *IE;
    } casos[] = {
        {"AC", "016018159083"},   {"AL", "2494518830"}, {"BA", "1052090851"}, {"CE", "0650426970"},
        {"MG", "36112999725360"}, {"MT", "98329274"},   {"PE", "3545122001"}, {"PR", "379511198"},
        {"RJ", "990502681"},      {"RN", "20492772"},   {"RO", "0347221620"}, {"SP", "68266671379"},
        {"TO", "6830616820"},     {"ES", "61953891"},
    };
    for (const auto &c : casos)
        EXPECT_FALSE(TValidacoes::ValidaInscEst(QLatin1String(c.IE), QLatin1String(c.UF))) << c.UF << " " << c.IE;
}

TEST(UClassFuncoesValidacao, InscricaoEstadualRegrasParticulares)
{
    auto valida = [](const char *ie, const char *uf) {
        return TValidacoes::ValidaInscEst(QString::fromUtf8(ie), QLatin1String(uf));
    };
    // Fixed prefixes.
    EXPECT_FALSE(valida("259451883", "AL"));
    EXPECT_FALSE(valida("138913053", "MA"));
    EXPECT_FALSE(valida("293039400", "MS"));
    EXPECT_FALSE(valida("165611186", "PA"));
    EXPECT_FALSE(valida("255193840", "RR"));
    EXPECT_FALSE(valida("126874929", "GO"));
    EXPECT_FALSE(valida("10045755290", "TO")); // d3d4 = 04
    EXPECT_FALSE(valida("0005944763", "RS"));  // first three digits zero
    // Prefix 75 belongs to the procedural copy of the PA rule only.
    EXPECT_FALSE(valida("750000007", "PA"));
    // GO: the one number whose check digit may be 0 or 1.
    EXPECT_TRUE(valida("110944020", "GO"));
    EXPECT_TRUE(valida("110944021", "GO"));
    EXPECT_FALSE(valida("110944022", "GO"));
    // AP: each range has its own start value (the digits of the other ranges are refused).
    EXPECT_FALSE(valida("030000017", "AP"));
    EXPECT_FALSE(valida("030190233", "AP"));
    EXPECT_FALSE(valida("030170010", "AP"));
    // MT: twelve or more digits are judged by their first eleven.
    EXPECT_TRUE(valida("7869101411299", "MT"));
    // SP: anything after the twelfth digit is ignored; the rural form starts with P.
    EXPECT_TRUE(valida("6826667137905", "SP"));
    EXPECT_TRUE(valida("P096106923709", "SP"));
    EXPECT_TRUE(valida("p0961069237", "SP"));
    EXPECT_TRUE(valida("P089358638258", "SP"));
    EXPECT_TRUE(valida("P-08935863.8/258", "SP"));
    EXPECT_FALSE(valida("P089358648258", "SP"));
    EXPECT_FALSE(valida("P08935863", "SP"));
    EXPECT_FALSE(valida("P0893586X8258", "SP"));
    // RO: the nine-digit form is checked on its last six digits only.
    EXPECT_TRUE(valida("999722162", "RO"));
}

TEST(UClassFuncoesValidacao, InscricaoEstadualEntrada)
{
    auto valida = [](const char *ie, const char *uf) {
        return TValidacoes::ValidaInscEst(QString::fromUtf8(ie), QLatin1String(uf));
    };
    EXPECT_TRUE(valida("ISENTO", "SP"));
    EXPECT_TRUE(valida("ISENTO", "MG"));
    EXPECT_TRUE(valida("IS.EN-TO", "RJ"));
    EXPECT_FALSE(valida("isento", "SP"));
    EXPECT_TRUE(valida("isento", "XX"));
    EXPECT_FALSE(valida("", "SP"));
    EXPECT_FALSE(valida("./-,", "XX"));
    EXPECT_TRUE(valida("qualquer coisa", "XX"));
    // Only the exact upper-case code chooses a rule.
    EXPECT_TRUE(valida("123", "sp"));
    // Points, dashes, slashes and commas go before the rule runs.
    EXPECT_TRUE(valida("682.666.713.790", "SP"));
    EXPECT_TRUE(valida("3611299972536", "MG"));
    EXPECT_TRUE(valida("361.129.997/2536", "MG"));
    EXPECT_TRUE(valida("99.050.26-8", "RJ"));
    EXPECT_TRUE(valida("28,303,940-0", "MS"));
    // Blanks are not punctuation.
    EXPECT_FALSE(valida("99 050 268", "RJ"));
}

} // namespace
