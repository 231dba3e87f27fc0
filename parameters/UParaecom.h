#pragma once
// The online-shop integration parameters: one row of PARAECOM per company of the shop's sales
// (CODEMPRESAECOM), and its list.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParaecom {

class TParaecom : public Rtl::TPersistent {
    RTL_CLASS(TParaecom, Rtl::TPersistent)
public:
    // Every text empty, every number 0.
    RTL_PROPERTY(QString, Prodpaifilho)
    RTL_PROPERTY(QString, Utilizaecom)
    RTL_PROPERTY(QString, Filialsincronizacao)
    RTL_PROPERTY(QString, Codoperdentroestado)
    RTL_PROPERTY(QString, Codoperforaestado)
    RTL_PROPERTY(QString, Caminhoravepedido)
    RTL_PROPERTY(QString, Grupoprodnsincronizar)
    RTL_PROPERTY(QString, Codparaecom)
    RTL_PROPERTY(int, Minutoscadastro)
    RTL_PROPERTY(int, Minutosmov)
    RTL_PROPERTY(int, Qtderegistros)
    RTL_PROPERTY(int, Qtdemantidos)
    RTL_PROPERTY(int, Ativasincronizacao)
    RTL_PROPERTY(QString, Codempresaecom)
    RTL_PROPERTY(QString, Codvendendecom)
    RTL_PROPERTY(QString, Codtransportadoracorreios)
    RTL_PROPERTY(int, Qtdediasentrega)
    RTL_PROPERTY(QString, Codbanco)
    RTL_PROPERTY(QString, Conta)
    RTL_PROPERTY(QString, Agencia)
    RTL_PROPERTY(QString, Codprazo)
    RTL_PROPERTY(QString, Codtvenda)
    RTL_PROPERTY(QString, Diretorioimagens)
    RTL_PROPERTY(QString, Usuario)
    RTL_PROPERTY(int, Quantidademinimaestoque)
    RTL_PROPERTY(QString, Dimensaoum)
    RTL_PROPERTY(QString, Dimensaodois)
    RTL_PROPERTY(int, Vendeprodutosemestoquepromocao)
    RTL_PROPERTY(int, Tipointegracao)
    RTL_PROPERTY(QString, Verificasku)
    RTL_PROPERTY(QString, Camposku)
    RTL_PROPERTY(int, Enviadows)
    RTL_PROPERTY(QString, Codcarteira)
    RTL_PROPERTY(QString, ContaCaixa)
};

// Does not own its records beyond the shared references it holds.
class TColParaecom : public Rtl::TObjectList<TParaecom> {
    RTL_CLASS(TColParaecom, Rtl::TObjectList<TParaecom>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParaecom> Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TParaecom> pObjParaecom) { Add(std::move(pObjParaecom)); }
};

} // namespace UParaecom
