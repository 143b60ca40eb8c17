// The Optics library: the hatching of the mirrors and the flags that move them, the lens axis
// marks that follow the anchor, the light source's stored parameters, which kinds are filled
// and stroked, far-off values, and a gallery of every kind at 120 x 80 and 80 x 120. Set
// ZELTO_GALLERY_PNG to a file name to get the gallery as a picture.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsRecorder.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/ShapeGallery.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Gdiplus::GraphicsCall;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

constexpr int kM = gallery::kMargin;

CDrawObject Optics(int32_t kind, int w = 120, int h = 80)
{
    return gallery::ScienceShape(54, kind, w, h, true);
}

class OpticsTest : public ::testing::Test {
protected:
    std::vector<GraphicsCall> Draw(CDrawObject& shape)
    {
        m_recorder.Clear();
        Gdiplus::Pen pen(Gdiplus::Color(0xFF000000), 1.0f);
        shape.DrawOptics(&m_graphics, &pen);
        return m_recorder.Calls();
    }
    std::vector<GraphicsCall> Named(CDrawObject& shape, const char* name)
    {
        Draw(shape);
        return m_recorder.Named(QString::fromLatin1(name));
    }

    FakePageView m_view;
    Gdiplus::GraphicsRecorder m_recorder;
    Gdiplus::Graphics m_graphics{&m_recorder, 1200, 1200};
};

TEST_F(OpticsTest, MirrorHatching)
{
    const struct {
        int32_t kind;
        int w, h;
        size_t hatches;
    } cases[] = {{1, 300, 40, 37}, {1, 8, 40, 0}, {1, 9, 40, 1}, {2, 40, 500, 62}, {2, 40, 8, 0}};
    for (const auto& c : cases) {
        CDrawObject shape = Optics(c.kind, c.w, c.h);
        const auto lines = Named(shape, "DrawLine");
        ASSERT_EQ(lines.size(), 1 + c.hatches) << c.kind << " " << c.w << "x" << c.h;
        if (c.kind == 1 && c.hatches == 37) {
            EXPECT_FLOAT_EQ(lines.back().points[0].X, kM + 296);
        }
    }
    // A 10-million-unit mirror draws only the hatching that can show.
    CDrawObject wide = Optics(1, 10000000, 40);
    EXPECT_LT(Named(wide, "DrawLine").size(), 200u);
    // Kind 1 moves to the bottom edge on the top-to-bottom flag, kind 2 to the left edge on
    // the left-to-right one.
    CDrawObject down = Optics(1, 300, 40);
    down.m_bFlipV = TRUE;
    EXPECT_FLOAT_EQ(Named(down, "DrawLine")[0].points[0].Y, kM + 40);
    CDrawObject left = Optics(2, 40, 300);
    left.m_bFlipH = TRUE;
    auto lines = Named(left, "DrawLine");
    EXPECT_FLOAT_EQ(lines[0].points[0].X, kM);
    EXPECT_FLOAT_EQ(lines[1].points[0].X, kM);
    EXPECT_FLOAT_EQ(lines[1].points[1].X, kM + 40);
}

TEST_F(OpticsTest, LensAxisMarksFollowTheAnchor)
{
    // A new axis puts its marks 30 ("F") and 60 ("2F") either side of the lens line.
    CDrawObject axis = Optics(13, 300, 100);
    auto texts = Named(axis, "DrawString");
    ASSERT_EQ(texts.size(), 4u);
    const float cx = kM + 150;
    const float want[] = {cx + 60, cx - 60, cx + 30, cx - 30};
    const char* labels[] = {"2F", "2F", "F", "F"};
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FLOAT_EQ(texts[i].layout.X + 10, want[i]) << i;
        EXPECT_EQ(texts[i].text, QString::fromLatin1(labels[i])) << i;
    }
    // Above the lens centre all four stack at the centre.
    axis.m_ptAnchor.x = kM + 150;
    texts = Named(axis, "DrawString");
    for (const GraphicsCall& t : texts)
        EXPECT_FLOAT_EQ(t.layout.X + 10, cx);
    // The refraction rays carry an open arrowhead: the last two lines end in a custom cap.
    CDrawObject refraction = Optics(15);
    const auto lines = Named(refraction, "DrawLine");
    ASSERT_EQ(lines.size(), 6u);
    EXPECT_TRUE(lines[3].pen->GetCustomEndCap() == nullptr);
    EXPECT_TRUE(lines[4].pen->GetCustomEndCap() != nullptr);
}

