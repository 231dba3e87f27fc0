#pragma once
// What a product carries beyond PRODUTO (a row of PRODUTODETALHE, keyed by product), and the list of
// them. New records hold empty texts and zeros; lists share their records.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UProdutodetalhe {

class TProdutodetalhe : public Rtl::TPersistent {
    RTL_CLASS(TProdutodetalhe, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codprod)
    RTL_PROPERTY(QString, Controlereceituario)
    RTL_PROPERTY(QString, Codigoatividade)
    RTL_PROPERTY(QString, Codigolistaservico)
    RTL_PROPERTY(int, Codpromocao)
    RTL_PROPERTY(QString, Espelhomercserv)
    RTL_PROPERTY(QString, Importadoportoseguro)
    RTL_PROPERTY(double, Aliqpis)
    RTL_PROPERTY(QString, Pis_cst)
    RTL_PROPERTY(int, Pis_st)
    RTL_PROPERTY(double, Aliqcofins)
    RTL_PROPERTY(QString, Cofins_cst)
    RTL_PROPERTY(int, Cofins_st)
    RTL_PROPERTY(QString, Codcsosn)
    RTL_PROPERTY(double, Precomaxvenda)
    RTL_PROPERTY(int, Pontobonus)
    RTL_PROPERTY(QString, Reduzbcicmsfrete)
    RTL_PROPERTY(QString, Pisent_cst)
    RTL_PROPERTY(QString, Cofinsent_cst)
    RTL_PROPERTY(int, Pisent_st)
    RTL_PROPERTY(int, Cofinsent_st)
    RTL_PROPERTY(double, Aliqpisent)
    RTL_PROPERTY(double, Aliqcofinsent)
    RTL_PROPERTY(QString, Tributacao)
    RTL_PROPERTY(QString, Codcfps)
    RTL_PROPERTY(QString, Codigonbs)
    RTL_PROPERTY(QString, Codcidade_usonfse)
    RTL_PROPERTY(double, Percbaseredst)
    RTL_PROPERTY(double, Percbaseredst1)
    RTL_PROPERTY(double, Percbaseredst2)
    RTL_PROPERTY(double, Percbaseredst3)
    RTL_PROPERTY(double, Percbaseredst4)
    RTL_PROPERTY(int, Incidempdobem)
    RTL_PROPERTY(int, TributacaoMonofasica)
    RTL_PROPERTY(double, VlrPautaFiscal)
};

class TColProdutodetalhe : public Rtl::TObjectList<TProdutodetalhe> {
    RTL_CLASS(TColProdutodetalhe, Rtl::TObjectList<TProdutodetalhe>)
public:
    const std::shared_ptr<TProdutodetalhe> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TProdutodetalhe> pObjProdutodetalhe) { Add(std::move(pObjProdutodetalhe)); }
};

} // namespace UProdutodetalhe
