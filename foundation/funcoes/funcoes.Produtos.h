#pragma once
// Product, stock mirror and order answers of the older procedural unit: fractional quantities, the
// product select of the product screens (with the prices of the company), the stock mirror digest kept in
// COMPPROD.ESPELHOESTOQUE, e-commerce and remotely authorised orders, the service order closed into an
// order and the training video of a screen. A null connection means the application's shared one.
#include "platform/rtl/DateTime.h"
#include <QString>

namespace Db {
class TConnection;
}

namespace funcoes {

// True when the quantity text (thousands dots allowed) is whole, or when the product (or the product its
// stock is lowered from) may be sold in fractions; else alerts and answers false.
bool ValidaFracionamento(const QString &CodProd, const QString &Quantidade);
// The select of the product screens; with PrecoPorFilial "S" the prices come from PRECOFILIAL of
// EmpresaAtual.
void MontaSelectProduto(const QString &PrecoPorFilial, QString &Sql);
// Every "Produto.<price column>" of Sql read from PrecoFilial instead (any case).
QString TrocaColunasPrecoFilial(const QString &Sql);

void RetornaTipoProduto(const QString &CodProd, Db::TConnection *Connection, QString &TipoProd);
void RetornaDescricaoProduto(Db::TConnection *Connection, const QString &CodProd, QString &Descricao);
// COMPPROD.ESTOQUE of the product, grade and company; 0 when there is no row.
double RetornaEstoqueProduto(Db::TConnection *Connection, const QString &CodProd, const QString &CodGrade,
                             const QString &CodEmpresa);

// The file's MD5 as 32 upper-case hexadecimal characters.
void RetornaMD5Arquivo(const QString &NomeArquivo, QString &Md5);
// The nine-line stock mirror text of a balance (CR LF, WIN1252) as it is digested.
QByteArray TextoEspelhoEstoque(const QString &CodProd, const QString &Descricao, const QString &Data, double Estoque);
// Writes the mirror to a free file beside the program, gives its MD5 and deletes the file.
void GeraEspelhoEstoque(const QString &CodProd, const QString &Descricao, const QString &Data, double Estoque,
                        QString &Md5);
// Stores the mirror digest of the balance (at DataMovimentoAtual) in COMPPROD.ESPELHOESTOQUE.
void AtualizaEspelhoEstoque(Db::TConnection *Connection, const QString &CodProd, const QString &CodGrade,
                            const QString &CodEmpresa);

// The order is linked to an e-commerce order (false when the integration is not installed).
bool PedidoVinculadoEcommerce(Db::TConnection *Connection, const QString &CodPedido, const QString &CodEmpresa);
// PEDIDOC.CODPEDIDOECOM of an order that came from the e-commerce integration; empty otherwise or on error
// (alerted).
void RetornaPedidoEcommerce(Db::TConnection *Connection, const QString &TipoPedido, const QString &CodPedido,
                            const QString &CodEmpresa, QString &CodPedidoEcom);
// PEDIDOC.STATUSPEDIDO is "88".
bool PedidoAutorizadoRemotamente(const QString &CodPedido, const QString &CodEmpresa, const QString &TipoPedido,
                                 Db::TConnection *Connection);
// The service order closed into the order; IdOS is left as it was when there is none.
void RetornaOSDoPedido(Db::TConnection *Connection, const QString &TipoPedido, const QString &CodPedido,
                       const QString &CodCliente, const QString &CodEmpresa, int &IdOS);
void RetornaUrlVideoTreinamento(const QString &NomeForm, Db::TConnection *Connection, QString &Url);

} // namespace funcoes
