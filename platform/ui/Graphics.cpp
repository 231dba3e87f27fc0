#include "platform/ui/Graphics.h"
#include "platform/rtl/Exception.h"
#include <QPalette>
#include <array>

namespace Graphics {

namespace {

struct TNome {
    TColor Cor;
    const char *Nome;
};

constexpr TColor sis(int n)
{
    return static_cast<TColor>(0xFF000000u | static_cast<unsigned>(n));
}

const std::array<TNome, 45> kNomes{{
    {0x000000, "clBlack"},        {0x000080, "clMaroon"},
    {0x008000, "clGreen"},        {0x008080, "clOlive"},
    {0x800000, "clNavy"},         {0x800080, "clPurple"},
    {0x808000, "clTeal"},         {0x808080, "clGray"},
    {0xC0C0C0, "clSilver"},       {0x0000FF, "clRed"},
    {0x00FF00, "clLime"},         {0x00FFFF, "clYellow"},
    {0xFF0000, "clBlue"},         {0xFF00FF, "clFuchsia"},
    {0xFFFF00, "clAqua"},         {0xFFFFFF, "clWhite"},
    {0xC0DCC0, "clMoneyGreen"},   {0xF0CAA6, "clSkyBlue"},
    {0xF0FBFF, "clCream"},        {0xA4A0A0, "clMedGray"},
    {sis(0), "clScrollBar"},      {sis(1), "clBackground"},
    {sis(2), "clActiveCaption"},  {sis(3), "clInactiveCaption"},
    {sis(4), "clMenu"},           {sis(5), "clWindow"},
    {sis(6), "clWindowFrame"},    {sis(7), "clMenuText"},
    {sis(8), "clWindowText"},     {sis(9), "clCaptionText"},
    {sis(10), "clActiveBorder"},  {sis(11), "clInactiveBorder"},
    {sis(12), "clAppWorkSpace"},  {sis(13), "clHighlight"},
    {sis(14), "clHighlightText"}, {sis(15), "clBtnFace"},
    {sis(16), "clBtnShadow"},     {sis(17), "clGrayText"},
    {sis(18), "clBtnText"},       {sis(19), "clInactiveCaptionText"},
    {sis(20), "clBtnHighlight"},  {sis(21), "cl3DDkShadow"},
    {sis(22), "cl3DLight"},       {sis(23), "clInfoText"},
    {sis(24), "clInfoBk"},
}};

} // namespace

QString ColorToString(TColor Color)
{
    for (const TNome &n : kNomes) {
        if (n.Cor == Color)
            return QString::fromLatin1(n.Nome);
    }
    return QStringLiteral("$%1").arg(static_cast<quint32>(Color), 8, 16, QLatin1Char('0')).toUpper();
}

bool IdentToColor(const QString &Text, TColor &Color)
{
    const QString t = Text.trimmed();
    for (const TNome &n : kNomes) {
        if (t.compare(QLatin1String(n.Nome), Qt::CaseInsensitive) == 0) {
            Color = n.Cor;
            return true;
        }
    }
    bool ok = false;
    qint64 v = 0;
    if (t.startsWith(QLatin1Char('$')))
        v = t.mid(1).toLongLong(&ok, 16);
    else if (t.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        v = t.mid(2).toLongLong(&ok, 16);
    else
        v = t.toLongLong(&ok, 10);
    if (!ok || v < INT32_MIN || v > static_cast<qint64>(UINT32_MAX))
        return false;
    Color = static_cast<TColor>(static_cast<quint32>(v));
    return true;
}

TColor StringToColor(const QString &Text)
{
    TColor c = 0;
    if (!IdentToColor(Text, c))
        throw Rtl::EConvertError(QStringLiteral("\"%1\" não é um valor inteiro válido.").arg(Text));
    return c;
}

QColor ColorToQColor(TColor Color, const QPalette &palette)
{
    const quint32 v = static_cast<quint32>(Color);
    if ((v & 0xFF000000u) == 0xFF000000u) {
        switch (v & 0xFFu) {
        case 5: return palette.color(QPalette::Base);
        case 7:
        case 8: return palette.color(QPalette::WindowText);
        case 13: return palette.color(QPalette::Highlight);
        case 14: return palette.color(QPalette::HighlightedText);
        case 15: return palette.color(QPalette::Button);
        case 16: return palette.color(QPalette::Dark);
        case 17: return palette.color(QPalette::PlaceholderText);
        case 18: return palette.color(QPalette::ButtonText);
        case 20: return palette.color(QPalette::Light);
        case 21: return palette.color(QPalette::Shadow);
        case 22: return palette.color(QPalette::Midlight);
        case 23: return palette.color(QPalette::ToolTipText);
        case 24: return palette.color(QPalette::ToolTipBase);
        default: return palette.color(QPalette::Window);
        }
    }
    return QColor(int(v & 0xFF), int((v >> 8) & 0xFF), int((v >> 16) & 0xFF));
}

TColor QColorToColor(const QColor &Color)
{
    return static_cast<TColor>(static_cast<quint32>(Color.red()) | (static_cast<quint32>(Color.green()) << 8) |
                               (static_cast<quint32>(Color.blue()) << 16));
}

} // namespace Graphics
