#include "foundation/data/StoredProcBdeDbExpress.h"

namespace StoredProcBdeDbExpress {

TStoredProcBdeDbExpress::TStoredProcBdeDbExpress(Db::TConnection *Conexao) : FConexao(Conexao)
{
    if (!Conexao)
        throw Rtl::Exception(QStringLiteral("Objeto de conexão inválido"));
    FSQLStoredProc = std::make_unique<Db::TStoredProc>(Conexao);
}

TStoredProcBdeDbExpress::~TStoredProcBdeDbExpress() = default;

void TStoredProcBdeDbExpress::ExecProc()
{
    FSQLStoredProc->setStoredProcName(FStoredProcName);
    FSQLStoredProc->ExecProc();
}

Db::TParam &TStoredProcBdeDbExpress::ParamByName(const QString &Value)
{
    if (FSQLStoredProc->StoredProcName().isEmpty())
        FSQLStoredProc->setStoredProcName(FStoredProcName);
    return FSQLStoredProc->ParamByName(Value);
}

} // namespace StoredProcBdeDbExpress
