// The building facades: floor and bay counts from the stored ratios, the figures each kind
// builds with its defaults, the fill painters' solid windows and refills, a gallery of every
// kind at 400 x 600 and 120 x 80, and hostile ratios and frames. Set ZELTO_GALLERY_PNG to a
// file name to get the gallery as a picture.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/SolidBrush.h"
#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/ShapeGallery.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr float kW = 400.0f, kH = 600.0f;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A building of the kind with its defaults, stroked only unless `bFilled`.
CDrawObject Building(int32_t kind, bool bFilled = false)
{
    CDrawObject shape = gallery::CatalogShape(9, kind, int(kW), int(kH));
    shape.m_bFilled = bFilled ? TRUE : FALSE;
    return shape;
}

struct Figure {
    std::vector<PointF> points;
    bool bClosed = false;
    float left = 0, top = 0, right = 0, bottom = 0;
    float Width() const { return right - left; }
    float Height() const { return bottom - top; }
};

std::vector<Figure> Figures(const GraphicsPath& path)
{
    std::vector<Figure> out;
    const auto& types = path.Types();
    const auto& points = path.Points();
    for (size_t i = 0; i < types.size(); ++i) {
        if ((types[i] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart || out.empty())
            out.emplace_back();
        Figure& f = out.back();
        f.points.push_back(points[i]);
        f.bClosed = (types[i] & Gdiplus::PathPointTypeCloseSubpath) != 0;
    }
    for (Figure& f : out) {
        f.left = f.right = f.points[0].X;
        f.top = f.bottom = f.points[0].Y;
        for (const PointF& p : f.points) {
            f.left = std::min(f.left, p.X);
            f.right = std::max(f.right, p.X);
            f.top = std::min(f.top, p.Y);
            f.bottom = std::max(f.bottom, p.Y);
        }
    }
    return out;
}

std::vector<Figure> Build(CDrawObject& shape, float w = kW, float h = kH)
{
    GraphicsPath path;
    shape.BuildBuildingPath(&path, 0, 0, w, h);
    return Figures(path);
}

bool Near(float a, float b, float tol = 0.01f)
{
    return std::fabs(a - b) <= tol;
}

int Count(const std::vector<Figure>& figures, const std::function<bool(const Figure&)>& pred)
{
    int n = 0;
    for (const Figure& f : figures)
        n += pred(f);
    return n;
}

// A closed four-corner figure with upright sides (a rectangle or a sloping parallelogram).
bool IsQuad(const Figure& f)
{
    return f.bClosed && f.points.size() == 4;
}
bool IsRect(const Figure& f)
{
    return IsQuad(f) && Near(f.points[0].Y, f.points[1].Y) != Near(f.points[0].X, f.points[1].X) &&
           (Near(f.points[0].Y, f.points[1].Y) || Near(f.points[0].X, f.points[1].X)) &&
           (Near(f.points[1].Y, f.points[2].Y) || Near(f.points[1].X, f.points[2].X)) &&
           (Near(f.points[2].Y, f.points[3].Y) || Near(f.points[2].X, f.points[3].X));
}
// An out-and-back line: open, and back where it started.
bool IsRetraced(const Figure& f)
{
    return !f.bClosed && f.points.size() >= 3 && Near(f.points.front().X, f.points.back().X) &&
           Near(f.points.front().Y, f.points.back().Y);
}
bool IsLevelLine(const Figure& f)
{
    return IsRetraced(f) && Near(f.top, f.bottom);
}
bool IsUprightLine(const Figure& f)
{
    return IsRetraced(f) && Near(f.left, f.right);
}

TEST(BuildingFacadesTest, CountsComeFromTheStoredRatioInDouble)
{
    const struct {
        float ratio;
        int32_t count;
    } cases[] = {
        {0.1f, 9}, {0.05f, 19}, {0.025f, 39}, {0.2f, 4}, {0.18f, 5}, {0.15f, 6}, {0.06f, 16}, {0.25f, 4},
        {1.0f, 1}, {2.0f, 0}, {-1.0f, -1}, {0.005f, 200}, {0.001f, 200}, {1e-30f, 200}, {-1e-30f, -200}, {1e-45f, 200},
        // Not a number or infinite: kind 7's defaults (A1 0.1, A2 0.025).
        {kNaN, 39}, {kInf, 39}, {-kInf, 39},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Building(7);
        shape.m_fAdjust2 = c.ratio;
        EXPECT_EQ(shape.BuildingFloorCount(), c.count) << c.ratio;
        shape.m_fAdjust1 = c.ratio;
        EXPECT_EQ(shape.BuildingBayCount(), std::isfinite(c.ratio) ? c.count : 9) << c.ratio;
    }
}

TEST(BuildingFacadesTest, ZeroRatiosAreStoredAsOneHundredth)
{
    CDrawObject shape = Building(2);
    shape.m_fAdjust1 = 0.0f;
    shape.m_fAdjust2 = -0.0f;
    const auto figures = Build(shape);
    EXPECT_EQ(shape.m_fAdjust1, 0.01f);
    EXPECT_EQ(shape.m_fAdjust2, 0.01f);
    // 100 floor lines across the front face from x + 0.3w; 100 bay lines plus the face edge.
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsLevelLine(f) && Near(f.left, 120) && Near(f.right, 400); }),
              100);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsUprightLine(f) && f.left >= 119.99f; }), 101);
    // Kinds 15 and 16 read neither ratio.
    CDrawObject clock = Building(15);
    clock.m_fAdjust1 = clock.m_fAdjust2 = 0.0f;
    Build(clock);
    EXPECT_EQ(clock.m_fAdjust2, 0.0f);
}

