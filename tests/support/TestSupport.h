#pragma once
// Shared test fixtures: fresh temporary databases (embedded engine) and the loopback Firebird server.
#include "platform/db/Db.h"
#include <gtest/gtest.h>
#include <QString>
#include <QTemporaryDir>
#include <memory>

namespace TestSupport {

// Creates the application objects the tests need once per process (QCoreApplication or QApplication).
void EnsureApplication(bool widgets = false);

// A fresh copy of the template database (every area's tables) in a temporary folder.
class TTempDatabase {
public:
    TTempDatabase();
    const QString &Path() const { return FPath; }
    QString Dir() const { return FDir.path(); }
    std::unique_ptr<Db::TConnection> Connect() const;

private:
    QTemporaryDir FDir;
    QString FPath;
};

// A test with its own database and program folder (Os::ProgramDir points at the temporary folder).
class TDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    Db::TConnection &Conn() { return *FConn; }
    const QString &DatabasePath() const { return FDb->Path(); }
    QString ProgramDir() const { return FDb->Dir() + QLatin1Char('/'); }
    // A statement on the test's own connection, committed at once.
    void Exec(const QString &sql) { Conn().ExecSQL(sql); }
    // The first column of the first row, as text ("" for NULL or no row).
    QString Valor(const QString &sql);

private:
    std::unique_ptr<TTempDatabase> FDb;
    std::unique_ptr<Db::TConnection> FConn;
};

// The Firebird server started for the test run (scripts/fbserver). Tests skip when it is not running.
struct TServer {
    static bool Available();
    static QString Host();                          // "127.0.0.1/PORT"
    static QString HostFor(const QString &address); // another loopback address, same port
    static QString Password();                      // SYSDBA's password of that server
    static QString DataDir();                       // a folder the server can write databases into
    // Creates a fresh database on the server from the template; returns "host/port:path".
    static QString CreateDatabase(const QString &name);
};

} // namespace TestSupport
