// One-pixel pens set exactly the pixels of the line walk, each as often as the walk reaches
// it: runs of pixels drawn together must give the picture of drawing them one by one, with
// dashes, filled gaps, raster operations that show a pixel drawn twice, and lines crossing
// back over themselves.
#include "platform/gdi/CDC.h"
#include "platform/gdi/LineDDA.h"

#include <gtest/gtest.h>

#include <QImage>

#include <vector>

namespace {

struct Case {
    const char* name;
    int style;
    int bkMode;
    int rop;
    std::vector<CPoint> points;
};

const std::vector<Case>& Cases()
{
    static const std::vector<Case> cases = {
        {"grid lines", PS_SOLID, TRANSPARENT, R2_COPYPEN, {{2, 5}, {60, 5}, {60, 40}, {2, 40}, {2, 6}}},
        {"slopes", PS_SOLID, TRANSPARENT, R2_COPYPEN, {{0, 0}, {63, 11}, {5, 47}, {40, 2}}},
        {"back over itself", PS_SOLID, TRANSPARENT, R2_NOT, {{3, 20}, {50, 20}, {10, 20}, {10, 45}, {10, 3}}},
        {"crossing, inverted", PS_SOLID, TRANSPARENT, R2_XORPEN, {{0, 0}, {60, 45}, {60, 0}, {0, 45}, {30, 0}, {30, 47}}},
        {"dots", PS_DOT, TRANSPARENT, R2_COPYPEN, {{1, 1}, {62, 1}, {62, 46}, {1, 30}}},
        {"dashes with gaps filled", PS_DASHDOT, OPAQUE, R2_COPYPEN, {{4, 44}, {60, 44}, {60, 4}, {4, 10}}},
        {"dashes inverted", PS_DASH, OPAQUE, R2_NOT, {{0, 24}, {63, 24}, {31, 24}, {31, 0}, {31, 47}}},
        {"off the edge", PS_SOLID, TRANSPARENT, R2_COPYPEN, {{-30, 10}, {90, 10}, {40, -20}, {40, 80}}},
    };
    return cases;
}

// The reference: every point the walk reaches, drawn alone as a line one pixel long with a
// solid pen of its colour, through the same raster operation.
void DrawPointByPoint(CDC& dc, const Case& c)
{
    CPen onPen(PS_SOLID, 1, RGB(0x20, 0x40, 0xC0)), gapPen(PS_SOLID, 1, RGB(0xE0, 0x60, 0x10));
    int phase = 0, position = 0;
    static const int dot[] = {3, 3}, dash[] = {18, 6}, dashDot[] = {9, 6, 3, 6};
    const int* lengths = c.style == PS_DOT ? dot : c.style == PS_DASH ? dash : c.style == PS_DASHDOT ? dashDot : nullptr;
    const int count = c.style == PS_DASHDOT ? 4 : 2;
    for (size_t i = 0; i + 1 < c.points.size(); ++i)
        WalkLine(c.points[i].x, c.points[i].y, c.points[i + 1].x, c.points[i + 1].y, [&](int x, int y) {
            const bool on = !lengths || phase % 2 == 0;
            if (on || c.bkMode == OPAQUE) {
                dc.SelectObject(on ? &onPen : &gapPen);
                dc.MoveTo(x, y);
                dc.LineTo(x + 1, y);
            }
            if (lengths && ++position >= lengths[phase]) {
                position = 0;
                phase = (phase + 1) % count;
            }
        });
}

QImage Paint(const Case& c, bool bPointByPoint)
{
    QImage image(64, 48, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(0x90, 0xD0, 0x70));
    CDC dc;
    dc.AttachImage(&image);
    CPen pen(c.style, 1, RGB(0x20, 0x40, 0xC0));
    dc.SelectObject(&pen);
    dc.SetBkMode(c.bkMode);
    dc.SetBkColor(RGB(0xE0, 0x60, 0x10));
    dc.SetROP2(c.rop);
    if (bPointByPoint)
        DrawPointByPoint(dc, c);
    else
        dc.Polyline(c.points.data(), int(c.points.size()));
    dc.EndPainting();
    return image;
}

TEST(OnePixelLines, RunsDrawWhatTheirPixelsDrawOneByOne)
{
    for (const Case& c : Cases())
        EXPECT_TRUE(Paint(c, false) == Paint(c, true)) << c.name;
}

} // namespace
