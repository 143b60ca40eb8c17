// The conical gradient of fill type 7: the fan of pie slices, the sector styles, the step
// colours, the centre offsets and the clip the fill hands back.
#include "shapes/CDrawObject.h"

#include "core/GeometryHelpers.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "support/FakePageView.h"
#include "support/PixelAt.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using Gdiplus::ARGB;
using Gdiplus::Bitmap;
using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::RectF;

namespace {

constexpr COLORREF kRed = RGB(255, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 255);
constexpr ARGB kRedArgb = 0xFFFF0000u;
constexpr ARGB kBlueArgb = 0xFF0000FFu;

class ConicalGradientFill : public ::testing::Test {
protected:
    // A filled rectangle from red (at the gradient angle) to blue.
    CDrawObject Shape(int left, int top, int right, int bottom)
    {
        CDrawObject shape(4, 1, 1, 1.0f, 0, RGB(0, 0, 0), TRUE, kRed, left, top, right, bottom);
        shape.m_clrFill2 = kBlue;
        shape.m_nFillType = FILL_CONICAL_GRADIENT;
        shape.m_nGradientAngle = 0;
        shape.m_nGradientStyle = 0;
        return shape;
    }
    static GraphicsPath Outline(const CDrawObject& shape)
    {
        GraphicsPath path;
        path.AddRectangle(ToRectF(shape.m_rcBounds));
        return path;
    }
    // The recorded pie fills of one conical fill.
    static std::vector<Gdiplus::GraphicsCall> Fills(CDrawObject& shape)
    {
        Gdiplus::GraphicsRecorder recorder;
        Gdiplus::Graphics graphics(&recorder, 800, 800);
        GraphicsPath outline = Outline(shape);
        shape.FillConicalGradient(&outline, &graphics);
        return recorder.Named(QStringLiteral("FillPath"));
    }
    static ARGB Paint(CDrawObject& shape, Bitmap& bitmap, int x, int y)
    {
        {
            Gdiplus::Graphics graphics(&bitmap);
            GraphicsPath outline = Outline(shape);
            shape.FillConicalGradient(&outline, &graphics);
        }
        return PixelAt(bitmap, x, y);
    }
    FakePageView m_view;
};

} // namespace

// 2N - 1 slices per fan, N clamped to 1..300 at use without touching the stored count; the
// sector styles lay one fan per sector and replace a count of 0, 1 or 2 by 256.
TEST_F(ConicalGradientFill, SliceCountsByStepsAndStyle)
{
    struct Case {
        int32_t style;
        int32_t steps;
        size_t fills;
        int32_t stepsAfter;
    };
    const Case cases[] = {
        {0, 1, 1, 1},        {0, 2, 3, 2},         {0, 256, 511, 256},  {0, 0, 1, 0},
        {0, 1000, 599, 1000}, {0, -5, 599, -5},    {19, 256, 2044, 256}, {20, 2, 1022, 256},
        {21, 0, 1533, 256},  {20, 1000, 1198, 1000}, {18, 2, 3, 2},
    };
    for (const Case& c : cases) {
        CDrawObject shape = Shape(0, 0, 100, 100);
        shape.m_nGradientStyle = c.style;
        shape.m_nGradientSteps = c.steps;
        EXPECT_EQ(Fills(shape).size(), c.fills) << "style " << c.style << " steps " << c.steps;
        EXPECT_EQ(shape.m_nGradientSteps, c.stepsAfter) << "style " << c.style << " steps " << c.steps;
    }
}

// With one step the single slice is the whole circle of radius max(w, h) in the fill colour.
TEST_F(ConicalGradientFill, OneStepIsAFullDiscInTheFillColour)
{
    CDrawObject shape = Shape(0, 0, 200, 100);
    shape.m_nGradientSteps = 1;
    const std::vector<Gdiplus::GraphicsCall> fills = Fills(shape);
    ASSERT_EQ(fills.size(), 1u);
    EXPECT_EQ(fills[0].brushColor, kRedArgb);
    GraphicsPath pie(fills[0].points.data(), fills[0].types.data(), int(fills[0].points.size()));
    RectF bounds;
    pie.GetBounds(&bounds);
    EXPECT_NEAR(bounds.X, -100.0f, 0.5f);
    EXPECT_NEAR(bounds.Y, -150.0f, 0.5f);
    EXPECT_NEAR(bounds.Width, 400.0f, 0.5f);
    EXPECT_NEAR(bounds.Height, 400.0f, 0.5f);
}

