#pragma once
// Data access of PARAFATEMP, the boleto settings of billing per company.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParafatemp {
class TParafatemp;
class TColParafatemp;
} // namespace UParafatemp

namespace UParafatempDAO {

class TParafatempDAO {
public:
    // The connection is used, never owned.
    explicit TParafatempDAO(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The rows matching pCondicao (a clause holding WHERE is added as it stands, anything else after
    // "WHERE "; blank: every row); null when none. The condition is the caller's SQL, never user input.
    std::unique_ptr<UParafatemp::TColParafatemp> RetornaColecao(const QString &pCondicao = QString());
    // The company's row; never null: a new record (empty company, -1 settings) when it has none.
    std::unique_ptr<UParafatemp::TParafatemp> Retorna(const QString &pCodEmpresa);

    // Each true when at least one row was written; failures raise "Ocorreu um erro ao tentar ... os dados
    // da TParafatempDAO." with the reason.
    bool Insere(const UParafatemp::TParafatemp &pParafatemp);
    bool Update(const UParafatemp::TParafatemp &pParafatemp);
    bool Deleta(const QString &pCodEmpresa);
    // One transaction; false, with nothing kept, at the first record that writes nothing.
    bool InsereColecao(const UParafatemp::TColParafatemp &pParafatemp);
    bool UpdateColecao(const UParafatemp::TColParafatemp &pParafatemp);

private:
    static QString RetornaSelect();
    static QString RetornaSelectWhere();
    static QString RetornaInsert();
    static QString RetornaUpdate();
    static QString RetornaDelete();

    Db::TConnection *vConexao;
};

} // namespace UParafatempDAO
