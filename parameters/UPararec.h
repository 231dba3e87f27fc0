#pragma once
// The receivables parameters of the installation (the one row of PARAREC), and its list. The card
// operations' operation natures and payment form are kept as their codes.
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UPararec {

class TPararec : public Rtl::TPersistent {
    RTL_CLASS(TPararec, Rtl::TPersistent)
public:
    // A new record: empty texts, zero numbers and date; LiqBancoLancAvulso 1.
    TPararec() = default;
    // Blank instance for generic code: LiqBancoLancAvulso 0 as well.
    explicit TPararec(Rtl::TBlank) { FLiqBancoLancAvulso = 0; }

    RTL_PROPERTY(QString, Opentdocrec)
    RTL_PROPERTY(QString, Usardtmov)
    RTL_PROPERTY(QString, Tipojuros)
    RTL_PROPERTY(double, Taxajuros)
    RTL_PROPERTY(QString, Sugerejuros)
    RTL_PROPERTY(double, Carenciajuros)
    RTL_PROPERTY(Rtl::TDateTime, Utdataproc)
    RTL_PROPERTY(QString, Usarliqauto)
    RTL_PROPERTY(QString, Formapgtocartorio)
    RTL_PROPERTY(QString, Opliqdocrec)
    RTL_PROPERTY(QString, Imprimerecibo)
    RTL_PROPERTY(QString, Repetenossonumero)
    RTL_PROPERTY(int, Formatorecibo)
    RTL_PROPERTY(double, Percmaxdescliq)
    RTL_PROPERTY(QString, Zerarjuros)
    RTL_PROPERTY(QString, Formapgtocobban)
    RTL_PROPERTY(QString, Tipodiasjuros)
    RTL_PROPERTY(QString, Nossonum)
    RTL_PROPERTY(int, Impboletaentdoc)
    RTL_PROPERTY(QString, Forpgtoboleta)
    RTL_PROPERTY(QString, Preliquidacao)
    RTL_PROPERTY(QString, Contacxcredusa)
    RTL_PROPERTY(QString, Contacxestcred)
    RTL_PROPERTY(QString, Liqmanterultdata)
    RTL_PROPERTY(QString, Crednaogeracaixa)
    RTL_PROPERTY(QString, Contacxjurosliq)
    RTL_PROPERTY(int, Tamanhonossonumero)
    RTL_PROPERTY(QString, Predatgerarcaixadinheiro)
    RTL_PROPERTY(QString, Permitealterardocint)
    RTL_PROPERTY(QString, Usafiliaisliqcheque)
    RTL_PROPERTY(QString, Bancoemitirbol)
    RTL_PROPERTY(int, Viasreciboliqch)
    RTL_PROPERTY(QString, Contacxjurosrel)
    RTL_PROPERTY(QString, Autenticardocliqind)
    RTL_PROPERTY(QString, Procretchavecomposta)
    RTL_PROPERTY(QString, Tipolanretencao)
    RTL_PROPERTY(int, Diascompreclocal)
    RTL_PROPERTY(QString, Contacxretdefault)
    RTL_PROPERTY(QString, Centrocustoretdefault)
    RTL_PROPERTY(QString, Tpdocdefault)
    RTL_PROPERTY(QString, Informaropcxaentrec)
    RTL_PROPERTY(QString, Somatarifa)
    RTL_PROPERTY(QString, Mensagemfixaboleta)
    RTL_PROPERTY(QString, Obsfaturadoctos)
    RTL_PROPERTY(QString, Informarnumfaturamanual)
    RTL_PROPERTY(QString, Emiteboletaagrupdocs)
    RTL_PROPERTY(int, Excluinossonumero)
    RTL_PROPERTY(double, Acrescimoboletaagrupdocs)
    RTL_PROPERTY(QString, Financclientetodasfiliais)
    RTL_PROPERTY(QString, Agrupfaturatodasfiliais)
    RTL_PROPERTY(QString, Geratransferenciaemissaoboleta)
    RTL_PROPERTY(QString, Geracaixadeliquidacoes)
    RTL_PROPERTY(QString, Gerabancoconciliado)
    RTL_PROPERTY(QString, Contacxadifliquidacao)
    RTL_PROPERTY(int, Decimaisvaloresrelatorios)
    RTL_PROPERTY(QString, Contacxtroco)
    RTL_PROPERTY(QString, Gerardocliqparc)
    RTL_PROPERTY(QString, Permiteliqdatainfemissao)
    RTL_PROPERTY(int, Gravactacxadaliquidacao)
    RTL_PROPERTY(QString, Alteradoccomboleto)
    RTL_PROPERTY(QString, Estornoagrupdocgerente)
    RTL_PROPERTY(double, Jurosvmdolar)
    RTL_PROPERTY(QString, Solicitactacxaliquida)
    RTL_PROPERTY(QString, Ent_doc_varias_filiais)
    RTL_PROPERTY(QString, Liqintbxarchqpre)
    RTL_PROPERTY(QString, Dados_adicionais_recibo_liq)
    RTL_PROPERTY(QString, Geramultiintegracao)
    RTL_PROPERTY(QString, Usamsgdescontocondicional)
    RTL_PROPERTY(QString, Permiteagrupagrupado)
    RTL_PROPERTY(QString, Permiteagrupexistente)
    RTL_PROPERTY(QString, Emailalterarcontratocm)
    RTL_PROPERTY(QString, Permitecanccadocorcobrancinf)
    RTL_PROPERTY(QString, Opliqopercartao)
    RTL_PROPERTY(QString, Forpgtoopercartao)
    RTL_PROPERTY(QString, Contacxliqopcartao)
    RTL_PROPERTY(QString, Cartantopcartao)
    RTL_PROPERTY(QString, Opantopercartao)
    RTL_PROPERTY(QString, Urlwscartao)
    RTL_PROPERTY(QString, Urldestinoarqproc)
    RTL_PROPERTY(QString, Solicsenhaajustautodif)
    RTL_PROPERTY(int, TipoAgrupEfetivaCredito)
    RTL_PROPERTY(QString, PermiteReimpRecibo)
    RTL_PROPERTY(int, Tipovalorimp)
    RTL_PROPERTY(QString, Imprimecpfcnpjduplicatarecibo)
    RTL_PROPERTY(int, ExibeContratoInexistente)
    RTL_PROPERTY(int, ValidarCxaAbertoNaLiq)
    RTL_PROPERTY(int, LiberaClienteLiquidacao)
    RTL_PROPERTY(int, LiberaClienteLiquidacaoFiliais)
    RTL_PROPERTY(int, TipoReciboLiquidacao)
    RTL_PROPERTY(QString, Contacxaretencaovenda)
    RTL_PROPERTY(QString, Contacxaretencaoantecipacao)
    RTL_PROPERTY(int, Cobrancabancariaterceirizada)
    RTL_PROPERTY(int, Imprimefichadecaixanoboleto)
    RTL_PROPERTY(int, LiqTitulosOutrasFiliaisEcfNfce)
    RTL_PROPERTY(int, LiqBancoLancAvulso, 1)
    RTL_PROPERTY(int, Usardtcredliq)
    RTL_PROPERTY(int, Abrevianumerosobservacao)
    RTL_PROPERTY(int, ValidarDocanteriorLiquidacao)
    RTL_PROPERTY(QString, LiqLoteGeraFinancOrigem)
    RTL_PROPERTY(QString, UrlWsBoletoCrediSIS)
};

// Does not own its records beyond the shared references it holds.
class TColPararec : public Rtl::TObjectList<TPararec> {
    RTL_CLASS(TColPararec, Rtl::TObjectList<TPararec>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TPararec> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TPararec> pRegistro) { Add(std::move(pRegistro)); }
};

} // namespace UPararec
