#pragma once
// Data access of PARAMDAV, the DAV parameters per company, on the generic data access. Reading a
// company's row also attaches the company's DAV sub-table data to the record.
#include "foundation/data/UGenericDAO.h"
#include <QString>
#include <memory>

namespace UParamdav {
class TParamdav;
class TColParamdav;
} // namespace UParamdav
namespace UUsuarioalteraprecodavDaoImpl {
class TUsuarioalteraprecodavDaoImpl;
}

namespace UParamdavDao {

class TParamdavDao : public UGenericDAO::TGenericDAO {
public:
    // The connection is used, never owned.
    explicit TParamdavDao(Db::TConnection *pConexao);
    ~TParamdavDao() override;

    // The company's row with its sub-table data; null, with no sub-table read, when it has none. A record
    // read this way starts blank: NULL columns read as zero or empty text, not as constructor defaults.
    std::shared_ptr<UParamdav::TParamdav> FRetorna(const QString &pCodempresa);
    // Every row, each with its sub-table data; null for an empty table.
    std::unique_ptr<UParamdav::TColParamdav> FRetornaColecao();

    // The row only (sub-table data is not written); true after execution, also when an update or a
    // delete finds no row. Failures raise the generic data access's texts.
    bool FInsere(UParamdav::TParamdav &pObjParamdav);
    bool FUpdate(const UParamdav::TParamdav &pObjParamdav);
    bool FDeleta(const QString &pCodempresa);
    bool FInsereColecao(const UParamdav::TColParamdav &pColParamdav);
    bool FUpdateColecao(const UParamdav::TColParamdav &pColParamdav);

private:
    static QString CondicaoEmpresa(const QString &pCodempresa);
    void AnexaSubTabelas(UParamdav::TParamdav &pParamdav);

    std::unique_ptr<UUsuarioalteraprecodavDaoImpl::TUsuarioalteraprecodavDaoImpl> vUsuarioalteraprecodavDAO;
};

} // namespace UParamdavDao
