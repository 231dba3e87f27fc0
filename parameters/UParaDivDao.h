#pragma once
// Data access of PARADIV, the installation's key/value parameters. Writing is always update-or-insert
// on the name.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParaDiv {
class TParaDiv;
class TColParaDiv;
} // namespace UParaDiv
namespace UPadraoParametros {
class TMapaColunas;
}

namespace UParaDivDao {

class TParaDivDao {
public:
    // The connection is used, never owned.
    explicit TParaDivDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // Every row; null for an empty table.
    std::unique_ptr<UParaDiv::TColParaDiv> RetornaColecao();
    // The row of that name, looked up exactly as passed; never null: a missing name gives an empty
    // record (empty name and type, every value empty or zero).
    std::unique_ptr<UParaDiv::TParaDiv> Retorna(const QString &pParametro);
    // Writes every column of the record, the date with its time to the second; true after execution.
    // Failures raise "Ocorreu um erro ao tentar inserir ou atualizar os dados da TParaDivDao." with the reason.
    bool AlteraOuInsere(const UParaDiv::TParaDiv &pParaDiv);
    // One write per element in order (true for an empty list).
    bool InsereColecao(const UParaDiv::TColParaDiv &pColParaDiv);

    // The columns and how each is read and bound (the date is bound as text by the write itself).
    static const UPadraoParametros::TMapaColunas &Mapa();

private:
    Db::TConnection *vConexao;
};

} // namespace UParaDivDao
