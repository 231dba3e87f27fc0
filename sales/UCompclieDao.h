#pragma once
// Data access of COMPCLIE with statements of its own, on the connection it is given. Reads answer null
// when no row matches and tolerate a table without the NF-e district, state, city and postal code;
// writes answer false when no row changed and raise "Ocorreu um erro ao tentar ... os dados da
// TCompclieDao." with the database's reason.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UCliente {
class TCompclie;
class TColCompclie;
} // namespace UCliente

namespace UCompclieDao {

class TCompclieDao {
public:
    explicit TCompclieDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // CidadeNfe stays absent in the records of the list.
    std::unique_ptr<UCliente::TColCompclie> FRetornaColecao();
    // With CidadeNfe read from CIDADES (absent when the city is not found).
    std::shared_ptr<UCliente::TCompclie> FRetorna(const QString &pCodcliente);
    bool FInsere(const UCliente::TCompclie &pCompclie);
    bool FUpdate(const UCliente::TCompclie &pCompclie);
    bool FDeleta(const QString &pCodcliente);
    // One transaction (or the caller's): a false or a failure leaves none of the list written.
    bool FInsereColecao(const UCliente::TColCompclie &pCompclie);
    bool FUpdateColecao(const UCliente::TColCompclie &pCompclie);

private:
    Db::TConnection *vConexao;
};

} // namespace UCompclieDao
