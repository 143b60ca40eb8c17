// The outline pipeline shared by the page objects: rebuild, envelope, perspective, rotation,
// flips and copies, run on shapes whose geometry is their rectangle (3D Structure, category
// 124) and on test objects of the relative kinds.
#include "shapes/CDrawObject.h"

#include "support/FakePageView.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

#include <climits>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Most tests set the geometry by hand and run either the whole pipeline through RebuildPath or a
// single stage, such as WarpByTopEdge, FlipPath or AddArrayCopies, on points they supply. The
// expected numbers are therefore worked out from the shape's rectangle. Shapes and paths are
// locals, and googletest builds a new fixture for each test, so no test depends on another having
// run.
class OutlinePipelineTest : public ::testing::Test {
protected:
    // A shape outlined by its rectangle (l, t)-(r, b).
    static CDrawObject RectShape(int32_t l, int32_t t, int32_t r, int32_t b, int32_t category = 124)
    {
        // The category decides how the envelope treats the shape: 124 warps the outline it is
        // given, while 1 replaces it with the envelope's own outline.
        return CDrawObject(4, category, 1, 1.0f, 0, 0, FALSE, 0, l, t, r, b);
    }
    // Envelope handles on the bounds' sides, clockwise from the top-left.
    static void HandlesOnSides(CDiagramObject& obj)
    {
        // Odd indices are the side middles and even ones the corners: 1 top, 3 right, 5 bottom, 7
        // left. The tests below move handles by these numbers.
        const float L = float(obj.m_rcBounds.left), T = float(obj.m_rcBounds.top);
        const float R = float(obj.m_rcBounds.right), B = float(obj.m_rcBounds.bottom);
        const PointF h[8] = {{L, T}, {(L + R) / 2, T}, {R, T}, {R, (T + B) / 2},
                             {R, B}, {(L + R) / 2, B}, {L, B}, {L, (T + B) / 2}};
        for (int i = 0; i < 8; ++i)
            obj.m_ptEnvelope[i] = h[i];
    }
    static bool OnRectangleOutline(const PointF& p, const RectF& r)
    {
        // The range checks matter as much as the side checks: for a 100 x 60 rectangle at the
        // origin, (0, 500) lies on the left side's line but not on the rectangle.
        const bool inX = p.X >= r.X - 0.01f && p.X <= r.GetRight() + 0.01f;
        const bool inY = p.Y >= r.Y - 0.01f && p.Y <= r.GetBottom() + 0.01f;
        const bool onV = std::fabs(p.X - r.X) < 0.01f || std::fabs(p.X - r.GetRight()) < 0.01f;
        const bool onH = std::fabs(p.Y - r.Y) < 0.01f || std::fabs(p.Y - r.GetBottom()) < 0.01f;
        return inX && inY && (onV || onH);
    }

    FakePageView m_view;
};

TEST_F(OutlinePipelineTest, RebuildBuildsOverTheBoundsAndCurvesOverAnEmptyRectangle)
{
    RectGeometryObject curve(OBJ_CURVE);
    curve.m_rcBounds = CRect(10, 20, 110, 70);
    // A null path has to leave before any geometry is built. The size of 1 expected after the
    // second call confirms that this one recorded nothing.
    curve.RebuildPath(nullptr);
    EXPECT_TRUE(curve.m_builtRects.empty());

    GraphicsPath path;
    curve.RebuildPath(&path);
    ASSERT_EQ(curve.m_builtRects.size(), 1u);
    // The curve's geometry is asked for over an empty rectangle, yet its effects still get the
    // real bounds, 110 - 10 = 100 wide and 70 - 20 = 50 high.
    EXPECT_EQ(curve.m_builtRects[0], RectF(0, 0, 0, 0));
    ASSERT_EQ(curve.m_effectRects.size(), 1u);
    EXPECT_EQ(curve.m_effectRects[0], RectF(10, 20, 100, 50));

    RectGeometryObject art(OBJ_TEXTART);
    art.m_rcBounds = CRect(10, 20, 110, 70);
    art.RebuildPath(&path);
    EXPECT_EQ(art.m_builtRects[0], RectF(10, 20, 100, 50));

    CDrawObject shape = RectShape(10, 20, 110, 70);
    GraphicsPath shapePath;
    shape.RebuildPath(&shapePath);
    EXPECT_EQ(shapePath.GetPointCount(), 4);
    // The rebuild also leaves the finished outline in m_path, so the member and the caller's path
    // must agree.
    EXPECT_EQ(shape.m_path, shapePath);
}

