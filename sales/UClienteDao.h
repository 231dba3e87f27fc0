#pragma once
// Data access of CLIENTE through the generic layer, with the complement (COMPCLIE) written beside each
// customer in one transaction (or the caller's). Every customer read gets its complement, cities and
// states. Writes answer false when no row changed; a CPF/CNPJ that fails the check digits for the
// person kind is refused before anything is written. The DadarIriv token of a customer never appears
// in an error text. Conditions are literal SQL built by the caller (values quoted with Db::QuoteLiteral).
#include "foundation/data/UGenericDAO.h"
#include "platform/rtl/DateTime.h"
#include <QString>
#include <memory>

namespace Db {
class TClientDataSet;
}
namespace Rtl {
class TStringList;
}
namespace UCidadesDao {
class TCidadesDao;
}
namespace UEstadosDao {
class TEstadosDao;
}
namespace UCompclieDao {
class TCompclieDao;
}
namespace UCliente {
class TCliente;
class TColCliente;
} // namespace UCliente

namespace UClienteDao {

class TClienteDao : public UGenericDAO::TGenericDAO {
public:
    explicit TClienteDao(Db::TConnection *pConexao);
    ~TClienteDao() override;

    std::unique_ptr<UCliente::TColCliente> FRetornaColecao(const QString &vWhere = QString());
    std::shared_ptr<UCliente::TCliente> FRetorna(const QString &pCodcliente);
    std::shared_ptr<UCliente::TCliente> FRetorna(qint64 pIdClienteJava);
    // The first customer with that CGCCPF; with a code, the customer of that code when it is among them.
    std::shared_ptr<UCliente::TCliente> FRetornaCPFCNPJ(const QString &pCPFCNPJ,
                                                        const QString &pCodCliente = QString());

    bool FInsere(UCliente::TCliente &vpObjCliente);
    bool FInsereColecao(const UCliente::TColCliente &vpColeCliente);
    bool FUpdate(const UCliente::TCliente &vpObjCliente);
    bool FUpdateColecao(const UCliente::TColCliente &vpColeCliente);
    bool FDeleta(const QString &pCodcliente);

    // pCampos (the screen's column list; its first "CLIENTE.CGCCPF" comes back formatted) of the
    // customers, by name, joined to their city; pCondicao without its WHERE.
    void carregaLista(const QString &pCampos, const QString &pCondicao, Db::TClientDataSet &pClient);
    // "COLUMN=caption" of the customer columns; the caller owns it.
    std::unique_ptr<Rtl::TStringList> RetornaDicionario() const;
    void PreencheCamposComplementares(UCliente::TCliente &pCliente);

    // Whether CREDITOS holds a row of the customer (amounts are not looked at).
    bool possuiCredito(const QString &pCodCliente);
    // Open and overdue receivables (of every company when PARAPDV.VERIFICAATRASOTODASFILIAIS is "S") and
    // cheques of other issuers (of the company) of the customer on pDataMov; a service order tolerates
    // the company's OS_PROPRIEDADE.DIASBLOQUEIOINADIMPLENCIA days of delay.
    void RetornaValoresEmAberto(const QString &pCodEmpresa, const QString &pCodCliente, Rtl::TDateTime pDataMov,
                                double &pVlrReceberAberto, double &pVlrReceberAtrasado, double &pVlrChequeAberto,
                                double &pVlrChequeAtrasado, bool vOrdemServico);
    // PARAFAT.BLOQUEIACPFCGC is 0 (or absent): repeated CPF/CNPJ are refused.
    bool RetornarBloqueiaCPFCGC();
    bool AlteraCamposKVL(const QString &pCodCliente, const QString &pCodBanco, const QString &pCodCart);
    // False, with nothing written, for a blank code or token, or when no customer has the code.
    bool GravaConfiguracaoDadarIriv(const QString &pCodCliente, const QString &pToken);
    // Empty for a blank code (no statement), an unknown customer or no token.
    QString RetornaConfiguracaoDadarIriv(const QString &pCodCliente);

private:
    std::shared_ptr<UCliente::TCliente> Preenchido(std::shared_ptr<UCliente::TCliente> pCliente);
    UCompclieDao::TCompclieDao &CompclieDAO();
    void ValidaDocumento(const UCliente::TCliente &pCliente) const;

    std::unique_ptr<UCompclieDao::TCompclieDao> vCompclieDAO;
    std::unique_ptr<UCidadesDao::TCidadesDao> vCidadesDAO;
    std::unique_ptr<UEstadosDao::TEstadosDao> vEstadosDAO;
};

} // namespace UClienteDao
