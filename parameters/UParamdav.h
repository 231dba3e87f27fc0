#pragma once
// The DAV parameters of one company: a row of PARAMDAV, with references to the company's rows of the
// DAV sub-tables that the data access attaches; and the list of such records.
#include "parameters/UEnumerations.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UUsuarioalteraprecodav {
class TColUsuarioalteraprecodav;
}
namespace UFormapagtodav {
class TFormapagtodav;
}
namespace UFormapgtoavistanodav {
class TFormapgtoavistanodav;
}
namespace UTipodoctocontasreceberdav {
class TTipodoctocontasreceberdav;
}
namespace UParambalancadav {
class TParambalancadav;
}
namespace UPararentabilidade {
class TPararentabilidade;
}
namespace UModelorelatoriodav {
class TColModelorelatoriodav;
}
namespace UOrdempesquisaproduto {
class TColOrdempesquisaproduto;
}
namespace UPrazoscontraentrega {
class TColPrazoscontraentrega;
}
namespace UConfigBalanca {
class TConfigBalanca;
}

namespace UParamdav {

class TParamdav : public Rtl::TPersistent {
    RTL_CLASS(TParamdav, Rtl::TPersistent)
public:
    // Texts empty, numbers 0, enumerations at their first member, no sub-table data; UtilizaProposta,
    // ConsultaOutrosPedidos, ExibeObsCliente, DescAcresIncidemNoFrete and HabilitaPopUp 1;
    // DataUltimaLibReservaAutom and DataSincVersao now.
    TParamdav();
    // Blank instance for generic code (a row read): everything zero, empty or false.
    explicit TParamdav(Rtl::TBlank) {}
    ~TParamdav() override;
    TParamdav(const TParamdav &);
    TParamdav &operator=(const TParamdav &);

