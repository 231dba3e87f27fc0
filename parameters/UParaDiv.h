#pragma once
// One installation parameter of the key/value table PARADIV, and its list.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParaDiv {

// Every property also reads and writes as RetornaName()/DefineName(). A new record has empty texts,
// zeros and the zero date, which is also what a lookup of a missing name gives.
class TParaDiv : public Rtl::TPersistent {
    RTL_CLASS(TParaDiv, Rtl::TPersistent)
public:
    // The name is kept with its letters a to z in upper case.
    RTL_PROPERTY_SETTER(QString, Id_descricao)
    QString RetornaId_descricao() const { return FId_descricao; }
    void DefineId_descricao(const QString &value) { setId_descricao(value); }

    PARAM_PROPERTY(QString, Tipo)
    PARAM_PROPERTY(QString, CampoString)
    PARAM_PROPERTY(QString, CampoChar)
    PARAM_PROPERTY(Rtl::TDateTime, CampoDate)
    PARAM_PROPERTY(int, CampoInteger)
    PARAM_PROPERTY(double, CampoFloat)
    PARAM_PROPERTY(QString, CampoBlob)
};

// Does not own its records beyond the shared references it holds.
class TColParaDiv : public Rtl::TObjectList<TParaDiv> {
    RTL_CLASS(TColParaDiv, Rtl::TObjectList<TParaDiv>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParaDiv> Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TParaDiv> pParaDiv) { Add(std::move(pParaDiv)); }
};

} // namespace UParaDiv
