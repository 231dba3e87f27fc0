#include "foundation/funcoes/funcoes.h"

#include "foundation/helpers/UValidacoes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/SysUtils.h"
#include "platform/ui/MessageDlg.h"
#include "tests/support/TestSupport.h"

#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <QVariant>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace {

QString Q(const char *s)
{
    return QString::fromUtf8(s);
}

std::string S(const QString &s)
{
    return s.toStdString();
}

// Restores the base year whatever a test set it to.
struct TAnoBase {
    explicit TAnoBase(int ano) : FAnterior(funcoes::AnoBase) { funcoes::AnoBase = ano; }
    ~TAnoBase() { funcoes::AnoBase = FAnterior; }
    int FAnterior;
};

TEST(FuncoesTexto, TrocaRemovesOverlapsAndKeepsColumns)
{
    EXPECT_EQ(S(funcoes::Troca(Q("a...b"), Q(".."), Q("."))), "a.b");
    EXPECT_EQ(S(funcoes::Troca(Q("01/02/2024"), Q("/"), Q("."))), "01.02.2024");
    EXPECT_EQ(S(funcoes::Troca(Q("ABC|"), Q("ABC"), Q("X"), true)), "X  |");
    EXPECT_TRUE(funcoes::LocalizaStringEmOutraString(Q("b"), Q("abc")));
    EXPECT_FALSE(funcoes::LocalizaStringEmOutraString(Q("b"), Q("")));
}

TEST(FuncoesTexto, TrocaAcentoWithAndWithoutSymbols)
{
    EXPECT_EQ(S(funcoes::TrocaAcento(Q(" Ação +1 "), false)), "Acao +1");
    EXPECT_EQ(S(funcoes::TrocaAcento(Q("Preço: R$ 10"), false)), "Preco: R 10");
    EXPECT_EQ(S(funcoes::TrocaAcento(Q("Preço: R$ 10"), true)), "Preco: R$ 10");
    EXPECT_EQ(S(funcoes::TrocaAcento(Q("ÀÉÎÕÜÇÝŸÑ àéîõüçýÿñ"), false)), "AEIOUCYYN aeioucyyn");
    // Kept characters, and symbols of the list beyond ASCII (trimmed before they are dropped).
    EXPECT_EQ(S(funcoes::TrocaAcento(Q("a.b,c-d/e:f+g\\h ©®°ºª"), false)), "a.b,c-d/e:f+g\\h ");
}

TEST(FuncoesTexto, CharacterFilters)
{
    EXPECT_EQ(S(funcoes::SoNumeroVirgula(Q(" R$ 1.234,56 "))), "1234,56");
    EXPECT_EQ(S(funcoes::SoLetras(Q("aB1 ç-Z"))), "aBZ");
    // 96 to 105 are the grave accent and a to i.
    EXPECT_EQ(S(funcoes::SoCodigosDigito(Q("1a`i j9"))), "1a`i9");
    EXPECT_TRUE(funcoes::EstaVazio(Q("   ")));
    EXPECT_FALSE(funcoes::EstaVazio(Q(" x ")));
    EXPECT_EQ(S(funcoes::Direita(Q("abcdef"), 2)), "ef");
    EXPECT_EQ(S(funcoes::Direita(Q("ab"), 5)), "ab");
    EXPECT_EQ(funcoes::CodigoCaractere(Q("A")), 65);
    EXPECT_EQ(funcoes::CodigoCaractere(QString()), 0);
    EXPECT_EQ(funcoes::ValorDigito(u'7'), 7);
    EXPECT_EQ(funcoes::CaractereDigito(4), QChar(u'4'));
}

