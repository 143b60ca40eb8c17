// Every common kind from 12 to 49 painted at 120 x 80 with its default parameters, filled and
// stroked, and probed where its geometry puts fill, outline or nothing. Set
// ZELTO_GALLERY_PNG to a file name to get the whole gallery as one picture.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "support/PixelAt.h"
#include "tests/shapes/CommonShapeFixture.h"
#include "tests/shapes/ShapeGallery.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using Gdiplus::ARGB;
using Gdiplus::Bitmap;
using Gdiplus::Color;
using Gdiplus::Graphics;

namespace {

constexpr int kMargin = 10;
constexpr int kCellWidth = 120 + 2 * kMargin;
constexpr int kCellHeight = 80 + 2 * kMargin;
constexpr COLORREF kFill = RGB(200, 40, 40);
constexpr ARGB kFillArgb = 0xFFC82828;
constexpr ARGB kPaper = gallery::kPaper;
// The fill's lightness (120 of 255) raised by 30 and by 60: (220, 80, 80) and (230, 130, 130).
constexpr ARGB kSideArgb = 0xFFDC5050;
constexpr ARGB kTopArgb = 0xFFE68282;

// A point in the shape's own 120 x 80 rectangle and what it should show.
enum class Shows { Fill, Side, Top, Paper };
struct Probe {
    int x, y;
    Shows shows;
};
struct GalleryKind {
    int32_t nKind;
    std::vector<Probe> probes;
};

// Probes worked out from each outline on (0, 0, 120, 80): s = 80, centre (60, 40).
const std::vector<GalleryKind>& Gallery()
{
    static const std::vector<GalleryKind> kinds = {
        // Chamfer A2 1: the hypotenuse runs from (0, 80) to (120, 0), cut at (0, 40)-(60, 0).
        {12, {{20, 50, Shows::Fill}, {70, 20, Shows::Fill}, {10, 10, Shows::Paper}, {100, 60, Shows::Paper}}},
        // Four lobes on R 40 with waists at 0.42·R: tips left and right, the corners empty.
        {13, {{60, 40, Shows::Fill}, {95, 40, Shows::Fill}, {25, 40, Shows::Fill}, {30, 10, Shows::Paper}}},
        // Concave corners of 0.15: the middle filled, the very corners cut away.
        {14, {{60, 40, Shows::Fill}, {2, 2, Shows::Paper}, {118, 78, Shows::Paper}}},
        // Balloon: two Beziers through the top and bottom centre.
        {15, {{60, 40, Shows::Fill}, {3, 3, Shows::Paper}}},
        // Explosion: spikes at 60 and 240 degrees reach 52 from the centre, beyond the height.
        {16, {{60, 40, Shows::Fill}, {80, 74, Shows::Fill}, {82, 80, Shows::Fill}, {2, 2, Shows::Paper}}},
        // Heart with A2 0.25: the notch at y 24, the tip at the bottom centre.
        {17, {{60, 50, Shows::Fill}, {60, 15, Shows::Paper}, {5, 75, Shows::Paper}}},
        // Notched plaque, notches of 20: the corners bitten out.
        {18, {{60, 40, Shows::Fill}, {3, 3, Shows::Paper}, {116, 76, Shows::Paper}}},
        // Four arcs from -45 to 45 degrees: their chords fill the right-hand side only.
        {19, {{110, 40, Shows::Fill}, {20, 40, Shows::Paper}}},
        // Lightning bolt.
        {20, {{30, 20, Shows::Fill}, {100, 20, Shows::Paper}, {10, 70, Shows::Paper}}},
        // Music note: the beam and both heads.
        {21, {{50, 18, Shows::Fill}, {35, 71, Shows::Fill}, {85, 63, Shows::Fill}, {10, 10, Shows::Paper}}},
        // Water drop: the body below a third, the tip at the top centre.
        {22, {{60, 55, Shows::Fill}, {60, 5, Shows::Fill}, {10, 10, Shows::Paper}}},
        // Cross: vertical bar from 56 to 72, horizontal bar from 12 to 28.
        {23, {{64, 60, Shows::Fill}, {10, 20, Shows::Fill}, {20, 60, Shows::Paper}}},
        // Crescent, A2 0.85: the thin left edge between the two ellipses, the inside cut out.
        {24, {{3, 40, Shows::Fill}, {60, 40, Shows::Paper}}},
        // No sign, A2 0.85: the ring and the bar, the two halves of the inner disc cut out.
        {25, {{60, 40, Shows::Fill}, {23, 40, Shows::Fill}, {50, 60, Shows::Paper}, {5, 5, Shows::Paper}}},
        // Spiral, shrink 0.06: bands alternate down the middle, the first from the top of the
        // first arc to the top of the third at y 9, the next down to the fifth at y 16.
        {26, {{60, 4, Shows::Fill}, {60, 12, Shows::Paper}, {2, 78, Shows::Paper}}},
        // Math curve: the petals stay within 40 of the centre, the ellipse is filled ten times.
        {27, {{10, 40, Shows::Fill}, {2, 2, Shows::Paper}}},
        // Document with its corner folded at (102, 0) to (120, 28).
        {28, {{40, 40, Shows::Fill}, {118, 2, Shows::Paper}}},
        // Document with a curled corner.
        {29, {{40, 40, Shows::Fill}, {119, 79, Shows::Paper}}},
        // Circular tag: a centred disc of diameter 80.
        {30, {{60, 40, Shows::Fill}, {10, 10, Shows::Paper}}},
        // Box: the base to the left, the top face up the middle.
        {31, {{30, 70, Shows::Fill}, {110, 10, Shows::Paper}}},
        // Bowl seen from below (start angle 180): the lower half circle under the rim.
        {32, {{60, 65, Shows::Fill}, {25, 70, Shows::Paper}}},
        // Truncated cone.
        {33, {{60, 60, Shows::Fill}, {5, 10, Shows::Paper}}},
        // Cylinder: the whole rectangle between its end ellipses.
        {34, {{60, 40, Shows::Fill}, {2, 2, Shows::Paper}}},
        // Cube, A2 0.5: the front face at the lower left in the fill colour, the side 30
        // lighter, the top 30 lighter again, nothing at the upper left corner.
        {35, {{30, 60, Shows::Fill}, {90, 30, Shows::Side}, {60, 20, Shows::Top}, {10, 10, Shows::Paper}}},
        // Prism, A2 0.5: the front edge at x 30 meets the inner edges at (30, 40); the left
        // face in the fill colour, the right one lighter, the top lighter again.
        {36, {{15, 50, Shows::Fill}, {80, 50, Shows::Side}, {60, 20, Shows::Top}, {3, 3, Shows::Paper}}},
        // Lamp shade of eight segments.
        {37, {{60, 55, Shows::Fill}, {3, 3, Shows::Paper}}},
        // Face with no eyes (A1 0): the head only.
        {45, {{60, 40, Shows::Fill}, {3, 3, Shows::Paper}}},
        // Cloud.
        {49, {{60, 30, Shows::Fill}, {2, 2, Shows::Paper}}},
    };
    return kinds;
}

ARGB Expected(Shows shows)
{
    switch (shows) {
    case Shows::Fill: return kFillArgb;
    case Shows::Side: return kSideArgb;
    case Shows::Top: return kTopArgb;
    default: return kPaper;
    }
}

std::unique_ptr<Bitmap> Paint(CDrawObject& shape) { return gallery::PaintCell(shape, kCellWidth, kCellHeight); }

class CommonShapeGalleryTest : public CommonShapeFixture {
protected:
    static CDrawObject Shape(int32_t kind)
    {
        CDrawObject shape(4, 1, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, kFill, kMargin, kMargin, kMargin + 120,
                          kMargin + 80);
        shape.m_nFillType = 1;
        shape.m_byFillAlpha = 255;
        return shape;
    }
};

TEST_F(CommonShapeGalleryTest, EveryKindPaintsWhereItsOutlineLies)
{
    std::vector<std::unique_ptr<Bitmap>> cells;
    for (const GalleryKind& k : Gallery()) {
        CDrawObject shape = Shape(k.nKind);
        cells.push_back(Paint(shape));
        const Bitmap& b = *cells.back();
        for (const Probe& p : k.probes) {
            const ARGB want = Expected(p.shows);
            EXPECT_EQ(PixelAt(b, kMargin + p.x, kMargin + p.y), want)
                << "kind " << k.nKind << " at " << p.x << "," << p.y << std::hex << " got "
                << PixelAt(b, kMargin + p.x, kMargin + p.y);
        }
    }

    gallery::WriteSheet(cells, 6);
}

// Kinds whose defaults draw nothing, painted with parameters that give them a body.
TEST_F(CommonShapeGalleryTest, KindsDrawnWithGivenParameters)
{
    // Kind 46 paints the arc (filled with its chord): 0 sweeping 180 is the lower half.
    CDrawObject arc = Shape(46);
    arc.m_nShapeAngle = 180;
    auto b = Paint(arc);
    EXPECT_EQ(PixelAt(*b, kMargin + 60, kMargin + 60), kFillArgb);
    EXPECT_EQ(PixelAt(*b, kMargin + 60, kMargin + 20), kPaper);

    // Kind 47 paints the polygon of its stored corner count, radius 32 about (60, 40).
    CDrawObject polygon = Shape(47);
    polygon.m_nPolygonPoints = 5;
    b = Paint(polygon);
    EXPECT_EQ(PixelAt(*b, kMargin + 60, kMargin + 40), kFillArgb);
    EXPECT_EQ(PixelAt(*b, kMargin + 60, kMargin + 76), kPaper);
    polygon.m_nPolygonPoints = 0;
    b = Paint(polygon);
    EXPECT_EQ(PixelAt(*b, kMargin + 60, kMargin + 40), kPaper) << "no corners, nothing painted";

    // Kind 48 paints the scalloped frame: with A2 1 the half circles have radius 8, centred at
    // x 8, 24, ... on the top edge, which leaves the paper between them.
    CDrawObject frame = Shape(48);
    frame.m_fAdjust2 = 1.0f;
    b = Paint(frame);
    EXPECT_EQ(PixelAt(*b, kMargin + 60, kMargin + 40), kFillArgb);
    EXPECT_EQ(PixelAt(*b, kMargin + 8, kMargin + 2), kFillArgb);
    EXPECT_EQ(PixelAt(*b, kMargin + 16, kMargin + 0), kPaper);

    // Kind 44 has no painters: not a pixel, whatever its outline.
    CDrawObject face = Shape(44);
    face.m_fAdjust1 = 1.0f;
    b = Paint(face);
    for (int y = 0; y < kCellHeight; y += 3)
        for (int x = 0; x < kCellWidth; x += 3)
            ASSERT_EQ(PixelAt(*b, x, y), kPaper) << x << "," << y;
}

TEST_F(CommonShapeGalleryTest, QuatrefoilNeverShadowsItsOutline)
{
    // Unfilled, with a drop shadow moved by (6, 6): the explosion strokes its shadow through
    // (106, 46), the copy of its rightmost point; the quatrefoil, with a lobe tip at the same
    // point, strokes none.
    for (int32_t kind : {16, 13}) {
        CDrawObject shape = Shape(kind);
        shape.m_bFilled = FALSE;
        shape.m_nEffect = 2;
        shape.m_nShadowDir = 1;
        shape.m_nShadowOffsetX = 6;
        shape.m_nShadowOffsetY = 6;
        shape.m_byShadowAlpha = 255;
        auto b = Paint(shape);
        if (kind == 16)
            EXPECT_NE(PixelAt(*b, kMargin + 106, kMargin + 46), kPaper);
        else
            EXPECT_EQ(PixelAt(*b, kMargin + 106, kMargin + 46), kPaper);
    }
}

TEST_F(CommonShapeGalleryTest, ConicalFillTypeFillsFlatWhereTheKindHasNoConicalBranch)
{
    const struct {
        int32_t kind;
        int x, y;
    } cases[] = {{13, 60, 40}, {17, 60, 50}, {31, 30, 70}};
    for (const auto& c : cases) {
        CDrawObject shape = Shape(c.kind);
        shape.m_nFillType = 7;
        auto b = Paint(shape);
        EXPECT_EQ(PixelAt(*b, kMargin + c.x, kMargin + c.y), kFillArgb) << c.kind;
    }
}

TEST_F(CommonShapeGalleryTest, BowlRimFilledOnlyWhenSeenFromAbove)
{
    // The rim ellipse (20, 32, 80, 16) is filled with the second fill colour at start angle
    // 0; at 180 it keeps the body's brush, as the bowl's outside seen from below.
    CDrawObject bowl = Shape(32);
    bowl.m_clrFill2 = RGB(0, 0, 255);
    bowl.m_nStartAngle = 0;
    auto b = Paint(bowl);
    EXPECT_EQ(PixelAt(*b, kMargin + 60, kMargin + 40), 0xFF0000FFu);
    EXPECT_EQ(PixelAt(*b, kMargin + 60, kMargin + 65), kFillArgb);
    bowl.m_nStartAngle = 180;
    b = Paint(bowl);
    EXPECT_EQ(PixelAt(*b, kMargin + 60, kMargin + 40), kFillArgb);
    EXPECT_EQ(PixelAt(*b, kMargin + 60, kMargin + 65), kFillArgb);
}

TEST_F(CommonShapeGalleryTest, SolidFacesAreOpaqueWhateverTheFillAlpha)
{
    CDrawObject cube = Shape(35);
    cube.m_byFillAlpha = 100;
    auto b = Paint(cube);
    EXPECT_EQ(PixelAt(*b, kMargin + 30, kMargin + 60), kFillArgb);
    EXPECT_EQ(PixelAt(*b, kMargin + 90, kMargin + 30), kSideArgb);
    // Another fill type fills the outline with the translucent brush instead.
    cube.m_nFillType = 0;
    b = Paint(cube);
    const ARGB blended = PixelAt(*b, kMargin + 30, kMargin + 60);
    EXPECT_NE(blended, kFillArgb);
    EXPECT_EQ(PixelAt(*b, kMargin + 90, kMargin + 30), blended) << "one brush over the whole outline";

    // Path-gradient and conical fill types have no branch of their own here: the brush.
    for (int32_t kind : {35, 36}) {
        for (int32_t type : {3, 7}) {
            CDrawObject solid = Shape(kind);
            solid.m_nFillType = type;
            b = Paint(solid);
            EXPECT_EQ(PixelAt(*b, kMargin + 90, kMargin + 35), kFillArgb) << kind << " " << type;
        }
    }
}

TEST_F(CommonShapeGalleryTest, MathCurveFillDeepensInsideTheEllipse)
{
    // Ten fills of the ellipse with a brush of alpha 40 cover about 82 % of the paper, where
    // one fill would cover 16 %.
    CDrawObject curve = Shape(27);
    curve.m_byFillAlpha = 40;
    auto b = Paint(curve);
    const ARGB c = PixelAt(*b, kMargin + 10, kMargin + 40);
    const int green = int((c >> 8) & 0xFF);
    EXPECT_LT(green, 110);
    EXPECT_GT(green, 60);
}

TEST_F(CommonShapeGalleryTest, FoldAndPeelAreShadedGrey)
{
    auto isGrey = [](ARGB c, int lowest) {
        const int r = int((c >> 16) & 0xFF), g = int((c >> 8) & 0xFF), bl = int(c & 0xFF);
        return r == g && g == bl && r >= lowest && r < 255;
    };
    // The folded corner of kind 28 over (86.4, 0, 33.6, 8.4), grey to white across.
    CDrawObject doc = Shape(28);
    auto b = Paint(doc);
    EXPECT_TRUE(isGrey(PixelAt(*b, kMargin + 103, kMargin + 12), 0x80))
        << std::hex << PixelAt(*b, kMargin + 103, kMargin + 12);
    EXPECT_EQ(PixelAt(*b, kMargin + 40, kMargin + 40), kFillArgb);

    // The filled circular tag's peel across the gap at the lower right.
    CDrawObject tag = Shape(30);
    b = Paint(tag);
    EXPECT_TRUE(isGrey(PixelAt(*b, kMargin + 85, kMargin + 49), 0xA8))
        << std::hex << PixelAt(*b, kMargin + 85, kMargin + 49);
    EXPECT_EQ(PixelAt(*b, kMargin + 40, kMargin + 40), kFillArgb);
}

TEST_F(CommonShapeGalleryTest, CornerDetailTurnsWithTheRotatedPage)
{
    // Turned by 180 degrees about its centre the document's folded corner moves to the lower
    // left; the fold is turned once, with the page, not left behind nor turned twice.
    CDrawObject doc = Shape(28);
    doc.m_nRotation = 180;
    doc.m_ptRotateCenter = CPoint(kMargin + 60, kMargin + 40);
    auto b = Paint(doc);
    const ARGB fold = PixelAt(*b, kMargin + 120 - 103, kMargin + 80 - 12);
    const int r = int((fold >> 16) & 0xFF), g = int((fold >> 8) & 0xFF);
    EXPECT_EQ(r, g) << std::hex << fold;
    EXPECT_GE(r, 0x80);
    EXPECT_EQ(PixelAt(*b, kMargin + 103, kMargin + 12), kFillArgb);
    EXPECT_EQ(PixelAt(*b, kMargin + 118, kMargin + 78), kFillArgb);
    EXPECT_EQ(PixelAt(*b, kMargin + 2, kMargin + 78), kPaper) << "the cut corner, turned";
}

TEST_F(CommonShapeGalleryTest, ConeTopIsLighterAndStopsAtWhite)
{
    // The top ellipse (42, 0, 36, 10.56) of the default cone: the fill colour 30 lighter; a
    // colour already near white goes to white rather than wrapping round to black.
    CDrawObject cone = Shape(33);
    auto b = Paint(cone);
    EXPECT_EQ(PixelAt(*b, kMargin + 60, kMargin + 5), kSideArgb);
    EXPECT_EQ(PixelAt(*b, kMargin + 60, kMargin + 50), kFillArgb);
    cone.m_clrFill = RGB(240, 240, 240);
    b = Paint(cone);
    EXPECT_EQ(PixelAt(*b, kMargin + 60, kMargin + 5), 0xFFFFFFFFu);
}

} // namespace
