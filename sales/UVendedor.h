#pragma once
// A seller of VENDEND with its company, the light seller record of the pickers, and their lists.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UFiliais {
class TFiliais;
}

namespace UVendedor {

class TVendedor : public Rtl::TPersistent {
    RTL_CLASS(TVendedor, Rtl::TPersistent)
public:
    TVendedor();
    explicit TVendedor(Rtl::TBlank) {}
    ~TVendedor() override;

    RTL_PROPERTY(QString, Codvendedor)
    RTL_PROPERTY(QString, Nome)
    RTL_PROPERTY(QString, Endereco)
    RTL_PROPERTY(QString, Bairro)
    RTL_PROPERTY(QString, Codcidade)
    RTL_PROPERTY(QString, Estado)
    RTL_PROPERTY(QString, Cep)
    RTL_PROPERTY(QString, Telefone)
    RTL_PROPERTY(double, Comissao)
    RTL_PROPERTY(QString, Email)
    RTL_PROPERTY(QString, Codpraca)
    RTL_PROPERTY(QString, Ativo)
    RTL_PROPERTY(QString, Codrota)
    RTL_PROPERTY(QString, Codrota2)
    RTL_PROPERTY(QString, Codrota3)
    RTL_PROPERTY(QString, Codrota4)
    RTL_PROPERTY(QString, Codrota5)
    RTL_PROPERTY(QString, Codrota6)
    RTL_PROPERTY(QString, Codrota7)
    RTL_PROPERTY(QString, Codrota8)
    RTL_PROPERTY(QString, Codrota9)
    RTL_PROPERTY(QString, Codrota10)
    RTL_PROPERTY(QString, Tipovendedor)
    RTL_PROPERTY(Rtl::TDateTime, Dataultimavisita)
    RTL_PROPERTY(QString, Horaini)
    RTL_PROPERTY(QString, Horafim)
    RTL_PROPERTY(QString, Cgccpf)
    RTL_PROPERTY(QString, Inscest)
    RTL_PROPERTY(QString, Rg)
    RTL_PROPERTY(QString, Mudaprecopdv)
    RTL_PROPERTY(Rtl::TDateTime, Ultimavisitamarcada)
    RTL_PROPERTY(QString, Senhatransf)
    RTL_PROPERTY(QString, Codsupervisor)
    RTL_PROPERTY(QString, CodEmpresa)
    RTL_PROPERTY(QString, Codfornec)
    RTL_PROPERTY(int, Precovendedor)
    RTL_PROPERTY(QString, Codbarrasvend)
    RTL_PROPERTY(QString, Senhafarmpop)
    RTL_PROPERTY(Rtl::TDateTime, Version)
    RTL_PROPERTY(QString, Cod_vendedor_java)
    RTL_PROPERTY(QString, Codfid)
    RTL_PROPERTY(double, Valordescontomanga)
    RTL_PROPERTY(int, CodVendedorResponsavel)
    RTL_PROPERTY(int, LinksForcaVendaPrepostos)

    // The company of CodEmpresa (not a column); a new seller holds an empty one.
    const std::shared_ptr<UFiliais::TFiliais> &Filial() const { return FFilial; }
    void setFilial(std::shared_ptr<UFiliais::TFiliais> pFilial) { FFilial = std::move(pFilial); }

private:
    std::shared_ptr<UFiliais::TFiliais> FFilial;
};

class TVendedorSimples : public Rtl::TPersistent {
    RTL_CLASS(TVendedorSimples, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, CodVendedor)
    RTL_PROPERTY(QString, CodEmpresa)
    RTL_PROPERTY(QString, Nome)
    RTL_PROPERTY(double, Comissao)
    RTL_PROPERTY(QString, Ativo)
    RTL_PROPERTY(double, Valordescontomanga)
};

// Sellers in reading order; items are shared with whoever else holds them.
class TColVendend : public Rtl::TObjectList<TVendedor> {
    RTL_CLASS(TColVendend, Rtl::TObjectList<TVendedor>)
public:
    const std::shared_ptr<TVendedor> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TVendedor> pVendend) { Add(std::move(pVendend)); }
};

class TColVendendSimples : public Rtl::TObjectList<TVendedorSimples> {
    RTL_CLASS(TColVendendSimples, Rtl::TObjectList<TVendedorSimples>)
public:
    const std::shared_ptr<TVendedorSimples> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TVendedorSimples> pVendend) { Add(std::move(pVendend)); }
};

} // namespace UVendedor
