#pragma once
// The tax-profile records: a profile (PERFILIMPOSTO) with its companies, operation natures, product links,
// taxations and per-state ICMS rules, and their lists. A profile read by the resolution carries the
// operation, taxation and rules chosen for one item; the complete read fills the three collections.
// Every property also reads and writes as RetornaName()/DefineName(). New records hold zeros, empty texts
// and false.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UProduto {
class TProduto;
}

namespace UPerfilimposto {

class TPerfilimposto_filial : public Rtl::TPersistent {
    RTL_CLASS(TPerfilimposto_filial, Rtl::TPersistent)
public:
    PARAM_PROPERTY(int, Id)
    PARAM_PROPERTY(int, Id_perfilimposto)
    PARAM_PROPERTY(QString, Codempresa)
};

class TColPerfilimposto_filial : public Rtl::TObjectList<TPerfilimposto_filial> {
    RTL_CLASS(TColPerfilimposto_filial, Rtl::TObjectList<TPerfilimposto_filial>)
public:
    const std::shared_ptr<TPerfilimposto_filial> &Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TPerfilimposto_filial> pItem) { Add(std::move(pItem)); }
};

class TPerfilimposto_operacao : public Rtl::TPersistent {
    RTL_CLASS(TPerfilimposto_operacao, Rtl::TPersistent)
public:
    PARAM_PROPERTY(int, Id)
    PARAM_PROPERTY(int, Id_perfilimposto)
    PARAM_PROPERTY(QString, Codoper)
    PARAM_PROPERTY(QString, Cst)
    PARAM_PROPERTY(QString, Csosn)
    PARAM_PROPERTY(QString, Cfop)
};

class TColPerfilimposto_operacao : public Rtl::TObjectList<TPerfilimposto_operacao> {
    RTL_CLASS(TColPerfilimposto_operacao, Rtl::TObjectList<TPerfilimposto_operacao>)
public:
    const std::shared_ptr<TPerfilimposto_operacao> &Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TPerfilimposto_operacao> pItem) { Add(std::move(pItem)); }
};

// One per-state ICMS rule of a taxation.
class TPerfilimposto_tributacao_uf : public Rtl::TPersistent {
    RTL_CLASS(TPerfilimposto_tributacao_uf, Rtl::TPersistent)
public:
    PARAM_PROPERTY(int, Id)
    PARAM_PROPERTY(int, Id_perfilimposto)
    PARAM_PROPERTY(int, Id_perfilimposto_tributacao)
    PARAM_PROPERTY(QString, Uf)
    PARAM_PROPERTY(QString, CST)
    PARAM_PROPERTY(QString, CSOSN)
    PARAM_PROPERTY(QString, CFOP)
    PARAM_PROPERTY(double, Aliqicms)
    PARAM_PROPERTY(double, Baseicms)
    PARAM_PROPERTY(double, Aliqicmsst)
    PARAM_PROPERTY(double, Baseicmsst)
    PARAM_PROPERTY(double, Mvaicmsst)
    PARAM_PROPERTY(double, Aliqfcp)
    PARAM_PROPERTY(double, Aliqfcpst)
    PARAM_PROPERTY(int, MotivoDesoneracao)
};

class TColPerfilimposto_tributacao_uf : public Rtl::TObjectList<TPerfilimposto_tributacao_uf> {
    RTL_CLASS(TColPerfilimposto_tributacao_uf, Rtl::TObjectList<TPerfilimposto_tributacao_uf>)
public:
    const std::shared_ptr<TPerfilimposto_tributacao_uf> &Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TPerfilimposto_tributacao_uf> pItem) { Add(std::move(pItem)); }
};

