#include "parameters/UParafat.h"

namespace UParafat {

RTL_PUBLISHED(
    TParafat, Numerarpedauto, Regiao00, Regiao01, Regiao02, Regiao03, Numernf, Bxestoqpedido, Atualizarpc, Formulapv,
    Atualizarpv, Ctacxavdvista, Codprazo1, Codprazo2, Codprazo3, Percvend1, Percvend2, Percvend3, Infcomis, Infpraz,
    Infobserv, Inftroco, Infvend, Altcomis, Blvdprcus, Altnumcop, Numcoppad, Tpoppad, Mascquant, Mascpreco,
    Descvendavista, Descvendaprazo, Percmaxdesc, Numerdp, Tiponumrec, Tipodoctonf, Tipodoctoped, Gerarcxapre, Tpdocpdvn,
    Ctacxavdpre, Controleserie, Decimaisqtdeent, Decimaisvlrent, Validarestoque, Tipocontrolesubst, Cabeclistaprecoprod,
    Tpdocpdvcart, Codoperimporc, Calctxlucro, Numpdvigualorc, Prazossemparcelas, Calcprecovenda, Umreceberpornota,
    Repetirref, Naorepetirdt_hora, Gravafilial, Avisaqteitenspdv, Codoperdvimporc, Numerarpdvauto, Datagarantia,
    Pedevendiniciopdv, Aceitarprodutosrepetidos, Impboletaaposfaturar, Impressoraboleta, Desviapdvfiscal,
    Validadeorcamento, Decimaisprecosproduto, Convenio, Geranfclienteav, Clienteav, Alteraprecopdv, Usarcredito,
    Alterapdvimp, Pedircontacxaf9pdv, Mudarrotacliente, Infcliente, Usareserva, Tipolandepositopdv, Infdatapdv,
    Pedirsegnumpdv, Clienteatrasopdv, Padraovalidadeorc, Difnfentrada, Pesopornota, Precoproduto1, Precoproduto2,
    Precoproduto3, Usaricmlucroproduto, Tamanhoserial, Decimaisprecodignf, Descontocab, Checalimitecliente,
    Dt_movbloqueio, Exibirlucropdv, Codificacaolucro, Bancocartboletanf, Impboletapp, Tipoimpboleta, Controlelote,
    Conflotesaida, Inftvenda, Usuarioaltpreco, Tribunicaregiao00, Gravaprincipalfornecentprod, Exibeinfcadcliente,
    Tipototalpedidos, Controlegrade, Confgradeentnf, Modelobalancapdv, Precocustoint, Contacxaspread, Usacliente2,
    Numerartransfauto, Pedirtipoprecopdv, Entsaisocompras, Infpcustoentsai, Checagrvestentprod, Checagrvestentsai,
    Checagrvestpdv, Checagrvesttransf, Checagrvcancfat, Checagrvdigemnf, Dataorcpost, Avisanaoexistelote,
    Naoinserefrete, Usakit, Pede2vendedoresnf, Lucrominimoproposta, Gruposagrupaveis, Descfinancnf, Pedirbancocartnf,
    Defaultimprdignf, Confitempdv, Bloqueiasomatorio, Agruparvendas, Agruparvendasporecf, Esttrabrede, Mensprod,
    Avisanoperro, Usaaberturacaixa, Bloqueiacpfcgc, Usatranspt, Avisarnoperro, Gridmanualimporc, Obrigatorioocentprod,
    Importaroc, Prodnaocadoc, Perctolprecooc, Perctolqtdeoc, Usartroca, Tpoptroca, Mexerprecotroca, Transptorcamento,
    Codempcxanf, Exibeinfcadclienteorc, Geracredchq, Cartcartao, Tipodocpagarfrete, Clienteatrasonf, Bloqimporcinv,
    Resumoicmdigemnf, Validarestoquepdv, Clasfiscdadosadc, Gravacusto, Infcentrocustoent, Exibirlucroorc, Carnepadrao,
    Imppromissorias, Faturarpdvnof11, Precoproduto4, Vlrmaximopdv, Percmaxdesccartao, Nomesegundamoeda,
    Repetirreffabric, Baixaloteautomaticopdv, Mudadataes, Acertogerallimitado, Diasbloqreclocal, Emitenfcpfcnpjinvalido,
    Observacaonf, Dadosadicnf, Usaimpressaonfnova, Imprimecreditofat, Aceitacustozero, Tipomensagemboleta, Geralantroco,
    Contacxtroco, Promissoriavlrtotal, Custoacumulativo, Utilizacontroleentrega, Faturapdvnaentrega,
    Solicitasenhaacertoinv, Solicitasenhainicioestoque, Checalimiteclientecheque, Geracontaspagarfinal,
    Solicitasenhaalteranf, Solicitasenhaimportaitemoc, Bloqueiaalteracaoqtitemnf, Controlaprodutofracionado,
    Precoporfilial, Replicaprecoporfilial, Usacontroleprojetos, Filtrarformapgto, Custopelaoc, Bloqueiaentquantmaioroc,
    Percreajustepreco2, Percreajustepreco3, Percreajustepreco4, Baixarlotenavenda, Baixaentradaprodbaixa, Usaanvisa,
    Clienteatrasoorc, Senhaclienteatrasofinal, Controlereceituario, Icmsbasereduzida, Placaveiculotransp,
    Comissaovisivel, Infcodbarrasvend, Exibe_ref_prod, Exibe_ref_fabric, Controleacougue, Usarpreviewfastreport,
    Vendeagrotoxicos, Receitacalculaadicional, Naopermitelotevaldiferente, Agruparboletos, Formulapc,
    Bloquearprecomenorqueavista, Pedesenhamenorqueavistaquando, Bloquearprecoliqmenorqueavista, UsarSTPorUF,
    ManterTipoDoctoPed, ValidaEmpresaImportaOC, UtilizaPcoVdaLote, AtualizaPVLucro, UsaIntegracaoSelfColor,
    UsaIntegracaoShotColor, LinkChatKVL, DescontoAtacado, CalculaImpostoPorValor, CalculaPrecoMarkup,
    DiasBloqueioCancelamento, UsaParamPorFilial, UltrapassarDescontoMaximoGrupo, Solsenhacxfechado,
    CALCULALUCROALTERARSUGESTAO, PrecoCustoLucroReal, PrecoCustoLucroPresumido, UsaNfeLote, ConsideraQtdReservadaInv,
    IncluiFatorConversaoUm, Tipo_Comissao_Escalonada, MudarChat, LinkChatKVL1, LinkChatKVL2, CodOperPadrao,
    ValidaSTSaidaGravacaoProduto, OrdemExibicaoGrade, AnpGeraOrigCombCodArq, UtilizarDescAtcOrcamento,
    UtilizarDescAtcPrevenda, UtilizarDescAtcNFe, UtilizarDescAtcNFCe, Usarmvacadprodreducaobase, Ctacxapadrao)
RTL_PUBLISHED(TColParafat)

TParafat::TParafat()
{
    FUtilizarDescAtcOrcamento = 1;
    FUtilizarDescAtcPrevenda = 1;
    FUtilizarDescAtcNFe = 1;
    FUtilizarDescAtcNFCe = 1;
}

} // namespace UParafat
