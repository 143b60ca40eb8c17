// The 3D Structure library: shaded balls (clip, darkest fill, shade ellipse and its stops,
// soft and deep), bonds (tube passes, double bonds, no bond below width 1, huge widths held),
// Kekulé phases, the lattice and molecules' worked positions, fixed-size models, the caller's
// clip kept, far-off values, and a gallery of all 25 kinds at 300 x 300 and 400 x 200.
// Set ZELTO_GALLERY_PNG to see the gallery.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/ShapeGallery.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

using Gdiplus::ARGB;
using Gdiplus::GraphicsCall;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr ARGB kGrey200 = 0xFFC8C8C8;

// A 3D Structure shape of the kind exactly over (left, top, left + w, top + h).
CDrawObject Structure(int32_t kind, int w, int h, int left = 0, int top = 0)
{
    CDrawObject shape(8, 124, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, gallery::kFill, left, top, left + w, top + h);
    shape.m_rcBounds = shape.m_rcShape = CRect(left, top, left + w, top + h);
    return shape;
}

RectF Bounds(const GraphicsCall& c)
{
    float l = c.points.front().X, r = l, t = c.points.front().Y, b = t;
    for (const PointF& p : c.points) {
        l = std::min(l, p.X), r = std::max(r, p.X);
        t = std::min(t, p.Y), b = std::max(b, p.Y);
    }
    return RectF(l, t, r - l, b - t);
}

int Grey(ARGB c)
{
    return int(c & 0xFF);
}

bool IsDrawing(const GraphicsCall& c)
{
    return c.name.startsWith(QLatin1String("Fill")) || c.name.startsWith(QLatin1String("Draw"));
}

class StructureTest : public ::testing::Test {
protected:
    std::vector<GraphicsCall> Paint(CDrawObject& shape)
    {
        m_recorder.Clear();
        shape.Draw3DStructure(&m_graphics);
        return m_recorder.Calls();
    }
    std::vector<GraphicsCall> Drawn(const std::vector<GraphicsCall>& calls, const char* name)
    {
        std::vector<GraphicsCall> out;
        for (const GraphicsCall& c : calls)
            if (c.name == QLatin1String(name))
                out.push_back(c);
        return out;
    }
    std::vector<GraphicsCall> Ball(ARGB color, bool bDeep)
    {
        m_recorder.Clear();
        CDrawObject shape = Structure(25, 100, 100);
        if (bDeep)
            shape.Draw3DStructureSphereDeep(&m_graphics, color, 10, 20, 40, 40);
        else
            shape.Draw3DStructureSphere(&m_graphics, color, 10, 20, 40, 40);
        return m_recorder.Calls();
    }
    std::vector<GraphicsCall> Bond(int32_t n, BOOL bDouble)
    {
        m_recorder.Clear();
        CDrawObject shape = Structure(25, 100, 100);
        shape.Draw3DStructureBond(&m_graphics, 0xFF646464, n, bDouble, 10, 10, 110, 10);
        return Drawn(m_recorder.Calls(), "DrawLine");
    }

    FakePageView m_view;
    Gdiplus::GraphicsRecorder m_recorder;
    Gdiplus::Graphics m_graphics{&m_recorder, 2000, 2000};
};

