#pragma once
// Stored-procedure wrapper: set the name, execute, read the outputs by name.
#include "platform/db/Db.h"
#include <memory>

namespace StoredProcBdeDbExpress {

class TStoredProcBdeDbExpress {
public:
    // Raises "Objeto de conexão inválido" without a connection.
    explicit TStoredProcBdeDbExpress(Db::TConnection *Conexao);
    ~TStoredProcBdeDbExpress();
    Db::TConnection *Conexao() const { return FConexao; }
    QString StoredProcName() const { return FStoredProcName; }
    void setStoredProcName(const QString &Value) { FStoredProcName = Value; }
    void ExecProc();
    Db::TParam &ParamByName(const QString &Value);

private:
    Db::TConnection *FConexao;
    std::unique_ptr<Db::TStoredProc> FSQLStoredProc;
    QString FStoredProcName;
};

} // namespace StoredProcBdeDbExpress
