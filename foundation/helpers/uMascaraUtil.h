#pragma once
// Display masks of postal codes, CPF, CNPJ and telephone numbers for the PDV's screens. Each falls back to
// the digits (or the trimmed text) when its pattern does not match; none raises.
#include <QString>

namespace uMascaraUtil {

class TMascaraUtil {
public:
    TMascaraUtil() = delete;

    // Every digit of the trimmed text, in order; empty when there is none.
    static QString retornaApenasNumeros(const QString &pConteudo);
    // 99999-999 from the first 8 digits; the digits when they do not form a CEP.
    static QString aplicaMascaraCEP(const QString &pCEP);
    static QString aplicaMascaraCPF(const QString &pCPF);
    static QString aplicaMascaraCNPJ(const QString &pCNPJ);
    // The CNPJ form when the text has more than 11 digits, else the CPF form.
    static QString aplicaMascaraCNPJouCPF(const QString &pConteudo);
    // NNNN-NNNN, NNNNN-NNNN or (AA)NNNNN-NNNN; 0800/0500/0300 numbers stay digits; digits that are no
    // telephone number give an empty text.
    static QString aplicaMascaraTelefone(const QString &pTelefone);
};

} // namespace uMascaraUtil
