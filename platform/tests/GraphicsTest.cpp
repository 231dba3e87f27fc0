// Colour values and their text forms as stored settings keep them.
#include <gtest/gtest.h>
#include "platform/rtl/Exception.h"
#include "platform/ui/Graphics.h"
#include <QPalette>

using namespace Graphics;

TEST(Graphics, ColourTextsBothWays)
{
    struct Caso {
        TColor cor;
        const char *texto;
    } casos[] = {
        {clRed, "clRed"}, {clWindowText, "clWindowText"}, {clBtnFace, "clBtnFace"}, {0x563412, "$00563412"},
        {0, "clBlack"},
    };
    for (const Caso &c : casos) {
        EXPECT_EQ(ColorToString(c.cor), QString::fromLatin1(c.texto));
        EXPECT_EQ(StringToColor(QString::fromLatin1(c.texto)), c.cor);
    }
    EXPECT_EQ(StringToColor("CLRED"), clRed);
    EXPECT_EQ(StringToColor("255"), clRed);
    EXPECT_EQ(StringToColor("-16777208"), clWindowText);
    TColor c = 7;
    EXPECT_FALSE(IdentToColor("clVermelho", c));
    EXPECT_EQ(c, 7);
    EXPECT_THROW(StringToColor("$XYZ"), Rtl::EConvertError);
}

TEST(Graphics, QtColoursFromValues)
{
    QPalette p;
    p.setColor(QPalette::WindowText, QColor(1, 2, 3));
    EXPECT_EQ(ColorToQColor(clRed, p), QColor(255, 0, 0));
    EXPECT_EQ(ColorToQColor(clWindowText, p), QColor(1, 2, 3));
    EXPECT_EQ(QColorToColor(QColor(0x12, 0x34, 0x56)), 0x563412);
}
