// The 3D direction map: every kind painted at 120 x 80 in its map colours and probed, the
// ratios and steps its outlines store, the parts that do not turn with the shape, and the
// fill state every paint leaves. Set ZELTO_GALLERY_PNG to a file name to get the gallery.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/ShapeGallery.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <vector>

using Gdiplus::ARGB;
using Gdiplus::GraphicsPath;

namespace {

constexpr int kMargin = 10;
constexpr COLORREF kFill = RGB(40, 120, 200);
constexpr ARGB kFillArgb = 0xFF2878C8;
constexpr ARGB kAsphalt = 0xFF8A8A8A;
constexpr ARGB kWater = 0xFF58DCF6;
constexpr ARGB kPaper = gallery::kPaper;


class DirectionMapTest : public ::testing::Test {
protected:
    static CDrawObject Map(int32_t kind, int w = 120, int h = 80)
    {
        CDrawObject shape(15, 68, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, kFill, kMargin, kMargin, kMargin + w,
                          kMargin + h);
        shape.m_rcBounds = CRect(kMargin, kMargin, kMargin + w, kMargin + h);
        shape.m_rcShape = shape.m_rcBounds;
        shape.m_byFillAlpha = 255;
        return shape;
    }
    static std::unique_ptr<Gdiplus::Bitmap> Paint(CDrawObject& shape)
    {
        return gallery::PaintCell(shape, 120 + 2 * kMargin, 80 + 4 * kMargin);
    }
    static GraphicsPath Build(CDrawObject& shape, float w = 120, float h = 80)
    {
        GraphicsPath path;
        shape.Build3DDirectionMapPath(&path, 0, 0, w, h);
        return path;
    }
    FakePageView m_view;
};

// Probes on (0, 0, 120, 80), worked out from the figures.
const std::vector<gallery::KindProbes>& MapProbes()
{
    static const std::vector<gallery::KindProbes> kinds = {
        // The road down to the right crosses the middle between 26.7 and 53.3.
        {1, {{60, 40, kAsphalt}, {60, 10, kPaper}, {60, 70, kPaper}}},
        {11, {{60, 30, kAsphalt}, {60, 10, kPaper}}},
        {12, {{60, 40, kWater}, {60, 10, kPaper}}},
        // The bridge over water: railings 20 tall above both edges of the road in the fill
        // colour, the road's end beyond them, the water beside the road.
        {14, {{60, 40, kFillArgb}, {60, 16, kFillArgb}, {110, 18, kAsphalt}, {10, 15, kWater}}},
        {15, {{60, 40, kFillArgb}, {10, 18, kAsphalt}, {10, 65, kWater}}},
        // The roundabout's hole.
        {17, {{60, 40, kPaper}, {10, 40, kAsphalt}}},
        // The pin's body in the fill colour, its hole at (60, 20).
        {25, {{60, 10, kFillArgb}, {60, 20, 0xFF444444}, {5, 70, kPaper}}},
        // The roof of the house, red, half the height above the frame too.
        {24, {{70, 5, 0xFFFF0000}, {70, -8, 0xFFFF0000}}},
        // Black façade with white openings.
        {27, {{15, 60, 0xFFFFFFFF}, {15, 20, 0xFF000000}, {45, 20, 0xFFFFFFFF}}},
        {28, {{45, 40, 0xFF000000}, {60, 40, 0xFFFFFFFF}}},
    };
    return kinds;
}

TEST_F(DirectionMapTest, EveryKindPaintsInItsMapColours)
{
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    for (int32_t kind = 1; kind <= 38; ++kind) {
        CDrawObject shape = Map(kind);
        cells.push_back(Paint(shape));
        int ink = 0;
        for (int y = 0; y < 80 + 4 * kMargin; ++y)
            for (int x = 0; x < 120 + 2 * kMargin; ++x)
                ink += PixelAt(*cells.back(), x, y) != kPaper;
        if (kind <= 28) {
            EXPECT_GT(ink, 200) << kind;
        } else {
            EXPECT_EQ(ink, 0) << kind;
        }
        gallery::ExpectProbes(*cells.back(), kMargin, kind, MapProbes());
    }
    gallery::WriteSheet(cells, 7, "map");
}

TEST_F(DirectionMapTest, OutlinesStoreTheirFixedRatiosAndStep)
{
    struct Case {
        int32_t nKind;
        float a1, a2;
    };
    const Case cases[] = {{19, 0.5f, 0.5f}, {20, 0.5f, 0.5f}, {23, 0.5f, 0.5f},  {21, 0.5f, 0.15f},
                          {24, 0.5f, 0.15f}, {25, 0.5f, 0.15f}, {26, 0.9f, 0.2f}, {1, 0.9f, 0.9f}};
    for (const Case& c : cases) {
        CDrawObject shape = Map(c.nKind);
        shape.m_fAdjust1 = 0.9f;
        shape.m_fAdjust2 = 0.9f;
        shape.m_nShapeAngle = 7;
        Build(shape);
        EXPECT_EQ(shape.m_fAdjust1, c.a1) << c.nKind;
        EXPECT_EQ(shape.m_fAdjust2, c.a2) << c.nKind;
        if (c.nKind == 26) {
            EXPECT_EQ(shape.m_nShapeAngle, 90);
            EXPECT_EQ(shape.m_nPointCount, 4);
        }
    }
}

TEST_F(DirectionMapTest, OutlineGeometryEdges)
{
    // Kinds past 28 build nothing.
    for (int32_t kind = 29; kind <= 38; ++kind) {
        CDrawObject shape = Map(kind);
        EXPECT_EQ(Build(shape).GetPointCount(), 0) << kind;
    }
    // The roof's ridge half the height above the frame.
    CDrawObject house = Map(24);
    EXPECT_NEAR(BoundsOf(Build(house)).Y, -40.0f, 1e-3f);
    // The roundabout's inner box truncated: 25.5 becomes 25.
    CDrawObject round = Map(17);
    EXPECT_TRUE(HasPointNear(Build(round, 102, 102), 25.0f, 50.5f, 1e-2f));
    // The bridges with railings fill winding; the railings stand 20 units tall at any size.
    for (int32_t kind : {14, 15}) {
        CDrawObject bridge = Map(kind);
        const GraphicsPath path = Build(bridge, 600, 400);
        EXPECT_EQ(path.GetFillMode(), Gdiplus::FillModeWinding);
        EXPECT_TRUE(HasPointNear(path, 120, (kind == 14 ? 400 * 8.0f / 15 : 400 * 2.0f / 15) - 20, 1e-2f)) << kind;
    }
}

TEST_F(DirectionMapTest, ATurnedPinTurnsItsBodyButNotItsHole)
{
    CDrawObject pin = Map(25);
    pin.m_nRotation = 180;
    const auto cell = Paint(pin);
    EXPECT_EQ(PixelAt(*cell, kMargin + 60, kMargin + 20), 0xFF444444u) << "the hole stays";
    EXPECT_EQ(PixelAt(*cell, kMargin + 60, kMargin + 70), kFillArgb) << "the body's head is now below";
    EXPECT_EQ(PixelAt(*cell, kMargin + 20, kMargin + 10), kPaper) << "nor above";
}

TEST_F(DirectionMapTest, EveryPaintLeavesASolidFillAndTheMapColours)
{
    for (int32_t fillType : {0, 2, 3, 5}) {
        CDrawObject road = Map(1);
        road.m_nFillType = fillType;
        road.m_bFilled = FALSE;
        const auto cell = Paint(road);
        EXPECT_EQ(road.m_nFillType, 1) << fillType;
        EXPECT_EQ(road.m_bFilled, 1) << fillType;
        EXPECT_EQ(PixelAt(*cell, kMargin + 60, kMargin + 40), kAsphalt) << fillType;
    }
}

} // namespace
