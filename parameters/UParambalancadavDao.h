#pragma once
// Data access of PARAMBALANCADAV, the scale barcode settings of each company's DAV: one row per company.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParambalancadav {
class TParambalancadav;
class TColParambalancadav;
} // namespace UParambalancadav

namespace UParambalancadavDao {

class TParambalancadavDao {
public:
    // The connection is used, never owned.
    explicit TParambalancadavDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The rows the condition selects (the caller writes its WHERE; a blank one selects every row); null when none.
    std::unique_ptr<UParambalancadav::TColParambalancadav> FRetornaColecao(const QString &pCondicao);
    // The company's row; null when it has none.
    std::unique_ptr<UParambalancadav::TParambalancadav> FRetorna(const QString &pCodempresa);

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TParambalancadavDao." with the reason.
    bool FInsere(const UParambalancadav::TParambalancadav &pObj);
    // The row of the record's company.
    bool FUpdate(const UParambalancadav::TParambalancadav &pObj);
    // One write per element in order, in one transaction; false at the first that writes nothing.
    bool FInsereColecao(const UParambalancadav::TColParambalancadav &pCol);
    bool FUpdateColecao(const UParambalancadav::TColParambalancadav &pCol);
    bool FDeleta(const QString &pCodempresa);

private:
    Db::TConnection *vConexao;
};

} // namespace UParambalancadavDao
