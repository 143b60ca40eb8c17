// The shield outlines of kinds 6 to 16 and the painters of the star, shield, plant and
// science categories, painted at 120 x 80 into a bitmap and probed at the points the rules
// give. Set ZELTO_GALLERY to a folder to write every painted shape there as a PNG.
#include "shapes/CDrawObject.h"

#include "core/ColorHelpers.h"
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "support/FakePageView.h"

#include "ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>

#include <cmath>
#include <cstdlib>

using Gdiplus::ARGB;
using Gdiplus::Bitmap;
using Gdiplus::Color;
using Gdiplus::GraphicsPath;

namespace {

constexpr ARGB kWhite = 0xFFFFFFFF;
// The shape's rectangle in the 140 x 100 canvas: (10, 10) to (130, 90).
constexpr int32_t kLeft = 10, kTop = 10, kRight = 130, kBottom = 90;
constexpr COLORREF kFillBlue = 0xC00000;  // COLORREF: blue 0xC0
constexpr ARGB kFillBlueArgb = 0xFF0000C0;

class CategoryPaintersTest : public ::testing::Test {
protected:
    FakePageView m_view;

    static CDrawObject Shape(int32_t group, int32_t category, int32_t kind, BOOL filled = TRUE,
                             COLORREF fill = kFillBlue)
    {
        CDrawObject s(group, category, kind, 1.0f, 0, 0x000000, filled, fill, kLeft, kTop, kRight, kBottom);
        // Kind 3 is squared by the tool; the gallery keeps every kind at 120 x 80.
        s.m_rcBounds = CRect(kLeft, kTop, kRight, kBottom);
        s.m_rcShape = s.m_rcBounds;
        return s;
    }

    static Bitmap Paint(CDrawObject& s, const char* name)
    {
        Bitmap b(140, 100);
        {
            Gdiplus::Graphics g(&b);
            g.Clear(Color(kWhite));
            s.DrawToGraphics(&g);
        }
        if (const char* dir = std::getenv("ZELTO_GALLERY"))
            b.GetNativeImage()->save(QDir(QString::fromUtf8(dir)).filePath(QString::fromUtf8(name) + ".png"));
        return b;
    }

    static ARGB At(const Bitmap& b, int x, int y)
    {
        Color c;
        EXPECT_EQ(b.GetPixel(x, y, &c), Gdiplus::Ok);
        return c.GetValue();
    }

    static bool Near(ARGB a, ARGB b, int tol = 30)
    {
        for (int shift : {16, 8, 0})
            if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tol)
                return false;
        return true;
    }

    // How many pixels of the box [x0, x1) x [y0, y1) are near the colour.
    static int CountNear(const Bitmap& b, ARGB color, int x0, int y0, int x1, int y1, int tol = 30)
    {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                n += Near(At(b, x, y), color, tol) && At(b, x, y) != kWhite;
        return n;
    }

    static int InkCount(const Bitmap& b)
    {
        int n = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 140; ++x)
                n += At(b, x, y) != kWhite;
        return n;
    }
};

// ---- Shield outlines (category 59) -------------------------------------------------------

// Every shield of kinds 6 to 16 with its default ratios: the middle is filled, the bottom
// corners beside the point and everything outside the rectangle stay empty.
TEST_F(CategoryPaintersTest, ShieldGalleryFillsTheMiddleAndPointsDownwards)
{
    for (int32_t kind = 6; kind <= 16; ++kind) {
        SCOPED_TRACE(kind);
        CDrawObject s = Shape(4, 59, kind);
        const Bitmap b = Paint(s, ("shield" + std::to_string(kind)).c_str());
        EXPECT_TRUE(Near(At(b, 70, 55), kFillBlueArgb));
        EXPECT_EQ(At(b, kLeft + 3, kBottom - 3), kWhite);
        EXPECT_EQ(At(b, kRight - 3, kBottom - 3), kWhite);
        EXPECT_EQ(At(b, 5, 5), kWhite);
        EXPECT_EQ(At(b, 135, 95), kWhite);
        EXPECT_GT(s.m_path.GetPointCount(), 0) << "the builder leaves its outline in m_path";
    }
}

