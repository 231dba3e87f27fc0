#pragma once
// Data access of PARATLM, the one-row table of order-entry parameters. Its own statements have no key:
// the update and the delete act on every row. The generic operations it inherits work on the table too.
#include "foundation/data/UGenericDAO.h"
#include <QString>
#include <memory>

namespace UParatlm {
class TParatlm;
class TColParatlm;
} // namespace UParatlm

namespace UParatlmDao {

class TParatlmDao : public UGenericDAO::TGenericDAO {
public:
    // The connection is used, never owned.
    explicit TParatlmDao(Db::TConnection *pConexao);

    // The first row; the eight newest columns are read only when the table has them (constructor
    // defaults otherwise). Null for an empty table.
    std::unique_ptr<UParatlm::TParatlm> FRetorna();
    // Every row; only ExibirMsgParaWindowsAntigo of the eight newest columns is required here. Null for
    // an empty table.
    std::unique_ptr<UParatlm::TColParatlm> FRetornaColecao();

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TParatlmDao." with the reason.
    bool FInsere(const UParatlm::TParatlm &pObjParatlm);
    bool FUpdate(const UParatlm::TParatlm &pObjParatlm);
    bool FDeleta();
    // One write per element in order, in one transaction; false at the first that writes nothing.
    bool FInsereColecao(const UParatlm::TColParatlm &pColParatlm);
    bool FUpdateColecao(const UParatlm::TColParatlm &pColParatlm);

    // Clears ExibirMsgParaWindowsAntigo in every row; raises "Ocorreu um erro ao atualizar a TParatlmDao."
    // with the reason.
    void FUpdateCampoDeExibicaoMsgWindows();

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();
    bool Grava(const QString &pSql, const QString &pAcao, const UParatlm::TParatlm *pObjParatlm);
};

} // namespace UParatlmDao
