#pragma once
// Data access of ORDEMPESQUISAPRODUTO, the lookup columns of each company's product search, keyed by
// company and Codpesq; reads come in ascending Ordempesq.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UOrdempesquisaproduto {
class TOrdempesquisaproduto;
class TColOrdempesquisaproduto;
} // namespace UOrdempesquisaproduto

namespace UOrdempesquisaprodutoDaoImpl {

class TOrdempesquisaprodutoDaoImpl {
public:
    // The connection is used, never owned.
    explicit TOrdempesquisaprodutoDaoImpl(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The company's entries in search order; null when it has none.
    std::unique_ptr<UOrdempesquisaproduto::TColOrdempesquisaproduto> FRetornaColecao(const QString &pCodempresa);
    // The company's entry of that code; null when none.
    std::unique_ptr<UOrdempesquisaproduto::TOrdempesquisaproduto> FRetorna(const QString &pCodempresa, int pCodpesq);

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TOrdempesquisaprodutoDaoImpl." with the reason.
    bool FInsere(const UOrdempesquisaproduto::TOrdempesquisaproduto &pObj);
    // The entry of the record's company and code.
    bool FUpdate(const UOrdempesquisaproduto::TOrdempesquisaproduto &pObj);
    // One write per element in order, in one transaction; false at the first that writes nothing.
    bool FInsereColecao(const UOrdempesquisaproduto::TColOrdempesquisaproduto &pCol);
    bool FUpdateColecao(const UOrdempesquisaproduto::TColOrdempesquisaproduto &pCol);
    bool FDeleta(const QString &pCodempresa, int pCodpesq);

private:
    Db::TConnection *vConexao;
};

} // namespace UOrdempesquisaprodutoDaoImpl
