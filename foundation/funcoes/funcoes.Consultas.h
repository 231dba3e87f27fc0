#pragma once
// Lookups that reopen a caller's query on one document or party, the receivables code tables, the seller
// check of an edit and the readable text of a field-not-found error.
#include <QString>

class QLineEdit;

namespace Db {
class TQuery;
class TClientDataSet;
} // namespace Db

namespace funcoes {

// Each lookup rewrites and opens Query; an empty argument adds no condition. True when a row came back.
// Database errors propagate.

// Order headers of the company (always; zero-filled to 2), leaving out cancelled ones (FATURADO "X").
bool PesquisaPedidoC(Db::TQuery &Query, const QString &CodEmpresa, const QString &TipoPedido, const QString &CodPedido,
                     const QString &CodCliente);
// Order items of the company (always; zero-filled to 2) that are not cancelled (CANCELADO "N" or empty).
bool PesquisaPedidoI(Db::TQuery &Query, const QString &CodEmpresa, const QString &TipoPedido, const QString &CodPedido,
                     const QString &CodCliente, const QString &CodProd, const QString &CodGrade);
// The customer; without a code the whole table opens.
bool PesquisaCliente(Db::TQuery &Query, const QString &CodCliente);

// A query handed to a lookup that prepares it before it opens it. The receivable-document lookup has two
// forms told apart by it: this one, where a document of type "FT" matches any code containing the given
// one, and the receivables' one on a plain Db::TQuery (funcoes.Recebimentos.h), always by equality.
struct TQueryPreparada {
    Db::TQuery &Query;
};
// Receivable documents (DOCUREC) by every argument given (DataEmissao dd/mm/yyyy). The code compares with
// its trimmed text, except for type "FT", whose CODDOCTO need only contain the untrimmed code.
bool PesquisaDocuRec(TQueryPreparada Query, const QString &CodEmpresa, const QString &CodCliente,
                     const QString &TipoDocto, const QString &CodDocto, const QString &DataEmissao,
                     const QString &NossoNumero, const QString &NumDocOrig);

// Description (14 characters) of a two-digit receivables movement type; "Indefinido ???" when unknown.
QString DescricaoTipoMovRec(const QString &Codigo);
// The same for the one-digit codes "0" to "9".
QString DescricaoTipoMovRec1(const QString &Codigo);
// "D", "C" or a blank for a two-digit movement type.
QString DebitoCreditoTipoMovRec(const QString &Codigo);
// Texto becomes the situation text (16 characters) of a receivable document (Sistema "R", code 1 to 7);
// anything else leaves Texto alone.
void DescricaoSituacaoDocumento(const QString &Sistema, int Codigo, QString &Texto);

// Checks the seller code typed in Edit against field CodVendedor of Vendedores. A disabled or empty edit
// passes; the code is zero-filled to 4 in the edit. An unknown seller is alerted, the edit cleared and
// focused, and the answer is false.
bool ValidaVendedor(QLineEdit *Edit, Db::TClientDataSet &Vendedores);

// Turns "<component>: Field '<name>' not found" into a warning naming the table and the missing field.
void MensagemCampoInexistente(const QString &MensagemErro, QString &Texto);

} // namespace funcoes
