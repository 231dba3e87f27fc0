#pragma once
// The accounting parameters of the installation: the one row of PARACTB, and its list. The four periods are dates.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParactb {

// Every property also reads and writes as RetornaName()/DefineName().
class TParactb : public Rtl::TPersistent {
    RTL_CLASS(TParactb, Rtl::TPersistent)
public:
    // Texts empty, numbers and dates 0, booleans false.
    TParactb() = default;

    PARAM_PROPERTY(QString, Masccontanal)
    PARAM_PROPERTY(Rtl::TDateTime, Perabdtini)
    PARAM_PROPERTY(Rtl::TDateTime, Perabdtfim)
    PARAM_PROPERTY(Rtl::TDateTime, Perlndtini)
    PARAM_PROPERTY(Rtl::TDateTime, Perlndtfim)
    PARAM_PROPERTY(QString, Contacxactb)
    PARAM_PROPERTY(QString, Contapadrao)
    PARAM_PROPERTY(QString, Lancpendente)
    PARAM_PROPERTY(int, Contadebitofrete)
    PARAM_PROPERTY(QString, Mascaractb)
    PARAM_PROPERTY(QString, Contasporfilial)
    PARAM_PROPERTY(QString, Cred_deb_iguais)
    PARAM_PROPERTY(QString, Ctresapudeb1)
    PARAM_PROPERTY(QString, Ctresapucred1)
    PARAM_PROPERTY(QString, Ctresapudeb2)
    PARAM_PROPERTY(QString, Ctresapucred2)
    PARAM_PROPERTY(QString, Naoutilizarlancpartidasdobradas)
    PARAM_PROPERTY(QString, Conf_ecf_desconto)
    PARAM_PROPERTY(QString, Conf_ecf_dinheiro)
    PARAM_PROPERTY(QString, Conf_ecf_receber)
    PARAM_PROPERTY(QString, Conf_ecf_cartao)
    PARAM_PROPERTY(QString, Conf_ecf_cheque)
    PARAM_PROPERTY(QString, Conf_ecf_chequepre)
    PARAM_PROPERTY(QString, Conf_ecf_convenio)
    PARAM_PROPERTY(QString, Conf_ecf_credito)
    PARAM_PROPERTY(QString, Conf_ecf_ticket)
    PARAM_PROPERTY(QString, Conf_ecf_financeira)
    PARAM_PROPERTY(QString, Exportaalterdata)
    PARAM_PROPERTY(QString, IntegracaoContabil)
};

// Does not own its records beyond the shared references it holds.
class TColParactb : public Rtl::TObjectList<TParactb> {
    RTL_CLASS(TColParactb, Rtl::TObjectList<TParactb>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParactb> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TParactb> pObj) { Add(std::move(pObj)); }
};

} // namespace UParactb
