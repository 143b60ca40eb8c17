/*
 * Checks how diagram objects compute and change their geometry: bounding, envelope and group
 * rectangles, the four corner points, moving and resizing. A test sets an object's fields
 * directly, makes its calls and compares the resulting rectangles or points, with a tolerance
 * where rotation or curve flattening rounds. The object's kind and its outline effects decide
 * which fields count and whether points are absolute or relative to m_rcBounds. Where a test has a
 * FakePageView, it is built before the objects; UpdateGroupBounds finds the group's members
 * through its list without being handed the view.
 */
#include "TestObjects.h"

#include "platform/gdi/GdiBitmap.h"
#include "support/FakePageView.h"

#include <gtest/gtest.h>

#include <cmath>

using Gdiplus::PointF;

namespace {

// The corners go row by row: top left, top right, bottom left, bottom right. Index 3 is therefore
// the one opposite index 0, unlike the envelope handles, which run round the rectangle.
void SetCorners(CDiagramObject& o, float l, float t, float r, float b)
{
    o.m_ptCorners[0] = PointF(l, t);
    o.m_ptCorners[1] = PointF(r, t);
    o.m_ptCorners[2] = PointF(l, b);
    o.m_ptCorners[3] = PointF(r, b);
}

void ExpectRectNear(const CRect& actual, const CRect& expected, int tolerance)
{
    EXPECT_NEAR(actual.left, expected.left, tolerance);
    EXPECT_NEAR(actual.top, expected.top, tolerance);
    EXPECT_NEAR(actual.right, expected.right, tolerance);
    EXPECT_NEAR(actual.bottom, expected.bottom, tolerance);
}

} // namespace

TEST(ObjectGeometry, GroupedObjectAnswersItsGroupRectangleWhateverItsKind)
{
    FakePageView view;
    // Relies on the kind constants being consecutive. Bounds, corners and rotation are all set to
    // values that lead to other rectangles, so a match can only come from m_rcGroup.
    for (int32_t kind = OBJ_IMAGE; kind <= OBJ_CONNECTOR; ++kind) {
        TestObject o(kind);
        o.m_rcBounds = CRect(10, 10, 20, 20);
        SetCorners(o, 0, 0, 5, 5);
        o.m_nRotation = 45;
        o.m_bGrouped = TRUE;
        o.m_rcGroup = CRect(-5, -6, 300, 400);
        EXPECT_EQ(o.GetBoundingRect(), CRect(-5, -6, 300, 400)) << kind;
    }
}

TEST(ObjectGeometry, CornerBoxesOfRelativeKinds)
{
    FakePageView view;
    struct Case {
        int32_t nKind;
        int32_t nRotation;   // an outline effect when not 0
        int32_t n3DMode;
        CRect expected;
    };
    // Corners (0, 0)..(50, 20) relative to bounds at (100, 100).
    const Case cases[] = {
        {OBJ_CURVE, 0, 0, CRect(98, 98, 152, 122)},   // moved and grown by 2
        {OBJ_SYMBOL, 0, 0, CRect(98, 98, 152, 122)},
        {OBJ_MESH, 0, 0, CRect(98, 98, 152, 122)},
        {OBJ_CURVE, 30, 0, CRect(100, 100, 150, 120)}, // with effects: moved, not grown
        {OBJ_SYMBOL, 30, 0, CRect(100, 100, 150, 120)},
        {OBJ_CURVE, 0, 1, CRect(0, 0, 50, 20)},       // extruded curve: corners already absolute
        {OBJ_SHAPE, 30, 0, CRect(0, 0, 50, 20)},      // shapes keep absolute corners
        {OBJ_SHAPE, 0, 0, CRect(100, 100, 400, 400)}, // no effects: the bounds
        {OBJ_TEXT, 0, 0, CRect(100, 100, 400, 400)},
        {OBJ_CONNECTOR, 0, 0, CRect(100, 100, 400, 400)},
        {OBJ_CALENDAR, 30, 0, CRect(100, 100, 400, 400)}, // bounds whatever the effects
        {OBJ_TEXTART, 30, 1, CRect(100, 100, 400, 400)},
        {OBJ_TABLE, 30, 0, CRect(100, 100, 400, 400)},
        {OBJ_CHART, 30, 0, CRect(100, 100, 400, 400)},
    };
    // For a plain curve the left side is 100 + 0 - 2 = 98 and the right side 100 + 50 + 2 = 152.
    // The bounds reach to 400, well past the corners, so each expected rectangle shows which of
    // the two was used.
    for (const Case& c : cases) {
        TestObject o(c.nKind);
        o.m_rcBounds = CRect(100, 100, 400, 400);
        SetCorners(o, 0, 0, 50, 20);
        o.m_nRotation = c.nRotation;
        o.m_n3DMode = c.n3DMode;
        EXPECT_EQ(o.GetBoundingRect(), c.expected) << "kind " << c.nKind << " rotation " << c.nRotation;
    }
}