TEST(FuncoesTexto, CompletaTexto)
{
    struct Caso {
        const char *Texto, *Preenchimento;
        int Tamanho;
        bool NoInicio;
        const char *Esperado;
    } casos[] = {
        {"7", "0", 3, true, "007"},
        {"7", "ab", 3, true, "abab7"},
        {"7", "-", 3, false, "7--"},
        {"1234", "0", 3, true, "1234"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(S(funcoes::CompletaTexto(Q(c.Texto), Q(c.Preenchimento), c.Tamanho, c.NoInicio)), c.Esperado)
            << c.Texto << " " << c.Preenchimento;
}

TEST(FuncoesTexto, NumberTexts)
{
    EXPECT_EQ(S(funcoes::FormataNumeroZeros(10, 2, 12.5)), "0000012,50");
    EXPECT_EQ(S(funcoes::FormataNumeroZeros(3, 0, 12345)), "345");
    EXPECT_EQ(S(funcoes::FormataValor(Q("###,##0.00"), 1234.5)), "  1.234,50");
    EXPECT_DOUBLE_EQ(funcoes::StrToFloatSemMilhar(Q("1.234.567,89")), 1234567.89);
    EXPECT_DOUBLE_EQ(funcoes::StrToFloatSemMilhar(QString()), 0);
    EXPECT_THROW(funcoes::StrToFloatSemMilhar(Q("12a")), Rtl::EConvertError);
}

TEST(FuncoesTexto, TwinsOfTheHelperClass)
{
    EXPECT_EQ(S(funcoes::StrZero(Q(" 7 "), 3)), "007");
    EXPECT_EQ(S(funcoes::PadL(Q("abc"), 5)), "  abc");
    EXPECT_EQ(S(funcoes::PadR(Q("  ab"), 4)), "ab  ");
    EXPECT_EQ(S(funcoes::Centraliza(Q("ab"), 5)), "  ab ");
    EXPECT_EQ(S(funcoes::Espacos(3)), "   ");
    EXPECT_EQ(S(funcoes::Replica(Q("ab"), 2)), "abab");
    EXPECT_EQ(S(funcoes::SoNumero(Q("a1b2"))), "12");
    EXPECT_TRUE(funcoes::EhNumerico(QString()));
    EXPECT_FALSE(funcoes::EhNumerico(Q("-1")));
    EXPECT_TRUE(funcoes::EhInteiro(Q("-1")));
    EXPECT_FALSE(funcoes::EhInteiro(Q("12a")));
    EXPECT_EQ(funcoes::IIF(false, 1, 2).toInt(), 2);
    EXPECT_DOUBLE_EQ(funcoes::FRound(2, 2.675), 2.67);
    EXPECT_DOUBLE_EQ(funcoes::FRoundCientifico(2, 2.675), 2.68);
}

TEST(FuncoesTexto, fTruncCutsTheGeneralRendering)
{
    EXPECT_DOUBLE_EQ(funcoes::fTrunc(2, 2.679), 2.67);
    EXPECT_DOUBLE_EQ(funcoes::fTrunc(2, -2.679), -2.67);
    EXPECT_DOUBLE_EQ(funcoes::fTrunc(2, 10.0 / 3), 3.33);
    EXPECT_DOUBLE_EQ(funcoes::fTrunc(2, 0.000001), 0.000001); // "1E-6": no separator, not cut
    // "1,5E-7" cut two places after the comma is no number.
    EXPECT_NO_THROW(funcoes::fTrunc(2, 0.00000015));
}

TEST(FuncoesTexto, DecimalCodeForm)
{
    EXPECT_EQ(S(funcoes::CodificaCodigosASCII(Q("ABC"), 3)), "067066065");
    EXPECT_EQ(S(funcoes::DecodificaCodigosASCII(Q("067066065"), 3)), "ABC");
    // A password of eight, blank-padded, as CADUSUA keeps it.
    const QString senha = funcoes::CodificaCodigosASCII(Q("abc"), 8);
    EXPECT_EQ(senha.size(), 24);
    EXPECT_EQ(S(Rtl::Trim(funcoes::DecodificaCodigosASCII(senha, 8))), "abc");
    EXPECT_THROW(funcoes::DecodificaCodigosASCII(Q("067066"), 8), Rtl::EConvertError);
}

TEST(FuncoesTexto, MonthsAndDateTexts)
{
    EXPECT_EQ(S(funcoes::MesExtenso(3)), "Março");
    EXPECT_EQ(S(funcoes::MesExtenso(13)), "");
    EXPECT_EQ(S(funcoes::MesExtensoTexto(Q("12"))), "Dezembro");
    EXPECT_EQ(S(funcoes::MesExtensoTexto(Q("x"))), "");
    EXPECT_EQ(S(funcoes::DataMesDiaAno(Q("05/03/2026"))), "03/05/2026");
    EXPECT_EQ(S(funcoes::DataMesDiaAno(Q("05/03/2026 10:30"))), "03/05/2026 10:30");
    EXPECT_EQ(S(funcoes::DataMesDiaAno(QString())), "");
    EXPECT_EQ(S(funcoes::AnoMes(Q("05/03/2026"))), "202603");
    EXPECT_EQ(S(funcoes::AnoMes(Q("31/02/2026"))), "");
}

TEST(FuncoesTexto, MontaAnoCompletesWithTodayAndBaseYear)
{
    Ui::TScriptedAnswerer respostas;
    int ano = 0, mes = 0, dia = 0;
    Rtl::DecodeDate(Rtl::Date(), ano, mes, dia);
    const QString mesAno = QStringLiteral("%1/%2").arg(mes, 2, 10, QLatin1Char('0')).arg(ano);

    TAnoBase base0(0);
    EXPECT_EQ(S(funcoes::MontaAno(Q("5 /  /    "))), S(QStringLiteral("05/") + mesAno));
    EXPECT_EQ(S(funcoes::MontaAno(Q("5/  /    "))), S(QStringLiteral("05/") + mesAno));
    EXPECT_EQ(S(funcoes::MontaAno(Q("5/3/    "))), S(QStringLiteral("05/03/%1").arg(ano)));
    EXPECT_EQ(S(funcoes::MontaAno(Q("5 /03/26"))), S(QStringLiteral("05/03/%1").arg(funcoes::CompletaAno(26, ano))));
    // Without a base year two-digit years complete around today: 26 is this century's while it is near.
    EXPECT_EQ(S(funcoes::MontaAno(Q("05/03/26"))), S(QStringLiteral("05/03/%1").arg(funcoes::CompletaAno(26, ano))));
    EXPECT_EQ(S(funcoes::MontaAno(Q("05/03/ 7"))), S(QStringLiteral("05/03/%1").arg(funcoes::CompletaAno(7, ano))));
    EXPECT_EQ(S(funcoes::MontaAno(Q("  /  /    "))), "  /  /    ");
    {
        TAnoBase base50(50);
        EXPECT_EQ(S(funcoes::MontaAno(Q("05/03/26"))), "05/03/2026");
    }
    EXPECT_EQ(respostas.Count(), 0);

    // A three-digit year left after completion is shown and the text comes back.
    const QString milenio = QString::number(ano).left(1);
    EXPECT_EQ(S(funcoes::MontaAno(Q("05/03/ 24"))), S(QStringLiteral("05/03/") + milenio + QStringLiteral("24")));
    ASSERT_EQ(respostas.Count(), 1);
    EXPECT_EQ(respostas.Dialogs()[0].Type, Ui::TMsgDlgType::mtWarning);
    EXPECT_EQ(S(respostas.LastText()), S(QStringLiteral("Período inválido.\r05/03/") + milenio + QStringLiteral("24")));
}

TEST(FuncoesTexto, TwoDigitYearsCompleteAroundTheCurrentYear)
{
    const struct {
        int yy, atual, esperado;
    } casos[] = {
        {26, 2026, 2026},
        {60, 2026, 2060},
        {61, 2026, 1961},
        {99, 2026, 1999},
        {0, 2026, 2000},
        // Across the turn of the century the window moves with the calendar.
        {99, 2099, 2099},
        {5, 2099, 2105},
        {33, 2099, 2133},
        {34, 2099, 2034},
        {0, 2100, 2100},
        {99, 1999, 1999},
        {33, 1999, 2033},
        {34, 1999, 1934},
        {0, 1999, 2000},
    };
    for (const auto &c : casos)
        EXPECT_EQ(funcoes::CompletaAno(c.yy, c.atual), c.esperado) << c.yy << " em " << c.atual;
}

class FuncoesDataEdit : public ::testing::Test {
protected:
    void SetUp() override
    {
        TestSupport::EnsureApplication(true);
        FAbas = std::make_unique<QTabWidget>();
        FAbas->addTab(new QWidget, QStringLiteral("Geral"));
        auto *pagina = new QWidget;
        FIni = new QLineEdit(pagina);
        FFim = new QLineEdit(pagina);
        for (QLineEdit *e : {FIni, FFim})
            e->setInputMask(QStringLiteral("99/99/9999"));
        FAbas->addTab(pagina, QStringLiteral("Período"));
        FAbas->setCurrentIndex(0);
    }

    std::unique_ptr<QTabWidget> FAbas;
    QLineEdit *FIni = nullptr;
    QLineEdit *FFim = nullptr;
    Ui::TScriptedAnswerer FRespostas;
};

TEST_F(FuncoesDataEdit, ValidaDataCompletesAndRewrites)
{
    TAnoBase base(50);
    FIni->setText(Q("05/03/26"));
    EXPECT_TRUE(funcoes::ValidaData(FIni, Q("Data"), false));
    EXPECT_EQ(S(FIni->text()), "05/03/2026");
    EXPECT_EQ(FRespostas.Count(), 0);
}

TEST_F(FuncoesDataEdit, ValidaDataRefusesAnImpossibleDate)
{
    FIni->setText(Q("31/02/2026"));
    EXPECT_FALSE(funcoes::ValidaData(FIni, Q("Data"), false));
    EXPECT_EQ(S(FRespostas.LastText()), "Data inválida.  ");
    EXPECT_EQ(S(FIni->displayText()), "  /  /    ");
    EXPECT_EQ(FAbas->currentIndex(), 1); // its tab brought to front
}

TEST_F(FuncoesDataEdit, ValidaDataOnTheBlankMask)
{
    EXPECT_TRUE(funcoes::ValidaData(FIni, Q("Data"), true));
    EXPECT_EQ(FRespostas.Count(), 0);
    EXPECT_FALSE(funcoes::ValidaData(FIni, Q("Data"), false));
    EXPECT_EQ(S(FRespostas.LastText()), "Data não pode ficar em branco.");
    FIni->setEnabled(false);
    EXPECT_TRUE(funcoes::ValidaData(FIni, Q("Data"), false));
}

TEST_F(FuncoesDataEdit, ValidaDataIniFimChecksTheOrder)
{
    FIni->setText(Q("10/01/2026"));
    FFim->setText(Q("09/01/2026"));
    EXPECT_FALSE(funcoes::ValidaDataIniFim(FIni, FFim, Q("Data inicial"), Q("Data final"), Q("Fim"), false));
    EXPECT_EQ(S(FRespostas.LastText()), "Data final não pode ser menor que data inicial.");
    EXPECT_EQ(S(FFim->displayText()), "  /  /    ");
    EXPECT_EQ(S(FIni->text()), "10/01/2026");

    FFim->setText(Q("09/01/2026"));
    EXPECT_FALSE(funcoes::ValidaDataIniFim(FIni, FFim, Q("DATA INICIAL"), Q("Data Final"), Q("Ini"), true));
    EXPECT_EQ(S(FRespostas.LastText()), "Data inicial não pode ser maior que data final.");
    EXPECT_EQ(S(FIni->displayText()), "  /  /    ");

    FIni->setText(Q("10/01/2026"));
    FFim->setText(Q("10/01/2026"));
    EXPECT_TRUE(funcoes::ValidaDataIniFim(FIni, FFim, Q("Data inicial"), Q("Data final"), Q("Fim"), false));
}

TEST_F(FuncoesDataEdit, ValidaDataIniFimWithAnUnreadableDate)
{
    FIni->setText(Q("32/01/2026"));
    FFim->setText(Q("10/01/2026"));
    const int antes = FRespostas.Count();
    // Only the edit being left is judged.
    EXPECT_TRUE(funcoes::ValidaDataIniFim(FIni, FFim, Q("Data inicial"), Q("Data final"), Q("Fim"), false));
    EXPECT_EQ(FRespostas.Count(), antes);
    EXPECT_FALSE(funcoes::ValidaDataIniFim(FIni, FFim, Q("Data inicial"), Q("Data final"), Q("Ini"), false));
    EXPECT_EQ(S(FRespostas.LastText()), "Data inicial inválida.");
    EXPECT_EQ(S(FIni->displayText()), "  /  /    ");
    EXPECT_FALSE(funcoes::ValidaDataIniFim(FIni, FFim, Q("data inicial"), Q("Data final"), Q("Ini"), false));
    EXPECT_EQ(S(FRespostas.LastText()), "Data inicial não pode ficar em branco.");
}

// ---- taxpayer numbers and state registrations ----

TEST(FuncoesInscricao, CpfCnpjAndCnpjDigit)
{
    EXPECT_TRUE(funcoes::ValidaCPFCNPJ(Q("78778932807"), Q("F")));
    EXPECT_FALSE(funcoes::ValidaCPFCNPJ(Q("11111111111"), Q("F")));
    EXPECT_TRUE(funcoes::ValidaCPFCNPJ(Q("79383470000131"), Q("J")));
    EXPECT_FALSE(funcoes::ValidaCPFCNPJ(Q("79.383.470/0001-31"), Q("J")));
    for (const char *cnpj : {"79383470000131", "17468145000114", "38401916000126"}) {
        const QString c = Q(cnpj);
        EXPECT_EQ(S(funcoes::DigitoCNPJ(c.left(12))), S(c.mid(12, 1))) << cnpj;
        EXPECT_EQ(S(funcoes::DigitoCNPJ(c.left(13))), S(c.mid(13, 1))) << cnpj;
    }
    EXPECT_THROW(funcoes::DigitoCNPJ(Q("12a")), Rtl::EConvertError);
}

TEST(FuncoesInscricao, TableOfStateChecksInItsOrder)
{
    // One valid registration per state, in the table's order.
    const char *const ufs[27] = {"AC", "AL", "AP", "AM", "BA", "CE", "DF", "ES", "GO", "MA", "MG", "MT", "MS", "PA",
                                 "PB", "PR", "PE", "PI", "RJ", "RN", "RS", "RO", "RR", "SC", "SP", "SE", "TO"};
    const char *const validas[27] = {
        "0160181590832", "249451883",  "035304871", "375925775",     "82035859",    "065042697", "0711459318616",
        "619538910",     "116874929",  "128913053", "3611299972536", "78691014112", "283039400", "155611186",
        "169058760",     "3795111980", "354512200", "191831514",     "99050268",    "204927722", "9275944763",
        "034722162",     "245193840",  "253470102", "682666713790",  "270247734",   "683061682"};
    for (int i = 0; i < 27; ++i) {
        const QString ie = Q(validas[i]);
        EXPECT_TRUE(funcoes::ValidadoresIE[i](ie)) << ufs[i];
        // The class's check drops the punctuation; these take digits only.
        const QString pontuada = ie.left(3) + u'.' + ie.mid(3);
        EXPECT_TRUE(UValidacoes::TValidacoes::ValidaInscEst(pontuada, Q(ufs[i]))) << ufs[i];
        EXPECT_FALSE(funcoes::ValidadoresIE[i](pontuada)) << ufs[i];
        EXPECT_FALSE(funcoes::ValidadoresIE[i](Q("ISENTO"))) << ufs[i];
        EXPECT_FALSE(funcoes::ValidadoresIE[i](QString())) << ufs[i];
    }
}

TEST(FuncoesInscricao, StateDifferencesAndSpecialForms)
{
    // PA also takes the prefix 75.
    EXPECT_TRUE(funcoes::ValidaIEPA(Q("750000007")));
    EXPECT_FALSE(UValidacoes::TValidacoes::ValidaInscEst(Q("750000007"), Q("PA")));
    EXPECT_FALSE(funcoes::ValidaIEPA(Q("750000008")));
    EXPECT_FALSE(funcoes::ValidaIEPA(Q("650000002")));
    // AC and DF share the rule.
    for (const char *ie : {"0160181590832", "0711459318616", "0160181590833"})
        EXPECT_EQ(funcoes::ValidaIEAC(Q(ie)), funcoes::ValidaIEDF(Q(ie))) << ie;
    // BA by length.
    EXPECT_TRUE(funcoes::ValidaIEBA8(Q("82035859")));
    EXPECT_FALSE(funcoes::ValidaIEBA9(Q("82035859")));
    EXPECT_TRUE(funcoes::ValidaIEBA9(Q("286972033")));
    EXPECT_FALSE(funcoes::ValidaIEBA(Q("0286972033")));
    // SP rural: P and nine digits; what follows is not looked at, punctuation inside is refused.
    EXPECT_TRUE(funcoes::ValidaIESP(Q("P011004243")));
    EXPECT_TRUE(funcoes::ValidaIESP(Q("P011004243/002")));
    EXPECT_FALSE(funcoes::ValidaIESP(Q("P0110042.43")));
    // GO prefixes.
    for (const char *p : {"10", "11", "15", "20", "29"})
        EXPECT_TRUE(funcoes::PrefixoIEGO(Q(p))) << p;
    for (const char *p : {"12", "19", "30", "1", "x1"})
        EXPECT_FALSE(funcoes::PrefixoIEGO(Q(p))) << p;
}

} // namespace
