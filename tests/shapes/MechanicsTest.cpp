// The Mechanics library: hatch families and their stop conditions, angles in whole degrees
// (a zero run or no slope at all), the weight's rope, the springs, the load arrows, the empty
// outlines that still paint, the double fill, the turning arrows, the liquids' clip handed
// back, far-off frames and anchors, and a gallery of every kind at 120 x 80 and 80 x 120. Set
// ZELTO_GALLERY_PNG to a file name to get the gallery as a picture.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "support/FakePageView.h"
#include "tests/shapes/ShapeGallery.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

using Gdiplus::GraphicsCall;
using Gdiplus::PointF;

namespace {

// Far enough in for the ceilings, pins, rails and hooks that reach past the frame.
constexpr int kM = 40;
constexpr int kCellSize = 120 + 2 * kM;

CDrawObject Mechanics(int32_t kind, int w = 120, int h = 80, bool bFilled = false)
{
    return gallery::ScienceShapeAt(121, kind, w, h, bFilled, kM);
}

bool Near(const PointF& p, float x, float y)
{
    return std::fabs(p.X - x) < 0.01f && std::fabs(p.Y - y) < 0.01f;
}

class MechanicsTest : public ::testing::Test, protected gallery::PainterCalls {
protected:
    MechanicsTest() : PainterCalls(&CDrawObject::DrawMechanics) {}
    // The whole paint as the group painter makes it, with a solid brush of its own colour.
    void Paint(CDrawObject& shape)
    {
        m_recorder.Clear();
        Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1.0f);
        Gdiplus::SolidBrush solid(Gdiplus::Color(0x80123456));
        Gdiplus::LinearGradientBrush gradient(Gdiplus::RectF(0, 0, 10, 10), Gdiplus::Color(0xFF0000FF),
                                              Gdiplus::Color(0xFFFFFFFF), Gdiplus::LinearGradientModeHorizontal);
        shape.PaintByGroup(&pen, &gradient, &solid, &m_graphics);
    }
    QString Label(CDrawObject& shape)
    {
        const auto texts = Named(shape, "DrawString");
        return texts.size() == 1 ? texts[0].text : QStringLiteral("?");
    }

    FakePageView m_view;
};

TEST_F(MechanicsTest, HatchFamiliesStopAtTheFrame)
{
    // Kind 1: one edge and the strokes while 8(i + 1) < w, the same on either side.
    const struct {
        int w;
        bool bUpsideDown;
        size_t strokes;
    } ground[] = {{16, false, 1}, {8, false, 0}, {17, false, 2}, {16, true, 1}, {0, false, 0}};
    for (const auto& c : ground) {
        CDrawObject shape = Mechanics(1, c.w, 30);
        shape.m_bFlipV = c.bUpsideDown;
        const auto lines = Named(shape, "DrawLine");
        ASSERT_EQ(lines.size(), 1 + c.strokes) << c.w;
        EXPECT_FLOAT_EQ(lines[0].points[0].Y, kM + (c.bUpsideDown ? 30 : 0));
        for (size_t i = 1; i < lines.size(); ++i) {
            EXPECT_TRUE(Near(lines[i].points[0], kM + 8.0f * i, kM)) << c.w;
            EXPECT_TRUE(Near(lines[i].points[1], kM + 8.0f * (i - 1), kM + 30)) << c.w;
        }
    }
    // Kind 4 mirrored: one stroke fewer along the top and its left edge twice.
    for (bool bMirrored : {false, true}) {
        CDrawObject corner = Mechanics(4, 40, 30);
        corner.m_bFlipH = bMirrored;
        const auto lines = Named(corner, "DrawLine");
        int top = 0, leftEdge = 0;
        for (const GraphicsCall& l : lines) {
            top += l.points[0].Y == kM && std::fabs(l.points[1].Y - (kM + 15)) < 0.01f;
            leftEdge += (Near(l.points[0], kM, kM) && Near(l.points[1], kM, kM + 30)) ||
                        (Near(l.points[0], kM, kM + 30) && Near(l.points[1], kM, kM));
        }
        EXPECT_EQ(top, bMirrored ? 3 : 4);
        EXPECT_EQ(leftEdge, bMirrored ? 2 : 0);
        EXPECT_EQ(m_recorder.Named(QStringLiteral("DrawEllipse")).size(), 1u);  // the pin
    }
    // Kind 3 upside down: the last top stroke starts beyond the right edge when w is no
    // multiple of 10.
    CDrawObject corner = Mechanics(3, 35, 30);
    corner.m_bFlipV = TRUE;
    float lastTop = 0;
    for (const GraphicsCall& l : Named(corner, "DrawLine"))
        if (l.points[0].Y == kM && l.points[1].Y == kM + 15)
            lastTop = l.points[0].X;
    EXPECT_FLOAT_EQ(lastTop, kM + 40);
}

