#include "parameters/UConfigBalanca.h"

namespace UConfigBalanca {

RTL_PUBLISHED(TConfigBalanca, CodEmpresa, Porta, Marca, Paridade, ControleFluxo, BitsDeDados, BitsPorSegundo,
              BitsParada, PosicaoInicial, QuantidadeDigitos, QuantidadeDecimais, SolicitarConfirmacaoPesagem)
RTL_PUBLISHED(TColConfigBalanca)

} // namespace UConfigBalanca
