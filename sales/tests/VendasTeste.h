#pragma once
// A test on its own database with statements run on the test's connection and committed at once.
#include "platform/db/Db.h"
#include "tests/support/TestHelpers.h"
#include <QString>

namespace VendasTeste {

class TVendasTeste : public TestSupport::TSessaoTest {
protected:
    void Exec(const QString &sql) { Conn().ExecSQL(sql); }

    // The first column of the first row, as text ("" for NULL or no row).
    QString Valor(const QString &sql)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields(0).AsString();
    }
    int Linhas(const QString &tabela) { return Valor(QStringLiteral("select count(*) from ") + tabela).toInt(); }
};

} // namespace VendasTeste