TEST_F(OutlinePipelineTest, EnvelopeOnTheSidesOnlySubdividesStraightSegments)
{
    // The counts per side are 7 in modes 1 and 2, 13 in mode 3 and 5 in mode 4. A change in how
    // finely a side is divided shows up here first.
    const struct {
        int32_t mode;
        int32_t points;  // four segments, each a continuing add
    } cases[] = {{1, 28}, {2, 28}, {3, 4 * 13}, {4, 20}};
    for (const auto& c : cases) {
        CDrawObject shape = RectShape(0, 0, 100, 60);
        shape.m_nEnvelopeMode = c.mode;
        HandlesOnSides(shape);
        GraphicsPath path;
        shape.RebuildPath(&path);
        EXPECT_EQ(path.GetPointCount(), c.points) << c.mode;
        for (const PointF& p : path.Points())
            EXPECT_TRUE(OnRectangleOutline(p, RectF(0, 0, 100, 60))) << c.mode << ": " << p.X << "," << p.Y;
        // The loop alone would accept points gathered on one side; the bounds show that the
        // outline still reaches all four.
        EXPECT_EQ(BoundsOf(path), RectF(0, 0, 100, 60)) << c.mode;
    }
}

TEST_F(OutlinePipelineTest, CommonShapeEnvelopeIsTheEnvelopesOwnOutline)
{
    for (int32_t mode : {1, 4}) {
        CDrawObject shape = RectShape(10, 10, 110, 60, 1);
        shape.m_nEnvelopeMode = mode;
        HandlesOnSides(shape);
        GraphicsPath path;
        // The ellipse spans 20 to 50 both ways, well inside the bounds, so a result of 10 to 110
        // by 10 to 60 can only come from the envelope.
        path.AddEllipse(RectF(20, 20, 30, 30));
        shape.ApplyEnvelope(&path);
        EXPECT_EQ(BoundsOf(path), RectF(10, 10, 100, 50)) << mode;
        for (const PointF& p : path.Points())
            EXPECT_TRUE(OnRectangleOutline(p, RectF(10, 10, 100, 50))) << mode;
        // The type byte holds the point kind as well as flags, hence the mask before comparing.
        EXPECT_EQ(path.Types().back() & Gdiplus::PathPointTypeCloseSubpath, Gdiplus::PathPointTypeCloseSubpath);
        // The corners run row by row, with 2 at the bottom-left and 3 at the bottom-right, unlike
        // the clockwise envelope handles, where the bottom-right is 4.
        EXPECT_EQ(shape.m_ptCorners[3], PointF(110, 60));
    }
}

TEST_F(OutlinePipelineTest, BentTopEdgeLiftsPointsTowardsItAndKeepsTheBottom)
{
    // The top middle handle raised 20 above the top side of a 100 x 100 square; straight-line
    // mode, so the edge's height at the handle is exact.
    CDrawObject shape = RectShape(0, 0, 100, 100);
    shape.m_nEnvelopeMode = 4;
    HandlesOnSides(shape);
    shape.m_ptEnvelope[1] = PointF(50, -20);
    const struct {
        PointF in;
        PointF out;
    } cases[] = {
        {{50, 0}, {50, -20}},    // the top side goes to the edge
        {{50, 50}, {50, 40}},    // halfway: 100 + (-20 - 100) * 50 / 100
        {{50, 100}, {50, 100}},  // the bottom side stays
        {{0, 0}, {0, 0}},        // the end handles keep their own height
        {{100, 30}, {100, 30}},
    };
    for (const auto& c : cases) {
        PointF p = c.in;
        // A point moves in proportion to its distance from the fixed bottom side. At (100, 30) the
        // edge's height is still 0, so y is 100 + (0 - 100) * 70 / 100 = 30, unchanged.
        shape.WarpByTopEdge(&p, 1);
        EXPECT_NEAR(p.X, c.out.X, 0.01f);
        EXPECT_NEAR(p.Y, c.out.Y, 0.01f) << c.in.X << "," << c.in.Y;
        // The other edges are aligned and change nothing.
        PointF q = c.in;
        // The same point passes through all three warps in turn and is compared exactly, so an
        // aligned edge may not even introduce rounding.
        shape.WarpByBottomEdge(&q, 1);
        shape.WarpByLeftEdge(&q, 1);
        shape.WarpByRightEdge(&q, 1);
        EXPECT_EQ(q, c.in);
    }
}