TEST_F(MechanicsTest, AnglesReadInWholeDegrees)
{
    const struct {
        int32_t kind;
        int w, h;
        bool bMirrored;
        int ax, ay;  // from the frame's corner; 0, 0 keeps the anchor
        const char* label;
    } cases[] = {
        {5, 120, 60, false, 0, 0, "26"},  // atan 0.5 = 26.56°
        {6, 120, 60, false, 0, 0, "26"},
        {5, 60, 60, false, 0, 0, "45"},
        {5, 0, 0, false, 0, 0, "0"},      // no slope at all
        {6, 0, 40, false, 0, 0, "90"},    // a zero run reads a right angle
        {13, 120, 80, false, 0, 80, "0"},  // the anchor on the corner
        {13, 120, 80, false, 0, 0, "90"},
        {13, 120, 80, false, 0, 100, "-90"},
        {13, 120, 80, false, 60, 20, "45"},
        {13, 120, 60, true, 10, 50, "26"},  // mirrored: the frame's angle, wherever the anchor
    };
    for (const auto& c : cases) {
        CDrawObject shape = Mechanics(c.kind, c.w, c.h);
        shape.m_bFlipH = c.bMirrored;
        if (c.kind == 13)
            shape.m_ptAnchor = CPoint(kM + c.ax, kM + c.ay);
        EXPECT_EQ(Label(shape), QString::fromLatin1(c.label)) << c.kind << " " << c.w << "x" << c.h;
        const auto texts = m_recorder.Named(QStringLiteral("DrawString"));
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].fontFamily, QStringLiteral("Arial"));
        EXPECT_FLOAT_EQ(texts[0].fontSize, 12.0f);
        EXPECT_EQ(texts[0].alignment, int(Gdiplus::StringAlignmentNear));
        EXPECT_EQ(texts[0].lineAlignment, int(Gdiplus::StringAlignmentCenter));
        EXPECT_FLOAT_EQ(texts[0].layout.Width, 60);
        EXPECT_FLOAT_EQ(texts[0].layout.Y, kM + c.h - 20);
        const bool bLeft = c.kind == 5 || (c.kind == 13 && !c.bMirrored);
        EXPECT_FLOAT_EQ(texts[0].layout.X, bLeft ? kM + 50 : kM + c.w - 70);
    }
}

TEST_F(MechanicsTest, RopeLeavesBySideOfTheAnchor)
{
    const struct {
        int ax, ay;
        float px, py;
    } cases[] = {{-30, 40, 0, 40}, {150, 10, 120, 40}, {60, 200, 60, 0}, {-5, -50, 0, 40}, {60, -50, 60, 0}};
    for (const auto& c : cases) {
        CDrawObject weight = Mechanics(7);
        weight.m_ptAnchor = CPoint(kM + c.ax, kM + c.ay);
        Draw(weight);
        const auto starts = FigureStarts(weight.m_path);
        ASSERT_EQ(starts.size(), 2u);
        EXPECT_TRUE(Near(starts[1], kM + c.px, kM + c.py)) << c.ax << "," << c.ay;
        EXPECT_TRUE(HasPointNear(weight.m_path, kM + c.ax, kM + c.ay));
    }
    // A new weight hangs 30 to the left at mid-height.
    EXPECT_EQ(Mechanics(7).m_ptAnchor, CPoint(kM - 30, kM + 40));
}

