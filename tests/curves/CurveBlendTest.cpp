// Blend steps of a curve towards a linked curve, and its filled repeat copies, on square
// polylines whose step positions are worked out by hand.
#include "curves/CCurveObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "shapes/CDrawObject.h"
#include "support/FakePageView.h"
#include "tests/curves/CurveTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

using Gdiplus::ARGB;
using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

class CurveBlendTest : public ::testing::Test {
protected:
    // A closed square polyline filling its bounds, on the page.
    CCurveObject* Square(int32_t l, int32_t t, int32_t r, int32_t b)
    {
        const float w = float(r - l), h = float(b - t);
        auto curve = curvetest::CurveOf(CURVE_POLYLINE, {{0, 0}, {w, 0}, {w, h}, {0, h}}, true);
        curve->m_rcBounds = CRect(l, t, r, b);
        CCurveObject* c = curve.release();
        m_view.m_objects.AddTail(c);
        return c;
    }
    static void Link(CDiagramObject& source, CDiagramObject& target)
    {
        source.m_bLinkSource = TRUE;
        source.m_strLinkId = CString("L1");
        target.m_bLinkTarget = TRUE;
        target.m_strLinkId = CString("L1");
    }
    static GraphicsPath Outline(CCurveObject& c)
    {
        GraphicsPath path;
        c.BuildPath(&path);
        return path;
    }
    static std::vector<GraphicsCall> Filled(CCurveObject& c, GraphicsPath& path)
    {
        Gdiplus::GraphicsRecorder recorder;
        {
            Gdiplus::Graphics graphics(&recorder, 1000, 1000);
            c.FillBlendSteps(graphics, path);
        }
        std::vector<GraphicsCall> drawn;
        for (const GraphicsCall& call : recorder.Calls())
            if (call.name == "FillPath" || call.name == "DrawPath")
                drawn.push_back(call);
        return drawn;
    }
    void TearDown() override
    {
        while (!m_view.m_objects.IsEmpty())
            delete static_cast<CDiagramObject*>(m_view.m_objects.RemoveHead());
    }

    FakePageView m_view;
};

TEST_F(CurveBlendTest, StepsScaleAboutTheMiddleOfTheRunningSizeWhichDoesNotFollowTheMove)
{
    // Centres (5, 5) and (31, 10.5): 26 steps of (1, 5.5/26), growing by (10/26, 11/26).
    CCurveObject* source = Square(0, 0, 10, 10);
    CCurveObject* target = Square(21, 0, 41, 21);
    Link(*source, *target);
    source->m_nRotation = 30;
    GraphicsPath path = Outline(*source);
    source->AddBlendSteps(&path);
    const std::vector<PointF> p = curvetest::PointsOf(path);
    ASSERT_EQ(p.size(), size_t(4 * 27));   // the source and 26 steps
    EXPECT_EQ(target->m_nRotation, 30);
    // Step 1: moved, then scaled about (5, 5) to the grown size.
    const float my = 5.5f / 26.0f, gw = 10.0f / 26.0f, gh = 11.0f / 26.0f;
    const float sx = (10.0f + gw) / 10.0f, sy = (10.0f + gh) / 10.0f;
    EXPECT_NEAR(p[4].X, 5.0f + (1.0f - 5.0f) * sx, 1e-4f);
    EXPECT_NEAR(p[4].Y, 5.0f + (my - 5.0f) * sy, 1e-4f);
    EXPECT_NEAR(p[6].X, 5.0f + (11.0f - 5.0f) * sx, 1e-4f);
    // Step 2 scales about the middle of the grown size, not about the moved middle.
    const float lx = 10.0f + gw, cx2 = lx / 2.0f, sx2 = (lx + gw) / lx;
    EXPECT_NEAR(p[8].X, cx2 + (p[4].X + 1.0f - cx2) * sx2, 1e-3f);
    // Every step keeps the types of the source figure: a new closed figure of four points.
    const std::vector<BYTE> types = curvetest::TypesOf(path);
    EXPECT_EQ(types[8] & Gdiplus::PathPointTypePathTypeMask, Gdiplus::PathPointTypeStart);
    EXPECT_TRUE(types[11] & Gdiplus::PathPointTypeCloseSubpath);
}

