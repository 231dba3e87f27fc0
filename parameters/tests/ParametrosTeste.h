#pragma once
// A test on its own database, with the shared connection and the parameter facade pointed at it.
#include "foundation/connection/Util.Conexao.h"
#include "parameters/ParametrosBO.h"
#include "platform/db/Db.h"
#include "tests/support/TestHelpers.h"

namespace ParametrosTeste {

class TParametrosTeste : public TestSupport::TSessaoTest {
protected:
    // A statement on the test's own connection, committed at once.
    void Exec(const QString &sql) { Conn().ExecSQL(sql); }

    // The first column of the first row, as text ("" for NULL).
    QString Valor(const QString &sql)
    {
        Db::TQuery q(&Conn());
        q.SQL().setText(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields(0).AsString();
    }
};

} // namespace ParametrosTeste