TEST_F(MechanicsTest, SpringsLeaveTheirGap)
{
    CDrawObject lying = Mechanics(16, 120, 60);
    const auto curves = Named(lying, "DrawCurve");
    ASSERT_EQ(curves.size(), 1u);
    EXPECT_NEAR(curves[0].points.back().X, kM + 0.8f * 120, 1e-3);
    EXPECT_NEAR(curves[0].points.back().Y, kM + 30, 1e-3);
    const auto lines = m_recorder.Named(QStringLiteral("DrawLine"));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[1].points[0].X, kM + 5 * 120 / 6.0f - 2);
    EXPECT_FLOAT_EQ(lines[1].points[1].X, kM + 120);
    // The diagonal spring: two leads and 15 vertices, 6 to either side of the diagonal.
    CDrawObject diagonal = Mechanics(18, 100, 100);
    const auto zigzag = Named(diagonal, "DrawLines");
    ASSERT_EQ(zigzag.size(), 1u);
    const auto& v = zigzag[0].points;
    ASSERT_EQ(v.size(), 15u);
    EXPECT_TRUE(Near(v[0], kM + 85, kM + 15));
    EXPECT_TRUE(Near(v[14], kM + 15, kM + 85));
    for (size_t k = 1; k < 14; ++k) {
        const float off = ((v[k].X - kM) + (v[k].Y - kM) - 100) / std::sqrt(2.0f);
        EXPECT_NEAR(std::fabs(off), 6, 1e-3) << k;
    }
}

TEST_F(MechanicsTest, LoadArrowsAtTwentiethsOfTheWidth)
{
    for (int w : {120, 37, 1000}) {
        CDrawObject load = Mechanics(40, w, 50);
        const auto lines = Named(load, "DrawLine");
        ASSERT_EQ(lines.size(), 1u + 21u) << w;
        EXPECT_TRUE(Near(lines[1].points.front(), kM, kM + 50));  // zero length at (x, y + h)
        EXPECT_TRUE(Near(lines[1].points.back(), kM, kM + 50));
        EXPECT_NEAR(lines[2].points[0].X, kM + w / 20.0f, 1e-2);
        EXPECT_TRUE(Near(lines.back().points[0], kM + w, kM));
        EXPECT_EQ(lines[0].pen->GetEndCap(), Gdiplus::LineCapFlat);
        EXPECT_EQ(lines[1].pen->GetEndCap(), Gdiplus::LineCapArrowAnchor);
    }
    // The uniform load: arrows 8 apart while 8i < w; the wrench heads at both ends.
    CDrawObject uniform = Mechanics(39, 17, 30);
    EXPECT_EQ(Named(uniform, "DrawLine").size(), 1u + 3u);
    CDrawObject wrench = Mechanics(38);
    const auto steps = Named(wrench, "DrawLines");
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_EQ(steps[0].pen->GetStartCap(), Gdiplus::LineCapArrowAnchor);
    EXPECT_TRUE(Near(steps[0].points[0], kM, kM + 80));
}

TEST_F(MechanicsTest, EmptyOutlinesStillPaint)
{
    for (int32_t kind : {12, 18, 27}) {
        CDrawObject shape = Mechanics(kind, 120, 80, true);
        Paint(shape);
        EXPECT_EQ(shape.m_path.GetPointCount(), 0) << kind;
        size_t drawn = 0;
        for (const GraphicsCall& call : m_recorder.Calls())
            drawn += !call.points.empty();
        EXPECT_GE(drawn, 3u) << kind;
    }
    // Kinds beyond the library draw nothing at all.
    for (int32_t kind : {0, 23, 47, 51, 1000}) {
        CDrawObject shape = Mechanics(kind, 120, 80, true);
        shape.m_bSelected = TRUE;
        Paint(shape);
        for (const GraphicsCall& call : m_recorder.Calls())
            EXPECT_TRUE(call.points.empty()) << kind << " " << call.name.toStdString();
    }
}

