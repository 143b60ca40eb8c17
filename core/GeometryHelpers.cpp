/*
 * Gathers independent helpers: a recursive folder listing, line and polygon crossings, hit tests
 * on paths, the visible drawing area and the repair of nearly convex outlines. The polygon test
 * runs each pair of edges through IntersectLines, which treats them as endless lines, and then
 * keeps only the points that WithinEdge finds on both edges. No state is shared between calls;
 * results go into the caller's containers. HitTestPathPoint and MakeConvexFigure also change what
 * they are given: the first may add a node to the path, the second may drop corners from the
 * points.
 */
#include "core/GeometryHelpers.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/io/PathUtil.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::PointF;

namespace {

int32_t ListFolder(QStringList& list, const QString& folder, const QString& text, BYTE recurse, BYTE byName)
{
    // Matches are appended, so the list keeps what it held. A folder that does not exist returns
    // 0, just as a finished listing does.
    const QDir dir(ToSlashes(folder));
    if (!dir.exists())
        return 0;
    // NTFS hands names out sorted; readdir does not, so sort the way NTFS would.
    const QFileInfoList entries = dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                                    QDir::Name | QDir::IgnoreCase);
    const QString lowerText = text.toLower();
    for (const QFileInfo& entry : entries) {
        // Names with a leading dot are passed over, folders as well as files, although the entry
        // filter asks for hidden ones.
        const QString name = entry.fileName();
        if (name.startsWith(QLatin1Char('.')))
            continue;
        const QString path = ToSlashes(folder) + QLatin1Char('/') + name;
        if (entry.isDir()) {
            // A link to a folder may loop back above itself: never follow one.
            if (!recurse || entry.isSymLink())
                continue;
            // A subfolder is listed at its place in the name order, so its files come between
            // those of its parent.
            const int32_t result = ListFolder(list, path, text, recurse, byName);
            if (result != 0)
                return result;
            continue;
        }
        if (byName) {
            // Both sides are lowercased, so the name search ignores case, unlike the extension
            // test below.
            if (name.toLower().contains(lowerText))
                list.append(path);
            continue;
        }
        const int dot = name.lastIndexOf(QLatin1Char('.'));
        // A name without a dot yields the whole name less its last character.
        const QString extension = dot >= 0 ? name.mid(dot + 1) : name.left(name.size() - 1);
        // The extension is looked up in the text, not the text in the name, so one text can hold
        // several: "bmp png" takes a.png but not a.PNG.
        if (text.contains(extension, Qt::CaseSensitive))
            list.append(path);
    }
    return 0;
}

// The slope of the line from (x0, y0) to (x, y), with the vertical lines pinned to +-100000.
float LineSlope(float x, float y, float x0, float y0)
{
    if (x == x0) {
        if (y > y0)
            return 100000.0f;
        if (y < y0)
            return -100000.0f;
        return 0.0f;
    }
    return (y - y0) / (x - x0);
}

// How far a computed crossing may stray from its edges' boxes: the float line intersection
// lands a hair beside an upright or level edge, whose box has no width.
constexpr float kEdgeSlack = 0.01f;

bool WithinEdge(const PointF& p, const PointF& e0, const PointF& e1)
{
    // This only tests the edge's box, which is enough for a point already known to lie on the
    // edge's line. The infinite or NaN point that parallel lines produce fails the comparisons and
    // is turned away.
    const float minX = e0.X < e1.X ? e0.X : e1.X, maxX = e0.X < e1.X ? e1.X : e0.X;
    const float minY = e0.Y < e1.Y ? e0.Y : e1.Y, maxY = e0.Y < e1.Y ? e1.Y : e0.Y;
    return p.X >= minX - kEdgeSlack && p.X <= maxX + kEdgeSlack && p.Y >= minY - kEdgeSlack &&
           p.Y <= maxY + kEdgeSlack;
}

} // namespace

