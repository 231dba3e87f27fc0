#pragma once
// Brazilian taxpayer numbers: CPF, CNPJ and the state registration (inscrição estadual) of each state.
#include <QString>

namespace UValidacoes {

class TValidacoes {
public:
    TValidacoes() = delete;

    // A valid CNPJ when pTipoPessoa is "J", else a valid CPF. The digits are read from the text as
    // passed, so a number written with punctuation is refused. Never raises.
    static bool ValidaCPFCNPJ(const QString &PCgcCpf, const QString &pTipoPessoa);

    // ".", "-", "/" and "," are ignored; "ISENTO" is valid, an empty registration is not, and a state
    // code without a rule of its own accepts anything. Never raises.
    static bool ValidaInscEst(const QString &IE, const QString &UF);
};

} // namespace UValidacoes
