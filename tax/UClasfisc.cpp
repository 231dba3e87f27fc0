#include "tax/UClasfisc.h"

namespace UClasfisc {

RTL_PUBLISHED(TClasfisc, Codclasfis, Codnbm, Aliqipi, Pisconfretido, Codigoncm, Codnatreceita, Idclasfiscjava, Version,
              Coddctf_pis, Coddctf_cofins, IdNatReceita)
RTL_PUBLISHED(TColClasfisc)

} // namespace UClasfisc
