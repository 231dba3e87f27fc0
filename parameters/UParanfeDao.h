#pragma once
// Data access of PARANFE, the NF-e parameters per company, with the contingency switch and the state
// of the panel of received invoices (time of the last distribution query, undue consumption).
#include "platform/rtl/DateTime.h"
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParanfe {
class TParanfe;
class TColParanfe;
} // namespace UParanfe

namespace UParanfeDao {

class TParanfeDao {
public:
    // The connection is used, never owned.
    explicit TParanfeDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // Every row; null for an empty table. The panel's columns are read only where the database has them.
    std::unique_ptr<UParanfe::TColParanfe> FRetornaColecao();
    // The company's row; never null: a new record (empty Codempresa) when it has none.
    std::unique_ptr<UParanfe::TParanfe> FRetorna(const QString &pCodempresa);

    // Each true when a row was written (every column but the time of the last query, which has its own
    // operation); failures raise "Ocorreu um erro ao tentar ... os dados da TParanfeDao." with the reason.
    bool FInsere(const UParanfe::TParanfe &pParanfe);
    bool FUpdate(const UParanfe::TParanfe &pParanfe);
    bool FDeleta(const QString &pCodempresa);
    // One transaction; false, with nothing kept, at the first record that writes nothing.
    bool FInsereColecao(const UParanfe::TColParanfe &pParanfe);
    bool FUpdateColecao(const UParanfe::TColParanfe &pParanfe);

    // CONTINGENCIA "S" or "N" for the company; true when a row changed.
    bool updateContingencia(const QString &pCodEmpresa, bool pContingencia);
    // Stamps the current local time as the last distribution query; false for a blank company.
    bool GravaDataHoraUltimaAtualizacao(const QString &pCodEmpresa);
    // The last distribution query; 0 for a blank company, no row or no stamp.
    Rtl::TDateTime RetornaUltimaAtualizacao(const QString &pCodEmpresa);
    // Sets the undue-consumption flag and the NSU held then (the company's highest received NSU when
    // pUltimoNSU is blank), and the highest NSU at the authority unless pMaximoNSU is blank or all zeros.
    bool AtualizaConsumoIndevido(const QString &pCodEmpresa, bool pOpcao, const QString &pUltimoNSU,
                                 const QString &pMaximoNSU);
    // True when the flag is 1 and an NSU is held; pUlitmoNsu then receives it (else it is left alone).
    bool VerificaConsumoIndevido(const QString &pCodEmpresa, QString &pUlitmoNsu);

private:
    Db::TConnection *vConexao;
};

} // namespace UParanfeDao