TEST_F(CurveBlendTest, NoStepsWithoutATargetCurveOrAUnitOfDistance)
{
    struct Case {
        const char* what;
        bool curveTarget;
        CRect targetBounds;
        bool filledSource;
    };
    const Case cases[] = {
        {"centres less than a unit apart", true, CRect(0, 1, 10, 10), false},   // centre (5, 5.5)
        {"a target that is not a curve", false, CRect(100, 0, 110, 10), false},
        {"a filled source adds no outlined steps", true, CRect(100, 0, 110, 10), true},
    };
    for (const Case& c : cases) {
        CCurveObject* source = Square(0, 0, 10, 10);
        source->m_bFilled = c.filledSource;
        CDiagramObject* target = nullptr;
        if (c.curveTarget) {
            target = Square(0, 0, 10, 10);
            target->m_rcBounds = c.targetBounds;
        } else {
            auto* shape = new CDrawObject(4, 124, 1, 1.0f, 0, 0, FALSE, 0, c.targetBounds.left, c.targetBounds.top,
                                          c.targetBounds.right, c.targetBounds.bottom);
            m_view.m_objects.AddTail(shape);
            target = shape;
        }
        Link(*source, *target);
        GraphicsPath path = Outline(*source);
        source->AddBlendSteps(&path);
        EXPECT_EQ(path.GetPointCount(), 4) << c.what;
        TearDown();
    }
}

TEST_F(CurveBlendTest, ASourceWithoutWidthMovesWithoutScalingThatAxis)
{
    // A vertical line has no width to scale at its first step: it moves, and no point is lost to
    // a division by its width.
    auto line = curvetest::CurveOf(CURVE_POLYLINE, {{0, 0}, {0, 10}});
    line->m_rcBounds = CRect(0, 0, 0, 10);
    CCurveObject* source = line.release();
    m_view.m_objects.AddTail(source);
    CCurveObject* target = Square(40, 0, 60, 20);
    Link(*source, *target);
    GraphicsPath path = Outline(*source);
    source->AddBlendSteps(&path);
    const std::vector<PointF> p = curvetest::PointsOf(path);
    ASSERT_EQ(p.size(), size_t(2 * 51));   // Δ = (50, 5): 50 steps
    for (size_t i = 0; i < p.size(); i += 2) {
        ASSERT_TRUE(std::isfinite(p[i].X) && std::isfinite(p[i + 1].X) && std::isfinite(p[i + 1].Y)) << i;
        EXPECT_EQ(p[i].X, p[i + 1].X) << "step " << i / 2 << " stays a vertical line";
    }
    EXPECT_GT(p[2].X, 0.0f);
    EXPECT_GT(p[101].Y - p[100].Y, 10.0f);   // the height still grows
}

TEST_F(CurveBlendTest, FilledStepsRunFromTheSourceColourTowardsTheTargetsWithItsOutlines)
{
    for (const bool targetOutlined : {true, false}) {
        CCurveObject* source = Square(0, 0, 10, 10);
        CCurveObject* target = Square(40, 0, 50, 10);   // 40 steps
        Link(*source, *target);
        source->m_bFilled = TRUE;
        source->m_clrFill = RGB(200, 0, 40);
        target->m_clrFill = RGB(0, 200, 40);
        target->m_clrLine = RGB(1, 2, 3);
        target->m_bNoOutline = targetOutlined ? FALSE : TRUE;
        source->m_nRotation = 15;
        GraphicsPath path = Outline(*source);
        const std::vector<GraphicsCall> drawn = Filled(*source, path);
        EXPECT_TRUE(source->m_bNoOutline);
        EXPECT_EQ(target->m_nRotation, 15);

        std::vector<ARGB> fills;
        int32_t strokes = 0;
        for (const GraphicsCall& call : drawn) {
            if (call.name == "FillPath")
                fills.push_back(call.brushColor);
            else {
                ++strokes;
                EXPECT_EQ(call.penColor, 0xFF010203u);
                EXPECT_EQ(call.penWidth, 1.0f);
            }
        }
        ASSERT_EQ(fills.size(), size_t(40));
        EXPECT_EQ(strokes, targetOutlined ? 41 : 0) << "the source and every step";
        EXPECT_EQ(fills.front(), 0xFFC80028u);
        // 39 of 40 shares of the way: red 200 - 195, green 0 + 195.
        EXPECT_EQ(fills.back(), 0xFF05C328u);
        TearDown();
    }
}

