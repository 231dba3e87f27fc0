#pragma once
// The bank and cheque parameters of the installation: the one row of PARABAN (record TParabanco), and its list.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParaban {

// Every property also reads and writes as RetornaName()/DefineName().
class TParabanco : public Rtl::TPersistent {
    RTL_CLASS(TParabanco, Rtl::TPersistent)
public:
    // Texts empty, numbers and dates 0, booleans false.
    TParabanco() = default;

    PARAM_PROPERTY(QString, Tipojuros)
    PARAM_PROPERTY(double, Carenciajuros)
    PARAM_PROPERTY(double, Taxajuros)
    PARAM_PROPERTY(QString, Tplanchrec)
    PARAM_PROPERTY(QString, Tplanchemi)
    PARAM_PROPERTY(QString, Depositounicocheques)
    PARAM_PROPERTY(QString, Infdadosadic)
    PARAM_PROPERTY(QString, Tipolantransfcred)
    PARAM_PROPERTY(QString, Tipolantransfdeb)
    PARAM_PROPERTY(QString, Histtrans)
    PARAM_PROPERTY(QString, Tipolandeposito)
    PARAM_PROPERTY(QString, Empsaidachdep)
    PARAM_PROPERTY(QString, Ccsaidachdep)
    PARAM_PROPERTY(QString, Infcentrocusto)
    PARAM_PROPERTY(QString, Filtracontacxa)
    PARAM_PROPERTY(QString, Geracxtransf)
    PARAM_PROPERTY(QString, Clienteobrigatoriochq)
    PARAM_PROPERTY(QString, Entsaidcxfilial)
    PARAM_PROPERTY(QString, Geracxabancopreterc)
    PARAM_PROPERTY(QString, Emitechequepreemitido)
    PARAM_PROPERTY(QString, Bloqcgcinvchq)
    PARAM_PROPERTY(QString, Habilitacamposchpreemitido)
    PARAM_PROPERTY(QString, Tipolantarifa)
    PARAM_PROPERTY(QString, Gerasaidacustodia)
    PARAM_PROPERTY(QString, Contasaidacustodia)
    PARAM_PROPERTY(QString, Contasaidabaixa)
    PARAM_PROPERTY(QString, Contaentradabaixa)
    PARAM_PROPERTY(QString, Solicitasenhaalteraexcluichpre)
    PARAM_PROPERTY(QString, Exigecontabancocaixa)
    PARAM_PROPERTY(QString, Contaentradacustodia)
    PARAM_PROPERTY(QString, Habilitacontacxmovban)
    PARAM_PROPERTY(QString, Contacxtarifa)
    PARAM_PROPERTY(QString, Modelocopiach)
    PARAM_PROPERTY(QString, Gerareceberchqdevolvido)
    PARAM_PROPERTY(QString, Tipodoctochqdevolvido)
    PARAM_PROPERTY(QString, Alteraexcluilancintegrado)
    PARAM_PROPERTY(QString, Exigebancomovimentoestorno)
    PARAM_PROPERTY(QString, Recriaregconciliacao)
    PARAM_PROPERTY(QString, Tiposenhaestorno)
    PARAM_PROPERTY(QString, Gravadespesasbancarias)
    PARAM_PROPERTY(int, Geramovibandespbancaria)
    PARAM_PROPERTY(int, Consultachequesfiliais)
    PARAM_PROPERTY(QString, Contacxchdevolvido)
    PARAM_PROPERTY(QString, Contactcreditorec)
    PARAM_PROPERTY(QString, Contactdebitorec)
    PARAM_PROPERTY(QString, Contactcreditada)
    PARAM_PROPERTY(int, Contactcustodiacredito)
    PARAM_PROPERTY(int, Contactcustodiadebito)
    PARAM_PROPERTY(int, Contactchequedevolvido)
    PARAM_PROPERTY(int, Integracontabil)
    PARAM_PROPERTY(QString, Contacxasaldogeralcontas)
    PARAM_PROPERTY(int, BaixaChequeFactoring)
    PARAM_PROPERTY(int, ExcluirLancAddConcBancaria)
};

// Does not own its records beyond the shared references it holds.
class TColParaban : public Rtl::TObjectList<TParabanco> {
    RTL_CLASS(TColParaban, Rtl::TObjectList<TParabanco>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParabanco> Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TParabanco> pObj) { Add(std::move(pObj)); }
};

} // namespace UParaban
