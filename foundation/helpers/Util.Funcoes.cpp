// The instance. The methods live in the partial files Util.Funcoes.<Subject>.cpp, by subject.
#include "foundation/helpers/Util.Funcoes.h"
#include "foundation/helpers/Util.Funcoes.Internos.h"

namespace Util::Funcoes {

TFuncoes::TFuncoes() : FEstado(std::make_unique<TEstado>())
{
}

TFuncoes::~TFuncoes() = default;

TFuncoes &TFuncoes::get()
{
    static TFuncoes instancia;
    return instancia;
}

} // namespace Util::Funcoes
