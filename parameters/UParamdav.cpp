#include "parameters/UParamdav.h"
#include "parameters/UUsuarioalteraprecodav.h"

namespace UParamdav {

RTL_PUBLISHED(
    TParamdav, Codempresa, Efetuarreserva, Tpodav, Tpoprevenda, Pedirsegnumdavprevenda, Validadedavprevenda,
    Acaodoctoexpirado, Diasparaliberarreserva, DataUltimaLibReservaAutom, LiberandoReservas, UtilizaProposta,
    DataSincVersao, UsaCalculoImpostosNaPrevenda, TpoImpostosPrevenda_DentroUF, TpoImpostosPrevenda_ForaUF,
    DataUltimaLibDoctosExpirados, LiberandoDoctosExpirados, Usavendedor2, VendedorPorEmpresa, Exibecomissaovendedor,
    Limitedecredito, Clienteemdebito, Verificaatrasotodasfiliais, Permitealterartpodocliente, PermitirVendaCliBloqueado,
    UsaProfissional, UsaTipoVenda, VendedorInicio, ClienteComVendedorVinculado, UsuarioVendedor, ExibeObsCliente,
    CarenciaDebito, ObrigarCliente, ObrigarTipoVenda, ObrigarProfissional, ObrigarVendedor2,
    AlterarPedidoOutroVendedorPDA, IdentificacaoClientes, AlteraPedidoSemMudarVendedor, AlterarPedidoOutroVendedor,
    Clientepadrao, ValidaLimitesSomenteAoFaturar, ConsiderarPrecoVistaTipoVenda, BloqueiaTelaLimiteCredito,
    TipoVerificacaoTransportadora, ConfirmaAlteraTipoVenda, ControlaVendedorVenda, UsaCreditoCliente, Mascaraquant,
    Mascaravalor, Truncarvaloresitens, Validamultiplo, Precopadraoavista, Alteraprecosdeprodutos,
    Bloqueardescontoporitem, Bloquearacrescimoporitem, Percmaxdescontonodocto, Desconsiderarfretetotaldocto,
    Vendaabaixoprecocusto, Vendaabaixoprecopromocional, Vendaabaixoprecoavista, Vendaacimadescontopermitido,
    ImportaOrcPrecoAtual, MostraUltimoPreco, BloqueiaItensSemCusto, ValidaDescontoPorItem, TipoDeDescontoPadrao,
    MostraPrecoEspecialComoDesconto, Precoitemnotafiscalimportada, Precoitemprevendaimportada, Precoitemcupomimportado,
    ImportarValoresItens, DescAcresIncidemNoFrete, VisualizaPrecoPesqProd, ConsideraFobRentabilidade, ExibirAgregados,
    PermiteAjusteQuantLote, ExibeTelaDeMedida, MostraProdutoBloqueado, MostraProdutoDesativado, ValidarEstoque,
    IncluirItemAutomatico, PermiteExcluirItensComLeitor, AvisaEstoqueMinimo, VenderSomenteCodBarra, EstoqueTodasFiliais,
    ValidaQtdePerdida, UtilizaBotaoPesqBuscaCompleta, NaoUtilizaOrdenacaoPorLocal, UtilizaAmbientes,
    MostraTelaAmbienteAutomatica, AvisaProdutoRepetido, Vendarapida, AcaoAoValidarEstoque, ValidarExclusaoItem,
    PesquisaIniciadoPor, VenderSomenteLeitor, DestacaProdSemEstoque, ValidarEstoquePorGrupo, Formaspagamentoativadas,
    Tpodoctocontasreceber, GeraTrocoCredito, DinheiroGerarTrocoCredito, ChequeGerarTrocoCredito,
    ConvenioGerarTrocoCredito, CartaoGerarTrocoCredito, ContaCaixaDinheiro, ContaCaixaChequeAVista,
    ContaCaixaChequeAPrazo, ContaCaixaReceber, ContaCaixaFinanceira, ContaCaixaTroco, IntegraCaixaCheque,
    NaoAlteraFormaPagOrcImportado, DiasSegurancaBloqCheque, ValorMinimoParcela, ValidaVdaAVistaFinalDAV,
    AcaoEstornoPagDigital, ImprimeComprovanteCartDigital, NumeroViasCartDigital, Imagemimpressanodav, RelatorioPadrao,
    Layout, ExibirMensagemNumDoc, ImgLogoClienteDav, UsuarioEscolheRelatorio, ImpPromissoria, ImpCarne,
    PedeSenhaReimpressao, PromissoriaVlrTotal, LayoutOrcamento, OrdemImpressao, Destacaitensnareimpressao,
    ImprimeDuplicata, ImpressaoDocAutorizado, SolicitaLiberacaoRemota, UtilizaConferenciaCega,
    SolicitarSenhaAlterarPedido, SolicitarSenhaIncluirPedido, PedeSenhaSaidaDAV, TipoSenhaAoCancelar,
    ConfCegaNaoFaturados, TipoSenha, PermiteReimportarOrcamento, AcaoAoExcluirPreVenda, PermiteAlterarDataPedido,
    PermiteAlterarTipoOper, PermiteReaprovPedFaturCanc, ImportaItensVariasFiliais, UtilizaControledeEntregasDAV,
    UsaExpedicaoComplemento, ConsultaOutrosPedidos, ConsultaStatusPedidos, UsaPrioridadeEntrega, DataEntregaPadrao,
    SempreMostrarPedidosNaEntrega, ImportaEntregaOrc, InformarDestinoPedido, VisualizaPDVOrcamentoPreVenda,
    MostrarTelaDeEntregasAoFaturar, ControlaAutorizacaoSaida, Codoper_Lancamento, Codoper_Autorizacao_Saida,
    Permitir_Pedido_Saida, Reimprime_Autorizacao_Saida, Controla_Alteracao_Saida, Autoriza_Saida_Outras_Filiais,
    Utiliza_Impressora_Bandeja, Bandeja_Saida_Pedido, Qtde_Itens_Saida_Pedido, Form_Pre_Impresso_Saida,
    GadgetDeInformacoes, EnvioEmail, TimeOutEmail, HabilitaPopUp)
RTL_PUBLISHED(TColParamdav)

TParamdav::TParamdav()
{
    const Rtl::TDateTime agora = Rtl::Now();
    FDataUltimaLibReservaAutom = agora;
    FDataSincVersao = agora;
    FUtilizaProposta = 1;
    FConsultaOutrosPedidos = 1;
    FExibeObsCliente = 1;
    FDescAcresIncidemNoFrete = 1;
    FHabilitaPopUp = 1;
}

TParamdav::~TParamdav() = default;
TParamdav::TParamdav(const TParamdav &) = default;
TParamdav &TParamdav::operator=(const TParamdav &) = default;

} // namespace UParamdav
