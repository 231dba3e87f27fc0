#pragma once
// A sale type of TIPOVENDA and the list of sale types. The telephone-plan properties are carried but
// not stored by the sale types' data access.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UTipovenda {

class TTipovenda : public Rtl::TPersistent {
    RTL_CLASS(TTipovenda, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codtvenda)
    RTL_PROPERTY(QString, Descricao)
    RTL_PROPERTY(int, Usarpreco)
    RTL_PROPERTY(double, Descperc)
    RTL_PROPERTY(double, Comissaovlr)
    RTL_PROPERTY(double, Subsidio)
    RTL_PROPERTY(double, Habilitacao)
    RTL_PROPERTY(double, Migracao)
    RTL_PROPERTY(QString, Vendaavista)
    RTL_PROPERTY(QString, Brinde)
    RTL_PROPERTY(double, Acrescimoperc)
    RTL_PROPERTY(QString, Tecnologia)
    RTL_PROPERTY(QString, Nomeplanoimpplanilha)
    RTL_PROPERTY(int, Nroacessos)
    RTL_PROPERTY(QString, Desativado)
    RTL_PROPERTY(int, Tipoplano)
    RTL_PROPERTY(QString, Planocombo)
    RTL_PROPERTY(QString, Planofixoembratel)
    RTL_PROPERTY(double, Perc_lucro_p1)
    RTL_PROPERTY(double, Perc_lucro_p2)
    RTL_PROPERTY(double, Perc_lucro_p3)
    RTL_PROPERTY(double, Perc_lucro_p4)
    RTL_PROPERTY(int, Ordem)
    RTL_PROPERTY(QString, Validaprazoconvenio)
    RTL_PROPERTY(QString, Validaprazofinanceira)
    RTL_PROPERTY(bool, UsaDescontoProgressivo)
    RTL_PROPERTY(int, MesesDescontoProgressivo)
    RTL_PROPERTY(int, IncidePrecoPromocional)
    RTL_PROPERTY(int, MostraDescontoAcrescimo)
    RTL_PROPERTY(int, Ativo)
    RTL_PROPERTY(int, Desconsidera_Preco_Promocional)
};

// Sale types in reading order; items are shared with whoever else holds them.
class TColTipovenda : public Rtl::TObjectList<TTipovenda> {
    RTL_CLASS(TColTipovenda, Rtl::TObjectList<TTipovenda>)
public:
    const std::shared_ptr<TTipovenda> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TTipovenda> pObjTipovenda) { Add(std::move(pObjTipovenda)); }
};

} // namespace UTipovenda