TEST(ObjectGeometry, CornerBoxTakesTheOuterCornersTruncated)
{
    FakePageView view;
    TestObject o(OBJ_CURVE);
    o.m_rcBounds = CRect(0, 0, 10, 10);
    o.m_nCopyPreset = 2;  // an outline effect: no growth
    o.m_ptCorners[0] = PointF(3.9f, 2.7f);
    o.m_ptCorners[1] = PointF(40.8f, 1.5f);
    o.m_ptCorners[2] = PointF(1.2f, 30.9f);
    o.m_ptCorners[3] = PointF(41.6f, 29.0f);
    // The smallest x is 1.2 from the third corner and the smallest y 1.5 from the second; the
    // largest are 41.6 and 30.9. The sides come from different corners, and each is cut to its
    // whole part instead of being rounded outwards.
    EXPECT_EQ(o.GetBoundingRect(), CRect(1, 1, 41, 30));
}

TEST(ObjectGeometry, RotatedImageCoversItsTurnedRectangle)
{
    FakePageView view;
    TestObject o(OBJ_IMAGE);
    o.m_rcBounds = CRect(0, 0, 100, 50);
    o.m_nRotation = 90;
    // Turned a quarter about (50, 25): x from 25 to 75, y from -25 to 75.
    ExpectRectNear(o.GetBoundingRect(), CRect(25, -25, 75, 75), 1);
    o.m_nRotation = 0;
    EXPECT_EQ(o.GetBoundingRect(), CRect(0, 0, 100, 50));
}

TEST(ObjectGeometry, EnvelopeBounds)
{
    FakePageView view;
    TestObject o(OBJ_SHAPE);
    o.m_rcBounds = CRect(10, 10, 50, 50);
    EXPECT_EQ(o.GetEnvelopeBounds(), CRect(10, 10, 50, 50));
    o.m_nEnvelopeMode = 2;
    for (PointF& p : o.m_ptEnvelope)
        p = PointF(20, 20);
    o.m_ptEnvelope[0] = PointF(5.5f, 8.9f);
    o.m_ptEnvelope[4] = PointF(60.7f, 70.2f);
    // The box spans all eight handles, and the six left at (20, 20) lie inside it. Fractions are
    // cut off: 5.5 gives 5 and 60.7 gives 60.
    EXPECT_EQ(o.GetEnvelopeBounds(), CRect(5, 8, 60, 70));
    o.m_nKind = OBJ_CURVE;  // curves keep their handles relative to the bounds
    // The bounds' origin (10, 10) is added to the handles: 5.5 + 10 = 15.5 gives 15, and 70.2 + 10
    // = 80.2 gives 80.
    EXPECT_EQ(o.GetEnvelopeBounds(), CRect(15, 18, 70, 80));
}

TEST(ObjectGeometry, SetRectToTheSameRectangleChangesNothing)
{
    FakePageView view;
    TestObject o(OBJ_SHAPE);
    o.m_rcBounds = CRect(10, 20, 110, 70);
    o.m_ptPerspective[1] = PointF(110, 20);
    o.SetRect(10, 20, 110, 70);
    EXPECT_EQ(o.m_rcBounds, CRect(10, 20, 110, 70));
    EXPECT_EQ(o.m_ptPerspective[1], PointF(110, 20));
}