// A taxation: the default one (Padrao, no class and no segment) or one for a fiscal class and/or a market
// segment. The published properties are the columns of PERFILIMPOSTO_TRIBUTACAO; the `...Entrada` set
// applies to entries.
class TPerfilimposto_tributacao : public Rtl::TPersistent {
    RTL_CLASS(TPerfilimposto_tributacao, Rtl::TPersistent)
public:
    PARAM_PROPERTY(int, Id)
    PARAM_PROPERTY(int, Id_perfilimposto)
    PARAM_PROPERTY(QString, CodClassificacaoFiscal)
    PARAM_PROPERTY(QString, CodSegmento)
    PARAM_PROPERTY(bool, Padrao)
    PARAM_PROPERTY(bool, BloquearAlteracaoEmissaoNF)
    PARAM_PROPERTY(double, Aliqipi)
    PARAM_PROPERTY(QString, Cstipi)
    PARAM_PROPERTY(int, Stpis)
    PARAM_PROPERTY(QString, Cstpis)
    PARAM_PROPERTY(double, Aliqpis)
    PARAM_PROPERTY(int, Stcofins)
    PARAM_PROPERTY(QString, Cstcofins)
    PARAM_PROPERTY(double, Aliqcofins)
    PARAM_PROPERTY(int, StpisEntrada)
    PARAM_PROPERTY(QString, CstpisEntrada)
    PARAM_PROPERTY(double, AliqpisEntrada)
    PARAM_PROPERTY(int, StcofinsEntrada)
    PARAM_PROPERTY(QString, CstcofinsEntrada)
    PARAM_PROPERTY(double, AliqcofinsEntrada)
    PARAM_PROPERTY(bool, AlteraValorTagICMSUFDest)

    // Not a column: the taxation's rules, null until read.
    std::shared_ptr<TColPerfilimposto_tributacao_uf> ListaTributacaoUF;
};

class TColPerfilimposto_tributacao : public Rtl::TObjectList<TPerfilimposto_tributacao> {
    RTL_CLASS(TColPerfilimposto_tributacao, Rtl::TObjectList<TPerfilimposto_tributacao>)
public:
    const std::shared_ptr<TPerfilimposto_tributacao> &Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TPerfilimposto_tributacao> pItem) { Add(std::move(pItem)); }
};

// A product linked to a profile.
class TPerfilimposto_itens : public Rtl::TPersistent {
    RTL_CLASS(TPerfilimposto_itens, Rtl::TPersistent)
public:
    PARAM_PROPERTY(int, Id)
    PARAM_PROPERTY(int, Id_perfilimposto)
    PARAM_PROPERTY(QString, Codprod)

    // The linked product, read only when the list read is asked to (null otherwise, or when it does not exist).
    std::shared_ptr<UProduto::TProduto> Produto;
    // Created empty with the link; no reader fills them.
    std::shared_ptr<TPerfilimposto_tributacao> PerfilImpostoTributacao = std::make_shared<TPerfilimposto_tributacao>();
    std::shared_ptr<TPerfilimposto_tributacao_uf> PerfilImpostoTributacaoUF =
        std::make_shared<TPerfilimposto_tributacao_uf>();
};

class TColPerfilimposto_itens : public Rtl::TObjectList<TPerfilimposto_itens> {
    RTL_CLASS(TColPerfilimposto_itens, Rtl::TObjectList<TPerfilimposto_itens>)
public:
    const std::shared_ptr<TPerfilimposto_itens> &Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TPerfilimposto_itens> pItem) { Add(std::move(pItem)); }
};

// A tax profile. A new one holds three empty collections, an empty operation, an empty taxation and an
// empty rule list; readers replace them (a null collection: the read found no row).
class TPerfilimposto : public Rtl::TPersistent {
    RTL_CLASS(TPerfilimposto, Rtl::TPersistent)
public:
    PARAM_PROPERTY(int, Id)
    PARAM_PROPERTY(bool, Ativo)
    PARAM_PROPERTY(QString, Descricao)
    int GetId() const { return FId; }

    std::shared_ptr<TColPerfilimposto_filial> ColFiliais = std::make_shared<TColPerfilimposto_filial>();
    std::shared_ptr<TColPerfilimposto_operacao> ColOperacoes = std::make_shared<TColPerfilimposto_operacao>();
    std::shared_ptr<TColPerfilimposto_tributacao> ColTributacoes = std::make_shared<TColPerfilimposto_tributacao>();
    // What the resolution chose for one item.
    std::shared_ptr<TPerfilimposto_operacao> Operacao = std::make_shared<TPerfilimposto_operacao>();
    std::shared_ptr<TPerfilimposto_tributacao> Tributacao = std::make_shared<TPerfilimposto_tributacao>();
    std::shared_ptr<TColPerfilimposto_tributacao_uf> TributacaoUF = std::make_shared<TColPerfilimposto_tributacao_uf>();
};

class TColPerfilimposto : public Rtl::TObjectList<TPerfilimposto> {
    RTL_CLASS(TColPerfilimposto, Rtl::TObjectList<TPerfilimposto>)
public:
    const std::shared_ptr<TPerfilimposto> &Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TPerfilimposto> pItem) { Add(std::move(pItem)); }
};

} // namespace UPerfilimposto
