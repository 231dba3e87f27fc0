#pragma once
// A scoped transaction on a connection. When the connection has no transaction open, the guard starts
// one, commits it on Commit() and rolls it back when left without Commit() (an exception, an early
// return). When the caller already has a transaction open, the guard joins it: Commit() and leaving
// do nothing, so the caller's commit or rollback decides. Every multi-row write takes one.
namespace Db {

class TConnection;

class TTransactionGuard {
public:
    explicit TTransactionGuard(TConnection &connection);
    ~TTransactionGuard();
    TTransactionGuard(const TTransactionGuard &) = delete;
    TTransactionGuard &operator=(const TTransactionGuard &) = delete;

    // Commits the transaction the guard started; nothing when it joined the caller's.
    void Commit();
    // Rolls back the transaction the guard started now (errors raise); nothing when it joined.
    void Rollback();
    // True when the guard started the transaction (and so ends it).
    bool Owns() const { return FOwns; }

private:
    TConnection &FConnection;
    bool FOwns = false;
    bool FDone = false;
};

} // namespace Db
