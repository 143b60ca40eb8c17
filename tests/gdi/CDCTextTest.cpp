// GDI fonts and text: logical-font heights and widths, point fonts, alignment, opaque cells,
// escapement; MulDiv's rounding.
#include "platform/gdi/CDC.h"
#include "platform/mfc/MulDiv.h"

#include <gtest/gtest.h>

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;
constexpr QRgb kRed = 0xFFFF0000;

// Fills the caller's font and returns its address so that the call can stand inside SelectObject.
// The font must outlive its use in the DC. The escapement is in tenths of a degree.
CFont* MakeFont(CFont& font, int height, int width, int escapement = 0)
{
    font.CreateFont(height, width, escapement, 0, FW_NORMAL, 0, 0, 0, 0, 0, 0, 0, FF_ROMAN | VARIABLE_PITCH,
                    "Times New Roman");
    return &font;
}

} // namespace

TEST(MulDivTest, RoundsHalvesAwayFromZero)
{
    struct Case {
        int a, b, c, result;
    };
    // The exact quotient is rounded: 5 x 3 / 2 = 7.5 gives 8 and 96 x 85 / 720 = 11.33 gives 11. A
    // zero divisor and a result beyond 32 bits both give -1, which is also a possible true result.
    static constexpr Case cases[] = {
        {5, 3, 2, 8},       {-5, 3, 2, -8},     {5, -3, 2, -8},  {7, 1, 3, 2},
        {203, 1000, 254, 799}, {267, 1000, 254, 1051}, // printable mm to hundredths of an inch
        {96, 120, 720, 16}, {96, 85, 720, 11},  {1, 1, 0, -1},   {INT32_MAX, 2, 1, -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MulDiv(c.a, c.b, c.c), c.result) << c.a << "*" << c.b << "/" << c.c;
}

TEST(CFontTest, PositiveHeightIsTheCellNegativeTheEm)
{
    CDC dc;
    QImage target(10, 10, QImage::Format_RGB32);
    dc.AttachImage(&target);
    CFont cell, em;
    dc.SelectObject(MakeFont(cell, 20, 0));
    EXPECT_NEAR(dc.GetTextExtent("0").cy, 20, 1);
    // A height of -20 asks for an em of 20 pixels. The cell adds the room above and below, about
    // 23 pixels in total, so it must exceed the 20 of the font before.
    dc.SelectObject(MakeFont(em, -20, 0));
    // Times' twin has a cell of about 1.15 em.
    EXPECT_GT(dc.GetTextExtent("0").cy, 21);
    EXPECT_LT(dc.GetTextExtent("0").cy, 26);
}

TEST(CFontTest, AverageWidthStretchesTheText)
{
    CDC dc;
    QImage target(10, 10, QImage::Format_RGB32);
    dc.AttachImage(&target);
    CFont natural, narrow, wide;
    dc.SelectObject(MakeFont(narrow, 20, 5));
    const int narrowWidth = dc.GetTextExtent("0123456789").cx;
    dc.SelectObject(MakeFont(wide, 20, 10));
    const int wideWidth = dc.GetTextExtent("0123456789").cx;
    // Doubling the average width from 5 to 10 should double the length of the same ten digits.
    EXPECT_NEAR(double(wideWidth) / narrowWidth, 2.0, 0.15);
    EXPECT_NEAR(dc.GetTextExtent("0").cy, 20, 1); // the width leaves the height alone
}

TEST(CFontTest, PointFontAtTheDeviceResolution)
{
    QImage target(10, 10, QImage::Format_RGB32);
    CDC dc;
    dc.AttachImage(&target);
    struct Case {
        int tenths;
        LONG height;
    };
    // The height is -(tenths x 96 / 720), rounded: 85 gives 11.33 and so -11, 80 gives 10.67 and
    // also -11. The minus sign asks for an em height.
    static constexpr Case cases[] = {{120, -16}, {85, -11}, {80, -11}, {100, -13}};
    for (const Case& c : cases) {
        CFont font;
        ASSERT_TRUE(font.CreatePointFont(c.tenths, "Arial", &dc));
        LOGFONT lf;
        // GetLogFont returns the number of bytes it filled in.
        ASSERT_EQ(font.GetLogFont(&lf), int(sizeof(LOGFONT)));
        EXPECT_EQ(lf.lfHeight, c.height) << c.tenths;
        EXPECT_EQ(lf.lfFaceName[0], u'A');
    }
    // In a zoomed mapping the same device height is fewer logical units.
    dc.SetMapMode(MM_ANISOTROPIC);
    dc.SetWindowExt(1, 1);
    dc.SetViewportExt(2, 2);
    CFont zoomed;
    zoomed.CreatePointFont(120, "Arial", &dc);
    LOGFONT lf;
    zoomed.GetLogFont(&lf);
    // 12 points are 16 device pixels, and at two pixels per unit that is 8 logical units.
    EXPECT_EQ(lf.lfHeight, -8);
}

TEST(CDCText, OpaqueCellAtTheAlignedPoint)
{
    struct Case {
        UINT align;
        QPoint inside, outside; // relative to the reference point (40, 30)
    };
    // The font's cell is 20 pixels high, so top-aligned it fills rows 30 to 49: offset 19 is still
    // inside and 20 is not. Right- or bottom-aligned, the cell ends just before the reference
    // point.
    static constexpr Case cases[] = {
        {TA_LEFT | TA_TOP, {0, 0}, {-1, 0}},
        {TA_RIGHT | TA_TOP, {-1, 0}, {0, 0}},
        {TA_LEFT | TA_BOTTOM, {0, -1}, {0, 0}},
        {TA_LEFT | TA_TOP, {0, 19}, {0, 20}},
    };
    for (const Case& c : cases) {
        QImage target(100, 80, QImage::Format_RGB32);
        target.fill(kWhite);
        CDC dc;
        dc.AttachImage(&target);
        CFont font;
        dc.SelectObject(MakeFont(font, 20, 0));
        dc.SetBkColor(RGB(255, 0, 0));
        dc.SetTextAlign(c.align);
        // A hyphen leaves the edges of its cell free of ink, so the probes see the background
        // colour.
        ASSERT_TRUE(dc.TextOut(40, 30, "-"));
        dc.EndPainting();
        EXPECT_EQ(target.pixel(40 + c.inside.x(), 30 + c.inside.y()), kRed) << c.align;
        EXPECT_EQ(target.pixel(40 + c.outside.x(), 30 + c.outside.y()), kWhite) << c.align;
    }
}

TEST(CDCText, TransparentModeAndEscapement)
{
    QImage target(100, 100, QImage::Format_RGB32);
    target.fill(kWhite);
    CDC dc;
    dc.AttachImage(&target);
    CFont turned;
    dc.SelectObject(MakeFont(turned, 20, 0, 900));
    dc.SetBkColor(RGB(255, 0, 0));
    // Turned 90 degrees anticlockwise the cell stands on the point and rises from it.
    dc.TextOut(50, 80, "--------");
    dc.EndPainting();
    // The cell now extends right and up from (50, 80). The first probe lies in it, the second
    // below the point and the third to its left.
    EXPECT_EQ(target.pixel(52, 78), kRed);
    EXPECT_EQ(target.pixel(52, 82), kWhite);
    EXPECT_EQ(target.pixel(48, 78), kWhite);

    target.fill(kWhite);
    dc.SetBkMode(TRANSPARENT);
    CFont flat;
    dc.SelectObject(MakeFont(flat, 20, 0));
    dc.TextOut(10, 10, "W");
    dc.EndPainting();
    int inked = 0, red = 0;
    for (int y = 10; y < 30; ++y)
        for (int x = 10; x < 30; ++x) {
            // Counting ink as well proves that the letter was drawn; otherwise the absence of red
            // would also hold for an empty image.
            inked += target.pixel(x, y) != kWhite;
            red += target.pixel(x, y) == kRed;
        }
    EXPECT_GT(inked, 20);
    EXPECT_EQ(red, 0);
}
