// The Math Curve library: every kind painted at 120 x 80 and 80 x 120 with its defaults and
// probed on its axes and graph; the calls of the spiral, the roses, the axes and the bell;
// and far-off anchors and damaged ratios. Set ZELTO_GALLERY_PNG to a file name to get the
// gallery as a picture.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/Pen.h"
#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/ShapeGallery.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Gdiplus::GraphicsCall;
using Gdiplus::PointF;

namespace {

constexpr int kM = gallery::kMargin;

// A Math Curve of the kind over (kM, kM, w, h) with its defaults and default anchor.
CDrawObject MathCurve(int32_t kind, int w = 120, int h = 80)
{
    return gallery::ScienceShape(50, kind, w, h, false);
}

class MathCurveTest : public ::testing::Test {
protected:
    std::vector<GraphicsCall> Paint(CDrawObject& shape)
    {
        m_recorder.Clear();
        Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1.0f);
        shape.DrawMathCurve(&m_graphics, &pen);
        return m_recorder.Calls();
    }
    std::vector<GraphicsCall> Named(CDrawObject& shape, const char* name)
    {
        Paint(shape);
        return m_recorder.Named(QString::fromLatin1(name));
    }

    FakePageView m_view;
    Gdiplus::GraphicsRecorder m_recorder;
    Gdiplus::Graphics m_graphics{&m_recorder, 400, 400};
};

bool HasPoint(const GraphicsCall& call, float x, float y)
{
    for (const PointF& p : call.points)
        if (std::fabs(p.X - x) < 0.01f && std::fabs(p.Y - y) < 0.01f)
            return true;
    return false;
}

TEST_F(MathCurveTest, SpiralAndRosesHaveTheirPointCounts)
{
    // 241 spiral points make an open spline of 3 · 240 + 1 path points; 721 rose points a
    // closed one of 3 · 721 + 1.
    CDrawObject spiral = MathCurve(21);
    auto calls = Named(spiral, "DrawCurve");
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].points.size(), 3u * 240 + 1);
    // Four turns: the last point lies on the positive x axis at 4·2π·A1·w/4 from the centre.
    EXPECT_NEAR(calls[0].points.back().X, kM + 60 + 25.13274f * 0.05f * 30, 0.05f);
    for (int32_t kind : {22, 23, 24}) {
        CDrawObject rose = MathCurve(kind);
        calls = Named(rose, "DrawClosedCurve");
        ASSERT_EQ(calls.size(), 1u) << kind;
        EXPECT_EQ(calls[0].points.size(), 3u * 721 + 1) << kind;
        // r = cos(0)·A1·w/2 at θ = 0: (cx + 60, cy).
        EXPECT_TRUE(HasPoint(calls[0], kM + 120, kM + 40)) << kind;
    }
}

TEST_F(MathCurveTest, KindTwentyAndUnknownKindsPaintNothing)
{
    for (int32_t kind : {20, 0, 27, -1}) {
        CDrawObject shape = MathCurve(kind);
        shape.m_nShapeKind = kind;
        shape.m_bSelected = TRUE;
        EXPECT_TRUE(Paint(shape).empty()) << kind;
    }
}

TEST_F(MathCurveTest, AxesFollowTheFrameAndTheSecondRatio)
{
    const struct {
        float a2;
        float x;
    } cases[] = {{0.0f, kM}, {1.0f, kM + 120}, {0.5f, kM + 60}, {0.333f, kM + 39}};
    for (const auto& c : cases) {
        CDrawObject shape = MathCurve(1);
        shape.m_fAdjust2 = c.a2;
        // The anchor moves the curve, never the axes.
        shape.m_ptAnchor = CPoint(300, 300);
        const auto lines = Named(shape, "DrawLine");
        ASSERT_EQ(lines.size(), 2u) << c.a2;
        EXPECT_FLOAT_EQ(lines[0].points[0].X, c.x) << c.a2;
        EXPECT_FLOAT_EQ(lines[0].points[0].Y, kM + 80) << c.a2;
        EXPECT_FLOAT_EQ(lines[0].points[1].Y, kM) << c.a2;
        EXPECT_FLOAT_EQ(lines[1].points[0].Y, kM + 40) << c.a2;
        EXPECT_TRUE(lines[0].pen->GetCustomEndCap() != nullptr);
        const auto texts = m_recorder.Named(QStringLiteral("DrawString"));
        ASSERT_EQ(texts.size(), 2u);
        EXPECT_EQ(texts[0].text, QStringLiteral("Y"));
        EXPECT_FLOAT_EQ(texts[0].layout.X, kM + c.a2 * 120 + 2);
        EXPECT_EQ(texts[1].text, QStringLiteral("X"));
        EXPECT_EQ(texts[1].fontFamily, QStringLiteral("Arial"));
    }
    // Kind 25 along the bottom with "p(X)"; 26 and 19 to 24 without axes.
    CDrawObject bell = MathCurve(25);
    auto lines = Named(bell, "DrawLine");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[1].points[0].Y, kM + 80);
    EXPECT_EQ(m_recorder.Named(QStringLiteral("DrawString"))[0].text, QStringLiteral("p(X)"));
    for (int32_t kind : {19, 21, 22, 23, 24, 26}) {
        CDrawObject shape = MathCurve(kind);
        EXPECT_TRUE(Named(shape, "DrawLine").empty()) << kind;
    }
}