TEST(ObjectGeometry, SetRectOfTheSameSizeMovesThePoints)
{
    FakePageView view;
    TestObject o(OBJ_SHAPE);
    o.m_rcBounds = CRect(10, 20, 110, 70);
    o.m_ptPerspective[3] = PointF(110, 70);
    o.m_ptEnvelope[2] = PointF(110, 20);
    // Width and height stay 100 and 50, so this is a pure move by (5, -10). The envelope handle
    // moves along although no envelope mode is set, whereas a resize leaves the handles alone in
    // that state.
    o.SetRect(15, 10, 115, 60);
    EXPECT_EQ(o.m_rcBounds, CRect(15, 10, 115, 60));
    EXPECT_EQ(o.m_ptPerspective[3], PointF(115, 60));
    EXPECT_EQ(o.m_ptEnvelope[2], PointF(115, 10));
}

TEST(ObjectGeometry, SetRectResizeMapsPointsAboutTheCentres)
{
    FakePageView view;
    TestObject o(OBJ_SHAPE);
    o.m_rcBounds = CRect(0, 0, 100, 50);
    o.m_ptPerspective[0] = PointF(0, 0);
    o.m_ptPerspective[1] = PointF(50, 10);   // on the vertical centre line
    o.m_ptPerspective[3] = PointF(100, 50);
    o.m_ptEnvelope[0] = PointF(3, 3);        // envelope off: left alone
    // Both axes double, and the centre goes from (50, 25) to (200, 150). A point maps as (p - old
    // centre) * 2 + new centre, so (50, 10) becomes (200, -15 * 2 + 150) = (200, 120).
    o.SetRect(100, 100, 300, 200);
    EXPECT_EQ(o.m_rcBounds, CRect(100, 100, 300, 200));
    EXPECT_EQ(o.m_ptPerspective[0], PointF(100, 100));
    EXPECT_EQ(o.m_ptPerspective[1], PointF(200, 120));  // onto the new centre line
    EXPECT_EQ(o.m_ptPerspective[3], PointF(300, 200));
    EXPECT_EQ(o.m_ptEnvelope[0], PointF(3, 3));

    // With the envelope on, the reference is the envelope's box and its handles follow.
    o.m_nEnvelopeMode = 4;
    // The handles run clockwise from the top left, with the middles of the sides at the odd
    // indices.
    const PointF handles[8] = {{100, 100}, {200, 100}, {300, 100}, {300, 150},
                               {300, 200}, {200, 200}, {100, 200}, {100, 150}};
    for (int i = 0; i < 8; ++i)
        o.m_ptEnvelope[i] = handles[i];
    o.SetRect(100, 100, 200, 300);
    // The box (100, 100)..(300, 200) has its centre at (200, 150), and the new one at (150, 200),
    // with scales 0.5 and 2. For (300, 100) that gives 100 * 0.5 + 150 = 200 and -50 * 2 + 200 =
    // 100.
    EXPECT_EQ(o.m_ptEnvelope[2], PointF(200, 100));
    EXPECT_EQ(o.m_ptEnvelope[4], PointF(200, 300));
    EXPECT_EQ(o.m_ptEnvelope[7], PointF(100, 200));
}

TEST(ObjectGeometry, SetRectChangesOnlyTheSidesOfTheChangedAxis)
{
    FakePageView view;
    TestObject o(OBJ_SHAPE);
    o.m_rcBounds = CRect(0, 0, 100, 50);
    // Wider only: the new centre is 60, so left = 60 - 60 and right = 60 + 60; the height
    // stays as it was although the caller asked for another top.
    o.SetRect(0, 7, 120, 57);
    // An axis counts as changed by its size, not its position: 7..57 is still 50 high, so the
    // shift by 7 is dropped. It would take effect only in a call that keeps both sizes.
    EXPECT_EQ(o.m_rcBounds, CRect(0, 0, 120, 50));
}

TEST(ObjectGeometry, SetRectLeavesTextArtUnresized)
{
    FakePageView view;
    TestObject o(OBJ_TEXTART);
    o.m_rcBounds = CRect(0, 0, 100, 50);
    o.m_ptPerspective[3] = PointF(100, 50);
    // A size change is ignored for this kind as a whole: neither the bounds nor the warp corners
    // may follow, or the two would no longer match.
    o.SetRect(0, 0, 300, 300);
    EXPECT_EQ(o.m_rcBounds, CRect(0, 0, 100, 50));
    EXPECT_EQ(o.m_ptPerspective[3], PointF(100, 50));
}

