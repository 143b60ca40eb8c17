// The 2D and 3D Geometry outlines: the corrections they store, their key points and figures,
// a gallery of every kind painted through the geometry renderers at 120 x 80 and 80 x 120,
// and hostile ratios, angles, anchors and frames. Set ZELTO_GALLERY_PNG to a file name to get
// the galleries as pictures.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "support/PixelAt.h"
#include "tests/shapes/ShapeGallery.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

constexpr int kM = gallery::kMargin;

CDrawObject Geometry(int32_t category, int32_t kind, int w = 120, int h = 80)
{
    return gallery::ScienceShape(category, kind, w, h, true);
}

GraphicsPath Build2D(CDrawObject& shape, int x, int y, int w, int h)
{
    GraphicsPath path;
    path.AddRectangle(RectF(0, 0, 1, 1));  // reset first: nothing of this stays
    shape.Build2DGeometryPath(&path, x, y, w, h);
    return path;
}

GraphicsPath Build3D(CDrawObject& shape, float x, float y, float w, float h)
{
    GraphicsPath path;
    shape.Build3DGeometryPath(&path, x, y, w, h);
    return path;
}

TEST(GeometryOutlinesTest, SectorCorrectionsAreStored)
{
    const struct {
        int32_t start, sweep, storedStart, storedSweep;
    } cases[] = {{400, 90, 0, 90}, {-1, 90, 0, 90}, {360, 90, 360, 90}, {30, 0, 30, 270},
                 {30, 360, 30, 270}, {30, -20, 30, 270}, {30, 359, 30, 359}};
    for (const auto& c : cases) {
        CDrawObject shape = Geometry(48, 7);
        shape.m_nStartAngle = c.start;
        shape.m_nShapeAngle = c.sweep;
        Build2D(shape, 0, 0, 200, 100);
        EXPECT_EQ(shape.m_nStartAngle, c.storedStart) << c.start << " " << c.sweep;
        EXPECT_EQ(shape.m_nShapeAngle, c.storedSweep) << c.start << " " << c.sweep;
    }
    // In a wide frame the sector is round about the centre: from 0 its first edge runs to
    // (cx + r, cy) with r = min(w, h) / 2.
    CDrawObject shape = Geometry(48, 7);
    shape.m_nStartAngle = 0;
    shape.m_nShapeAngle = 90;
    const GraphicsPath path = Build2D(shape, 0, 0, 200, 100);
    EXPECT_TRUE(HasPointNear(path, 100, 50));
    EXPECT_TRUE(HasPointNear(path, 150, 50));
    EXPECT_TRUE(HasPointNear(path, 100, 100, 0.6f));
    EXPECT_EQ(FigureShapes(path), "c");
}

TEST(GeometryOutlinesTest, PlaneFiguresFollowTheAnchor)
{
    CDrawObject shape = Geometry(48, 3);
    shape.m_ptAnchor = CPoint(30, 5);
    GraphicsPath path = Build2D(shape, 0, 0, 100, 60);
    EXPECT_TRUE(HasPointNear(path, 30, 5));
    EXPECT_TRUE(HasPointNear(path, 0, 60));
    EXPECT_TRUE(HasPointNear(path, 100, 60));
    EXPECT_FALSE(HasPointNear(path, 1, 1));
    EXPECT_EQ(FigureShapes(path), "c");
    // The parallelogram's top edge runs 3w/4 right of the anchor.
    CDrawObject parallelogram = Geometry(48, 4);
    parallelogram.m_ptAnchor = CPoint(20, 0);
    path = Build2D(parallelogram, 0, 0, 100, 60);
    EXPECT_TRUE(HasPointNear(path, 95, 0));
    EXPECT_TRUE(HasPointNear(path, 75, 60));
    // The angles are open.
    for (int32_t kind : {9, 10}) {
        CDrawObject angle = Geometry(48, kind);
        EXPECT_EQ(FigureShapes(Build2D(angle, 0, 0, 100, 60)), "o") << kind;
    }
    // "Dot", "Line" and "Text" make other objects.
    for (int32_t kind : {11, 12, 13, 16, 0}) {
        CDrawObject other = Geometry(48, kind);
        other.m_nShapeKind = kind;
        EXPECT_EQ(Build2D(other, 0, 0, 100, 60).GetPointCount(), 0) << kind;
    }
}

