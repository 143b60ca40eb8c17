/*
 * Turns the points of a stroke into a closed Bezier figure and appends it to the caller's path. A
 * swept stroke becomes a band between two offset lines, built by going out along one and back
 * along the other; a stroke shape is either a widened spline with round ends or a taper that
 * narrows to a tip. Whichever way it is built, the outline is brought to a chain of 3k + 1 points,
 * as AddBeziers requires, before it is closed and added. Input too short for a figure leaves the
 * output path as it was.
 */
#include "curves/tools/StrokeOutlines.h"

#include "core/GeometryHelpers.h"
#include "curves/CCurveObject.h"
#include "curves/PathArrays.h"

#include <cmath>
#include <vector>

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

namespace {

// The path's one figure rewritten as Beziers: its Bezier runs kept, every line a straight
// Bezier, closed by a straight Bezier unless it already ends where it starts.
std::vector<PointF> AsBezierFigure(const GraphicsPath& path)
{
    const std::vector<PointF> p = PathPointsOf(path);
    const std::vector<BYTE> t = PathTypesOf(path);
    std::vector<PointF> chain;
    const size_t c = p.size();
    if (c == 0)
        return chain;
    chain.push_back(p[0]);
    for (size_t i = 1; i < c;) {
        // A last point that merely repeats the start is dropped, since closing the figure covers
        // it. One that ends a Bezier run never gets here: it was copied with its run.
        if (i == c - 1 && SameWholePoint(p[c - 1], p[0]))
            break;
        // The bound on i + 2 keeps a cut-off run from being read past the end.
        if (t[i] == Gdiplus::PathPointTypeBezier && i + 2 < c) {
            chain.insert(chain.end(), p.begin() + std::ptrdiff_t(i), p.begin() + std::ptrdiff_t(i + 3));
            i += 3;
        } else {
            AppendStraightBezier(chain, p[i - 1], p[i]);
            ++i;
        }
    }
    if (!SameWholePoint(p[c - 1], p[0]))
        AppendStraightBezier(chain, p[c - 1], p[0]);
    return chain;
}

void AppendClosedBeziers(GraphicsPath* out, const std::vector<PointF>& chain)
{
    if (chain.size() < 4)
        return;
    GraphicsPath figure;
    figure.AddBeziers(chain.data(), Gdiplus::INT(chain.size()));
    figure.CloseFigure();
    // FALSE keeps the figure separate; it is not joined by a line to what the path already holds.
    out->AddPath(&figure, FALSE);
}

// The Bezier points of the cardinal spline (default tension) through the points.
std::vector<PointF> SplinePoints(const std::vector<PointF>& through)
{
    GraphicsPath spline;
    spline.AddCurve(through.data(), Gdiplus::INT(through.size()));
    return PathPointsOf(spline);
}

} // namespace

// For each point, e receives the place half a width to one side and f its mirror image on the
// other. Both arrays need room for n points, and nothing is written for fewer than two.
void CCurveObject::ComputeStrokeOffsets(const PointF* points, int32_t n, int32_t width, PointF* e, PointF* f)
{
    if (!points || n <= 1 || !e || !f)
        return;
    const float half = float(width) / 2.0f;
    PointF offset;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const PointF& a = points[i];
        const PointF& b = points[i + 1];
        // Stands in for the infinite slope of a vertical segment; its arctangent is just short of
        // a right angle, so the offset is almost purely sideways.
        const float slope = b.X == a.X ? 10000.0f : (b.Y - a.Y) / (b.X - a.X);
        const float theta = std::atan(std::fabs(slope));
        const float ox = half * std::sin(theta), oy = half * std::cos(theta);
        // The side of the normal (-dy, dx), page y growing downward.
        float sx = 1.0f, sy = 1.0f;
        // The angle comes from the absolute slope and gives sizes only, so the signs are taken
        // from the direction of travel. From (0, 0) to (10, 0) with width 8, e is (0, 4) and f is
        // (0, -4).
        if (a.Y < b.Y)
            sx = -1.0f, sy = a.X <= b.X ? 1.0f : -1.0f;
        else if (a.X > b.X)
            sy = -1.0f;
        offset = PointF(sx * ox, sy * oy);
        e[i] = PointF(a.X + offset.X, a.Y + offset.Y);
        f[i] = PointF(2.0f * a.X - e[i].X, 2.0f * a.Y - e[i].Y);
    }
    const PointF& last = points[n - 1];
    // No segment leaves the last point, so it reuses the offset of the one that arrives there.
    e[n - 1] = PointF(last.X + offset.X, last.Y + offset.Y);
    f[n - 1] = PointF(2.0f * last.X - e[n - 1].X, 2.0f * last.Y - e[n - 1].Y);
}

