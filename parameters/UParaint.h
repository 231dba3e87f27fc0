#pragma once
// The integration switches of the installation: the one row of PARAINT, every column a text kept as stored.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParaint {

// Every property also reads and writes as RetornaName()/DefineName().
class TParaint : public Rtl::TPersistent {
    RTL_CLASS(TParaint, Rtl::TPersistent)
public:
    // Texts empty, numbers and dates 0, booleans false.
    TParaint() = default;

    PARAM_PROPERTY(QString, Impestent)
    PARAM_PROPERTY(QString, Expestent)
    PARAM_PROPERTY(QString, Impestsai)
    PARAM_PROPERTY(QString, Expestsai)
    PARAM_PROPERTY(QString, Imporc)
    PARAM_PROPERTY(QString, Exporc)
    PARAM_PROPERTY(QString, Imprec)
    PARAM_PROPERTY(QString, Exprec)
    PARAM_PROPERTY(QString, Imppag)
    PARAM_PROPERTY(QString, Exppag)
    PARAM_PROPERTY(QString, Impban)
    PARAM_PROPERTY(QString, Expban)
    PARAM_PROPERTY(QString, Impcxa)
    PARAM_PROPERTY(QString, Expcxa)
    PARAM_PROPERTY(QString, Impcontaspagar)
    PARAM_PROPERTY(QString, Integranfsaida)
    PARAM_PROPERTY(QString, Imppdvnaofiscal)
    PARAM_PROPERTY(QString, Impentradas_saidas)
    PARAM_PROPERTY(QString, Impreceber)
    PARAM_PROPERTY(QString, Impcontasreceber)
    PARAM_PROPERTY(QString, Impcaixa)
    PARAM_PROPERTY(QString, Exportanfentrada)
    PARAM_PROPERTY(QString, Intentsaibanco)
    PARAM_PROPERTY(QString, Expocprods)
};

// Does not own its records beyond the shared references it holds.
class TColParaint : public Rtl::TObjectList<TParaint> {
    RTL_CLASS(TColParaint, Rtl::TObjectList<TParaint>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParaint> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TParaint> pObj) { Add(std::move(pObj)); }
};

} // namespace UParaint
