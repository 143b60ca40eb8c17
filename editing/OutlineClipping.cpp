#include "editing/OutlineClipping.h"

#include <cmath>

using ClipperLib::cInt;
using ClipperLib::IntPoint;
using ClipperLib::Path;
using ClipperLib::Paths;
using Gdiplus::PointF;

namespace {

// Clipper works in whole numbers: a page unit is 1024 of them, far finer than a pixel.
constexpr double kScale = 1024.0;
// Past this a page coordinate is no drawing's: Clipper's full range is far beyond it.
constexpr double kReach = 1.0e9;
// Corners that stand less than this off the line of their neighbours are dropped.
constexpr double kCleanDistance = 0.02 * kScale;
// Figures of less area than this (square page units) are slivers left by rounding.
constexpr double kSliver = 0.01;

double PageArea(const Path& path) { return ClipperLib::Area(path) / (kScale * kScale); }

} // namespace

std::optional<ClippedArea> ClippedArea::Of(const std::vector<BooleanFigure>& figures, bool evenOdd)
{
    Paths paths;
    for (const BooleanFigure& figure : figures) {
        Path path;
        path.reserve(figure.size());
        for (const PointF& p : figure) {
            if (!std::isfinite(p.X) || !std::isfinite(p.Y) || std::fabs(p.X) > kReach || std::fabs(p.Y) > kReach)
                return std::nullopt;
            path.emplace_back(cInt(std::llround(double(p.X) * kScale)), cInt(std::llround(double(p.Y) * kScale)));
        }
        if (path.size() >= 3)
            paths.push_back(std::move(path));
    }
    return ClippedArea(std::move(paths), evenOdd ? ClipperLib::pftEvenOdd : ClipperLib::pftNonZero, false);
}

ClippedArea ClippedArea::Execute(ClipperLib::ClipType type, const ClippedArea& subject, const ClippedArea& clip)
{
    ClipperLib::Clipper clipper;
    clipper.AddPaths(subject.m_paths, ClipperLib::ptSubject, true);
    clipper.AddPaths(clip.m_paths, ClipperLib::ptClip, true);
    ClipperLib::PolyTree tree;
    if (!clipper.Execute(type, tree, subject.m_fill, clip.m_fill))
        return ClippedArea({}, ClipperLib::pftNonZero, true);
    // Each outer edge comes before the holes inside it.
    Paths result;
    ClipperLib::ClosedPathsFromPolyTree(tree, result);
    ClipperLib::CleanPolygons(result, kCleanDistance);
    Paths kept;
    for (Path& path : result)
        if (path.size() >= 3 && std::fabs(PageArea(path)) >= kSliver)
            kept.push_back(std::move(path));
    // Clipper's results never overlap themselves, so either rule fills them alike.
    return ClippedArea(std::move(kept), ClipperLib::pftNonZero, true);
}

ClippedArea ClippedArea::Combine(BooleanOp op, const ClippedArea& other) const
{
    switch (op) {
    case BooleanOp::Intersect: return Execute(ClipperLib::ctIntersection, *this, other);
    case BooleanOp::Unite: return Execute(ClipperLib::ctUnion, *this, other);
    case BooleanOp::Subtract: return Execute(ClipperLib::ctDifference, *this, other);
    case BooleanOp::Exclude: return Execute(ClipperLib::ctDifference, other, *this);
    }
    return ClippedArea({}, ClipperLib::pftNonZero, true);
}

ClippedArea ClippedArea::SymmetricDifference(const ClippedArea& other) const
{
    return Execute(ClipperLib::ctXor, *this, other);
}

double ClippedArea::Area() const
{
    // Simple figures run outer edges and holes opposite ways round: their signed sum is the area.
    if (!m_simple)
        return Execute(ClipperLib::ctUnion, *this, ClippedArea({}, ClipperLib::pftNonZero, true)).Area();
    double sum = 0.0;
    for (const Path& path : m_paths)
        sum += PageArea(path);
    return std::fabs(sum);
}

double ClippedArea::Perimeter() const
{
    double length = 0.0;
    for (const Path& path : m_paths)
        for (size_t i = 0; i < path.size(); ++i) {
            const IntPoint& a = path[i];
            const IntPoint& b = path[(i + 1) % path.size()];
            length += std::hypot(double(b.X - a.X), double(b.Y - a.Y)) / kScale;
        }
    return length;
}

std::vector<BooleanFigure> ClippedArea::Figures() const
{
    std::vector<BooleanFigure> figures;
    for (const Path& path : m_paths) {
        BooleanFigure figure;
        figure.reserve(path.size());
        for (const IntPoint& p : path)
            figure.emplace_back(float(double(p.X) / kScale), float(double(p.Y) / kScale));
        figures.push_back(std::move(figure));
    }
    return figures;
}
