#pragma once
// A customer of CLIENTE with its complement (COMPCLIE), the cities and states of its addresses, and the
// lists of both. A new customer holds an empty complement, cities and states; one built blank by the
// generic data access holds none until its data access fills them from the code columns.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UCidades {
class TCidades;
}
namespace UEstados {
class TEstados;
}

namespace UCliente {

class TCompclie : public Rtl::TPersistent {
    RTL_CLASS(TCompclie, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codcliente)
    RTL_PROPERTY(QString, Refcomerciais)
    RTL_PROPERTY(QString, Refbancarias)
    RTL_PROPERTY(QString, Usuario)
    RTL_PROPERTY(Rtl::TDateTime, Data_lib)
    RTL_PROPERTY(QString, Endereconfe)
    RTL_PROPERTY(QString, Numeronfe)
    RTL_PROPERTY(QString, Complementonfe)
    RTL_PROPERTY(QString, Importadoportoseguro)
    RTL_PROPERTY(QString, Bairronfe)
    RTL_PROPERTY(QString, Estadonfe)
    RTL_PROPERTY(QString, Codcidadenfe)
    RTL_PROPERTY(QString, Cepnfe)

    // The city of Codcidadenfe; absent on a new complement.
    const std::shared_ptr<UCidades::TCidades> &CidadeNfe() const { return FCidadeNfe; }
    void setCidadeNfe(std::shared_ptr<UCidades::TCidades> p) { FCidadeNfe = std::move(p); }

private:
    std::shared_ptr<UCidades::TCidades> FCidadeNfe;
};

class TCliente : public Rtl::TPersistent {
    RTL_CLASS(TCliente, Rtl::TPersistent)
public:
    TCliente();
    // Every number 0 and no companion object: what a row's reading starts from.
    explicit TCliente(Rtl::TBlank);
    ~TCliente() override;

