#pragma once
// The product-exchange parameters of the installation: the one row of PARAMTROCAS, and its list.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParamtrocas {

class TParamtrocas : public Rtl::TPersistent {
    RTL_CLASS(TParamtrocas, Rtl::TPersistent)
public:
    // Texts empty, numbers 0, booleans false; ConsideraAcrescimo true.
    TParamtrocas();
    // Blank instance for generic code: every field zero, empty or false.
    explicit TParamtrocas(Rtl::TBlank) {}

    RTL_PROPERTY(int, Permiteitemsemdoctoorigem)
    RTL_PROPERTY(QString, Codoperdoctoident)
    RTL_PROPERTY(QString, Codoperdoctonaoident)
    RTL_PROPERTY(int, QtdePadraoDiasConsulta)
    RTL_PROPERTY(int, QtdePadraoDocumentos)
    RTL_PROPERTY(int, Movimentacaodeestoque)
    RTL_PROPERTY(QString, UsuariosPermissaoSemDocOrig)
    RTL_PROPERTY(QString, UsuariosPermissaoPrecoPromo)
    RTL_PROPERTY(int, Trocaitemprecopromocional)
    RTL_PROPERTY(int, Emitecomprovantedetroca)
    RTL_PROPERTY(int, Alteracreditoitem)
    RTL_PROPERTY(QString, UsuariosPermissaoAltCredItem)
    RTL_PROPERTY(int, VisualizaPedidosFaturados)
    RTL_PROPERTY(bool, PermiteReimpressao)
    RTL_PROPERTY(bool, ConsideraAcrescimo)
    RTL_PROPERTY(int, Geracreditofinaltroca)
    RTL_PROPERTY(int, Alteradatadatroca)
    RTL_PROPERTY(int, AbaterFinanceiro)
    RTL_PROPERTY(QString, AbaterFinanceiroContaCxDev)
    RTL_PROPERTY(QString, AbaterFinanceiroContaCxExc)
    RTL_PROPERTY(QString, MascaraQuant)
    RTL_PROPERTY(QString, MascaraValor)
    RTL_PROPERTY(int, InformarVendedor)
};

// Does not own its records beyond the shared references it holds.
class TColParamtrocas : public Rtl::TObjectList<TParamtrocas> {
    RTL_CLASS(TColParamtrocas, Rtl::TObjectList<TParamtrocas>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParamtrocas> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TParamtrocas> pObjParamtrocas) { Add(std::move(pObjParamtrocas)); }
};

// Read through a record that may be null (no row): empty text, 0 or false then.
int Permiteitemsemdoctoorigem(const TParamtrocas *pParamtrocas);
QString Codoperdoctoident(const TParamtrocas *pParamtrocas);
QString Codoperdoctonaoident(const TParamtrocas *pParamtrocas);
int QtdePadraoDiasConsulta(const TParamtrocas *pParamtrocas);
int QtdePadraoDocumentos(const TParamtrocas *pParamtrocas);
int Movimentacaodeestoque(const TParamtrocas *pParamtrocas);
QString UsuariosPermissaoSemDocOrig(const TParamtrocas *pParamtrocas);
QString UsuariosPermissaoPrecoPromo(const TParamtrocas *pParamtrocas);
int Trocaitemprecopromocional(const TParamtrocas *pParamtrocas);
int Emitecomprovantedetroca(const TParamtrocas *pParamtrocas);
int Alteracreditoitem(const TParamtrocas *pParamtrocas);
QString UsuariosPermissaoAltCredItem(const TParamtrocas *pParamtrocas);
bool PermiteReimpressao(const TParamtrocas *pParamtrocas);
int VisualizaPedidosFaturados(const TParamtrocas *pParamtrocas);

} // namespace UParamtrocas
