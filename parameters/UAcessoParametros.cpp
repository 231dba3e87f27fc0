#include "parameters/UAcessoParametros.h"

namespace UAcessoParametros {

bool Grava(Db::TConnection *pConexao, const QString &pSql, const QString &pAcao, const QString &pClasse,
           const UPadraoParametros::TMapaColunas *pMapa, const Rtl::TPersistent *pRegistro, const TLigacao &pLiga)
{
    QueryBdeDbExpress::TQueryBdeDbExpress q(pConexao);
    q.SQL().setText(pSql);
    if (pMapa && pRegistro)
        pMapa->Preenche(q.DataSet(), *pRegistro);
    if (pLiga)
        pLiga(q.DataSet());
    try {
        q.ExecSql();
    } catch (const std::exception &e) {
        UPadraoParametros::FalhaGravacao(pAcao, pClasse, e);
    }
    return q.RowsAffected() > 0;
}

} // namespace UAcessoParametros
