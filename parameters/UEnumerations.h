#pragma once
// Enumerations kept in parameter tables, stored as their ordinal unless their table says otherwise.
#include "platform/rtl/Properties.h"

namespace UEnumerations {

// How customers are shown: by legal name or by trade name.
enum TIdentificaCliente { icRazaoSocial, icNomeFantasia };
RTL_ENUM(TIdentificaCliente, icRazaoSocial, icNomeFantasia)

// Price of the items of an imported document: take the current price, keep the document's, or ask.
enum TPrecoDocumentoImportado { pdiAtualiza, pdiNaoAtualiza, pdiPergunta };
RTL_ENUM(TPrecoDocumentoImportado, pdiAtualiza, pdiNaoAtualiza, pdiPergunta)

// The same choice for the item values of an import.
enum TPrecoItemImportado { piiAtualiza, piiNaoAtualiza, piiPergunta };
RTL_ENUM(TPrecoItemImportado, piiAtualiza, piiNaoAtualiza, piiPergunta)

// When a check runs: after saving, or always.
enum TValidarParametro { vpAposGravar, vpSempre };
RTL_ENUM(TValidarParametro, vpAposGravar, vpSempre)

// Order of the items on a printed pre-sale.
enum TOrdemImpressaoPreVenda {
    toiInclusao,
    toiCodigo,
    toiDescricao,
    toiReferencia,
    toiLocalizacaoCodigo,
    toiLocalizacaoDescricao
};
RTL_ENUM(TOrdemImpressaoPreVenda, toiInclusao, toiCodigo, toiDescricao, toiReferencia, toiLocalizacaoCodigo,
         toiLocalizacaoDescricao)

// The fiscal document a sale produced; stored and passed by ordinal.
enum TTipoDocumentoPedido { tdNenhum, tdCupomFiscal, tdNFCe, tdSAT, tdNF, tdPDV, tdDAV, tdOS, tdDAVNaoFiscal, tdNFSe };
RTL_ENUM(TTipoDocumentoPedido, tdNenhum, tdCupomFiscal, tdNFCe, tdSAT, tdNF, tdPDV, tdDAV, tdOS, tdDAVNaoFiscal, tdNFSe)

// Tiered commission of sellers: none, or tiered by the discount granted.
enum TTipoComissaoEscalonada { tceNaoUtiliza, tcePorDescontoConcedido };
RTL_ENUM(TTipoComissaoEscalonada, tceNaoUtiliza, tcePorDescontoConcedido)

} // namespace UEnumerations