TEST_F(MechanicsTest, FilledCircleAndTriangleFilledTwice)
{
    for (int32_t kind : {20, 21}) {
        CDrawObject shape = Mechanics(kind, 120, 80, true);
        Paint(shape);
        const auto fills = m_recorder.Named(QStringLiteral("FillPath"));
        ASSERT_EQ(fills.size(), 2u) << kind;
        EXPECT_EQ(fills[0].brushColor, 0x80123456u);  // the brush of the fill type
        EXPECT_EQ(fills[1].brushColor, gallery::kFillArgb);  // then the fill colour, opaque
        EXPECT_EQ(m_recorder.Named(QStringLiteral("DrawPath")).size(), 2u);
    }
}

TEST_F(MechanicsTest, SpinTurnsByTheMirrorFlag)
{
    const struct {
        int32_t kind;
        bool bMirrored;
        PointF first, through, last;
    } cases[] = {
        {45, false, {0, 40}, {60, 80}, {60, 0}},
        {45, true, {0, 40}, {60, 0}, {60, 80}},
        {46, false, {60, 0}, {0, 40}, {120, 40}},
        {46, true, {60, 0}, {120, 40}, {0, 40}},
    };
    for (const auto& c : cases) {
        CDrawObject spin = Mechanics(c.kind);
        spin.m_bFlipH = c.bMirrored;
        const auto arcs = Named(spin, "DrawArc");
        ASSERT_EQ(arcs.size(), 1u);
        const auto& p = arcs[0].points;
        EXPECT_TRUE(Near(p.front(), kM + c.first.X, kM + c.first.Y)) << c.kind << c.bMirrored;
        EXPECT_TRUE(Near(p.back(), kM + c.last.X, kM + c.last.Y)) << c.kind << c.bMirrored;
        bool bThrough = false;
        for (const PointF& q : p)
            bThrough |= Near(q, kM + c.through.X, kM + c.through.Y);
        EXPECT_TRUE(bThrough) << c.kind << c.bMirrored;
        ASSERT_NE(arcs[0].pen->GetCustomEndCap(), nullptr);
    }
}

TEST_F(MechanicsTest, LiquidsHandBackTheClipTheyFound)
{
    const Gdiplus::RectF page(5, 5, 300, 300);
    for (int32_t kind : {25, 26}) {
        for (bool bClipped : {true, false}) {
            if (bClipped)
                m_graphics.SetClip(page);
            else
                m_graphics.ResetClip();
            CDrawObject shape = Mechanics(kind, 120, 80, true);
            const auto calls = Draw(shape);
            bool bInside = false;
            for (const GraphicsCall& call : calls)
                if (call.name == QStringLiteral("DrawLine") || call.name == QStringLiteral("FillRectangle"))
                    bInside |= !call.clipBounds.isNull() && call.clipBounds.width() <= 121;
            EXPECT_TRUE(bInside) << kind;
            Gdiplus::RectF after;
            m_graphics.GetClipBounds(&after);
            if (bClipped) {
                EXPECT_FLOAT_EQ(after.X, 5) << kind;
                EXPECT_FLOAT_EQ(after.Width, 300) << kind;
            } else {
                EXPECT_GT(after.Width, 1e6) << kind;  // unclipped again
            }
        }
    }
    m_graphics.ResetClip();
    // The U tube's liquid lines are dashed 4 on 4 and staggered by 6 from one line to the next.
    CDrawObject tube = Mechanics(25, 120, 80, true);
    std::vector<GraphicsCall> liquid;
    for (const GraphicsCall& call : Named(tube, "DrawLine"))
        if (call.dashStyle == int(Gdiplus::DashStyleCustom))
            liquid.push_back(call);
    // Down to the tube's bottom at y + 9h/8, 6 apart.
    ASSERT_GE(liquid.size(), size_t(90 / 6));
    for (size_t k = 0; k < liquid.size(); ++k)
        EXPECT_FLOAT_EQ(liquid[k].points[0].Y, kM + 6.0f * k);
    EXPECT_GE(liquid.back().points[0].Y, kM + 90 - 6);
    EXPECT_FLOAT_EQ(liquid[0].points[0].X, kM + 3);
    EXPECT_FLOAT_EQ(liquid[1].points[0].X, kM - 3);
    EXPECT_FLOAT_EQ(liquid[1].points[0].Y, kM + 6);
}

