#pragma once
// Access levels: the level type and the session's list of levels per form or routine name.
#include <QString>
#include <memory>
#include <vector>

namespace UNivelAcesso {

// Stored as the integers 0 to 3 or their digits.
enum TTpNivelAcesso { tnNenhum = 0, tnConsulta = 1, tnIncAlt = 2, tnTotal = 3 };

class TNivelAcesso {
public:
    TNivelAcesso() = default;
    TNivelAcesso(const QString &pForm, TTpNivelAcesso pNivel) : FForm(pForm), FNivel(pNivel) {}

    const QString &Form() const { return FForm; }
    void setForm(const QString &value) { FForm = value; }
    TTpNivelAcesso Nivel() const { return FNivel; }
    void setNivel(TTpNivelAcesso value) { FNivel = value; }

private:
    QString FForm;
    TTpNivelAcesso FNivel = tnNenhum;
};

using PNivelAcesso = std::shared_ptr<TNivelAcesso>;

class TColNivelAcesso {
public:
    int Count() const { return static_cast<int>(FItens.size()); }
    // Raises for an index out of range.
    PNivelAcesso Retorna(int pIndex) const;
    // The entry of that form (letters a to z compared in upper case); when there is none, a new entry
    // with level tnNenhum that is not in the list.
    PNivelAcesso Retorna(const QString &pForm) const;
    void Adiciona(const PNivelAcesso &pNivel);
    // Takes the entry out of the list; nothing when it is not there.
    void Exclui(const PNivelAcesso &pNivel);

private:
    std::vector<PNivelAcesso> FItens;
};

} // namespace UNivelAcesso
