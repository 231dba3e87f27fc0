#include <gtest/gtest.h>

#include "foundation/helpers/UClassFuncoes.h"
#include "foundation/helpers/Util.Funcoes.h"

using UClassFuncoes::TFuncoes;

namespace {

struct TCaso {
    const char *Entrada;
    bool Esperado;
};

TEST(UClassFuncoesCodigos, CodigoEAN)
{
    const TCaso casos[] = {
        {"7891000315507", true},  // EAN-13
        {"7891000315508", false}, // check digit changed
        {"12345670", true},       // EAN-8
        {"012345678905", true},   // UPC-A
        {"00012345678905", true}, // GTIN-14
        {"1234567890", false},    // no GTIN length
        {"789100031550 ", false}, // a blank where a digit belongs
        {"78910003155O7", false}, // letter O
        {"", false},
    };
    for (const TCaso &c : casos)
        EXPECT_EQ(TFuncoes::validaCodigoEAN(QString::fromLatin1(c.Entrada)), c.Esperado) << c.Entrada;
}

TEST(UClassFuncoesCodigos, PrefixoNacionalEGS1)
{
    EXPECT_TRUE(TFuncoes::validaPrefixoEANNacional(QStringLiteral(" 7901234567890")));
    EXPECT_TRUE(TFuncoes::validaPrefixoEANNacional(QStringLiteral("7891000315507")));
    EXPECT_FALSE(TFuncoes::validaPrefixoEANNacional(QStringLiteral("7881000315507")));

    const TCaso casos[] = {
        {"7891000315507", true},  {"1400000000007", false}, // 140 is not allocated
        {"3901234567890", true},                            // GS1 Kosovo
        {"3911234567890", false},                           // a gap of the list
        {"3801234567890", true},  {"012345678905", true},   // prefix 001 once zero-filled
        {"78912345", true},                                 // GTIN-8: digits 7 to 9 of the zero-filled form
        {"14012345", false},      {"0000012345678", false}, // 00000 is never allocated
        {"0001234567890", true},                            // 0001 is free
        {"9912345678901", true},                            // coupons
        {"789123456", false},                               // nine digits
        {"   ", false},           {"78910003155A7", false},
    };
    for (const TCaso &c : casos)
        EXPECT_EQ(TFuncoes::ValidaPrefixoGS1(QString::fromLatin1(c.Entrada)), c.Esperado) << c.Entrada;
}

// Both helper classes read one GS1 table: they agree on every three-digit prefix, in EAN-13 and EAN-8 form,
// including the ranges where two copies of the table once differed.
TEST(UClassFuncoesCodigos, PrefixoGS1IgualNasDuasClasses)
{
    const Util::Funcoes::TFuncoes &nova = Util::Funcoes::TFuncoes::get();
    for (int prefixo = 1; prefixo < 1000; ++prefixo) {
        const QString tres = QStringLiteral("%1").arg(prefixo, 3, 10, QLatin1Char('0'));
        for (const QString &codigo : {tres + QStringLiteral("1234567890"), tres + QStringLiteral("12345")})
            EXPECT_EQ(TFuncoes::ValidaPrefixoGS1(codigo), nova.ValidaPrefixoGS1(codigo)) << codigo.toStdString();
    }
    const TCaso casos[] = {
        {"3891234567890", true}, // Montenegro
        {"3901234567890", true}, // Kosovo
        {"3911234567890", false}, {"3811234567890", false},
        {"0501234567890", true}, // restricted ranges are allocated too
        {"9501234567890", true},  {"9521234567890", false},
    };
    for (const TCaso &c : casos)
        EXPECT_EQ(TFuncoes::ValidaPrefixoGS1(QString::fromLatin1(c.Entrada)), c.Esperado) << c.Entrada;
}

TEST(UClassFuncoesCodigos, Email)
{
    const TCaso casos[] = {
        {"joao.silva+nfe@empresa.com.br", true},
        {"a_b-c@dominio.com", true},
        {"@dominio.com", false},       // empty local part
        {"joao@a.co", false},          // domain of four characters
        {"joao@abcd.e", false},        // its only dot in the last but one position
        {"joao@abcde", false},         // no dot
        {"joao@x@dominio.com", false}, // two at signs
        {"joao silva@dominio.com", false},
        {"joao.dominio.com", false},
        {"joão@dominio.com", false},
    };
    for (const TCaso &c : casos)
        EXPECT_EQ(TFuncoes::validaEmail(QString::fromUtf8(c.Entrada)), c.Esperado) << c.Entrada;
}

TEST(UClassFuncoesCodigos, ProvedoresDeEmail)
{
    EXPECT_TRUE(TFuncoes::validaEmailHotmail(QStringLiteral("x@hotmail.com.br")));
    EXPECT_TRUE(TFuncoes::validaEmailHotmail(QStringLiteral("x@outlook.com"))); // international domain
    EXPECT_TRUE(TFuncoes::validaEmailHotmail(QStringLiteral("x@live.com.br")));
    EXPECT_FALSE(TFuncoes::validaEmailHotmail(QStringLiteral("x@gmail.com")));
    EXPECT_FALSE(TFuncoes::validaEmailHotmail(QString()));
    EXPECT_TRUE(TFuncoes::validaEmailGmail(QStringLiteral("x@gmail.com")));
    EXPECT_FALSE(TFuncoes::validaEmailGmail(QStringLiteral("x@hotmail.com")));

    EXPECT_TRUE(TFuncoes::validaSMTPHotmail(QStringLiteral("smtp-mail.outlook.com")));
    EXPECT_TRUE(TFuncoes::validaSMTPHotmail(QStringLiteral("smtp.hotmail.com")));
    EXPECT_FALSE(TFuncoes::validaSMTPHotmail(QStringLiteral("SMTP.HOTMAIL.COM"))); // exact case
    EXPECT_FALSE(TFuncoes::validaSMTPHotmail(QStringLiteral("smtp.gmail.com")));
}

TEST(UClassFuncoesCodigos, Telefone)
{
    const struct {
        const char *Entrada;
        const char *Esperado;
    } casos[] = {
        {"33334444", "3333-4444"},
        {"987654321", "98765-4321"},
        {"1133334444", "(11)3333-4444"},
        {"11987654321", "(11)98765-4321"},
        {" (11) 98765-4321 ", "(11)98765-4321"},
        {"08001234567", "08001234567"},
        {"0300 123 4567", "03001234567"},
        {"5511987654321", "55(11)98765-4321"}, // country code kept in front
        {"0211133334444", "021(11)3333-4444"}, // carrier prefix kept in front
        {"1234567", "1234567"},                // nothing fits: the digits
        {"", ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TFuncoes::AplicaMascaraTelefone(QString::fromLatin1(c.Entrada)), QString::fromLatin1(c.Esperado))
            << c.Entrada;

    EXPECT_EQ(TFuncoes::SoNumeroTelefone(QStringLiteral(" (11) 3333-4444 ")), QStringLiteral("1133334444"));
    EXPECT_EQ(TFuncoes::SoNumeroTelefone(QStringLiteral("sem número")), QString());
}

} // namespace
