#include "platform/rtl/Exception.h"

namespace Rtl {

QString ExceptionMessage(const std::exception &e)
{
    if (auto *ex = dynamic_cast<const Exception *>(&e))
        return ex->Message();
    return QString::fromUtf8(e.what());
}

QString ExceptionClassName(const std::exception &e)
{
    if (auto *ex = dynamic_cast<const Exception *>(&e))
        return ex->ClassName();
    return QStringLiteral("Exception");
}

} // namespace Rtl