bool SameWholePoint(const PointF& a, const PointF& b)
{
    // Fractions are cut off, not rounded: 3.2 and 3.9 match, 2.9 and 3.1 do not, and -0.5 matches
    // 0.5 because both become 0.
    return std::trunc(a.X) == std::trunc(b.X) && std::trunc(a.Y) == std::trunc(b.Y);
}

int32_t ListFolderFiles(QStringList& list, const QString& folder, const QString& text, BYTE recurse, BYTE byName)
{
    return ListFolder(list, folder, text, recurse, byName);
}

float GetLineAngle(float x1, float y1, float x0, float y0, float x2, float y2)
{
    // The angle lies at (x0, y0), and the arctangent below yields only its acute form. The
    // quadrant is then chosen from where point 1 lies, which fits a level second line. With the
    // corner at (0, 0), point 2 at (10, 0) and point 1 at (10, -10), the slopes are -1 and 0, a is
    // 0.7854 and the result is 5.4978.
    const float s1 = LineSlope(x1, y1, x0, y0);
    const float s2 = LineSlope(x2, y2, x0, y0);
    const float a = std::atan(std::fabs((s2 - s1) / (s2 * s1 + 1.0f)));
    float angle = a;
    if (x0 < x1 && y1 < y0)
        angle = 6.28318f - a;
    else if (x0 > x1 && y1 > y0)
        angle = 3.14159f - a;
    else if (x0 > x1 && y1 < y0)
        angle = a + 3.14159f;
    // Against a level line, an upright or level first line matches none of the quadrant tests
    // above, so its quarter or half turn is set here.
    if (s2 == 0.0f) {
        if (s1 == 100000.0f)
            angle = 1.570795f;
        else if (s1 == -100000.0f)
            angle = 4.712385f;
        else if (s1 == 0.0f) {
            if (x0 > x1)
                angle = 3.14159f;
            else if (x0 < x1)
                angle = 0.0f;
        }
    }
    return angle;
}

PointF IntersectLines(PointF& out, PointF p1, PointF p2, PointF p3, PointF p4)
{
    // Ends that share a whole unit count as the crossing, which also avoids the division for edges
    // that meet at a corner. The first line's end is the one returned.
    if (SameWholePoint(p1, p3) || SameWholePoint(p1, p4)) {
        out = p1;
        return out;
    }
    if (SameWholePoint(p2, p3) || SameWholePoint(p2, p4)) {
        out = p2;
        return out;
    }
    const float x1 = p1.X, y1 = p1.Y, x2 = p2.X, y2 = p2.Y;
    const float x3 = p3.X, y3 = p3.Y, x4 = p4.X, y4 = p4.Y;
    const float c12 = x1 * y2 - x2 * y1;
    const float c34 = x3 * y4 - x4 * y3;
    // For (0,0)-(10,10) and (0,10)-(10,0), c12 is 0 and c34 is -100, so X is -1000 / -200 = 5 and
    // Y is 1000 / 200 = 5. The point may lie beyond either segment, and parallel lines divide by
    // zero, so callers have to check the result.
    out.X = ((x3 - x4) * c12 - (x1 - x2) * c34) / ((y2 - y1) * (x3 - x4) - (y4 - y3) * (x1 - x2));
    out.Y = (c12 * (y4 - y3) - c34 * (y2 - y1)) / ((y4 - y3) * (x1 - x2) - (y2 - y1) * (x3 - x4));
    return out;
}

int32_t IntersectPolygons(const PointF* a, int32_t nA, const PointF* b, int32_t nB, PointF* out)
{
    if (!out)
        return 0;
    std::vector<PointF> found;
    const int32_t count = IntersectPolygons(a, nA, b, nB, found);
    // The array's size is not known here: it must have room for every crossing kept, at the very
    // worst nA * nB points.
    std::copy(found.begin(), found.end(), out);
    return count;
}

