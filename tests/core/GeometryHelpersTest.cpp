/*
 * Checks the geometry helpers against results worked out by hand: line angles, intersections of
 * lines and polygons, folder listings, hits on a Bezier chain, points inside a polygon and the
 * clean-up of convex figures. The listing tests build a temporary tree with Touch and compare
 * names through NamesUnder, which cuts off the changing root. The hit tests compare whole point
 * lists from PointsOf with a fresh StraightChain, so an unwanted change to the path shows as well
 * as a wrong return value. Every test builds its own data and none depends on the order in which
 * they run.
 */
#include "core/GeometryHelpers.h"
#include "platform/gdiplus/GraphicsPath.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cmath>
#include <vector>

using Gdiplus::PointF;

namespace {

// A failed ASSERT_TRUE returns from this helper alone; the calling test runs on without the file.
// The file stays empty, since only its name matters to the listing.
void Touch(const QString& path)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// The extra 1 skips the slash after the root, so root must come without a trailing slash: root
// "/t" turns "/t/sub/d.jpg" into "sub/d.jpg". The order is kept, which lets the callers check the
// sorting too.
QStringList NamesUnder(const QStringList& paths, const QString& root)
{
    QStringList names;
    for (const QString& p : paths)
        names << p.mid(root.size() + 1);
    return names;
}

} // namespace

TEST(GeometryHelpers, LineAngleGivesTheDirectionClockwiseFromTheRight)
{
    // Angles are in radians from 0 up to a full turn, never negative: (10, -10) lies above right
    // and gives 6.28318 - 0.785398 = 5.497782. With P1 on P0 there is no direction, and the answer
    // is 0.
    struct Case {
        float x1, y1;
        float expected;
    };
    // P0 = (0, 0), P2 = (10000, 0) as every caller passes; y grows downward.
    const Case cases[] = {
        {10, 0, 0.0f},
        {0, 10, 1.570795f},
        {-10, 0, 3.14159f},
        {0, -10, 4.712385f},
        {10, -10, 6.28318f - 0.785398163f},
        {10, 10, 0.785398163f},            // below right: the plain angle
        {-10, 10, 3.14159f - 0.785398163f}, // below left
        {-10, -10, 3.14159f + 0.785398163f}, // above left
        {0, 0, 0.0f},                        // P1 on P0
    };
    for (const Case& c : cases)
        EXPECT_NEAR(GetLineAngle(c.x1, c.y1, 0, 0, 10000, 0), c.expected, 1e-5f) << c.x1 << "," << c.y1;
}

TEST(GeometryHelpers, LineAngleUsesTheWrittenConstants)
{
    // The result is exactly the written constant, not a full-precision multiple of pi.
    EXPECT_EQ(GetLineAngle(0, 10, 0, 0, 10000, 0), 1.570795f);
    // The comparison is exact: pi at full float precision is about 3.1415927 and would fail
    // against 3.14159.
    EXPECT_EQ(GetLineAngle(-5, 0, 0, 0, 10000, 0), 3.14159f);
    EXPECT_EQ(GetLineAngle(0, -3, 0, 0, 10000, 0), 4.712385f);
}

TEST(GeometryHelpers, IntersectLinesOfCrossingDiagonals)
{
    PointF out;
    const PointF r = IntersectLines(out, {0, 0}, {10, 10}, {0, 10}, {10, 0});
    EXPECT_FLOAT_EQ(r.X, 5.0f);
    EXPECT_FLOAT_EQ(r.Y, 5.0f);
    // The point is delivered twice, as the return value and through the first argument, and both
    // must agree.
    EXPECT_EQ(out, r);
}

TEST(GeometryHelpers, IntersectLinesReturnsASharedEndInWholeUnits)
{
    PointF out;
    // Both first points truncate to (0, 0): the first line's first point is the answer.
    IntersectLines(out, {0.4f, 0.4f}, {10, 10}, {0.2f, 0.9f}, {5, 0});
    // Truncation only decides whether the ends are shared. The answer is the first line's own
    // point with its fractions, neither (0, 0) nor the second line's (0.2, 0.9).
    EXPECT_EQ(out, PointF(0.4f, 0.4f));
    // The second end of the first line meets the second line's end.
    IntersectLines(out, {0, 0}, {7.5f, 3.2f}, {20, 20}, {7.1f, 3.9f});
    // Here (7.5, 3.2) and (7.1, 3.9) both truncate to (7, 3).
    EXPECT_EQ(out, PointF(7.5f, 3.2f));
}

TEST(GeometryHelpers, IntersectLinesOfParallelLinesIsNotFinite)
{
    PointF out;
    IntersectLines(out, {0, 0}, {10, 0}, {0, 5}, {10, 5});
    // One infinite or NaN coordinate is enough to pass, so a caller has to look at both before
    // using the point.
    EXPECT_FALSE(std::isfinite(out.X) && std::isfinite(out.Y));
}

