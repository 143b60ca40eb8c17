// The shape's outline dispatch by category, its chain of outline effects, the path-gradient
// set-up and the flat extrusion.
#include "shapes/CDrawObject.h"

#include "platform/gdiplus/PathGradientBrush.h"
#include "support/FakePageView.h"
#include "tests/shapes/ShapeTestSupport.h"

#include <gtest/gtest.h>

using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Checks how a shape turns its category and kind into an outline, and what is then done with that
// outline. BuildPath makes the plain geometry, writes it both to the caller's path and to m_path,
// and brings m_ptCorners up to date. RebuildPath carries on through the path effects (copies, 3D
// warp, fill mode, rotation), which ApplyPathEffects also runs by itself. BuildExtrudedPath joins
// the finished outline to a scaled and shifted back face, while SetupPathGradient works only on a
// brush. The effect fields are read from the shape during these calls, so the tests set them
// first.
class OutlineDispatchTest : public ::testing::Test {
protected:
    // The last four constructor arguments are left, top, right and bottom edges, not a size, so
    // this shape is 100 wide and 50 high at the origin.
    static CDrawObject Shape(int32_t category, int32_t kind = 1)
    {
        return CDrawObject(4, category, kind, 1.0f, 0, 0, FALSE, 0, 0, 0, 100, 50);
    }
    FakePageView m_view;
};

// The shape is seeded with a stale outline and a marked corner, because a dispatch that merely
// returned early would also leave the caller's path empty. Both must be overwritten.
TEST_F(OutlineDispatchTest, CategoriesWithoutABuilderReplaceTheOutlineWithNothing)
{
    for (int32_t category : {7, 14, 126, 0, -3}) {
        CDrawObject shape = Shape(category);
        shape.m_path.AddRectangle(RectF(0, 0, 5, 5));
        shape.m_ptCorners[0] = PointF(1, 1);
        GraphicsPath path;
        shape.BuildPath(&path, RectF(0, 0, 100, 50), 0.0f);
        EXPECT_EQ(path.GetPointCount(), 0) << category;
        EXPECT_EQ(shape.m_path.GetPointCount(), 0) << category;
        EXPECT_NE(shape.m_ptCorners[0], PointF(1, 1)) << "the corners follow the empty outline";
    }
}

// Unlike an unknown category, a flat rectangle must stop the build before anything is stored.
// Category 124 does have a builder, so the empty result comes from the rectangle alone.
TEST_F(OutlineDispatchTest, ARectangleWithoutAreaChangesNothing)
{
    // Zero and negative sizes count as no area, and so does a width of 1e-8, so the check needs a
    // tolerance and not just a comparison with zero.
    const RectF flat[] = {{0, 0, 0, 50}, {0, 0, 100, 0}, {0, 0, 100, -1}, {0, 0, 1e-8f, 50}};
    for (const RectF& r : flat) {
        CDrawObject shape = Shape(124);
        shape.m_path.AddRectangle(RectF(0, 0, 5, 5));
        GraphicsPath path;
        shape.BuildPath(&path, r, 0.0f);
        EXPECT_EQ(path.GetPointCount(), 0);
        EXPECT_EQ(shape.m_path.GetPointCount(), 4) << "the old outline stays";
    }
    CDrawObject shape = Shape(124);
    // A null path is accepted, and it also keeps the new shape's own outline from being built.
    shape.BuildPath(nullptr, RectF(0, 0, 10, 10), 0.0f);
    EXPECT_EQ(shape.m_path.GetPointCount(), 0);
}

