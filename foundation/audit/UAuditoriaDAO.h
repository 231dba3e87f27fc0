#pragma once
// Data access of AUDITORIA through the generic data access, and the cancellation list the screens show.
#include "foundation/data/UGenericDAO.h"
#include "platform/db/ClientDataSet.h"
#include <QString>
#include <memory>

namespace UAuditoria {
class TAuditoria;
class TColAuditoria;
} // namespace UAuditoria

namespace UAuditoriaDAO {

class TAuditoriaDAO : public UGenericDAO::TGenericDAO {
public:
    explicit TAuditoriaDAO(Db::TConnection *pConexao);

    bool Insere(UAuditoria::TAuditoria &pAuditoria);
    bool InsereLista(const UAuditoria::TColAuditoria &pColAuditoria);
    bool Atualiza(const UAuditoria::TAuditoria &pAuditoria, const QString &pCondicao);
    std::shared_ptr<UAuditoria::TAuditoria> Retorna(const QString &pCondicao);
    std::unique_ptr<UAuditoria::TColAuditoria> RetornaLista(const QString &pCondicao);

    // The cancellation list: customer and seller as "code-name", the document kind as text
    // (DESCTIPODOCUMENTOPEDIDO), then every column of AUDITORIA; the condition as in every read.
    static QString SQLCarregaLista(const QString &pCondicao);
    // Loads that list into the in-memory dataset, emptied first.
    void CarregaLista(Db::TClientDataSet &pDados, const QString &pCondicao);
};

} // namespace UAuditoriaDAO
