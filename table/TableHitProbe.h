#pragma once
// What the cell hit tests of the templates share: integer regions tried in order, the first one
// that holds the point deciding, and the tables of fixed regions by which many kinds are hit.
// Edges are worked out wide and pinned to what an int holds, and floating-point edges are
// truncated with saturation, so no frame or stored count can wrap an edge round the page.
#include "table/CTableObject.h"

#include "core/FloatToInt.h"

#include <cstdint>
#include <span>

namespace tablehit {

// The angle unit the chart layouts turn degrees into radians with.
constexpr float kPi = 3.1415925f;

inline int32_t Int(float v) { return TruncToInt(v); }
inline float Radians(float degrees) { return degrees * kPi / 180.0f; }

// What a region designates.
enum class Target : uint8_t {
    None,
    Element,       // element `a` of the cell array
    Cell,          // the data cell at row `a`, column `b`
    ColumnHeading, // the name of column `a`
    RowHeading,    // the name of row `a`
};

struct Hit {
    Target target = Target::None;
    int64_t a = 0, b = 0;
    CRect rect;
};

// The frame of the table in wide integers: L, T, R, B and W = R - L, H = B - T.
struct Frame {
    int64_t L, T, R, B, W, H;
    explicit Frame(const CRect& r)
        : L(r.left), T(r.top), R(r.right), B(r.bottom), W(int64_t(r.right) - r.left), H(int64_t(r.bottom) - r.top)
    {
    }
};

// Tries regions against one point. Once a region has held the point every later try is a
// no-op that answers true, so a layout may stop at the first true or simply go on.
class Probe {
public:
    // The heading rows and columns the grid drawing shows, read once: S and Q map through them.
    Probe(const CTableObject& t, int32_t x, int32_t y)
        : m_x(x), m_y(y), m_h(t.m_bNoColumnHeadings ? 0 : 1), m_k(t.m_bRowHeadings ? 1 : 0)
    {
    }

    bool Element(int64_t l, int64_t t, int64_t r, int64_t b, int64_t element)
    {
        return Try(l, t, r, b, Target::Element, element, 0);
    }
    bool Cell(int64_t l, int64_t t, int64_t r, int64_t b, int64_t row, int64_t column)
    {
        return Try(l, t, r, b, Target::Cell, row, column);
    }
    bool ColumnHeading(int64_t l, int64_t t, int64_t r, int64_t b, int64_t column)
    {
        return Try(l, t, r, b, Target::ColumnHeading, column, 0);
    }
    bool RowHeading(int64_t l, int64_t t, int64_t r, int64_t b, int64_t row)
    {
        return Try(l, t, r, b, Target::RowHeading, row, 0);
    }
    // The data cell the grid drawing shows at shown row `r`, shown column `q`.
    bool S(int64_t l, int64_t t, int64_t r, int64_t b, int64_t row, int64_t q)
    {
        return Cell(l, t, r, b, row - m_h, q - m_k);
    }
    // The same with the indices exchanged: the matrices show item (i, j) at row j, column i.
    bool Q(int64_t l, int64_t t, int64_t r, int64_t b, int64_t i, int64_t j) { return S(l, t, r, b, j, i); }
    bool Box(float x, float y, float s, int64_t element)
    {
        return Element(Int(x - s), Int(y - s), Int(x + s), Int(y + s), element);
    }

    bool Found() const { return m_hit.target != Target::None; }
    const Hit& Result() const { return m_hit; }
    int32_t X() const { return m_x; }
    int32_t Y() const { return m_y; }
    int64_t ShownHeadingRows() const { return m_h; }
    int64_t ShownHeadingColumns() const { return m_k; }

private:
    bool Try(int64_t l, int64_t t, int64_t r, int64_t b, Target target, int64_t a, int64_t second)
    {
        if (Found())
            return true;
        const CRect rect(ClampToInt(l), ClampToInt(t), ClampToInt(r), ClampToInt(b));
        // Right and bottom edges lie outside, so a shared edge belongs to the region after it.
        if (m_x < rect.left || m_x >= rect.right || m_y < rect.top || m_y >= rect.bottom)
            return false;
        m_hit = {target, a, second, rect};
        return true;
    }

