#include "view/HiddenObjects.h"

#include "core/CDiagramObject.h"
#include "core/GeometryHelpers.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

namespace {

// Rows of pixels taken together: the outline's extent is worked out once per band.
constexpr int kBand = 8;
// Pixels kept off an opaque fill's edges (and its clip's): smoothed edges, the half-pixel grid
// shift of smoothed fills and the flattening of curves all stay within them.
constexpr double kOpaqueMargin = 2.0;
// Pixels added round a reach for the same shift and smoothing.
constexpr double kReachMargin = 1.0;
// A paint reaching further past its outline (a pen this wide) is not worth the bands.
constexpr double kMaxReach = 4096.0;
constexpr double kNone = std::numeric_limits<double>::infinity();

// One bit a pixel: set where a later opaque fill surely covers it.
class CoveredPixels {
public:
    explicit CoveredPixels(CSize size)
        : m_width(std::max<int64_t>(0, size.cx)), m_height(std::max<int64_t>(0, size.cy)), m_words((m_width + 63) / 64),
          m_bits(size_t(m_words * m_height), 0)
    {
    }
    int64_t Height() const { return m_height; }

    // Sets the pixels of the row whose whole square lies within [left, right).
    void Mark(int64_t row, double left, double right)
    {
        if (row < 0 || row >= m_height || !(right > left))
            return;
        const int64_t a = left <= 0 ? 0 : int64_t(std::ceil(left));
        const int64_t b = right >= double(m_width) ? m_width : int64_t(std::floor(right));
        for (int64_t x = a; x < b;) {
            const int64_t bit = x % 64, n = std::min<int64_t>(64 - bit, b - x);
            m_bits[size_t(row * m_words + x / 64)] |= Ones(n) << bit;
            x += n;
        }
    }

    // Whether the pixel holding the point is set; one off the picture counts as set.
    bool Marked(double x, double y) const
    {
        if (!(x >= 0 && y >= 0 && x < double(m_width) && y < double(m_height)))
            return true;
        const int64_t px = int64_t(x), py = int64_t(y);
        return (m_bits[size_t(py * m_words + px / 64)] >> (px % 64)) & 1;
    }

    // Whether every pixel of the rows [top, bottom) touching [left, right) is set; pixels off
    // the picture count as set.
    bool AllMarked(int64_t top, int64_t bottom, double left, double right) const
    {
        const int64_t a = std::max(0.0, std::floor(left)) >= double(m_width) ? m_width : int64_t(std::max(0.0, std::floor(left)));
        const int64_t b = std::min(double(m_width), std::ceil(right)) <= 0 ? 0 : int64_t(std::min(double(m_width), std::ceil(right)));
        for (int64_t row = std::max<int64_t>(0, top); row < std::min(bottom, m_height); ++row)
            for (int64_t x = a; x < b;) {
                const int64_t bit = x % 64, n = std::min<int64_t>(64 - bit, b - x);
                const uint64_t want = Ones(n) << bit;
                if ((m_bits[size_t(row * m_words + x / 64)] & want) != want)
                    return false;
                x += n;
            }
        return true;
    }

private:
    static uint64_t Ones(int64_t n) { return n >= 64 ? ~uint64_t(0) : (uint64_t(1) << n) - 1; }
    int64_t m_width, m_height, m_words;
    std::vector<uint64_t> m_bits;
};

struct Span {
    double lo = kNone, hi = -kNone;
    void Add(double x)
    {
        lo = std::min(lo, x);
        hi = std::max(hi, x);
    }
    void Add(const Span& s)
    {
        lo = std::min(lo, s.lo);
        hi = std::max(hi, s.hi);
    }
    bool Empty() const { return !(hi >= lo); }
};

// The closed figures of a flattened outline on the device: each edge once, the closing ones too.
template <class Edge>
void ForEachEdge(const std::vector<Gdiplus::PointF>& points, const std::vector<BYTE>& types, double dx, double dy,
                 Edge edge)
{
    size_t start = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const bool last = i + 1 == points.size() ||
                          (types[i + 1] & Gdiplus::PathPointTypePathTypeMask) == Gdiplus::PathPointTypeStart;
        const size_t j = last ? start : i + 1;
        edge(double(points[i].X) - dx, double(points[i].Y) - dy, double(points[j].X) - dx, double(points[j].Y) - dy);
        if (last)
            start = i + 1;
    }
}

// The outline's extent across each sorted height of `ys` (empty where it does not reach).
std::vector<Span> CrossSections(const std::vector<Gdiplus::PointF>& points, const std::vector<BYTE>& types, double dx,
                                double dy, const std::vector<double>& ys)
{
    std::vector<Span> at(ys.size());
    ForEachEdge(points, types, dx, dy, [&](double ax, double ay, double bx, double by) {
        const double lo = std::min(ay, by), hi = std::max(ay, by);
        for (auto k = std::lower_bound(ys.begin(), ys.end(), lo); k != ys.end() && *k <= hi; ++k) {
            const double y = *k;
            Span& s = at[size_t(k - ys.begin())];
            if (ay == by) {
                s.Add(ax);
                s.Add(bx);
            } else {
                s.Add(ax + (y - ay) * (bx - ax) / (by - ay));
            }
        }
    });
    return at;
}

} // namespace