TEST_F(OutlinePipelineTest, BentRightEdgeInArcModePushesPointsOutwards)
{
    CDrawObject shape = RectShape(0, 0, 100, 100);
    shape.m_nEnvelopeMode = 1;
    HandlesOnSides(shape);
    shape.m_ptEnvelope[3] = PointF(130, 50);  // right middle 30 out
    // One point on the moving side and one on the opposite side: the first takes the full 30 of
    // the bend, the second none of it.
    PointF p[2] = {{100, 50}, {0, 50}};
    shape.WarpByRightEdge(p, 2);
    // The arc's flattened vertex nearest mid height lies within the flatness of x = 130.
    EXPECT_NEAR(p[0].X, 130.0f, 0.5f);
    EXPECT_EQ(p[1].X, 0.0f) << "the left side is fixed";
}

TEST_F(OutlinePipelineTest, MovingACornerInStraightLineModeKeepsTheRightEdgeStraight)
{
    CDrawObject shape = RectShape(0, 0, 100, 60);
    shape.m_nEnvelopeMode = 4;
    HandlesOnSides(shape);
    shape.m_nEnvelopeHandle = 2;
    // The corner moves from (100, 0) by (20, -10). Its partner, handle 4, moves by the same amount
    // from (100, 60) to (120, 50), and handle 3 is put halfway between them.
    shape.MoveEnvelopeHandle(120, -10);
    // A pointer into the shape's own handles, so the checks after each later move read the current
    // values.
    const PointF* h = shape.m_ptEnvelope;
    EXPECT_EQ(h[2], PointF(120, -10));
    EXPECT_EQ(h[4], PointF(120, 50));
    EXPECT_EQ(h[3], PointF(120, 20));
    EXPECT_EQ(h[4].Y - h[2].Y, h[6].Y - h[0].Y);

    // Middle handles move across their edge only; corners stay in the curve modes.
    shape.m_nEnvelopeMode = 2;
    shape.m_nEnvelopeHandle = 1;
    // The top middle handle takes the new y of -30 but keeps x = 50, even though the top-right
    // corner is now at 120.
    shape.MoveEnvelopeHandle(70, -30);
    EXPECT_EQ(h[1], PointF(50, -30));
    shape.m_nEnvelopeHandle = 6;
    shape.MoveEnvelopeHandle(5, 5);
    EXPECT_EQ(h[6], PointF(0, 60));
    // Mode 3 differs from mode 2 here: the corner refused a moment ago now follows the pointer
    // freely.
    shape.m_nEnvelopeMode = 3;
    shape.MoveEnvelopeHandle(5, 5);
    EXPECT_EQ(h[6], PointF(5, 5));
    // An index of -1 must be turned away before it is used, since it would address memory ahead of
    // the first handle.
    shape.m_nEnvelopeHandle = -1;
    shape.MoveEnvelopeHandle(99, 99);
    EXPECT_EQ(h[6], PointF(5, 5));
}

TEST_F(OutlinePipelineTest, PerspectiveWarpsTheBoundsOntoTheFourPoints)
{
    CDrawObject shape = RectShape(0, 0, 100, 100);
    shape.m_nPerspective = 1;
    // The points go row by row like m_ptCorners, so 2 and 3 are the bottom pair. Giving them in
    // clockwise order would cross the sides.
    shape.m_ptPerspective[2] = PointF(-50, 100);  // bottom-left
    shape.m_ptPerspective[3] = PointF(150, 100);  // bottom-right
    GraphicsPath path;
    shape.RebuildPath(&path);
    EXPECT_TRUE(HasPointNear(path, 0, 0));
    EXPECT_TRUE(HasPointNear(path, 100, 0));
    EXPECT_TRUE(HasPointNear(path, 150, 100));
    EXPECT_TRUE(HasPointNear(path, -50, 100));
    // The stored corners have to follow the warp too, rather than stay on the original square.
    EXPECT_NEAR(shape.m_ptCorners[2].X, -50.0f, 0.01f);
    EXPECT_NEAR(shape.m_ptCorners[3].X, 150.0f, 0.01f);
}