TEST_F(OpticsTest, FilledAndStrokedKindsAndTheLightSource)
{
    for (int32_t kind = 1; kind <= 21; ++kind) {
        CDrawObject shape = Optics(kind);
        m_recorder.Clear();
        Gdiplus::SolidBrush brush{Gdiplus::Color(gallery::kFillArgb)};
        shape.FillOptics(&m_graphics, &brush);
        const bool bFilled = kind == 5 || kind == 6 || kind == 9 || kind == 16 || kind == 17;
        EXPECT_EQ(m_recorder.Named(QStringLiteral("FillPath")).size(), bFilled ? 1u : 0u) << kind;
        const bool bStroked = bFilled || kind == 18 || kind == 19 || kind == 21 || kind == 10 || kind == 11;
        EXPECT_EQ(Named(shape, "DrawPath").size(), bStroked ? 1u : 0u) << kind;
    }
    // The object marker has no outline at all.
    CDrawObject marker = Optics(12);
    Draw(marker);
    EXPECT_EQ(marker.m_path.GetPointCount(), 0);
    // The light source stores its parameters and shows its anchor while selected.
    CDrawObject light = Optics(18);
    light.m_bSelected = TRUE;
    const auto paths = Named(light, "DrawPath");
    EXPECT_EQ(light.m_nShapeAngle, 20);
    EXPECT_EQ(light.m_fAdjust1, 0.5f);
    EXPECT_EQ(light.m_fAdjust2, 0.45f);
    EXPECT_EQ(light.m_nPointCount, 18);
    EXPECT_EQ(FigureShapes(light.m_path), std::string(19, 'c'));
    EXPECT_EQ(m_recorder.Named(QStringLiteral("FillPolygon")).size(), 1u);
    // The first ray points right: its tip at (cx + min(w, h)/2, cy).
    EXPECT_TRUE(HasPointNear(light.m_path, kM + 60 + 40, kM + 40));
}

TEST_F(OpticsTest, FarValuesStayFiniteAndBounded)
{
    const CRect frames[] = {{0, 0, 0, 0}, {0, 0, 100000, 10}, {0, 0, 10, 100000}};
    gallery::ExpectFarValuesFinite(
        1, 21, frames, [](int32_t kind) { return Optics(kind); }, [this](CDrawObject& s) { return Draw(s); }, 2000);
}

TEST(OpticsGalleryTest, EveryKindDrawsItsSymbol)
{
    FakePageView view;
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    const struct {
        int32_t kind;
        int x, y;
        bool bInk;
    } probes[] = {
        // The lens bodies and the prism filled in their middles, the frame's corners paper.
        {5, 60, 40, true}, {5, 5, 5, false}, {6, 5, 40, false}, {6, 60, 40, true}, {9, 60, 60, true},
        {9, 5, 5, false}, {16, 20, 70, true}, {16, 110, 10, false}, {17, 60, 60, true}, {17, 3, 3, false},
        // The mirror on the top edge; the object marker's centre line.
        {1, 60, 0, true}, {12, 60, 40, true}, {12, 30, 40, false},
        // The light source: an outline only, its first ray to the right.
        {18, 60, 40, false}, {18, 95, 40, true}, {18, 2, 2, false},
    };
    for (int32_t kind = 1; kind <= 21; ++kind)
        for (bool bWide : {true, false}) {
            CDrawObject shape = Optics(kind, bWide ? 120 : 80, bWide ? 80 : 120);
            shape.m_bSelected = TRUE;
            cells.push_back(gallery::PaintCell(shape, gallery::kCell + 40, gallery::kCell + 40));
            EXPECT_EQ(gallery::CountInk(*cells.back()).any > 0, kind != 10 && kind != 11) << kind;
            if (bWide)
                for (const auto& p : probes)
                    if (p.kind == kind) {
                        EXPECT_EQ(PixelAt(*cells.back(), kM + p.x, kM + p.y) != gallery::kPaper, p.bInk)
                            << kind << " at " << p.x << "," << p.y;
                    }
        }
    gallery::WriteSheet(cells, 8, "optics");
}

} // namespace
