#pragma once
// A tax test on its own database: the shared connection, the session and the parameter facade point at
// it; statements run on the shared connection and are committed at once.
#include "foundation/connection/Util.Conexao.h"
#include "platform/db/Db.h"
#include "tests/support/TestHelpers.h"

namespace TaxTeste {

class TTaxTeste : public TestSupport::TSessaoTest {
protected:
    static Db::TConnection *Shared() { return Util::Conexao::TConexao::get().getConn(); }
    static void Exec(const QString &sql) { Shared()->ExecSQL(sql); }

    // The first column of the first row, as text ("" for NULL or no row).
    static QString Valor(const QString &sql)
    {
        Db::TQuery q(Shared());
        q.SQL().setText(sql);
        q.Open();
        return q.IsEmpty() ? QString() : q.Fields(0).AsString();
    }
};

} // namespace TaxTeste
