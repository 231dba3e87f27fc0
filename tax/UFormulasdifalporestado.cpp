#include "tax/UFormulasdifalporestado.h"

namespace UFormulasdifalporestado {

RTL_PUBLISHED(TFormulasdifalporestado, Uforigem, Ufdestino, Formulaclicontrib, Formulaclinaocontrib,
              BCICMSContribDentro, BCDifalContribDentro, BCICMSNaoContribDentro, BCDifalNaoContribDentro)
RTL_PUBLISHED(TColFormulasdifalporestado)

} // namespace UFormulasdifalporestado