TEST_F(MechanicsTest, FarFramesAndAnchorsStayFinite)
{
    const CRect frames[] = {{0, 0, 0, 0}, {100, 100, 0, 0}, {0, 0, 100000, 10}, {0, 0, 10, 100000},
                            {-2000000000, -2000000000, 2000000000, 2000000000}};
    gallery::ExpectFarValuesFinite(
        0, 47, frames, [](int32_t kind) { return Mechanics(kind); }, [this](CDrawObject& s) { return Draw(s); }, 400);
    // No label reads anything but whole degrees.
    for (int32_t kind : {5, 6, 13})
        for (const CRect& f : frames)
            for (const CPoint& a : {CPoint(2000000000, -2000000000), CPoint(f.left, f.bottom), CPoint(f.left, f.top)}) {
                CDrawObject shape = Mechanics(kind);
                shape.m_rcShape = shape.m_rcBounds = f;
                shape.m_ptAnchor = a;
                bool bWhole = false;
                const int degrees = Label(shape).toInt(&bWhole);
                EXPECT_TRUE(bWhole && degrees >= -90 && degrees <= 90) << kind;
            }
}

TEST(MechanicsGalleryTest, EveryKindDrawsItsFigure)
{
    FakePageView view;
    constexpr Gdiplus::ARGB kInk = gallery::kAnyInk;
    constexpr Gdiplus::ARGB kPaper = gallery::kPaper;
    constexpr Gdiplus::ARGB kFill = gallery::kFillArgb;
    // Points of the shape's own rectangle, hand-worked from the figures at 120 x 80 ...
    const std::vector<gallery::KindProbes> wide = {
        {1, {{0, 0, kInk}, {60, 40, kInk}, {60, 2, kPaper}}},
        {2, {{119, 40, kInk}, {0, 79, kPaper}}},
        {10, {{60, -6, kInk}, {90, 80, kFill}, {60, 40, kPaper}}},
        {11, {{60, 40, kPaper}, {60, 44, kInk}}},
        {20, {{60, 40, kFill}}},
        {21, {{60, 60, kFill}, {5, 5, kPaper}}},
        {25, {{3, 70, kInk}, {100, 10, kFill}}},
        {26, {{5, 40, kFill}, {5, 10, 0xFF804000}, {40, 40, kPaper}}},
        {27, {{60, 60, kFill}, {60, 10, kPaper}}},
        {32, {{60, 40, 0xFFFFFFFF}}},
        {41, {{40, 40, kFill}, {110, 40, 0xFFFFFFFF}}},
        {43, {{60, 30, 0xFFFFFFFF}}},
    };
    // ... and at 80 x 120.
    const std::vector<gallery::KindProbes> tall = {
        {17, {{40, 0, kInk}, {40, 119, kInk}}},
        {20, {{40, 60, kFill}}},
        {27, {{40, 100, kFill}, {40, 20, kPaper}}},
        {43, {{40, 10, 0xFFFFFFFF}, {40, 80, kFill}}},
        {44, {{40, 80, kFill}}},
    };
    const int32_t filled[] = {20, 21, 25, 26, 27, 41, 42, 43, 44};
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    for (int32_t kind = 1; kind <= 46; ++kind)
        for (bool bWide : {true, false}) {
            const bool bFilled = std::find(std::begin(filled), std::end(filled), kind) != std::end(filled);
            CDrawObject shape = Mechanics(kind, bWide ? 120 : 80, bWide ? 80 : 120, bFilled);
            cells.push_back(gallery::PaintCell(shape, kCellSize, kCellSize));
            EXPECT_EQ(gallery::CountInk(*cells.back()).any > 0, kind != 23) << kind;
            gallery::ExpectProbes(*cells.back(), kM, kind, bWide ? wide : tall);
        }
    gallery::WriteSheet(cells, 8, "mechanics");
}

} // namespace
