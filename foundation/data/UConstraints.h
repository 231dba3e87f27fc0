#pragma once
// A table constraint read from the database: its kind, index name and columns in key order.
#include "foundation/data/UTipoConstraint.h"
#include "platform/rtl/Classes.h"
#include <QString>
#include <QStringList>

namespace UConstraints {

class TConstraint {
public:
    explicit TConstraint(UTipoConstraint::TpConstraint pTipo = UTipoConstraint::TpConstraint::tpNenhum);

    UTipoConstraint::TpConstraint Tipo() const { return vTipo; }
    void setTipo(UTipoConstraint::TpConstraint value) { vTipo = value; }
    QString Nome() const { return vNome; }
    void setNome(const QString &value) { vNome = value; }
    Rtl::TStringList &CamposLista() { return vCampos; }
    const Rtl::TStringList &CamposLista() const { return vCampos; }
    // The columns joined by ","; a name with a blank or a comma goes in double quotes.
    QString Campos() const { return vCampos.CommaText(); }

    // Upper-cased; each column once.
    void AdicionaCampo(const QString &pString);
    void RemoveCampo(const QString &pString);

private:
    UTipoConstraint::TpConstraint vTipo;
    QString vNome;
    Rtl::TStringList vCampos;
};

} // namespace UConstraints