TEST(ObjectGeometry, SetRectFromAZeroWidthReferenceKeepsPointsFinite)
{
    FakePageView view;
    TestObject o(OBJ_SHAPE);
    // Left equals right, so a scale of new width over old width would divide by 0 and spread
    // infinities or NaN into the points.
    o.m_rcBounds = CRect(40, 0, 40, 50);
    o.m_ptPerspective[0] = PointF(40, 0);
    o.m_ptPerspective[3] = PointF(40, 50);
    o.SetRect(10, 0, 110, 100);
    for (const PointF& p : o.m_ptPerspective) {
        EXPECT_TRUE(std::isfinite(p.X));
        EXPECT_TRUE(std::isfinite(p.Y));
    }
    // No scale exists along x, so x stays; y still maps onto the new height.
    EXPECT_EQ(o.m_ptPerspective[3], PointF(40, 100));
    EXPECT_EQ(o.m_rcBounds, CRect(10, 0, 110, 100));
}

TEST(ObjectGeometry, OffsetPointsMovesWhatEachKindKeepsAbsolute)
{
    FakePageView view;
    TestObject shape(OBJ_SHAPE);
    shape.m_rcBounds = CRect(0, 0, 10, 10);
    SetCorners(shape, 0, 0, 10, 10);
    shape.m_ptEnvelope[1] = PointF(5, 0);
    shape.m_ptGradientCenter = PointF(5, 5);
    shape.m_ptGradientStart = PointF(1, 1);
    shape.m_ptPerspective[0] = PointF(0, 0);
    // Absolute points must move together with the bounds, or the shape's outline, warp and
    // gradient would come apart. The gradient start is the exception until m_bGradientPointsPlaced
    // is set.
    shape.OffsetPoints(3, -2);
    EXPECT_EQ(shape.m_rcBounds, CRect(3, -2, 13, 8));
    EXPECT_EQ(shape.m_ptCorners[3], PointF(13, 8));
    EXPECT_EQ(shape.m_ptEnvelope[1], PointF(8, -2));
    EXPECT_EQ(shape.m_ptGradientCenter, PointF(8, 3));
    EXPECT_EQ(shape.m_ptGradientStart, PointF(1, 1));  // handles not placed
    EXPECT_EQ(shape.m_ptPerspective[0], PointF(3, -2)); // the warp corners go with the shape

    shape.m_bGradientPointsPlaced = TRUE;
    shape.OffsetPoints(1, 1);
    EXPECT_EQ(shape.m_ptGradientStart, PointF(2, 2));
    EXPECT_EQ(shape.m_ptGradientEnd, PointF(0, 0));

    TestObject curve(OBJ_CURVE);
    SetCorners(curve, 0, 0, 10, 10);
    curve.m_ptGradientCenter = PointF(5, 5);
    curve.OffsetPoints(4, 4);
    // The bounds were empty at the origin, so the move shows in them alone. Moving the relative
    // corners too would shift the curve twice.
    EXPECT_EQ(curve.m_rcBounds, CRect(4, 4, 4, 4));
    EXPECT_EQ(curve.m_ptCorners[3], PointF(10, 10));    // relative: unchanged
    EXPECT_EQ(curve.m_ptGradientCenter, PointF(5, 5));

    curve.OffsetPoints(0, 0);
    EXPECT_EQ(curve.m_rcBounds, CRect(4, 4, 4, 4));
}

