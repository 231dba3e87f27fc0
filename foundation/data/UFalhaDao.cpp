#include "foundation/data/UFalhaDao.h"
#include "platform/rtl/Exception.h"

namespace UFalhaDao {

QString MensagemFalha(const QString &pTentativa, const QString &pClasse, const QString &pMotivo)
{
    return QStringLiteral("Ocorreu um erro ao tentar %1 da %2.\rMotivo: %3").arg(pTentativa, pClasse, pMotivo);
}

void Falha(const QString &pAcao, const QString &pClasse, const std::exception &e)
{
    throw Rtl::Exception(MensagemFalha(pAcao + QStringLiteral(" os dados"), pClasse, Rtl::ExceptionMessage(e)));
}

} // namespace UFalhaDao