    RTL_PROPERTY(QString, Codcliente)
    RTL_PROPERTY(QString, Nome)
    RTL_PROPERTY(QString, Nomefantasia)
    RTL_PROPERTY(QString, Endereco)
    RTL_PROPERTY(QString, Bairro)
    RTL_PROPERTY(QString, Codcidade)
    RTL_PROPERTY(QString, Estado)
    RTL_PROPERTY(QString, Cep)
    RTL_PROPERTY(QString, Cgccpf)
    RTL_PROPERTY(QString, Inscest)
    RTL_PROPERTY(QString, Pessoa_fj)
    RTL_PROPERTY(QString, Contato)
    RTL_PROPERTY(QString, Fone)
    RTL_PROPERTY(QString, Fax)
    RTL_PROPERTY(QString, Codclascli)
    RTL_PROPERTY(QString, Codsegmento)
    RTL_PROPERTY(QString, Enderecocob)
    RTL_PROPERTY(QString, Bairrocob)
    RTL_PROPERTY(QString, Codcidadecob)
    RTL_PROPERTY(QString, Estadocob)
    RTL_PROPERTY(QString, Cepcob)
    RTL_PROPERTY(QString, Ctctbred)
    RTL_PROPERTY(QString, Nomesocio)
    RTL_PROPERTY(QString, Codtranspt)
    RTL_PROPERTY(QString, Codvendend1)
    RTL_PROPERTY(QString, Enderecoent)
    RTL_PROPERTY(QString, Bairroent)
    RTL_PROPERTY(QString, Codcidadeent)
    RTL_PROPERTY(QString, Estadoent)
    RTL_PROPERTY(QString, Cepent)
    RTL_PROPERTY(Rtl::TDateTime, Dt_cadastro)
    RTL_PROPERTY(Rtl::TDateTime, Dt_primvenda)
    RTL_PROPERTY(Rtl::TDateTime, Dt_ultvenda)
    RTL_PROPERTY(QString, Codprazo)
    RTL_PROPERTY(QString, Email)
    RTL_PROPERTY(QString, Campolivre1)
    RTL_PROPERTY(QString, Campolivre2)
    RTL_PROPERTY(QString, Campolivre3)
    RTL_PROPERTY(QString, Campolivre4)
    RTL_PROPERTY(QString, Homepage)
    RTL_PROPERTY(QString, Clibloqueado)
    RTL_PROPERTY(QString, Ativo)
    RTL_PROPERTY(Rtl::TDateTime, Dt_valcad)
    RTL_PROPERTY(double, Limitecredito)
    RTL_PROPERTY(Rtl::TDateTime, Dt_nascimento)
    RTL_PROPERTY(QString, Observacao)
    RTL_PROPERTY(QString, Codfornec)
    RTL_PROPERTY(Rtl::TDateTime, Data_ult_alteracao)
    RTL_PROPERTY(QString, Campolivre5)
    RTL_PROPERTY(QString, Campolivre6)
    RTL_PROPERTY(QString, Campolivre7)
    RTL_PROPERTY(QString, Campolivre8)
    RTL_PROPERTY(QString, Campolivre9)
    RTL_PROPERTY(QString, Campolivre10)
    RTL_PROPERTY(QString, Codrota)
    RTL_PROPERTY(QString, Tipocliente)
    RTL_PROPERTY(QString, Celular)
    RTL_PROPERTY(int, Codopcel)
    RTL_PROPERTY(QString, Maladiretaeletr)
    RTL_PROPERTY(QString, Prefixcelular)
    RTL_PROPERTY(QString, Prazopgtoliberado)
    RTL_PROPERTY(QString, Formapgtoliberado)
    RTL_PROPERTY(QString, Codtvenda)
    RTL_PROPERTY(QString, Retempisconfis)
    RTL_PROPERTY(QString, Codrepresentante)
    RTL_PROPERTY(int, Tipovenda)
    RTL_PROPERTY(int, Seqrota)
    RTL_PROPERTY(int, Carenciadebitopdv)
    RTL_PROPERTY(QString, Gruposproduto)
    RTL_PROPERTY(int, Codficha)
    RTL_PROPERTY(double, Outrasdespesasnf)
    RTL_PROPERTY(QString, Optantesimples)
    RTL_PROPERTY(QString, Protestarcliente)
    RTL_PROPERTY(int, Tipocontrato)
    RTL_PROPERTY(int, Diavenccontrato)
    RTL_PROPERTY(Rtl::TDateTime, Databasecontrato)
    RTL_PROPERTY(double, Qtdsalariominimo)
    RTL_PROPERTY(double, Valorcontrato)
    RTL_PROPERTY(double, AliqIRRF)
    RTL_PROPERTY(QString, Codempresacli)
    RTL_PROPERTY(Rtl::TDateTime, Datacancelacontrato)
    RTL_PROPERTY(QString, Motivocancelacontrato)
    RTL_PROPERTY(int, Exigenf)
    RTL_PROPERTY(QString, Codmotivocanccontrato)
    RTL_PROPERTY(QString, Inscmunicipal)
    RTL_PROPERTY(int, Prazoprotesto)
    RTL_PROPERTY(QString, Retemiss)
    RTL_PROPERTY(int, Contribuintest)
    RTL_PROPERTY(int, Codclienteecom)
    RTL_PROPERTY(QString, Codpais)
    RTL_PROPERTY(QString, Placa)
    RTL_PROPERTY(QString, Km)
    RTL_PROPERTY(Rtl::TDateTime, Version)
    RTL_PROPERTY(QString, Revendagrotoxico)
    RTL_PROPERTY(QString, Enderecopr)
    RTL_PROPERTY(QString, Bairropr)
    RTL_PROPERTY(QString, Codcidadepr)
    RTL_PROPERTY(QString, Estadopr)
    RTL_PROPERTY(QString, Ceppr)
    RTL_PROPERTY(QString, Nomeprop)
    RTL_PROPERTY(QString, Codcidadeprop)
    RTL_PROPERTY(QString, Estadoprop)
    RTL_PROPERTY(qint64, IdClienteJava)
    RTL_PROPERTY(int, ContribuinteICMS, 1)
    RTL_PROPERTY(QString, Numero)
    RTL_PROPERTY(QString, Complemento)
    RTL_PROPERTY(QString, Numerocob)
    RTL_PROPERTY(QString, Complementocob)
    RTL_PROPERTY(QString, Numeroent)
    RTL_PROPERTY(QString, Complementoent)
    RTL_PROPERTY(int, Sincronizado)
    RTL_PROPERTY(int, GravadoPeloECF)
    RTL_PROPERTY(QString, InscricaoSUFRAMA)
    RTL_PROPERTY(int, Negativado)
    RTL_PROPERTY(Rtl::TDateTime, DataNegativacao)
    RTL_PROPERTY(Rtl::TDateTime, DataBaixaNegativacao)
    RTL_PROPERTY(QString, TPOPadraoPrevenda)
    RTL_PROPERTY(QString, DadarIrivConfig)
    RTL_PROPERTY(int, Caracteristica_Tributaria, 99)
    RTL_PROPERTY(int, RegimeTributario, 99)
    RTL_PROPERTY(int, Detalhe_Regime, 99)
    RTL_PROPERTY(double, AliqIRRFProd)
    RTL_PROPERTY(int, PessoaCarteiraDigitPlovantWeb)

