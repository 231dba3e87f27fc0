#pragma once
// What the hand-written data access of the parameter tables shares: the record accessors under both
// names the callers use, a column map driven by the record's property table (statement lists, reading
// a row, binding a record) and the text of a failed write.
#include "platform/rtl/Properties.h"
#include <QString>
#include <exception>
#include <initializer_list>
#include <vector>

namespace Db {
class TQuery;
}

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
    QString Campo;         // column of the INSERT and UPDATE
    QString Parametro;     // its parameter, and the field the read takes it from
    bool Opcional = false; // read only when the result set has the field
    bool Blob = false;     // text written as WIN1252 bytes into a text blob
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

    const std::vector<TColuna> &Colunas() const { return FColunas; }

    // "COL1, COL2, ..."
    QString ListaCampos() const;
    // ":PAR1, :PAR2, ..."
    QString ListaParametros() const;
    // "COL1 = :PAR1, COL2 = :PAR2, ..."
    QString ListaAtribuicoes() const;

    // Fills the record from the query's current row, each column by its property's kind (NULL gives
    // empty text or zero; a boolean is true exactly for 1). A missing optional column keeps the record's
    // value; a missing other column raises the data layer's error.
    void Le(const Db::TQuery &pQry, Rtl::TPersistent &pRegistro) const;
    // Binds every parameter from the record: booleans as 1 or 0, blob columns as WIN1252 bytes.
    void Preenche(Db::TQuery &pQry, const Rtl::TPersistent &pRegistro) const;

private:
    TColuna &Coluna(const char *pPropriedade);

    const Rtl::TClassInfo &FClasse;
    std::vector<TColuna> FColunas;
};

// Raises "Ocorreu um erro ao tentar <pAcao> os dados da <pClasse>.", CR, "Motivo: " and the reason.
[[noreturn]] void FalhaGravacao(const QString &pAcao, const QString &pClasse, const std::exception &e);

} // namespace UPadraoParametros
