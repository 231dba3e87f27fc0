#include "parameters/UParaint.h"

namespace UParaint {

RTL_PUBLISHED(TParaint, Impestent, Expestent, Impestsai, Expestsai, Imporc, Exporc, Imprec, Exprec, Imppag, Exppag,
              Impban, Expban, Impcxa, Expcxa, Impcontaspagar, Integranfsaida, Imppdvnaofiscal, Impentradas_saidas,
              Impreceber, Impcontasreceber, Impcaixa, Exportanfentrada, Intentsaibanco, Expocprods)
RTL_PUBLISHED(TColParaint)

} // namespace UParaint
