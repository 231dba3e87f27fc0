#pragma once
// Data access of PARAMDAV_ORCAMENTO, the budget customer checks of each company, on the generic data
// access.
#include "foundation/data/UGenericDAO.h"
#include <QString>
#include <memory>

namespace Model::ParamDavOrcamento {
class TParamDavOrcamento;
}

namespace Dao::ParamDavOrcamento {

class TParamDavOrcamentoDAO : public UGenericDAO::TGenericDAO {
public:
    // The connection is used, never owned.
    explicit TParamDavOrcamentoDAO(Db::TConnection *pConexao);

    // The company's row (NULL settings read as 0); null when it has none.
    std::unique_ptr<Model::ParamDavOrcamento::TParamDavOrcamento> Retorna(const QString &pCodEmpresa);
    // True when a row was written (an update of a company without a row answers false); failures raise
    // the generic data access's texts.
    bool Insere(Model::ParamDavOrcamento::TParamDavOrcamento &pObj);
    bool Update(const Model::ParamDavOrcamento::TParamDavOrcamento &pObj);

private:
    static QString RetornaSelect();
};

} // namespace Dao::ParamDavOrcamento