TEST(BuildingFacadesTest, SideFaceTowersWithTheirDefaults)
{
    // Kind 1 (B 6, F 39, u = 0.92h / 117): 32 sloping side bands, a row of 5 windows 0.4w/18
    // wide, 4 front strips 0.2w/6 wide and 0.86h − 1.2w/6 high.
    CDrawObject k1 = Building(1);
    auto figures = Build(k1);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsQuad(f) && Near(f.left, 8) && Near(f.right, 152); }), 32);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsRect(f) && Near(f.Width(), 400 * 0.4f / 18); }), 5);
    EXPECT_EQ(Count(figures,
                    [](const Figure& f) {
                        return IsRect(f) && Near(f.Width(), 400 * 0.2f / 6) && Near(f.top, 84) &&
                               Near(f.Height(), 516 - 80, 0.05f);
                    }),
              4);
    // The first window sits 6u below band 0, the row climbing 0.02h/B per window.
    {
        const float u = 0.92f * 600 / 117;
        EXPECT_EQ(Count(figures,
                        [u](const Figure& f) {
                            return IsRect(f) && Near(f.left, 12 + 400 * 0.4f / 6) && Near(f.top, 96 + 6 * u - 2, 0.02f);
                        }),
                  1);
    }

    // Kind 2 (B 4, F 19): 4 side strips, 19 floor lines from the top edge down, the face edge
    // and 4 bay lines at 0.7w/4 pitch from it.
    CDrawObject k2 = Building(2);
    figures = Build(k2);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsRect(f) && Near(f.Width(), 10) && Near(f.Height(), 480); }),
              4);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsLevelLine(f) && Near(f.left, 120); }), 19);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsLevelLine(f) && Near(f.top, 48); }), 1);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsLevelLine(f) && f.top > 599; }), 0);
    for (float x : {120.0f, 190.0f, 260.0f, 330.0f})
        EXPECT_GE(Count(figures,
                        [x](const Figure& f) {
                            return IsUprightLine(f) && Near(f.left, x) && Near(f.top, 48) && Near(f.bottom, 600);
                        }),
                  1)
            << x;
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsUprightLine(f); }), 5);

    // Kind 4 (B 4, F 39): 35 side bands to 0.18w; 2 head bands and 33 rows of one window
    // pair from 0.415w to 0.785w.
    CDrawObject k4 = Building(4);
    figures = Build(k4);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsQuad(f) && Near(f.left, 8) && Near(f.right, 72); }), 35);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsRect(f) && Near(f.left, 88) && Near(f.Width(), 304); }), 2);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsRect(f) && Near(f.left, 166) && Near(f.right, 240); }), 33);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsRect(f) && Near(f.left, 240) && Near(f.right, 314); }), 33);
}

