/*
 * Runs regions through tables of cases and compares the bounds, equality and hits that come back
 * with the expected answers. Bounds are checked on a square combined in place with one other
 * rectangle. Equality and point hits also take an optional Graphics, whose scale carries the
 * region to device pixels before the question is answered; with a null one, region units count as
 * pixels. The loops attach the case's name to a failure, so a new case needs only a new table row.
 */
#include "platform/gdiplus/Bitmap.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Region.h"
#include "gdiplus/PathTestUtil.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Gdiplus;

TEST(Region, BoundsAreThoseOfTheResult)
{
    struct Case { const char* name; std::function<void(Region&)> combine; RectF bounds; BOOL empty; };
    // Complement keeps what the argument has beyond the region: 0 to 150 less 0 to 100 leaves 100
    // to 150. Xor drops what both hold, so the shared top half goes and the lower half stays.
    const Case cases[] = {
        {"a rectangle excluded from another leaves the part that is left",
         [](Region& r) { r.Exclude(RectF(50, 0, 50, 100)); }, RectF(0, 0, 50, 100), FALSE},
        {"excluded beyond the edges", [](Region& r) { r.Exclude(RectF(50, -10, 60, 120)); }, RectF(0, 0, 50, 100), FALSE},
        {"xor with the top half", [](Region& r) { r.Xor(RectF(0, 0, 100, 50)); }, RectF(0, 50, 100, 50), FALSE},
        {"complemented by a taller rectangle", [](Region& r) { r.Complement(RectF(0, 0, 100, 150)); },
         RectF(0, 100, 100, 50), FALSE},
        {"everything excluded", [](Region& r) { r.Exclude(RectF(-10, -10, 200, 200)); }, RectF(0, 0, 0, 0), TRUE},
        {"excluded from itself", [](Region& r) { r.Exclude(RectF(0, 0, 100, 100)); }, RectF(0, 0, 0, 0), TRUE},
        {"xor with itself", [](Region& r) { r.Xor(RectF(0, 0, 100, 100)); }, RectF(0, 0, 0, 0), TRUE},
        {"a hole keeps the outer bounds", [](Region& r) { r.Exclude(RectF(40, 40, 20, 20)); }, RectF(0, 0, 100, 100), FALSE},
    };
    for (const Case& c : cases) {
        // Built anew for each case, since combining changes the region itself and would carry over
        // into the next one.
        Region r(RectF(0, 0, 100, 100));
        c.combine(r);
        RectF b;
        // Without a successful call the bounds mean nothing, so a failure here ends the test
        // instead of going on to compare them.
        ASSERT_EQ(r.GetBounds(&b), Ok) << c.name;
        PathTestUtil::ExpectRectNear(b, c.bounds, c.name);
        EXPECT_EQ(r.IsEmpty(), c.empty) << c.name;
    }
}

TEST(Region, EqualsComparesDevicePixels)
{
    Bitmap bmp(20, 20);
    Graphics quarter(&bmp);
    quarter.ScaleTransform(0.25f, 0.25f);
    // Pixel centres lie at whole numbers in these cases, which is why moving the left edge from 0
    // to -0.4 takes in no further pixel and 9.9 still holds the centre at 9.
    struct Case { const char* name; std::function<Region()> other; const Graphics* g; BOOL equal; };
    const Case cases[] = {
        {"the same rectangle", [] { return Region(RectF(0, 0, 10, 10)); }, nullptr, TRUE},
        // [-0.4, 9.9) holds the centres 0..9, as [0, 10) does.
        {"edges moved within the pixels", [] { return Region(RectF(-0.4f, 0, 10.3f, 10)); }, nullptr, TRUE},
        {"two halves", [] {
             Region r(RectF(0, 0, 5, 10));
             // The halves meet at 5 with neither gap nor overlap. Equality asks about the area
             // covered, not about how the region was put together.
             r.Union(RectF(5, 0, 5, 10));
             return r;
         }, nullptr, TRUE},
        {"one pixel wider", [] { return Region(RectF(0, 0, 11, 10)); }, nullptr, FALSE},
        // A quarter of the size on the device: [0, 2.5) and [0, 2.75) hold the same pixels.
        {"one unit wider, seen at a quarter", [] { return Region(RectF(0, 0, 11, 10)); }, &quarter, TRUE},
        {"everything", [] { return Region(); }, nullptr, FALSE},
        {"nothing", [] {
             // A region built without arguments covers everything, so an empty one has to be asked
             // for.
             Region r;
             r.MakeEmpty();
             return r;
         }, nullptr, FALSE},
    };
    const Region base(RectF(0, 0, 10, 10));
    for (const Case& c : cases) {
        const Region other = c.other();
        EXPECT_EQ(base.Equals(&other, c.g), c.equal) << c.name;
        // Asked both ways round, because the answer must not depend on which region is the
        // argument.
        EXPECT_EQ(other.Equals(&base, c.g), c.equal) << c.name;
    }
    Region a, b;
    EXPECT_TRUE(a.Equals(&b));
}