TEST_F(CategoryPaintersTest, ShieldOutlineEdgeCases)
{
    {
        // a2 = 1: both sides start at the top corners, the top line closes the shape.
        CDrawObject s = Shape(4, 59, 9);
        s.m_fAdjust2 = 1.0f;
        const Bitmap b = Paint(s, "shield9_a2_1");
        EXPECT_TRUE(Near(At(b, kLeft + 3, kTop + 3), kFillBlueArgb));
        EXPECT_TRUE(Near(At(b, kRight - 3, kTop + 3), kFillBlueArgb));
        EXPECT_EQ(At(b, kLeft + 3, kBottom - 3), kWhite);
    }
    {
        // a2 = 0: the corner points meet the rectangle's corners, so the outline is the whole
        // rectangle (the ratio pulls the sides in and the top corners down as it grows).
        CDrawObject s = Shape(4, 59, 6);
        s.m_fAdjust2 = 0.0f;
        GraphicsPath p;
        s.BuildShield6Path(&p, 10.0f, 10.0f, 120.0f, 80.0f);
        const Gdiplus::RectF bounds = BoundsOf(p);
        EXPECT_FLOAT_EQ(bounds.X, 10.0f);
        EXPECT_FLOAT_EQ(bounds.Y, 10.0f);
        EXPECT_FLOAT_EQ(bounds.Width, 120.0f);
        EXPECT_FLOAT_EQ(bounds.Height, 80.0f);
        const Bitmap b = Paint(s, "shield6_a2_0");
        EXPECT_TRUE(Near(At(b, kLeft + 3, kBottom - 3), kFillBlueArgb));
    }
    {
        // a1 = 0.5: the top line has no length; the top is the join of the two upper corners.
        CDrawObject s = Shape(4, 59, 10);
        s.m_fAdjust1 = 0.5f;
        const Bitmap b = Paint(s, "shield10_a1_half");
        EXPECT_EQ(At(b, kLeft + 3, kTop + 3), kWhite);
        EXPECT_TRUE(Near(At(b, 70, kTop + 3), kFillBlueArgb));
        s.m_fAdjust1 = 0.0f;
        const Bitmap full = Paint(s, "shield10_a1_0");
        EXPECT_TRUE(Near(At(full, kLeft + 3, kTop + 3), kFillBlueArgb));
    }
    {
        // The 5-unit offsets beside the bottom point do not scale with the shape.
        for (int32_t kind : {15, 16}) {
            CDrawObject s = Shape(4, 59, kind);
            GraphicsPath p;
            s.BuildShieldPath(&p, 0.0f, 0.0f, 6.0f, 100.0f);
            EXPECT_TRUE(HasPointNear(p, 3.0f - 5.0f, 90.0f)) << kind;
            EXPECT_TRUE(HasPointNear(p, 3.0f + 5.0f, 90.0f)) << kind;
        }
    }
    {
        // Kinds without an outline build nothing.
        CDrawObject s = Shape(4, 59, 17);
        GraphicsPath p;
        s.BuildShieldPath(&p, 10.0f, 10.0f, 120.0f, 80.0f);
        EXPECT_EQ(p.GetPointCount(), 0);
        EXPECT_EQ(InkCount(Paint(s, "shield17")), 0);
    }
}

