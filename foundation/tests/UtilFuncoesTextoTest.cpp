// Texts, numbers and validation of the newer helper class.
#include <gtest/gtest.h>
#include "foundation/helpers/Util.Funcoes.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include "tests/support/TestHelpers.h"
#include <QRegularExpression>
#include <QSet>
#include <functional>

using Util::Funcoes::TCaracteres;
using Util::Funcoes::TChaveAcesso;
using Util::Funcoes::TFuncoes;
using namespace Util::Funcoes;
using TestSupport::MensagemDe;

namespace {

TFuncoes &F()
{
    return TFuncoes::get();
}

QString S(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

} // namespace

TEST(UtilFuncoes, UmaInstancia)
{
    EXPECT_EQ(&TFuncoes::get(), &TFuncoes::get());
}

TEST(UtilFuncoes, LargurasFixas)
{
    EXPECT_EQ(F().StrZero(QStringLiteral("12345"), 3), QStringLiteral("345"));
    EXPECT_EQ(F().StrZero(QStringLiteral(" 7 "), 3), QStringLiteral("007"));
    EXPECT_EQ(F().StrZero(QString(), 2), QStringLiteral("00"));
    EXPECT_EQ(F().StrZero(65, 3), QStringLiteral("065"));
    EXPECT_EQ(F().StrZero(1234, 3), QStringLiteral("234"));

    EXPECT_EQ(F().PadL(QStringLiteral("abc"), 5), QStringLiteral("  abc"));
    EXPECT_EQ(F().PadL(QStringLiteral("abcdef"), 3), QStringLiteral("def"));
    EXPECT_EQ(F().PadL(QStringLiteral("abc"), 0), QStringLiteral("abc"));
    EXPECT_EQ(F().PadR(QStringLiteral(" abc "), 5), QStringLiteral("abc  "));
    EXPECT_EQ(F().PadR(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(F().PadC(QStringLiteral("ab"), 6), QStringLiteral("  ab  "));
    EXPECT_EQ(F().PadC(QStringLiteral("ab"), 5), QStringLiteral("  ab "));
    EXPECT_EQ(F().PadC(QStringLiteral("abcdef"), 3), QStringLiteral("abc"));
    EXPECT_EQ(F().RetornaEspaco(3), QStringLiteral("   "));
    EXPECT_EQ(F().RetornaEspaco(-1), QString());
    EXPECT_EQ(F().CopyRight(QStringLiteral("abcdef"), 2), QStringLiteral("ef"));
    EXPECT_EQ(F().CopyRight(QStringLiteral("ab"), 5), QStringLiteral("ab"));

    EXPECT_EQ(F().EliminaEspacoDuplo(QStringLiteral("  a   b  c ")), QStringLiteral("a b c "));
    EXPECT_EQ(F().AdicionaQuebraLinha(QStringLiteral("abcdef"), 3), QStringLiteral("abc\r\ndef\r\n"));
    EXPECT_EQ(F().AdicionaQuebraLinha(QStringLiteral("abcde"), 3), QStringLiteral("abc\r\nde"));
    EXPECT_EQ(F().AdicionaQuebraLinha(QStringLiteral("abc"), 0), QStringLiteral("abc"));
}

TEST(UtilFuncoes, CaminhoReduzido)
{
    const QString curto = QStringLiteral("/tmp/a.txt");
    EXPECT_EQ(F().ReduzTamanhoPatchFile(curto, 7), curto); // up to the width plus three stays whole
    const QString reduzido = F().ReduzTamanhoPatchFile(QStringLiteral("/home/usuario/documentos/arquivo.txt"), 20);
    EXPECT_EQ(reduzido, QStringLiteral("/home/../arquivo.txt"));
    EXPECT_EQ(reduzido.size(), 20);
    EXPECT_EQ(F().ReduzTamanhoPatchFile(QStringLiteral("C:\\Dados\\Sistema\\Relatorios\\saida.txt"), 20),
              QStringLiteral("C:\\Dados..\\saida.txt"));
}

TEST(UtilFuncoes, DigitosETrocas)
{
    EXPECT_EQ(F().SoNumero(QStringLiteral("11.222.333/0001-81")), QStringLiteral("11222333000181"));
    EXPECT_TRUE(F().isNumero(QString(300, QLatin1Char('9'))));
    EXPECT_TRUE(F().isNumero(QString()));
    EXPECT_FALSE(F().isNumero(QStringLiteral("12a")));
    EXPECT_FALSE(F().isNumero(QStringLiteral("-1")));
    EXPECT_EQ(F().CharToInt(QLatin1Char('7')), 7);
    EXPECT_EQ(F().IntToChar(7), QLatin1Char('7'));
    EXPECT_EQ(F().RetiraZeroAEsquerda(QStringLiteral("000123")), QStringLiteral("123"));
    EXPECT_EQ(F().RetiraZeroAEsquerda(QStringLiteral("00078912345678")), QStringLiteral("78912345678"));
    EXPECT_EQ(F().RetiraZeroAEsquerda(QStringLiteral("12x")), QString());
    EXPECT_EQ(F().RetiraZeroAEsquerda(QString()), QString());
    EXPECT_EQ(F().Troca(QStringLiteral("aAa"), QStringLiteral("a"), QStringLiteral("bb")), QStringLiteral("bbAbb"));
    EXPECT_EQ(F().PosLast(QStringLiteral("ab"), QStringLiteral("xabyab")), 5);
    EXPECT_EQ(F().PosLast(QStringLiteral("z"), QStringLiteral("abc")), 0);

    const QString frase = QStringLiteral("x<a>texto</a>y</a>");
    EXPECT_EQ(F().RetornarConteudoEntre(frase, QStringLiteral("<a>"), QStringLiteral("</a>"), false),
              QStringLiteral("texto"));
    EXPECT_EQ(F().RetornarConteudoEntre(frase, QStringLiteral("<a>"), QStringLiteral("</a>"), true),
              QStringLiteral("<a>texto</a>"));
    EXPECT_EQ(F().RetornarConteudoEntre(frase, QStringLiteral("<b>"), QStringLiteral("</a>"), true), QString());
    // An end marker only before the start gives nothing, with or without markers.
    EXPECT_EQ(F().RetornarConteudoEntre(QStringLiteral("]x["), QStringLiteral("["), QStringLiteral("]"), true),
              QString());
    EXPECT_EQ(F().RetornarConteudoEntre(QStringLiteral("]x["), QStringLiteral("["), QStringLiteral("]"), false),
              QString());
}

TEST(UtilFuncoes, ClassesDeCaracteres)
{
    const struct {
        const char *texto;
        TCaracteres classes;
        const char *esperado;
    } casos[] = {
        {"Ação!", {ccSimbolos, ccAlfa}, "Acao"},
        {"Tchê!", {ccAlfa, ccNormais}, "Th!"},
        {"a#b@c/d", {ccSimbolosPerigosos}, "abc/d"},
        {"a#b@c/d", {ccSimbolos}, "abcd"},
        {"©Olá®", {ccEspeciais}, "Olá"},
        {"€uro", {ccAlfa}, "Curo"},
        {"texto", {}, "texto"},
        // A text emptied by one class stays empty: later classes do not bring it back.
        {"&&", {ccEspeciais, ccAlfa}, ""},
        {"&;", {ccEspeciais, ccSimbolosPerigosos}, ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(F().RetiraCaracteres(S(c.texto), c.classes), S(c.esperado)) << c.texto;

    EXPECT_EQ(F().TrocaAcento(S("  Olá, ©Mundo ÇÃO ")), S("Ola, Mundo CAO"));
    EXPECT_EQ(F().RemoveCaracteresEspeciais(S("  São   Paulo # ")), S("Sao Paulo"));
    EXPECT_EQ(F().RemoveCaracteresEspeciais(QString()), QString());
}

TEST(UtilFuncoes, TesteDeCaractere)
{
    QChar c = QChar(0xE3); // ã
    EXPECT_FALSE(TFuncoes::IsCaractere(c, {ccAlfa}));
    EXPECT_EQ(c, QLatin1Char('a'));
    c = QChar(0xE3);
    EXPECT_TRUE(TFuncoes::IsCaractere(c, {ccAlfa, ccNormais}));
    EXPECT_EQ(c, QChar(0xE3));
    c = QLatin1Char('&');
    EXPECT_TRUE(TFuncoes::IsCaractere(c, {ccEspeciais}));
    c = QLatin1Char('x');
    EXPECT_FALSE(TFuncoes::IsCaractere(c, {ccSimbolos, ccEspeciais}));
    c = QLatin1Char('a');
    EXPECT_TRUE(TFuncoes::IsCaractere(c, {ccNormais}));
    c = QLatin1Char('#');
    EXPECT_FALSE(TFuncoes::IsCaractere(c, {ccSimbolosPerigosos})); // that class is not tested here
}

TEST(UtilFuncoes, ArredondamentoETruncamento)
{
    const struct {
        double valor;
        int decimais;
        double arredondado;
        double truncado;
    } casos[] = {
        {2.675, 2, 2.68, 2.67},   {-2.675, 2, -2.68, -2.67},
        {1.005, 2, 1.01, 1.0},    {2.5, 0, 3.0, 2.0},
        {-0.5, 0, -1.0, 0.0},     {1.234, 2, 1.23, 1.23},
        {0.1 + 0.2, 1, 0.3, 0.3}, {5.0, 2, 5.0, 5.0},
        {1.5e-5, 2, 0.0, 0.0},    {123456.789, -2, 123500, 123456.0},
    };
    for (const auto &c : casos) {
        EXPECT_DOUBLE_EQ(F().Round(c.valor, c.decimais), c.arredondado) << c.valor;
        EXPECT_DOUBLE_EQ(F().Trunc(c.valor, c.decimais), c.truncado) << c.valor;
    }
    EXPECT_DOUBLE_EQ(F().Trunc(1.23456e-5, 7), 0.0000123);
    EXPECT_DOUBLE_EQ(F().Trunc(1e20, 2), 1e20);
    EXPECT_EQ(F().DivisaoSegura(1, 0), 0.0);
    EXPECT_EQ(F().DivisaoSegura(1, 4), 0.25);
    EXPECT_EQ(F().IIF(true, 1, QStringLiteral("b")), QVariant(1));
    EXPECT_EQ(F().IIF(false, 1, QStringLiteral("b")), QVariant(QStringLiteral("b")));
}

TEST(UtilFuncoes, ValorPorExtenso)
{
    const struct {
        double valor;
        bool moeda;
        int tipo;
        const char *esperado;
    } casos[] = {
        {1, true, 0, "um real"},
        {1.01, true, 0, "um real e um centavo"},
        {100, false, 0, "cem"},
        {101, false, 0, "cento e um"},
        {115, false, 0, "cento e quinze"},
        {10, false, 0, "dez"},
        {12.34, false, 0, "doze"},
        {1000, false, 0, "um mil"},
        {1000000, true, 0, "um milhão de reais"},
        {1000000.5, true, 0, "um milhão de reais e cinqüenta centavos"},
        {2003000000, true, 0, "dois bilhões e três milhões de reais"},
        {1234.56, true, 0, "um mil, duzentos e trinta e quatro reais e cinqüenta e seis centavos"},
        {1001001, false, 0, "um milhão, um mil e um"},
        {2000, true, 0, "dois mil reais"},
        {0.01, true, 0, "um centavo"},
        {0.5, true, 0, "cinqüenta centavos"},
        {0, false, 0, "zero"},
        {0, true, 0, ""},
        {0.001, true, 0, ""},
        {1, true, 1, "um dolar americano"},
        {2.5, true, 1, "dois dolares americanos e cinqüenta cents"},
        {0.01, true, 1, "um cent"},
        {5000000, true, 1, "cinco milhões de dolares americanos"},
        {999999999999.99, true, 0,
         "novecentos e noventa e nove bilhões, novecentos e noventa e nove milhões, novecentos e noventa e nove mil, "
         "novecentos e noventa e nove reais e noventa e nove centavos"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(F().ValorPorExtenso(c.valor, c.moeda, c.tipo), S(c.esperado)) << c.valor;

    EXPECT_THROW(F().ValorPorExtenso(-1), Rtl::EConvertError);
    EXPECT_THROW(F().ValorPorExtenso(1e12), Rtl::EConvertError);
}

TEST(UtilFuncoes, MascaraEVersao)
{
    EXPECT_EQ(F().MontaMascara(10, 2), QStringLiteral("###,##0.00"));
    EXPECT_EQ(F().MontaMascara(8, 0), QStringLiteral("###,##0."));
    EXPECT_EQ(F().MontaMascara(5, 2), QStringLiteral("#0.00"));

    const struct {
        const char *versao;
        int numero;
    } versoes[] = {
        {"v.29.06rc20", 2906320},
        {"v.29.06ra0", 2906100},
        {"29.06.01 (beta 2)", 2906010},
        {"1.2.3", 123},
        {"G.1", 1},
        {"  ", 0},
        {"xyz", 0},
        {"12345678", 1234567},
    };
    for (const auto &v : versoes)
        EXPECT_EQ(F().VersaoEmNumero(S(v.versao)), v.numero) << v.versao;
}

TEST(UtilFuncoes, CompletaData)
{
    int ano, mes, dia;
    Rtl::DecodeDate(Rtl::Date(), ano, mes, dia);
    const QString mesAtual = QString::number(mes).rightJustified(2, QLatin1Char('0'));
    const QString anoAtual = QString::number(ano);

    const struct {
        const char *digitado;
        const char *esperado; // "%M" and "%A" stand for the current month and year
    } casos[] = {
        {"5", "05/%M/%A"},
        {"5 /  /    ", "05/%M/%A"},
        {"5/", "05/%M/%A"},
        {"05/3 /    ", "05/03/%A"},
        {"0503", "05/03/%A"},
        {"05032025", "05/03/2025"},
        {"01/02/49", "01/02/2049"},
        {"01/02/51", "01/02/1951"},
        {"01/02/00", "01/02/2000"},
        {"01/02/2025", "01/02/2025"},
        {"  /  /    ", "  /  /    "},
    };
    for (const auto &c : casos) {
        QString esperado = S(c.esperado);
        esperado.replace(QLatin1String("%M"), mesAtual).replace(QLatin1String("%A"), anoAtual);
        EXPECT_EQ(F().CompletaData(S(c.digitado), 50), esperado) << c.digitado;
    }
    // A three-digit year gets the first digit of the current year in front.
    EXPECT_EQ(F().CompletaData(QStringLiteral("01/02/200 "), 50),
              QStringLiteral("01/02/") + anoAtual.left(1) + QStringLiteral("200"));

    EXPECT_EQ(MensagemDe([] { F().CompletaData(QStringLiteral("31/02/2024"), 50); }), S("Data inválida."));
    EXPECT_EQ(MensagemDe([] { F().CompletaData(QStringLiteral("01/13/24"), 50); }), S("Data inválida."));
    // Typed off the mask's positions: refused, never completed with the current month or year.
    for (const char *foraDaMascara : {"5/03", "5/03/", "1/2/25"})
        EXPECT_EQ(MensagemDe([&] { F().CompletaData(S(foraDaMascara), 50); }), S("Data inválida.")) << foraDaMascara;
    EXPECT_EQ(MensagemDe([] { F().CompletaData(QStringLiteral("01/02/20 5"), 50); }),
              S("Período inválido.\r\n01/02/205"));
}

TEST(UtilFuncoes, CompletaHora)
{
    const QRegularExpression completa(QStringLiteral("^12:30:([0-9]|[1-5][0-9])$"));
    EXPECT_TRUE(completa.match(F().CompletaHora(QStringLiteral("12:30"))).hasMatch());
    EXPECT_TRUE(completa.match(F().CompletaHora(QStringLiteral("1230"))).hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^05:[0-5][0-9]:[0-9]{1,2}$"))
                    .match(F().CompletaHora(QStringLiteral("5:")))
                    .hasMatch());
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^07:[0-5][0-9]:[0-9]{1,2}$"))
                    .match(F().CompletaHora(QStringLiteral("07:  ")))
                    .hasMatch());
    EXPECT_EQ(F().CompletaHora(QStringLiteral("123045")), QStringLiteral("12:30:45"));
    EXPECT_EQ(F().CompletaHora(QStringLiteral("12:30:45")), QStringLiteral("12:30:45"));
    EXPECT_EQ(F().CompletaHora(QStringLiteral("  :  ")), QStringLiteral("  :  "));
    EXPECT_EQ(MensagemDe([] { F().CompletaHora(QStringLiteral("25:00:00")); }), S("Hora inválida."));
    EXPECT_EQ(MensagemDe([] { F().CompletaHora(QStringLiteral("12:61")); }), S("Hora inválida."));
}

TEST(UtilFuncoes, CnpjCpf)
{
    const struct {
        const char *numero;
        TTipoPessoa tipo;
        bool valido;
    } casos[] = {
        {"11144477735", tpFisica, true},           {" 11144477735 ", tpFisica, true},
        {"52998224725", tpFisica, true},           {"11144477736", tpFisica, false},
        {"111.444.777-35", tpFisica, false},       {"11111111111", tpFisica, false},
        {"1114447773", tpFisica, false},           {"", tpFisica, false},
        {"11222333000181", tpJuridica, true},      {"11222333000182", tpJuridica, false},
        {"11.222.333/0001-81", tpJuridica, false}, {"00000000000000", tpJuridica, false},
        {"11144477735", tpJuridica, false},        {"1122233300018a", tpJuridica, false},
    };
    for (const auto &c : casos)
        EXPECT_EQ(F().ValidaCNPJCPF(S(c.numero), c.tipo), c.valido) << c.numero;

    EXPECT_EQ(F().FormataCNPJCPF(QStringLiteral("11144477735")), QStringLiteral("111.444.777-35"));
    EXPECT_EQ(F().FormataCNPJCPF(QStringLiteral("11222333000181")), QStringLiteral("11.222.333/0001-81"));
}

TEST(UtilFuncoes, ChaveDeAcesso)
{
    EXPECT_EQ(F().Mod11(QStringLiteral("5206043300991100250655012000000780026730161")), QStringLiteral("5"));
    EXPECT_EQ(F().Mod11(QStringLiteral("0")), QStringLiteral("0"));
    EXPECT_THROW(F().Mod11(QStringLiteral("12a")), Rtl::EConvertError);

    const QString base = QStringLiteral("35") + QStringLiteral("2403") + QStringLiteral("11222333000181") +
        QStringLiteral("55") + QStringLiteral("001") + QStringLiteral("000000123") + QStringLiteral("1") +
        QStringLiteral("12345678");
    TChaveAcesso chave;
    EXPECT_TRUE(F().ValidaChaveAcesso(base + QStringLiteral("8"), chave));
    EXPECT_EQ(chave.UF, QStringLiteral("35"));
    EXPECT_EQ(chave.AAMM, QStringLiteral("2403"));
    EXPECT_EQ(chave.CNPJ, QStringLiteral("11222333000181"));
    EXPECT_EQ(chave.CPF, QStringLiteral("22333000181"));
    EXPECT_EQ(chave.Modelo, QStringLiteral("55"));
    EXPECT_EQ(chave.Serie, QStringLiteral("001"));
    EXPECT_EQ(chave.NumeroDFe, QStringLiteral("000000123"));
    EXPECT_EQ(chave.FormaEmissao, QStringLiteral("1"));
    EXPECT_EQ(chave.CodigoNumerico, QStringLiteral("12345678"));
    EXPECT_EQ(chave.DV, QStringLiteral("8"));
    EXPECT_EQ(chave.Completa, base + QStringLiteral("8"));
    EXPECT_FALSE(chave.IsEmpty());
    EXPECT_TRUE(TChaveAcesso().IsEmpty());

    // An issuer with an alphanumeric CNPJ: its letters count in the check digit too (worked out apart).
    TChaveAcesso chaveAlfa;
    const QString alfa = QStringLiteral("35") + QStringLiteral("2403") + QStringLiteral("12ABC34501DE35") +
        QStringLiteral("55") + QStringLiteral("001") + QStringLiteral("000000123") + QStringLiteral("1") +
        QStringLiteral("12345678");
    EXPECT_TRUE(F().ValidaChaveAcesso(alfa + QStringLiteral("9"), chaveAlfa));
    EXPECT_EQ(chaveAlfa.CNPJ, QStringLiteral("12ABC34501DE35"));
    EXPECT_THROW(F().ValidaChaveAcesso(alfa + QStringLiteral("8"), chaveAlfa), Rtl::Exception);

    // An issuer with a CPF (the CNPJ field is three zeros and the CPF).
    TChaveAcesso chaveCpf;
    EXPECT_TRUE(F().ValidaChaveAcesso(
        QStringLiteral("352403000111444777355500100000012311234567") + QStringLiteral("83"), chaveCpf));
    EXPECT_EQ(chaveCpf.CPF, QStringLiteral("11144477735"));

    const struct {
        QString chave;
        const char *mensagem;
    } falhas[] = {
        {base, "A chave de acesso deve possuir 44 dígitos."},
        {QStringLiteral("99") + base.mid(2) + QStringLiteral("8"), "A UF da chave de acesso é inválida."},
        {base.left(2) + QStringLiteral("2413") + base.mid(6) + QStringLiteral("8"),
         "A data de emissão da chave de acesso é inválida"},
        {base.left(6) + QStringLiteral("11222333000182") + base.mid(20) + QStringLiteral("8"),
         "O CNPJ/CPF da chave de acesso é inválido."},
        {base + QStringLiteral("9"), "O digito verificador da chave de acesso é inválido"},
    };
    for (const auto &f : falhas) {
        TChaveAcesso c;
        EXPECT_EQ(MensagemDe([&] { F().ValidaChaveAcesso(f.chave, c); }), S(f.mensagem)) << f.chave.toStdString();
    }
}

TEST(UtilFuncoes, CodigosDeBarras)
{
    const struct {
        const char *codigo;
        bool ean;
        bool gs1;
    } casos[] = {
        {"7891234567895", true, true},   // GS1 Brasil
        {"7891234567896", false, true},  // wrong check digit; the prefix test ignores it
        {"76543210", true, true},        // EAN-8, prefix 765
        {"012345678905", true, true},    // UPC-A
        {"12345678901231", true, true},  // GTIN-14
        {"1234567890", false, false},    // ten digits
        {"0000012345678", false, false}, // five leading zeros
        {"0001234567890", false, true},  // free prefix 0001
        {"9912345678901", false, true},  // free prefix 99
        {"3801234567890", false, true},  // GS1 Bulgaria
        {"3811234567890", false, false}, // a gap of the list
        {"1401234567890", false, false}, // a gap of the list
        {"14000000", false, false},      // EAN-8 in a gap
        {"789123456789a", false, false}, {"", false, false},
    };
    for (const auto &c : casos) {
        EXPECT_EQ(F().ValidaCodigoEAN(S(c.codigo)), c.ean) << c.codigo;
        EXPECT_EQ(F().ValidaPrefixoGS1(S(c.codigo)), c.gs1) << c.codigo;
    }
    EXPECT_TRUE(F().ValidaPrefixoEANNacional(QStringLiteral(" 7901234567891")));
    EXPECT_FALSE(F().ValidaPrefixoEANNacional(QStringLiteral("7881234567891")));

    int quantidade = 0;
    const TRangePrefixGTIN *tabela = PrefixosGS1(quantidade);
    EXPECT_EQ(quantidade, 127);
    for (int i = 1; i < quantidade; ++i)
        EXPECT_GT(tabela[i].fxPrefixIni, tabela[i - 1].fxPrefixFim) << tabela[i].Descricao;
}

TEST(UtilFuncoes, EstadosEDias)
{
    EXPECT_EQ(F().RetornaSiglaOuCodigoUF(QStringLiteral(" SP "), QStringLiteral("11")), QStringLiteral("35"));
    EXPECT_EQ(F().RetornaSiglaOuCodigoUF(QString(), QStringLiteral("53")), QStringLiteral("DF"));
    EXPECT_EQ(F().RetornaSiglaOuCodigoUF(QStringLiteral("XX"), QString()), QString());
    EXPECT_EQ(F().RetornaSiglaOuCodigoUF(QStringLiteral(" "), QStringLiteral("99")), QString());
    const char *dias[] = {"Domingo", "Segunda", "Terça", "Quarta", "Quinta", "Sexta", "Sábado"};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(F().retornaDescricaoDiaSemana(i), S(dias[i]));
    EXPECT_EQ(F().retornaDescricaoDiaSemana(7), QStringLiteral("Indefinido"));
    EXPECT_EQ(F().retornaDescricaoDiaSemana(-1), QStringLiteral("Indefinido"));
}

TEST(UtilFuncoes, ReferenciasXml)
{
    const struct {
        const char *texto;
        const char *esperado;
    } casos[] = {
        {"&#65;BC", "ABC"},
        {"&#65;&#66;&#65;", "ABA"},
        {"&quot;x&quot;", "\"x\""},
        {"a &lt; b &gt; c", "a < b > c"},
        {"Tom &amp; Jerry &#65;", "Tom && Jerry A"}, // a ';' before the reference does not end it
        {"&#x41; &amp;", "&#x41; &amp;"},            // unreadable digits: the text as it is at that point
        {"&#65", "&#65"},
        {"&#231;", "ç"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(F().ConverteEspecialXMLToStr(S(c.texto)), S(c.esperado)) << c.texto;
}

TEST(UtilFuncoes, CodificacoesECodigos)
{
    EXPECT_EQ(F().AsciiToHex(QByteArray("AB\x01\xff", 4)), QStringLiteral("414201FF"));
    const QByteArray ansi = F().StrToAnsiChar(S("ação€\u4e2d"));
    EXPECT_EQ(ansi, QByteArray("a\xe7\xe3o\x80?"));
    EXPECT_EQ(ansi.constData()[ansi.size()], '\0');

    const QByteArray chave("chave");
    const QByteArray texto("Texto qualquer com a letra c e h");
    const QByteArray cifrado = F().StrCrypt(texto, chave);
    EXPECT_NE(cifrado, texto);
    EXPECT_FALSE(cifrado.contains('\0'));
    EXPECT_EQ(F().StrCrypt(cifrado, chave), texto);
    EXPECT_EQ(F().StrCrypt(texto, QByteArray()), texto);
    EXPECT_EQ(F().StrCrypt(QByteArray("c"), chave), QByteArray("c")); // equal bytes stay

    EXPECT_EQ(F().Descripta(QStringLiteral("065066067"), 3), QStringLiteral("CBA"));
    EXPECT_THROW(F().Descripta(QStringLiteral("06a"), 1), Rtl::EConvertError);

    const struct {
        qint64 id;
        const char *letras;
    } base26[] = {{1, "A"}, {26, "Z"}, {27, "AA"}, {52, "AZ"}, {702, "ZZ"}, {703, "AAA"}, {0, ""}};
    for (const auto &b : base26)
        EXPECT_EQ(F().Base26(b.id), S(b.letras)) << b.id;

    EXPECT_EQ(F().Base36(35, 2), QStringLiteral("0Z"));
    EXPECT_EQ(F().Base36(1295, 2), QStringLiteral("ZZ"));
    EXPECT_EQ(F().Base36(0, 3), QStringLiteral("000"));
    EXPECT_EQ(MensagemDe([] { F().Base36(1296, 2); }), QStringLiteral("Limite excedido."));
    EXPECT_EQ(MensagemDe([] { F().Base36(-1, 2); }), QStringLiteral("Limite excedido."));
}

TEST(UtilFuncoes, TextosAleatorios)
{
    const char *alfabetos[] = {"1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
                               "1234567890ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                               "1234567890abcdefghijklmnopqrstuvwxyz",
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz",
                               "1234567890",
                               "ABCDEFGHIJKLMNOPQRSTUVWXYZ",
                               "abcdefghijklmnopqrstuvwxyz"};
    for (int tipo = 0; tipo < 7; ++tipo) {
        const QString alfabeto = QString::fromLatin1(alfabetos[tipo]);
        const QString hash = F().GeraStringHash(200, tipo);
        ASSERT_EQ(hash.size(), 200);
        QSet<QChar> usados;
        for (QChar c : hash) {
            EXPECT_TRUE(alfabeto.contains(c)) << tipo;
            usados.insert(c);
        }
        EXPECT_GT(usados.size(), qMin<qsizetype>(alfabeto.size() / 2, 8)) << tipo;
    }
    EXPECT_EQ(F().GeraStringHash(10, 7), QString());
    EXPECT_EQ(F().GeraStringHash(0, 1), QString());

    QSet<QString> codigos;
    for (int i = 0; i < 20; ++i) {
        QString codigo = F().geraCodigoAleatorio();
        ASSERT_EQ(codigo.size(), 11);
        codigos.insert(codigo);
        ASSERT_TRUE(codigo.contains(QStringLiteral("10"))) << codigo.toStdString();
        codigo.remove(codigo.indexOf(QStringLiteral("10")), 2);
        std::sort(codigo.begin(), codigo.end());
        EXPECT_EQ(codigo, QStringLiteral("123456789"));
    }
    EXPECT_GT(codigos.size(), 1);
}
