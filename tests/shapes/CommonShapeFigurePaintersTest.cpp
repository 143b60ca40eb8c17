// The painters of the common kinds with details of their own, watched call by call: dashed
// hidden edges, the bowl's rim, the solids' shaded faces, the shaded corners and the math
// curve's repeated fill.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "tests/shapes/CommonShapeFixture.h"

#include <gtest/gtest.h>

using Gdiplus::ARGB;
using Gdiplus::Color;
using Gdiplus::GraphicsCall;
using Gdiplus::PointF;

namespace {

class CommonShapeFigurePaintersTest : public CommonShapeFixture {
protected:
    // A filled shape of the kind over (0, 0, 200, 100) in a strong red.
    static CDrawObject Shape(int32_t kind, float a1, float a2)
    {
        CDrawObject shape(4, 1, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, RGB(200, 40, 40), 0, 0, 200, 100);
        shape.m_fAdjust1 = a1;
        shape.m_fAdjust2 = a2;
        shape.m_nFillType = 1;
        shape.m_byFillAlpha = 255;
        return shape;
    }
    std::vector<GraphicsCall> Named(const char* name) const { return m_recorder.Named(QString::fromLatin1(name)); }

    Gdiplus::GraphicsRecorder m_recorder;
    Gdiplus::Graphics m_graphics{&m_recorder, 400, 400};
    Gdiplus::Pen m_pen{Color(0xFF000000), 1.0f};
    Gdiplus::SolidBrush m_brush{Color(0xFFC82828)};
};

void ExpectPoint(PointF got, float x, float y, const char* what)
{
    EXPECT_NEAR(got.X, x, 0.01f) << what;
    EXPECT_NEAR(got.Y, y, 0.01f) << what;
}

TEST_F(CommonShapeFigurePaintersTest, BoxStrokesItsHiddenEdgesDashed)
{
    // A1 0.5 and A2 0.25: yb 75, d 30, the hidden corner P at (50, 75).
    CDrawObject box = Shape(31, 0.5f, 0.25f);
    box.DrawCommonShape31(&m_graphics, &m_pen);
    const auto outline = Named("DrawPath");
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].dashStyle, Gdiplus::DashStyleSolid);
    const auto lines = Named("DrawLine");
    ASSERT_EQ(lines.size(), 3u);
    for (const GraphicsCall& line : lines)
        EXPECT_EQ(line.dashStyle, Gdiplus::DashStyleDash);
    ExpectPoint(lines[0].points.front(), 62.5f, 22.5f, "up to the top face");
    ExpectPoint(lines[0].points.back(), 50, 75, "P");
    ExpectPoint(lines[1].points.back(), 0, 100, "to the front corner");
    ExpectPoint(lines[2].points.back(), 200, 75, "to the side");
    EXPECT_EQ(m_pen.GetDashStyle(), Gdiplus::DashStyleDash) << "the pen stays dashed for the rest of the paint";

    // Its base ratio is clamped and kept here too.
    CDrawObject deep = Shape(31, 0.5f, 0.9f);
    deep.DrawCommonShape31(&m_graphics, &m_pen);
    EXPECT_FLOAT_EQ(deep.m_fAdjust2, 0.5f);
}

TEST_F(CommonShapeFigurePaintersTest, ConeShowsTheFarHalfOfItsBaseOnlyWhenUnfilled)
{
    for (BOOL bFilled : {FALSE, TRUE}) {
        m_recorder.Clear();
        Gdiplus::Pen pen(Color(0xFF000000), 1.0f);
        CDrawObject cone = Shape(33, 0.3f, 0.45f);
        cone.m_bFilled = bFilled;
        cone.DrawCommonShape33(&m_graphics, &pen);
        EXPECT_EQ(Named("DrawPath").size(), 1u);
        const auto arcs = Named("DrawArc");
        if (bFilled) {
            EXPECT_TRUE(arcs.empty());
            continue;
        }
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_EQ(arcs[0].dashStyle, Gdiplus::DashStyleDash);
        // From 0 sweeping -180 on (0, 55, 200, 45): right end, over the top, to the left end.
        ExpectPoint(arcs[0].points.front(), 200, 77.5f, "start");
        ExpectPoint(arcs[0].points.back(), 0, 77.5f, "end");
    }
}