// Common kinds 40 to 42 are outlined by shields 6 to 8 (their widget painters draw them).
TEST_F(CategoryPaintersTest, CommonWidgetKindsShareTheShieldOutlines)
{
    for (int32_t kind : {40, 41, 42}) {
        CDrawObject common = Shape(4, 1, kind);
        CDrawObject shield = Shape(4, 59, kind - 34);
        shield.m_fAdjust1 = common.m_fAdjust1;
        shield.m_fAdjust2 = common.m_fAdjust2;
        GraphicsPath a, b;
        common.BuildPath(&a, Gdiplus::RectF(10.0f, 10.0f, 120.0f, 80.0f), 0.0f);
        shield.BuildPath(&b, Gdiplus::RectF(10.0f, 10.0f, 120.0f, 80.0f), 0.0f);
        EXPECT_GT(a.GetPointCount(), 0) << kind;
        EXPECT_EQ(a.Points(), b.Points()) << kind;
        EXPECT_EQ(a.Types(), b.Types()) << kind;
    }
}

// Shield 6: one closed figure up the right half, across the top from right to left and down
// the left half.
TEST_F(CategoryPaintersTest, Shield6RunsUpTheRightAndDownTheLeft)
{
    CDrawObject s = Shape(4, 59, 6);
    s.m_fAdjust1 = 0.5f;
    s.m_fAdjust2 = 1.0f;
    GraphicsPath p;
    s.BuildShield6Path(&p, 0.0f, 0.0f, 100.0f, 100.0f);
    ASSERT_EQ(FigureStarts(p).size(), 1u);
    EXPECT_EQ(p.Types().back() & Gdiplus::PathPointTypeCloseSubpath, Gdiplus::PathPointTypeCloseSubpath);
    EXPECT_FLOAT_EQ(p.Points().front().X, 50.0f);
    EXPECT_FLOAT_EQ(p.Points().front().Y, 100.0f);
    // Top corners (1 - a1 a2 / 2, a2 / 16) and (a1 a2 / 2, a2 / 16), the right one first.
    size_t right = 0, left = 0;
    for (size_t i = 0; i < p.Points().size(); ++i) {
        if (std::fabs(p.Points()[i].X - 75.0f) < 0.01f && std::fabs(p.Points()[i].Y - 6.25f) < 0.01f)
            right = i;
        if (std::fabs(p.Points()[i].X - 25.0f) < 0.01f && std::fabs(p.Points()[i].Y - 6.25f) < 0.01f)
            left = i;
    }
    EXPECT_GT(right, 0u);
    EXPECT_GT(left, right);
    EXPECT_FLOAT_EQ(p.Points().back().X, 50.0f);
    EXPECT_FLOAT_EQ(p.Points().back().Y, 100.0f);
}

TEST_F(CategoryPaintersTest, ShieldUnfilledIsOnlyStroked)
{
    CDrawObject s = Shape(4, 59, 9, FALSE);
    const Bitmap b = Paint(s, "shield9_unfilled");
    EXPECT_EQ(At(b, 70, 50), kWhite);
    EXPECT_NE(At(b, 70, kTop), kWhite);  // the top line
}

// ---- Faceted star (Star Shape kind 5) ----------------------------------------------------

struct StarAngleCase {
    int32_t nAngle;
    int32_t nStoredAngle;
    int32_t nPointCount;
};

TEST_F(CategoryPaintersTest, FacetedStarAngleSteps)
{
    const StarAngleCase cases[] = {
        {0, 72, 5}, {72, 72, 5}, {90, 90, 4}, {45, 45, 8}, {360, 360, 1}, {720, 720, 0}, {-90, 72, 5},
    };
    for (const StarAngleCase& c : cases) {
        SCOPED_TRACE(c.nAngle);
        CDrawObject s = Shape(4, 3, 5);
        s.m_nShapeAngle = c.nAngle;
        const Bitmap b = Paint(s, ("star5_" + std::to_string(c.nAngle)).c_str());
        EXPECT_EQ(s.m_nShapeAngle, c.nStoredAngle);
        EXPECT_EQ(s.m_nPointCount, c.nPointCount);
        // One point or none: the triangles have no area, only the outline's lines show.
        if (c.nPointCount <= 1) {
            EXPECT_EQ(CountNear(b, kFillBlueArgb, 0, 0, 140, 100, 10), 0);
            EXPECT_EQ(CountNear(b, 0xFF000000 | LightenColor(kFillBlue, 30), 0, 0, 140, 100, 10), 0);
        }
    }
}