TEST(BuildingFacadesTest, PerspectiveBlocksWithTheirDefaults)
{
    // Kind 3 (B 4, F 9): 6 floor lines per face at 0.78h/9, 5 bay lines on the right face,
    // the last at x + 0.96w − 3; the canopy's five parts when not filled.
    CDrawObject k3 = Building(3);
    auto figures = Build(k3);
    const float p = 0.78f * 600 / 9;
    const auto leftFloor = [](const Figure& f) { return IsRetraced(f) && Near(f.left, 19) && Near(f.right, 224); };
    EXPECT_EQ(Count(figures, [&](const Figure& f) { return leftFloor(f) && f.top > 150; }), 6);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsRetraced(f) && Near(f.left, 256) && Near(f.right, 381); }),
              6);
    EXPECT_EQ(Count(figures,
                    [](const Figure& f) {
                        return IsUprightLine(f) && f.left >= 255.99f && f.left <= 381.01f && f.bottom < 600 - 16;
                    }),
              5);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsUprightLine(f) && Near(f.left, 381) && f.top > 108; }), 1);
    // The lowest right-face floor line, 6p below the inner frame's top.
    EXPECT_EQ(Count(figures,
                    [p](const Figure& f) {
                        return IsRetraced(f) && Near(f.left, 256) && Near(f.top, 0.18f * 600 + 16 + 6 * p, 0.02f);
                    }),
              1);
    const int closedWhenStroked = Count(figures, [](const Figure& f) { return f.bClosed; });
    CDrawObject filled = Building(3, true);
    EXPECT_EQ(Count(Build(filled), [](const Figure& f) { return f.bClosed; }), closedWhenStroked - 5);

    // Kinds 5 and 6 (B 9, F 39): 37 floor lines per face; 10 bay lines on the right face,
    // and kind 6 10 more on the left.
    for (int32_t kind : {5, 6}) {
        CDrawObject shape = Building(kind);
        figures = Build(shape);
        EXPECT_EQ(Count(figures, [](const Figure& f) { return IsRetraced(f) && Near(f.left, 216) && Near(f.right, 381); }),
                  37)
            << kind;
        EXPECT_EQ(Count(figures,
                        [](const Figure& f) {
                            return IsUprightLine(f) && f.left > 215.99f && f.left < 383 && f.bottom < 590;
                        }),
                  10)
            << kind;
        EXPECT_EQ(Count(figures, [](const Figure& f) {
                            return IsUprightLine(f) && f.left > 15.99f && f.left < 184 && f.top > 137 &&
                                   f.bottom > 572.5f && f.bottom < 590;
                        }),
                  kind == 6 ? 10 : 0)
            << kind;
    }
}

TEST(BuildingFacadesTest, WideBaysLeaveTheBayLinesOut)
{
    // A1 above 1: B = 0, no bay pitch; the faces and floors still draw.
    for (int32_t kind : {3, 5, 6, 9, 10, 13, 14}) {
        CDrawObject shape = Building(kind);
        shape.m_fAdjust1 = 2.0f;
        const auto figures = Build(shape);
        EXPECT_FALSE(figures.empty()) << kind;
        for (const Figure& f : figures)
            for (const PointF& pt : f.points)
                ASSERT_TRUE(std::isfinite(pt.X) && std::isfinite(pt.Y)) << kind;
    }
}

