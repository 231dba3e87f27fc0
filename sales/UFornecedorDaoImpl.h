#pragma once
// Data access of FORNECE with statements of its own, on the connection it is given. Reads answer null
// when no row matches; writes answer false when no row changed and raise "Ocorreu um erro ao tentar ...
// os dados da TFornecedorDaoImpl." with the database's reason. Conditions are literal SQL built by the
// caller (values quoted with Db::QuoteLiteral). It opens no transaction but the one of a list write.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UFornecedor {
class TFornecedor;
class TFornecedorBasico;
class TColFornecedor;
} // namespace UFornecedor

namespace UFornecedorDaoImpl {

class TFornecedorDaoImpl {
public:
    explicit TFornecedorDaoImpl(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // pCondicao, when not blank, is the statement's next line, unchanged (its WHERE and ordering included).
    std::unique_ptr<UFornecedor::TColFornecedor> FRetornaColecao(const QString &pCondicao);
    std::shared_ptr<UFornecedor::TFornecedor> FRetorna(const QString &pCodfornec);
    // The first row of " WHERE " + pCondicao (every row without one); I is not used.
    std::shared_ptr<UFornecedor::TFornecedor> FRetorna(const QString &pCondicao, int I);
    // Active suppliers that are the main supplier of some product, by name; short columns only.
    std::unique_ptr<UFornecedor::TColFornecedor> retornaColecaoPrincipalFornec();
    std::unique_ptr<UFornecedor::TFornecedorBasico> RetornaFornecedorBasicoPorCNPJ(const QString &pCNPJ);

    bool FInsere(const UFornecedor::TFornecedor &pFornece);
    bool FUpdate(const UFornecedor::TFornecedor &pFornece);
    bool FDeleta(const QString &pCodfornec);
    // One transaction (or the caller's): a false or a failure leaves none of the list written.
    bool FInsereColecao(const UFornecedor::TColFornecedor &pFornece);
    bool FUpdateColecao(const UFornecedor::TColFornecedor &pFornece);

private:
    Db::TConnection *vConexao;
};

} // namespace UFornecedorDaoImpl
