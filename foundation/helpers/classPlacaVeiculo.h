#pragma once
// Brazilian vehicle plates: the old pattern (three letters, four digits) and the Mercosul one (a letter
// among the last four), as typed for a sale's delivery. The check shows its own messages.
#include <QString>

namespace classPlacaVeiculo {

class TValidaPlacaVeiculo {
public:
    explicit TValidaPlacaVeiculo(const QString &pMascaraPadrao) : vMascaraPadrao(pMascaraPadrao) {}

    // An empty plate is accepted. Otherwise 7 characters, three letters first, and either four digits or
    // (Mercosul) fewer with a digit last; a refused plate is explained in an information box. An unexpected
    // failure raises "Erro ao realizar a validação da Placa do Veículo." and its reason.
    bool FValidaPlaca(const QString &vPlaca);
    // "ABC1234" -> "ABC-1234": the first three characters, "-", the rest, trimmed.
    QString RetornaPlacaModeloAntigo(const QString &pPlaca) const;

private:
    QString vMascaraPadrao; // kept as given; no check reads it
};

} // namespace classPlacaVeiculo
