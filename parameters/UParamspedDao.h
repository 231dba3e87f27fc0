#pragma once
// Data access of PARAMSPED, the parameters of the legal fiscal files per company, with the single-column
// operations of the ledger accounts, the accounting-file waiver, register 1400 and the ICMS rates.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UFiliais {
class TColFiliais;
}
namespace UParamsped {
class TParamsped;
class TColParamsped;
} // namespace UParamsped

namespace UParamspedDao {

class TParamspedDao {
public:
    // The connection is used, never owned.
    explicit TParamspedDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // Null for an empty table. The three newest columns are read only where the database has them.
    std::unique_ptr<UParamsped::TColParamsped> FRetornaColecao();
    // The company's first row (for a blank code, the first row of any company); null when none.
    std::unique_ptr<UParamsped::TParamsped> FRetorna(const QString &pCodEmpresa);

    // Each true when a row was written (the update: every row of the record's company; the delete: every
    // row); failures raise "Ocorreu um erro ao tentar ... os dados da TParamspedDao." with the reason.
    bool FInsere(const UParamsped::TParamsped &vpObjParamsped);
    bool FUpdate(const UParamsped::TParamsped &vpObjParamsped);
    bool FDeleta();
    // One transaction; false, with nothing kept, at the first record that writes nothing.
    bool FInsereColecao(const UParamsped::TColParamsped &vpColeParamsped);
    bool FUpdateColecao(const UParamsped::TColParamsped &vpColeParamsped);

    // Sets the two default ledger accounts of the company and of each branch of the list (may be null),
    // creating a row of just the code and the accounts where a company has none; all or nothing.
    bool UpdateOuInsereManutContaCtb(const QString &pCodempresa, const QString &pCtaReceita, const QString &pCtaDespesa,
                                     const UFiliais::TColFiliais *pColFiliais);
    // The company's two accounts; both left as they were when it has no row.
    void RetornaContasContabeisSPED(QString &pCtaReceita, QString &pCtaDespesa, const QString &pCodempresa);
    // True exactly when the company's first row holds DISPENSAENTREGAECD 1.
    bool RetornaDispensaEntregaECD(const QString &pCodEmpresa);
    // Each true when at least one row of the company changed; a company without a row gets none.
    bool UpdateDispensaEntregaECD(const QString &pCodempresa, int pOpcao);
    bool UpdateAtualizarCodProdReg1400(const QString &pCodempresa, int pOpcao);
    // Clears the three ICMS rates; a failure raises "Falha ao alterar dados de alíquotas." and the reason.
    bool UpdateZerarAliquotas(const QString &pCodempresa);
    // True when the company has more than one row.
    bool VerificaDuplicidadeParamSped(const QString &pFilial);

private:
    bool AtualizaColuna(const QString &pColuna, const QString &pCodempresa, int pValor);

    Db::TConnection *vConexao;
};

} // namespace UParamspedDao
