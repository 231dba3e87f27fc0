#pragma once
// Enumerations kept in parameter tables, stored as their ordinal unless their table says otherwise.
#include "platform/rtl/Properties.h"
#include <QString>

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

// Checkout scale: brand, parity and flow control. Their table stores each member as its text (below).
enum TMarcaBalancaCheckout { Toledo, Filizola, Urano, Outras };
RTL_ENUM(TMarcaBalancaCheckout, Toledo, Filizola, Urano, Outras)

enum TParidadeBalanca { Nenhum, Impar, Par, Mark, Espaco };
RTL_ENUM(TParidadeBalanca, Nenhum, Impar, Par, Mark, Espaco)

// Nenhum1 is stored as "Nenhum" (the name Nenhum belongs to the parity).
enum TControleFluxoBalanca { Nenhum1, XONXOFF, RTSCTS, DTRDSR };
RTL_ENUM(TControleFluxoBalanca, Nenhum1, XONXOFF, RTSCTS, DTRDSR)

// The stored text of each member; a value outside the enumeration gives "Outras" or "Nenhum".
inline QString RetornaTextoMarcaBalanca(TMarcaBalancaCheckout pMarca)
{
    switch (pMarca) {
    case Toledo: return QStringLiteral("Toledo");
    case Filizola: return QStringLiteral("Filizola");
    case Urano: return QStringLiteral("Urano");
    default: return QStringLiteral("Outras");
    }
}

inline QString RetornaTextoParidadeBalanca(TParidadeBalanca pParidade)
{
    switch (pParidade) {
    case Impar: return QStringLiteral("Impar");
    case Par: return QStringLiteral("Par");
    case Mark: return QStringLiteral("Mark");
    case Espaco: return QStringLiteral("Espaco");
    default: return QStringLiteral("Nenhum");
    }
}

inline QString RetornaTextoControleFluxoBalanca(TControleFluxoBalanca pControle)
{
    switch (pControle) {
    case XONXOFF: return QStringLiteral("XONXOFF");
    case RTSCTS: return QStringLiteral("RTSCTS");
    case DTRDSR: return QStringLiteral("DTRDSR");
    default: return QStringLiteral("Nenhum");
    }
}
// Card-reconciliation provider of the front of store.
enum TTipoConciliadorCartaoECF { tcNenhum, tcPlovantCard, tcConciliadorCartoes };
RTL_ENUM(TTipoConciliadorCartaoECF, tcNenhum, tcPlovantCard, tcConciliadorCartoes)

} // namespace UEnumerations