TEST_F(OutlineDispatchTest, WholeUnitCategoriesGetTruncatedRectangles)
{
    // Math Curve outlines are their rectangle, so the rectangle it was given shows.
    CDrawObject shape = Shape(50);
    GraphicsPath path;
    // Position and size are each cut towards zero before they are added. X 10.9 becomes 10 and
    // width 50.6 becomes 50, so the right edge is 60; truncating the sum 61.5 would give 61. Y
    // -3.7 becomes -3, where rounding down would give -4, and -3 + 20 = 17.
    shape.BuildPath(&path, RectF(10.9f, -3.7f, 50.6f, 20.2f), 0.0f);
    ASSERT_EQ(path.GetPointCount(), 4);
    EXPECT_EQ(path.Points()[0], PointF(10, -3));
    EXPECT_EQ(path.Points()[2], PointF(60, 17));
    EXPECT_EQ(shape.m_path, path);

    // 3D Structure takes the floats as they are.
    CDrawObject structure = Shape(124);
    GraphicsPath fp;
    structure.BuildPath(&fp, RectF(10.9f, -3.7f, 50.5f, 20.25f), 0.0f);
    EXPECT_EQ(fp.Points()[0], PointF(10.9f, -3.7f));
    EXPECT_EQ(fp.Points()[2], PointF(10.9f + 50.5f, -3.7f + 20.25f));
    EXPECT_EQ(structure.m_ptCorners[0], PointF(10.9f, -3.7f));
}

TEST_F(OutlineDispatchTest, CommonShapeKindsReachTheirBuilders)
{
    // Balloon: from the top centre round the left to the bottom centre and back, closed.
    CDrawObject balloon = Shape(1, 15);
    GraphicsPath path;
    balloon.BuildPath(&path, RectF(0, 0, 40, 60), 0.0f);
    // Seven points are one start and two Bezier curves of three points each. The last point
    // repeats the first, and the close flag sits on it as well.
    const std::vector<PointF> expected = {{20, 0}, {0, 0}, {0, 30}, {20, 60}, {40, 30}, {40, 0}, {20, 0}};
    EXPECT_EQ(path.Points(), expected);
    EXPECT_EQ(path.Types().back(), Gdiplus::PathPointTypeBezier | Gdiplus::PathPointTypeCloseSubpath);
    EXPECT_EQ(balloon.m_path, path);

    // Slider: a track across the bounds, whatever rectangle was passed.
    CDrawObject slider(4, 1, 51, 1.0f, 0, 0, FALSE, 0, 10, 20, 110, 40);
    GraphicsPath track;
    // The 5 x 5 rectangle differs from the bounds on purpose: a track from X 10 to 110 can only
    // have come from the shape's own edges.
    slider.BuildPath(&track, RectF(0, 0, 5, 5), 0.0f);
    const RectF b = BoundsOf(track);
    EXPECT_NEAR(b.X, 10.0f, 0.01f);
    EXPECT_NEAR(b.GetRight(), 110.0f, 0.01f);
    EXPECT_NEAR(b.Y, 29.0f, 0.01f);  // 20 + 20 / 2 - 1
    EXPECT_NEAR(b.Height, 3.0f, 0.01f);

    // Kind 54 lies past the kinds that category 1 can build, so it gives an empty path.
    CDrawObject beyond = Shape(1, 54);
    GraphicsPath none;
    beyond.BuildPath(&none, RectF(0, 0, 40, 60), 0.0f);
    EXPECT_EQ(none.GetPointCount(), 0);
}

TEST_F(OutlineDispatchTest, CopiesPresetNoneAddsNothingAndZeroAddsPivotCopies)
{
    CDrawObject shape = Shape(124);
    shape.m_nCopyTotalAngle = 360;
    shape.m_nCopyAngleStep = 120;
    // The expected count includes the original figure: 360 / 120 = 3 means the original and two
    // copies, with no extra one at the full turn. Presets -1 and 7 leave the single rectangle,
    // although the angles are set.
    for (const auto& [preset, figures] : {std::pair{-1, 1}, std::pair{0, 3}, std::pair{7, 1}}) {
        shape.m_nCopyPreset = preset;
        GraphicsPath path;
        shape.RebuildPath(&path);
        EXPECT_EQ(FigureStarts(path).size(), size_t(figures)) << preset;
        EXPECT_EQ(shape.m_path, path);
    }
}