TEST_F(StructureTest, BallIsClippedFilledDarkestShadedAndOutlined)
{
    const auto calls = Ball(kGrey200, true);
    std::vector<GraphicsCall> drawing;
    for (const GraphicsCall& c : calls)
        if (IsDrawing(c))
            drawing.push_back(c);
    ASSERT_EQ(drawing.size(), 3u);
    // The darkest fill and the shade are clipped to the ball.
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(drawing[i].clipBounds, QRectF(10, 20, 40, 40)) << i;
    }
    EXPECT_EQ(drawing[0].name, QLatin1String("FillPath"));
    EXPECT_EQ(drawing[0].brushColor, 0xFF000000u);
    const RectF ball = Bounds(drawing[0]);
    EXPECT_EQ(ball.X, 10.0f);
    EXPECT_EQ(ball.Y, 20.0f);
    EXPECT_EQ(ball.Width, 40.0f);
    EXPECT_EQ(ball.Height, 40.0f);
    const RectF shade = Bounds(drawing[1]);
    EXPECT_EQ(shade.X, -10.0f);
    EXPECT_EQ(shade.Y, 0.0f);
    EXPECT_EQ(shade.Width, 60.0f);
    EXPECT_EQ(shade.Height, 60.0f);
    EXPECT_EQ(drawing[2].name, QLatin1String("DrawPath"));
    EXPECT_EQ(drawing[2].penColor, kGrey200);
    EXPECT_EQ(drawing[2].penWidth, 1.0f);
    EXPECT_TRUE(drawing[2].clipBounds.isNull());

    // The shades from the boundary to the centre: deep steps of 50, soft of 30.
    const struct {
        bool bDeep;
        int greys[5];
    } shades[] = {{true, {0, 50, 100, 150, 200}}, {false, {80, 110, 140, 170, 200}}};
    for (const auto& s : shades) {
        const auto ballCalls = Ball(kGrey200, s.bDeep);
        const GraphicsCall* fill = nullptr;
        for (const GraphicsCall& c : ballCalls)
            if (c.name == QLatin1String("FillPath") && dynamic_cast<const Gdiplus::PathGradientBrush*>(c.brush.get()))
                fill = &c;
        ASSERT_NE(fill, nullptr);
        const auto* gradient = static_cast<const Gdiplus::PathGradientBrush*>(fill->brush.get());
        ASSERT_EQ(gradient->GetInterpolationColorCount(), 5);
        Gdiplus::Color colors[5];
        float positions[5];
        gradient->GetInterpolationColors(colors, positions, 5);
        const float stops[] = {0.0f, 0.357f, 0.7124f, 0.8816f, 1.0f};
        for (int i = 0; i < 5; ++i) {
            EXPECT_NEAR(Grey(colors[i].GetValue()), s.greys[i], 1) << s.bDeep << " stop " << i;
            EXPECT_EQ(positions[i], stops[i]) << i;
        }
    }

    // Painted: the highlight in the colour up and to the left, the darkest shade low right.
    Gdiplus::Bitmap cell(80, 80);
    Gdiplus::Graphics g(&cell);
    g.Clear(Gdiplus::Color(gallery::kPaper));
    CDrawObject shape = Structure(25, 100, 100);
    shape.Draw3DStructureSphereDeep(&g, kGrey200, 10, 20, 40, 40);
    int brightest = 0, bx = 0, by = 0;
    for (int y = 20; y < 60; ++y)
        for (int x = 10; x < 50; ++x)
            if (Grey(PixelAt(cell, x, y)) > brightest && PixelAt(cell, x, y) != gallery::kPaper)
                brightest = Grey(PixelAt(cell, x, y)), bx = x, by = y;
    EXPECT_GE(brightest, 195);
    EXPECT_LT(bx, 30);
    EXPECT_LT(by, 40);
    EXPECT_EQ(PixelAt(cell, 43, 53), 0xFF000000u);
    EXPECT_LT(Grey(PixelAt(cell, 30, 40)), Grey(PixelAt(cell, 22, 32)));
    EXPECT_GT(Grey(PixelAt(cell, 30, 40)), Grey(PixelAt(cell, 40, 50)));
}

TEST_F(StructureTest, DarkColoursAreHeldAtBlack)
{
    // A base lightness of 120 less 200 is held at black, not wrapped round to a light shade.
    const auto calls = Ball(gallery::kFillArgb, true);
    ASSERT_FALSE(calls.empty());
    for (const GraphicsCall& c : calls)
        if (c.name == QLatin1String("FillPath") && c.brushType == Gdiplus::BrushTypeSolidColor) {
            EXPECT_EQ(c.brushColor, 0xFF000000u);
        }
}

TEST_F(StructureTest, Bonds)
{
    // Width 3: strokes 3, 2, 1, each 10 lighter than the one before; round caps.
    const auto tube = Bond(3, FALSE);
    ASSERT_EQ(tube.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(tube[size_t(i)].penWidth, float(3 - i));
        EXPECT_NEAR(Grey(tube[size_t(i)].penColor), 100 + 10 * (i + 1), 1) << i;
        EXPECT_EQ(tube[size_t(i)].pen->GetStartCap(), Gdiplus::LineCapRound);
        EXPECT_EQ(tube[size_t(i)].pen->GetEndCap(), Gdiplus::LineCapRound);
    }
    // Width 1, double: one stroke of a pen 3 wide with two bands.
    const auto twin = Bond(1, TRUE);
    ASSERT_EQ(twin.size(), 1u);
    EXPECT_EQ(twin[0].penWidth, 3.0f);
    EXPECT_EQ(twin[0].pen->CompoundBands(), (std::vector<float>{0.0f, 0.3f, 0.7f, 1.0f}));
    EXPECT_EQ(twin[0].pen->GetStartCap(), Gdiplus::LineCapFlat);
    // Width 2, double: two strokes of the pen 4 wide.
    const auto wideTwin = Bond(2, TRUE);
    ASSERT_EQ(wideTwin.size(), 2u);
    EXPECT_EQ(wideTwin[1].penWidth, 4.0f);
    EXPECT_EQ(wideTwin[1].pen->CompoundBands().size(), 4u);
    // Below 1, nothing.
    for (int32_t n : {0, -1, -1000})
        EXPECT_TRUE(Bond(n, FALSE).empty()) << n;
    // A huge width is held to a tube of 64 strokes.
    EXPECT_EQ(Bond(1000000, FALSE).size(), 64u);
}

