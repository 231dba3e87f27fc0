#pragma once
// What the hand-written data access of the parameter tables shares: the record accessors under both
// names the callers use, a column map driven by the record's property table (statement lists, reading
// a row, binding a record), running a read or a write over it, and the text of a failed write, which
// never carries the value of a secret column.
#include "platform/rtl/Properties.h"
#include <QString>
#include <exception>
#include <functional>
#include <initializer_list>
#include <vector>

namespace Db {
class TConnection;
class TQuery;
} // namespace Db

// A published property whose accessors also answer to RetornaName()/DefineName(), the names the
// fiscal and back-office callers use.
#define PARAM_PROPERTY(Type, Name)                                                                                     \
    RTL_PROPERTY(Type, Name)                                                                                           \
    Type Retorna##Name() const                                                                                         \
    {                                                                                                                  \
        return F##Name;                                                                                                \
    }                                                                                                                  \
    void Define##Name(const Type &value)                                                                               \
    {                                                                                                                  \
        set##Name(value);                                                                                              \
    }

namespace UPadraoParametros {

// One column of a table's statements and the property it carries.
struct TColuna {
    const Rtl::TPropInfo *Prop = nullptr;
    QString Campo;               // column of the INSERT and UPDATE
    QString Parametro;           // its parameter, and the field the read takes it from
    bool Opcional = false;       // read only when the result set has the field
    bool Blob = false;           // text written as WIN1252 bytes into a text blob
    bool Data = false;           // date-time bound as a date: the time of day is not stored
    bool Segredo = false;        // a password or token: its value never reaches a message
    bool Chave = false;          // part of the row's key
    bool SomenteLeitura = false; // read, but left out of the INSERT and UPDATE
};

class TMapaColunas {
public:
    // Every published property of the class, in declaration order, over the column (and parameter)
    // of its name in upper case.
    explicit TMapaColunas(const Rtl::TClassInfo &pClasse);

    // Departures from the property's name; each raises EPropertyError for a property the class lacks.
    TMapaColunas &Campo(const char *pPropriedade, const QString &pCampo);
    TMapaColunas &Parametro(const char *pPropriedade, const QString &pParametro);
    TMapaColunas &Opcionais(std::initializer_list<const char *> pPropriedades);
    TMapaColunas &Blob(const char *pPropriedade);
    TMapaColunas &Datas(std::initializer_list<const char *> pPropriedades);
    TMapaColunas &Segredos(std::initializer_list<const char *> pPropriedades);
    TMapaColunas &Chaves(std::initializer_list<const char *> pPropriedades);
    TMapaColunas &SomenteLeitura(std::initializer_list<const char *> pPropriedades);

    const std::vector<TColuna> &Colunas() const { return FColunas; }

    // Lists and binding cover the written columns only.
    // "COL1, COL2, ..."
    QString ListaCampos() const;
    // ":PAR1, :PAR2, ..."
    QString ListaParametros() const;
    // "COL1 = :PAR1, COL2 = :PAR2, ..."
    QString ListaAtribuicoes() const;
    // The same without the key columns, for an update whose condition carries the key.
    QString ListaAtribuicoesSemChaves() const;
    // "KEY1 = :PAR1 AND KEY2 = :PAR2": the condition on the key columns.
    QString CondicaoChaves() const;

    // Fills the record from the query's current row, each column by its property's kind (NULL gives
    // empty text or zero; a boolean is true exactly for 1). A missing optional column keeps the record's
    // value; a missing other column raises the data layer's error.
    void Le(const Db::TQuery &pQry, Rtl::TPersistent &pRegistro) const;
    // Binds every parameter from the record: booleans as 1 or 0, blob columns as WIN1252 bytes.
    void Preenche(Db::TQuery &pQry, const Rtl::TPersistent &pRegistro) const;
    // Binds the record when given, executes, and answers whether the database reports a row written. A
    // failed execution raises FalhaGravacao's text with the values of the secret columns masked.
    bool Grava(Db::TQuery &pQry, const QString &pAcao, const QString &pClasse, const Rtl::TPersistent *pRegistro) const;

    // The text with every non-empty value of the record's secret columns masked.
    QString SemSegredos(const QString &pTexto, const Rtl::TPersistent &pRegistro) const;
    // The same for the parameters the statement has; a column it does not name is left out.
    void PreencheExistentes(Db::TQuery &pQry, const Rtl::TPersistent &pRegistro) const;

private:
    TColuna &Coluna(const char *pPropriedade);

    const Rtl::TClassInfo &FClasse;
    std::vector<TColuna> FColunas;
};

// The line a caller's condition adds to a select: nothing for an empty one, the condition unchanged when
// it holds its own WHERE, else " WHERE " and the condition. Callers quote values with Db::QuoteLiteral.
QString LinhaCondicao(const QString &pCondicao);

// Raises "Ocorreu um erro ao tentar <pAcao> os dados da <pClasse>.", CR, "Motivo: " and the reason.
[[noreturn]] void FalhaGravacao(const QString &pAcao, const QString &pClasse, const std::exception &e);
// The same, with the values of the record's secret columns masked in the reason.
[[noreturn]] void FalhaGravacao(const QString &pAcao, const QString &pClasse, const std::exception &e,
                                const TMapaColunas &pMapa, const Rtl::TPersistent &pRegistro);

// The select with a free condition on a line of its own: unchanged when the condition is blank, the
// condition as given when it holds WHERE in any case, else "WHERE " and the condition.
QString ComCondicao(const QString &pSelect, const QString &pCondicao);

using TLigaParametros = std::function<void(Db::TQuery &)>;

// Opens the statement (parameters set by pLiga) and calls pLinha for every row in order; false when
// the result set is empty. Errors are the data layer's, unwrapped.
bool LeLinhas(Db::TConnection *pConexao, const QString &pSql, const TLigaParametros &pLiga,
              const std::function<void(const Db::TQuery &)> &pLinha);

// Runs a write: binds the record through the map (when given) and then pLiga, executes, and answers
// whether a row changed. A failed execution raises FalhaGravacao with pAcao and pClasse, secrets
// masked; a failed binding is the data layer's own error.
// With pSoExistentes only the parameters the statement has are bound from the record.
bool Executa(Db::TConnection *pConexao, const QString &pSql, const QString &pAcao, const QString &pClasse,
             const TMapaColunas *pMapa, const Rtl::TPersistent *pRegistro, const TLigaParametros &pLiga = {},
             bool pSoExistentes = false);

} // namespace UPadraoParametros
