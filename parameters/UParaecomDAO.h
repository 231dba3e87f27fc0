#pragma once
// Data access of PARAECOM, the online-shop parameters, read by the company of the shop's sales
// (CODEMPRESAECOM). The update and the delete address that company's rows.
#include <QString>
#include <memory>

namespace Db {
class TConnection;
}
namespace UParaecom {
class TParaecom;
class TColParaecom;
} // namespace UParaecom

namespace UParaecomDAO {

class TParaecomDAO {
public:
    // The connection is used, never owned.
    explicit TParaecomDAO(Db::TConnection *pConexao) : vConexao(pConexao) {}

    // The first row of the company (constructor defaults where a newer column is missing); null when the
    // company has none.
    std::unique_ptr<UParaecom::TParaecom> Retorna(const QString &pCodEmpresaEcom);
    // The first row of the table; null for an empty table.
    std::unique_ptr<UParaecom::TParaecom> Retorna();
    // The rows matching the condition (every row for an empty one), which may bring its own WHERE; values
    // in it are the caller's to quote (Db::QuoteLiteral). Null when no row matches.
    std::unique_ptr<UParaecom::TColParaecom> RetornaColecao(const QString &pCondicao = QString());

    // Each true when the database reports at least one row written; failures raise
    // "Ocorreu um erro ao tentar ... os dados da TParaecomDAO." with the reason.
    bool Insere(const UParaecom::TParaecom &pParaecom);
    // The rows of the record's company.
    bool Update(const UParaecom::TParaecom &pParaecom);
    bool Deleta(const QString &pCodEmpresaEcom);
    // One write per element in order, in one transaction; false at the first that writes nothing.
    bool InsereColecao(const UParaecom::TColParaecom &pParaecom);
    bool UpdateColecao(const UParaecom::TColParaecom &pParaecom);

private:
    static QString FRetornaSelect();
    static QString FRetornaSelectWhere();
    static QString FRetornaInsert();
    static QString FRetornaUpdate();
    static QString FRetornaDelete();
    std::unique_ptr<UParaecom::TParaecom> LePrimeiro(const QString &pSql, const QString *pCodEmpresaEcom);
    // pCodEmpresaEcom: the company the statement's condition addresses, when it has one.
    bool Grava(const QString &pSql, const QString &pAcao, const UParaecom::TParaecom *pParaecom,
               const QString *pCodEmpresaEcom = nullptr);

    Db::TConnection *vConexao;
};

} // namespace UParaecomDAO
