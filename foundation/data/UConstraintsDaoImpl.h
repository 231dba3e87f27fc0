#pragma once
// Reads and changes table constraints at run time, and keeps the offline-integration triggers and pending
// movements of a table in step with its primary key.
#include "foundation/data/UTipoConstraint.h"
#include <QString>
#include <QStringList>
#include <memory>

namespace Db {
class TConnection;
}
namespace UConstraints {
class TConstraint;
}

namespace UConstraintsDaoImpl {

class TConstraintDao {
public:
    // Raises "Objeto de conexão não informado" without a connection; the connection is not owned.
    explicit TConstraintDao(Db::TConnection *pConexao);

    // The table's primary key (kind recorded as pTipo), or null when it has none.
    std::unique_ptr<UConstraints::TConstraint> getConstraint(const QString &pTabela,
                                                             UTipoConstraint::TpConstraint pTipo);
    bool Existe(const QString &pNome);
    // pCampos: comma-separated columns; for tpCheck, the condition itself.
    void criaConstraint(const QString &pTabela, const QString &pNomeConstraint, const QString &pCampos,
                        UTipoConstraint::TpConstraint pTipoConstraint);
    // Drops the constraint when it exists.
    void Deletar(const QString &pTabela, const QString &pNomeConstraint);
    bool ExisteTrigger(const QString &pNomeTrigger, const QString &pNomeTabela);
    // pCamposPK: the whole new key, comma-separated, in key order.
    void atualizaIntegracaoNovosCamposPK(const QString &pNomeTabela, const QString &pCamposPK);

private:
    QString ValorNovoCampo(const QString &pTabela, const QString &pCampo, const QStringList &pAntigos,
                           const QStringList &pChaves);
    void RecriaTriggers(const QString &pTabela, const QStringList &pCampos);

    Db::TConnection *vConexao;
};

} // namespace UConstraintsDaoImpl
