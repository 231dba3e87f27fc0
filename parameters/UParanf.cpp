#include "parameters/UParanf.h"

namespace UParanf {

RTL_PUBLISHED(TParanf, Calctributpiscofins, Permitealterarcliente, Destacaisssomenteretido, CalcularVlrISSTotalServicos,
              Informaimpostosdevolucao, Contacxafreteentrada, Gerarpagardtentrada, Produto3descricoes,
              Freteorcamentodespacessorias, Solicitamargemst, Contasdebcredentprod, Gerareceberbasecfop,
              Permitirdtentdiferentedtmov, Permiteorcnfpdv, Usarateiocxacentrocusto, Contacxrateiocxaccusto,
              Importacfoporcpdv, Alteracomponenteskit, Importcompitens, Somarfreteciftotalnf, Calcbaseicmsimportacao,
              Gerarfinanceiroemoutrafilial, Trataclienteatrasonfavista, Permitevenctofreteembranco, Atualizatodasgrades,
              Obrigainformarplaca, Mensagemnfst, Consideradescontoipi, Nfvarpedaceitapedsembxestoque,
              Emiteboletanfvista, Utilizaredf, Gerarrecdevnfliq, Solicitavlrtotalitemnfent, Alterarunidentr,
              Tipodoctonfs, Quantidadetransp, Descabateicms, Gerarctacxapgtovista, Senhadevvenda,
              Valorlimiteajusteicmsst, Descbaseicmsst, Aliqpisfrete, Cstpisfrete, Aliqcofinsfrete, Cstcofinsfrete,
              Calctributoaprox, Fontetributoaprox, Descabateipi, Permitedevolpdv, Flagnfws,
              Permitedatareceberretroativa, Pedesenhaitemfinalizado, Permitealterarpdvimportado, Permiteprodbaseissqn,
              Atualizoucargatrib, UsaSTnaSaidaPorUF, UsaDevolucaoPorItem, PrecoDevolucaoCompras, VolumeMultiplo,
              Infvaloresretencaoimpostosnfe, ExibirValoresImpostosDanfe, ExibirPrazoPagtoNoDanfe,
              AgruparItensVariosPedidos, ConsideraDescontoDevItem, PermiteAlterarTpvCliente,
              ImportaDescricaoLivrePreVenda, PermiteEntradaProdBloq, QuebraLinhaDadosAdicionais, AlertaIBPT,
              DataAlertaIBPT, AbaterQuantidadeTrocaNfVarPed, ExibirItensNfVarPed, UsaVLRLiqItemTrocaNFVarPed,
              PermiteLancCTeAoFinalizarNF, EnviarEmailProdIndisponivel, PadraoEmail, ExibeIRRFComoDescontoDANFE,
              EnvXML_Ativo, EnvXML_CodEmpresas, EnvXML_TipoEnvio, EnvXML_IntervaloDias, EnvXML_TpNfe, EnvXML_TpNfce,
              EnvXML_TpNfse, EnvXML_EmailDestinatarios)
RTL_PUBLISHED(TColParanf)

} // namespace UParanf