// Step k of red to blue over 256 steps is (255 - k, 0, k); after slice 0 each step paints two
// slices.
TEST_F(ConicalGradientFill, StepColoursRunFromTheFillColourToTheSecond)
{
    CDrawObject shape = Shape(0, 0, 100, 100);
    const std::vector<Gdiplus::GraphicsCall> fills = Fills(shape);
    ASSERT_EQ(fills.size(), 511u);
    const struct {
        size_t fill;
        ARGB colour;
    } probes[] = {
        {0, kRedArgb}, {1, 0xFFFE0001u}, {2, 0xFFFE0001u}, {199, 0xFF9B0064u}, {510, kBlueArgb},
    };
    for (const auto& p : probes)
        EXPECT_EQ(fills[p.fill].brushColor, p.colour) << "fill " << p.fill;
}

// Three slices of 120 degrees for N = 2: the fill colour centred on the (unsigned) angle, the
// second colour on both sides. The sector styles (whose 2 steps become 256) have the fill colour
// at each sector's centre and the second colour at its edges, whatever the angle.
TEST_F(ConicalGradientFill, PixelsFollowTheAngleAndTheSectors)
{
    struct Case {
        int32_t style;
        int32_t angle;
        int x, y;
        ARGB expected;
    };
    const Case cases[] = {
        {0, 0, 90, 50, kRedArgb},   {0, 0, 10, 50, kBlueArgb},  {0, 0, 50, 90, kBlueArgb},
        {0, 90, 50, 90, kRedArgb},  {0, 90, 50, 10, kBlueArgb}, {0, 0, 80, 65, kRedArgb},
        // Either side of the slice edge at 60 degrees.
        {0, 0, 72, 82, kRedArgb},   {0, 0, 66, 86, kBlueArgb},
        // -45 read unsigned is 4294967251, which the float angle takes as 256 degrees.
        {0, -45, 40, 12, kRedArgb}, {0, -45, 50, 90, kBlueArgb},
        {19, 0, 80, 80, kRedArgb},  {19, 90, 20, 20, kRedArgb},  {19, 0, 95, 50, kBlueArgb},
        {19, 0, 50, 95, kBlueArgb}, {20, 0, 50, 95, kRedArgb},   {20, 0, 50, 5, kRedArgb},
        {20, 0, 95, 50, kBlueArgb}, {21, 0, 50, 5, kRedArgb},    {21, 0, 50, 95, kBlueArgb},
    };
    for (const Case& c : cases) {
        CDrawObject shape = Shape(0, 0, 100, 100);
        shape.m_nGradientStyle = c.style;
        shape.m_nGradientSteps = 2;
        shape.m_nGradientAngle = c.angle;
        Bitmap bitmap(100, 100);
        const ARGB got = Paint(shape, bitmap, c.x, c.y);
        // A sector's 256 steps change the colour by one per step: allow the few slices between
        // the pixel's centre and the exact direction.
        for (const int shift : {0, 8, 16, 24}) {
            const int g = int((got >> shift) & 0xFF), e = int((c.expected >> shift) & 0xFF);
            EXPECT_LE(std::abs(g - e), 8) << "style " << c.style << " angle " << c.angle << " at " << c.x << ","
                                          << c.y << " got " << std::hex << got;
        }
    }
}

// Offsets (1, 1) put the centre on the bottom-right corner: the plain fan's radius of max(w, h)
// leaves the far corner unfilled, the sector styles' doubled radius covers it.
TEST_F(ConicalGradientFill, OffsetCentreAndRadius)
{
    for (const int32_t style : {0, 20}) {
        CDrawObject shape = Shape(0, 0, 100, 100);
        shape.m_nGradientStyle = style;
        shape.m_fGradientOffsetX = 1.0f;
        shape.m_fGradientOffsetY = 1.0f;
        Bitmap bitmap(100, 100);
        Paint(shape, bitmap, 0, 0);
        EXPECT_NE(PixelAt(bitmap, 95, 95), 0u) << "style " << style;
        if (style == 0)
            EXPECT_EQ(PixelAt(bitmap, 3, 3), 0u);
        else
            EXPECT_NE(PixelAt(bitmap, 3, 3), 0u);
    }
}

