#pragma once
// Firebird data layer: connection, transactions, queries with :NAME parameters, fields by name,
// stored procedures and generators. Texts are WIN1252 in the database and QString above.
#include "platform/db/FbRef.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include <QAnyStringView>
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

namespace Firebird {
class IAttachment;
class ITransaction;
class IStatement;
class IMessageMetadata;
class IResultSet;
} // namespace Firebird

namespace Db {

// A database error: the database's own message, with its SQL code and GDS code.
class EDatabaseError : public Rtl::Exception {
public:
    EDatabaseError(const QString &message, int sqlCode = 0, qint64 gdsCode = 0)
        : Rtl::Exception(message), FSqlCode(sqlCode), FGdsCode(gdsCode)
    {
    }
    QString ClassName() const override { return QStringLiteral("EDatabaseError"); }
    int SqlCode() const { return FSqlCode; }
    qint64 GdsCode() const { return FGdsCode; }
    // Unique or primary key violation, foreign key violation, lock conflict.
    bool IsKeyViolation() const;
    bool IsForeignKeyViolation() const;
    bool IsLockConflict() const;

private:
    int FSqlCode;
    qint64 FGdsCode;
};

enum class TFieldType {
    ftUnknown,
    ftString,
    ftSmallint,
    ftInteger,
    ftLargeint,
    ftFloat,
    ftFMTBcd,
    ftDate,
    ftTime,
    ftDateTime,
    ftMemo,
    ftBlob,
    ftBoolean,
    ftBytes,
    ftCurrency
};

enum class TIsolation { xiReadCommitted, xiSnapshot, xiSerializable };

// Option sets of a connection. Only what callers set or copy lives here.
struct TFormatOptions {
    struct TMapRule {
        TFieldType SourceDataType = TFieldType::ftUnknown;
        TFieldType TargetDataType = TFieldType::ftUnknown;
        bool operator==(const TMapRule &) const = default;
    };
    bool OwnMapRules = false;
    QList<TMapRule> MapRules;
    bool operator==(const TFormatOptions &) const = default;
};
struct TTxOptions {
    TIsolation Isolation = TIsolation::xiReadCommitted;
    bool Wait = true;
    bool operator==(const TTxOptions &) const = default;
};
struct TResourceOptions {
    bool AutoReconnect = false;
    bool operator==(const TResourceOptions &) const = default;
};
struct TUpdateOptions {
    bool ReadOnly = false;
    bool operator==(const TUpdateOptions &) const = default;
};
struct TFetchOptions {
    int RowsetSize = 50;
    bool operator==(const TFetchOptions &) const = default;
};

class TQuery;

// One attachment to a Firebird database. A local path opens the embedded engine; "host:path" (or
// "host/port:path") goes to a server. Statements run in the connection's transaction when one was
// started, otherwise each in a transaction of its own that commits when the statement is done.
class TConnection {
public:
    TConnection();
    ~TConnection();
    TConnection(const TConnection &) = delete;
    TConnection &operator=(const TConnection &) = delete;

    // "Name=Value" lines: Database, User_Name, Password, SQLDialect, CharacterSet, DriverID.
    QStringList &Params() { return FParams; }
    const QStringList &Params() const { return FParams; }
    QString Param(const QString &name) const;
    void setParam(const QString &name, const QString &value);

    QString DriverName() const { return FDriverName; }
    void setDriverName(const QString &name) { FDriverName = name; }
    bool LoginPrompt() const { return FLoginPrompt; }
    void setLoginPrompt(bool value) { FLoginPrompt = value; }
    TFormatOptions &FormatOptions() { return FFormatOptions; }
    TTxOptions &TxOptions() { return FTxOptions; }
    TResourceOptions &ResourceOptions() { return FResourceOptions; }
    TUpdateOptions &UpdateOptions() { return FUpdateOptions; }
    TFetchOptions &FetchOptions() { return FFetchOptions; }

    void Open();
    void Close();
    bool Connected() const { return FAttachment.get() != nullptr; }
    void setConnected(bool value) { value ? Open() : Close(); }

    bool InTransaction() const { return FTransaction.get() != nullptr; }
    void StartTransaction();
    void Commit();
    void Rollback();

    int Dialect() const { return FDialect; }

    // Runs one statement without result (DDL or DML) and returns the rows it affected. COMMIT and
    // ROLLBACK run as statements end the transaction they run in: the connection's, which it then
    // forgets, or the statement's own; their RETAIN forms keep it open.
    qint64 ExecSQL(const QString &sql);

    // Internal to the data layer.
    Firebird::IAttachment *Attachment() const { return FAttachment.get(); }
    Firebird::ITransaction *Transaction() const { return FTransaction.get(); }
    TFbRef<Firebird::ITransaction> StartOwnTransaction(bool readOnly) const;
    // A statement ended the connection's transaction on the server: only the handle is left to let go.
    void TransactionEnded();
    void RegisterQuery(TQuery *q);
    void UnregisterQuery(TQuery *q);

private:
    void ReleaseStatements();

