#pragma once
// Colours as the stored settings write them: a 32-bit colour value (0x00BBGGRR for a plain colour,
// 0xFF0000nn for the system colour nn) and its text form, a colour name ("clRed", "clWindowText") or
// "$" and eight hex digits for any other value. Screens turn them into Qt colours with the palette.
#include <QColor>
#include <QString>

class QPalette;

namespace Graphics {

using TColor = qint32;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWindowText = static_cast<TColor>(0xFF000008);
inline constexpr TColor clWindow = static_cast<TColor>(0xFF000005);
inline constexpr TColor clBtnFace = static_cast<TColor>(0xFF00000F);

// The name of a known colour, else "$" and eight upper-case hex digits.
QString ColorToString(TColor Color);
// A colour name (any letter case) or a number (decimal, or hex after "$" / "0x"); false when it is neither.
bool IdentToColor(const QString &Text, TColor &Color);
// As IdentToColor; Rtl::EConvertError for a text that is no colour.
TColor StringToColor(const QString &Text);

// The Qt colour of a value; system colours come from `palette`.
QColor ColorToQColor(TColor Color, const QPalette &palette);
// The value of a Qt colour (always a plain colour).
TColor QColorToColor(const QColor &Color);

} // namespace Graphics
