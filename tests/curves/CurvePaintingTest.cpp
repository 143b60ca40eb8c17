// A curve paints its outline where its points lie: filled when closed, stroked in its line
// colour, nothing of the stroke with the outline off.
#include "CurveTestSupport.h"
#include "support/PixelAt.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"

#include <gtest/gtest.h>

using Gdiplus::PointF;

namespace {
constexpr Gdiplus::ARGB kWhite = 0xFFFFFFFF;

// Paints on a new white bitmap at each call, so nothing from an earlier probe remains, and returns
// one pixel as ARGB.
Gdiplus::ARGB PaintAndProbe(CCurveObject& curve, int x, int y)
{
    Gdiplus::Bitmap bitmap(200, 200);
    Gdiplus::Graphics g(&bitmap);
    g.Clear(Gdiplus::Color(kWhite));
    curve.DrawToGraphics(&g);
    return PixelAt(bitmap, x, y);
}
}

TEST(CurvePainting, ClosedFilledPolylineAndItsStroke)
{
    PointF p[4] = {{20, 20}, {120, 20}, {120, 120}, {20, 120}};
    CCurveObject curve(p, 4, CURVE_POLYLINE, 0, 4.0f, 0, RGB(255, 0, 0), RGB(0, 0, 255));
    curve.m_nFillType = 1;
    curve.m_bFilled = TRUE;
    curve.m_bClosed = TRUE;
    EXPECT_EQ(PaintAndProbe(curve, 70, 70), 0xFF0000FFu) << "inside: the fill colour";
    // The line of width 4 is centred on the edge at y = 20, so the probe falls in its middle, away
    // from blended borders.
    EXPECT_EQ(PaintAndProbe(curve, 70, 20), 0xFFFF0000u) << "on the line: the line colour";
    EXPECT_EQ(PaintAndProbe(curve, 160, 160), kWhite);
    curve.m_bNoOutline = TRUE;
    EXPECT_EQ(PaintAndProbe(curve, 20, 70), 0xFF0000FFu) << "the fill reaches the edge unstroked";
    curve.m_bFilled = FALSE;
    EXPECT_EQ(PaintAndProbe(curve, 70, 70), kWhite) << "an unfilled curve fills nothing";
}

TEST(CurvePainting, OpenCurveIsOnlyStroked)
{
    PointF p[3] = {{20, 100}, {100, 100}, {100, 180}};
    CCurveObject curve(p, 3, CURVE_POLYLINE, 0, 3.0f, 0, RGB(0, 128, 0), RGB(0, 0, 255));
    curve.m_nFillType = 1;
    EXPECT_EQ(PaintAndProbe(curve, 60, 100), 0xFF008000u);
    // This pixel lies on the straight line from the last point (100, 180) back to the first (20,
    // 100), so a stroke that closed the curve would colour it.
    EXPECT_EQ(PaintAndProbe(curve, 60, 140), kWhite);
}

TEST(CurvePainting, RepeatCopiesLeaveTheStoredOutlineAlone)
{
    PointF p[3] = {{20, 20}, {120, 20}, {120, 120}};
    CCurveObject curve(p, 3, CURVE_POLYLINE, 0, 1.0f, 0, 0, 0);
    curve.m_fRepeatStep = 1.0f;
    curve.m_nRepeatCount = 3;
    // The pixel is ignored; the call is made for the outline that painting leaves in m_path.
    PaintAndProbe(curve, 0, 0);
    // Copies added to the stored path would raise the count above three. The check also comes
    // first because the buffer below has room for exactly three points.
    ASSERT_EQ(curve.m_path.GetPointCount(), 3);
    std::vector<PointF> stored(3);
    curve.m_path.GetPathPoints(stored.data(), 3);
    EXPECT_EQ(stored[0], PointF(20, 20)) << "the page outline of the curve itself";
    EXPECT_EQ(stored[2], PointF(120, 120));
}
