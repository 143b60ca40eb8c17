// The catalogue's painter frame, watched call by call on the Banner and Swirl painters: who
// paints the shadow, the null pen, the zero-size frame, the rebuild for a rectangle, and the
// outlines of every kind held finite whatever the stored ratios and frames.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "platform/gdiplus/TextureBrush.h"
#include "support/FakePageView.h"
#include "tests/shapes/PainterRecording.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <tuple>

using Gdiplus::ARGB;
using Gdiplus::Color;
using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

class CategoryFrameTest : public PainterRecordingTest {
protected:
    static CDrawObject Shape(int32_t category, int32_t kind)
    {
        CDrawObject shape(4, category, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(40, 120, 200), 0, 0, 120, 80);
        shape.m_rcBounds = CRect(0, 0, 120, 80);
        shape.m_rcShape = shape.m_rcBounds;
        shape.m_nFillType = 1;
        return shape;
    }
};

TEST_F(CategoryFrameTest, ShadowComesFromTheFillPainterWhenFilledAndFromBothWhenAnUnfilledFillRuns)
{
    const struct {
        BOOL bFilled;
        int32_t nFillType;
        int fills, strokes;
    } cases[] = {
        {TRUE, 1, 1, 0},   // under the fill only
        {TRUE, 2, 1, 0},
        {FALSE, 1, 0, 1},  // no fill painter: the stroke painter outlines it
        {FALSE, 2, 0, 2},  // the gradient runs the fill painter too: outlined twice
        {FALSE, 5, 0, 2},  // and so does a texture
        {FALSE, 6, 0, 1},  // no pattern branch here: unfilled, nothing to fill with
    };
    for (int32_t category : {4, 5}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(testing::Message() << "category " << category << " filled " << c.bFilled << " type "
                                            << c.nFillType);
            CDrawObject shape = Shape(category, 2);
            PaintShadowed(shape, c.bFilled, c.nFillType);
            EXPECT_EQ(ShadowFills(), c.fills);
            EXPECT_EQ(ShadowStrokes(), c.strokes);
        }
    }
}

TEST_F(CategoryFrameTest, PatternFillTypeFillsWithTheSolidBrush)
{
    for (int32_t category : {4, 5}) {
        m_recorder.Clear();
        CDrawObject shape = Shape(category, 2);
        shape.m_nFillType = 6;
        PaintBody(shape);
        const auto fills = m_recorder.Named(QStringLiteral("FillPath"));
        ASSERT_GE(fills.size(), 1u) << category;
        EXPECT_EQ(fills[0].brushColor, 0xFF2878C8u) << "the outline, before any fold";
    }
}

TEST_F(CategoryFrameTest, PathGradientFillTypeReachesTheSwirlButNotTheBanner)
{
    // Fill type 3: the swirl fills with a path gradient made from its own outline, the banner
    // with the brush it is handed.
    for (auto [category, kind, brushType] :
         {std::tuple{5, 17, Gdiplus::BrushTypePathGradient}, std::tuple{4, 20, Gdiplus::BrushTypeSolidColor}}) {
        m_recorder.Clear();
        CDrawObject shape = Shape(category, kind);
        shape.m_nFillType = 3;
        shape.m_nGradientStyle = 17;
        if (category == 5)
            shape.FillSwirl(&m_graphics, &m_brush);
        else
            shape.FillBanner(&m_graphics, &m_brush);
        const auto fills = m_recorder.Named(QStringLiteral("FillPath"));
        ASSERT_EQ(fills.size(), 1u) << category;
        EXPECT_EQ(fills[0].brushType, brushType) << category;
        EXPECT_GT(fills[0].points.size(), 4u);
    }
}

TEST_F(CategoryFrameTest, NullPenBuildsAndShadowsButStrokesNothingAndKeepsTheFailure)
{
    for (int32_t category : {4, 5}) {
        m_recorder.Clear();
        CDrawObject shape = Shape(category, 2);
        shape.m_bFilled = FALSE;
        DropShadow(shape);
        shape.m_path.Reset();
        (void)m_graphics.GetLastStatus();
        if (category == 4)
            shape.DrawBanner(&m_graphics, nullptr);
        else
            shape.DrawSwirl(&m_graphics, nullptr);
        EXPECT_EQ(ShadowStrokes(), 1) << category;
        EXPECT_EQ(m_recorder.Named(QStringLiteral("DrawPath")).size(), 1u) << "the shadow only";
        EXPECT_EQ(m_graphics.GetLastStatus(), Gdiplus::InvalidParameter) << category;
        if (category == 4) {
            EXPECT_GT(shape.m_path.GetPointCount(), 0) << "the outline was built";
        }
    }
}

