#pragma once
// Column existence, creation and changes at run time.
#include "foundation/data/UTipoDominio.h"
#include <QString>

namespace Db {
class TConnection;
class TQuery;
} // namespace Db

namespace UCampoUtil {

class TCampoUtil {
public:
    static bool CampoExiste(Db::TConnection *pConexao, const QString &pTabela, const QString &pCampo);
    // True when the open query has that field; false when it is closed.
    static bool campoExiste(const Db::TQuery &pQuery, const QString &pCampo);

    // Each change commits at once: the connection's transaction (the caller's, when one runs) is committed;
    // a transaction started here is rolled back on failure.
    static void CriaCampo(Db::TConnection *pConexao, const QString &pNomeDaTabela, const QString &pNomeDoCampo,
                          UTipoDominio::TpDominio pTipo, int pTamanho, bool pNulo, const QString &pValorPadrao);
    static void AlteraCampo(Db::TConnection *pConexao, const QString &pNomeDaTabela, const QString &pNomeDoCampo,
                            UTipoDominio::TpDominio pTipo, int pTamanho, bool pNulo, const QString &pValorPadrao);
    static void DefineNotNull(Db::TConnection *pConexao, const QString &pNomeDaTabela, const QString &pNomeDoCampo,
                              bool pNotNull);
};

} // namespace UCampoUtil
