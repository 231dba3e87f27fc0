#pragma once
// Brazilian taxpayer numbers: CPF, CNPJ and the state registration (inscrição estadual) of each state.
#include <QString>

namespace UValidacoes {

class TValidacoes {
public:
    TValidacoes() = delete;

    // A valid CNPJ when pTipoPessoa is "J", else a valid CPF. The digits are read from the text as
    // passed, so a number written with punctuation is refused. A CNPJ may also be alphanumeric: 12
    // characters 0-9 or A-Z, then 2 check digits. Never raises.
    static bool ValidaCPFCNPJ(const QString &PCgcCpf, const QString &pTipoPessoa);

    // The modulo-11 check digit of a CNPJ base (weights 2 to 9 from the right, repeating), each character
    // 0-9 or A-Z weighing its code minus 48 (the alphanumeric CNPJ's rule, the same for digits); -1 when a
    // character is anything else or the base is empty.
    static int DigitoCNPJ(const QString &pBase);
    // 14 characters: 12 of 0-9 or A-Z and 2 digits, the check digits of the first 12 and 13; one
    // character repeated is refused.
    static bool ValidaCNPJ(const QString &pCNPJ);

    // ".", "-", "/" and "," are ignored; "ISENTO" is valid, an empty registration is not, and a state
    // code without a rule of its own accepts anything. Never raises.
    static bool ValidaInscEst(const QString &IE, const QString &UF);
};

} // namespace UValidacoes