TEST(GeometryOutlinesTest, SolidsStoreTheirCorrections)
{
    const struct {
        float a2, stored;
    } cones[] = {{0.9f, 0.5f}, {0.1f, 0.2f}, {0.35f, 0.35f}, {std::numeric_limits<float>::quiet_NaN(), 0.2f}};
    for (const auto& c : cones) {
        CDrawObject cone = Geometry(49, 14);
        cone.m_fAdjust2 = c.a2;
        Build3D(cone, 0, 0, 100, 100);
        EXPECT_EQ(cone.m_fAdjust2, c.stored) << c.a2;
    }
    CDrawObject prism = Geometry(49, 17);
    prism.m_fAdjust1 = 0.9f;
    Build3D(prism, 0, 0, 100, 100);
    EXPECT_EQ(prism.m_fAdjust1, 0.5f);
    for (const auto& [start, stored] : {std::pair{45, 180}, {0, 0}, {180, 180}, {-90, 180}}) {
        CDrawObject bowl = Geometry(49, 15);
        bowl.m_nStartAngle = start;
        Build3D(bowl, 0, 0, 100, 100);
        EXPECT_EQ(bowl.m_nStartAngle, stored) << start;
    }
}

TEST(GeometryOutlinesTest, SolidKeyPoints)
{
    // Upright prisms: with A2 = 1 the top face is the bottom one moved up 0.6h; with A2 = 0 it
    // collapses to (0.5, 0.2).
    for (int32_t kind : {11, 12, 13}) {
        CDrawObject shape = Geometry(49, kind);
        shape.m_fAdjust1 = 0.5f;
        shape.m_fAdjust2 = 1.0f;
        GraphicsPath path = Build3D(shape, 0, 0, 200, 100);
        const RectF full = BoundsOf(path);
        EXPECT_NEAR(full.Width, kind == 12 ? 200 : (kind == 11 ? 200 * std::cos(18 * 3.1415926 / 180) : 200 * std::cos(22.5 * 3.1415926 / 180)), 0.5)
            << kind;
        shape.m_fAdjust2 = 0.0f;
        path = Build3D(shape, 0, 0, 200, 100);
        EXPECT_TRUE(HasPointNear(path, 100, 20)) << kind;
    }
    // The gem's tip at the bottom middle; the half spheres round in a wide frame.
    CDrawObject gem = Geometry(49, 21);
    EXPECT_TRUE(HasPointNear(Build3D(gem, 0, 0, 100, 100), 50, 100));
    for (int32_t kind : {15, 16}) {
        CDrawObject sphere = Geometry(49, kind);
        const RectF b = BoundsOf(Build3D(sphere, 0, 0, 300, 100));
        EXPECT_NEAR(b.X, 100, 0.5) << kind;
        EXPECT_NEAR(b.Width, 100, 0.5) << kind;
    }
    // The cone with A1 = 0 comes to a point: its top box has no width.
    CDrawObject cone = Geometry(49, 14);
    cone.m_fAdjust1 = 0.0f;
    EXPECT_TRUE(HasPointNear(Build3D(cone, 0, 0, 100, 100), 50, -2));
    // Kinds 1 to 3 are the common solids; the rectangular prism keeps A1 at 0.5.
    CDrawObject box = Geometry(49, 3);
    box.m_fAdjust1 = 0.9f;
    Build3D(box, 0, 0, 100, 100);
    EXPECT_EQ(box.m_fAdjust1, 0.5f);
    CDrawObject none = Geometry(49, 23);
    EXPECT_EQ(Build3D(none, 0, 0, 100, 100).GetPointCount(), 0);
}

