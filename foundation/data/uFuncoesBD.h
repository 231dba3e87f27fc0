#pragma once
// Small questions about the database and its server: tables, columns, rows, generators, statement
// builders from metadata, attachments, and the Firebird version and server checks.
#include "foundation/data/UTipoConstraint.h"
#include "platform/rtl/DateTime.h"
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>

namespace Db {
class TConnection;
}
namespace Rtl {
class TStringList;
}
namespace UConstraints {
class TConstraint;
}

namespace uFuncoesBD {

// One value read from a row.
class TResult {
public:
    TResult() = default;
    explicit TResult(const QVariant &pData) : fData(pData) {}
    QVariant AsVariant() const { return fData; }
    QString AsString() const; // NULL gives ""; numbers and dates as the system writes them
    int AsInteger() const;    // 0 when the text is not an integer
    double AsFloat() const;   // 0 when the value is not a number
    Rtl::TDateTime AsDateTime() const;
    Rtl::TDateTime AsDate() const;
    bool AsBoolean() const; // exactly "S" or "1"

private:
    QVariant fData;
};

class TFuncoesBD {
public:
    static bool ExisteTabela(Db::TConnection *pConexao, const QString &pTabela);
    static bool ExisteCampo(Db::TConnection *pConexao, const QString &pTabela, const QString &pCampo);
    // Next value of the generator, or its current one with pNaoIncrementa.
    static int RetornaValorGenerator(Db::TConnection *pConexao, const QString &pGenerator, bool pNaoIncrementa = false);
    // The value of pRetorno in the first row where every pParams[i] equals pValues[i], typed by the letter
    // pTipos[i] ("D" date, "F" float, "I" integer, "S" text, anything else NULL). Never null; NULL inside when
    // no row matches.
    static std::unique_ptr<TResult> RetornaValorTabela(Db::TConnection *pConexao, const QString &pTabela,
                                                       const QString &pRetorno, const QStringList &pParams,
                                                       const QVariantList &pValues, const QStringList &pTipos);
    static bool ExisteRegistro(Db::TConnection *pConexao, const QString &pTabela, const QStringList &pParams,
                               const QVariantList &pValues, const QStringList &pTipos);
    static bool ExecutaScript(Db::TConnection *pConexao, const QString &pScript);
    static std::unique_ptr<UConstraints::TConstraint> getConstraint(Db::TConnection *pConexao, const QString &pTabela,
                                                                    UTipoConstraint::TpConstraint pTipo);
    static QString getSqlInsert(Db::TConnection *pConexao, const QString &pTabela);
    static QString getSqlUpdate(Db::TConnection *pConexao, const QString &pTabela);
    // "Maquina: ... | Aplicativo: ..." per attachment; pCondicao is a condition fragment written by the program.
    // The connection is closed afterwards.
    static std::unique_ptr<Rtl::TStringList> getUsuariosConectados(Db::TConnection *pConexao, const QString &pCondicao);
    // False when the engine fits the database; otherwise raises the incompatibility text (2.1 and 2.5
    // engines on their on-disk versions, and any server whose version does not start with "3.").
    static bool VerificaVersaoFirebird(Db::TConnection *pConexao);
    // Version of the Firebird server program installed here ("3.0.11.33637"); empty when none is found.
    static QString RetornaVersaoFB();
    static bool FireBirdRodando();
    static QString NomeMaquina();
};

} // namespace uFuncoesBD