namespace {

struct EdgeBox {
    float minX, minY, maxX, maxY;
    EdgeBox(const PointF& p, const PointF& q)
        : minX(std::min(p.X, q.X)), minY(std::min(p.Y, q.Y)), maxX(std::max(p.X, q.X)), maxY(std::max(p.Y, q.Y))
    {
    }
    // A crossing lies in the boxes of both its edges, so edges whose boxes are apart have none.
    bool Meets(const EdgeBox& o) const
    {
        // Each edge accepts a point up to kEdgeSlack outside its box, so two boxes may be twice
        // that far apart and still share a crossing.
        return minX <= o.maxX + 2 * kEdgeSlack && o.minX <= maxX + 2 * kEdgeSlack && minY <= o.maxY + 2 * kEdgeSlack &&
               o.minY <= maxY + 2 * kEdgeSlack;
    }
};

} // namespace

int32_t IntersectPolygons(const PointF* a, int32_t nA, const PointF* b, int32_t nB, std::vector<PointF>& out,
                          int32_t keep)
{
    out.clear();
    if (!a || !b || nA < 1 || nB < 1)
        return 0;
    std::vector<EdgeBox> boxesB;
    boxesB.reserve(size_t(nB));
    // The box round the whole of b lets an edge of a that is clear of it skip the inner loop.
    EdgeBox all(b[0], b[0]);
    for (int32_t j = 0; j < nB; ++j) {
        // The modulo joins the last corner to the first, so the closing edge is tested too.
        boxesB.emplace_back(b[j], b[(j + 1) % nB]);
        const EdgeBox& e = boxesB.back();
        all.minX = std::min(all.minX, e.minX);
        all.minY = std::min(all.minY, e.minY);
        all.maxX = std::max(all.maxX, e.maxX);
        all.maxY = std::max(all.maxY, e.maxY);
    }
    int32_t count = 0;
    for (int32_t i = 0; i < nA; ++i) {
        const PointF& a0 = a[i];
        const PointF& a1 = a[(i + 1) % nA];
        const EdgeBox boxA(a0, a1);
        if (!boxA.Meets(all))
            continue;
        for (int32_t j = 0; j < nB; ++j) {
            if (!boxA.Meets(boxesB[size_t(j)]))
                continue;
            const PointF& b0 = b[j];
            const PointF& b1 = b[(j + 1) % nB];
            PointF p;
            IntersectLines(p, a0, a1, b0, b1);
            if (WithinEdge(p, a0, a1) && WithinEdge(p, b0, b1)) {
                // Only the first `keep` crossings are stored, but counting goes on, so the result
                // can exceed out.size(). A crossing at a corner can count once for each pair of
                // edges that meets there.
                if (count < keep)
                    out.push_back(p);
                ++count;
            }
        }
    }
    return count;
}

