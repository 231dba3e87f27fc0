#include "tests/support/TestSupport.h"
#include "platform/os/Os.h"
#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QUuid>

namespace TestSupport {

void EnsureApplication(bool widgets)
{
    if (QCoreApplication::instance())
        return;
    static int argc = 1;
    static char name[] = "tests";
    static char *argv[] = {name, nullptr};
    // Never destroyed: a static application would outlive Qt's own globals and crash the process at exit.
    if (widgets) {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        new QApplication(argc, argv);
    } else {
        new QCoreApplication(argc, argv);
    }
}

TTempDatabase::TTempDatabase()
{
    FPath = FDir.path() + QStringLiteral("/teste.fdb");
    if (!QFile::copy(QStringLiteral(PLOVANT_TEMPLATE_DB), FPath))
        throw Rtl::Exception(QStringLiteral("Não foi possível copiar o banco modelo para %1").arg(FPath));
    QFile::setPermissions(FPath, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
}

std::unique_ptr<Db::TConnection> TTempDatabase::Connect() const
{
    auto c = std::make_unique<Db::TConnection>();
    c->setParam(QStringLiteral("SQLDialect"), QStringLiteral("1"));
    c->setParam(QStringLiteral("Database"), FPath);
    c->setParam(QStringLiteral("User_Name"), QStringLiteral("SYSDBA"));
    c->setParam(QStringLiteral("Password"), QStringLiteral("masterkey"));
    c->setParam(QStringLiteral("CharacterSet"), QStringLiteral("WIN1252"));
    c->Open();
    return c;
}

void TDatabaseTest::SetUp()
{
    FDb = std::make_unique<TTempDatabase>();
    FConn = FDb->Connect();
    Os::SetProgramDir(FDb->Dir());
}

void TDatabaseTest::TearDown()
{
    FConn.reset();
    Os::SetProgramDir(QString());
    FDb.reset();
}

namespace {
// The folder scripts/fbserver started the server in; the environment may name another.
QString serverDir()
{
    return qEnvironmentVariable("PLOVANT_FBSERVER_DIR", QStringLiteral(PLOVANT_FBSERVER_DIR));
}
QString readFile(const QString &name)
{
    QFile f(serverDir() + QLatin1Char('/') + name);
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromUtf8(f.readAll()).trimmed();
}
} // namespace

bool TServer::Available()
{
    return !serverDir().isEmpty() && !readFile(QStringLiteral("port")).isEmpty();
}
QString TServer::Host()
{
    return HostFor(QStringLiteral("127.0.0.1"));
}
QString TServer::HostFor(const QString &address)
{
    return address + QLatin1Char('/') + readFile(QStringLiteral("port"));
}
QString TServer::Password()
{
    return readFile(QStringLiteral("password"));
}
QString TServer::DataDir()
{
    return serverDir() + QStringLiteral("/data");
}

QString TServer::CreateDatabase(const QString &name)
{
    const QString file = DataDir() + QLatin1Char('/') + name + QLatin1Char('-') +
        QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".fdb");
    QFile::remove(file);
    if (!QFile::copy(QStringLiteral(PLOVANT_TEMPLATE_DB), file))
        throw Rtl::Exception(QStringLiteral("Não foi possível copiar o banco modelo para %1").arg(file));
    QFile::setPermissions(file, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::WriteGroup);
    return Host() + QLatin1Char(':') + file;
}

QString TDatabaseTest::Valor(const QString &sql)
{
    Db::TQuery q(&Conn());
    q.SQL().setText(sql);
    q.Open();
    return q.IsEmpty() ? QString() : q.Fields(0).AsString();
}

} // namespace TestSupport