TEST(ObjectGeometry, UpdateGroupBoundsStoresTheUnionInEveryMember)
{
    FakePageView view;
    TestObject a, b, other;
    a.m_strGroupId = "{g}";
    b.m_strGroupId = "{g}";
    other.m_strGroupId = "{h}";
    a.m_rcBounds = CRect(0, 0, 10, 10);
    b.m_rcBounds = CRect(20, 5, 40, 30);
    other.m_rcBounds = CRect(-100, -100, -50, -50);
    // The list holds plain pointers to objects on the stack. The null entry checks that the walk
    // over the list skips gaps, and the object of the other group stands between the two members.
    view.m_objects.AddTail(&a);
    view.m_objects.AddTail(nullptr);
    view.m_objects.AddTail(&other);
    view.m_objects.AddTail(&b);

    // The union of (0, 0, 10, 10) and (20, 5, 40, 30) is (0, 0, 40, 30). A call on one member
    // updates the others as well, so they needn't be called in turn.
    a.UpdateGroupBounds();
    EXPECT_EQ(a.m_rcGroup, CRect(0, 0, 40, 30));
    EXPECT_EQ(b.m_rcGroup, CRect(0, 0, 40, 30));
    EXPECT_EQ(other.m_rcGroup, CRect());

    // Rotated a quarter about its integer centre (20, 15): 30 wide and 40 high.
    b.m_nRotation = 90;
    b.UpdateGroupBounds();
    // The whole union is turned, not b by itself: b alone would cover about x 17 to 43 and y 7 to
    // 28. Half sizes 15 and 20 about (20, 15) give x 5 to 35 and y -5 to 35.
    ExpectRectNear(a.m_rcGroup, CRect(5, -5, 35, 35), 1);
    EXPECT_EQ(a.m_rcGroup, b.m_rcGroup);
    // The objects are destroyed before the view, which was declared first, so its list is emptied
    // while the pointers are still valid.
    view.m_objects.RemoveAll();
}

TEST(ObjectGeometry, UpdateCornerPointsFromAnOutline)
{
    FakePageView view;
    TestObject o(OBJ_SHAPE);
    Gdiplus::GraphicsPath path;
    path.AddEllipse(10.0f, 20.0f, 100.0f, 50.0f);
    o.UpdateCornerPoints(&path);
    // The flattened ellipse touches its box at the four extremes.
    EXPECT_NEAR(o.m_ptCorners[0].X, 10, 0.01);
    EXPECT_NEAR(o.m_ptCorners[0].Y, 20, 0.01);
    EXPECT_NEAR(o.m_ptCorners[1].X, 110, 0.01);
    EXPECT_NEAR(o.m_ptCorners[2].Y, 70, 0.01);
    // Exact equality holds here because the corners share the sides of one box, while the sides
    // themselves are only as close as the flattening makes them.
    EXPECT_EQ(o.m_ptCorners[3].X, o.m_ptCorners[1].X);
    EXPECT_EQ(o.m_ptCorners[3].Y, o.m_ptCorners[2].Y);

    // A null path leaves the corners as they are.
    const PointF before = o.m_ptCorners[3];
    o.UpdateCornerPoints(nullptr);
    EXPECT_EQ(o.m_ptCorners[3], before);
}

TEST(ObjectGeometry, UpdateCornerPointsNeverGoesBelowZeroOnTheLargerSide)
{
    FakePageView view;
    TestObject o(OBJ_CURVE);
    Gdiplus::GraphicsPath path;
    path.AddRectangle(Gdiplus::RectF(-50, -40, 20, 10));
    o.UpdateCornerPoints(&path);
    // The rectangle spans x -50 to -30 and y -40 to -30. The smaller sides follow it, but the
    // larger ones stop at 0, so the corner box reaches from the outline to the origin.
    EXPECT_EQ(o.m_ptCorners[0], PointF(-50, -40));
    EXPECT_EQ(o.m_ptCorners[3], PointF(0, 0));
}

TEST(ObjectGeometry, UpdateCornerPointsOfAnImageUsesItsBounds)
{
    FakePageView view;
    TestObject o(OBJ_IMAGE);
    o.m_rcBounds = CRect(10, 20, 30, 60);
    // An image takes its corners from m_rcBounds, so a null path is valid input here and still
    // updates them, unlike for a shape.
    o.UpdateCornerPoints(nullptr);
    EXPECT_EQ(o.m_ptCorners[0], PointF(10, 20));
    EXPECT_EQ(o.m_ptCorners[1], PointF(30, 20));
    EXPECT_EQ(o.m_ptCorners[2], PointF(10, 60));
    EXPECT_EQ(o.m_ptCorners[3], PointF(30, 60));

    // Half a turn about the rotation centre (0, 0).
    o.m_nRotation = 180;
    o.UpdateCornerPoints(nullptr);
    // (30, 60) turns into (-30, -60) and (10, 20) into (-10, -20). Index 0 is again the top left
    // of the turned box, not the place where the old top left went.
    EXPECT_NEAR(o.m_ptCorners[0].X, -30, 1);
    EXPECT_NEAR(o.m_ptCorners[0].Y, -60, 1);
    EXPECT_NEAR(o.m_ptCorners[3].X, -10, 1);
    EXPECT_NEAR(o.m_ptCorners[3].Y, -20, 1);
}

