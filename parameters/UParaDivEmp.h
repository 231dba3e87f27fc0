#pragma once
// One company parameter of the key/value table PARADIVEMP, and its list. Lookups of a missing parameter
// give no record; the free accessors below read such a null record as empty text or zero.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParaDivEmp {

// Every property also reads and writes as RetornaName()/DefineName(); values are stored unchanged.
class TParaDivEmp : public Rtl::TPersistent {
    RTL_CLASS(TParaDivEmp, Rtl::TPersistent)
public:
    PARAM_PROPERTY(QString, Id_CodEmpresa)
    PARAM_PROPERTY(QString, Id_Descricao)
    PARAM_PROPERTY(QString, Tipo)
    PARAM_PROPERTY(QString, CampoString)
    PARAM_PROPERTY(QString, CampoChar)
    PARAM_PROPERTY(Rtl::TDateTime, CampoDate)
    PARAM_PROPERTY(int, CampoInteger)
    PARAM_PROPERTY(double, CampoFloat)
    PARAM_PROPERTY(QString, CampoBlob)
    PARAM_PROPERTY(QString, Legenda)
    PARAM_PROPERTY(int, Utiliza_Painel_Regras)
};

// Null-safe reads: a null record gives empty text, 0 or the zero date.
QString Id_CodEmpresa(const TParaDivEmp *p);
QString Id_Descricao(const TParaDivEmp *p);
QString Tipo(const TParaDivEmp *p);
QString CampoString(const TParaDivEmp *p);
QString CampoChar(const TParaDivEmp *p);
Rtl::TDateTime CampoDate(const TParaDivEmp *p);
int CampoInteger(const TParaDivEmp *p);
double CampoFloat(const TParaDivEmp *p);
QString CampoBlob(const TParaDivEmp *p);
QString Legenda(const TParaDivEmp *p);
int Utiliza_Painel_Regras(const TParaDivEmp *p);

// Holds its records: they live as long as the list or another holder keeps them.
class TColParaDivEmp : public Rtl::TObjectList<TParaDivEmp> {
    RTL_CLASS(TColParaDivEmp, Rtl::TObjectList<TParaDivEmp>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParaDivEmp> Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TParaDivEmp> pParaDivEmp) { Add(std::move(pParaDivEmp)); }
};

} // namespace UParaDivEmp
