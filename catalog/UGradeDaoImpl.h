#pragma once
// Data access of GRADE (TGradeDaoImpl, on the generic data access, whose texts report its failures) and
// of SUBGRADE (TSubgradeDaoImpl: failures of its writes raise "Ocorreu um erro ao tentar inserir/
// atualizar/apagar os dados da TSubgradeDaoImpl.", a carriage return, "Motivo: " and the reason). Reads
// give new records, or null when no row matches. Writes answer true when a row changed; list writes run
// in one transaction (joining the caller's).
#include "catalog/UGrade.h"
#include "foundation/data/UGenericDAO.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <memory>

namespace UGradeDaoImpl {

class TGradeDaoImpl : public UGenericDAO::TGenericDAO {
public:
    // The connection is used, never owned.
    explicit TGradeDaoImpl(Db::TConnection *pConexao);

    std::unique_ptr<UGrade::TColGrade> FRetornaColecao();
    // The product's active grades.
    std::unique_ptr<UGrade::TColGrade> FRetornaColecao(const QString &pCodProd);
    std::shared_ptr<UGrade::TGrade> FRetorna(const QString &pCodgrade);
    // pCondicao is written by the program ("COD_GRADE_JAVA = 12").
    std::shared_ptr<UGrade::TGrade> Retorna(const QString &pCondicao);
    bool FInsere(UGrade::TGrade &pGrade);
    bool FUpdate(const UGrade::TGrade &pGrade);
    bool FDeleta(const QString &pCodgrade);
    bool FInsereColecao(const UGrade::TColGrade &pGrade);
    bool FUpdateColecao(const UGrade::TColGrade &pGrade);
    // Empty for an unknown code.
    QString RetornaDescricaoGradeComum(const QString &pCodGrade);
};

class TSubgradeDaoImpl {
public:
    // The connection is used, never owned.
    explicit TSubgradeDaoImpl(Db::TConnection *pConexao);

    std::unique_ptr<UGrade::TColSubgrade> FRetornaColecao();
    // The first row of that code, whatever its division.
    std::unique_ptr<UGrade::TSubgrade> FRetorna(const QString &pCodsubgrade);
    std::unique_ptr<UGrade::TSubgrade> FRetorna(const QString &pCodsubgrade, int pTipoDivisao);
    // "<code> - <division-1 description> <division-2 description>", with the halves that exist; empty
    // when neither does.
    QString RetornaDescricaoGradeComposta(const QString &pCodsubgrade);
    bool FInsere(const UGrade::TSubgrade &pSubgrade);
    // Keyed by the code alone: the division is rewritten too.
    bool FUpdate(const UGrade::TSubgrade &pSubgrade);
    // Every row of that code.
    bool FDeleta(const QString &pCodsubgrade);
    bool FInsereColecao(const UGrade::TColSubgrade &pSubgrade);
    bool FUpdateColecao(const UGrade::TColSubgrade &pSubgrade);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UGradeDaoImpl