TEST_F(CategoryFrameTest, ZeroSizeFrameBuildsNothingButThePaintersStillDraw)
{
    CDrawObject shape = Shape(4, 2);
    shape.m_path.Reset();
    shape.m_path.AddRectangle(RectF(1, 2, 3, 4));
    for (RectF frame : {RectF(10, 10, 0, 40), RectF(10, 10, 40, 0), RectF(10, 10, 1e-8f, 40)}) {
        GraphicsPath path;
        shape.BuildPath(&path, frame, 0.0f);
        EXPECT_EQ(path.GetPointCount(), 0);
        ASSERT_EQ(shape.m_path.GetPointCount(), 4) << "the kept outline stays";
    }
    shape.m_rcShape = CRect(10, 10, 10, 50);
    shape.DrawBanner(&m_graphics, &m_pen);
    const auto strokes = m_recorder.Named(QStringLiteral("DrawPath"));
    ASSERT_EQ(strokes.size(), 1u);
    EXPECT_EQ(strokes[0].points.size(), size_t(15 + 4 * 3)) << "the pointed ribbon, flat, and its creases";
    EXPECT_EQ(shape.m_path.GetPointCount(), 27);
}

TEST_F(CategoryFrameTest, RebuildForARectangleAppendsTheOutlineWithItsEffects)
{
    CDrawObject shape = Shape(4, 3);
    shape.m_nRotation = 90;
    shape.m_ptRotateCenter = CPoint(60, 40);
    GraphicsPath path;
    path.AddRectangle(RectF(500, 500, 10, 10));
    shape.RebuildPathForRect(&path, 0, 0, 200, 100);
    ASSERT_EQ(FigureStarts(path).size(), 4u) << "the caller's square, two rolls and the sheet";
    EXPECT_EQ(path.Points()[0].X, 500.0f) << "what was there stays where it was";
    EXPECT_EQ(path.Points()[2].Y, 510.0f);
    // The sheet (10, 5, 180, 90) turned a quarter about (60, 40): its first corner (10, 5)
    // goes to (95, -10).
    EXPECT_TRUE(HasPointNear(path, 95.0f, -10.0f, 0.05f));
    EXPECT_EQ(shape.m_path.GetPointCount(), path.GetPointCount() - 4) << "the shape keeps the new outline";

    // A rectangle without area builds nothing and appends nothing.
    GraphicsPath empty;
    shape.RebuildPathForRect(&empty, 0, 0, 0, 100);
    EXPECT_EQ(empty.GetPointCount(), 0);
}

// Every kind's outline stays finite, within bounded point counts, whatever a damaged file
// stores in the ratios, on degenerate, mirrored and huge frames.
TEST_F(CategoryFrameTest, OutlinesStayFiniteForAnyRatioAndFrame)
{
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float ratios[] = {nan, inf, -inf, 0.0f, 1e-30f, 1e9f, -1e9f};
    const RectF frames[] = {RectF(0, 0, 100, 100), RectF(0, 0, 0, 0), RectF(0, 0, 1, 1), RectF(10, 10, -50, 20),
                            RectF(0, 0, 100000, 10)};
    const struct {
        int32_t category;
        int32_t lastKind;
    } categories[] = {{4, 20}, {5, 28}};
    // Negative ratios stand for the kind's defaults.
    constexpr float kDefaults = -7.0f;
    auto check = [](int32_t category, int32_t kind, float a1, float a2, const RectF& f) {
        CDrawObject shape = Shape(category, kind);
        if (a1 != kDefaults) {
            shape.m_fAdjust1 = a1;
            shape.m_fAdjust2 = a2;
        }
        GraphicsPath path;
        if (category == 4)
            shape.BuildBannerPath(&path, f.X, f.Y, f.Width, f.Height);
        else
            shape.BuildSwirlPath(&path, f.X, f.Y, f.Width, f.Height);
        const auto where = testing::Message() << category << "/" << kind << " ratios " << a1 << ", " << a2
                                              << " frame " << f.Width << " x " << f.Height;
        ASSERT_LT(path.GetPointCount(), 100000) << where;
        for (const PointF& p : path.Points())
            ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << where;
        EXPECT_TRUE(std::isfinite(shape.m_ptCorners[0].X) && std::isfinite(shape.m_ptCorners[3].Y)) << where;
    };
    for (const auto& cat : categories)
        for (int32_t kind = 1; kind <= cat.lastKind; ++kind) {
            // Every stored ratio, both alike, on a plain frame and on every odd one, and the
            // defaults on each; each ratio beside a 0.5 on the plain frame and the empty one.
            // (A huge side beside a small shift on a small frame builds a spiral of a billion
            // units whose corner points take the winding outline's slow refusal: bounded,
            // but seconds under the sanitizers, so those few stay out.)
            for (const RectF& f : frames) {
                check(cat.category, kind, kDefaults, kDefaults, f);
                for (float r : ratios) {
                    check(cat.category, kind, r, r, f);
                    if (f.Width == 100 || f.Width == 0) {
                        check(cat.category, kind, r, 0.5f, f);
                        check(cat.category, kind, 0.5f, r, f);
                    }
                }
            }
        }
}

} // namespace
