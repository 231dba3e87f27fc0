#pragma once
// The delivery-control parameters of the installation: the one row of PARAMENTREGA, and its list.
// AbateItemTroca is column ABATEITEMDETROCA, EntregaApenasComDocFiscal is ENTREGASAPENASCOMDOCFISCAL.
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParamentrega {

class TParamentrega : public Rtl::TPersistent {
    RTL_CLASS(TParamentrega, Rtl::TPersistent)
public:
    // Every text empty, every number 0.
    RTL_PROPERTY(QString, Entregasofaturado)
    RTL_PROPERTY(QString, Solicitasenhadesbloqmotorista)
    RTL_PROPERTY(int, Alteraitemaposentrega)
    RTL_PROPERTY(int, Controlapesoveiculo)
    RTL_PROPERTY(QString, Horarioinicioseg_a_sexta)
    RTL_PROPERTY(QString, Horariofinalseg_a_sexta)
    RTL_PROPERTY(QString, Horarioiniciosabado)
    RTL_PROPERTY(QString, Horariofinalsabado)
    RTL_PROPERTY(QString, Horarioiniciodomingo)
    RTL_PROPERTY(QString, Horariofinaldomingo)
    RTL_PROPERTY(QString, Senhaalteraitemaposentrega)
    RTL_PROPERTY(QString, Senhadesbloqueiomotorista)
    RTL_PROPERTY(QString, Senhacontrolepesoveiculo)
    RTL_PROPERTY(QString, Senhavalorfretesuperior)
    RTL_PROPERTY(QString, Senhareemissaovalefrete)
    RTL_PROPERTY(QString, Senhaliberaentregaloja)
    RTL_PROPERTY(QString, Senhacancelasaidaveiculo)
    RTL_PROPERTY(QString, Senhatrocaveiculo)
    RTL_PROPERTY(QString, Senhacancelafechamento)
    RTL_PROPERTY(QString, Contacaixafrete)
    RTL_PROPERTY(QString, Centrocustofrete)
    RTL_PROPERTY(QString, Bloqueiaitemaposentrega)
    RTL_PROPERTY(QString, Bloqueiapesoacima)
    RTL_PROPERTY(QString, Naoimprimefreteentregaparcial)
    RTL_PROPERTY(int, Diasfiltroreemissaovalefrete)
    RTL_PROPERTY(QString, Desabbotoesexpedicao)
    RTL_PROPERTY(QString, Utilizatipoproduto)
    RTL_PROPERTY(QString, Cdoperdentrouf)
    RTL_PROPERTY(QString, Cdoperforauf)
    RTL_PROPERTY(int, Numviasvalefrete)
    RTL_PROPERTY(QString, Desabmarcadesmarca)
    RTL_PROPERTY(QString, Remontadefineentrega)
    RTL_PROPERTY(QString, Solicitaimpressao)
    RTL_PROPERTY(QString, Utilizachecklist)
    RTL_PROPERTY(int, Intervaloimpressoespendentes)
    RTL_PROPERTY(QString, Montacargaveictemp)
    RTL_PROPERTY(QString, Imprimeitensbaixados)
    RTL_PROPERTY(QString, Imprimeentregafinalpdv)
    RTL_PROPERTY(int, Qtdviastipo_r)
    RTL_PROPERTY(int, Qtdviastipo_l)
    RTL_PROPERTY(int, Qtdviastipo_c)
    RTL_PROPERTY(int, Qtdviastipo_e)
    RTL_PROPERTY(int, Qtdviastipo_s)
    RTL_PROPERTY(int, Qtdviastipo_d)
    RTL_PROPERTY(int, Qtdviasobscompra)
    RTL_PROPERTY(QString, Imprimesaldoestoque)
    RTL_PROPERTY(QString, Incluiitemdetroca)
    RTL_PROPERTY(QString, Imprimefabricante)
    RTL_PROPERTY(QString, Entregaitensoutrafilial)
    RTL_PROPERTY(QString, Transferestoqentregoutrempresa)
    RTL_PROPERTY(QString, Unidadecaminhao)
    RTL_PROPERTY(QString, Gerarecebercontrentrega)
    RTL_PROPERTY(QString, Geraentregacliavulso)
    RTL_PROPERTY(QString, Obrigafretemontagedecarga)
    RTL_PROPERTY(QString, Usalotenfentrega)
    RTL_PROPERTY(QString, Cstdentrouf)
    RTL_PROPERTY(QString, Cstforauf)
    RTL_PROPERTY(int, Imprimirvolumes)
    RTL_PROPERTY(QString, Unidadesespecificas)
    RTL_PROPERTY(int, Modelorelatorioexpinterna)
    RTL_PROPERTY(int, AbateItemTroca)
    RTL_PROPERTY(int, RegraQtdInformadaMenorTrocada)
    RTL_PROPERTY(int, OcultarItensEntreguesExpedicao)
    RTL_PROPERTY(int, Visualizaprecosreldistribuicao)
    RTL_PROPERTY(int, Exibeprevendasemfinanceiro)
    RTL_PROPERTY(int, EntregaApenasComDocFiscal)
};

// Does not own its records beyond the shared references it holds.
class TColParamentrega : public Rtl::TObjectList<TParamentrega> {
    RTL_CLASS(TColParamentrega, Rtl::TObjectList<TParamentrega>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParamentrega> Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TParamentrega> pObjParamentrega) { Add(std::move(pObjParamentrega)); }
};

} // namespace UParamentrega
