#pragma once
// Data access of PARAMDAV, the DAV parameters per company, on the generic data access. Reading a
// company's row also attaches the company's DAV sub-table data and checkout scale to the record.
#include "foundation/data/UGenericDAO.h"
#include <QString>
#include <QVariant>
#include <memory>

namespace UParamdav {
class TParamdav;
class TColParamdav;
} // namespace UParamdav
namespace UPararentabilidadeDao {
class TPararentabilidadeDao;
}
namespace UParambalancadavDao {
class TParambalancadavDao;
}
namespace UFormapagtodavDaoImpl {
class TFormapagtodavDaoImpl;
}
namespace UFormapgtoavistanodavDao {
class TFormapgtoavistanodavDao;
}
namespace UModelorelatoriodavDaoImpl {
class TModelorelatoriodavDaoImpl;
}
namespace UUsuarioalteraprecodavDaoImpl {
class TUsuarioalteraprecodavDaoImpl;
}
namespace UTipodoctocontasreceberdavDao {
class TTipodoctocontasreceberdavDao;
}
namespace UOrdempesquisaprodutoDaoImpl {
class TOrdempesquisaprodutoDaoImpl;
}
namespace UPrazoscontraentregaDao {
class TPrazoscontraentregaDao;
}
namespace UConfigBalancaDAO {
class TConfigBalancaDAO;
}

namespace UParamdavDao {

class TParamdavDao : public UGenericDAO::TGenericDAO {
public:
    // The connection is used, never owned.
    explicit TParamdavDao(Db::TConnection *pConexao);
    ~TParamdavDao() override;

    // The company's row with its sub-table data; null, with no sub-table read, when it has none. A record
    // read this way starts blank: NULL columns read as zero or empty text, not as constructor defaults.
    // PrazosContraEntrega and BalancaCheckout are read only where their tables exist.
    std::shared_ptr<UParamdav::TParamdav> FRetorna(const QString &pCodempresa);
    // Every row, each with its sub-table data; null for an empty table.
    std::unique_ptr<UParamdav::TColParamdav> FRetornaColecao();

    // The row only (sub-table data is not written); true when a row was written, false for an update or
    // a delete that finds no row. Failures raise the generic data access's texts.
    bool FInsere(UParamdav::TParamdav &pObjParamdav);
    bool FUpdate(const UParamdav::TParamdav &pObjParamdav);
    bool FDeleta(const QString &pCodempresa);
    bool FInsereColecao(const UParamdav::TColParamdav &pColParamdav);
    bool FUpdateColecao(const UParamdav::TColParamdav &pColParamdav);

    // Whether the company's UTILIZACONFERENCIACEGA is "S" exactly (no row: false).
    bool VerificaSeUsaConferenciaCegaDAV(const QString &pCodempresa);
    // One column of the company's row ("*": whether the row exists); empty text for no row or NULL.
    // The column must be a plain column name (or "*"): anything else raises before reaching SQL.
    QVariant ConsultaParametroEspecificoNoDAV(const QString &pCampo, const QString &pCodempresa);
    // Sets the company's DATAULTIMALIBDOCTOSEXPIRADOS to today; false, without a statement, for a blank
    // company code, and false when the company has no row. Failures raise "Houve um erro ao atualizar a
    // data de última liberação de documentos expirados." with the reason.
    bool AtualizaUltimaLiberacaoDoctosExpirados(const QString &pCodempresa);
    // Sets the company's LIBERANDODOCTOSEXPIRADOS to pOpcao; false, without a statement, for a blank
    // company code or the options -1 and -2, and false when the company has no row.
    bool LiberandoDoctosExpirados(const QString &pCodempresa, int pOpcao);

private:
    static QString CondicaoEmpresa(const QString &pCodempresa);
    void AnexaSubTabelas(UParamdav::TParamdav &pParamdav);

    std::unique_ptr<UPararentabilidadeDao::TPararentabilidadeDao> vPararentabilidadeDAO;
    std::unique_ptr<UParambalancadavDao::TParambalancadavDao> vParambalancadavDAO;
    std::unique_ptr<UFormapagtodavDaoImpl::TFormapagtodavDaoImpl> vFormapagtodavDAO;
    std::unique_ptr<UFormapgtoavistanodavDao::TFormapgtoavistanodavDao> vFormapgtoavistanodavDAO;
    std::unique_ptr<UModelorelatoriodavDaoImpl::TModelorelatoriodavDaoImpl> vModelorelatoriodavDAO;
    std::unique_ptr<UUsuarioalteraprecodavDaoImpl::TUsuarioalteraprecodavDaoImpl> vUsuarioalteraprecodavDAO;
    std::unique_ptr<UTipodoctocontasreceberdavDao::TTipodoctocontasreceberdavDao> vTipodoctocontasreceberdavDAO;
    std::unique_ptr<UOrdempesquisaprodutoDaoImpl::TOrdempesquisaprodutoDaoImpl> vOrdempesquisaprodutoDAO;
    std::unique_ptr<UPrazoscontraentregaDao::TPrazoscontraentregaDao> vPrazoscontraentregaDAO;
    std::unique_ptr<UConfigBalancaDAO::TConfigBalancaDAO> vConfigBalancaDAO;
};

} // namespace UParamdavDao
