#pragma once
// Data access of PARADIVEMP, the per-company key/value parameters. Writing is always update-or-insert
// on company and name.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParaDivEmp {
class TParaDivEmp;
class TColParaDivEmp;
} // namespace UParaDivEmp
namespace UPadraoParametros {
class TMapaColunas;
}

namespace UParaDivEmpDao {

class TParaDivEmpDao {
public:
    // The connection is used, never owned.
    explicit TParaDivEmpDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // Every row; null for an empty table. LEGENDA and UTILIZA_PAINEL_REGRAS are read where they exist.
    std::unique_ptr<UParaDivEmp::TColParaDivEmp> RetornaColecao();
    // The parameter of that company and name, both matched exactly as passed; null when there is none.
    std::unique_ptr<UParaDivEmp::TParaDivEmp> Retorna(const QString &pCodEmpresa, const QString &pParametro);
    // Writes every column, the date without its time; true after execution. Failures raise
    // "Ocorreu um erro ao tentar inserir ou atualizar os dados da TParaDivEmpDao." with the reason,
    // without the values of secret parameters.
    bool AlteraOuInsere(const UParaDivEmp::TParaDivEmp &pParaDivEmp);
    // One write per element in order, in one transaction (true for an empty list).
    bool AlteraOuInsereColecao(const UParaDivEmp::TColParaDivEmp &pColParaDivEmp);

    static const UPadraoParametros::TMapaColunas &Mapa();

private:
    Db::TConnection *vConexao;
};

} // namespace UParaDivEmpDao