    // Not columns.
    bool IsClienteAvulso() const { return FIsClienteAvulso; }
    void setIsClienteAvulso(bool v) { FIsClienteAvulso = v; }
    bool InformouCPFCNPJ() const { return FInformouCPFCNPJ; }
    void setInformouCPFCNPJ(bool v) { FInformouCPFCNPJ = v; }
    bool EditadoNaVenda() const { return FEditadoNaVenda; }
    void setEditadoNaVenda(bool v) { FEditadoNaVenda = v; }
    double CreditoDisponivel() const { return FCreditoDisponivel; }
    void setCreditoDisponivel(double v) { FCreditoDisponivel = v; }

    const std::shared_ptr<TCompclie> &CompCliente() const { return FCompCliente; }
    void setCompCliente(std::shared_ptr<TCompclie> p) { FCompCliente = std::move(p); }
    const std::shared_ptr<UCidades::TCidades> &Cidade() const { return FCidade; }
    void setCidade(std::shared_ptr<UCidades::TCidades> p) { FCidade = std::move(p); }
    const std::shared_ptr<UCidades::TCidades> &CidadeEnt() const { return FCidadeEnt; }
    void setCidadeEnt(std::shared_ptr<UCidades::TCidades> p) { FCidadeEnt = std::move(p); }
    const std::shared_ptr<UCidades::TCidades> &CidadeCob() const { return FCidadeCob; }
    void setCidadeCob(std::shared_ptr<UCidades::TCidades> p) { FCidadeCob = std::move(p); }
    const std::shared_ptr<UEstados::TEstados> &UF() const { return FUF; }
    void setUF(std::shared_ptr<UEstados::TEstados> p) { FUF = std::move(p); }
    const std::shared_ptr<UEstados::TEstados> &UFEntrega() const { return FUFEntrega; }
    void setUFEntrega(std::shared_ptr<UEstados::TEstados> p) { FUFEntrega = std::move(p); }
    const std::shared_ptr<UEstados::TEstados> &UFCobranca() const { return FUFCobranca; }
    void setUFCobranca(std::shared_ptr<UEstados::TEstados> p) { FUFCobranca = std::move(p); }

private:
    bool FIsClienteAvulso = false;
    bool FInformouCPFCNPJ = false;
    bool FEditadoNaVenda = false;
    double FCreditoDisponivel = 0;
    std::shared_ptr<TCompclie> FCompCliente;
    std::shared_ptr<UCidades::TCidades> FCidade;
    std::shared_ptr<UCidades::TCidades> FCidadeEnt;
    std::shared_ptr<UCidades::TCidades> FCidadeCob;
    std::shared_ptr<UEstados::TEstados> FUF;
    std::shared_ptr<UEstados::TEstados> FUFEntrega;
    std::shared_ptr<UEstados::TEstados> FUFCobranca;
};

// Customers in reading order; items are shared with whoever else holds them.
class TColCliente : public Rtl::TObjectList<TCliente> {
    RTL_CLASS(TColCliente, Rtl::TObjectList<TCliente>)
public:
    const std::shared_ptr<TCliente> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TCliente> pObjCliente) { Add(std::move(pObjCliente)); }
    // Whether an entry has the customer's code (exact, case-sensitive).
    bool pertence(const TCliente &pObjCliente) const;
};

class TColCompclie : public Rtl::TObjectList<TCompclie> {
    RTL_CLASS(TColCompclie, Rtl::TObjectList<TCompclie>)
public:
    const std::shared_ptr<TCompclie> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TCompclie> pObjCompclie) { Add(std::move(pObjCompclie)); }
};

} // namespace UCliente
