#pragma once
// Data access of PARAPRODUCAO, the production settings per company. The newer columns (from
// EXIBIRINFOCOMP on) are read only where the database has them; a missing one keeps the record's default.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParaproducao {
class TParaproducao;
class TColParaproducao;
} // namespace UParaproducao

namespace UParaproducaoDao {

class TParaproducaoDao {
public:
    // The connection is used, never owned.
    explicit TParaproducaoDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // Null for an empty table.
    std::unique_ptr<UParaproducao::TColParaproducao> FRetornaColecao();
    // The company's row; null when it has none.
    std::unique_ptr<UParaproducao::TParaproducao> FRetorna(const QString &pCodempresa);

    // Each true when at least one row was written; failures raise "Ocorreu um erro ao tentar ... os dados
    // da TParaproducaoDao." with the reason.
    bool FInsere(const UParaproducao::TParaproducao &pParaproducao);
    bool FUpdate(const UParaproducao::TParaproducao &pParaproducao);
    bool FDeleta(const QString &pCodempresa);
    // One transaction; false, with nothing kept, at the first record that writes nothing.
    bool FInsereColecao(const UParaproducao::TColParaproducao &pParaproducao);
    bool FUpdateColecao(const UParaproducao::TColParaproducao &pParaproducao);

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();

    Db::TConnection *vConexao;
};

} // namespace UParaproducaoDao