int32_t HitTestPathPoint(Gdiplus::GraphicsPath* path, float x, float y)
{
    if (!path)
        return 0;
    const int32_t n = path->GetPointCount();
    if (n <= 0)
        return 0;
    // The three extra slots take the points that a new node adds.
    std::vector<PointF> pts(size_t(n) + 3);
    path->GetPathPoints(pts.data(), n);

    const float tx = std::trunc(x), ty = std::trunc(y);
    // In a chain of Beziers every third point is a node and the two between are handles. Hitting a
    // node returns 1 and leaves the path alone.
    for (int32_t k = 0; k < n; k += 3)
        if (std::trunc(pts[k].X) == tx && std::trunc(pts[k].Y) == ty)
            return 1;

    for (int32_t k = 0; k + 3 < n; k += 3) {
        Gdiplus::GraphicsPath segment;
        segment.AddBezier(pts[k], pts[k + 1], pts[k + 2], pts[k + 3]);
        // The curve is widened to 5 units, so a hit may lie about 2.5 to either side of it.
        segment.Widen(5.0f, nullptr, 0.25f);
        if (!segment.IsVisible(x, y))
            continue;
        const PointF p0 = pts[k], c1 = pts[k + 1], c2 = pts[k + 2], p3 = pts[k + 3];
        // Copying from the end backwards keeps points from being overwritten before they have
        // moved. With n = 7 and k = 0, points 6 down to 2 go to 9 down to 5.
        for (int32_t j = n - 1; j >= k + 2; --j)
            pts[size_t(j) + 3] = pts[size_t(j)];
        const PointF m(x, y);
        // The new node sits exactly at the hit point, and its handles are blended from the old
        // ones, so the curve bends slightly. With p0 (0,0), c1 (40,0) and a hit at (50,20), c1n is
        // (30,0) and the handle before the node is (45,15).
        const PointF c1n(0.25f * p0.X + 0.75f * c1.X, 0.25f * p0.Y + 0.75f * c1.Y);
        const PointF c2n(0.25f * p3.X + 0.75f * c2.X, 0.25f * p3.Y + 0.75f * c2.Y);
        pts[size_t(k) + 1] = c1n;
        pts[size_t(k) + 2] = PointF(0.75f * m.X + 0.25f * c1n.X, 0.75f * m.Y + 0.25f * c1n.Y);
        pts[size_t(k) + 3] = m;
        pts[size_t(k) + 4] = PointF(0.75f * m.X + 0.25f * c2n.X, 0.75f * m.Y + 0.25f * c2n.Y);
        pts[size_t(k) + 5] = c2n;
        pts[size_t(k) + 6] = p3;
        // The chain becomes one closed figure of Beziers.
        const int32_t total = n + 3;
        std::vector<BYTE> types(size_t(total), static_cast<BYTE>(Gdiplus::PathPointTypeBezier));
        types[0] = Gdiplus::PathPointTypeStart;
        types[size_t(total) - 1] |= Gdiplus::PathPointTypeCloseSubpath;
        Gdiplus::GraphicsPath rebuilt(pts.data(), types.data(), total, path->GetFillMode());
        // A chain that is not whole Beziers cannot take the node: keep it as it was.
        if (rebuilt.GetPointCount() != total)
            return 1;
        // Reset puts the fill mode back to its default, so it is saved and set again.
        const Gdiplus::FillMode fillMode = path->GetFillMode();
        path->Reset();
        path->SetFillMode(fillMode);
        path->AddPath(&rebuilt, FALSE);
        return 1;
    }
    return 0;
}

bool PolygonContainsPoints(const BYTE* types, const PointF* points, int32_t count, const PointF* test,
                           int32_t testCount)
{
    if (!types || !points || !test || count <= 0 || testCount <= 0)
        return false;
    const Gdiplus::GraphicsPath outline(points, types, count, Gdiplus::FillModeAlternate);
    int32_t inside = 0;
    for (int32_t i = 0; i < testCount; ++i)
        inside += outline.IsVisible(test[i]) ? 1 : 0;
    // At least two of the points must be inside, so a single test point always gives false.
    return inside > 1;
}

Gdiplus::RectF VisibleWorldArea(const Gdiplus::Graphics& graphics, float margin)
{
    Gdiplus::RectF visible;
    // Without clip bounds the area is made practically endless, so that nothing is taken for
    // invisible.
    if (graphics.GetVisibleClipBounds(&visible) != Gdiplus::Ok)
        return Gdiplus::RectF(-1e30f, -1e30f, 2e30f, 2e30f);
    // Two device pixels are measured in world units, to allow for edges that spill over at the
    // current zoom. At a scale of 4 they are 0.5 units, so a margin of 3 grows each side by 3.5.
    Gdiplus::PointF pixel[] = {{0, 0}, {2, 2}};
    graphics.TransformPoints(Gdiplus::CoordinateSpaceWorld, Gdiplus::CoordinateSpaceDevice, pixel, 2);
    const float fringe = std::max(std::abs(pixel[1].X - pixel[0].X), std::abs(pixel[1].Y - pixel[0].Y));
    const float grow = std::isfinite(fringe) ? margin + fringe : 1e30f;
    visible.Inflate(grow, grow);
    return visible;
}

