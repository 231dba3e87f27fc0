#include "parameters/UPrazoscontraentrega.h"

namespace UPrazoscontraentrega {

RTL_PUBLISHED(TPrazoscontraentrega, Codempresa, Codprazo)
RTL_PUBLISHED(TColPrazoscontraentrega)

} // namespace UPrazoscontraentrega