TEST_F(CommonShapeFigurePaintersTest, BowlRimByStartAngle)
{
    // The rim (50, 40, 100, 20): its upper half stroked solid at start angle 0; at 180 dashed
    // when unfilled and not at all when filled.
    const struct {
        int32_t nStart;
        BOOL bFilled;
        size_t arcs;
        Gdiplus::DashStyle dash;
    } cases[] = {
        {0, TRUE, 1, Gdiplus::DashStyleSolid},
        {0, FALSE, 1, Gdiplus::DashStyleSolid},
        {180, FALSE, 1, Gdiplus::DashStyleDash},
        {180, TRUE, 0, Gdiplus::DashStyleSolid},
    };
    for (const auto& c : cases) {
        m_recorder.Clear();
        Gdiplus::Pen pen(Color(0xFF000000), 1.0f);
        CDrawObject bowl = Shape(32, 0.0f, 0.4f);
        bowl.m_nStartAngle = c.nStart;
        bowl.m_bFilled = c.bFilled;
        bowl.DrawCommonShape32(&m_graphics, &pen);
        const auto arcs = Named("DrawArc");
        ASSERT_EQ(arcs.size(), c.arcs) << c.nStart << " " << c.bFilled;
        if (c.arcs == 0)
            continue;
        EXPECT_EQ(arcs[0].dashStyle, c.dash) << c.nStart;
        const PointF mid = arcs[0].points[arcs[0].points.size() / 2];
        EXPECT_NEAR(mid.Y, 40.0f, 0.5f) << c.nStart;
    }
}

TEST_F(CommonShapeFigurePaintersTest, SolidFacesInThreeShadesWithoutShadow)
{
    // The solid branch fills exactly three faces, opaque, even with a drop shadow set.
    const ARGB shades[3] = {0xFFC82828, 0xFFDC5050, 0xFFE68282};
    for (int32_t kind : {35, 36}) {
        m_recorder.Clear();
        CDrawObject solid = Shape(kind, 0.5f, 0.5f);
        solid.m_byFillAlpha = 60;
        solid.m_nEffect = 2;
        solid.m_nShadowOffsetX = 5;
        solid.m_nShadowOffsetY = 5;
        solid.m_byShadowAlpha = 255;
        if (kind == 35)
            solid.FillCommonShape35(&m_graphics, &m_brush);
        else
            solid.FillCommonShape36(&m_graphics, &m_brush);
        const auto fills = Named("FillPath");
        ASSERT_EQ(fills.size(), 3u) << kind;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(fills[size_t(i)].brushColor, shades[i]) << kind << " face " << i;
            EXPECT_EQ(fills[size_t(i)].points.size(), 4u) << kind << " face " << i;
        }
    }

    // The prism's faces meet at its front corner (50, 50) on (0, 0, 200, 100).
    m_recorder.Clear();
    CDrawObject prism = Shape(36, 0.5f, 0.5f);
    prism.FillCommonShape36(&m_graphics, &m_brush);
    for (const GraphicsCall& face : Named("FillPath")) {
        bool bCorner = false;
        for (const PointF& p : face.points)
            bCorner = bCorner || (std::abs(p.X - 50) < 0.01f && std::abs(p.Y - 50) < 0.01f);
        EXPECT_TRUE(bCorner);
    }
}

TEST_F(CommonShapeFigurePaintersTest, CornerDetailsAreFilledWithTheirGradients)
{
    const struct {
        int32_t kind;
        float a1, a2;
    } cases[] = {{28, 0.0f, 0.7f}, {29, 0.2f, 0.15f}, {30, 0.0f, 0.15f}};
    for (const auto& c : cases) {
        m_recorder.Clear();
        CDrawObject shape = Shape(c.kind, c.a1, c.a2);
        if (c.kind == 30)
            shape.m_nShapeAngle = 280;
        if (c.kind == 28)
            shape.FillCommonShapeDocument(&m_graphics, &m_brush);
        else if (c.kind == 29)
            shape.FillCommonShape29(&m_graphics, &m_brush);
        else
            shape.FillCommonShapeCircularTag(&m_graphics, &m_brush);
        const auto fills = Named("FillPath");
        ASSERT_EQ(fills.size(), 2u) << c.kind;
        EXPECT_EQ(fills[0].brushType, Gdiplus::BrushTypeSolidColor) << c.kind;
        EXPECT_EQ(fills[1].brushType, Gdiplus::BrushTypeLinearGradient) << c.kind;
        EXPECT_EQ(fills[1].brushColor, c.kind == 30 ? 0xFFA8A8A8u : 0xFF808080u) << c.kind;
    }

    // A document of no fold (A2 0) leaves its corner unshaded rather than failing.
    m_recorder.Clear();
    CDrawObject flat = Shape(28, 0.0f, 0.0f);
    flat.FillCommonShapeDocument(&m_graphics, &m_brush);
    EXPECT_EQ(Named("FillPath").size(), 1u);
}

TEST_F(CommonShapeFigurePaintersTest, MathCurveIsFilledTenTimes)
{
    CDrawObject curve = Shape(27, 0.65f, 1.0f);
    curve.m_nShapeAngle = 30;
    curve.FillCommonShapeMathCurve(&m_graphics, &m_brush);
    const auto fills = Named("FillPath");
    ASSERT_EQ(fills.size(), 10u);
    // The first takes the twelve petals with the ellipse, the others the ellipse alone.
    EXPECT_EQ(fills[0].points.size(), 12u * 10u + 13u);
    for (size_t i = 1; i < 10; ++i)
        EXPECT_EQ(fills[i].points.size(), 13u) << i;
}

} // namespace
