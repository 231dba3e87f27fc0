#pragma once
// The product search parameters of the installation: the one row of PARAPESQ, and its list. The
// one-character columns hold "S"/"N"; Chave1..Chave3 hold the lookup keys in the order the product
// lookup tries them ("Código Produto", "Referência", "Referência Fabricante").
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParapesq {

// Texts empty, integers 0.
class TParapesq : public Rtl::TPersistent {
    RTL_CLASS(TParapesq, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codprod)
    RTL_PROPERTY(QString, Descricao)
    RTL_PROPERTY(QString, Referencia)
    RTL_PROPERTY(QString, Referenciafabri)
    RTL_PROPERTY(QString, Embalagem)
    RTL_PROPERTY(QString, Unidade)
    RTL_PROPERTY(QString, Precovenda)
    RTL_PROPERTY(QString, Precocusto)
    RTL_PROPERTY(QString, Precoultentrada)
    RTL_PROPERTY(QString, Estoque)
    RTL_PROPERTY(QString, Estoquebloqueado)
    RTL_PROPERTY(QString, Estoquedisponivel)
    RTL_PROPERTY(QString, Principalfornec)
    RTL_PROPERTY(QString, Chave1)
    RTL_PROPERTY(QString, Chave2)
    RTL_PROPERTY(QString, Chave3)
    RTL_PROPERTY(QString, Descricao2)
    RTL_PROPERTY(QString, Descricao3)
    RTL_PROPERTY(QString, Gridrefrep)
    RTL_PROPERTY(QString, Padraoconsprod)
    RTL_PROPERTY(QString, Codlocal)
    RTL_PROPERTY(QString, Estoqueminimo)
    RTL_PROPERTY(QString, Estoquefiliais)
    RTL_PROPERTY(QString, Precodolar)
    RTL_PROPERTY(QString, Precovenda2)
    RTL_PROPERTY(QString, Precovenda3)
    RTL_PROPERTY(QString, Precovenda4)
    RTL_PROPERTY(QString, Precomedio)
    RTL_PROPERTY(QString, Mostraprecoultvenda)
    RTL_PROPERTY(int, Nummesesultvenda)
    RTL_PROPERTY(QString, Permitegerentevisualizarprecos)
    RTL_PROPERTY(int, ExibeProdBloqDesativado)
    RTL_PROPERTY(int, EstoqueTotalFiliais)
};

// Does not own its records beyond the shared references it holds.
class TColParapesq : public Rtl::TObjectList<TParapesq> {
    RTL_CLASS(TColParapesq, Rtl::TObjectList<TParapesq>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParapesq> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TParapesq> pObjParapesq) { Add(std::move(pObjParapesq)); }
};

} // namespace UParapesq
