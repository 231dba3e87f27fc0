#include "payments/UAberturacaixaDao.h"
#include "foundation/data/QueryBdeDbExpress.h"
#include "foundation/data/UFalhaDao.h"

namespace UAberturacaixaDao {

using QueryBdeDbExpress::TQueryBdeDbExpress;

namespace {
const QString kClasse = QStringLiteral("TAberturacaixaDao");
} // namespace

TAberturacaixaDao::TAberturacaixaDao(Db::TConnection *pConexao) : FConexao(pConexao)
{
}

QString TAberturacaixaDao::RetornaTurnoCaixaAberto(const QString &pCodEmpresa, const QString &pUsuario,
                                                   int pAberturaEcf, Rtl::TDateTime pDt_Abertura)
{
    try {
        TQueryBdeDbExpress q(FConexao);
        q.SQL().Add(QStringLiteral("SELECT * FROM ABERTURACAIXA"));
        q.SQL().Add(QStringLiteral(" WHERE USUARIO = :USUARIO"));
        q.SQL().Add(QStringLiteral("   AND CODEMPRESA = :CODEMPRESA"));
        q.SQL().Add(QStringLiteral("   AND DT_ABERTURA = :DT_ABERTURA"));
        q.SQL().Add(QStringLiteral("   AND ABERTURAECF = :ABERTURAECF"));
        q.SQL().Add(QStringLiteral("   AND DT_FECHA IS NULL"));
        q.ParamByName("USUARIO").setAsString(pUsuario);
        q.ParamByName("CODEMPRESA").setAsString(pCodEmpresa);
        q.ParamByName("DT_ABERTURA").setAsDate(pDt_Abertura);
        q.ParamByName("ABERTURAECF").setAsInteger(pAberturaEcf);
        q.Open();
        if (q.IsEmpty())
            return QString();
        return q.FieldByName("CODTURNO").AsString();
    } catch (const Rtl::Exception &e) {
        UFalhaDao::Falha(QStringLiteral("consulta"), kClasse, e);
    }
}

} // namespace UAberturacaixaDao