TEST(GeometryHelpers, IntersectPolygonsOfOverlappingSquares)
{
    const PointF a[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const PointF b[] = {{5, 5}, {15, 5}, {15, 15}, {5, 15}};
    PointF out[16];
    ASSERT_EQ(IntersectPolygons(a, 4, b, 4, out), 2);
    // A's right edge meets B's top edge at (10, 5); A's bottom edge meets B's left edge at (5, 10).
    EXPECT_EQ(out[0], PointF(10, 5));
    EXPECT_EQ(out[1], PointF(5, 10));
}

TEST(GeometryHelpers, IntersectPolygonsRepeatsSharedVertices)
{
    const PointF a[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    // Four edges against four make 16 pairs, so 16 slots leave room for one point from each pair.
    PointF out[16];
    const int32_t n = IntersectPolygons(a, 4, a, 4, out);
    // Every vertex is met by several edge pairs and written each time.
    int32_t atOrigin = 0;
    for (int32_t i = 0; i < n; ++i)
        atOrigin += out[i] == PointF(0, 0);
    EXPECT_GE(atOrigin, 2);
    EXPECT_GT(n, 4);
    // A polygon without corners has no edges to meet, and the count is 0.
    EXPECT_EQ(IntersectPolygons(a, 0, a, 4, out), 0);
}

TEST(GeometryHelpers, ListFolderFilesByExtensionIsCaseSensitiveAndSorted)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = tmp.path();
    // Each name tries one rule: c.Jpg equals neither "jpg" nor "JPG", .hidden.jpg stays out
    // despite its extension, and jpgx gets in because it has no dot and its name less the last
    // character is "jpg".
    for (const char* name : {"b.jpg", "A.JPG", "c.Jpg", ".hidden.jpg", "notes.txt", "jpgx"})
        Touch(root + "/" + name);
    QDir(root).mkdir("sub");
    Touch(root + "/sub/d.jpg");

    QStringList list;
    // The return value is not a count: it is 0 although three files were found.
    EXPECT_EQ(ListFolderFiles(list, root, "jpg;JPG", 0, 0), 0);
    EXPECT_EQ(NamesUnder(list, root), (QStringList{"A.JPG", "b.jpg", "jpgx"}));

    list.clear();
    // With the fourth argument at 1 the subfolder is searched too, which adds sub/d.jpg.
    EXPECT_EQ(ListFolderFiles(list, root, "jpg;JPG", 1, 0), 0);
    EXPECT_EQ(NamesUnder(list, root), (QStringList{"A.JPG", "b.jpg", "jpgx", "sub/d.jpg"}));
}

TEST(GeometryHelpers, ListFolderFilesByNameAndWithoutDot)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = tmp.path();
    for (const char* name : {"Arrow.sbm", "arrows-2.sbm", "Box.sbm", "pngx"})
        Touch(root + "/" + name);

    QStringList list;
    // A last argument of 1 matches names instead of extensions. Case is ignored here and longer
    // names count, so "ARROW" finds both Arrow.sbm and arrows-2.sbm.
    ListFolderFiles(list, root, "ARROW", 0, 1);
    EXPECT_EQ(NamesUnder(list, root), (QStringList{"Arrow.sbm", "arrows-2.sbm"}));

    // A name without a dot is matched by the whole name less its last character.
    list.clear();
    ListFolderFiles(list, root, "png;PNG", 0, 0);
    EXPECT_EQ(NamesUnder(list, root), (QStringList{"pngx"}));
}

TEST(GeometryHelpers, ListFolderFilesOfAMissingFolderAddsNothing)
{
    QStringList list{"kept"};
    // A missing folder also returns 0, so the result does not tell it from a folder that was read.
    // Entries already in the list survive.
    EXPECT_EQ(ListFolderFiles(list, "/nonexistent/zelto/folder", "jpg", 1, 0), 0);
    EXPECT_EQ(list, QStringList{"kept"});
}

TEST(GeometryHelpers, ListFolderFilesNeverFollowsFolderLinks)
{
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString root = tmp.path();
    QDir(root).mkdir("real");
    Touch(root + "/real/x.png");
    // The link real/loop leads back to the root, so following it would reach real/x.png again and
    // again by ever longer paths.
    ASSERT_TRUE(QFile::link(root, root + "/real/loop"));

    QStringList list;
    EXPECT_EQ(ListFolderFiles(list, root, "png", 1, 0), 0);
    EXPECT_EQ(NamesUnder(list, root), (QStringList{"real/x.png"}));
}

namespace {

Gdiplus::GraphicsPath StraightChain()
{
    Gdiplus::GraphicsPath path;
    path.AddBezier(PointF(0, 0), PointF(10, 0), PointF(20, 0), PointF(30, 0));
    return path;
}

std::vector<PointF> PointsOf(const Gdiplus::GraphicsPath& path)
{
    // GetPathPoints writes through data(), so the vector must have its full size beforehand.
    std::vector<PointF> pts(size_t(path.GetPointCount()));
    path.GetPathPoints(pts.data(), path.GetPointCount());
    return pts;
}

} // namespace

