#pragma once
// Data access of FORMAPGTOAVISTANODAV, the payment forms that count as cash in each company's DAV: one row per company.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UFormapgtoavistanodav {
class TFormapgtoavistanodav;
class TColFormapgtoavistanodav;
} // namespace UFormapgtoavistanodav

namespace UFormapgtoavistanodavDao {

class TFormapgtoavistanodavDao {
public:
    // The connection is used, never owned.
    explicit TFormapgtoavistanodavDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // Every company's row; null when none.
    std::unique_ptr<UFormapgtoavistanodav::TColFormapgtoavistanodav> FRetornaColecao();
    // The company's row; null when it has none.
    std::unique_ptr<UFormapgtoavistanodav::TFormapgtoavistanodav> FRetorna(const QString &pCodempresa);

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TFormapgtoavistanodavDao." with the reason.
    bool FInsere(const UFormapgtoavistanodav::TFormapgtoavistanodav &pObj);
    // The row of the record's company.
    bool FUpdate(const UFormapgtoavistanodav::TFormapgtoavistanodav &pObj);
    // One write per element in order, in one transaction; false at the first that writes nothing.
    bool FInsereColecao(const UFormapgtoavistanodav::TColFormapgtoavistanodav &pCol);
    bool FUpdateColecao(const UFormapgtoavistanodav::TColFormapgtoavistanodav &pCol);
    bool FDeleta(const QString &pCodempresa);

private:
    Db::TConnection *vConexao;
};

} // namespace UFormapgtoavistanodavDao
