#pragma once
// How the checkout of a company talks to its weighing scale: a row of CONFIGBALANCA, and the list of
// such records. Brand, parity and flow control are stored as their members' texts.
#include "parameters/UEnumerations.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UConfigBalanca {

class TConfigBalanca : public Rtl::TPersistent {
    RTL_CLASS(TConfigBalanca, Rtl::TPersistent)
public:
    // A new record: brand Outras, no parity, no flow control, 5 data bits at 110 bits per second, one
    // stop bit, 2 digits and 2 decimals.
    TConfigBalanca() = default;
    // Blank instance for generic code (a row read): everything zero, empty, the first members.
    explicit TConfigBalanca(Rtl::TBlank)
        : FMarca(UEnumerations::Toledo), FBitsDeDados(0), FBitsPorSegundo(0), FBitsParada(0), FQuantidadeDigitos(0),
          FQuantidadeDecimais(0)
    {
    }

    RTL_PROPERTY(QString, CodEmpresa)
    RTL_PROPERTY(QString, Porta)
    RTL_PROPERTY(UEnumerations::TMarcaBalancaCheckout, Marca, UEnumerations::Outras)
    RTL_PROPERTY(UEnumerations::TParidadeBalanca, Paridade, UEnumerations::Nenhum)
    RTL_PROPERTY(UEnumerations::TControleFluxoBalanca, ControleFluxo, UEnumerations::Nenhum1)
    RTL_PROPERTY(int, BitsDeDados, 5)
    RTL_PROPERTY(int, BitsPorSegundo, 110)
    RTL_PROPERTY(double, BitsParada, 1.0)
    RTL_PROPERTY(int, PosicaoInicial)
    RTL_PROPERTY(int, QuantidadeDigitos, 2)
    RTL_PROPERTY(int, QuantidadeDecimais, 2)
    RTL_PROPERTY(bool, SolicitarConfirmacaoPesagem)
};

// Does not own its records beyond the shared references it holds.
class TColConfigBalanca : public Rtl::TObjectList<TConfigBalanca> {
    RTL_CLASS(TColConfigBalanca, Rtl::TObjectList<TConfigBalanca>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TConfigBalanca> Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TConfigBalanca> pObj) { Add(std::move(pObj)); }
};

} // namespace UConfigBalanca