TEST(GeometryHelpers, HitTestPathPointOnAnAnchorLeavesTheChain)
{
    Gdiplus::GraphicsPath path = StraightChain();
    // (30.5, 0.2) truncates to the last anchor (30, 0).
    EXPECT_EQ(HitTestPathPoint(&path, 30.5f, 0.2f), 1);
    // A return of 1 reports a hit, not a change: an anchor is already there, so no node is added.
    EXPECT_EQ(PointsOf(path), PointsOf(StraightChain()));
}

TEST(GeometryHelpers, HitTestPathPointOnASegmentAddsANode)
{
    Gdiplus::GraphicsPath path = StraightChain();
    ASSERT_EQ(HitTestPathPoint(&path, 15.0f, 1.0f), 1);
    // C1' = 0.25 P0 + 0.75 C1 = (7.5, 0); C2' = 0.25 P3 + 0.75 C2 = (22.5, 0); the handles
    // beside M = (15, 1) are 0.75 M + 0.25 C1' and 0.75 M + 0.25 C2'.
    const std::vector<PointF> expected = {{0, 0},       {7.5f, 0},     {13.125f, 0.75f}, {15, 1},
                                          {16.875f, 0.75f}, {22.5f, 0}, {30, 0}};
    EXPECT_EQ(PointsOf(path), expected);
    std::vector<BYTE> types(7);
    path.GetPathTypes(types.data(), 7);
    // One new node adds three points, 4 + 3 = 7. The last type is 3 for a Bezier point plus the
    // close flag 0x80.
    EXPECT_EQ(types, (std::vector<BYTE>{0, 3, 3, 3, 3, 3, 0x83}));
}

TEST(GeometryHelpers, HitTestPathPointOffTheChainMisses)
{
    Gdiplus::GraphicsPath path = StraightChain();
    EXPECT_EQ(HitTestPathPoint(&path, 15.0f, 10.0f), 0);
    EXPECT_EQ(path.GetPointCount(), 4);
    Gdiplus::GraphicsPath empty;
    // A path without points counts as a miss.
    EXPECT_EQ(HitTestPathPoint(&empty, 0.0f, 0.0f), 0);
}

TEST(GeometryHelpers, PolygonContainsPointsNeedsTwoInside)
{
    const PointF square[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const BYTE types[] = {0, 1, 1, 0x81};
    const PointF twoIn[] = {{5, 5}, {6, 6}, {50, 50}};
    const PointF oneIn[] = {{5, 5}, {20, 20}};
    // Two points inside are enough; the third at (50, 50) does not spoil the result.
    EXPECT_TRUE(PolygonContainsPoints(types, square, 4, twoIn, 3));
    EXPECT_FALSE(PolygonContainsPoints(types, square, 4, oneIn, 2));
    // A count of zero or less means no points, even though the array itself holds two that lie
    // inside.
    EXPECT_FALSE(PolygonContainsPoints(types, square, 4, twoIn, 0));
    EXPECT_FALSE(PolygonContainsPoints(types, square, 4, twoIn, -3));
}

TEST(GeometryHelpers, MakeConvexFigureFillsHairThinDentsOnly)
{
    struct Case {
        const char* name;
        std::vector<PointF> points;
        size_t corners; // 0: not convex
    };
    // The star turns the same way at all five corners but goes round twice, so checking the turns
    // alone would take it for convex.
    const Case cases[] = {
        {"square, closing point repeated", {{0, 0}, {10, 0}, {10, 10}, {0, 10}, {0, 0}}, 4},
        {"square the other way round", {{0, 0}, {0, 10}, {10, 10}, {10, 0}}, 4},
        {"triangle", {{0, 100}, {50, 0}, {100, 100}}, 3},
        {"straight corner on an edge", {{0, 0}, {5, 0}, {10, 0}, {10, 10}, {0, 10}}, 5},
        // A side bent in by a tenth of a unit, as a rounded corner meets a straight side.
        {"hair-thin dent", {{0, 0}, {50, 0.1f}, {100, 0}, {100, 100}, {0, 100}}, 4},
        {"dent of a unit", {{0, 0}, {50, 1}, {100, 0}, {100, 100}, {0, 100}}, 0},
        {"L shape", {{0, 0}, {10, 0}, {10, 4}, {4, 4}, {4, 10}, {0, 10}}, 0},
        {"star in one stroke", {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}}, 0},
        {"flat", {{0, 0}, {10, 0}, {20, 0}}, 0},
        {"two points", {{0, 0}, {10, 10}}, 0},
        {"not finite", {{0, 0}, {10, 0}, {10, NAN}, {0, 10}}, 0},
    };
    for (const Case& c : cases) {
        // MakeConvexFigure edits the list in place, so it gets a copy and c.points keeps the size
        // to compare with.
        std::vector<PointF> points = c.points;
        // The tolerance is 0.25: the dent of 0.1 is filled and 5 points become 4, while the dent
        // of 1 is refused and all 5 stay.
        EXPECT_EQ(MakeConvexFigure(points, 0.25f), c.corners != 0) << c.name;
        if (c.corners != 0)
            EXPECT_EQ(points.size(), c.corners) << c.name;
        else
            EXPECT_EQ(points.size(), c.points.size()) << c.name << ": left as it was";
    }
}