TEST_F(MathCurveTest, GraphsAtTheirWorkedPoints)
{
    // The bell's peak 20 below the anchor (middle of the top edge), its base h − 4 below it.
    CDrawObject bell = MathCurve(26);
    auto curves = Named(bell, "DrawBeziers");
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_TRUE(HasPoint(curves[0], kM + 60, kM + 20));
    EXPECT_TRUE(HasPoint(curves[0], kM + 60 - 60 + 20, kM + 76));
    // Hyperbola branches reach 150·A1 from the anchor whatever the frame.
    for (int w : {120, 1000}) {
        CDrawObject hyperbola = MathCurve(6, w, 80);
        hyperbola.m_ptAnchor = CPoint(200, 200);
        curves = Named(hyperbola, "DrawBeziers");
        ASSERT_EQ(curves.size(), 2u);
        EXPECT_FLOAT_EQ(curves[0].points.front().Y, 125);
        EXPECT_FLOAT_EQ(curves[0].points.back().Y, 275);
        EXPECT_FLOAT_EQ(curves[1].points.front().X, 200 - int(0.5f * w * 0.5f));
    }
    // The parabola opening downward: 80 left of the anchor, 70 right of it.
    CDrawObject down = MathCurve(2);
    curves = Named(down, "DrawBeziers");
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_FLOAT_EQ(curves[0].points.front().X, kM + 60 - 80);
    EXPECT_FLOAT_EQ(curves[0].points.back().X, kM + 60 + 70);
    EXPECT_FLOAT_EQ(curves[0].points.back().Y, kM + 20 + 40);
    // The circle sized by the shorter side, the dot by A2.
    CDrawObject circle = MathCurve(17);
    const auto ellipses = Named(circle, "DrawEllipse");
    ASSERT_EQ(ellipses.size(), 1u);
    CDrawObject dot = MathCurve(19);
    EXPECT_EQ(Named(dot, "FillEllipse").size(), 1u);
    // A selected curve marks its anchor; the dot, spiral and roses do not.
    for (int32_t kind : {1, 18, 19, 21, 25}) {
        CDrawObject shape = MathCurve(kind);
        shape.m_bSelected = TRUE;
        EXPECT_EQ(Named(shape, "FillPolygon").size(), kind == 19 || kind == 21 ? 0u : 1u) << kind;
    }
}

TEST_F(MathCurveTest, FarAnchorsAndDamagedRatiosStayBounded)
{
    const float ratios[] = {0.0f, 1e30f, -1e30f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()};
    const CPoint anchors[] = {{2000000000, -2000000000}, {-2000000000, 2000000000}, {0, 0}};
    for (int32_t kind = 1; kind <= 26; ++kind)
        for (float r : ratios)
            for (const CPoint& a : anchors) {
                CDrawObject shape = MathCurve(kind, 100000, 10);
                shape.m_fAdjust1 = shape.m_fAdjust2 = r;
                shape.m_ptAnchor = a;
                shape.m_bSelected = TRUE;
                // The anchor's own marker stands where the anchor is; every figure stays in reach.
                for (const GraphicsCall& call : Paint(shape))
                    for (const PointF& p : call.points) {
                        const bool bMarker = call.name.endsWith(QLatin1String("Polygon"));
                        ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y) &&
                                    (bMarker || (std::fabs(p.X) <= 1e8f && std::fabs(p.Y) <= 1e8f)))
                            << kind << " " << r << " " << call.name.toStdString();
                    }
            }
}

// Probes at 120 x 80 and 80 x 120 from each kind's worked figure: the axes' crossing, points
// on the graph and open paper.
struct CurveProbe {
    int32_t kind;
    bool bWide;
    int x, y;
    bool bInk;
};
constexpr CurveProbe kProbes[] = {
    // The axes cross at the centre; the arrowheads' tips at the right and top edges.
    {1, true, 60, 40, true}, {1, true, 119, 40, true}, {1, true, 60, 1, true},
    // The circle of radius A1·min(w, h)/2 = 20 about the centre, empty inside.
    {17, true, 80, 40, true}, {17, true, 70, 30, false}, {17, false, 60, 60, true}, {17, false, 50, 50, false},
    // The dot of 3.5 units at the centre, no axes.
    {19, true, 60, 40, true}, {19, true, 60, 10, false},
    // The bell's peak 20 below the top, its axis along the bottom.
    {25, true, 60, 20, true}, {25, true, 60, 80, true}, {26, true, 60, 20, true}, {26, true, 60, 80, false},
    // Kind 20 leaves the paper blank.
    {20, true, 60, 40, false},
};

TEST(MathCurveGalleryTest, EveryKindPaintsWhereItsFigureLies)
{
    FakePageView view;
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    for (int32_t kind = 1; kind <= 26; ++kind)
        for (bool bWide : {true, false}) {
            CDrawObject shape = MathCurve(kind, bWide ? 120 : 80, bWide ? 80 : 120);
            shape.m_bSelected = TRUE;
            cells.push_back(gallery::PaintCell(shape, gallery::kCell, gallery::kCell));
            const gallery::Ink ink = gallery::CountInk(*cells.back());
            EXPECT_EQ(ink.any > 0, kind != 20) << kind;
            for (const CurveProbe& p : kProbes)
                if (p.kind == kind && p.bWide == bWide) {
                    const Gdiplus::ARGB got = PixelAt(*cells.back(), kM + p.x, kM + p.y);
                    EXPECT_EQ(got != gallery::kPaper, p.bInk)
                        << "kind " << kind << " at " << p.x << "," << p.y << std::hex << " got " << got;
                }
        }
    gallery::WriteSheet(cells, 8, "mathcurves");
}

} // namespace