// With depth 5 each side moves inwards by 5 and the vertical shift is 10. Presets 5 and 18 lower
// the left side and raise the right one, so (0, 0) goes to (5, 10) and (100, 50) to (95, 40);
// presets 6 and 17 do the reverse. Presets 1 and 7 leave the corners alone.
TEST_F(OutlineDispatchTest, ThreeDPresetsWarpOnlyTheEightListed)
{
    const struct {
        int32_t preset;
        bool warped;
        PointF tl, tr, bl, br;
    } cases[] = {
        {5, true, {5, 10}, {95, -10}, {5, 60}, {95, 40}},
        {18, true, {5, 10}, {95, -10}, {5, 60}, {95, 40}},
        {6, true, {5, -10}, {95, 10}, {5, 40}, {95, 60}},
        {17, true, {5, -10}, {95, 10}, {5, 40}, {95, 60}},
        {7, false, {0, 0}, {100, 0}, {0, 50}, {100, 50}},
        {1, false, {0, 0}, {100, 0}, {0, 50}, {100, 50}},
    };
    for (const auto& c : cases) {
        CDrawObject shape = Shape(124);
        shape.m_n3DMode = 1;
        shape.m_n3DPreset = c.preset;
        shape.m_f3DDepth = 5.0f;
        GraphicsPath path;
        shape.BuildPath(&path, RectF(0, 0, 100, 50), 0.0f);
        shape.ApplyPathEffects(&path, nullptr);  // the reference is the geometry rectangle
        EXPECT_TRUE(HasPointNear(path, c.tl.X, c.tl.Y, 0.05f)) << c.preset;
        EXPECT_TRUE(HasPointNear(path, c.tr.X, c.tr.Y, 0.05f)) << c.preset;
        EXPECT_TRUE(HasPointNear(path, c.bl.X, c.bl.Y, 0.05f)) << c.preset;
        EXPECT_TRUE(HasPointNear(path, c.br.X, c.br.Y, 0.05f)) << c.preset;
    }
    // A warping preset has no effect while the mode is 0, so the top-left corner stays at the
    // origin.
    CDrawObject off = Shape(124);
    off.m_n3DMode = 0;
    off.m_n3DPreset = 5;
    GraphicsPath path;
    off.RebuildPath(&path);
    EXPECT_TRUE(HasPointNear(path, 0, 0));
}

TEST_F(OutlineDispatchTest, FillModeBecomesWindingAndTheOutlineIsKept)
{
    CDrawObject shape = Shape(124);
    shape.m_nFillMode = 1;
    GraphicsPath path;
    shape.RebuildPath(&path);
    EXPECT_EQ(path.GetFillMode(), Gdiplus::FillModeWinding);
    EXPECT_EQ(shape.m_path, path);
    // The path effects may run on the shape's own outline.
    shape.m_nRotation = 180;
    // The pivot is the middle of the 100 x 50 rectangle, so a half turn takes the first point from
    // (0, 0) to (100, 50).
    shape.m_ptRotateCenter = CPoint(50, 25);
    shape.ApplyPathEffects(&shape.m_path, nullptr);
    EXPECT_NEAR(shape.m_path.Points()[0].X, 100.0f, 0.01f);
}