TEST_F(OutlinePipelineTest, RotationAndFlipsMoveTheOutline)
{
    CDrawObject shape = RectShape(0, 0, 100, 100);
    // About (50, 50), the corner (0, 0) is offset by (-50, -50). With y pointing down, a quarter
    // turn makes that (50, -50), which is (100, 0) on the page.
    shape.m_nRotation = 90;
    shape.m_ptRotateCenter = CPoint(50, 50);
    GraphicsPath path;
    shape.RebuildPath(&path);
    // A quarter turn clockwise on the page takes the top-left corner to the top-right.
    EXPECT_NEAR(path.Points()[0].X, 100.0f, 0.01f);
    EXPECT_NEAR(path.Points()[0].Y, 0.0f, 0.01f);

    CDrawObject flipped = RectShape(10, 10, 110, 60);
    flipped.m_bFlipH = TRUE;
    GraphicsPath fp;
    fp.AddLine(20.0f, 15.0f, 40.0f, 30.0f);
    // Set to winding beforehand so that the check below can tell that flipping leaves the path in
    // alternate mode.
    fp.SetFillMode(Gdiplus::FillModeWinding);
    flipped.FlipPath(&fp);
    // Mirroring within the bounds maps x to 10 + 110 - x, so 20 becomes 100 and 40 becomes 80.
    EXPECT_EQ(fp.Points()[0], PointF(100, 15));
    EXPECT_EQ(fp.Points()[1], PointF(80, 30));
    EXPECT_EQ(fp.GetFillMode(), Gdiplus::FillModeAlternate);
    // The path is already mirrored left to right; leaving this flag on would mirror it back to x =
    // 20. The vertical flip then gives 10 + 60 - 15 = 55.
    flipped.m_bFlipH = FALSE;
    flipped.m_bFlipV = TRUE;
    flipped.FlipPath(&fp);
    EXPECT_EQ(fp.Points()[0], PointF(100, 55));

    // Relative kinds mirror within their own bounds' size.
    RectGeometryObject curve(OBJ_CURVE);
    curve.m_bFlipH = TRUE;
    GraphicsPath cp;
    cp.AddLine(10.0f, 0.0f, 30.0f, 40.0f);  // bounds 20 wide
    curve.FlipPath(&cp);
    // Here x becomes 20 - x, using the path's width without its left offset: 10 stays at 10 and 30
    // goes to -10, so the result spans -10 to 10 instead of 10 to 30.
    EXPECT_EQ(cp.Points()[0], PointF(10, 0));
    EXPECT_EQ(cp.Points()[1], PointF(-10, 40));
}

TEST_F(OutlinePipelineTest, ArrayCopiesByPreset)
{
    // The 100 x 50 source at (0, 0), gap 10: pitch 110 across, 60 down.
    const struct {
        int32_t preset;
        // Presets 1 and 2 count the copies beside the source, so 2 gives three figures. Presets 3
        // to 5 count the source in: 3 gives a 3 x 3 grid or a diamond three wide, 4 a triangle of
        // four rows.
        int32_t count;
        // When FALSE, figures surrounded by others are left out: (110, 60) in the grid, and (0,
        // 60) in both the diamond and the triangle.
        BOOL interior;
        // Compared in order, so the copies must be appended row by row and left to right, after
        // the source.
        std::vector<PointF> starts;
    } cases[] = {
        {1, 0, TRUE, {{0, 0}}},
        {1, 2, TRUE, {{0, 0}, {110, 0}, {220, 0}}},
        {2, 2, TRUE, {{0, 0}, {0, 60}, {0, 120}}},
        {3, 3, FALSE, {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {220, 60}, {0, 120}, {110, 120}, {220, 120}}},
        {3, 3, TRUE, {{0, 0}, {110, 0}, {220, 0}, {0, 60}, {110, 60}, {220, 60}, {0, 120}, {110, 120}, {220, 120}}},
        // Rows of 2 and 3, then 2 and 1, half a pitch apart and centred on the source.
        {4, 3, FALSE, {{0, 0}, {-55, 30}, {55, 30}, {-110, 60}, {110, 60}, {-55, 90}, {55, 90}, {0, 120}}},
        {5, 4, FALSE, {{0, 0}, {-55, 30}, {55, 30}, {-110, 60}, {110, 60}, {-165, 90}, {-55, 90}, {55, 90}, {165, 90}}},
        {6, 3, TRUE, {{0, 0}}},
    };
    for (const auto& c : cases) {
        CDrawObject shape = RectShape(0, 0, 100, 50);
        shape.m_nCopyGap = 10;
        shape.m_nCopyCount = c.count;
        shape.m_nCopyPreset = c.preset;
        shape.m_bCopyInterior = c.interior;
        GraphicsPath path;
        path.AddRectangle(RectF(0, 0, 100, 50));
        shape.AddArrayCopies(&path);
        EXPECT_EQ(FigureStarts(path), c.starts) << "preset " << c.preset << " count " << c.count;
        if (c.preset > 5)
            continue;  // not an array preset: nothing is done, the corners included
        // The corners hold the box of the source and every copy.
        const RectF all = BoundsOf(path);
        // For the diamond the box runs from x = -110 to 110 + 100 = 210 and from y = 0 to 120 + 50
        // = 170, so the first corner can lie left of the source.
        EXPECT_EQ(shape.m_ptCorners[0], PointF(all.X, all.Y)) << c.preset;
        EXPECT_EQ(shape.m_ptCorners[3], PointF(all.GetRight(), all.GetBottom())) << c.preset;
    }
}

