#include "platform/rtl/DateTime.h"
#include "platform/rtl/Exception.h"
#include <cmath>

namespace Rtl {

namespace {
// Millisecond stamp: whole days and milliseconds in the day, as the original runtime keeps them.
void toStamp(double v, qint64 &days, qint64 &msecs)
{
    // The original rounds the whole value to milliseconds before splitting it.
    const double m = std::round(v * kMSecsPerDay);
    qint64 total = static_cast<qint64>(m);
    // For negative values the fraction counts forward from the whole day.
    days = total / 86400000;
    qint64 rem = total % 86400000;
    if (rem < 0) {
        // -1.25: days -1, time 0.25 (the fraction is an absolute value)
        rem = -rem;
    }
    msecs = rem;
}
} // namespace

double TDateTime::DatePart() const
{
    return std::trunc(FValue);
}

double TDateTime::TimePart() const
{
    return std::fabs(FValue - std::trunc(FValue));
}

TDateTime TDateTime::FromQDate(const QDate &d)
{
    if (!d.isValid())
        return TDateTime(0.0);
    return TDateTime(static_cast<double>(d.toJulianDay() - kJulianDayOf18991230));
}

TDateTime TDateTime::FromQTime(const QTime &t)
{
    if (!t.isValid())
        return TDateTime(0.0);
    return TDateTime(t.msecsSinceStartOfDay() / kMSecsPerDay);
}

TDateTime TDateTime::FromQDateTime(const QDateTime &dt)
{
    const double d = FromQDate(dt.date()).Value();
    const double t = FromQTime(dt.time()).Value();
    return TDateTime(d >= 0 ? d + t : d - t);
}

QDate TDateTime::ToQDate() const
{
    qint64 days, ms;
    toStamp(FValue, days, ms);
    return QDate::fromJulianDay(days + kJulianDayOf18991230);
}

QTime TDateTime::ToQTime() const
{
    qint64 days, ms;
    toStamp(FValue, days, ms);
    return QTime::fromMSecsSinceStartOfDay(static_cast<int>(ms));
}

QDateTime TDateTime::ToQDateTime() const
{
    return QDateTime(ToQDate(), ToQTime());
}

bool IsLeapYear(int year)
{
    return (year % 4 == 0) && ((year % 100 != 0) || (year % 400 == 0));
}

int DaysInAMonth(int year, int month)
{
    static const int days[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12)
        return 0;
    return days[month - 1] + ((month == 2 && IsLeapYear(year)) ? 1 : 0);
}

bool TryEncodeDate(int year, int month, int day, TDateTime &result)
{
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInAMonth(year, month))
        return false;
    result = TDateTime::FromQDate(QDate(year, month, day));
    return true;
}

bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime &result)
{
    if (hour < 0 || hour >= 24 || min < 0 || min >= 60 || sec < 0 || sec >= 60 || msec < 0 || msec >= 1000)
        return false;
    result = TDateTime((hour * 3600000.0 + min * 60000.0 + sec * 1000.0 + msec) / kMSecsPerDay);
    return true;
}

TDateTime EncodeDate(int year, int month, int day)
{
    TDateTime r;
    if (!TryEncodeDate(year, month, day, r))
        throw EConvertError(QStringLiteral("Data inválida: %1/%2/%3").arg(day).arg(month).arg(year));
    return r;
}

TDateTime EncodeTime(int hour, int min, int sec, int msec)
{
    TDateTime r;
    if (!TryEncodeTime(hour, min, sec, msec, r))
        throw EConvertError(QStringLiteral("Hora inválida: %1:%2:%3.%4").arg(hour).arg(min).arg(sec).arg(msec));
    return r;
}

TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec)
{
    const double d = EncodeDate(year, month, day);
    const double t = EncodeTime(hour, min, sec, msec);
    return TDateTime(d >= 0 ? d + t : d - t);
}

void DecodeDate(TDateTime dt, int &year, int &month, int &day)
{
    const QDate d = dt.ToQDate();
    year = d.year();
    month = d.month();
    day = d.day();
}

void DecodeTime(TDateTime dt, int &hour, int &min, int &sec, int &msec)
{
    qint64 days, ms;
    toStamp(dt.Value(), days, ms);
    hour = static_cast<int>(ms / 3600000);
    min = static_cast<int>(ms / 60000 % 60);
    sec = static_cast<int>(ms / 1000 % 60);
    msec = static_cast<int>(ms % 1000);
}

void DecodeDateTime(TDateTime dt, int &year, int &month, int &day, int &hour, int &min, int &sec, int &msec)
{
    DecodeDate(dt, year, month, day);
    DecodeTime(dt, hour, min, sec, msec);
}

TDateTime Now()
{
    return TDateTime::FromQDateTime(QDateTime::currentDateTime());
}

TDateTime Date()
{
    return TDateTime::FromQDate(QDate::currentDate());
}

TDateTime Time()
{
    return TDateTime::FromQTime(QTime::currentTime());
}

int DayOfWeek(TDateTime dt)
{
    return dt.ToQDate().dayOfWeek() % 7 + 1;
}

TDateTime IncDay(TDateTime dt, int days)
{
    return TDateTime(dt.Value() + days);
}

TDateTime IncMonth(TDateTime dt, int months)
{
    int y, m, d;
    DecodeDate(dt, y, m, d);
    int total = y * 12 + (m - 1) + months;
    y = total / 12;
    m = total % 12 + 1;
    d = std::min(d, DaysInAMonth(y, m));
    const double day = EncodeDate(y, m, d);
    const double t = dt.TimePart();
    return TDateTime(day >= 0 ? day + t : day - t);
}

static TDateTime incMs(TDateTime dt, double ms)
{
    return TDateTime(dt.Value() + ms / kMSecsPerDay);
}

TDateTime IncHour(TDateTime dt, qint64 hours)
{
    return incMs(dt, hours * 3600000.0);
}
TDateTime IncMinute(TDateTime dt, qint64 minutes)
{
    return incMs(dt, minutes * 60000.0);
}
TDateTime IncSecond(TDateTime dt, qint64 seconds)
{
    return incMs(dt, seconds * 1000.0);
}

int DaysBetween(TDateTime a, TDateTime b)
{
    return static_cast<int>(std::trunc(std::fabs(a.Value() - b.Value()) + 1e-9 / kMSecsPerDay));
}

} // namespace Rtl
