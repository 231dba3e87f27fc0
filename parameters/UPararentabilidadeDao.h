#pragma once
// Data access of PARARENTABILIDADE, the one-row table of profitability settings. Conditions are the
// caller's SQL text; the writes never touch ATIVARENTABILIDADE, which is only read.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UPararentabilidade {
class TPararentabilidade;
class TColPararentabilidade;
} // namespace UPararentabilidade

namespace UPararentabilidadeDao {

class TPararentabilidadeDao {
public:
    // The connection is used, never owned.
    explicit TPararentabilidadeDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // Every row, or those the condition selects (a full clause, "Where ..."); null when none.
    std::unique_ptr<UPararentabilidade::TColPararentabilidade> FRetornaColecao(const QString &pCondicao = QString());
    // The first row, or the first the condition selects (it continues " Where 1=1 ": "And ..."); null
    // when none.
    std::unique_ptr<UPararentabilidade::TPararentabilidade> FRetorna(const QString &pCondicao = QString());

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TPararentabilidadeDao." with the reason.
    bool FInsere(const UPararentabilidade::TPararentabilidade &pObj);
    // Every row.
    bool FUpdate(const UPararentabilidade::TPararentabilidade &pObj);
    // One write per element in order, in one transaction; false at the first that writes nothing.
    bool FInsereColecao(const UPararentabilidade::TColPararentabilidade &pCol);
    bool FUpdateColecao(const UPararentabilidade::TColPararentabilidade &pCol);
    // Every row, or those the condition ("And ...") selects.
    bool FDeleta(const QString &pCondicao = QString());

private:
    Db::TConnection *vConexao;
};

} // namespace UPararentabilidadeDao