// The centre is half the reference size plus the offsets: 50 / 2 + 2 = 27 and 40 / 2 + 3 = 23.
// Effect 0 also adds the reference's origin, giving (127, 123), while effects 6 and 8 leave it
// out.
TEST_F(OutlineDispatchTest, TwoColourPathGradientCentreAndColours)
{
    const struct {
        int32_t effect;
        PointF centre;
    } cases[] = {{0, {127, 123}}, {6, {27, 23}}, {8, {27, 23}}};
    for (const auto& c : cases) {
        CDrawObject shape = Shape(124);
        shape.m_nFillType = FILL_PATH_GRADIENT;
        shape.m_nGradientStyle = 17;
        shape.m_nEffect = c.effect;
        shape.m_fGradientOffsetX = 2.0f;
        shape.m_fGradientOffsetY = 3.0f;
        shape.m_clrFill2 = RGB(10, 20, 30);
        shape.m_byFill2Alpha = 200;
        shape.m_clrFill = RGB(40, 50, 60);
        shape.m_byFill1Alpha = 100;
        shape.m_fFocusScaleX = 0.25f;
        shape.m_fFocusScaleY = 0.5f;
        GraphicsPath outline;
        outline.AddRectangle(RectF(100, 100, 50, 40));
        Gdiplus::PathGradientBrush brush(&outline);
        RectF ref(100, 100, 50, 40);
        shape.SetupPathGradient(&brush, &ref, nullptr, 0);
        PointF centre;
        brush.GetCenterPoint(&centre);
        EXPECT_EQ(centre, c.centre) << c.effect;
        Color cc;
        brush.GetCenterColor(&cc);
        // The second fill colour goes to the centre and the first to the edge, each with its own
        // alpha: 200 is C8 and 10, 20, 30 are 0A, 14, 1E. RGB keeps red in its lowest byte, so a
        // raw copy would swap red and blue.
        EXPECT_EQ(cc.GetValue(), 0xC80A141Eu);
        Color surround[4];
        Gdiplus::INT n = 4;
        brush.GetSurroundColors(surround, &n);
        EXPECT_EQ(surround[0].GetValue(), 0x6428323Cu);
        float fx = 0, fy = 0;
        brush.GetFocusScales(&fx, &fy);
        EXPECT_EQ(fx, 0.25f);
        EXPECT_EQ(fy, 0.5f);

        // Surround colours passed by the caller replace the shape's first fill colour.
        Gdiplus::ARGB given = 0xFF00FF00;
        Gdiplus::PathGradientBrush second(&outline);
        shape.SetupPathGradient(&second, &ref, &given, 1);
        second.GetSurroundColors(surround, &n);
        EXPECT_EQ(surround[0].GetValue(), 0xFF00FF00u);
    }
}

TEST_F(OutlineDispatchTest, CustomStopGradientKeepsTheBrushsFocusAndCentreColour)
{
    CDrawObject shape = Shape(124);
    shape.m_nFillType = FILL_PATH_GRADIENT;
    shape.m_nGradientStyle = 15;
    shape.m_ptGradientCenter = PointF(30, 40);
    shape.m_gradient.nCount = 2;
    shape.m_gradient.aColors[0] = 0xFFFF0000;
    shape.m_gradient.aColors[1] = 0xFF0000FF;
    shape.m_gradient.aPositions[0] = 0.0f;
    shape.m_gradient.aPositions[1] = 1.0f;
    GraphicsPath outline;
    outline.AddRectangle(RectF(0, 0, 100, 80));
    Gdiplus::PathGradientBrush brush(&outline);
    // These focus scales are set before the call so that the test can tell whether the custom-stop
    // branch overwrites them.
    brush.SetFocusScales(0.3f, 0.4f);
    Color before;
    brush.GetCenterColor(&before);
    shape.SetupPathGradient(&brush, nullptr, nullptr, 0);
    PointF centre;
    brush.GetCenterPoint(&centre);
    EXPECT_EQ(centre, PointF(30, 40));
    float fx = 0, fy = 0;
    brush.GetFocusScales(&fx, &fy);
    EXPECT_EQ(fx, 0.3f);
    EXPECT_EQ(fy, 0.4f);
    Color after;
    brush.GetCenterColor(&after);
    EXPECT_EQ(after.GetValue(), before.GetValue());
    EXPECT_EQ(brush.GetInterpolationColorCount(), 2);

    // A damaged stop count reads no further than the stops there are.
    shape.m_gradient.nCount = 5000;
    Gdiplus::PathGradientBrush damaged(&outline);
    shape.SetupPathGradient(&damaged, nullptr, nullptr, 0);
    EXPECT_LE(damaged.GetInterpolationColorCount(), GradientStops::kMaxStops);

    // Other fill types leave the brush as made.
    shape.m_nFillType = FILL_LINEAR_GRADIENT;
    Gdiplus::PathGradientBrush untouched(&outline);
    shape.SetupPathGradient(&untouched, nullptr, nullptr, 0);
    untouched.GetCenterPoint(&centre);
    // The outline's middle is (50, 40), so a centre at (30, 40) would mean the stored gradient
    // centre had been used.
    EXPECT_NE(centre, PointF(30, 40));
}