    // Published: one property per column.
    RTL_PROPERTY(QString, Codempresa)
    RTL_PROPERTY(int, Efetuarreserva)
    RTL_PROPERTY(QString, Tpodav)
    RTL_PROPERTY(QString, Tpoprevenda)
    RTL_PROPERTY(QString, Pedirsegnumdavprevenda)
    RTL_PROPERTY(int, Validadedavprevenda)
    RTL_PROPERTY(int, Acaodoctoexpirado)
    RTL_PROPERTY(int, Diasparaliberarreserva)
    RTL_PROPERTY(Rtl::TDateTime, DataUltimaLibReservaAutom)
    RTL_PROPERTY(QString, LiberandoReservas)
    RTL_PROPERTY(int, UtilizaProposta)
    RTL_PROPERTY(Rtl::TDateTime, DataSincVersao)
    RTL_PROPERTY(int, UsaCalculoImpostosNaPrevenda)
    RTL_PROPERTY(QString, TpoImpostosPrevenda_DentroUF)
    RTL_PROPERTY(QString, TpoImpostosPrevenda_ForaUF)
    RTL_PROPERTY(Rtl::TDateTime, DataUltimaLibDoctosExpirados)
    RTL_PROPERTY(int, LiberandoDoctosExpirados)
    RTL_PROPERTY(QString, Usavendedor2)
    RTL_PROPERTY(QString, VendedorPorEmpresa)
    RTL_PROPERTY(int, Exibecomissaovendedor)
    RTL_PROPERTY(int, Limitedecredito)
    RTL_PROPERTY(int, Clienteemdebito)
    RTL_PROPERTY(QString, Verificaatrasotodasfiliais)
    RTL_PROPERTY(QString, Permitealterartpodocliente)
    RTL_PROPERTY(QString, PermitirVendaCliBloqueado)
    RTL_PROPERTY(int, UsaProfissional)
    RTL_PROPERTY(int, UsaTipoVenda)
    RTL_PROPERTY(int, VendedorInicio)
    RTL_PROPERTY(int, ClienteComVendedorVinculado)
    RTL_PROPERTY(int, UsuarioVendedor)
    RTL_PROPERTY(int, ExibeObsCliente)
    RTL_PROPERTY(int, CarenciaDebito)
    RTL_PROPERTY(int, ObrigarCliente)
    RTL_PROPERTY(int, ObrigarTipoVenda)
    RTL_PROPERTY(int, ObrigarProfissional)
    RTL_PROPERTY(int, ObrigarVendedor2)
    RTL_PROPERTY(int, AlterarPedidoOutroVendedorPDA)
    RTL_PROPERTY(UEnumerations::TIdentificaCliente, IdentificacaoClientes)
    RTL_PROPERTY(int, AlteraPedidoSemMudarVendedor)
    RTL_PROPERTY(bool, AlterarPedidoOutroVendedor)
    RTL_PROPERTY(bool, Clientepadrao)
    RTL_PROPERTY(int, ValidaLimitesSomenteAoFaturar)
    RTL_PROPERTY(int, ConsiderarPrecoVistaTipoVenda)
    RTL_PROPERTY(int, BloqueiaTelaLimiteCredito)
    RTL_PROPERTY(int, TipoVerificacaoTransportadora)
    RTL_PROPERTY(int, ConfirmaAlteraTipoVenda)
    RTL_PROPERTY(int, ControlaVendedorVenda)
    RTL_PROPERTY(int, UsaCreditoCliente)
    RTL_PROPERTY(QString, Mascaraquant)
    RTL_PROPERTY(QString, Mascaravalor)
    RTL_PROPERTY(QString, Truncarvaloresitens)
    RTL_PROPERTY(QString, Validamultiplo)
    RTL_PROPERTY(int, Precopadraoavista)
    RTL_PROPERTY(int, Alteraprecosdeprodutos)
    RTL_PROPERTY(QString, Bloqueardescontoporitem)
    RTL_PROPERTY(QString, Bloquearacrescimoporitem)
    RTL_PROPERTY(double, Percmaxdescontonodocto)
    RTL_PROPERTY(QString, Desconsiderarfretetotaldocto)
    RTL_PROPERTY(int, Vendaabaixoprecocusto)
    RTL_PROPERTY(int, Vendaabaixoprecopromocional)
    RTL_PROPERTY(int, Vendaabaixoprecoavista)
    RTL_PROPERTY(int, Vendaacimadescontopermitido)
    RTL_PROPERTY(UEnumerations::TPrecoDocumentoImportado, ImportaOrcPrecoAtual)
    RTL_PROPERTY(int, MostraUltimoPreco)
    RTL_PROPERTY(int, BloqueiaItensSemCusto)
    RTL_PROPERTY(int, ValidaDescontoPorItem)
    RTL_PROPERTY(int, TipoDeDescontoPadrao)
    RTL_PROPERTY(int, MostraPrecoEspecialComoDesconto)
    RTL_PROPERTY(UEnumerations::TPrecoDocumentoImportado, Precoitemnotafiscalimportada)
    RTL_PROPERTY(UEnumerations::TPrecoDocumentoImportado, Precoitemprevendaimportada)
    RTL_PROPERTY(UEnumerations::TPrecoDocumentoImportado, Precoitemcupomimportado)
    RTL_PROPERTY(UEnumerations::TPrecoItemImportado, ImportarValoresItens)
    RTL_PROPERTY(int, DescAcresIncidemNoFrete)
    RTL_PROPERTY(int, VisualizaPrecoPesqProd)
    RTL_PROPERTY(int, ConsideraFobRentabilidade)
    RTL_PROPERTY(QString, ExibirAgregados)
    RTL_PROPERTY(int, PermiteAjusteQuantLote)
    RTL_PROPERTY(int, ExibeTelaDeMedida)
    RTL_PROPERTY(int, MostraProdutoBloqueado)
    RTL_PROPERTY(int, MostraProdutoDesativado)
    RTL_PROPERTY(int, ValidarEstoque)
    RTL_PROPERTY(int, IncluirItemAutomatico)
    RTL_PROPERTY(int, PermiteExcluirItensComLeitor)
    RTL_PROPERTY(int, AvisaEstoqueMinimo)
    RTL_PROPERTY(int, VenderSomenteCodBarra)
    RTL_PROPERTY(int, EstoqueTodasFiliais)
    RTL_PROPERTY(int, ValidaQtdePerdida)
    RTL_PROPERTY(int, UtilizaBotaoPesqBuscaCompleta)
    RTL_PROPERTY(int, NaoUtilizaOrdenacaoPorLocal)
    RTL_PROPERTY(int, UtilizaAmbientes)
    RTL_PROPERTY(int, MostraTelaAmbienteAutomatica)
    RTL_PROPERTY(int, AvisaProdutoRepetido)
    RTL_PROPERTY(bool, Vendarapida)
    RTL_PROPERTY(int, AcaoAoValidarEstoque)
    RTL_PROPERTY(UEnumerations::TValidarParametro, ValidarExclusaoItem)
    RTL_PROPERTY(int, PesquisaIniciadoPor)
    RTL_PROPERTY(int, VenderSomenteLeitor)
    RTL_PROPERTY(QString, DestacaProdSemEstoque)
    RTL_PROPERTY(int, ValidarEstoquePorGrupo)
    RTL_PROPERTY(int, Formaspagamentoativadas)
    RTL_PROPERTY(int, Tpodoctocontasreceber)
    RTL_PROPERTY(int, GeraTrocoCredito)
    RTL_PROPERTY(int, DinheiroGerarTrocoCredito)
    RTL_PROPERTY(int, ChequeGerarTrocoCredito)
    RTL_PROPERTY(int, ConvenioGerarTrocoCredito)
    RTL_PROPERTY(int, CartaoGerarTrocoCredito)
    RTL_PROPERTY(QString, ContaCaixaDinheiro)
    RTL_PROPERTY(QString, ContaCaixaChequeAVista)
    RTL_PROPERTY(QString, ContaCaixaChequeAPrazo)
    RTL_PROPERTY(QString, ContaCaixaReceber)
    RTL_PROPERTY(QString, ContaCaixaFinanceira)
    RTL_PROPERTY(QString, ContaCaixaTroco)
    RTL_PROPERTY(int, IntegraCaixaCheque)
    RTL_PROPERTY(int, NaoAlteraFormaPagOrcImportado)
    RTL_PROPERTY(int, DiasSegurancaBloqCheque)
    RTL_PROPERTY(double, ValorMinimoParcela)
    RTL_PROPERTY(int, ValidaVdaAVistaFinalDAV)
    RTL_PROPERTY(int, AcaoEstornoPagDigital)
    RTL_PROPERTY(int, ImprimeComprovanteCartDigital)
    RTL_PROPERTY(int, NumeroViasCartDigital)
    RTL_PROPERTY(QString, Imagemimpressanodav)
    RTL_PROPERTY(int, RelatorioPadrao)
    RTL_PROPERTY(QString, Layout)
    RTL_PROPERTY(int, ExibirMensagemNumDoc)
    RTL_PROPERTY(QString, ImgLogoClienteDav)
    RTL_PROPERTY(int, UsuarioEscolheRelatorio)
    RTL_PROPERTY(int, ImpPromissoria)
    RTL_PROPERTY(int, ImpCarne)
    RTL_PROPERTY(int, PedeSenhaReimpressao)
    RTL_PROPERTY(int, PromissoriaVlrTotal)
    RTL_PROPERTY(QString, LayoutOrcamento)
    RTL_PROPERTY(UEnumerations::TOrdemImpressaoPreVenda, OrdemImpressao)
    RTL_PROPERTY(int, Destacaitensnareimpressao)
    RTL_PROPERTY(int, ImprimeDuplicata)
    RTL_PROPERTY(QString, ImpressaoDocAutorizado)
    RTL_PROPERTY(QString, SolicitaLiberacaoRemota)
    RTL_PROPERTY(QString, UtilizaConferenciaCega)
    RTL_PROPERTY(int, SolicitarSenhaAlterarPedido)
    RTL_PROPERTY(int, SolicitarSenhaIncluirPedido)
    RTL_PROPERTY(int, PedeSenhaSaidaDAV)
    RTL_PROPERTY(int, TipoSenhaAoCancelar)
    RTL_PROPERTY(int, ConfCegaNaoFaturados)
    RTL_PROPERTY(int, TipoSenha)
    RTL_PROPERTY(int, PermiteReimportarOrcamento)
    RTL_PROPERTY(int, AcaoAoExcluirPreVenda)
    RTL_PROPERTY(int, PermiteAlterarDataPedido)
    RTL_PROPERTY(int, PermiteAlterarTipoOper)
    RTL_PROPERTY(int, PermiteReaprovPedFaturCanc)
    RTL_PROPERTY(QString, ImportaItensVariasFiliais)
    RTL_PROPERTY(QString, UtilizaControledeEntregasDAV)
    RTL_PROPERTY(int, UsaExpedicaoComplemento)
    RTL_PROPERTY(int, ConsultaOutrosPedidos)
    RTL_PROPERTY(int, ConsultaStatusPedidos)
    RTL_PROPERTY(int, UsaPrioridadeEntrega)
    RTL_PROPERTY(int, DataEntregaPadrao)
    RTL_PROPERTY(int, SempreMostrarPedidosNaEntrega)
    RTL_PROPERTY(int, ImportaEntregaOrc)
    RTL_PROPERTY(int, InformarDestinoPedido)
    RTL_PROPERTY(int, VisualizaPDVOrcamentoPreVenda)
    RTL_PROPERTY(int, MostrarTelaDeEntregasAoFaturar)
    RTL_PROPERTY(int, ControlaAutorizacaoSaida)
    RTL_PROPERTY(QString, Codoper_Lancamento)
    RTL_PROPERTY(QString, Codoper_Autorizacao_Saida)
    RTL_PROPERTY(int, Permitir_Pedido_Saida)
    RTL_PROPERTY(int, Reimprime_Autorizacao_Saida)
    RTL_PROPERTY(int, Controla_Alteracao_Saida)
    RTL_PROPERTY(int, Autoriza_Saida_Outras_Filiais)
    RTL_PROPERTY(int, Utiliza_Impressora_Bandeja)
    RTL_PROPERTY(QString, Bandeja_Saida_Pedido)
    RTL_PROPERTY(int, Qtde_Itens_Saida_Pedido)
    RTL_PROPERTY(int, Form_Pre_Impresso_Saida)
    RTL_PROPERTY(int, GadgetDeInformacoes)
    RTL_PROPERTY(int, EnvioEmail)
    RTL_PROPERTY(int, TimeOutEmail)
    RTL_PROPERTY(int, HabilitaPopUp)

