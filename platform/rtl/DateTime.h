#pragma once
// TDateTime: days since 1899-12-30 as a double, the fraction being the time of day.
// Negative values count days backwards while the fraction still adds time (-1.25 is 29/12/1899 06:00).
#include <QDate>
#include <QDateTime>
#include <QTime>
#include <compare>
#include <cstdint>

namespace Rtl {

class TDateTime {
public:
    constexpr TDateTime() = default;
    constexpr TDateTime(double value) : FValue(value) {}
    constexpr operator double() const { return FValue; }
    constexpr double Value() const { return FValue; }

    // Whole-day and time-of-day parts.
    double DatePart() const; // the day at midnight
    double TimePart() const; // fraction of the day, always >= 0

    static TDateTime FromQDate(const QDate &d);
    static TDateTime FromQTime(const QTime &t);
    static TDateTime FromQDateTime(const QDateTime &dt);
    QDate ToQDate() const;
    QTime ToQTime() const;         // millisecond precision, rounded
    QDateTime ToQDateTime() const; // local time

    TDateTime &operator+=(double days)
    {
        FValue += days;
        return *this;
    }
    TDateTime &operator-=(double days)
    {
        FValue -= days;
        return *this;
    }

private:
    double FValue = 0.0;
};

constexpr qint64 kDateDelta = 693594; // days from 0001-01-01 to 1899-12-30
constexpr qint64 kJulianDayOf18991230 = 2415019;
constexpr double kMSecsPerDay = 86400000.0;

bool TryEncodeDate(int year, int month, int day, TDateTime &result);
bool TryEncodeTime(int hour, int min, int sec, int msec, TDateTime &result);
TDateTime EncodeDate(int year, int month, int day);         // raises EConvertError
TDateTime EncodeTime(int hour, int min, int sec, int msec); // raises EConvertError
TDateTime EncodeDateTime(int year, int month, int day, int hour, int min, int sec, int msec);
void DecodeDate(TDateTime dt, int &year, int &month, int &day);
void DecodeTime(TDateTime dt, int &hour, int &min, int &sec, int &msec);
void DecodeDateTime(TDateTime dt, int &year, int &month, int &day, int &hour, int &min, int &sec, int &msec);

TDateTime Now();
TDateTime Date();
TDateTime Time();

// Day of week, Sunday = 1 ... Saturday = 7.
int DayOfWeek(TDateTime dt);
bool IsLeapYear(int year);
int DaysInAMonth(int year, int month);

TDateTime IncDay(TDateTime dt, int days = 1);
TDateTime IncMonth(TDateTime dt, int months = 1);
TDateTime IncHour(TDateTime dt, qint64 hours = 1);
TDateTime IncMinute(TDateTime dt, qint64 minutes = 1);
TDateTime IncSecond(TDateTime dt, qint64 seconds = 1);
int DaysBetween(TDateTime a, TDateTime b);

} // namespace Rtl
