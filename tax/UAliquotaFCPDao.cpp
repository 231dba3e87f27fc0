#include "tax/UAliquotaFCPDao.h"
#include "platform/db/Db.h"
#include "platform/db/Transaction.h"
#include "tax/UAliquotaFCPModel.h"

using UAliquotaFCPModel::TAliquotaFCPModel;
using UAliquotaFCPModel::TColAliquotaFCPModel;

namespace UAliquotaFCPDao {

TAliquotaFCPDao::TAliquotaFCPDao(Db::TConnection *pConexao)
    : TGenericDAO(pConexao, QStringLiteral("ALIQFCPPORUF"), TAliquotaFCPModel::StaticClass())
{
}

QString TAliquotaFCPDao::Condicao(const QString &pCodProd, const QString &pUF)
{
    return CondicaoIgual(QStringLiteral("CODPROD"), pCodProd) + QStringLiteral(" AND ") +
        CondicaoIgual(QStringLiteral("UF"), pUF);
}

std::unique_ptr<TColAliquotaFCPModel> TAliquotaFCPDao::carregarAliq(const QString &pCodProd)
{
    return RetornaLista<TColAliquotaFCPModel>(CondicaoIgual(QStringLiteral("CODPROD"), pCodProd));
}

double TAliquotaFCPDao::retornaAliquota(const QString &pCodProd, const QString &pUF)
{
    return RetornaCampoDefault(Condicao(pCodProd, pUF), QStringLiteral("ALIQUOTA"), 0.0).toDouble();
}

bool TAliquotaFCPDao::deletarAliq(const QString &pCodProd, const QString &pUF)
{
    return Deleta(Condicao(pCodProd, pUF));
}

bool TAliquotaFCPDao::gravarAliq(const TColAliquotaFCPModel &pAliquotas)
{
    Db::TTransactionGuard transacao(Db::CheckedConnection(Conexao()));
    for (const auto &a : pAliquotas) {
        if (!a || a->Marcado != QLatin1String("S"))
            continue;
        if (!AtualizaOuInsere(*a, QStringLiteral("CODPROD, UF")))
            return false;
    }
    transacao.Commit();
    return true;
}

} // namespace UAliquotaFCPDao
