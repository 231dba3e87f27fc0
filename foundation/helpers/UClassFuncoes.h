#pragma once
// Shared helper class: every operation is a class function; nothing is instantiated and no state is kept.
#include "foundation/helpers/UClassFuncoes.Propriedades.h"
#include <QString>
#include <QtCore/qcontainerfwd.h>

class QVariant;

namespace Rtl {
class TStringList;
}

namespace UClassFuncoes {

// The relation ComparaValor is asked about.
enum TTipoComparacao { tcIgual, tcMaior, tcMenor };

// The record-object operations (RetornaListaPropriedades, ValorPropriedade, PreenchePropriedade,
// CopiaObjeto, ComparaObjetos, StringToStyle) come from TFuncoesPropriedades, so callers find them here.
class TFuncoes : public TFuncoesPropriedades {
public:
    TFuncoes() = delete;

    // ---- rounding and arithmetic ----
    // Every intermediate value of the rounding rules is held in 80-bit extended precision and only the
    // result is narrowed to double; results at the edges (2.675, 1.005...) depend on it.

    // Half away from zero at the requested decimal of the value's 18-digit decimal expansion
    // (2.675 -> 2.67, because the double nearest to 2.675 lies below it).
    static double FRound(int VFCasasDecimais, double VFNumero);
    // The general rule for computed amounts: scaled, cleaned to 15 significant digits, then rounded half
    // away from zero (2.675 -> 2.68).
    static double FRoundCientifico(int Decimals, double Value);
    // ABNT NBR 5891 (half to even; digits after the tie above `Delta` round up), at |pDigits| decimals.
    static double FRoundABNT(double pValue, int pDigits, double Delta = 0.00001);
    // `AValue` rounded half away from zero to a multiple of 10^ADigit.
    static long double SimpleRoundToEX(long double AValue, int ADigit);
    // Truncation toward zero at `VFCasasDecimais` decimals of the value's 15-digit rendering.
    static double fTrunc(int VFCasasDecimais, double VFNumero);
    // Discount value of a percentage, truncated to cents.
    static double RetornaDescontoPercEmValor(double vfValorBruto, double vfDescontoPerc);
    // 0 for a zero divisor or a division that fails (overflow, invalid operation).
    static double DivisaoSegura(double pDividendo, double pDivisor);
    // Equal when the values differ by at most `pDifPermitida` (0.001 when 0).
    static bool ComparaValor(double pValor1, double pValor2, double pDifPermitida,
                             TTipoComparacao pTipoComparacao);
    static QVariant IIF(bool pCondicao, const QVariant &pResultado1, const QVariant &pResultado2);
    static int BooleanToInt(bool pBool);
    static bool IntToBoolean(int pInt);

    // ---- fixed-width and numeric texts ----

    // Trimmed, cut to its last VFTamanho characters, zero-filled on the left ("12345", 3 -> "345").
    static QString StrZero(const QString &VFString, int VFTamanho);
    static QString PadL(const QString &VFString, int VFTamanho);
    static QString PadR(const QString &pString, int pTamanho);
    static QString PadC(const QString &VFString, int VFTamanho);
    static QString RetornaEspaco(int VFTamanho);
    static QString Replicar(const QString &pChr, int pQtde);
    static QString SoNumero(const QString &pValor);
    // The text converts to a 32-bit signed integer.
    static bool IsNumero(const QString &pValor);
    // Every character is 0 to 9 (true for an empty text).
    static bool IsNumero2(const QString &pTexto);
    // 1 -> A, 26 -> Z, 27 -> AA.
    static QString Base26(int pNumero);
    // Exactly pQuantidadeCasas base-36 digits; raises "Limite excedido." when the number does not fit.
    static QString Base36(int pNumero, int pQuantidadeCasas);

    // ---- text search, replacement and cleaning ----

    static bool Acha(const QString &pParte, const QString &pString);
    static bool LocalizaStringEmOutraString(const QString &VFParte, const QString &VFString);
    // Every occurrence of pAnterior replaced by pNovo; with pManterPosicaoCampo the replacement keeps the
    // columns of what follows (blank-filled when shorter, overwriting when longer).
    static QString Troca(const QString &pString, const QString &pAnterior, const QString &pNovo,
                         bool pManterPosicaoCampo = false);
    static QString RemoveExcessoEspacos(const QString &pTexto);
    // Trimmed, accented letters made plain, symbols removed.
    static QString TrocaAcento(const QString &pTexto);
    static QString removeCaracterEspecial(const QString &pTexto, bool pCaracterExtra);
    // Repairs special characters and UTF-8 text read as single bytes, then TrocaAcento.
    static QString TrocaCharEspecial(const QString &pTexto);
    static bool possuiCaraterEspecial(const QString &pTexto);
    // Warns about tab, vertical tab, quotes, '<', '>' and '|' and answers true when there is any.
    static bool VerificaCaracteresInvalidos(const QString &pTexto);
    // Only digits and capital letters A to Z (and blanks when pIgnoraEspaco).
    static bool ValidaLetrasNumeros(const QString &pTexto, bool pIgnoraEspaco);
    // Wrapped into lines of pQtdCaracterLinha characters, each after the first preceded by pMargem.
    static QString RetornaTextoFormatado(const QString &pTexto, int pQtdCaracterLinha, const QString &pMargem,
                                         const QString &pTrocaEnter);
    // Sorts in place in the string list's order (case-insensitive by the locale unless the list says else).
    static void ordenaTStrings(Rtl::TStringList &pLista);
    static void ordenaTStrings(QStringList &pLista);

    // ---- validation ----

    // Same check as UValidacoes::TValidacoes::ValidaCPFCNPJ.
    static bool ValidaCNPJCPF(const QString &pCNPJCPF, const QString &pTipoPessoa);
};

} // namespace UClassFuncoes
