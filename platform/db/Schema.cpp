#include "platform/db/Schema.h"
#include "platform/db/Db.h"
#include <QDir>
#include <QFile>

namespace Db {

const QStringList &SchemaAreas()
{
    static const QStringList areas = {
        QStringLiteral("foundation"), QStringLiteral("parameters"),     QStringLiteral("tax"),
        QStringLiteral("catalog"),    QStringLiteral("sales"),          QStringLiteral("payments"),
        QStringLiteral("stock"),      QStringLiteral("sync"),           QStringLiteral("core"),
        QStringLiteral("pdv"),        QStringLiteral("fiscal_devices"), QStringLiteral("nfce"),
        QStringLiteral("paf_ecf"),    QStringLiteral("invoices"),       QStringLiteral("nfse"),
        QStringLiteral("finance"),    QStringLiteral("purchasing"),     QStringLiteral("exchanges"),
        QStringLiteral("sped")};
    return areas;
}

QStringList SchemaScripts()
{
    QStringList scripts;
    for (const QString &area : SchemaAreas()) {
        QDir dir(QStringLiteral(":/schema/%1/schema").arg(area));
        const QStringList files = dir.entryList({QStringLiteral("*.sql")}, QDir::Files, QDir::Name);
        for (const QString &f : files)
            scripts << dir.filePath(f);
    }
    return scripts;
}

void BuildSchema(const QString &databasePath, const QString &user, const QString &password)
{
    TCreateOptions o;
    o.Dialect = 1;
    o.CharacterSet = QStringLiteral("WIN1252");
    o.User = user;
    o.Password = password;
    CreateDatabase(databasePath, o);
    TConnection c;
    c.setParam(QStringLiteral("SQLDialect"), QStringLiteral("1"));
    c.setParam(QStringLiteral("Database"), databasePath);
    c.setParam(QStringLiteral("User_Name"), user);
    c.setParam(QStringLiteral("Password"), password);
    c.setParam(QStringLiteral("CharacterSet"), QStringLiteral("WIN1252"));
    c.Open();
    for (const QString &script : SchemaScripts()) {
        QFile f(script);
        if (!f.open(QIODevice::ReadOnly))
            throw EDatabaseError(QStringLiteral("Não foi possível ler o script %1.").arg(script));
        try {
            ExecuteScript(c, QString::fromUtf8(f.readAll()));
        } catch (const EDatabaseError &e) {
            throw EDatabaseError(QStringLiteral("%1: %2").arg(script.mid(9), e.Message()), e.SqlCode(), e.GdsCode());
        }
    }
    c.Close();
}

} // namespace Db