namespace {

// The corners of `points` with repeated ones dropped (the closing point too).
std::vector<PointF> DistinctCorners(const std::vector<PointF>& points)
{
    std::vector<PointF> out;
    out.reserve(points.size());
    for (const PointF& p : points)
        if (out.empty() || p.X != out.back().X || p.Y != out.back().Y)
            out.push_back(p);
    // The size check keeps one point when all of them coincide.
    while (out.size() > 1 && out.front().X == out.back().X && out.front().Y == out.back().Y)
        out.pop_back();
    return out;
}

// The turn at corner b from a to d, in radians.
double TurnAt(const PointF& a, const PointF& b, const PointF& d)
{
    // The cross and dot products give a signed turn between -pi and pi. Going (0,0), (10,0),
    // (10,10) turns by +pi/2; the mirrored path gives -pi/2.
    const double ux = double(b.X) - a.X, uy = double(b.Y) - a.Y, vx = double(d.X) - b.X, vy = double(d.Y) - b.Y;
    return std::atan2(ux * vy - uy * vx, ux * vx + uy * vy);
}

// How far corner b lies off the straight line from a to d.
double DistanceOffLine(const PointF& a, const PointF& b, const PointF& d)
{
    const double dx = double(d.X) - a.X, dy = double(d.Y) - a.Y, len = std::hypot(dx, dy);
    const double bx = double(b.X) - a.X, by = double(b.Y) - a.Y;
    // When a and d coincide there is no line, so the distance to that point is used instead.
    return len > 0 ? std::fabs(dx * by - dy * bx) / len : std::hypot(bx, by);
}

} // namespace

bool MakeConvexFigure(std::vector<PointF>& points, float maxDent)
{
    constexpr double kPi = 3.141592653589793;
    std::vector<PointF> c = DistinctCorners(points);
    if (c.size() < 3)
        return false;
    for (const PointF& p : c)
        if (!std::isfinite(p.X) || !std::isfinite(p.Y))
            return false;
    double turned = 0;
    for (size_t i = 0; i < c.size(); ++i)
        turned += TurnAt(c[i], c[(i + 1) % c.size()], c[(i + 2) % c.size()]);
    // Once round: a star drawn in one stroke turns the same way at every corner but goes round
    // twice, a flat outline goes there and back.
    if (!(std::fabs(std::fabs(turned) - 2 * kPi) < 0.01))
        return false;
    // Multiplying by the sign makes convex corners positive whichever way round the outline runs.
    const double sign = turned > 0 ? 1 : -1;
    // Dents are dropped one by one, each growing the outline by its depth at most; all of them
    // together by no more than `maxDent`.
    double grown = 0;
    for (size_t i = 0; c.size() >= 3 && i < c.size();) {
        const size_t n = c.size();
        const PointF& a = c[(i + n - 1) % n];
        const PointF& b = c[i];
        const PointF& d = c[(i + 1) % n];
        const double turn = TurnAt(a, b, d) * sign;
        // Turning right back is a spike, never a convex corner.
        if (std::fabs(turn) > kPi - 1e-6)
            return false;
        // Straight corners, with a turn of 0, are kept.
        if (turn >= 0) {
            ++i;
            continue;
        }
        // The depths add up: with maxDent 1, dents of 0.6 and 0.5 are each small enough, but
        // together they refuse the outline.
        grown += DistanceOffLine(a, b, d);
        if (!(grown <= double(maxDent)))
            return false;
        c.erase(c.begin() + std::ptrdiff_t(i));
        // Dropping a corner changes the turn at the one before it, so the walk steps back to test
        // that again.
        i = i > 0 ? i - 1 : 0;
    }
    if (c.size() < 3)
        return false;
    // The caller's points are replaced only here, so each refusal above leaves them as they were.
    points = std::move(c);
    return true;
}