    int32_t m_x, m_y;
    int64_t m_h, m_k;
    Hit m_hit;
};

// One edge of a fixed region: an edge of the frame plus a term.
enum class Anchor : uint8_t { L, T, R, B };
enum class Term : uint8_t {
    None,  // anchor + offset
    FracW, // anchor + f x W + offset, in floating point, truncated
    FracH, // anchor + f x H + offset, in floating point, truncated
    DivW,  // anchor + (n x W) / d + offset, integer division
    DivH,  // anchor + (n x H) / d + offset, integer division
    GridW, // anchor + f x grid width, truncated
    GridH, // anchor + f x grid height, truncated
    H1,    // anchor + height of row 1, truncated
    H0,    // anchor + height of row 0, truncated
    H01,   // anchor + the truncated heights of rows 0 and 1
};

struct Edge {
    Anchor anchor;
    Term term = Term::None;
    float f = 0.0f;
    int32_t n = 0;
    int32_t d = 1;
    int32_t offset = 0;
};

constexpr Edge At(Anchor a, int32_t offset = 0) { return {a, Term::None, 0.0f, 0, 1, offset}; }
constexpr Edge Frac(Anchor a, Term t, float f, int32_t offset = 0) { return {a, t, f, 0, 1, offset}; }
constexpr Edge Div(Anchor a, Term t, int32_t n, int32_t d, int32_t offset = 0) { return {a, t, 0.0f, n, d, offset}; }
constexpr Edge Row(Anchor a, Term t) { return {a, t, 0.0f, 0, 1, 0}; }

// A fixed region and its result: element `index`, or with `row` the first cell of row `index`.
struct Region {
    Edge l, t, r, b;
    int32_t index;
    bool row = false;
};

inline int64_t RegionEdge(const CTableObject& t, const Edge& e)
{
    const Frame f(t.m_rcBounds);
    int64_t a = 0;
    switch (e.anchor) {
    case Anchor::L: a = f.L; break;
    case Anchor::T: a = f.T; break;
    case Anchor::R: a = f.R; break;
    case Anchor::B: a = f.B; break;
    }
    switch (e.term) {
    case Term::None: return a + e.offset;
    case Term::FracW: return Int(float(a) + e.f * float(f.W) + float(e.offset));
    case Term::FracH: return Int(float(a) + e.f * float(f.H) + float(e.offset));
    case Term::DivW: return a + (e.n * f.W) / e.d + e.offset;
    case Term::DivH: return a + (e.n * f.H) / e.d + e.offset;
    case Term::GridW: return Int(float(a) + e.f * float(t.m_nGridWidth));
    case Term::GridH: return Int(float(a) + e.f * float(t.m_nGridHeight));
    case Term::H1: return a + Int(t.RowHeightAt(1));
    case Term::H0: return a + Int(t.RowHeightAt(0));
    case Term::H01: return a + Int(t.RowHeightAt(0)) + Int(t.RowHeightAt(1));
    }
    return a;
}

// Tries fixed regions in their order.
inline bool TryRegions(const CTableObject& t, Probe& p, std::span<const Region> regions)
{
    for (const Region& g : regions) {
        const int64_t e = g.row ? int64_t(g.index) * t.m_nColumns : g.index;
        if (p.Element(RegionEdge(t, g.l), RegionEdge(t, g.t), RegionEdge(t, g.r), RegionEdge(t, g.b), e))
            return true;
    }
    return false;
}

// A kind range and the run of a region table it tries.
struct KindRegions {
    int32_t lo, hi;
    int32_t first, count;
};

// Tries the run of the first row naming the kind; false when no row does or nothing held.
inline bool TryKindRegions(const CTableObject& t, Probe& p, std::span<const KindRegions> kinds,
                           std::span<const Region> regions)
{
    for (const KindRegions& k : kinds)
        if (t.m_nTableKind >= k.lo && t.m_nTableKind <= k.hi)
            return TryRegions(t, p, regions.subspan(size_t(k.first), size_t(k.count)));
    return false;
}

// Whether some row of the table names the kind.
inline bool NamesKind(std::span<const KindRegions> kinds, int32_t kind)
{
    for (const KindRegions& k : kinds)
        if (kind >= k.lo && kind <= k.hi)
            return true;
    return false;
}

} // namespace tablehit

namespace tablehit {

// The matrix and step layouts of the chart test (CTableObjectHitMatrices.cpp). Kinds 822 and
// 823 size their head and body rows before they look at the point.
void MatrixRegions(CTableObject& t, Probe& p);
void StepRegions(CTableObject& t, Probe& p);

} // namespace tablehit