void BuildSweptStrokeArea(int32_t n, const PointF* points, GraphicsPath* out, float width)
{
    if (!points || !out || n < 1)
        return;
    GraphicsPath band;
    if (n == 1) {
        // A single point has no direction, so it becomes a square of side width centred on it.
        band.AddRectangle(Gdiplus::RectF(points[0].X - width / 2.0f, points[0].Y - width / 2.0f, width, width));
    } else {
        std::vector<PointF> e(static_cast<size_t>(n)), f(static_cast<size_t>(n));
        // The width loses its fraction here: 7.9 is swept as 7.
        CCurveObject::ComputeStrokeOffsets(points, n, int32_t(width), e.data(), f.data());
        if (n == 2) {
            band.AddLine(e[0], e[1]);
            band.AddLine(f[1], f[0]);
        } else {
            band.AddCurve(e.data(), n);
            // The second side is walked backwards so that the outline goes round the band instead
            // of crossing it.
            const std::vector<PointF> back(f.rbegin(), f.rend());
            band.AddCurve(back.data(), n);
        }
        band.CloseFigure();
    }
    AppendClosedBeziers(out, AsBezierFigure(band));
}

void BuildStrokeShape(int32_t shape, const PointF* points, GraphicsPath* out, int32_t n, float width)
{
    if (!points || !out || n < 2)
        return;
    // Shape 0 keeps one width along the whole stroke; other values give the taper below.
    if (shape == 0) {
        Gdiplus::WidenStyle pen;
        pen.width = width;
        pen.startCap = Gdiplus::LineCapRound;
        pen.endCap = Gdiplus::LineCapRound;
        pen.join = Gdiplus::LineJoinRound;
        GraphicsPath widened;
        widened.AddCurve(points, n);
        widened.Widen(pen, nullptr, 0.25f);
        std::vector<PointF> p = PathPointsOf(widened);
        // The widened outline read as a Bezier sequence: the largest 3k+1 points it has.
        if (p.size() < 4)
            return;
        // Twelve points would be cut to ten, that is three whole Bezier segments.
        p.resize((p.size() - 1) / 3 * 3 + 1);
        AppendClosedBeziers(out, p);
        return;
    }
    std::vector<PointF> a(static_cast<size_t>(n)), b(static_cast<size_t>(n));
    for (int32_t i = 0; i + 1 < n; ++i) {
        const PointF& p = points[i];
        const PointF& q = points[i + 1];
        // The half width falls evenly to zero at the tip: five points and width 20 give 10, 7.5, 5
        // and 2.5.
        const float h = (width / 2.0f) * (1.0f - float(i) / float(n - 1));
        if (q.X == p.X) {
            a[size_t(i)] = PointF(p.X - h, p.Y);
            b[size_t(i)] = PointF(p.X + h, p.Y);
        } else if (q.Y == p.Y) {
            a[size_t(i)] = PointF(p.X, p.Y - h);
            b[size_t(i)] = PointF(p.X, p.Y + h);
        } else {
            // The arctangent ignores the direction of travel, so a gets the side with the smaller
            // Y and b the other.
            const float angle = std::atan((q.Y - p.Y) / (q.X - p.X));
            const float dx = h * std::sin(angle), dy = -h * std::cos(angle);
            a[size_t(i)] = PointF(p.X + dx, p.Y + dy);
            b[size_t(i)] = PointF(p.X - dx, p.Y - dy);
        }
    }
    a.back() = b.back() = points[n - 1];
    // One side to the tip, the other back from it: the tip is one point of the figure.
    std::vector<PointF> figure = SplinePoints(a);
    const std::vector<PointF> back = SplinePoints(std::vector<PointF>(b.rbegin(), b.rend()));
    // The tip already ends the first side, so it is skipped here. Three stroke points give 7 + 6 =
    // 13 points, again 3k + 1.
    figure.insert(figure.end(), back.begin() + 1, back.end());
    AppendClosedBeziers(out, figure);
}