// Outer radius 40 about (70, 50), inner radius 0.4 x 40: the top point's left half is the
// brush, its right half the fill colour 30 lighter (or the gradient with fill type 2).
TEST_F(CategoryPaintersTest, FacetedStarShadesTheTwoHalvesOfEachPoint)
{
    CDrawObject s = Shape(4, 3, 5);
    const Bitmap b = Paint(s, "star5");
    const ARGB lighter = 0xFF000000 | LightenColor(kFillBlue, 30);
    ASSERT_NE(lighter, kFillBlueArgb);
    EXPECT_TRUE(Near(At(b, 68, 25), kFillBlueArgb, 10));
    EXPECT_TRUE(Near(At(b, 72, 25), lighter, 10));
    EXPECT_EQ(At(b, 70, 8), kWhite);    // above the top point
    EXPECT_EQ(At(b, 20, 50), kWhite);   // left of the circle
    EXPECT_EQ(s.m_nPointCount, 5);

    s.m_nFillType = 2;
    s.m_clrFill2 = 0x00FF00;
    const Bitmap g = Paint(s, "star5_gradient");
    EXPECT_FALSE(Near(At(g, 72, 25), lighter, 10));
}

TEST_F(CategoryPaintersTest, FacetedStarGradientModeByStyle)
{
    struct {
        int32_t nStyle;
        Gdiplus::LinearGradientMode mode;
    } const cases[] = {
        {1, Gdiplus::LinearGradientModeHorizontal},       {10, Gdiplus::LinearGradientModeHorizontal},
        {3, Gdiplus::LinearGradientModeVertical},         {12, Gdiplus::LinearGradientModeVertical},
        {5, Gdiplus::LinearGradientModeForwardDiagonal},  {14, Gdiplus::LinearGradientModeForwardDiagonal},
        {8, Gdiplus::LinearGradientModeBackwardDiagonal}, {15, Gdiplus::LinearGradientModeBackwardDiagonal},
        {0, Gdiplus::LinearGradientModeHorizontal},       {17, Gdiplus::LinearGradientModeHorizontal},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CDrawObject::StarShape5GradientMode(c.nStyle), c.mode) << c.nStyle;
}

// ---- Plants (category 6) -----------------------------------------------------------------

TEST_F(CategoryPaintersTest, PlantColourRules)
{
    struct {
        COLORREF fill;
        ARGB rosePetals;
        ARGB flower11Centre;
        bool seedDisc;
    } const cases[] = {
        {0xFFFFFF, 0xFFF0F0F0, 0xFFD7FF00, false},  // white
        {0x00FFFF, 0xFFF0F000, 0xFF6400C8, true},   // pure yellow (B = 0)
        {0xC7FFFF, 0xFFD70000, 0xFF6400C8, true},   // B = 199
        {0xC8FFFF, 0xFFD70000, 0xFFD7FF00, true},   // B = 200
        {0xFEFFFF, 0xFFD70000, 0xFFD7FF00, true},   // B = 254
        {0x00FFFE, 0xFFD70000, 0xFFD7FF00, false},  // R = 254
        {0x0000FF, 0xFFD70000, 0xFFD7FF00, false},  // red
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fill);
        EXPECT_EQ(CDrawObject::PlantRosePetalColor(c.fill), c.rosePetals);
        EXPECT_EQ(CDrawObject::PlantFlower11CentreColor(c.fill), c.flower11Centre);
        EXPECT_EQ(CDrawObject::PlantSeedsOnDisc(c.fill), c.seedDisc);
    }
}