// The slices stay inside the caller's clip as well as the outline, and the caller's clip is in
// force again afterwards.
TEST_F(ConicalGradientFill, HandsTheCallersClipBack)
{
    CDrawObject shape = Shape(0, 0, 100, 100);
    shape.m_nGradientSteps = 1;
    Bitmap bitmap(120, 120);
    Gdiplus::Graphics graphics(&bitmap);
    graphics.SetClip(RectF(0.0f, 0.0f, 50.0f, 120.0f));
    GraphicsPath outline = Outline(shape);
    shape.FillConicalGradient(&outline, &graphics);
    EXPECT_EQ(PixelAt(bitmap, 25, 50), kRedArgb);
    EXPECT_EQ(PixelAt(bitmap, 75, 50), 0u);
    RectF clip;
    graphics.GetClipBounds(&clip);
    EXPECT_EQ(clip, RectF(0.0f, 0.0f, 50.0f, 120.0f));
}

// Through the shape's own painter: a filled rectangle of fill type 7 shows the fan.
TEST_F(ConicalGradientFill, TheRectanglePainterFillsWithTheFan)
{
    CDrawObject shape = Shape(0, 0, 100, 100);
    shape.m_nGradientSteps = 2;
    shape.m_bNoOutline = TRUE;
    Bitmap bitmap(100, 100);
    {
        Gdiplus::Graphics graphics(&bitmap);
        shape.DrawToGraphics(&graphics);
    }
    EXPECT_EQ(PixelAt(bitmap, 90, 50), kRedArgb);
    EXPECT_EQ(PixelAt(bitmap, 10, 50), kBlueArgb);
}

// The fan and the sectors meet without a gap: with the centre in the middle every pixel inside
// the outline is painted, also those lying exactly on the direction where the two halves of a
// fan meet or where one sector gives way to the next.
TEST_F(ConicalGradientFill, EveryPixelInsideIsPainted)
{
    for (const int32_t style : {0, 19, 20, 21}) {
        for (const int32_t steps : {2, 10, 100, 256, 300}) {
            CDrawObject shape = Shape(0, 0, 101, 101);
            shape.m_nGradientStyle = style;
            shape.m_nGradientSteps = steps;
            shape.m_bNoOutline = TRUE;
            Bitmap bitmap(101, 101);
            {
                Gdiplus::Graphics graphics(&bitmap);
                shape.DrawToGraphics(&graphics);
            }
            int unpainted = 0;
            for (int y = 1; y < 100; ++y)
                for (int x = 1; x < 100; ++x)
                    unpainted += PixelAt(bitmap, x, y) >> 24 != 0xFF ? 1 : 0;
            EXPECT_EQ(unpainted, 0) << "style " << style << " steps " << steps;
        }
    }
}

// Common shape 3 through its own painter, its centre on a pixel's centre: every pixel a solid
// fill paints fully, the conical fill paints too, (40, 100) among them, where the fan's two
// halves meet.
TEST_F(ConicalGradientFill, TheShapesPainterLeavesNoGapWhereTheHalvesMeet)
{
    const auto paint = [](int32_t fillType) {
        CDrawObject shape(4, 1, 3, 1.0f, 0, RGB(0, 0, 0), TRUE, kRed, 0, 0, 201, 201);
        shape.m_clrFill2 = kBlue;
        shape.m_nFillType = fillType;
        shape.m_bNoOutline = TRUE;
        auto bitmap = std::make_unique<Bitmap>(201, 201);
        Gdiplus::Graphics graphics(bitmap.get());
        shape.DrawToGraphics(&graphics);
        return bitmap;
    };
    const auto solid = paint(1);
    const auto conical = paint(FILL_CONICAL_GRADIENT);
    int inside = 0, unpainted = 0;
    for (int y = 0; y < 201; ++y)
        for (int x = 0; x < 201; ++x) {
            if (PixelAt(*solid, x, y) >> 24 != 0xFF)
                continue;
            ++inside;
            unpainted += PixelAt(*conical, x, y) >> 24 != 0xFF ? 1 : 0;
        }
    EXPECT_GT(inside, 10000);
    EXPECT_EQ(unpainted, 0);
    ASSERT_EQ(PixelAt(*solid, 40, 100), kRedArgb);
    EXPECT_EQ(PixelAt(*conical, 40, 100), kBlueArgb);
}