TEST_F(OutlinePipelineTest, MirroredCopiesFlipWithinTheirOwnBounds)
{
    CDrawObject shape = RectShape(0, 0, 100, 50);
    shape.m_nCopyPreset = 1;
    shape.m_nCopyCount = 2;
    shape.m_nCopyMirror = 1;
    GraphicsPath path;
    // The pitch comes from the path's own width, not from the shape's 100 wide rectangle.
    path.AddLine(0.0f, 0.0f, 20.0f, 50.0f);  // 20 x 50: pitch 20
    shape.AddArrayCopies(&path);
    const std::vector<PointF>& p = path.Points();
    ASSERT_EQ(p.size(), 6u);
    EXPECT_EQ(p[2], PointF(20, 0));   // copy 1 as the source
    // The line at 40 to 60 is mirrored by x to 100 - x, so its start moves from 40 to 60 and its
    // end from 60 to 40.
    EXPECT_EQ(p[4], PointF(60, 0));   // copy 2 mirrored left to right in 40..60
    EXPECT_EQ(p[5], PointF(40, 50));
}

TEST_F(OutlinePipelineTest, CopyCountsFromFilesAreBounded)
{
    CDrawObject shape = RectShape(0, 0, 10, 10);
    shape.m_nCopyPreset = 1;
    shape.m_nCopyCount = INT_MAX;
    GraphicsPath path;
    path.AddRectangle(RectF(0, 0, 10, 10));
    shape.AddArrayCopies(&path);
    // The limit applies to the copies alone; the extra one is the source.
    EXPECT_EQ(FigureStarts(path).size(), size_t(CDiagramObject::kMaxCopyCount) + 1);

    // A negative count must act as no copies, leaving just the rectangle's four points.
    shape.m_nCopyCount = -5;
    GraphicsPath none;
    none.AddRectangle(RectF(0, 0, 10, 10));
    shape.AddArrayCopies(&none);
    EXPECT_EQ(none.GetPointCount(), 4);
}

TEST_F(OutlinePipelineTest, PivotCopiesTurnAboutThePivot)
{
    CDrawObject shape = RectShape(0, 0, 100, 100);
    shape.m_nCopyPreset = 0;
    shape.m_nCopyTotalAngle = 360;
    // The total itself is excluded: a copy at 360 degrees would land on the source.
    shape.m_nCopyAngleStep = 90;
    shape.m_nCopyPivot = 3;  // bottom-right corner (100, 100)
    GraphicsPath path;
    shape.RebuildPath(&path);
    // The source and copies at 90, 180 and 270 degrees about (100, 100).
    const std::vector<PointF> starts = FigureStarts(path);
    ASSERT_EQ(starts.size(), 4u);
    // The start (0, 0) is (-100, -100) from the pivot; quarter turns make that (100, -100), (100,
    // 100) and (-100, 100).
    const PointF expected[4] = {{0, 0}, {200, 0}, {200, 200}, {0, 200}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(starts[size_t(i)].X, expected[i].X, 0.01f) << i;
        EXPECT_NEAR(starts[size_t(i)].Y, expected[i].Y, 0.01f) << i;
    }
    EXPECT_NEAR(shape.m_ptCorners[0].X, 0.0f, 0.01f);
    EXPECT_NEAR(shape.m_ptCorners[3].X, 200.0f, 0.01f);
    EXPECT_NEAR(shape.m_ptCorners[3].Y, 200.0f, 0.01f);

    // A step of 0 would never advance towards the total, so it has to yield the source alone.
    shape.m_nCopyAngleStep = 0;
    GraphicsPath single;
    shape.RebuildPath(&single);
    EXPECT_EQ(FigureStarts(single).size(), 1u);
}

