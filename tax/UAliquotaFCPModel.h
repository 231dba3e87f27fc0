#pragma once
// The FCP (poverty fund) rate of a product in a state (ALIQFCPPORUF), and their list. Marcado is not a
// column: "S" marks a row that a save must write.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UAliquotaFCPModel {

class TAliquotaFCPModel : public Rtl::TPersistent {
    RTL_CLASS(TAliquotaFCPModel, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, CodProd)
    RTL_PROPERTY(QString, UF)
    RTL_PROPERTY(double, Aliquota)

    QString Marcado;
};

class TColAliquotaFCPModel : public Rtl::TObjectList<TAliquotaFCPModel> {
    RTL_CLASS(TColAliquotaFCPModel, Rtl::TObjectList<TAliquotaFCPModel>)
};

} // namespace UAliquotaFCPModel