// Indoor plants 1 to 4 stand in a white pot rim round an olive disc, (40, 30, 60, 40) and
// that inset by 3; plants 5 to 8 have none.
TEST_F(CategoryPaintersTest, IndoorPlantPots)
{
    for (int32_t kind = 13; kind <= 20; ++kind) {
        SCOPED_TRACE(kind);
        CDrawObject s = Shape(4, 6, kind);
        const Bitmap b = Paint(s, ("plant" + std::to_string(kind)).c_str());
        // The leaves cover most of the pot: what shows between them is olive.
        const int olive = CountNear(b, 0xFFB9B900, 40, 30, 100, 70, 4);
        if (kind <= 16)
            EXPECT_GT(olive, 0);
        else
            EXPECT_EQ(olive, 0);
    }
}

TEST_F(CategoryPaintersTest, RoseTulipAndCallaLilyAddTheirFixedColourParts)
{
    {
        // Stem x = 67..73 from y = 42 down; petal curves about (70, 15).
        CDrawObject s = Shape(4, 6, 7);
        const Bitmap b = Paint(s, "plant7_rose");
        EXPECT_TRUE(Near(At(b, 70, 80), 0xFF008040));
        EXPECT_GT(CountNear(b, 0xFFD70000, 40, 12, 100, 20), 10);
        // The cup below them is the catalogue outline, filled with the user's colour.
        EXPECT_EQ(At(b, 70, 30), kFillBlueArgb);
        s.m_clrFill = 0xFFFFFF;
        const Bitmap white = Paint(s, "plant7_rose_white");
        EXPECT_EQ(CountNear(white, 0xFFD70000, 40, 12, 100, 20), 0);
        EXPECT_GT(CountNear(white, 0xFFF0F0F0, 40, 12, 100, 20, 2), 10);
    }
    {
        // Stem x = 67..73 from y = 38 down; the left leaf crosses y = 70 at x 49 to 58.
        CDrawObject s = Shape(4, 6, 8);
        const Bitmap b = Paint(s, "plant8_tulip");
        EXPECT_TRUE(Near(At(b, 70, 80), 0xFF008040));
        EXPECT_TRUE(Near(At(b, 54, 70), 0xFF008040));
        // The cup is the catalogue outline in the user's colour beside its petal lines.
        EXPECT_EQ(At(b, 64, 30), kFillBlueArgb);
    }
    {
        // Stem x = 78..86 below y = 82; the yellow spadix about (79, 40).
        CDrawObject s = Shape(4, 6, 9);
        const Bitmap b = Paint(s, "plant9_calla");
        EXPECT_TRUE(Near(At(b, 82, 87), 0xFF008040));
        EXPECT_TRUE(Near(At(b, 79, 40), 0xFFFFFF00, 40));
    }
}

// The sun flower paints itself whole: petals round (70, 30) of radius 30, the stem, the
// seeds; afterwards the kind's outline is never stroked again.
TEST_F(CategoryPaintersTest, SunFlowerPaintsItselfAndTurnsItsOutlineOff)
{
    CDrawObject s = Shape(4, 6, 10);
    ASSERT_FALSE(s.m_bNoOutline);
    const Bitmap b = Paint(s, "plant10_sunflower");
    EXPECT_TRUE(Near(At(b, 95, 30), kFillBlueArgb, 40));
    EXPECT_TRUE(Near(At(b, 70, 80), 0xFF008040));
    EXPECT_TRUE(Near(At(b, 70, 27), 0xFF535353, 60));  // the middle seed
    EXPECT_TRUE(s.m_bNoOutline);
}

TEST_F(CategoryPaintersTest, SeedDotsOnABrownDiscForAYellowFill)
{
    for (COLORREF fill : {COLORREF(0x00FFFF), COLORREF(0x808080)}) {
        SCOPED_TRACE(fill);
        CDrawObject s = Shape(4, 6, 10, TRUE, fill);
        Bitmap b(140, 100);
        {
            Gdiplus::Graphics g(&b);
            g.Clear(Color(kWhite));
            s.DrawPlantSeedDots(&g, Gdiplus::RectF(10.0f, 10.0f, 120.0f, 60.0f));
        }
        const bool yellow = fill == 0x00FFFF;
        // A dot at the centre (70, 40) and on the inner ring at radius 20.
        EXPECT_TRUE(Near(At(b, 70, 40), yellow ? 0xFF000000 : 0xFF535353, 40));
        EXPECT_TRUE(Near(At(b, 90, 40), yellow ? 0xFF000000 : 0xFF535353, 40));
        EXPECT_TRUE(Near(At(b, 80, 40), yellow ? 0xFF643200 : kWhite, 4));
    }
}

