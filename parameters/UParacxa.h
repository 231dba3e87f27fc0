#pragma once
// The cash parameters of the installation: the one row of PARACXA, and its list.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParacxa {

class TParacxa : public Rtl::TPersistent {
    RTL_CLASS(TParacxa, Rtl::TPersistent)
public:
    // Every text empty, every number 0.
    RTL_PROPERTY(QString, Contaestcp)
    RTL_PROPERTY(QString, Contaestvd)
    RTL_PROPERTY(QString, Contaestcr)
    RTL_PROPERTY(QString, Perlancaut)
    RTL_PROPERTY(QString, Pediremplanccaixa)
    RTL_PROPERTY(QString, Mostrasaldolanc)
    RTL_PROPERTY(QString, Infcentrocusto)
    RTL_PROPERTY(QString, Contacomprausado)
    RTL_PROPERTY(QString, Contaestornousado)
    RTL_PROPERTY(QString, Gravaestoquecaixa)
    RTL_PROPERTY(int, Integracontabil)
    RTL_PROPERTY(QString, Contacxdev)
    RTL_PROPERTY(QString, Contacxini)
    RTL_PROPERTY(QString, Contasaldocx)
    RTL_PROPERTY(QString, Contacxexcesso)
    RTL_PROPERTY(QString, Contacxfalta)
    RTL_PROPERTY(double, Valortolerancia)
    RTL_PROPERTY(double, Valortoleranciaecf)
    RTL_PROPERTY(QString, Usacxarecebimento)
    RTL_PROPERTY(QString, Tpdoctoforarelfechacxa)
    RTL_PROPERTY(QString, Contadiferencacx)
    RTL_PROPERTY(QString, Contacxcredito)
    RTL_PROPERTY(QString, Visualizaimpcxarec)
    RTL_PROPERTY(QString, Tpdoctodespdiversas)
    RTL_PROPERTY(QString, Baixaestcm)
    RTL_PROPERTY(QString, Imptelevendas)
    RTL_PROPERTY(QString, Solicitasenhaaltexclanc)
    RTL_PROPERTY(int, Diasanteriores)
    RTL_PROPERTY(int, Diasposteriores)
    RTL_PROPERTY(QString, Alteracontacxarecsimples)
    RTL_PROPERTY(QString, Bloqueiaclientetrocaturno)
    RTL_PROPERTY(QString, Containcluiabertura)
    RTL_PROPERTY(QString, Contaexcluiabertura)
    RTL_PROPERTY(QString, Containcluisangria)
    RTL_PROPERTY(QString, Contaexcluisangria)
    RTL_PROPERTY(QString, Permitereabrircaixa)
    RTL_PROPERTY(QString, Alteraexcluilancintegrado)
    RTL_PROPERTY(QString, Containcluibaixacredito)
    RTL_PROPERTY(QString, Contaexcluibaixacredito)
    RTL_PROPERTY(int, Abertcxa_turno)
    RTL_PROPERTY(int, Recebediasanteriores)
    RTL_PROPERTY(QString, Alteraprazocxa)
    RTL_PROPERTY(QString, Solsenhafechacxafin)
    RTL_PROPERTY(QString, Ctacxachvista)
    RTL_PROPERTY(QString, Ctacxachprazo)
    RTL_PROPERTY(QString, Tipofechamento)
    RTL_PROPERTY(QString, Gerarlancctbtransferencia)
    RTL_PROPERTY(int, NaoGeraReceberParaOperador)
    RTL_PROPERTY(int, UsarValorFundoDeCaixa)
    RTL_PROPERTY(int, SenhaGerenteAberturaCxa)
    RTL_PROPERTY(int, GeraCreditoOperador)
    RTL_PROPERTY(int, DataMovimentoFechCaixaOp)
    RTL_PROPERTY(int, PreencheAutomTEF)
    RTL_PROPERTY(int, PreencheAutomCarteiraDigital)
    RTL_PROPERTY(int, ImpressaoFechaCxaFinanceiro)
    RTL_PROPERTY(int, OcultarValoresCxaSangria)
};

// Does not own its records beyond the shared references it holds.
class TColParacxa : public Rtl::TObjectList<TParacxa> {
    RTL_CLASS(TColParacxa, Rtl::TObjectList<TParacxa>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParacxa> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TParacxa> pObjParacxa) { Add(std::move(pObjParacxa)); }
};

} // namespace UParacxa
