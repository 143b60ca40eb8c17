// The star kinds with painters of their own: the ray fans of kinds 21 and 22 (how many ray
// pairs, the clip taken back) and the ring of pies of kind 24 in two colours or gradients.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/ShapeGallery.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

using Gdiplus::ARGB;
using Gdiplus::GraphicsPath;
using Gdiplus::RectF;

namespace {

constexpr COLORREF kFill = RGB(40, 120, 200);
constexpr COLORREF kFill2 = RGB(250, 200, 0);
constexpr ARGB kFillArgb = 0xFF2878C8;
constexpr ARGB kFill2Argb = 0xFFFAC800;

class StarShapePaintersTest : public ::testing::Test {
protected:
    static CDrawObject Star(int32_t kind)
    {
        CDrawObject shape(4, 3, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, kFill, 10, 10, 130, 90);
        shape.m_rcBounds = CRect(10, 10, 130, 90);
        shape.m_rcShape = shape.m_rcBounds;
        shape.m_clrFill2 = kFill2;
        shape.m_nFillType = 1;
        shape.m_byFillAlpha = 255;
        return shape;
    }
    // The fan drawn on a Graphics clipped to `clip`; the ray pairs it left in the outline.
    static int RayPairs(CDrawObject& shape, RectF* pClipAfter = nullptr)
    {
        Gdiplus::Bitmap bitmap(140, 100);
        Gdiplus::Graphics g(&bitmap);
        g.SetClip(RectF(0, 0, 70, 60));
        Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1.0f);
        shape.DrawStarShape(&g, &pen);
        if (pClipAfter)
            g.GetClipBounds(pClipAfter);
        // Each pair is two lines out of the centre: four points.
        return shape.m_path.GetPointCount() / 4;
    }
    FakePageView m_view;
};

TEST_F(StarShapePaintersTest, FansHoldAPairOfRaysPerStepBetweenTheirStartAngles)
{
    struct Case {
        int32_t nKind, nStep, nStart, nPairs;
    };
    const Case cases[] = {
        {21, 10, 30, 13}, // the defaults: -60 to +60 degrees
        {22, 6, 45, 16},  // -45 to +45
        {21, 10, 90, 1},  // one horizontal pair
        {21, 10, 94, 1},  // the division truncates towards zero
        {21, 10, 95, 0},  // past 90 + s / 2: none
        {21, 0, 30, 13},  // no step: 10, stored
        {21, -20, 30, 13},
        {22, 1, -100000, 361}, // a damaged start angle: the fan stays bounded
    };
    for (const Case& c : cases) {
        CDrawObject shape = Star(c.nKind);
        shape.m_nShapeAngle = c.nStep;
        shape.m_nStartAngle = c.nStart;
        RectF clip;
        EXPECT_EQ(RayPairs(shape, &clip), c.nPairs) << c.nKind << " " << c.nStep << " " << c.nStart;
        EXPECT_GE(shape.m_nShapeAngle, 1);
        // The caller's clip is back once the fan is drawn.
        EXPECT_EQ(clip.X, 0.0f);
        EXPECT_EQ(clip.Width, 70.0f);
        EXPECT_EQ(clip.Height, 60.0f);
    }
}

TEST_F(StarShapePaintersTest, TheFanIsCutOffByTheEllipse)
{
    CDrawObject shape = Star(21);
    const auto cell = gallery::PaintCell(shape, 140, 100);
    // The ray at -30 degrees from (58, 58) passes (110, 28) inside the ellipse and (128, 18)
    // outside it.
    int ink = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            ink += PixelAt(*cell, 110 + dx, 28 + dy) != gallery::kPaper;
    EXPECT_GT(ink, 0);
    EXPECT_EQ(PixelAt(*cell, 128, 18), gallery::kPaper);
    EXPECT_EQ(PixelAt(*cell, 70, 11), gallery::kPaper) << "no ray straight up";
}

TEST_F(StarShapePaintersTest, ThePiesAlternateBetweenTheTwoColours)
{
    CDrawObject shape = Star(24);
    shape.m_nShapeAngle = 10;
    const auto cell = gallery::PaintCell(shape, 140, 100);
    // Centre (70, 50): the pie centred on 0 degrees in the second colour, the next one on.
    EXPECT_EQ(PixelAt(*cell, 100, 50), kFill2Argb);
    EXPECT_EQ(PixelAt(*cell, 70 + 29, 50 + 5), kFillArgb);  // 10 degrees
    EXPECT_EQ(PixelAt(*cell, 40, 50), kFill2Argb);          // 180 degrees, pie 18
    GraphicsPath outline;
    shape.BuildStarShapeKindPath(&outline, 10, 10, 120, 80);
    EXPECT_EQ(FigureStarts(outline).size(), 36u);
}

TEST_F(StarShapePaintersTest, OtherFillTypesShadeThePiesFromWhiteWithTheColoursSwapped)
{
    CDrawObject shape = Star(24);
    shape.m_nShapeAngle = 10;
    shape.m_nFillType = 3;
    const auto cell = gallery::PaintCell(shape, 140, 100);
    // Near the edge of the 0-degree pie: close to the fill colour, no longer the second.
    const ARGB edge = PixelAt(*cell, 127, 50);
    EXPECT_LT(int(edge & 0xFF), 0xE0) << std::hex << edge;          // blue-ish, not yellow
    EXPECT_GT(int(edge & 0xFF), int((edge >> 16) & 0xFF)) << std::hex << edge;
    // Nearer the middle: whiter than the fill colour.
    const ARGB inner = PixelAt(*cell, 100, 50);
    EXPECT_GT(int((inner >> 16) & 0xFF), 0x28 + 0x20) << std::hex << inner;
    EXPECT_GT(int(inner & 0xFF), int((inner >> 16) & 0xFF)) << std::hex << inner;
}

TEST_F(StarShapePaintersTest, ATurnedRingKeepsItsPiesInTheUnturnedRectangle)
{
    CDrawObject shape = Star(24);
    shape.m_nShapeAngle = 10;
    shape.m_nRotation = 90;
    const auto cell = gallery::PaintCell(shape, 140, 100);
    EXPECT_EQ(PixelAt(*cell, 100, 50), kFill2Argb);
    EXPECT_EQ(PixelAt(*cell, 127, 50), kFill2Argb) << "the fill reaches the unturned edge";
}

} // namespace