TEST_F(CategoryPaintersTest, Flower11CentreAndLeavesUnlessIn3D)
{
    CDrawObject s = Shape(4, 6, 11);
    // The centre disc of diameter 0.55 x 40 about (70, 34) and the leaves.
    const Bitmap b = Paint(s, "plant11");
    EXPECT_TRUE(Near(At(b, 61, 31), 0xFFD7FF00, 40));
    EXPECT_TRUE(s.m_bNoOutline);

    CDrawObject flat = Shape(4, 6, 11);
    flat.m_n3DMode = 2;
    flat.m_n3DPreset = 1;
    // In 3D the bloom is the outline alone: no centre disc and no leaves.
    const Bitmap b3d = Paint(flat, "plant11_3d");
    EXPECT_GT(InkCount(b3d), 0);
    EXPECT_EQ(CountNear(b3d, 0xFFD7FF00, 0, 0, int(b3d.GetWidth()), int(b3d.GetHeight()), 4), 0);
    EXPECT_EQ(CountNear(b3d, 0xFF009600, 0, 0, int(b3d.GetWidth()), int(b3d.GetHeight()), 4), 0);
    EXPECT_FALSE(flat.m_bNoOutline);
}

TEST_F(CategoryPaintersTest, FlowersThreeToFiveLeaveTheWindingFillMode)
{
    for (int32_t kind = 1; kind <= 6; ++kind) {
        CDrawObject s = Shape(4, 6, kind);
        Paint(s, ("plant" + std::to_string(kind)).c_str());
        EXPECT_EQ(s.m_nFillMode, (kind >= 3 && kind <= 5) ? 1 : 0) << kind;
    }
}

// The tulip's stem turns with the outline effects; the lotus leaves stay upright.
TEST_F(CategoryPaintersTest, RotationTurnsTheTulipStemButNotTheLotusLeaves)
{
    CDrawObject tulip = Shape(4, 6, 8);
    tulip.m_nRotation = 90;  // about the centre (70, 50): the stem lies along y = 50
    const Bitmap t = Paint(tulip, "plant8_rotated");
    EXPECT_EQ(At(t, 70, 86), kWhite);
    EXPECT_TRUE(Near(At(t, 40, 50), 0xFF008040));

    for (int32_t rotation : {0, 90}) {
        CDrawObject lotus = Shape(4, 6, 12);
        lotus.m_nRotation = rotation;
        // Inside the first leaf, between its two Beziers at x = 48.
        EXPECT_TRUE(Near(At(Paint(lotus, "plant12"), 48, 68), 0xFF009600)) << rotation;
    }
}

// The painted details go through the outline effects without taking the outline's place in
// `m_path`, which hit tests read.
TEST_F(CategoryPaintersTest, PaintedDetailsLeaveTheOutlineInPath)
{
    CDrawObject s = Shape(4, 6, 7);
    Paint(s, "plant7_path");
    // The rose's own outline (built by its catalogue) is all `m_path` holds: not the stem.
    EXPECT_FALSE(HasPointNear(s.m_path, 67.0f, 90.0f));
}

