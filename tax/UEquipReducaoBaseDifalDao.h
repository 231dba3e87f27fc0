#pragma once
// Data access of EQUIPREDUCAOBASEDIFAL, the named DIFAL base reductions. A save or delete of a list runs in
// one transaction (joining the caller's): the first failing element raises and, in a transaction of its
// own, leaves nothing of the list written. An equivalence that products use is not deleted.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UEquipReducaoBaseDifal {
class TEquipReducaoBaseDifal;
class TColEquipReducaoBaseDifal;
} // namespace UEquipReducaoBaseDifal

namespace UEquipReducaoBaseDifalDao {

class TEquipReducaoBaseDifalDao {
public:
    explicit TEquipReducaoBaseDifalDao(Db::TConnection *pConexao) : FConexao(pConexao) {}

    // The row of the id, or a new empty record (ID 0) when none; never null.
    std::unique_ptr<UEquipReducaoBaseDifal::TEquipReducaoBaseDifal> obter(int pID);
    // Every row; null for an empty table.
    std::unique_ptr<UEquipReducaoBaseDifal::TColEquipReducaoBaseDifal> obter();

    // Refuses an empty description ("Registro não pode ser gravado.\nMotivo: O Campo DESCRIÇÃO deve ser
    // digitado.") and a percentage outside (0, 100], then saves the record as a list of one.
    void salvar(const UEquipReducaoBaseDifal::TEquipReducaoBaseDifal &pEquipReducaoBaseDifal);
    // Update-or-insert by ID; an element with ID 0 gets the table's highest ID plus 1 (not written back
    // into the element). A failure raises "Gravação do registro falhou!\nMotivo:" and its message.
    void salvar(const UEquipReducaoBaseDifal::TColEquipReducaoBaseDifal &pColEquipReducaoBaseDifal);
    void excluir(const UEquipReducaoBaseDifal::TEquipReducaoBaseDifal &pEquipReducaoBaseDifal);
    // A failure, or an element that products use, raises "Exclusão do registro NÃO foi realizada!\nMotivo: "
    // and its message.
    void excluir(const UEquipReducaoBaseDifal::TColEquipReducaoBaseDifal &pColEquipReducaoBaseDifal);

private:
    void VerificaProdutosVinculados(int pID);

    Db::TConnection *FConexao;
};

} // namespace UEquipReducaoBaseDifalDao
