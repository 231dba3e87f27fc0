#include "parameters/UParamdav.h"
#include "foundation/data/UManipulaMD5.h"
#include "parameters/UConfigBalanca.h"
#include "parameters/UFormapagtodav.h"
#include "parameters/UFormapgtoavistanodav.h"
#include "parameters/UModelorelatoriodav.h"
#include "parameters/UOrdempesquisaproduto.h"
#include "parameters/UParambalancadav.h"
#include "parameters/UPararentabilidade.h"
#include "parameters/UPrazoscontraentrega.h"
#include "parameters/UTipodoctocontasreceberdav.h"
#include "parameters/UUsuarioalteraprecodav.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/SysUtils.h"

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

void TParamdav::setFormaPagtoDav(const std::shared_ptr<UFormapagtodav::TFormapagtodav> &value)
{
    FFormaPagtoDav = value;
    if (!value)
        return;
    const QString sim = QStringLiteral("S");
    const QString *flags[] = {&value->Dinheiro(),   &value->Cheque(),   &value->Receber(),
                              &value->Convenio(),   &value->Ticket(),   &value->Cartao(),
                              &value->Financeira(), &value->Creditos(), &value->Depositos()};
    bool algum = value->CarteiraDigital() == 1;
    for (const QString *f : flags)
        algum = algum || *f == sim;
    FUsaAlgumaFormaDePagamento = algum;
}

bool TParamdav::VerificaSeEPrazoContraEntrega(const QString &pCodPrazo) const
{
    if (!FPrazosContraEntrega)
        return false;
    for (const auto &p : *FPrazosContraEntrega)
        if (p && p->Codprazo() == pCodPrazo)
            return true;
    return false;
}

QString TParamdav::GetHashCode() const
{
    try {
        const Rtl::TFormatSettings br; // the Brazilian settings, not the machine's
        Rtl::TStringList l;
        const auto i = [&l](int v) { l.Add(QString::number(v)); };
        const auto r = [&l, &br](double v) { l.Add(Rtl::FloatToStr(v, br)); };
        const auto t = [&l](const QString &v) { l.Add(v); };

        t(FCodempresa), i(FEfetuarreserva), t(FTpodav), t(FTpoprevenda), t(FUsavendedor2);
        t(FPedirsegnumdavprevenda), t(FMascaraquant), t(FMascaravalor), t(FTruncarvaloresitens);
        t(FValidamultiplo), i(FExibecomissaovendedor), i(FLimitedecredito), i(FClienteemdebito);
        t(FVerificaatrasotodasfiliais), i(FValidadedavprevenda), i(FAcaodoctoexpirado), i(FDiasparaliberarreserva);
        i(FPrecopadraoavista), t(FPermitealterartpodocliente), i(FAlteraprecosdeprodutos);
        t(FBloqueardescontoporitem), r(FPercmaxdescontonodocto), t(FDesconsiderarfretetotaldocto);
        i(FVendaabaixoprecocusto), i(FVendaabaixoprecopromocional), i(FVendaabaixoprecoavista);
        i(FFormaspagamentoativadas), i(FTpodoctocontasreceber), i(FRelatorioPadrao), t(FImagemimpressanodav);
        t(FImportaItensVariasFiliais), t(FVendedorPorEmpresa), t(FExibirAgregados), t(FSolicitaLiberacaoRemota);
        t(FPermitirVendaCliBloqueado), t(FBloquearacrescimoporitem), i(FVendaacimadescontopermitido);
        l.Add(Rtl::FormatDateTime(QStringLiteral("dd/mm/yyyy"), FDataUltimaLibReservaAutom, br));
        t(FUtilizaConferenciaCega), t(FUtilizaControledeEntregasDAV), i(FUtilizaProposta);
        t(FDestacaProdSemEstoque), i(FVisualizaPrecoPesqProd);

        if (const auto &f = FFormaPagtoDav) {
            t(f->Dinheiro()), t(f->Cheque()), t(f->Receber()), t(f->Convenio()), t(f->Ticket());
            t(f->Cartao()), t(f->Financeira()), t(f->Creditos()), t(f->Depositos()), i(f->CarteiraDigital());
        }
        if (const auto &f = FFormapgtoavistanodav) {
            t(f->Dinheiro()), t(f->Cheque()), t(f->Receber()), t(f->Convenio()), t(f->Ticket());
            t(f->Cartao()), t(f->Financeira()), t(f->Creditos()), t(f->Depositos());
        }
        if (const auto &d = FTipoDoctoContasReceberDav)
            t(d->TipoDocpgreceber()), t(d->TipoDocpgconvenio()), t(d->TipoDocpgcartao()), t(d->TipoDocpgfinanceira());
        if (const auto &b = FBalancaDAV) {
            t(b->Idenbalancacodbarra()), t(b->Tipocodbarra()), t(b->Tipobalanca()), t(b->Portabalanca());
            i(b->Digsrefcodbarra()), i(b->Digsvalorcodbarra()), i(b->Decimaiscodbarra()), i(b->Digsprbalanca());
            i(b->Tamcodenvio()), t(b->Modelobalancadav() ? QStringLiteral("-1") : QStringLiteral("0"));
        }
        if (const auto &p = FRentabilidade) {
            r(p->Custooperacional()), r(p->Custosvenda()), r(p->Custosfinanceiros()), r(p->Percrentdesejado());
            i(p->Tipocusto()), i(p->Tipocomissao()), t(p->Ativarentabilidade()), t(p->Excluirclientes());
            t(p->Excluirvendedores());
        }
        if (FUsuarioAlteraPrecoDav)
            for (const auto &u : *FUsuarioAlteraPrecoDav)
                if (u)
                    t(u->Usuario());
        if (FOrdempesquisaproduto)
            for (const auto &o : *FOrdempesquisaproduto)
                if (o)
                    i(o->Ordempesq());
        if (FModelorelatoriodav)
            for (const auto &m : *FModelorelatoriodav)
                if (m)
                    t(m->Nomemodelorelatorio());
        return UManipulaMD5::TManipulaMD5::getMd5(l);
    } catch (const std::exception &e) {
        throw Rtl::Exception(
            QStringLiteral("Houve um problema ao verificar se houve alteração nos parâmteros do DAV.\r") +
            Rtl::ExceptionMessage(e) + QLatin1Char('\r') + Rtl::ExceptionClassName(e));
    }
}
TParamdav::TParamdav(const TParamdav &) = default;
TParamdav &TParamdav::operator=(const TParamdav &) = default;

} // namespace UParamdav
