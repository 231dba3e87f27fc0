#include "tax/UCst_cfopDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "platform/rtl/Exception.h"

using QueryBdeDbExpress::TQueryBdeDbExpress;
using UCst_cfop::TCst_cfop;

namespace UCst_cfopDao {

std::unique_ptr<TCst_cfop> TCst_cfopDao::FRetorna(const QString &pCodtribut, const QString &pCfop)
{
    TQueryBdeDbExpress q(FConexao);
    q.SQL().setText(
        QStringLiteral("SELECT CODTRIBUT, CFOP FROM CST_CFOP WHERE CODTRIBUT = :CODTRIBUT AND CFOP = :CFOP"));
    q.ParamByName("CODTRIBUT").setAsString(pCodtribut);
    q.ParamByName("CFOP").setAsString(pCfop);
    q.Open();
    if (q.IsEmpty())
        return nullptr;
    auto r = std::make_unique<TCst_cfop>();
    r->setCodtribut(q.FieldByName("CODTRIBUT").AsString());
    r->setCfop(q.FieldByName("CFOP").AsString());
    return r;
}

bool TCst_cfopDao::FInsere(const TCst_cfop &pCst_cfop)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().setText(QStringLiteral("INSERT INTO CST_CFOP (CODTRIBUT, CFOP) VALUES (:CODTRIBUT, :CFOP)"));
        q.ParamByName("CODTRIBUT").setAsString(pCst_cfop.Codtribut());
        q.ParamByName("CFOP").setAsString(pCst_cfop.Cfop());
        q.ExecSql();
        return q.RowsAffected() > 0;
    } catch (const std::exception &e) {
        throw Rtl::Exception(QStringLiteral("Ocorreu um erro ao tentar inserir os dados da TCst_cfopDao.\rMotivo: ") +
                             Rtl::ExceptionMessage(e));
    }
}

} // namespace UCst_cfopDao