TEST_F(StructureTest, StoredLineWidthsGiveBoundedBonds)
{
    const struct {
        float width;
        size_t strokesPerBond;
    } cases[] = {{0.5f, 0},
                 {1.0f, 1},
                 {3.9f, 3},
                 {1e9f, 64},
                 {std::numeric_limits<float>::quiet_NaN(), 0},
                 {std::numeric_limits<float>::infinity(), 0},
                 {-5.0f, 0}};
    for (const auto& c : cases) {
        // The pointed ring: six bonds in the shape's line colour, then six balls.
        CDrawObject ring = Structure(13, 300, 300);
        ring.m_fLineWidth = c.width;
        ring.m_clrLine = RGB(0, 0, 255);
        size_t strokes = 0;
        for (const GraphicsCall& call : Drawn(Paint(ring), "DrawLine"))
            strokes += call.pen != nullptr;
        EXPECT_EQ(strokes, 6 * c.strokesPerBond) << c.width;
        EXPECT_EQ(Drawn(Paint(ring), "DrawPath").size(), 6u) << c.width;
    }
}

TEST_F(StructureTest, KekulePhasesAreComplementary)
{
    // The rings' corners at 300 x 300: bond k runs from corner k to corner k + 1.
    const PointF pointed[] = {{150, 0}, {300, 75}, {300, 225}, {150, 300}, {0, 225}, {0, 75}};
    const PointF flat[] = {{60, 0}, {240, 0}, {300, 150}, {240, 300}, {60, 300}, {0, 150}};
    const auto doubles = [&](int32_t kind, const PointF* corners) {
        CDrawObject ring = Structure(kind, 300, 300);
        std::set<int> out;
        size_t bonds = 0;
        for (const GraphicsCall& c : Drawn(Paint(ring), "DrawLine")) {
            ++bonds;
            if (c.pen->CompoundBands().empty())
                continue;
            for (int k = 0; k < 6; ++k)
                if (std::abs(c.points[0].X - corners[k].X) < 1 && std::abs(c.points[0].Y - corners[k].Y) < 1)
                    out.insert(k);
        }
        EXPECT_EQ(bonds, 6u) << kind;
        return out;
    };
    EXPECT_EQ(doubles(9, pointed), (std::set<int>{0, 2, 4}));
    EXPECT_EQ(doubles(11, pointed), (std::set<int>{1, 3, 5}));
    EXPECT_EQ(doubles(10, flat), (std::set<int>{1, 3, 5}));
    EXPECT_EQ(doubles(12, flat), (std::set<int>{0, 2, 4}));
}

