#pragma once
// The invoicing settings of the installation (the one row of PARANF), and its list. The property names
// are the column names of the generic data access.
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParanf {

class TParanf : public Rtl::TPersistent {
    RTL_CLASS(TParanf, Rtl::TPersistent)
public:
    // A new record: empty texts, zero numbers and date, booleans false.
    RTL_PROPERTY(QString, Calctributpiscofins)
    RTL_PROPERTY(QString, Permitealterarcliente)
    RTL_PROPERTY(QString, Destacaisssomenteretido)
    RTL_PROPERTY(int, CalcularVlrISSTotalServicos)
    RTL_PROPERTY(QString, Informaimpostosdevolucao)
    RTL_PROPERTY(QString, Contacxafreteentrada)
    RTL_PROPERTY(QString, Gerarpagardtentrada)
    RTL_PROPERTY(QString, Produto3descricoes)
    RTL_PROPERTY(QString, Freteorcamentodespacessorias)
    RTL_PROPERTY(QString, Solicitamargemst)
    RTL_PROPERTY(QString, Contasdebcredentprod)
    RTL_PROPERTY(QString, Gerareceberbasecfop)
    RTL_PROPERTY(QString, Permitirdtentdiferentedtmov)
    RTL_PROPERTY(QString, Permiteorcnfpdv)
    RTL_PROPERTY(QString, Usarateiocxacentrocusto)
    RTL_PROPERTY(QString, Contacxrateiocxaccusto)
    RTL_PROPERTY(QString, Importacfoporcpdv)
    RTL_PROPERTY(QString, Alteracomponenteskit)
    RTL_PROPERTY(QString, Importcompitens)
    RTL_PROPERTY(QString, Somarfreteciftotalnf)
    RTL_PROPERTY(int, Calcbaseicmsimportacao)
    RTL_PROPERTY(QString, Gerarfinanceiroemoutrafilial)
    RTL_PROPERTY(QString, Trataclienteatrasonfavista)
    RTL_PROPERTY(QString, Permitevenctofreteembranco)
    RTL_PROPERTY(QString, Atualizatodasgrades)
    RTL_PROPERTY(QString, Obrigainformarplaca)
    RTL_PROPERTY(QString, Mensagemnfst)
    RTL_PROPERTY(QString, Consideradescontoipi)
    RTL_PROPERTY(QString, Nfvarpedaceitapedsembxestoque)
    RTL_PROPERTY(QString, Emiteboletanfvista)
    RTL_PROPERTY(QString, Utilizaredf)
    RTL_PROPERTY(QString, Gerarrecdevnfliq)
    RTL_PROPERTY(QString, Solicitavlrtotalitemnfent)
    RTL_PROPERTY(int, Alterarunidentr)
    RTL_PROPERTY(QString, Tipodoctonfs)
    RTL_PROPERTY(QString, Quantidadetransp)
    RTL_PROPERTY(QString, Descabateicms)
    RTL_PROPERTY(QString, Gerarctacxapgtovista)
    RTL_PROPERTY(QString, Senhadevvenda)
    RTL_PROPERTY(double, Valorlimiteajusteicmsst)
    RTL_PROPERTY(QString, Descbaseicmsst)
    RTL_PROPERTY(double, Aliqpisfrete)
    RTL_PROPERTY(QString, Cstpisfrete)
    RTL_PROPERTY(double, Aliqcofinsfrete)
    RTL_PROPERTY(QString, Cstcofinsfrete)
    RTL_PROPERTY(QString, Calctributoaprox)
    RTL_PROPERTY(QString, Fontetributoaprox)
    RTL_PROPERTY(QString, Descabateipi)
    RTL_PROPERTY(QString, Permitedevolpdv)
    RTL_PROPERTY(int, Flagnfws)
    RTL_PROPERTY(QString, Permitedatareceberretroativa)
    RTL_PROPERTY(QString, Pedesenhaitemfinalizado)
    RTL_PROPERTY(QString, Permitealterarpdvimportado)
    RTL_PROPERTY(QString, Permiteprodbaseissqn)
    RTL_PROPERTY(QString, Atualizoucargatrib)
    RTL_PROPERTY(QString, UsaSTnaSaidaPorUF)
    RTL_PROPERTY(bool, UsaDevolucaoPorItem)
    RTL_PROPERTY(int, PrecoDevolucaoCompras)
    RTL_PROPERTY(QString, VolumeMultiplo)
    RTL_PROPERTY(int, Infvaloresretencaoimpostosnfe)
    RTL_PROPERTY(int, ExibirValoresImpostosDanfe)
    RTL_PROPERTY(int, ExibirPrazoPagtoNoDanfe)
    RTL_PROPERTY(int, AgruparItensVariosPedidos)
    RTL_PROPERTY(int, ConsideraDescontoDevItem)
    RTL_PROPERTY(int, PermiteAlterarTpvCliente)
    RTL_PROPERTY(int, ImportaDescricaoLivrePreVenda)
    RTL_PROPERTY(int, PermiteEntradaProdBloq)
    RTL_PROPERTY(bool, QuebraLinhaDadosAdicionais)
    RTL_PROPERTY(bool, AlertaIBPT)
    RTL_PROPERTY(Rtl::TDateTime, DataAlertaIBPT)
    RTL_PROPERTY(int, AbaterQuantidadeTrocaNfVarPed)
    RTL_PROPERTY(int, ExibirItensNfVarPed)
    RTL_PROPERTY(int, UsaVLRLiqItemTrocaNFVarPed)
    RTL_PROPERTY(int, PermiteLancCTeAoFinalizarNF)
    RTL_PROPERTY(int, EnviarEmailProdIndisponivel)
    RTL_PROPERTY(QString, PadraoEmail)
    RTL_PROPERTY(int, ExibeIRRFComoDescontoDANFE)
    RTL_PROPERTY(int, EnvXML_Ativo)
    RTL_PROPERTY(QString, EnvXML_CodEmpresas)
    RTL_PROPERTY(int, EnvXML_TipoEnvio)
    RTL_PROPERTY(int, EnvXML_IntervaloDias)
    RTL_PROPERTY(int, EnvXML_TpNfe)
    RTL_PROPERTY(int, EnvXML_TpNfce)
    RTL_PROPERTY(int, EnvXML_TpNfse)
    RTL_PROPERTY(QString, EnvXML_EmailDestinatarios)
};

// Does not own its records beyond the shared references it holds.
class TColParanf : public Rtl::TObjectList<TParanf> {
    RTL_CLASS(TColParanf, Rtl::TObjectList<TParanf>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParanf> Retorna(int pIndex) const { return Items(pIndex); }
    void Adiciona(std::shared_ptr<TParanf> pRegistro) { Add(std::move(pRegistro)); }
};

} // namespace UParanf