std::vector<bool> HiddenObjects(const std::vector<CDiagramObject*>& objects, CPoint origin, CSize size)
{
    std::vector<bool> hidden(objects.size(), false);
    CoveredPixels covered(size);
    const double ox = origin.x, oy = origin.y;
    // From the last painted to the first: each object meets only the fills painted after it.
    for (size_t i = objects.size(); i-- > 0;) {
        CDiagramObject::PaintCover cover;
        if (!objects[i] || !objects[i]->GetPaintCover(cover) || cover.points.empty() ||
            cover.types.size() != cover.points.size() || !(cover.reach >= 0 && cover.reach <= kMaxReach))
            continue;
        double top = kNone, bottom = -kNone;
        bool finite = true;
        for (const Gdiplus::PointF& p : cover.points) {
            finite = finite && std::isfinite(p.X) && std::isfinite(p.Y);
            top = std::min(top, double(p.Y) - oy);
            bottom = std::max(bottom, double(p.Y) - oy);
        }
        if (!finite)
            continue;
        // Bands over the rows the paint may reach, as far as the picture and a reach round it:
        // rows off the picture take no paint but may lie within reach of rows on it.
        const bool clipped = cover.clip.Width > 0 || cover.clip.Height > 0;
        const Gdiplus::RectF& c = cover.clip;
        const double reach = cover.reach + kReachMargin;
        const double pad = std::ceil(reach) + kBand;
        const double first = std::max(std::floor(top - reach), -pad);
        const double last = std::min(std::ceil(bottom + reach), double(covered.Height()) + pad);
        // The rows the paint lands on: the picture's, within the clip.
        double shownTop = 0, shownBottom = double(covered.Height());
        if (clipped) {
            shownTop = std::max(shownTop, std::floor(double(c.Y) - oy - kReachMargin));
            shownBottom = std::min(shownBottom, std::ceil(double(c.Y) + c.Height - oy + kReachMargin));
        }
        if (!(last > first) || !(std::min(last, shownBottom) > std::max(first, shownTop))) {
            hidden[i] = true; // nothing of it lands on the picture
            continue;
        }
        // Most objects that show do so at their outline's corners: a look at those first spares
        // them the bands (a clipped one may show nowhere near them).
        bool all = true;
        for (size_t k = 0; all && !clipped && k < cover.points.size(); k += 4)
            all = covered.Marked(double(cover.points[k].X) - ox, double(cover.points[k].Y) - oy);
        const int64_t row0 = int64_t(first), bands = (int64_t(last) - row0 + kBand - 1) / kBand;
        // The band edges, and the outline's extent within each band: across its edges and at
        // the corners inside it.
        std::vector<double> edges(size_t(bands + 1));
        for (int64_t b = 0; b <= bands; ++b)
            edges[size_t(b)] = double(row0 + b * kBand);
        if (all) {
            std::vector<Span> within = CrossSections(cover.points, cover.types, ox, oy, edges);
            std::vector<Span> slab(static_cast<size_t>(bands));
            for (int64_t b = 0; b < bands; ++b) {
                slab[size_t(b)].Add(within[size_t(b)]);
                slab[size_t(b)].Add(within[size_t(b + 1)]);
            }
            for (const Gdiplus::PointF& p : cover.points) {
                const double y = double(p.Y) - oy;
                const double b = std::floor((y - double(row0)) / kBand);
                if (b >= 0 && b < double(bands))
                    slab[size_t(b)].Add(double(p.X) - ox);
            }
            // A band's rows take paint from the outline within reach above and below.
            const int64_t near = int64_t(std::ceil(reach / kBand));
            for (int64_t b = 0; b < bands && all; ++b) {
                const int64_t r0 = std::max(row0 + b * kBand, int64_t(shownTop));
                const int64_t r1 = std::min(row0 + (b + 1) * kBand, int64_t(shownBottom));
                if (r1 <= r0)
                    continue;
                Span across;
                for (int64_t n = std::max<int64_t>(0, b - near); n <= std::min(bands - 1, b + near); ++n)
                    across.Add(slab[size_t(n)]);
                if (across.Empty())
                    continue;
                double left = across.lo - reach, right = across.hi + reach;
                if (clipped) {
                    left = std::max(left, double(c.X) - ox - kReachMargin);
                    right = std::min(right, double(c.X) + c.Width - ox + kReachMargin);
                }
                all = !(right > left) || covered.AllMarked(r0, r1, left, right);
            }
        }
        if (all) {
            hidden[i] = true;
            continue;
        }
        if (!cover.opaque)
            continue;
        // A pixel is surely covered when its square grown by the margin lies inside the convex
        // outline: between its extents a margin above and below the band.
        std::vector<double> around;
        around.reserve(edges.size() * 2);
        for (double y : edges) {
            around.push_back(y - kOpaqueMargin);
            around.push_back(y + kOpaqueMargin);
        }
        const std::vector<Span> at = CrossSections(cover.points, cover.types, ox, oy, around);
        for (int64_t b = 0; b < bands; ++b) {
            const Span& upper = at[size_t(2 * b)];
            const Span& lower = at[size_t(2 * (b + 1) + 1)];
            if (upper.Empty() || lower.Empty())
                continue;
            double left = std::max(upper.lo, lower.lo) + kOpaqueMargin, right = std::min(upper.hi, lower.hi) - kOpaqueMargin;
            int64_t r0 = row0 + b * kBand, r1 = r0 + kBand;
            if (clipped) {
                left = std::max(left, double(c.X) - ox + kOpaqueMargin);
                right = std::min(right, double(c.X) + c.Width - ox - kOpaqueMargin);
                r0 = std::max(r0, int64_t(std::ceil(double(c.Y) - oy + kOpaqueMargin)));
                r1 = std::min(r1, int64_t(std::floor(double(c.Y) + c.Height - oy - kOpaqueMargin)));
            }
            for (int64_t r = r0; r < r1; ++r)
                covered.Mark(r, left, right);
        }
    }
    return hidden;
}
