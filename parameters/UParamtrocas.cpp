#include "parameters/UParamtrocas.h"

namespace UParamtrocas {

RTL_PUBLISHED(TParamtrocas, Permiteitemsemdoctoorigem, Codoperdoctoident, Codoperdoctonaoident, QtdePadraoDiasConsulta,
              QtdePadraoDocumentos, Movimentacaodeestoque, UsuariosPermissaoSemDocOrig, UsuariosPermissaoPrecoPromo,
              Trocaitemprecopromocional, Emitecomprovantedetroca, Alteracreditoitem, UsuariosPermissaoAltCredItem,
              VisualizaPedidosFaturados, PermiteReimpressao, ConsideraAcrescimo, Geracreditofinaltroca,
              Alteradatadatroca, AbaterFinanceiro, AbaterFinanceiroContaCxDev, AbaterFinanceiroContaCxExc, MascaraQuant,
              MascaraValor, InformarVendedor)
RTL_PUBLISHED(TColParamtrocas)

namespace {

template <class T> T SeNulo(const TParamtrocas *pParamtrocas, const T &(TParamtrocas::*pLeitura)() const)
{
    return pParamtrocas ? (pParamtrocas->*pLeitura)() : T();
}

} // namespace

TParamtrocas::TParamtrocas()
{
    FConsideraAcrescimo = true;
}

int Permiteitemsemdoctoorigem(const TParamtrocas *pParamtrocas)
{
    return SeNulo(pParamtrocas, &TParamtrocas::Permiteitemsemdoctoorigem);
}

QString Codoperdoctoident(const TParamtrocas *pParamtrocas)
{
    return SeNulo(pParamtrocas, &TParamtrocas::Codoperdoctoident);
}

QString Codoperdoctonaoident(const TParamtrocas *pParamtrocas)
{
    return SeNulo(pParamtrocas, &TParamtrocas::Codoperdoctonaoident);
}

int QtdePadraoDiasConsulta(const TParamtrocas *pParamtrocas)
{
    return SeNulo(pParamtrocas, &TParamtrocas::QtdePadraoDiasConsulta);
}

int QtdePadraoDocumentos(const TParamtrocas *pParamtrocas)
{
    return SeNulo(pParamtrocas, &TParamtrocas::QtdePadraoDocumentos);
}

int Movimentacaodeestoque(const TParamtrocas *pParamtrocas)
{
    return SeNulo(pParamtrocas, &TParamtrocas::Movimentacaodeestoque);
}

QString UsuariosPermissaoSemDocOrig(const TParamtrocas *pParamtrocas)
{
    return SeNulo(pParamtrocas, &TParamtrocas::UsuariosPermissaoSemDocOrig);
}

QString UsuariosPermissaoPrecoPromo(const TParamtrocas *pParamtrocas)
{
    return SeNulo(pParamtrocas, &TParamtrocas::UsuariosPermissaoPrecoPromo);
}

int Trocaitemprecopromocional(const TParamtrocas *pParamtrocas)
{
    return SeNulo(pParamtrocas, &TParamtrocas::Trocaitemprecopromocional);
}

int Emitecomprovantedetroca(const TParamtrocas *pParamtrocas)
{
    return SeNulo(pParamtrocas, &TParamtrocas::Emitecomprovantedetroca);
}

int Alteracreditoitem(const TParamtrocas *pParamtrocas)
{
    return SeNulo(pParamtrocas, &TParamtrocas::Alteracreditoitem);
}

QString UsuariosPermissaoAltCredItem(const TParamtrocas *pParamtrocas)
{
    return SeNulo(pParamtrocas, &TParamtrocas::UsuariosPermissaoAltCredItem);
}

bool PermiteReimpressao(const TParamtrocas *pParamtrocas)
{
    return SeNulo(pParamtrocas, &TParamtrocas::PermiteReimpressao);
}

int VisualizaPedidosFaturados(const TParamtrocas *pParamtrocas)
{
    return SeNulo(pParamtrocas, &TParamtrocas::VisualizaPedidosFaturados);
}

} // namespace UParamtrocas