    // Not columns: never read from or written to PARAMDAV.

    // The same value as Tpodav.
    const QString &CodTipoOperacaoDAV() const { return Tpodav(); }
    void setCodTipoOperacaoDAV(const QString &value) { setTpodav(value); }

    // The company's rows of the DAV sub-tables and its checkout scale; each null when the company has
    // none or nothing was attached. Shared with whoever took them: dropping the record frees nothing
    // still held elsewhere.
    RTL_PROPERTY(std::shared_ptr<UUsuarioalteraprecodav::TColUsuarioalteraprecodav>, UsuarioAlteraPrecoDav)
    // Also derives UsaAlgumaFormaDePagamento (a null value leaves it as it was).
    RTL_PROPERTY_SETTER(std::shared_ptr<UFormapagtodav::TFormapagtodav>, FormaPagtoDav)
    RTL_PROPERTY(std::shared_ptr<UFormapgtoavistanodav::TFormapgtoavistanodav>, Formapgtoavistanodav)
    RTL_PROPERTY(std::shared_ptr<UTipodoctocontasreceberdav::TTipodoctocontasreceberdav>, TipoDoctoContasReceberDav)
    RTL_PROPERTY(std::shared_ptr<UParambalancadav::TParambalancadav>, BalancaDAV)
    RTL_PROPERTY(std::shared_ptr<UPararentabilidade::TPararentabilidade>, Rentabilidade)
    RTL_PROPERTY(std::shared_ptr<UModelorelatoriodav::TColModelorelatoriodav>, Modelorelatoriodav)
    RTL_PROPERTY(std::shared_ptr<UOrdempesquisaproduto::TColOrdempesquisaproduto>, Ordempesquisaproduto)
    RTL_PROPERTY(std::shared_ptr<UPrazoscontraentrega::TColPrazoscontraentrega>, PrazosContraEntrega)
    RTL_PROPERTY(std::shared_ptr<UConfigBalanca::TConfigBalanca>, BalancaCheckout)

