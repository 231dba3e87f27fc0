#include "foundation/helpers/UCasasDecimaisUtil.h"

namespace UCasasDecimaisUtil {

int TCasasDecimaisUtil::Count(const QString &pMascara)
{
    const qsizetype ponto = pMascara.lastIndexOf(u'.');
    return ponto < 0 ? 0 : static_cast<int>(pMascara.size() - ponto - 1);
}

} // namespace UCasasDecimaisUtil
