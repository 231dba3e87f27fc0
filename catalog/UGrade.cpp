#include "catalog/UGrade.h"

namespace UGrade {

RTL_PUBLISHED(TGrade, Codgrade, Descricao, Codgrupo, Codsubgrupo, Descgradecompleta, Version, Cod_grade_java,
              Idgradeecom)
RTL_PUBLISHED(TColGrade)
RTL_PUBLISHED(TSubgrade, Codsubgrade, Descsubgrade, Tipodivisao, Descsubgradecompleta, Idsubgradeecom)
RTL_PUBLISHED(TColSubgrade)

} // namespace UGrade