    // Whether any payment form of the last non-null FormaPagtoDav is on ("S" exactly, or the digital
    // wallet 1); false on a new record.
    bool UsaAlgumaFormaDePagamento() const { return FUsaAlgumaFormaDePagamento; }

    // Whether the term is one of the company's cash-on-delivery terms (exact comparison).
    bool VerificaSeEPrazoContraEntrega(const QString &pCodPrazo) const;

    // Fingerprint of the settings, for change detection: the MD5 of the fingerprinted columns and
    // sub-table values, one per line. Numbers and dates are written as a Brazilian station writes them
    // (decimal comma, dd/mm/yyyy) whatever the machine's settings, so a stored value stays valid.
    // Raises "Houve um problema ao verificar se houve alteração nos parâmteros do DAV." with the reason.
    QString GetHashCode() const;
    QString HashCode() const { return GetHashCode(); }

private:
    bool FUsaAlgumaFormaDePagamento = false;
};

// Does not own its records beyond the shared references it holds.
class TColParamdav : public Rtl::TObjectList<TParamdav> {
    RTL_CLASS(TColParamdav, Rtl::TObjectList<TParamdav>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParamdav> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TParamdav> pObjParamdav) { Add(std::move(pObjParamdav)); }
};

} // namespace UParamdav