TEST_F(OutlineDispatchTest, ExtrusionAddsOneSideFacePerEdgeAndAClosingFace)
{
    // The corner is off the origin so that scaling about the corner and scaling about (0, 0) give
    // different back faces.
    CDrawObject shape(4, 124, 1, 1.0f, 0, 0, FALSE, 0, 10, 20, 110, 70);
    shape.m_n3DScale = 5;  // the back face at half size
    shape.m_n3DAxisX = 30;
    shape.m_n3DAxisY = 40;
    GraphicsPath path;
    shape.BuildExtrudedPath(&path);
    // Front rectangle, three side quadrilaterals and the closing face.
    const std::vector<PointF> starts = FigureStarts(path);
    ASSERT_EQ(starts.size(), 5u);
    EXPECT_EQ(path.GetPointCount(), 4 + 3 * 4 + 4);
    // The back corner of the front's top-left (10, 20): moved to the origin, halved, then
    // moved by the axis plus the corner: (40, 60). Top-right (110, 20) goes to (90, 60).
    const std::vector<PointF>& p = path.Points();
    // A side face runs along the front edge and returns along the back one, so its third point is
    // the back of its second.
    EXPECT_EQ(p[4], PointF(10, 20));
    EXPECT_EQ(p[5], PointF(110, 20));
    EXPECT_EQ(p[6], PointF(90, 60));
    EXPECT_EQ(p[7], PointF(40, 60));
    // The closing face joins the last front point to the first.
    EXPECT_EQ(p[16], PointF(10, 70));
    EXPECT_EQ(p[17], PointF(10, 20));
    EXPECT_EQ(p[18], PointF(40, 60));
    EXPECT_EQ(p[19], PointF(40, 85));
    // The corners take in the front and the back of the extrusion.
    EXPECT_EQ(shape.m_ptCorners[0], PointF(10, 20));
    // Right edge 110 comes from the front face and bottom edge 85 from the back one: (70 - 20) / 2
    // + 40 + 20.
    EXPECT_EQ(shape.m_ptCorners[3], PointF(110, 85));
    shape.BuildExtrudedPath(nullptr);
}

TEST_F(OutlineDispatchTest, ExtrusionTakesOutlinesOfAnySize)
{
    // 360 pivot copies of a rectangle: 1,440 outline points, more than a fixed buffer held.
    CDrawObject shape(4, 124, 1, 1.0f, 0, 0, FALSE, 0, 0, 0, 40, 20);
    shape.m_nCopyPreset = 0;
    shape.m_nCopyTotalAngle = 361;
    shape.m_nCopyAngleStep = 1;
    GraphicsPath path;
    shape.BuildExtrudedPath(&path);
    // A step of 1 in 361 gives 361 rectangles, the original included, so n is 1,444. Four points
    // for each of the n - 1 side faces and four for the closing face bring the total to 7,220.
    const int32_t n = 4 * 361;
    EXPECT_EQ(path.GetPointCount(), n + (n - 1) * 4 + 4);
}

TEST_F(OutlineDispatchTest, ExtrusionOfCurvedOutlinesWalksBeziersAsOneFace)
{
    CDrawObject balloon(4, 1, 15, 1.0f, 0, 0, FALSE, 0, 0, 0, 40, 60);
    GraphicsPath path;
    balloon.BuildExtrudedPath(&path);
    // The 7-point balloon: two Bezier faces of 8 points and the closing face of 4.
    EXPECT_EQ(FigureStarts(path).size(), 4u);
    // A Bezier face takes four front and four back points. The closing face is added even though
    // the balloon already ends on its first point.
    EXPECT_EQ(path.GetPointCount(), 7 + 8 + 8 + 4);
}

} // namespace
