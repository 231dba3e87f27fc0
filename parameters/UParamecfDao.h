#pragma once
// Data access of PARAMECF, the front-of-store parameters keyed by company: the single read, the update
// and the delete act on the row of one company (the update takes it from the record).
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParamecf {
class TParamecf;
class TColParamecf;
} // namespace UParamecf

namespace UParamecfDao {

class TParamecfDao {
public:
    // The connection is used, never owned.
    explicit TParamecfDao(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The company's row (constructor defaults where a newer column is missing, Utilizapafecf "N" when
    // its column is); null when the company has none.
    std::unique_ptr<UParamecf::TParamecf> FRetorna(const QString &pCodempresa);
    // Every company's row in the order of the result set; null for an empty table.
    std::unique_ptr<UParamecf::TColParamecf> FRetornaColecao();

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TParamecfDao." with the reason.
    bool FInsere(const UParamecf::TParamecf &vpObjParamecf);
    bool FUpdate(const UParamecf::TParamecf &vpObjParamecf);
    bool FDeleta(const QString &pCodempresa);
    // One write per element in order, in one transaction; false at the first that writes nothing.
    bool FInsereColecao(const UParamecf::TColParamecf &vpColeParamecf);
    bool FUpdateColecao(const UParamecf::TColParamecf &vpColeParamecf);

    // Creates the company's row holding its key only (every other column at its database default);
    // failures, a row already there included, raise "Ocorreu um erro ao tentar gerar os dados da ...".
    bool fGeraParamECF(const QString &pCodempresa);

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();
    bool Grava(const QString &pSql, const QString &pAcao, const UParamecf::TParamecf *pObjParamecf,
               const QString &pCodempresa = QString());

    Db::TConnection *vConexao;
};

} // namespace UParamecfDao
