#include "parameters/UModelorelatoriodav.h"

namespace UModelorelatoriodav {

RTL_PUBLISHED(TModelorelatoriodav, Codempresa, Nomemodelorelatorio)
RTL_PUBLISHED(TColModelorelatoriodav)

} // namespace UModelorelatoriodav