TEST(ObjectGeometry, FreeCachedBitmapKeepsTheBitmapShadowsCache)
{
    FakePageView view;
    TestObject o;
    o.m_hCacheBitmap = new GdiBitmap;
    o.m_nEffect = EFFECT_BITMAP_SHADOW;
    // With the bitmap shadow effect the call must leave the pointer alone; after the effect
    // changes, the same call releases the bitmap and sets the pointer to null, which makes a
    // repeated call harmless.
    o.FreeCachedBitmap();
    EXPECT_NE(o.m_hCacheBitmap, nullptr);
    o.m_nEffect = EFFECT_SOFT_SHADOW;
    o.FreeCachedBitmap();
    EXPECT_EQ(o.m_hCacheBitmap, nullptr);
    o.FreeCachedBitmap();  // nothing left to free
    EXPECT_EQ(o.m_hCacheBitmap, nullptr);
}

TEST(ObjectGeometry, OutlineEffectsAreAnyOfSixSettings)
{
    FakePageView view;
    TestObject o;
    EXPECT_FALSE(o.HasOutlineEffects());
    // Builds a new object for each setting, so that one effect can't hide a setting that is not
    // looked at.
    auto with = [](auto set) {
        TestObject t;
        set(t);
        return t.HasOutlineEffects();
    };
    EXPECT_TRUE(with([](TestObject& t) { t.m_nPerspective = 1; }));
    EXPECT_TRUE(with([](TestObject& t) { t.m_nRotation = -5; }));
    // Preset 0 already counts as an effect, so the value for no preset is a different one, and a
    // test for non-zero would be wrong for this field. The rotation, by contrast, counts when it
    // is not 0, negative angles included.
    EXPECT_TRUE(with([](TestObject& t) { t.m_nCopyPreset = 0; }));
    EXPECT_TRUE(with([](TestObject& t) { t.m_nEnvelopeMode = 3; }));
    EXPECT_TRUE(with([](TestObject& t) { t.m_nDistortion = 6; }));
    EXPECT_TRUE(with([](TestObject& t) { t.m_n3DMode = 3; }));
}

// The corners hold the box of the filled outline, which leaves out lines beside a figure; a
// path of points and lines alone encloses nothing, and its corners are the box of its points.
TEST(ObjectGeometry, CornersOfOutlinesAndOfLines)
{
    struct Case {
        const char* name;
        std::vector<PointF> points;
        std::vector<BYTE> types;
        PointF topLeft, bottomRight;
    };
    // Type 0 starts a figure, 1 is a line to the point, and 0x81 is a line that also closes the
    // figure. The line beside the triangle reaches to (-5, -5), yet the box begins at (0, 0);
    // without a filled figure, even the lone point (40, 40) widens the box.
    const Case cases[] = {
        {"line", {{3, 9}, {12, 4}}, {0, 1}, {3, 4}, {12, 9}},
        {"two lines", {{3, 9}, {12, 4}, {-2, 1}, {5, 20}}, {0, 1, 0, 1}, {-2, 1}, {12, 20}},
        {"point and line", {{40, 40}, {3, 9}, {12, 4}}, {0, 0, 1}, {3, 4}, {40, 40}},
        {"triangle", {{0, 0}, {10, 0}, {0, 8}}, {0, 1, 0x81}, {0, 0}, {10, 8}},
        {"line beside a triangle", {{-5, -5}, {-4, -4}, {0, 0}, {10, 0}, {0, 8}}, {0, 1, 0, 1, 0x81}, {0, 0}, {10, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count comes from points alone, so each case needs exactly as many types as points.
        const Gdiplus::GraphicsPath path(c.points.data(), c.types.data(), Gdiplus::INT(c.points.size()));
        TestObject o(OBJ_CURVE);
        o.UpdateCornerPoints(&path);
        // Top left and bottom right fix all four sides of the box, so the other two corners aren't
        // compared.
        EXPECT_EQ(o.m_ptCorners[0], c.topLeft);
        EXPECT_EQ(o.m_ptCorners[3], c.bottomRight);
    }
}
