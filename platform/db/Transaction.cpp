#include "platform/db/Transaction.h"
#include "platform/db/Db.h"

namespace Db {

TTransactionGuard::TTransactionGuard(TConnection &connection) : FConnection(connection)
{
    if (!FConnection.InTransaction()) {
        FConnection.StartTransaction();
        FOwns = true;
    }
}

TTransactionGuard::~TTransactionGuard()
{
    if (!FOwns || FDone)
        return;
    try {
        FConnection.Rollback();
    } catch (...) {
        // Leaving by an exception already: the rollback's own failure must not replace it. The
        // connection forgets the transaction whatever the server said.
    }
}

void TTransactionGuard::Commit()
{
    if (!FOwns || FDone)
        return;
    FConnection.Commit();
    FDone = true;
}

void TTransactionGuard::Rollback()
{
    if (!FOwns || FDone)
        return;
    FDone = true;
    FConnection.Rollback();
}

} // namespace Db