TEST_F(StructureTest, WorkedPositions)
{
    // Sodium chloride at 1000 x 1000: the first line is dashed, the top face's back edge solid.
    CDrawObject salt = Structure(1, 1000, 1000);
    const auto lines = Drawn(Paint(salt), "DrawLine");
    ASSERT_EQ(lines.size(), 26u);
    EXPECT_EQ(lines[0].dashStyle, Gdiplus::DashStyleCustom);
    EXPECT_EQ(lines[0].penColor, 0xFF78AEE8u);
    EXPECT_EQ(lines[0].points[0].X, 333.0f);
    EXPECT_EQ(lines[0].points[0].Y, 1000.0f);
    EXPECT_EQ(lines[0].points[1].X, 666.0f);
    EXPECT_EQ(lines[0].points[1].Y, 750.0f);
    size_t dashed = 0;
    bool bBackEdge = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        dashed += lines[i].dashStyle == Gdiplus::DashStyleCustom;
        if (lines[i].points[0] == PointF(333, 0) && lines[i].points[1] == PointF(1000, 0)) {
            EXPECT_EQ(lines[i].dashStyle, Gdiplus::DashStyleSolid);
            EXPECT_GE(i, 11u);
            bBackEdge = true;
        }
    }
    EXPECT_EQ(dashed, 11u);
    EXPECT_TRUE(bBackEdge);
    // 27 balls of diameter 50: 14 pink, 13 grey.
    size_t pink = 0, grey = 0;
    for (const GraphicsCall& c : Drawn(Paint(salt), "DrawPath")) {
        EXPECT_NEAR(Bounds(c).Width, 50.0f, 0.01f);
        pink += c.penColor == 0xFFFFDFDF;
        grey += c.penColor == kGrey200;
    }
    EXPECT_EQ(pink, 14u);
    EXPECT_EQ(grey, 13u);

    // Methane at 1000 x 1000: the carbon ball and the bond to the top hydrogen.
    CDrawObject methane = Structure(16, 1000, 1000);
    const auto calls = Paint(methane);
    const auto balls = Drawn(calls, "DrawPath");
    ASSERT_EQ(balls.size(), 5u);
    const RectF carbon = Bounds(balls[0]);
    EXPECT_NEAR(carbon.X, 300, 0.01);
    EXPECT_NEAR(carbon.Y, 300, 0.01);
    EXPECT_NEAR(carbon.Width, 400, 0.01);
    const auto bonds = Drawn(calls, "DrawLine");
    ASSERT_EQ(bonds.size(), 40u);  // four bonds of ten passes
    EXPECT_EQ(bonds[0].points[0].X, 500.0f);
    EXPECT_NEAR(bonds[0].points[0].Y, 299.0f, 1.0f);
    EXPECT_EQ(bonds[0].points[1].X, 500.0f);
    EXPECT_EQ(bonds[0].points[1].Y, 150.0f);
    EXPECT_EQ(bonds[0].penColor & 0xFF000000u, 0xFF000000u);

    // Ethylene at 1200 x 600: the double bond's two lines at 295 and 305, carbons 240 across.
    CDrawObject ethylene = Structure(18, 1200, 600);
    const auto eCalls = Paint(ethylene);
    const auto eBonds = Drawn(eCalls, "DrawLine");
    ASSERT_EQ(eBonds.size(), 6u * 8u);
    std::set<float> rows;
    for (size_t i = 0; i < 16; ++i) {
        EXPECT_EQ(eBonds[i].points[0].Y, eBonds[i].points[1].Y);
        rows.insert(eBonds[i].points[0].Y);
    }
    EXPECT_EQ(rows, (std::set<float>{295.0f, 305.0f}));
    const auto eBalls = Drawn(eCalls, "DrawPath");
    ASSERT_EQ(eBalls.size(), 6u);
    EXPECT_NEAR(Bounds(eBalls[0]).Width, 240.0f, 0.01f);
    EXPECT_NEAR(Bounds(eBalls[1]).Width, 240.0f, 0.01f);
    // The hydrogens on the corners.
    EXPECT_NEAR(Bounds(eBalls[2]).X + Bounds(eBalls[2]).Width / 2, 0.0f, 0.01f);
    EXPECT_NEAR(Bounds(eBalls[4]).Y + Bounds(eBalls[4]).Height / 2, 600.0f, 0.01f);

    // The atom on 200 x 100: a circle 200 across from the top-left corner.
    CDrawObject atom = Structure(25, 200, 100, 30, 40);
    const auto outline = Drawn(Paint(atom), "DrawPath");
    ASSERT_EQ(outline.size(), 1u);
    const RectF a = Bounds(outline[0]);
    EXPECT_NEAR(a.X, 30, 0.01);
    EXPECT_NEAR(a.Y, 40, 0.01);
    EXPECT_NEAR(a.Width, 200, 0.01);
    EXPECT_NEAR(a.Height, 200, 0.01);
}

