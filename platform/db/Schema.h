#pragma once
// The schema builder: a new database (dialect 1, WIN1252) with every area's tables.
#include <QString>
#include <QStringList>

namespace Db {

// Areas in the order their scripts run.
const QStringList &SchemaAreas();

// The scripts, in order, as resource paths (":/schema/<area>/NNN_name.sql").
QStringList SchemaScripts();

// Creates `databasePath` and runs every script. Raises EDatabaseError naming the script that failed.
void BuildSchema(const QString &databasePath, const QString &user = QStringLiteral("SYSDBA"),
                 const QString &password = QString());

} // namespace Db
