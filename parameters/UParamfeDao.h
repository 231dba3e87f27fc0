#pragma once
// Data access of PARAMFE, the MF-e settings per company. Reads, updates and deletes go by company alone:
// with two serial numbers of one company, reads give the first row and an update rewrites both.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParamfe {
class TParamfe;
class TColParamfe;
} // namespace UParamfe

namespace UParamfeDao {

class TParamfeDao {
public:
    // The connection is used, never owned.
    explicit TParamfeDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // Null for an empty table.
    std::unique_ptr<UParamfe::TColParamfe> FRetornaColecao();
    // The company's first row; null when it has none.
    std::unique_ptr<UParamfe::TParamfe> FRetorna(const QString &pCodempresa);

    // Each true when at least one row was written; failures raise "Ocorreu um erro ao tentar ... os dados
    // da TParamfeDao." with the reason. The update keeps the key columns (company and serial number).
    bool FInsere(const UParamfe::TParamfe &vpObjParamfe);
    bool FUpdate(const UParamfe::TParamfe &vpObjParamfe);
    bool FDeleta(const QString &pCodempresa);
    // One transaction; false, with nothing kept, at the first record that writes nothing.
    bool FInsereColecao(const UParamfe::TColParamfe &vpColeParamfe);
    bool FUpdateColecao(const UParamfe::TColParamfe &vpColeParamfe);

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();

    Db::TConnection *vConexao;
};

} // namespace UParamfeDao
