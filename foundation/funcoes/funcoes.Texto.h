#pragma once
// Text, number and date routines of the older procedural unit, and its taxpayer-number and state
// registration checks. Most are the procedural twins of UClassFuncoes::TFuncoes and call it.
#include "platform/rtl/DateTime.h"
#include <QString>

class QLineEdit;
class QVariant;

namespace Rtl {
class Currency;
}

namespace funcoes {

// Pivot of two-digit years for MontaAno: a year below it is 20yy, else 19yy. 0 (not set) completes them
// around the current year (CompletaAno).
inline int AnoBase = 0;

// ---- twins of UClassFuncoes::TFuncoes ----

QString StrZero(const QString &Texto, int Tamanho);
QString PadL(const QString &Texto, int Tamanho);
QString PadR(const QString &Texto, int Tamanho);
QString Centraliza(const QString &Texto, int Tamanho);
QString Espacos(int Tamanho);
QString Replica(const QString &Texto, int Quantidade);
QString SoNumero(const QString &Texto);
// Every character 0 to 9 (true for an empty text).
bool EhNumerico(const QString &Texto);
// The text converts to an integer.
bool EhInteiro(const QString &Texto);
QVariant IIF(bool Condicao, const QVariant &Valor1, const QVariant &Valor2);
double FRound(int Casas, double Valor);
double FRoundCientifico(int Casas, double Valor);
// Truncation at Casas decimals of the value's 15-digit rendering; raises Rtl::EConvertError when the cut
// text cannot be read back.
double fTrunc(int Casas, double Valor);

// ---- texts ----

// Every occurrence of Antigo replaced by Novo; with Ajustar the columns of what follows are kept.
QString Troca(const QString &Texto, const QString &Antigo, const QString &Novo, bool Ajustar = false);
bool LocalizaStringEmOutraString(const QString &Sub, const QString &Texto);
// Trimmed, accented letters made plain and, unless ManterSimbolos, symbols removed.
QString TrocaAcento(const QString &Texto, bool ManterSimbolos);
// Trimmed, only digits and ",".
QString SoNumeroVirgula(const QString &Texto);
// Only a-z and A-Z.
QString SoLetras(const QString &Texto);
// Only the characters of codes 48 to 57 and 96 to 105.
QString SoCodigosDigito(const QString &Texto);
bool EstaVazio(const QString &Texto);
// The last Quantidade characters.
QString Direita(const QString &Texto, int Quantidade);
// Preenchimento added (Tamanho - length of Texto) times in front (NoInicio) or behind.
QString CompletaTexto(const QString &Texto, const QString &Preenchimento, int Tamanho, bool NoInicio);
// Valor formatted with the float mask, blanks in front up to the mask's length.
QString FormataValor(const QString &Mascara, double Valor);
// Valor with Decimais decimals, zero-filled in front and cut to its last Tamanho characters.
QString FormataNumeroZeros(int Tamanho, int Decimais, double Valor);
// 0 for an empty text; otherwise read without thousands separators (Rtl::EConvertError when it is no number).
double StrToFloatSemMilhar(const QString &Texto);
// Code of the first character; 0 for an empty text.
int CodigoCaractere(const QString &Texto);
int ValorDigito(QChar Caractere);
QChar CaractereDigito(int Valor);

// ---- the decimal-code form of stored passwords and settings ----

// Three decimal digits per character, character Quantidade first (blanks past the end of the text).
QString CodificaCodigosASCII(const QString &Texto, int Quantidade);
// The Quantidade characters back in their order; Rtl::EConvertError for a text too short or not digits.
QString DecodificaCodigosASCII(const QString &Texto, int Quantidade);

// ---- dates ----

// "Janeiro" ... "Dezembro"; empty outside 1 to 12.
QString MesExtenso(int Mes);
// The same for a month number as text; empty when it is no number.
QString MesExtensoTexto(const QString &Mes);
// dd/mm/yyyy rewritten as mm/dd/yyyy (what follows position 10 kept); empty for an empty text.
QString DataMesDiaAno(const QString &Data);
// "yyyymm"; empty when the text is not a date.
QString AnoMes(const QString &Data);
// Completes a date typed in a "dd/mm/yyyy" mask with today's month and year and the AnoBase century.
// Blanks inside the year are dropped. A three-digit year gets the alert "Período inválido." and the text
// comes back as it is.
QString MontaAno(const QString &Data);
// The year of the two-digit year DoisDigitos in the window from AnoAtual - 65 to AnoAtual + 34.
int CompletaAno(int DoisDigitos, int AnoAtual);
// Completes and checks a date edit, alerting and focusing it when it is wrong.
bool ValidaData(QLineEdit *Edit, const QString &Rotulo, bool PermiteVazio);
// Checks a start/end pair of date edits; DataAtiva ("Ini" or "Fim") names the edit being left. Equal
// dates pass whatever Igual says.
bool ValidaDataIniFim(QLineEdit *EditIni, QLineEdit *EditFim, const QString &RotuloIni, const QString &RotuloFim,
                      const QString &DataAtiva, bool Igual);

// The computer name, at most 15 characters.
QString NomeComputador();

// Currency conversion with the date as a date-time or the value as Currency.
double ConverteMoeda(const QString &MoedaOrigem, const QString &MoedaDestino, Rtl::TDateTime Data, double Valor);
double ConverteMoeda(const QString &MoedaOrigem, const QString &MoedaDestino, Rtl::TDateTime Data, Rtl::Currency Valor);

// ---- taxpayer numbers and state registrations ----

// A valid CNPJ when TipoPessoa is "J", else a valid CPF; the digits are read from the text as passed.
bool ValidaCPFCNPJ(const QString &Numero, const QString &TipoPessoa);
// Check digit of a CNPJ base by the CNPJ rule (digits, and the letters A-Z of an alphanumeric CNPJ);
// Rtl::EConvertError on any other character.
QString DigitoCNPJ(const QString &Texto);

// One check per state, taking the registration as digits only (any other character refuses it, except
// behind the ten characters of the SP rural form).
bool ValidaIEAC(const QString &IE);
bool ValidaIEAL(const QString &IE);
bool ValidaIEAP(const QString &IE);
bool ValidaIEAM(const QString &IE);
bool ValidaIEBA(const QString &IE);
bool ValidaIEBA8(const QString &IE);
bool ValidaIEBA9(const QString &IE);
bool ValidaIECE(const QString &IE);
bool ValidaIEDF(const QString &IE);
bool ValidaIEES(const QString &IE);
bool ValidaIEGO(const QString &IE);
bool ValidaIEMA(const QString &IE);
bool ValidaIEMG(const QString &IE);
bool ValidaIEMT(const QString &IE);
bool ValidaIEMS(const QString &IE);
// Accepts the prefixes 15 and 75.
bool ValidaIEPA(const QString &IE);
bool ValidaIEPB(const QString &IE);
bool ValidaIEPR(const QString &IE);
bool ValidaIEPE(const QString &IE);
bool ValidaIEPI(const QString &IE);
bool ValidaIERJ(const QString &IE);
bool ValidaIERN(const QString &IE);
bool ValidaIERS(const QString &IE);
bool ValidaIERO(const QString &IE);
bool ValidaIERR(const QString &IE);
bool ValidaIESC(const QString &IE);
bool ValidaIESP(const QString &IE);
bool ValidaIESE(const QString &IE);
bool ValidaIETO(const QString &IE);
// 10, 11, 15 or 20 to 29.
bool PrefixoIEGO(const QString &Prefixo);

using TValidadorIE = bool (*)(const QString &);
// The state checks in the order AC, AL, AP, AM, BA, CE, DF, ES, GO, MA, MG, MT, MS, PA, PB, PR, PE, PI, RJ,
// RN, RS, RO, RR, SC, SP, SE, TO.
inline constexpr TValidadorIE ValidadoresIE[27] = {
    ValidaIEAC, ValidaIEAL, ValidaIEAP, ValidaIEAM, ValidaIEBA, ValidaIECE, ValidaIEDF, ValidaIEES, ValidaIEGO,
    ValidaIEMA, ValidaIEMG, ValidaIEMT, ValidaIEMS, ValidaIEPA, ValidaIEPB, ValidaIEPR, ValidaIEPE, ValidaIEPI,
    ValidaIERJ, ValidaIERN, ValidaIERS, ValidaIERO, ValidaIERR, ValidaIESC, ValidaIESP, ValidaIESE, ValidaIETO,
};

} // namespace funcoes