TEST(BuildingFacadesTest, CornerTowerWindows)
{
    // Kind 7 (B 9, F 39): 37 rows of 8 rectangles on the left face, 37 rows of 8 sloping
    // windows on the right; filled, the outline keeps body, roof and edge only.
    CDrawObject k7 = Building(7);
    auto figures = Build(k7);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsRect(f) && f.right < 200; }), 37 * 8);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsQuad(f) && !IsRect(f) && f.left > 200; }), 37 * 8);
    CDrawObject k7Filled = Building(7, true);
    EXPECT_EQ(Build(k7Filled).size(), 2u);

    // Kind 8 (B 5, F 19): 4 strips 0.06w wide at 0.072w pitch, 17 rows of 4 windows.
    CDrawObject k8 = Building(8);
    figures = Build(k8);
    for (int j = 0; j < 4; ++j)
        EXPECT_EQ(Count(figures, [j](const Figure& f) { return IsRect(f) && Near(f.left, 40 + j * 28.8f) && Near(f.Width(), 24); }),
                  1)
            << j;
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsQuad(f) && !IsRect(f); }), 17 * 4);

    // Kinds 9 and 10 (B 6, F 19): 17 rows of 4 left and 5 right windows; kind 10 its three
    // middle strips whatever the ratios.
    for (int32_t kind : {9, 10}) {
        CDrawObject shape = Building(kind);
        figures = Build(shape);
        EXPECT_EQ(Count(figures, [](const Figure& f) { return IsQuad(f) && !IsRect(f) && f.right < 200; }), 17 * 4) << kind;
        EXPECT_EQ(Count(figures, [](const Figure& f) { return IsQuad(f) && !IsRect(f) && f.left > 200; }), 17 * 5) << kind;
        shape.m_fAdjust2 = 1.0f;
        EXPECT_EQ(Count(Build(shape), [](const Figure& f) { return IsRect(f) && Near(f.Width(), 19.2f); }),
                  kind == 10 ? 3 : 0);
    }

    // Kind 11 (B 5, F 19): 17 rows of 4 on each outer face.
    CDrawObject k11 = Building(11);
    figures = Build(k11);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsQuad(f) && f.right < 120; }), 17 * 4);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsQuad(f) && f.left > 280; }), 17 * 4);

    // Kind 12 (F 39): 36 bands on each corner; the lowest ends on its left edge at
    // 0.18h + 39.5b, b = 0.76h/39.
    CDrawObject k12 = Building(12);
    figures = Build(k12);
    const auto band = [](const Figure& f) { return f.bClosed && f.points.size() == 6; };
    EXPECT_EQ(Count(figures, [&](const Figure& f) { return band(f) && Near(f.left, 40); }), 36);
    EXPECT_EQ(Count(figures, [&](const Figure& f) { return band(f) && Near(f.left, 240); }), 36);
    const float b = 0.76f * 600 / 39;
    EXPECT_EQ(Count(figures,
                    [&](const Figure& f) {
                        return band(f) && Near(f.left, 40) && Near(f.points[5].Y, 108 + 39.5f * b, 0.02f);
                    }),
              1);

    // F of 2 or less: no windows; F of 3 or less: no bands.
    const struct {
        int32_t kind;
        float ratio;
        size_t bodyFigures;
    } sparse[] = {{7, 0.5f, 2}, {11, 0.5f, 5}, {12, 0.3f, 5}};
    for (const auto& c : sparse) {
        CDrawObject shape = Building(c.kind);
        shape.m_fAdjust2 = c.ratio;
        EXPECT_EQ(Build(shape).size(), c.bodyFigures) << c.kind;
    }
}

class BuildingFillTest : public ::testing::Test {
protected:
    // The fill painter's calls on the kind's default shape.
    std::vector<Gdiplus::GraphicsCall> Fill(CDrawObject& shape)
    {
        m_recorder.Clear();
        shape.FillBuilding(&m_graphics, &m_brush);
        return m_recorder.Named(QStringLiteral("FillPath"));
    }
    static Figure Only(const Gdiplus::GraphicsCall& call)
    {
        GraphicsPath path(call.points.data(), call.types.data(), int(call.points.size()));
        return Figures(path).front();
    }

    FakePageView m_view;
    Gdiplus::GraphicsRecorder m_recorder;
    Gdiplus::Graphics m_graphics{&m_recorder, 800, 800};
    Gdiplus::SolidBrush m_brush{Gdiplus::Color(gallery::kFillArgb)};
};