TEST_F(OutlinePipelineTest, SpiralOnASymbolRaisesASmallStepToTen)
{
    RectGeometryObject symbol(OBJ_SYMBOL);
    symbol.m_rcBounds = CRect(50, 50, 90, 70);
    symbol.m_nCopyTotalAngle = 30;
    symbol.m_nCopyAngleStep = 5;
    GraphicsPath path;
    path.AddRectangle(RectF(0, 0, 40, 20));
    symbol.AddSpiralCopies(&path);
    // The raised step is written back to the object, not just used for this call. With 5 there
    // would have been six figures below the total of 30.
    EXPECT_EQ(symbol.m_nCopyAngleStep, 10);
    EXPECT_EQ(FigureStarts(path).size(), 3u) << "angles 0, 10 and 20";
    // Relative kinds build over their size at the origin.
    for (const RectF& r : symbol.m_builtRects)
        EXPECT_EQ(r, RectF(0, 0, 40, 20));
}

TEST_F(OutlinePipelineTest, SpiralCopiesShiftAndGrowShapes)
{
    CDrawObject shape = RectShape(0, 0, 100, 100);
    shape.m_nCopyPreset = 6;
    shape.m_nCopyTotalAngle = 2;
    shape.m_nCopyAngleStep = 1;
    shape.m_nCopyShift = 10;
    shape.m_nCopyGrowMode = 1;
    shape.m_fCopyScale = 5.0f;
    GraphicsPath path;
    // The path starts empty, so both figures, at 0 and 1 degree, come from the spiral itself.
    shape.AddSpiralCopies(&path);
    const std::vector<PointF> starts = FigureStarts(path);
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_NEAR(starts[0].X, 0.0f, 0.01f);
    // The second copy: grown by 5 on every side, shifted by 10, turned 1 degree about (50, 50).
    const float x = -5.0f + 10.0f - 50.0f, y = -5.0f + 10.0f - 50.0f;
    const float c = std::cos(3.14159265f / 180.0f), s = std::sin(3.14159265f / 180.0f);
    EXPECT_NEAR(starts[1].X, 50.0f + x * c - y * s, 0.01f);
    EXPECT_NEAR(starts[1].Y, 50.0f + x * s + y * c, 0.01f);
}

TEST_F(OutlinePipelineTest, StepsThatNeverReachTheTotalMakeNoCopiesAndEnd)
{
    CDrawObject shape = RectShape(0, 0, 10, 10);
    shape.m_nCopyTotalAngle = 360;
    shape.m_nCopyAngleStep = -10;
    GraphicsPath spiral;
    shape.AddSpiralCopies(&spiral);
    // The spiral draws not even its figure at angle 0 here, whereas the pivot copies below keep
    // the source they were given.
    EXPECT_EQ(spiral.GetPointCount(), 0);

    GraphicsPath pivot;
    pivot.AddRectangle(RectF(0, 0, 10, 10));
    shape.AddPivotRotatedCopies(&pivot);
    EXPECT_EQ(FigureStarts(pivot).size(), 1u);

    // A huge total at step 1 stops at the copy limit.
    shape.m_nCopyTotalAngle = INT_MAX;
    shape.m_nCopyAngleStep = 1;
    GraphicsPath many;
    shape.AddSpiralCopies(&many);
    // No extra one for a source this time: the spiral began with an empty path, so its own figures
    // make up the whole limit.
    EXPECT_EQ(FigureStarts(many).size(), size_t(CDiagramObject::kMaxRotatedCopies));
}

} // namespace