TEST(GeometryOutlinesTest, HostileValuesGiveFiniteBoundedOutlines)
{
    const float ratios[] = {0.0f, 1e9f, -1e9f, std::numeric_limits<float>::quiet_NaN(),
                            std::numeric_limits<float>::infinity()};
    const int32_t angles[] = {0, 360, -2000000000, 2000000000};
    const CPoint anchors[] = {{2000000000, -2000000000}, {-2000000000, 2000000000}};
    const RectF frames[] = {{0, 0, 0, 0}, {0, 0, 100000, 10}, {-5e8f, 5e8f, 100, 100}};
    for (const RectF& r : frames)
        for (float ratio : ratios)
            for (int32_t angle : angles)
                for (const CPoint& a : anchors) {
                    for (int32_t kind = 1; kind <= 15; ++kind) {
                        CDrawObject shape = Geometry(48, kind);
                        shape.m_ptAnchor = a;
                        shape.m_nStartAngle = shape.m_nShapeAngle = angle;
                        const GraphicsPath path = Build2D(shape, int(r.X), int(r.Y), int(r.Width), int(r.Height));
                        EXPECT_LE(path.GetPointCount(), 100) << kind;
                        for (const PointF& p : path.Points())
                            ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << kind;
                    }
                    for (int32_t kind = 1; kind <= 22; ++kind) {
                        CDrawObject shape = Geometry(49, kind);
                        shape.m_fAdjust1 = shape.m_fAdjust2 = ratio;
                        shape.m_nStartAngle = angle;
                        const GraphicsPath path = Build3D(shape, r.X, r.Y, r.Width, r.Height);
                        EXPECT_LE(path.GetPointCount(), 500) << kind;
                        for (const PointF& p : path.Points())
                            ASSERT_TRUE(std::isfinite(p.X) && std::isfinite(p.Y)) << kind << " " << ratio;
                    }
                }
}

// Probes in the shape's own rectangle: fill inside the figure, paper outside it.
struct GeometryProbe {
    int32_t category, kind;
    bool bWide;
    int x, y;
    bool bFill;
};
constexpr GeometryProbe kProbes[] = {
    // The triangle's apex at (w/2, h/5): its middle filled, the top corners paper.
    {48, 3, true, 60, 50, true}, {48, 3, true, 5, 5, false}, {48, 3, true, 115, 5, false},
    // The half disc over the frame; the quadrilateral's sides.
    {48, 6, true, 60, 60, true}, {48, 6, true, 3, 5, false},
    {48, 8, true, 60, 40, true}, {48, 8, true, 5, 75, false},
    // The sector from 0 sweeping 270 clockwise leaves its upper right quarter open.
    {48, 7, true, 50, 30, true}, {48, 7, true, 75, 55, true}, {48, 7, true, 75, 25, false},
    // 3D: the cube's body, the cone's middle and the gem's pavilion above the tip.
    {49, 4, true, 60, 40, true}, {49, 14, true, 60, 50, true}, {49, 21, true, 60, 60, true}, {49, 21, true, 5, 75, false},
    {49, 15, false, 40, 80, true}, {49, 16, false, 40, 45, true}, {49, 16, false, 40, 10, false},
};

TEST(GeometryGalleryTest, EveryKindPaintsWhereItsOutlineLies)
{
    FakePageView view;
    for (const auto& [category, last] : {std::pair{48, 15}, {49, 22}}) {
        std::vector<std::unique_ptr<Gdiplus::Bitmap>> cells;
        for (int32_t kind = 1; kind <= last; ++kind)
            for (bool bWide : {true, false}) {
                CDrawObject shape = Geometry(category, kind, bWide ? 120 : 80, bWide ? 80 : 120);
                if (category == 48 && kind == 7) {
                    shape.m_nStartAngle = 0;
                    shape.m_nShapeAngle = 270;
                }
                cells.push_back(gallery::PaintCell(shape, gallery::kCell, gallery::kCell));
                const bool bDrawn = !(category == 48 && kind >= 11 && kind <= 13);
                EXPECT_EQ(gallery::CountInk(*cells.back()).any > 0, bDrawn) << category << " " << kind;
                for (const GeometryProbe& p : kProbes)
                    if (p.category == category && p.kind == kind && p.bWide == bWide) {
                        const Gdiplus::ARGB got = PixelAt(*cells.back(), kM + p.x, kM + p.y);
                        EXPECT_EQ(got != gallery::kPaper, p.bFill)
                            << category << " kind " << kind << " at " << p.x << "," << p.y << std::hex << " got " << got;
                    }
            }
        gallery::WriteSheet(cells, 8, category == 48 ? "geometry2d" : "geometry3d");
    }
}

} // namespace