TEST(Region, IsVisibleTestsTheNearestPixel)
{
    // The region covers x and y from 10 to 40: pixels 10..39.
    const Region r(RectF(10, 10, 30, 30));
    Bitmap bmp(60, 60);
    Graphics doubled(&bmp);
    doubled.ScaleTransform(2, 2);
    struct Point { const char* name; PointF p; const Graphics* g; BOOL visible; };
    // The point is scaled first and rounded after. So 9.7 gives two answers: alone it rounds to
    // 10, the first pixel in, while doubled it is 19.4 and rounds to 19, one short of 20.
    const Point points[] = {
        {"9.5 rounds up into the first pixel", PointF(9.5f, 20), nullptr, TRUE},
        {"9.4 rounds to the pixel before", PointF(9.4f, 20), nullptr, FALSE},
        {"on the left edge", PointF(10, 20), nullptr, TRUE},
        {"39.4 rounds to the last pixel", PointF(39.4f, 20), nullptr, TRUE},
        {"39.5 rounds up past the end", PointF(39.5f, 20), nullptr, FALSE},
        {"on the right edge", PointF(40, 20), nullptr, FALSE},
        {"9.5 down the top edge", PointF(20, 9.5f), nullptr, TRUE},
        {"39.5 down the bottom edge", PointF(20, 39.5f), nullptr, FALSE},
        // Doubled, the region covers device pixels 20..79: 9.75 lands on 19.5, 9.7 on 19.4.
        {"9.75 doubled rounds into the first pixel", PointF(9.75f, 20), &doubled, TRUE},
        {"9.7 doubled rounds to the pixel before", PointF(9.7f, 20), &doubled, FALSE},
        {"39.75 doubled rounds past the end", PointF(39.75f, 20), &doubled, FALSE},
        {"9.7 in region units", PointF(9.7f, 20), nullptr, TRUE},
    };
    for (const Point& c : points)
        EXPECT_EQ(r.IsVisible(c.p, c.g), c.visible) << c.name;
    struct Box { const char* name; RectF rect; BOOL visible; };
    // The right and bottom edges are not part of a rectangle, so boxes that only share an edge or
    // a corner miss. The box from 39 still takes in the last column.
    const Box boxes[] = {
        {"inside", RectF(20, 20, 5, 5), TRUE},
        {"over the right edge", RectF(39, 10, 10, 10), TRUE},
        {"touching the right edge", RectF(40, 10, 10, 10), FALSE},
        {"touching the top edge", RectF(10, 0, 10, 10), FALSE},
        {"touching a corner", RectF(0, 0, 10, 10), FALSE},
        {"apart", RectF(50, 50, 5, 5), FALSE},
    };
    for (const Box& c : boxes)
        EXPECT_EQ(r.IsVisible(c.rect), c.visible) << c.name;
    Region all;
    // The region has no limits, so even a point a million units off is inside.
    EXPECT_TRUE(all.IsVisible(PointF(-1e6f, 1e6f)));
}