TEST_F(BuildingFillTest, WindowsArePaintedSolidInTheOpaqueLineColour)
{
    CDrawObject k7 = Building(7, true);
    k7.m_clrLine = RGB(10, 20, 30);
    k7.m_byLineAlpha = 40;
    auto fills = Fill(k7);
    // The body, the left face's rectangles in one fill, then each sloping window alone.
    ASSERT_EQ(fills.size(), 2u + 37 * 8);
    EXPECT_EQ(fills[0].brushColor, gallery::kFillArgb);
    EXPECT_EQ(fills[1].brushColor, 0xFF0A141Eu);
    EXPECT_EQ(fills[1].points.size(), 37u * 8 * 4);
    EXPECT_EQ(fills.back().brushColor, 0xFF0A141Eu);

    // Kind 8: the filled strips are 0.024w wide at 0.096w pitch.
    CDrawObject k8 = Building(8, true);
    fills = Fill(k8);
    ASSERT_GE(fills.size(), 2u);
    GraphicsPath strips(fills[1].points.data(), fills[1].types.data(), int(fills[1].points.size()));
    const auto figures = Figures(strips);
    ASSERT_EQ(figures.size(), 4u);
    for (int j = 0; j < 4; ++j) {
        EXPECT_NEAR(figures[size_t(j)].left, 10 + 40 + j * 38.4f, 0.01f) << j;
        EXPECT_NEAR(figures[size_t(j)].Width(), 9.6f, 0.01f) << j;
    }

    // Kind 11: the filled left windows sit 0.01h lower than the stroked ones.
    CDrawObject k11 = Building(11, true);
    fills = Fill(k11);
    ASSERT_GE(fills.size(), 2u);
    EXPECT_NEAR(Only(fills[1]).points[0].Y, 10 + 0.15f * 600, 0.01f);
    CDrawObject k11Stroked = Building(11);
    const auto outline = Build(k11Stroked);
    EXPECT_EQ(Count(outline, [](const Figure& f) { return IsQuad(f) && Near(f.points[0].Y, 0.14f * 600); }), 1);

    // Kind 12: 36 + 36 bands, each alone.
    CDrawObject k12 = Building(12, true);
    EXPECT_EQ(Fill(k12).size(), 1u + 72);
    // The windows' fill leaves the outline the shape keeps: the body's.
    EXPECT_EQ(Figures(k12.m_path).size(), 5u);
}

TEST_F(BuildingFillTest, CanopyAndClockRefills)
{
    // Kind 3 filled: the body, then the five canopy parts filled and stroked in the opaque
    // line colour at the line width.
    CDrawObject k3 = Building(3, true);
    k3.m_clrLine = RGB(200, 0, 0);
    k3.m_fLineWidth = 3.0f;
    EXPECT_EQ(Fill(k3).size(), 6u);
    const auto strokes = m_recorder.Named(QStringLiteral("DrawPath"));
    ASSERT_EQ(strokes.size(), 5u);
    EXPECT_EQ(strokes[0].penColor, 0xFFC80000u);
    EXPECT_EQ(strokes[0].penWidth, 3.0f);
    // Kind 16: the body, then the dial and the window again; kind 15 the body only.
    CDrawObject k16 = Building(16, true);
    EXPECT_EQ(Fill(k16).size(), 3u);
    CDrawObject k15 = Building(15, true);
    EXPECT_EQ(Fill(k15).size(), 1u);
    // Kinds outside 1 to 16 paint nothing.
    for (int32_t kind : {0, 17, -3}) {
        CDrawObject none = Building(1, true);
        none.m_nShapeKind = kind;
        EXPECT_TRUE(Fill(none).empty()) << kind;
        EXPECT_TRUE(Build(none).empty()) << kind;
    }
}

