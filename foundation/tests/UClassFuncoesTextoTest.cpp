#include <gtest/gtest.h>

#include "foundation/helpers/UClassFuncoes.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Win1252.h"
#include "platform/ui/MessageDlg.h"

#include <QStringList>

using UClassFuncoes::TFuncoes;

namespace {

QString U(const char *s)
{
    return QString::fromUtf8(s);
}

// Text written as UTF-8 and read back byte by byte in WIN1252, as it arrives from some files.
QString LidoComoWin1252(const char *utf8)
{
    return Rtl::FromWin1252(QByteArray(utf8));
}

TEST(UClassFuncoesTexto, Busca)
{
    EXPECT_FALSE(TFuncoes::Acha(QString(), U("abc")));
    EXPECT_TRUE(TFuncoes::Acha(U("b"), U("abc")));
    EXPECT_FALSE(TFuncoes::Acha(U("B"), U("abc")));
    EXPECT_TRUE(TFuncoes::LocalizaStringEmOutraString(QString(), U("abc")));
    EXPECT_FALSE(TFuncoes::LocalizaStringEmOutraString(QString(), QString()));
    EXPECT_TRUE(TFuncoes::LocalizaStringEmOutraString(U("bc"), U("abc")));
    EXPECT_FALSE(TFuncoes::LocalizaStringEmOutraString(U("x"), U("abc")));
}

TEST(UClassFuncoesTexto, Troca)
{
    const struct {
        const char *Texto, *Anterior, *Novo;
        bool ManterPosicao;
        const char *Esperado;
    } casos[] = {
        {"01/02/2024", "/", ".", false, "01.02.2024"},
        {"12.345.678/0001-90", ".", "", false, "12345678/0001-90"},
        {"sem barra", "/", ".", false, "sem barra"},
        {"ABC|", "ABC", "X", true, "X  |"},
        {"AB12", "AB", "WXYZ", true, "WXYZ"},
        {"AB123", "AB", "WXY", true, "WXY23"},
        {"ABC|", "ABC", "X", false, "X|"},
        // The last occurrence goes first.
        {"aaa", "aa", "b", false, "ab"},
        // Replacements that form the searched text again are replaced again.
        {"aab", "ab", "b", false, "b"},
        // A replacement holding the searched text: each occurrence once.
        {"a-b-c", "-", "--", false, "a--b--c"},
        {"x", "x", "xx", false, "xx"},
        {"abc", "", "z", false, "abc"},
        {"", "a", "b", false, ""},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TFuncoes::Troca(U(c.Texto), U(c.Anterior), U(c.Novo), c.ManterPosicao), U(c.Esperado))
            << c.Texto << " " << c.Anterior << " " << c.Novo;
}

TEST(UClassFuncoesTexto, EspacosEAcentos)
{
    EXPECT_EQ(TFuncoes::RemoveExcessoEspacos(U("  a   b")), U("a b"));
    EXPECT_EQ(TFuncoes::RemoveExcessoEspacos(U(" a  b  c ")), U("a b c"));

    const struct {
        const char *Texto, *Esperado;
    } acentos[] = {
        {"Ação & Cia.", "Acao  Cia."},
        {"àáâãäå èéêë ìíîï òóôõö ùúûü çýÿñ", "aaaaaa eeee iiii ooooo uuuu cyyn"},
        {"ÀÁÂÃÄÅ ÈÉÊË ÌÍÎÏ ÒÓÔÕÖ ÙÚÛÜ ÇÝŸÑ", "AAAAAA EEEE IIII OOOOO UUUU CYYN"},
        {"5€", "5C"},
        // Trimmed before the symbols go, so a symbol at the end leaves its blank.
        {"  Nº 1 ª ", "N 1 "},
        {"a½b¼c©d®e°f±g~h^i`j;k", "abcdefghijk"},
    };
    for (const auto &c : acentos)
        EXPECT_EQ(TFuncoes::TrocaAcento(U(c.Texto)), U(c.Esperado)) << c.Texto;
}

TEST(UClassFuncoesTexto, RemoveCaracterEspecial)
{
    EXPECT_EQ(TFuncoes::removeCaracterEspecial(U("linha1\rlinha2"), false), U("linha1 \\ linha2"));
    EXPECT_EQ(TFuncoes::removeCaracterEspecial(U("ÚNICO"), false), U("UNICO"));
    EXPECT_EQ(TFuncoes::removeCaracterEspecial(U("Pão, Maçã, Ênio, Ñandu, Über"), false),
              U("Pao, Maca, Enio, Nandu, Uber"));
    EXPECT_EQ(TFuncoes::removeCaracterEspecial(U("Café & ½ ý"), false), U("Cafe & ½ ý"));
    EXPECT_EQ(TFuncoes::removeCaracterEspecial(U("Café & ½ ý"), true), U("Cafe   "));
    // Letters outside the pairs stay.
    EXPECT_EQ(TFuncoes::removeCaracterEspecial(U("îåÿ"), false), U("îåÿ"));
}

TEST(UClassFuncoesTexto, TrocaCharEspecial)
{
    const struct {
        QString Texto;
        const char *Esperado;
    } casos[] = {
        {U("R$ 10,00 #1ª"), "R 10,00 1"},
        {U("João@empresa"), "Joao empresa"},
        {U("Ação §5"), "Acao 5"},
        // UTF-8 read as single bytes: each sequence becomes its own letter.
        {LidoComoWin1252("São José"), "Sao Jose"},
        {LidoComoWin1252("índice ótimo"), "indice otimo"},
        {LidoComoWin1252("ação"), "acao"},
        {LidoComoWin1252("pôr õ ú ê â"), "por o u e a"},
        {U("\u00C3 x"), "ax"},
        {LidoComoWin1252("Ý"), "Y"},
        {LidoComoWin1252("ü"), "u"},
        // Capitals whose second byte did not survive.
        {U("\u00C3?NICO"), "ANICO"},
        {U("usu") + QChar(0x00A0) + U("rio"), "usuario"},
        // DOS code page read as WIN1252: ã, ô, ç.
        {U("Jo\u00C6o ") + QChar(0x201C) + QChar(0x2021), "Joao oc"},
        {U("5€"), "5"},
    };
    for (const auto &c : casos)
        EXPECT_EQ(TFuncoes::TrocaCharEspecial(c.Texto), U(c.Esperado)) << c.Texto.toStdString();
}

TEST(UClassFuncoesTexto, CaracteresEspeciaisEInvalidos)
{
    EXPECT_TRUE(TFuncoes::possuiCaraterEspecial(U("R&D")));
    EXPECT_FALSE(TFuncoes::possuiCaraterEspecial(U("ABC 123")));
    EXPECT_TRUE(TFuncoes::possuiCaraterEspecial(U("coração")));
    EXPECT_TRUE(TFuncoes::possuiCaraterEspecial(U("preço 5€")));
    EXPECT_FALSE(TFuncoes::possuiCaraterEspecial(QString()));

    Ui::TScriptedAnswerer respostas;
    EXPECT_FALSE(TFuncoes::VerificaCaracteresInvalidos(U("texto limpo")));
    EXPECT_EQ(respostas.Count(), 0);
    EXPECT_TRUE(TFuncoes::VerificaCaracteresInvalidos(U("a\tb|c\td|")));
    ASSERT_EQ(respostas.Count(), 1);
    const Ui::TDialog d = respostas.Dialogs().front();
    EXPECT_EQ(d.Text, U("O caractere \"\t\", \"|\" é inválido, favor remover."));
    EXPECT_EQ(d.Type, Ui::TMsgDlgType::mtWarning);
    EXPECT_EQ(d.Buttons, Ui::TMsgDlgButtons(Ui::TMsgDlgBtn::mbOK));
    EXPECT_TRUE(TFuncoes::VerificaCaracteresInvalidos(U("<'\"\v>")));
    EXPECT_EQ(respostas.LastText(), U("O caractere \"<\", \"'\", \"\"\", \"\v\", \">\" é inválido, favor remover."));
}

TEST(UClassFuncoesTexto, ValidaLetrasNumeros)
{
    EXPECT_TRUE(TFuncoes::ValidaLetrasNumeros(U("ABC123"), false));
    EXPECT_TRUE(TFuncoes::ValidaLetrasNumeros(QString(), false));
    EXPECT_FALSE(TFuncoes::ValidaLetrasNumeros(U("abc"), false));
    EXPECT_FALSE(TFuncoes::ValidaLetrasNumeros(U("`"), false));
    EXPECT_FALSE(TFuncoes::ValidaLetrasNumeros(U("AB C"), false));
    EXPECT_TRUE(TFuncoes::ValidaLetrasNumeros(U("AB C"), true));
    EXPECT_FALSE(TFuncoes::ValidaLetrasNumeros(U("AB-C"), true));
    EXPECT_FALSE(TFuncoes::ValidaLetrasNumeros(U("ÁB"), false));
}

TEST(UClassFuncoesTexto, RetornaTextoFormatado)
{
    const QString crlf = U("\r\n");
    EXPECT_EQ(TFuncoes::RetornaTextoFormatado(U("ABCDEFGHIJKLMNOPQRSTUVWXY"), 10, U("  "), U(" ")),
              U("ABCDEFGHIJ") + crlf + U("  KLMNOPQRST") + crlf + U("  UVWXY") + crlf);
    // An exact multiple closes with a line holding only the margin.
    EXPECT_EQ(TFuncoes::RetornaTextoFormatado(U("ABCDEFGHIJKLMNOPQRST"), 10, U(">"), U(" ")),
              U("ABCDEFGHIJ") + crlf + U(">KLMNOPQRST") + crlf + U(">") + crlf);
    EXPECT_EQ(TFuncoes::RetornaTextoFormatado(U("ab\r\ncd"), 10, U("  "), U(" / ")), U("ab / cd"));
    EXPECT_EQ(TFuncoes::RetornaTextoFormatado(U("ab\r\ncdef"), 4, U("-"), U("")), U("abcd") + crlf + U("-ef") + crlf);
    EXPECT_EQ(TFuncoes::RetornaTextoFormatado(U("abc"), 0, U("-"), U("")), U("abc"));
}

TEST(UClassFuncoesTexto, OrdenaLista)
{
    QStringList lista{U("banana"), U("Abacaxi"), U("ameixa"), U("Uva"), U("Ébano")};
    TFuncoes::ordenaTStrings(lista);
    EXPECT_EQ(lista, (QStringList{U("Abacaxi"), U("ameixa"), U("banana"), U("Ébano"), U("Uva")}));

    Rtl::TStringList sl(QStringList{U("zeta"), U("Alfa"), U("beta")});
    TFuncoes::ordenaTStrings(sl);
    EXPECT_EQ(sl.List(), (QStringList{U("Alfa"), U("beta"), U("zeta")}));
}

} // namespace