// The Christmas tree's trunk (62.5, 76.4, 15, 48) comes with the fill: kind 29 takes the solid
// brush even for a texture fill, kind 27 (no texture loaded) is not filled then.
TEST_F(CategoryPaintersTest, ChristmasTreeTrunkComesWithTheFill)
{
    constexpr ARGB kTrunk = 0xFFB56C30;
    CDrawObject tree = Shape(4, 6, 27);
    EXPECT_TRUE(Near(At(Paint(tree, "plant27"), 70, 85), kTrunk, 4));
    CDrawObject bare = Shape(4, 6, 27, FALSE);
    EXPECT_EQ(At(Paint(bare, "plant27_unfilled"), 70, 85), kWhite);

    for (int32_t kind : {27, 29}) {
        CDrawObject textured = Shape(4, 6, kind);
        textured.m_nFillType = 5;
        const ARGB trunk = At(Paint(textured, ("plant" + std::to_string(kind) + "_texture").c_str()), 70, 85);
        EXPECT_EQ(Near(trunk, kTrunk, 4), kind == 29) << kind;
    }
}

// ---- Science: 2D Geometry (category 48) --------------------------------------------------

TEST_F(CategoryPaintersTest, PlaneCircleShowsCentreDotLetterAndAnchorHandle)
{
    CDrawObject s = Shape(8, 48, 2, FALSE);
    s.m_ptAnchor = CPoint(15, 65);
    s.m_bSelected = TRUE;
    const Bitmap b = Paint(s, "geometry2d_2");
    EXPECT_TRUE(Near(At(b, 70, 50), 0xFF000000, 60));  // 3 x 3 dot at (69, 49)
    EXPECT_TRUE(Near(At(b, 15, 65), 0xFFFF0000, 60));  // the red diamond at the anchor
    int letterInk = 0;
    for (int y = 70; y < 85; ++y)
        for (int x = 20; x < 35; ++x)
            letterInk += At(b, x, y) != kWhite;
    EXPECT_GT(letterInk, 5);  // the "O" in the 20 x 20 box at the anchor
}

// Kind 9 measures from the right arm at the centre (70, 50) to the anchor, clockwise: an arc
// of radius 10 from 0 degrees and the degrees as text beside it.
TEST_F(CategoryPaintersTest, PlaneAngleFollowsTheAnchor)
{
    CDrawObject s = Shape(8, 48, 9, FALSE);
    s.m_ptAnchor = CPoint(90, 70);  // 45 degrees
    const Bitmap b45 = Paint(s, "geometry2d_9_45");
    EXPECT_NE(At(b45, 79, 54), kWhite);   // on the arc at 22.5 degrees
    EXPECT_EQ(At(b45, 70, 60), kWhite);   // 90 degrees is past its end
    s.m_ptAnchor = CPoint(50, 70);  // 135 degrees
    const Bitmap b135 = Paint(s, "geometry2d_9_135");
    EXPECT_NE(At(b135, 70, 60), kWhite);

    // Kind 10 measures from the upright arm: an arc of radius 12 from -90 degrees.
    CDrawObject up = Shape(8, 48, 10, FALSE);
    up.m_ptAnchor = CPoint(90, 30);  // 45 degrees right of upright
    const Bitmap u = Paint(up, "geometry2d_10");
    EXPECT_NE(At(u, 75, 39), kWhite);
    EXPECT_EQ(At(u, 65, 39), kWhite);
}

TEST_F(CategoryPaintersTest, PlaneRightAngleAndAngleSymbols)
{
    CDrawObject perpendicular = Shape(8, 48, 14, FALSE);
    const Bitmap p = Paint(perpendicular, "geometry2d_14");
    EXPECT_NE(At(p, 70, 50), kWhite);       // the upright at cx
    EXPECT_NE(At(p, 20, kBottom), kWhite);  // the base line
    CDrawObject angle = Shape(8, 48, 15, FALSE);
    const Bitmap a = Paint(angle, "geometry2d_15");
    EXPECT_NE(At(a, 20, kBottom), kWhite);
    EXPECT_EQ(At(a, 70, 30), kWhite);
    // The slanted arm from (10, 90) to (118, 50) passes (64, 70).
    EXPECT_NE(At(a, 64, 70), kWhite);
}

// ---- Science: 3D Geometry (category 49) --------------------------------------------------