TEST(BuildingFacadesTest, RoundedCornerTowers)
{
    // Kind 13 (B 6, F 16): 15 floor lines, the first along the top outline; 5 left bay lines
    // at x + 0.05w … 0.25w; 10 right at x + 0.55w … x + w.
    CDrawObject k13 = Building(13);
    auto figures = Build(k13);
    const auto floorLine = [](const Figure& f) { return IsRetraced(f) && Near(f.left, 0) && Near(f.right, 400); };
    EXPECT_EQ(Count(figures, floorLine), 15);
    EXPECT_EQ(Count(figures, [&](const Figure& f) { return floorLine(f) && Near(f.points[0].Y, 72); }), 1);
    for (int k = 1; k <= 5; ++k)
        EXPECT_EQ(Count(figures, [k](const Figure& f) { return IsUprightLine(f) && Near(f.left, 20.0f * float(k)); }), 1) << k;
    for (int k = 1; k <= 10; ++k)
        EXPECT_EQ(Count(figures, [k](const Figure& f) { return IsUprightLine(f) && Near(f.left, 200 + 20.0f * float(k), 0.02f); }),
                  1)
            << k;
    // Floor line 0's corner curve bulges up 0.005h: its controls at 0.06h − 3.
    {
        GraphicsPath path;
        k13.BuildBuildingPath(&path, 0, 0, kW, kH);
        EXPECT_TRUE(HasPointNear(path, 140, 33));
        // Floor line 8's corner sits level with its left end (0.53h): a straight corner.
        EXPECT_TRUE(HasPointNear(path, 140, 318));
        EXPECT_TRUE(HasPointNear(path, 180, 318));
    }

    // Kind 14 (B 4, F 16): 15 floor lines; 11 left bay lines at 0.05w pitch to 0.55w; 3 right
    // at 0.85w, 0.9w, 0.95w.
    CDrawObject k14 = Building(14);
    figures = Build(k14);
    EXPECT_EQ(Count(figures, floorLine), 15);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsUprightLine(f) && f.left < 221 && f.left > 1; }), 11);
    EXPECT_EQ(Count(figures, [](const Figure& f) { return IsUprightLine(f) && f.left > 321; }), 3);

    // F of 2: one floor line along the top; F of 1: none, and the bay lines end at the top
    // outline's heights instead of at a floor line never computed.
    for (float ratio : {0.5f, 1.0f, 2.0f}) {
        CDrawObject shape = Building(13);
        shape.m_fAdjust2 = ratio;
        figures = Build(shape);
        EXPECT_EQ(Count(figures, floorLine), ratio == 0.5f ? 1 : 0) << ratio;
        for (const Figure& f : figures)
            if (IsUprightLine(f) && f.left > 1 && f.left < 119) {
                EXPECT_LT(f.bottom, 0.17f * 600) << ratio;
            }
    }
}

TEST(BuildingFacadesTest, ClockTowersReadNoRatio)
{
    for (int32_t kind : {15, 16}) {
        CDrawObject a = Building(kind), b = Building(kind);
        b.m_fAdjust1 = 0.7f;
        b.m_fAdjust2 = kNaN;
        GraphicsPath pa, pb;
        a.BuildBuildingPath(&pa, 0, 0, kW, kH);
        b.BuildBuildingPath(&pb, 0, 0, kW, kH);
        EXPECT_TRUE(SamePath(pa, pb)) << kind;
        // The flagpole is one unit wide at any size.
        for (float w : {40.0f, 4000.0f}) {
            CDrawObject s = Building(kind);
            const auto figures = Build(s, w, 600);
            EXPECT_NEAR(figures[0].Width(), 1.0f, 1e-3f) << kind << " " << w;
            EXPECT_NEAR(figures[0].left, w / 2 - 0.5f, 1e-3f) << kind;
        }
    }
}

