#pragma once
// A supplier of FORNECE (full record and the short record of a lookup by document), and the list of
// suppliers. The three tax-regime codes start at 99 ("not informed") on a new record.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UFornecedor {

class TFornecedor : public Rtl::TPersistent {
    RTL_CLASS(TFornecedor, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codfornec)
    RTL_PROPERTY(QString, Nome)
    RTL_PROPERTY(QString, Nomefantasia)
    RTL_PROPERTY(QString, Bairro)
    RTL_PROPERTY(QString, Cep)
    RTL_PROPERTY(QString, Campolivre1)
    RTL_PROPERTY(QString, Campolivre2)
    RTL_PROPERTY(QString, Cgccpf)
    RTL_PROPERTY(QString, Codcidade)
    RTL_PROPERTY(QString, Codtipo)
    RTL_PROPERTY(QString, Contacx)
    RTL_PROPERTY(QString, Contato)
    RTL_PROPERTY(QString, Ctctbred)
    RTL_PROPERTY(QString, Endereco)
    RTL_PROPERTY(QString, Estado)
    RTL_PROPERTY(QString, Fax)
    RTL_PROPERTY(QString, Fone)
    RTL_PROPERTY(QString, Inscest)
    RTL_PROPERTY(QString, Observacao)
    RTL_PROPERTY(QString, Pessoa_fj)
    RTL_PROPERTY(QString, Homepage)
    RTL_PROPERTY(QString, Email)
    RTL_PROPERTY(QString, Ativo)
    RTL_PROPERTY(QString, Codcliente)
    RTL_PROPERTY(QString, Celular)
    RTL_PROPERTY(QString, Inscmunicipal)
    RTL_PROPERTY(QString, Tipofornece)
    RTL_PROPERTY(double, Comissao)
    RTL_PROPERTY(QString, Complemento)
    RTL_PROPERTY(QString, Numero)
    RTL_PROPERTY(int, CaraTribut, 99)
    RTL_PROPERTY(int, RegTributario, 99)
    RTL_PROPERTY(int, DetalheRegime, 99)

    // Kept with the record but not read or written by its data access.
    const QString &Optantesimples() const { return FOptantesimples; }
    void setOptantesimples(const QString &v) { FOptantesimples = v; }
    const QString &Codmunicipio() const { return FCodmunicipio; }
    void setCodmunicipio(const QString &v) { FCodmunicipio = v; }
    int Identificacao() const { return FIdentificacao; }
    void setIdentificacao(int v) { FIdentificacao = v; }

private:
    QString FOptantesimples;
    QString FCodmunicipio;
    int FIdentificacao = 0;
};

class TFornecedorBasico : public Rtl::TPersistent {
    RTL_CLASS(TFornecedorBasico, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codfornec)
    RTL_PROPERTY(QString, Nome)
    RTL_PROPERTY(QString, Nomefantasia)
    RTL_PROPERTY(QString, Cgccpf)
    RTL_PROPERTY(QString, Email)
    RTL_PROPERTY(QString, Ativo)
    RTL_PROPERTY(QString, Fone)
    RTL_PROPERTY(QString, Codcliente)
    RTL_PROPERTY(QString, Celular)
};

// Suppliers in reading order; items are shared with whoever else holds them.
class TColFornecedor : public Rtl::TObjectList<TFornecedor> {
    RTL_CLASS(TColFornecedor, Rtl::TObjectList<TFornecedor>)
public:
    const std::shared_ptr<TFornecedor> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TFornecedor> pObjFornece) { Add(std::move(pObjFornece)); }
};

} // namespace UFornecedor