TEST_F(StructureTest, FixedSizeModels)
{
    // Kinds 2, 3 and 4 keep their size: the same balls whatever the rectangle; 2 and 4 hang
    // from the centre and the top, so they keep their width too.
    const auto extent = [&](CDrawObject shape, std::set<float>& sizes) {
        float l = 1e9f, r = -1e9f;
        for (const GraphicsCall& c : Drawn(Paint(shape), "DrawPath")) {
            const RectF b = Bounds(c);
            sizes.insert(std::round(b.Width * 100) / 100);
            l = std::min(l, b.X), r = std::max(r, b.X + b.Width);
        }
        return r - l;
    };
    for (int32_t kind : {2, 3, 4}) {
        std::set<float> small, large;
        const float w1 = extent(Structure(kind, 300, 300), small);
        const float w2 = extent(Structure(kind, 900, 700, 50, 20), large);
        EXPECT_FALSE(small.empty()) << kind;
        EXPECT_EQ(small, large) << kind;
        if (kind != 3) {
            EXPECT_NEAR(w1, w2, 0.01f) << kind;
        }
    }
}

TEST_F(StructureTest, KindsWithoutAModelPaintNothing)
{
    for (int32_t kind : {6, 26, 27, 0, 28, -1}) {
        CDrawObject shape = Structure(kind, 300, 300);
        for (const GraphicsCall& c : Paint(shape))
            EXPECT_FALSE(IsDrawing(c)) << kind << " " << c.name.toStdString();
        // The rectangle is still the outline.
        Gdiplus::GraphicsPath path;
        shape.Build3DStructurePath(&path, 0, 0, 300, 300);
        EXPECT_EQ(path.GetPointCount(), 4) << kind;
    }
}

TEST_F(StructureTest, TheCallersClipHolds)
{
    const Gdiplus::Rect crop(0, 0, 150, 320);
    for (int32_t kind = 1; kind <= 27; ++kind) {
        CDrawObject shape = Structure(kind, 300, 300, 10, 10);
        gallery::ExpectClipHolds(shape, crop, 420, 420, "kind " + std::to_string(kind));
    }
}

TEST_F(StructureTest, FarValuesStayFiniteAndBounded)
{
    const CRect frames[] = {{0, 0, 0, 0}, {0, 0, 100000, 10}, {0, 0, 10, 100000}, {-2000000000, -2000000000, 2000000000, 2000000000}};
    gallery::ExpectFarValuesFinite(
        1, 27, frames, [](int32_t kind) { return Structure(kind, 300, 300); },
        [this](CDrawObject& shape) {
            shape.m_fLineWidth = 1e30f;
            return Paint(shape);
        },
        20000);
}

TEST(StructureGalleryTest, EveryKindAtTwoSizes)
{
    FakePageView view;
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    constexpr int kM = 60;  // the models overhang their rectangle
    // Probes in the square: the atom's darkest part held at black and paper below it; clear
    // paper between the salt crystal's lattice lines.
    const struct {
        int32_t kind;
        int x, y;
        ARGB color;
    } probes[] = {{25, 250, 250, 0xFF000000}, {25, 150, 310, gallery::kPaper}, {1, 150, 56, gallery::kPaper}};
    for (int32_t kind = 1; kind <= 25; ++kind)
        for (bool bSquare : {true, false}) {
            const int w = bSquare ? 300 : 400, h = bSquare ? 300 : 200;
            CDrawObject shape = Structure(kind, w, h, kM, kM);
            cells.push_back(gallery::PaintCell(shape, w + 2 * kM, std::max(w, h) + 2 * kM + 200));
            EXPECT_EQ(gallery::CountInk(*cells.back()).any > 0, kind != 6) << kind;
            for (const auto& p : probes)
                if (bSquare && p.kind == kind) {
                    EXPECT_EQ(PixelAt(*cells.back(), kM + p.x, kM + p.y), p.color) << kind << " at " << p.x << ","
                                                                                     << p.y;
                }
        }
    // The atom's highlight, up and to the left of its centre, is the fill colour itself.
    const Gdiplus::Bitmap& atom = *cells[2 * 24];
    int best = -1, bx = 0, by = 0;
    for (int y = kM; y < kM + 300; ++y)
        for (int x = kM; x < kM + 300; ++x) {
            const ARGB c = PixelAt(atom, x, y);
            const int sum = int(((c >> 16) & 0xFF) + ((c >> 8) & 0xFF) + (c & 0xFF));
            if (c != gallery::kPaper && sum > best)
                best = sum, bx = x - kM, by = y - kM;
        }
    EXPECT_NEAR(best, 40 + 120 + 200, 6);
    EXPECT_LT(bx, 150);
    EXPECT_LT(by, 150);
    gallery::WriteSheet(cells, 6, "structures");
}

} // namespace