    QStringList FParams;
    QString FDriverName = QStringLiteral("FB");
    bool FLoginPrompt = false;
    TFormatOptions FFormatOptions;
    TTxOptions FTxOptions;
    TResourceOptions FResourceOptions;
    TUpdateOptions FUpdateOptions;
    TFetchOptions FFetchOptions;
    TFbRef<Firebird::IAttachment> FAttachment;
    TFbRef<Firebird::ITransaction> FTransaction;
    int FDialect = 3;
    std::vector<TQuery *> FQueries;
};

// A value bound to a :NAME parameter.
class TParam {
public:
    explicit TParam(const QString &name) : FName(name), FKey(NameKey(name)) {}
    const QString &Name() const { return FName; }
    // The name in upper-case ASCII, for fast lookups; empty when the name is not ASCII.
    const QByteArray &Key() const { return FKey; }
    static QByteArray NameKey(const QString &name);

    void setAsString(const QString &v) { set(TFieldType::ftString, v); }
    void setAsMemo(const QString &v) { set(TFieldType::ftMemo, v); }
    void setAsInteger(int v) { set(TFieldType::ftInteger, v); }
    void setAsLargeInt(qint64 v) { set(TFieldType::ftLargeint, v); }
    void setAsFloat(double v) { set(TFieldType::ftFloat, v); }
    void setAsCurrency(Rtl::Currency v) { set(TFieldType::ftCurrency, QVariant::fromValue(v.Raw())); }
    void setAsDateTime(Rtl::TDateTime v) { set(TFieldType::ftDateTime, v.Value()); }
    void setAsDate(Rtl::TDateTime v) { set(TFieldType::ftDate, v.DatePart()); }
    void setAsTime(Rtl::TDateTime v) { set(TFieldType::ftTime, v.TimePart()); }
    void setAsBoolean(bool v) { set(TFieldType::ftBoolean, v); }
    void setAsBlob(const QByteArray &v) { set(TFieldType::ftBlob, v); }
    // A QVariant of the matching Qt type (QString, int, qint64, double, bool, QDate, QDateTime, QByteArray).
    void setValue(const QVariant &v);
    void Clear()
    {
        FIsNull = true;
        FValue = QVariant();
    }

    bool IsNull() const { return FIsNull; }
    TFieldType DataType() const { return FDataType; }
    void setDataType(TFieldType t) { FDataType = t; }
    const QVariant &RawValue() const { return FValue; }
    QVariant Value() const;
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    Rtl::Currency AsCurrency() const;
    Rtl::TDateTime AsDateTime() const;
    bool AsBoolean() const;

private:
    void set(TFieldType t, const QVariant &v)
    {
        FDataType = t;
        FValue = v;
        FIsNull = false;
    }
    QString FName;
    QByteArray FKey;
    TFieldType FDataType = TFieldType::ftUnknown;
    QVariant FValue;
    bool FIsNull = true;
};

class TParams {
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    TParam &operator[](int i) { return *FItems.at(i); }
    TParam &Items(int i) { return *FItems.at(i); }
    // Raises "Parâmetro [NAME] não encontrado." for an unknown name.
    TParam &ParamByName(QAnyStringView name);
    TParam *FindParam(QAnyStringView name);
    void Clear() { FItems.clear(); }
    TParam &Add(const QString &name);

private:
    std::vector<std::unique_ptr<TParam>> FItems;
};

struct TColumn;
class TRowSet;

// A column of the current row of an open query.
class TField {
public:
    TField(const TRowSet *rows, int index) : FRows(rows), FIndex(index) {}
    QString FieldName() const;
    TFieldType DataType() const;
    int Size() const;
    bool IsNull() const;
    QString AsString() const;
    int AsInteger() const;
    qint64 AsLargeInt() const;
    double AsFloat() const;
    Rtl::Currency AsCurrency() const;
    Rtl::TDateTime AsDateTime() const;
    bool AsBoolean() const;
    QByteArray AsBytes() const;
    QVariant AsVariant() const; // null gives an invalid QVariant
    QVariant Value() const { return AsVariant(); }

private:
    const TRowSet *FRows;
    int FIndex;
};

// The statement text of a query, as lines.
class TSQLText {
public:
    void Clear()
    {
        FLines.clear();
        FChanged = true;
    }
    void Add(const QString &line)
    {
        FLines.append(line);
        FChanged = true;
    }
    QString Text() const { return FLines.join(QLatin1Char('\n')); }
    void setText(const QString &text);
    int Count() const { return static_cast<int>(FLines.size()); }
    QString operator[](int i) const { return FLines.at(i); }
    TSQLText &operator=(const QString &text)
    {
        setText(text);
        return *this;
    }
    bool TakeChanged()
    {
        bool c = FChanged;
        FChanged = false;
        return c;
    }

private:
    QStringList FLines;
    bool FChanged = true;
};

// A statement on a connection, with :NAME parameters; a SELECT is read completely when opened. A
// statement text holding a NUL character is refused (the server would run only what precedes it), and
// so is SET TRANSACTION: transactions are opened through the connection.
class TQuery {
public:
    explicit TQuery(TConnection *connection);
    ~TQuery();
    TQuery(const TQuery &) = delete;
    TQuery &operator=(const TQuery &) = delete;

