// The shield dispatch, the balloon of the common shapes and the shaded faces of the 3D
// Geometry boxes. Set ZELTO_GALLERY_PNG to a file name to get the sheets.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/ShapeGallery.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

using gallery::kFillArgb;
using gallery::kPaper;
using gallery::kMargin;

namespace {

TEST(ShieldDispatch, EveryShieldPaintsAndKinds17And18PaintNothing)
{
    FakePageView view;
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    for (int32_t kind = 1; kind <= 18; ++kind) {
        CDrawObject shield = gallery::CatalogShape(59, kind, 80, 120);
        cells.push_back(gallery::PaintCell(shield, gallery::kCell, gallery::kCell));
        const auto [fill, ink] = gallery::CountInk(*cells.back());
        if (kind <= 16) {
            // Every shield holds the middle of its frame and leaves the bottom corners bare.
            EXPECT_EQ(PixelAt(*cells.back(), kMargin + 40, kMargin + 50), kFillArgb) << kind;
            EXPECT_EQ(PixelAt(*cells.back(), kMargin + 2, kMargin + 118), kPaper) << kind;
            EXPECT_GT(ink, fill) << kind << ": stroked too";
        } else {
            EXPECT_EQ(ink, 0) << kind;
        }
    }
    gallery::WriteSheet(cells, 9, "shield");
}

TEST(ShieldDispatch, ShieldsSharedWithCommonShapesGiveTheSameOutline)
{
    FakePageView view;
    const int32_t pairs[][2] = {{1, 38}, {2, 39}, {6, 40}, {7, 41}, {8, 42}};
    for (const auto& pair : pairs)
        for (const float ratio : {0.2f, 0.65f}) {
            CDrawObject shield = gallery::CatalogShape(59, pair[0], 90, 110);
            CDrawObject common = gallery::CatalogShape(1, pair[1], 90, 110);
            shield.m_fAdjust1 = common.m_fAdjust1 = ratio;
            shield.m_fAdjust2 = common.m_fAdjust2 = 1.0f - ratio;
            Gdiplus::GraphicsPath a, b;
            shield.BuildPath(&a, Gdiplus::RectF(5, 7, 90, 110), 0.0f);
            common.BuildPath(&b, Gdiplus::RectF(5, 7, 90, 110), 0.0f);
            EXPECT_FALSE(a.Points().empty()) << pair[0];
            EXPECT_TRUE(SamePath(a, b)) << pair[0] << " and " << pair[1];
        }
}

TEST(Balloon, PassesThroughTopAndBottomCentreAndStaysInItsFrame)
{
    FakePageView view;
    CDrawObject balloon = gallery::CatalogShape(1, 15, 100, 200);
    Gdiplus::GraphicsPath p;
    balloon.BuildPath(&p, Gdiplus::RectF(0, 0, 100, 200), 0.0f);
    EXPECT_TRUE(HasPointNear(p, 50, 0));
    EXPECT_TRUE(HasPointNear(p, 50, 200));
    EXPECT_EQ(FigureShapes(p), "c");
    // Its widest points 0.3125 h below the top, 0.375 w each side of the centre line.
    Gdiplus::GraphicsPath flat;
    flat.AddPath(&p, FALSE);
    flat.Flatten(nullptr, 0.05f);
    float left = 100.0f, right = 0.0f, top = 200.0f, bottom = 0.0f, yLeft = 0.0f;
    for (const Gdiplus::PointF& pt : flat.Points()) {
        if (pt.X < left)
            left = pt.X, yLeft = pt.Y;
        right = std::max(right, pt.X);
        top = std::min(top, pt.Y);
        bottom = std::max(bottom, pt.Y);
    }
    EXPECT_NEAR(left, 12.5f, 0.1f);
    EXPECT_NEAR(right, 87.5f, 0.1f);
    EXPECT_NEAR(yLeft, 62.5f, 1.0f);
    EXPECT_GE(top, 0.0f);
    EXPECT_LE(bottom, 200.0f);
}

// A box of the 3D Geometry page (group 8, category 49) with a solid fill.
CDrawObject Solid(int32_t kind, COLORREF fill)
{
    CDrawObject shape(8, 49, kind, 1.0f, 0, RGB(0, 0, 0), TRUE, fill, kMargin, kMargin, kMargin + 120, kMargin + 80);
    shape.m_rcBounds = CRect(kMargin, kMargin, kMargin + 120, kMargin + 80);
    shape.m_rcShape = shape.m_rcBounds;
    shape.m_nFillType = 1;
    shape.m_byFillAlpha = 255;
    return shape;
}

TEST(CubeFaces, AWhiteCubeWrapsItsLightFaceToDarkAndItsDarkFaceToLight)
{
    FakePageView view;
    // Kind 2 with a = 0.6 over (10, 10, 120, 80): front x 10..82 below y 42, right side up to
    // (130, 10), top between y 10 and 42.
    CDrawObject cube = Solid(2, RGB(255, 255, 255));
    ASSERT_EQ(cube.m_fAdjust2, 0.6f);
    cube.m_byFillAlpha = 100;
    const auto cell = gallery::PaintCell(cube, gallery::kCell, gallery::kCell);
    EXPECT_EQ(PixelAt(*cell, 40, 70), 0xFFFFFFFFu);
    EXPECT_EQ(PixelAt(*cell, 110, 50), 0xFF272727u);
    EXPECT_EQ(PixelAt(*cell, 60, 30), 0xFFD7D7D7u);
    // The faces use the shades alone: a gradient, texture or pattern fill is not split.
    for (int32_t type : {2, 5, 6}) {
        cube.m_nFillType = type;
        const auto flat = gallery::PaintCell(cube, gallery::kCell, gallery::kCell);
        EXPECT_NE(PixelAt(*flat, 110, 50), 0xFF272727u) << type;
        EXPECT_NE(PixelAt(*flat, 60, 30), 0xFFD7D7D7u) << type;
    }
}

TEST(CubeFaces, PrismFacesMeetAtAQuarterAcrossAndHalfWayDown)
{
    FakePageView view;
    CDrawObject prism = Solid(3, gallery::kFill);
    prism.m_fAdjust1 = 0.5f;
    prism.m_fAdjust2 = 0.5f;
    CDrawObject::CubeFaces faces;
    ASSERT_TRUE(prism.CubeFacesOf(&faces));
    const Gdiplus::PointF meet(kMargin + 30.0f, kMargin + 40.0f);
    EXPECT_EQ(faces.face[0][3], meet);
    EXPECT_EQ(faces.face[1][2], meet);
    EXPECT_EQ(faces.face[2][3], meet);
    // Around the meeting point every pixel is one of the three shades: no gap between faces.
    const auto cell = gallery::PaintCell(prism, gallery::kCell, gallery::kCell);
    for (int dy = -3; dy <= 3; dy += 3)
        for (int dx = -3; dx <= 3; dx += 3) {
            if (dx || dy) {
                EXPECT_NE(PixelAt(*cell, int(meet.X) + dx, int(meet.Y) + dy), kPaper) << dx << "," << dy;
            }
        }
    // Other kinds have no faces of their own here.
    CDrawObject cone = Solid(1, gallery::kFill);
    EXPECT_FALSE(cone.CubeFacesOf(&faces));
}

TEST(CubeFaces, GalleryOfTheThreeBoxes)
{
    FakePageView view;
    std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
    for (int32_t kind : {2, 3, 4})
        for (COLORREF fill : {gallery::kFill, RGB(255, 255, 255), RGB(20, 20, 20)}) {
            CDrawObject shape = Solid(kind, fill);
            cells.push_back(gallery::PaintCell(shape, gallery::kCell, gallery::kCell));
            // Beside the paper and the outline, at least the two shades show.
            std::set<Gdiplus::ARGB> colours;
            for (int y = 0; y < gallery::kCell; ++y)
                for (int x = 0; x < gallery::kCell; ++x)
                    colours.insert(PixelAt(*cells.back(), x, y));
            colours.erase(kPaper);
            colours.erase(0xFF000000u);
            EXPECT_GE(colours.size(), 2u) << kind;
        }
    gallery::WriteSheet(cells, 3, "cube");
}

} // namespace