TEST_F(CurveBlendTest, FilledRepeatCopiesShrinkTowardsTheOffsetCornerInPathGradients)
{
    struct Case {
        bool linear;
        float step;
        // t of the second and third copy: 0.1 k step, or 0.5 k² / step², k = 1, 2
        float t2, t3;
    };
    const Case cases[] = {{true, 2.0f, 0.2f, 0.4f}, {false, 2.0f, 0.125f, 0.5f}};
    for (const Case& c : cases) {
        CCurveObject* curve = Square(0, 0, 100, 100);
        curve->m_bFilled = TRUE;
        curve->m_bRepeatFilled = TRUE;
        curve->m_bRepeatEvenSteps = c.linear;
        curve->m_fRepeatStep = c.step;
        curve->m_nRepeatCount = 3;
        curve->m_nRepeatOffsetX = 50;   // anchor (50, 100)
        curve->m_nRepeatOffsetY = 0;
        curve->m_clrFill = RGB(90, 0, 0);
        curve->m_clrFill2 = RGB(0, 0, 90);
        curve->m_byFill2Alpha = 128;
        Gdiplus::GraphicsRecorder recorder;
        {
            Gdiplus::Graphics graphics(&recorder, 1000, 1000);
            curve->FillRepeatCopies(&graphics);
        }
        EXPECT_EQ(curve->m_nFillType, 3);
        EXPECT_EQ(curve->m_nGradientStyle, 17);
        const std::vector<GraphicsCall> fills = recorder.Named("FillPath");
        ASSERT_EQ(fills.size(), size_t(3));
        // The first copy is the outline itself; copy k is scaled by 1 - 0.1 t and moved by
        // 0.05 t times the anchor.
        const float t[3] = {0.0f, c.t2, c.t3};
        for (int32_t k = 0; k < 3; ++k) {
            const PointF corner = fills[size_t(k)].points[2];
            const float s = 1.0f - 0.1f * t[k];
            EXPECT_NEAR(corner.X, 100.0f * s + 0.05f * t[k] * 50.0f, 1e-3f) << k;
            EXPECT_NEAR(corner.Y, 100.0f * s + 0.05f * t[k] * 100.0f, 1e-3f) << k;
        }
        auto* first = dynamic_cast<const Gdiplus::PathGradientBrush*>(fills[0].brush.get());
        auto* last = dynamic_cast<const Gdiplus::PathGradientBrush*>(fills[2].brush.get());
        ASSERT_TRUE(first && last);
        auto surroundOf = [](const Gdiplus::PathGradientBrush& brush) {
            std::vector<Gdiplus::Color> colors(size_t(brush.GetSurroundColorCount()));
            Gdiplus::INT n = Gdiplus::INT(colors.size());
            brush.GetSurroundColors(colors.data(), &n);
            return colors.empty() ? 0u : colors.front().GetValue();
        };
        EXPECT_EQ(surroundOf(*first), 0x8000005Au) << "the second colour with its alpha";
        EXPECT_EQ(surroundOf(*last), 0xFF1E003Cu) << "fill less 2 of 3 shares";
        TearDown();
    }
}

