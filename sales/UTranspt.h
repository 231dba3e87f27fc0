#pragma once
// A carrier of TRANSPT and the list of carriers.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UTranspt {

class TTranspt : public Rtl::TPersistent {
    RTL_CLASS(TTranspt, Rtl::TPersistent)
public:
    RTL_PROPERTY(QString, Codtranspt)
    RTL_PROPERTY(QString, Nome)
    RTL_PROPERTY(QString, Codemfornece)
    RTL_PROPERTY(QString, Bairro)
    RTL_PROPERTY(QString, Cadfornecedor)
    RTL_PROPERTY(QString, Cep)
    RTL_PROPERTY(QString, Cgccpf)
    RTL_PROPERTY(QString, Codcidade)
    RTL_PROPERTY(QString, Contato)
    RTL_PROPERTY(QString, Endereco)
    RTL_PROPERTY(QString, Estado)
    RTL_PROPERTY(QString, Fax)
    RTL_PROPERTY(QString, Fone)
    RTL_PROPERTY(QString, Inscest)
    RTL_PROPERTY(QString, Localatuacao)
    RTL_PROPERTY(QString, Pessoa_fj)
    RTL_PROPERTY(QString, Refcomercial)
    RTL_PROPERTY(QString, Email)
    RTL_PROPERTY(QString, Homepage)
    RTL_PROPERTY(QString, Placa)
    RTL_PROPERTY(QString, Inscmunicipal)
    RTL_PROPERTY(QString, Transporteproprio)
    RTL_PROPERTY(QString, Observacao)
    RTL_PROPERTY(int, Idtransptecom)
    RTL_PROPERTY(QString, Integraecom)
    RTL_PROPERTY(QString, Numero)

    // Every text empty and Idtransptecom 0, as a new record.
    void LimpaDados();
};

// Carriers in reading order; items are shared with whoever else holds them.
class TColTranspt : public Rtl::TObjectList<TTranspt> {
    RTL_CLASS(TColTranspt, Rtl::TObjectList<TTranspt>)
public:
    const std::shared_ptr<TTranspt> &FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TTranspt> pObjTranspt) { Add(std::move(pObjTranspt)); }
};

} // namespace UTranspt
