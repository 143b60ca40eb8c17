#include "view/HiddenObjects.h"

#include "core/CDiagramObject.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace {

// Cells of the coverage grid, in pixels: small enough that the edges of large fills lose little.
constexpr int kCell = 8;
// Pixels kept off an opaque box's edges: smoothed edges, the half-pixel grid shift of
// smoothed fills and the flattening of curves all stay within them.
constexpr double kOpaqueMargin = 2.0;
// Pixels added round a reach for the same shift and smoothing.
constexpr double kReachMargin = 1.0;

class CoverageGrid {
public:
    CoverageGrid(CSize size)
        : m_width(std::max<int64_t>(0, size.cx)), m_height(std::max<int64_t>(0, size.cy)),
          m_cols((m_width + kCell - 1) / kCell), m_rows((m_height + kCell - 1) / kCell),
          m_covered(size_t(m_cols * m_rows), 0)
    {
    }

    // Marks the cells whose pixels on the picture all lie inside the box (pixel edges).
    void MarkInside(double left, double top, double right, double bottom)
    {
        const auto [c0, c1] = CellsInside(left, right, m_width, m_cols);
        const auto [r0, r1] = CellsInside(top, bottom, m_height, m_rows);
        for (int64_t r = r0; r < r1; ++r)
            std::fill_n(m_covered.begin() + r * m_cols + c0, std::max<int64_t>(0, c1 - c0), 1);
    }

    // Whether every cell holding a pixel of the box (pixel edges) on the picture is marked.
    bool AllMarked(double left, double top, double right, double bottom) const
    {
        const auto [c0, c1] = CellsTouched(left, right, m_width);
        const auto [r0, r1] = CellsTouched(top, bottom, m_height);
        for (int64_t r = r0; r < r1; ++r)
            for (int64_t c = c0; c < c1; ++c)
                if (!m_covered[size_t(r * m_cols + c)])
                    return false;
        return true;
    }

private:
    // Cells [first, last) whose pixels within [0, extent) lie in [from, to).
    static std::pair<int64_t, int64_t> CellsInside(double from, double to, int64_t extent, int64_t cells)
    {
        if (!(to > from) || !(to > 0) || !(from < double(extent)))
            return {0, 0};
        const int64_t first = from <= 0 ? 0 : int64_t(std::ceil(from / kCell));
        const int64_t last = to >= double(extent) ? cells : int64_t(std::floor(to / kCell));
        return {first, std::max(first, last)};
    }
    // Cells [first, last) holding a pixel of [from, to) within [0, extent).
    static std::pair<int64_t, int64_t> CellsTouched(double from, double to, int64_t extent)
    {
        const double a = std::max(0.0, std::floor(from)), b = std::min(double(extent), std::ceil(to));
        if (!(b > a))
            return {0, 0};
        return {int64_t(a) / kCell, (int64_t(b) - 1) / kCell + 1};
    }

    int64_t m_width, m_height, m_cols, m_rows;
    std::vector<uint8_t> m_covered;
};

} // namespace

std::vector<bool> HiddenObjects(const std::vector<CDiagramObject*>& objects, CPoint origin, CSize size)
{
    std::vector<bool> hidden(objects.size(), false);
    CoverageGrid grid(size);
    const double ox = origin.x, oy = origin.y;
    // From the last painted to the first: each object meets only the fills painted after it.
    for (size_t i = objects.size(); i-- > 0;) {
        CDiagramObject::PaintCover cover;
        if (!objects[i] || !objects[i]->GetPaintCover(cover))
            continue;
        const Gdiplus::RectF& r = cover.reach;
        // A reach of nothing (clipped away) changes no pixel.
        if (!(r.Width > 0 && r.Height > 0) ||
            grid.AllMarked(r.X - ox - kReachMargin, r.Y - oy - kReachMargin, r.X + r.Width - ox + kReachMargin,
                           r.Y + r.Height - oy + kReachMargin)) {
            hidden[i] = true;
            continue;
        }
        const Gdiplus::RectF& o = cover.opaque;
        if (o.Width > 0 && o.Height > 0)
            grid.MarkInside(o.X - ox + kOpaqueMargin, o.Y - oy + kOpaqueMargin, double(o.X) + o.Width - ox - kOpaqueMargin,
                            double(o.Y) + o.Height - oy - kOpaqueMargin);
    }
    return hidden;
}