// The gallery: every kind at 400 x 600 and 120 x 80, filled and stroked black.
const std::vector<gallery::KindProbes>& LargeProbes()
{
    constexpr Gdiplus::ARGB F = gallery::kFillArgb, P = gallery::kPaper, L = 0xFF000000;
    static const std::vector<gallery::KindProbes> kinds = {
        // Side band 0 at 0.2w runs 90 to 94.7 down (open); the gap below it filled; front strip 1
        // from 0.525w open.
        {1, {{80, 92, P}, {80, 98, F}, {216, 300, P}, {205, 300, F}, {10, 30, P}}},
        // Side strip 0 from 0.03w, 0.025w wide; the front face between lines.
        {2, {{17, 300, P}, {250, 300, F}, {350, 20, P}}},
        // The left face between floor lines; inside the canopy's slab (refilled over the lines).
        {3, {{100, 215, F}, {120, 494, F}, {380, 50, P}}},
        // Side band 0 at 0.1w; head band 0 open, the gap below it filled.
        {4, {{40, 92, P}, {200, 86, P}, {200, 93, F}, {20, 20, P}}},
        {5, {{100, 220, F}, {20, 30, P}}},
        {6, {{98, 220, F}, {20, 30, P}}},
        // Windows solid in the line colour, the facade between them.
        {7, {{22, 72, L}, {33, 72, F}, {300, 590, P}}},
        {8, {{44, 300, L}, {55, 300, F}}},
        {9, {{28, 108, L}, {40, 108, F}}},
        {10, {{28, 108, L}, {40, 108, F}, {145, 300, L}}},
        // Kind 11's filled left windows start at 0.15h.
        {11, {{20, 105, L}, {33, 105, F}}},
        {12, {{120, 119, L}, {120, 100, F}}},
        // Between floor lines left of the rounded corner.
        {13, {{90, 198, F}, {10, 20, P}}},
        {14, {{90, 204, F}, {10, 20, P}}},
        // Kind 15's dial stays open; kind 16's dial and window are filled again.
        {15, {{190, 135, P}, {200, 400, F}, {20, 20, P}}},
        {16, {{190, 185, F}, {200, 400, F}, {20, 20, P}}},
    };
    return kinds;
}

TEST(BuildingFacadesTest, GalleryOfEveryKind)
{
    FakePageView view;
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    for (int32_t kind = 1; kind <= 16; ++kind) {
        CDrawObject large = Building(kind, true);
        cells.push_back(gallery::PaintCell(large, 400 + 2 * gallery::kMargin, 600 + 2 * gallery::kMargin));
        gallery::ExpectProbes(*cells.back(), gallery::kMargin, kind, LargeProbes());
        CDrawObject small = gallery::CatalogShape(9, kind, 120, 80);
        auto cell = gallery::PaintCell(small, gallery::kCell, gallery::kCell);
        EXPECT_GT(gallery::CountInk(*cell).fill, 1000) << kind;
        EXPECT_EQ(PixelAt(*cell, gallery::kMargin + 2, gallery::kMargin + 2), gallery::kPaper) << kind;
        EXPECT_EQ(PixelAt(*cell, gallery::kMargin + 60, gallery::kMargin + 40 + 60), gallery::kPaper) << kind;
        cells.push_back(std::move(cell));
    }
    gallery::WriteSheet(cells, 8, "buildings");
}

TEST(BuildingFacadesTest, WindingFillClosesTheWindows)
{
    FakePageView view;
    CDrawObject shape = Building(1, true);
    shape.m_nFillMode = 1;
    const auto cell = gallery::PaintCell(shape, 420, 620);
    // Side band 0 and front strip 1, both wound with the outline, are filled with the facade.
    EXPECT_EQ(PixelAt(*cell, 10 + 80, 10 + 92), gallery::kFillArgb);
    EXPECT_EQ(PixelAt(*cell, 10 + 216, 10 + 300), gallery::kFillArgb);
}

TEST(BuildingFacadesTest, HostileRatiosAndFramesStayBounded)
{
    const float ratios[] = {0.0f, 1e-30f, -1.0f, 2.0f, kNaN, kInf, -1e-30f};
    const RectF frames[] = {{0, 0, 0, 0}, {0, 0, 100000, 10}, {0, 0, 10, 100000}, {-5e8f, 5e8f, 400, 600}};
    for (int32_t kind = 1; kind <= 16; ++kind)
        for (float ratio : ratios)
            for (const RectF& r : frames) {
                CDrawObject shape = Building(kind);
                shape.m_fAdjust1 = shape.m_fAdjust2 = ratio;
                GraphicsPath path;
                shape.BuildBuildingPath(&path, r.X, r.Y, r.Width, r.Height);
                // At most 200 floors and bays: a bounded number of points.
                EXPECT_LE(path.GetPointCount(), 1'000'000) << kind << " " << ratio;
                for (const PointF& p : path.Points())
                    ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << kind << " " << ratio;
                if (r.Width == 0) {
                    EXPECT_EQ(path.GetPointCount(), 0) << kind;
                }
            }
}

} // namespace