    TConnection *Connection() const { return FConnection; }
    // Gives a closed query another connection (null leaves it without one); its prepared statement is
    // released. An open query raises "Não é possível trocar a conexão de uma consulta aberta.".
    void setConnection(TConnection *connection);
    TSQLText &SQL() { return FSQL; }
    TParams &Params();
    TParam &ParamByName(QAnyStringView name) { return Params().ParamByName(name); }

    void Prepare();
    void Open();
    void ExecSQL();
    void Close();
    bool Active() const { return FActive; }

    bool IsEmpty() const;
    bool Eof() const;
    bool Bof() const;
    void First();
    void Next();
    void Prior();
    void Last();
    int RecordCount() const;
    int RecNo() const { return FRow + 1; }
    qint64 RowsAffected() const;

    int FieldCount() const;
    TField Fields(int i) const;
    TField FieldByName(QAnyStringView name) const; // raises "Campo 'NAME' não encontrado."
    std::optional<TField> FindField(QAnyStringView name) const;

    // Makes the query give up its server resources (the connection is closing).
    void Unprepare();
    // The connection is going away.
    void Detach();

private:
    void SyncParams();
    struct TInputCache;
    static std::unique_ptr<TInputCache> Describe(Firebird::IStatement *statement);
    void Execute(bool wantRows);
    // The steps of Execute: encode the values, lay out the input message, fill it (blobs are written in
    // `tra`), run the statement and read its rows. `ended` tells that the statement ended `tra`.
    void EncodeValues();
    void LayOutInputMessage();
    void FillInputMessage(Firebird::ITransaction *tra);
    std::unique_ptr<TRowSet> RunStatement(Firebird::ITransaction *tra, bool wantRows, bool &ended);
    void FetchRows(Firebird::ITransaction *tra, TRowSet *rows);
    void CheckActive() const;

    TConnection *FConnection;
    TSQLText FSQL;
    TParams FParams;
    QString FParsedText;        // with ? in place of :NAME
    std::vector<int> FParamMap; // statement position -> index in FParams
    TFbRef<Firebird::IStatement> FStatement;
    std::unique_ptr<TRowSet> FRows;
    std::unique_ptr<TInputCache> FInput;
    bool FActive = false;
    int FRow = 0;
    mutable qint64 FRowsAffected = 0;
};

// A stored procedure run with EXECUTE PROCEDURE; parameters come from the database's description of it.
class TStoredProc {
public:
    explicit TStoredProc(TConnection *connection);
    ~TStoredProc();
    TConnection *Connection() const { return FConnection; }
    QString StoredProcName() const { return FName; }
    void setStoredProcName(const QString &name);
    TParams &Params(); // inputs then outputs, loaded from the database on first use
    TParam &ParamByName(QAnyStringView name) { return Params().ParamByName(name); }
    void Prepare();
    void ExecProc();

private:
    TConnection *FConnection;
    QString FName;
    bool FPrepared = false;
    QStringList FInputs, FOutputs;
    TParams FParams;
    std::unique_ptr<TQuery> FQuery;
};

// Options of a new database.
struct TCreateOptions {
    int Dialect = 1;
    QString CharacterSet = QStringLiteral("WIN1252");
    int PageSize = 8192;
    QString User = QStringLiteral("SYSDBA");
    QString Password;
};
// Creates a database at `path` (local path or host:path). Raises EDatabaseError.
void CreateDatabase(const QString &path, const TCreateOptions &options);
// Removes a database file through the engine (nobody may be attached).
void DropDatabase(const QString &path, const QString &user, const QString &password);

// Runs an SQL script: statements end with the terminator (";" unless "SET TERM x ;" changes it),
// "SET SQL DIALECT", "COMMIT", "ROLLBACK" and comments are understood. Each statement is committed as it
// runs, so COMMIT and ROLLBACK are skipped; so is a chunk holding only comments.
void ExecuteScript(TConnection &connection, const QString &script);

// Next value of a generator (sequence) moved by `increment`.
qint64 GenId(TConnection &connection, const QString &generator, qint64 increment = 1);

// True when `name` is a plain SQL identifier (letters, digits, _ and $), safe to place in statement text.
bool IsIdentifier(const QString &name);
// `name` trimmed, when it is a plain identifier; otherwise raises "Nome de <what> inválido: "<name>"." —
// for names that must be placed in statement text.
QString CheckedIdentifier(const QString &name, const QString &what);
// The connection, or raises "Objeto de conexão não informado" for none.
TConnection &CheckedConnection(TConnection *connection);
// Quotes a value as a string literal of the statement text: single quotes doubled.
QString QuoteLiteral(const QString &value);

} // namespace Db
