#include "parameters/UParaDivEmp.h"

namespace UParaDivEmp {

RTL_PUBLISHED(TParaDivEmp, Id_CodEmpresa, Id_Descricao, Tipo, CampoString, CampoChar, CampoDate, CampoInteger,
              CampoFloat, CampoBlob, Legenda, Utiliza_Painel_Regras)
RTL_PUBLISHED(TColParaDivEmp)

QString Id_CodEmpresa(const TParaDivEmp *p)
{
    return p ? p->Id_CodEmpresa() : QString();
}
QString Id_Descricao(const TParaDivEmp *p)
{
    return p ? p->Id_Descricao() : QString();
}
QString Tipo(const TParaDivEmp *p)
{
    return p ? p->Tipo() : QString();
}
QString CampoString(const TParaDivEmp *p)
{
    return p ? p->CampoString() : QString();
}
QString CampoChar(const TParaDivEmp *p)
{
    return p ? p->CampoChar() : QString();
}
Rtl::TDateTime CampoDate(const TParaDivEmp *p)
{
    return p ? p->CampoDate() : Rtl::TDateTime();
}
int CampoInteger(const TParaDivEmp *p)
{
    return p ? p->CampoInteger() : 0;
}
double CampoFloat(const TParaDivEmp *p)
{
    return p ? p->CampoFloat() : 0.0;
}
QString CampoBlob(const TParaDivEmp *p)
{
    return p ? p->CampoBlob() : QString();
}
QString Legenda(const TParaDivEmp *p)
{
    return p ? p->Legenda() : QString();
}
int Utiliza_Painel_Regras(const TParaDivEmp *p)
{
    return p ? p->Utiliza_Painel_Regras() : 0;
}

} // namespace UParaDivEmp
