#pragma once
// Currency: 64-bit fixed point with four decimals.
#include <QString>
#include <cstdint>
#include <compare>

namespace Rtl {

class Currency {
public:
    constexpr Currency() = default;
    // Conversion from a floating value rounds half to even at the fourth decimal, as the original runtime does.
    Currency(double value);
    constexpr Currency(int value) : FRaw(static_cast<qint64>(value) * 10000) {}

    static constexpr Currency FromRaw(qint64 raw)
    {
        Currency c;
        c.FRaw = raw;
        return c;
    }
    constexpr qint64 Raw() const { return FRaw; }
    double ToDouble() const { return static_cast<double>(FRaw) / 10000.0; }
    explicit operator double() const { return ToDouble(); }

    Currency operator+(Currency o) const { return FromRaw(FRaw + o.FRaw); }
    Currency operator-(Currency o) const { return FromRaw(FRaw - o.FRaw); }
    Currency operator-() const { return FromRaw(-FRaw); }
    Currency operator*(Currency o) const; // rounded to four decimals
    Currency operator/(Currency o) const; // rounded to four decimals
    Currency &operator+=(Currency o)
    {
        FRaw += o.FRaw;
        return *this;
    }
    Currency &operator-=(Currency o)
    {
        FRaw -= o.FRaw;
        return *this;
    }
    auto operator<=>(const Currency &) const = default;

    // Plain text with a dot and up to four decimals ("12.5"); for display use the format routines.
    QString ToString() const;

private:
    qint64 FRaw = 0;
};

} // namespace Rtl