// Unfilled solids show their back edges dashed; filled ones show none.
TEST_F(CategoryPaintersTest, SolidHiddenEdgesAreDashedAndOnlyWhenUnfilled)
{
    for (int32_t kind : {1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 18, 19, 20}) {
        SCOPED_TRACE(kind);
        CDrawObject s = Shape(8, 49, kind, FALSE);
        const int unfilled = InkCount(Paint(s, ("geometry3d_" + std::to_string(kind)).c_str()));
        EXPECT_GT(unfilled, 0);
        // Filled with a clear brush: the same outline, without the back edges.
        CDrawObject filled = Shape(8, 49, kind, TRUE);
        filled.m_byFillAlpha = 0;
        EXPECT_LT(InkCount(Paint(filled, ("geometry3d_filled_" + std::to_string(kind)).c_str())), unfilled);
    }
    // The cube's edge from its hidden corner V = (58, 58) to (130, 58) alternates ink and gaps;
    // filled, the row holds no more than the outline's crossings.
    auto rowInk = [&](const Bitmap& b) {
        int ink = 0;
        for (int x = 60; x < 128; ++x)
            ink += At(b, x, 58) != kWhite;
        return ink;
    };
    CDrawObject cube = Shape(8, 49, 2, FALSE);
    const int dashed = rowInk(Paint(cube, "geometry3d_cube"));
    EXPECT_GT(dashed, 15);
    EXPECT_LT(dashed, 55);
    CDrawObject clear = Shape(8, 49, 2, TRUE);
    clear.m_byFillAlpha = 0;
    EXPECT_LT(rowInk(Paint(clear, "geometry3d_cube_filled")), 8);
}

TEST_F(CategoryPaintersTest, UnfilledCylinderDropsItsCompoundLine)
{
    CDrawObject s = Shape(8, 49, 1, FALSE);
    s.m_nCompoundLine = 2;
    Paint(s, "geometry3d_cylinder");
    EXPECT_EQ(s.m_nCompoundLine, 0);
    CDrawObject filled = Shape(8, 49, 1, TRUE);
    filled.m_nCompoundLine = 2;
    Paint(filled, "geometry3d_cylinder_filled");
    EXPECT_EQ(filled.m_nCompoundLine, 2);
}

// Fill type 1 shades the faces of the pyramid (5) and the prism (6) in the fill colour and
// its darker and lighter shades.
TEST_F(CategoryPaintersTest, SolidFacesShadedByKind)
{
    const ARGB F = kFillBlueArgb;
    {
        CDrawObject s = Shape(8, 49, 5);
        s.m_nFillType = 1;
        const Bitmap b = Paint(s, "geometry3d_faces_5");
        EXPECT_TRUE(Near(At(b, 52, 59), F, 4));
        EXPECT_TRUE(Near(At(b, 92, 59), 0xFF000000 | DarkenColor(kFillBlue, 30), 4));
    }
    {
        CDrawObject s = Shape(8, 49, 6);
        s.m_nFillType = 1;
        const Bitmap b = Paint(s, "geometry3d_faces_6");
        EXPECT_TRUE(Near(At(b, 40, 50), F, 4));
        EXPECT_TRUE(Near(At(b, 95, 50), 0xFF000000 | DarkenColor(kFillBlue, 40), 4));
        EXPECT_TRUE(Near(At(b, 64, 18), 0xFF000000 | LightenColor(kFillBlue, 20), 4));
    }
    {
        // Fill type 2 lays the cylinder's top ellipse (10, 10, 120, 24) in the fill colour.
        CDrawObject s = Shape(8, 49, 1);
        s.m_nFillType = 2;
        const Bitmap b = Paint(s, "geometry3d_top_1");
        EXPECT_TRUE(Near(At(b, 70, 22), F, 4));
        EXPECT_FALSE(Near(At(b, 70, 60), F, 4));  // the body below shows the gradient
    }
}

} // namespace
