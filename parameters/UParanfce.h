#pragma once
// The NFC-e issuing parameters of a company: its row of PARANFCE, and the list of rows.
#include "parameters/UPadraoParametros.h"
#include "platform/rtl/Properties.h"
#include <QString>
#include <memory>

namespace UParanfce {

// Address of the maker's site, the default of LinkSite.
extern const QString kLinkSitePadrao;

// Every property also reads and writes as RetornaName()/DefineName().
class TParanfce : public Rtl::TPersistent {
    RTL_CLASS(TParanfce, Rtl::TPersistent)
public:
    // Texts empty, numbers and dates 0, booleans false; but LinkSite the maker's site, Tema "KVL", Tonalidade 3,
    // ImprimirSegundaViaDanfe 1, PermiteContingencia 1, AgruparItensRepetidos and ExibeDescontoItens true.
    TParanfce();

    PARAM_PROPERTY(QString, Codempresa)
    PARAM_PROPERTY(QString, Diretorioxsd)
    PARAM_PROPERTY(QString, Diretorioxml)
    PARAM_PROPERTY(QString, Tipoambiente)
    PARAM_PROPERTY(QString, Ufws)
    PARAM_PROPERTY(QString, Arquivologomarca)
    PARAM_PROPERTY(int, Diasalerta)
    PARAM_PROPERTY(QString, Regimetributario)
    PARAM_PROPERTY(QString, Idtoken)
    PARAM_PROPERTY(QString, Codigotoken)
    PARAM_PROPERTY(QString, Utilizacontingoffline)
    PARAM_PROPERTY(QString, Utilizacertificadoa3)
    PARAM_PROPERTY(QString, Gerarlog)
    PARAM_PROPERTY(int, Tempoesperaconting)
    PARAM_PROPERTY(QString, Contingencia)
    PARAM_PROPERTY(int, Intervalo)
    PARAM_PROPERTY(QString, Geraralertas)
    PARAM_PROPERTY(int, Tempoaposemissao)
    PARAM_PROPERTY(QString, Emailalerta)
    PARAM_PROPERTY(QString, Solicitasenhacontingoffline)
    PARAM_PROPERTY(QString, Portalfiscal)
    PARAM_PROPERTY(QString, Versaolayout)
    PARAM_PROPERTY(QString, Versaoapl)
    PARAM_PROPERTY(QString, Versaocabecxml)
    PARAM_PROPERTY(QString, Versaodadoscabecxml)
    PARAM_PROPERTY(QString, Versaocancxml)
    PARAM_PROPERTY(QString, Versaoenvilotexml)
    PARAM_PROPERTY(QString, Versaoproclotexml)
    PARAM_PROPERTY(QString, Versaoconssitxml)
    PARAM_PROPERTY(QString, Versaoinutxml)
    PARAM_PROPERTY(QString, Versaoprocdistxml)
    PARAM_PROPERTY(QString, Descabateicms)
    PARAM_PROPERTY(QString, Tipotransmissao)
    PARAM_PROPERTY(QString, Imprimirdanfe)
    PARAM_PROPERTY(QString, Urlwskorvel)
    PARAM_PROPERTY(QString, Urlconskorvel)
    PARAM_PROPERTY(QString, Sincronizanfekvl)
    PARAM_PROPERTY(Rtl::TDateTime, Flagmonitor)
    PARAM_PROPERTY(QString, Mensageminteressecontribuinte)
    PARAM_PROPERTY(QString, Solicitarcpfcnpjiniciovenda)
    PARAM_PROPERTY(int, GerarGrupoCombustivel)
    PARAM_PROPERTY(int, Timeouttransmissao)
    PARAM_PROPERTY(Rtl::TDateTime, Version_contingencia)
    PARAM_PROPERTY(Rtl::TDateTime, Consumo_indevido)
    PARAM_PROPERTY(int, PermiteContingencia)
    PARAM_PROPERTY(bool, AgruparItensRepetidos)
    PARAM_PROPERTY(bool, ExibeDescontoItens)
    PARAM_PROPERTY(bool, UsaEndEntregaVendaDomicilio)
    PARAM_PROPERTY(int, AceitaPagamentoPix)
    PARAM_PROPERTY(QString, TipoLancBancario)
    PARAM_PROPERTY(int, ImprimeComprovanteCartDigital)
    PARAM_PROPERTY(int, NumeroViasCartDigital)
    PARAM_PROPERTY(int, Informa_Preco_Manual_Checkout)
    PARAM_PROPERTY(QString, CodOper_Pagto_Eletronico)
    PARAM_PROPERTY(QString, CodAjuste_Pagto_Eletronico)
    PARAM_PROPERTY(QString, CodProd_Pagto_Eletronico)
    PARAM_PROPERTY(int, CodBarrVendInc)
    PARAM_PROPERTY(QString, EnderecoAPI)
    PARAM_PROPERTY(QString, LinkSite)
    PARAM_PROPERTY(QString, Tema)
    PARAM_PROPERTY(int, Tonalidade)
    PARAM_PROPERTY(QString, UsuarioAPI)
    PARAM_PROPERTY(QString, SenhaAPI)
    PARAM_PROPERTY(int, ImprimirSegundaViaDanfe)
    PARAM_PROPERTY(QString, MensagemFixa)
    PARAM_PROPERTY(int, UsarLiberacaoCartaoGerente)
    PARAM_PROPERTY(int, UsarTipoDeVenda)
    PARAM_PROPERTY(int, ObrigaInformarTipoDeVenda)
    PARAM_PROPERTY(QString, TipoVendaPadrao)
    PARAM_PROPERTY(int, PrecoVendaPadrao)
    PARAM_PROPERTY(int, FilialCadastradaAPI)
    PARAM_PROPERTY(int, Imprimir3DescricoesProduto)
    PARAM_PROPERTY(int, ImprimirDescontoAcrescimoItens)
    PARAM_PROPERTY(int, TamanhoFonteDescricao)
    PARAM_PROPERTY(int, EntregaEmDomicilio)
};

// Does not own its records beyond the shared references it holds.
class TColParanfce : public Rtl::TObjectList<TParanfce> {
    RTL_CLASS(TColParanfce, Rtl::TObjectList<TParanfce>)
public:
    // Raises the list's index error outside 0..Count-1.
    std::shared_ptr<TParanfce> FRetorna(int pIndex) const { return Items(pIndex); }
    void PAdiciona(std::shared_ptr<TParanfce> pObj) { Add(std::move(pObj)); }
};

} // namespace UParanfce
