#include "platform/rtl/Currency.h"
#include <cmath>

namespace Rtl {

Currency::Currency(double value)
{
    FRaw = static_cast<qint64>(std::nearbyint(value * 10000.0));
}

Currency Currency::operator*(Currency o) const
{
    const long double r = static_cast<long double>(FRaw) * static_cast<long double>(o.FRaw) / 10000.0L;
    return FromRaw(static_cast<qint64>(std::nearbyintl(r)));
}

Currency Currency::operator/(Currency o) const
{
    const long double r = static_cast<long double>(FRaw) * 10000.0L / static_cast<long double>(o.FRaw);
    return FromRaw(static_cast<qint64>(std::nearbyintl(r)));
}

QString Currency::ToString() const
{
    const qint64 a = FRaw < 0 ? -FRaw : FRaw;
    QString s = QString::number(a / 10000);
    qint64 frac = a % 10000;
    if (frac) {
        QString f = QString::number(frac).rightJustified(4, QLatin1Char('0'));
        while (f.endsWith(QLatin1Char('0')))
            f.chop(1);
        s += QLatin1Char('.') + f;
    }
    return FRaw < 0 ? QLatin1Char('-') + s : s;
}

} // namespace Rtl
