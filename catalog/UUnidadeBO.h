#pragma once
// The process-wide business object of units: the unit register and the sale units of products, on the
// shared connection. Made on first use and kept until the process ends.
#include "catalog/UUnidades.h"
#include <QString>
#include <memory>

namespace UProdunidDao {
class TProdunidDao;
class TUnidadesDao;
} // namespace UProdunidDao

namespace UUnidadeBO {

class TUnidadeBO {
public:
    static TUnidadeBO &getInstancia();
    ~TUnidadeBO();
    TUnidadeBO(const TUnidadeBO &) = delete;
    TUnidadeBO &operator=(const TUnidadeBO &) = delete;

    std::unique_ptr<UUnidades::TColUnidades> RetornaColecao();
    std::unique_ptr<UUnidades::TUnidades> RetornaUnidade(const QString &pUnidade);
    bool GravaUnidade(const UUnidades::TUnidades &pUnidades);
    // Every unit of the product in that company.
    bool ApagaProdUnid(const QString &pCodProd, const QString &pCodEmp);
    bool GravaColProdUnid(const UUnidades::TColProdunid &pColProdunid);
    // Every unit of the product, in every company.
    std::unique_ptr<UUnidades::TColProdunid> RetornaColProdUnid(const QString &pCodProd);

private:
    TUnidadeBO();
    UProdunidDao::TProdunidDao &ProdunidDao();
    UProdunidDao::TUnidadesDao &UnidadesDao();

    std::unique_ptr<UProdunidDao::TProdunidDao> FProdunidDao;
    std::unique_ptr<UProdunidDao::TUnidadesDao> FUnidadesDao;
};

} // namespace UUnidadeBO