TEST_F(CurveBlendTest, PaintersCarryTheBlendExceptTheShapeStroke)
{
    // Kind 4 strokes as a shape and takes no steps; a Bezier chain strokes its steps; a filled
    // freehand curve fills them after its own fill.
    struct Case {
        int32_t kind;
        bool filled;
        int32_t strokes, fills;
    };
    const Case cases[] = {{CURVE_POLYLINE, false, 1, 0}, {CURVE_BEZIER, false, 1, 0}, {CURVE_FREEHAND, true, 0, 1 + 30}};
    for (const Case& c : cases) {
        CCurveObject* source = Square(0, 0, 10, 10);
        CCurveObject* target = Square(30, 0, 40, 10);   // 30 steps
        source->m_nCurveKind = c.kind;
        source->m_bFilled = c.filled;
        target->m_bNoOutline = TRUE;
        Link(*source, *target);
        Gdiplus::GraphicsRecorder recorder;
        {
            Gdiplus::Graphics graphics(&recorder, 1000, 1000);
            source->DrawFillAndStroke(graphics);
        }
        const std::vector<GraphicsCall> strokes = recorder.Named("DrawPath");
        EXPECT_EQ(int32_t(strokes.size()), c.strokes) << c.kind;
        EXPECT_EQ(int32_t(recorder.Named("FillPath").size()), c.fills) << c.kind;
        if (!strokes.empty()) {
            const size_t figures = c.kind == CURVE_POLYLINE ? 1 : 31;
            size_t starts = 0;
            for (const BYTE t : strokes[0].types)
                starts += (t & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart;
            EXPECT_EQ(starts, figures) << c.kind;
        }
        TearDown();
    }
}

TEST_F(CurveBlendTest, FilledRepeatCopiesOfADamagedCountPaintOnlyWhatShows)
{
    // A square far larger than the picture and a count of five million: at most a thousand
    // copies, and opaque copies that hide the whole picture hide the ones under them.
    CCurveObject* curve = Square(0, 0, 100000, 100000);
    curve->m_bRepeatFilled = TRUE;
    curve->m_bRepeatEvenSteps = TRUE;
    curve->m_fRepeatStep = 0.01f;
    curve->m_nRepeatCount = 5000000;
    curve->m_byFill2Alpha = 255;
    curve->m_nRepeatOffsetX = curve->m_nRepeatOffsetY = 100;   // shrinking towards the origin
    Gdiplus::GraphicsRecorder recorder;
    auto paint = [&] {
        Gdiplus::Graphics graphics(&recorder, 100, 100);
        graphics.TranslateTransform(-50.0f, -50.0f);   // the picture well inside the square
        curve->FillRepeatCopies(&graphics);
    };
    paint();
    const std::vector<GraphicsCall> fills = recorder.Named("FillPath");
    ASSERT_EQ(fills.size(), size_t(1)) << "only the last of a thousand copies shows";
    const float s = 1.0f - 0.1f * (0.1f * 999.0f * 0.01f);
    EXPECT_NEAR(fills[0].points[2].X, 100000.0f * s, 1.0f);

    // Half-transparent copies show through each other: all are painted.
    curve->m_byFill2Alpha = 128;
    curve->m_nRepeatCount = 20;
    recorder.Clear();
    paint();
    EXPECT_EQ(recorder.Named("FillPath").size(), size_t(20));

    // A thousand see-through copies, each about the size of the picture, fill it far more often
    // than a paint can afford: every n-th copy is filled, and the last.
    CCurveObject* big = Square(0, 0, 400, 400);
    big->m_bRepeatFilled = TRUE;
    big->m_bRepeatEvenSteps = TRUE;
    big->m_fRepeatStep = 0.01f;
    big->m_nRepeatCount = 1000;
    big->m_byFill2Alpha = 128;
    Gdiplus::GraphicsRecorder many;
    {
        Gdiplus::Graphics graphics(&many, 500, 500);
        big->FillRepeatCopies(&graphics);
    }
    const size_t filled = many.Named("FillPath").size();
    EXPECT_GE(filled, 50u);
    EXPECT_LE(filled, 200u);
}

} // namespace
