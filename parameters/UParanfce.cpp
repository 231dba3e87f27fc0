#include "parameters/UParanfce.h"

namespace UParanfce {

const QString kLinkSitePadrao = QStringLiteral("http://www.korvel.com.br");

RTL_PUBLISHED(TParanfce, Codempresa, Diretorioxsd, Diretorioxml, Tipoambiente, Ufws, Arquivologomarca, Diasalerta,
              Regimetributario, Idtoken, Codigotoken, Utilizacontingoffline, Utilizacertificadoa3, Gerarlog,
              Tempoesperaconting, Contingencia, Intervalo, Geraralertas, Tempoaposemissao, Emailalerta,
              Solicitasenhacontingoffline, Portalfiscal, Versaolayout, Versaoapl, Versaocabecxml, Versaodadoscabecxml,
              Versaocancxml, Versaoenvilotexml, Versaoproclotexml, Versaoconssitxml, Versaoinutxml, Versaoprocdistxml,
              Descabateicms, Tipotransmissao, Imprimirdanfe, Urlwskorvel, Urlconskorvel, Sincronizanfekvl, Flagmonitor,
              Mensageminteressecontribuinte, Solicitarcpfcnpjiniciovenda, GerarGrupoCombustivel, Timeouttransmissao,
              Version_contingencia, Consumo_indevido, PermiteContingencia, AgruparItensRepetidos, ExibeDescontoItens,
              UsaEndEntregaVendaDomicilio, AceitaPagamentoPix, TipoLancBancario, ImprimeComprovanteCartDigital,
              NumeroViasCartDigital, Informa_Preco_Manual_Checkout, CodOper_Pagto_Eletronico,
              CodAjuste_Pagto_Eletronico, CodProd_Pagto_Eletronico, CodBarrVendInc, EnderecoAPI, LinkSite, Tema,
              Tonalidade, UsuarioAPI, SenhaAPI, ImprimirSegundaViaDanfe, MensagemFixa, UsarLiberacaoCartaoGerente,
              UsarTipoDeVenda, ObrigaInformarTipoDeVenda, TipoVendaPadrao, PrecoVendaPadrao, FilialCadastradaAPI,
              Imprimir3DescricoesProduto, ImprimirDescontoAcrescimoItens, TamanhoFonteDescricao, EntregaEmDomicilio)
RTL_PUBLISHED(TColParanfce)

TParanfce::TParanfce()
{
    FLinkSite = kLinkSitePadrao;
    FTema = QStringLiteral("KVL");
    FTonalidade = 3;
    FImprimirSegundaViaDanfe = 1;
    FPermiteContingencia = 1;
    FAgruparItensRepetidos = true;
    FExibeDescontoItens = true;
}

} // namespace UParanfce
