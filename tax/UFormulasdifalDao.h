#pragma once
// Data access of FORMULASDIFAL (the DIFAL formulas, their texts kept in blobs) and of
// FORMULASDIFALPORESTADO (which formula applies per pair of states and kind of customer). Reads give new
// objects, or null when no row matches; writes answer true when a row changed and raise "Ocorreu um erro
// ao tentar inserir/atualizar/apagar os dados da <classe>.", a carriage return, "Motivo: " and the reason.
// The collections write in one transaction (joining the caller's).
#include "tax/UFormulasdifal.h"
#include "tax/UFormulasdifalporestado.h"
#include "tax/UTabelaFiscalDao.h"
#include <QString>
#include <memory>

namespace UFormulasdifalDao {

class TFormulasdifalDao {
public:
    explicit TFormulasdifalDao(Db::TConnection *pConexao);

    // Every formula, ordered by ID.
    std::unique_ptr<UFormulasdifal::TColFormulasdifal> FRetornaColecao();
    std::unique_ptr<UFormulasdifal::TFormulasdifal> FRetorna(int pId);
    // A record with Id 0 gets the next value of GEN_FORMULASDIFAL_ID, written back into it.
    bool FInsere(UFormulasdifal::TFormulasdifal &pFormulasdifal);
    bool FUpdate(const UFormulasdifal::TFormulasdifal &pFormulasdifal);
    bool FDeleta(int pId);
    bool FInsereColecao(const UFormulasdifal::TColFormulasdifal &pFormulasdifal);
    bool FUpdateColecao(const UFormulasdifal::TColFormulasdifal &pFormulasdifal);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

class TFormulasdifalporestadoDao {
public:
    explicit TFormulasdifalporestadoDao(Db::TConnection *pConexao);

    std::unique_ptr<UFormulasdifalporestado::TColFormulasdifalporestado> FRetornaColecao();
    // The rows of one origin state.
    std::unique_ptr<UFormulasdifalporestado::TColFormulasdifalporestado> FRetornaColecao(const QString &pUFOrigem);
    std::unique_ptr<UFormulasdifalporestado::TFormulasdifalporestado> FRetorna(const QString &pUforigem,
                                                                               const QString &pUfdestino);
    bool FInsere(const UFormulasdifalporestado::TFormulasdifalporestado &pFormulasdifalporestado);
    bool FUpdate(const UFormulasdifalporestado::TFormulasdifalporestado &pFormulasdifalporestado);
    bool FDeleta(const QString &pUforigem, const QString &pUfdestino);
    // Update-or-insert of each pair; failures raise "Ocorreu um erro ao tentar inserir/atualizar os dados
    // da TFormulasdifalporestadoDao.", a carriage return, "Motivo: " and the reason.
    bool FInsereColecao(const UFormulasdifalporestado::TColFormulasdifalporestado &pFormulasdifalporestado);
    bool FUpdateColecao(const UFormulasdifalporestado::TColFormulasdifalporestado &pFormulasdifalporestado);
    // True when a pair uses the formula for either kind of customer. A failure raises "Ocorreu um erro ao
    // verificar se fórmula está em uso.", a carriage return, "Motivo: " and the reason.
    bool FormulaDifalEmUso(int pID);

private:
    UTabelaFiscalDao::TTabelaFiscalDao FTabela;
};

} // namespace UFormulasdifalDao
