#include "platform/gdiplus/ScanFill.h"

#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/PathFlattener.h"
#include "platform/gdiplus/PixelBlend.h"
#include "platform/gdiplus/RectSpans.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Gdiplus {

namespace {

// Device coordinates past this are off any image: the figure is left to the engine.
constexpr double kFarOff = 1e7;

thread_local int t_wholePictureDepth = 0;

// Rows of more cells than this are sorted at once rather than cell by cell.
constexpr std::ptrdiff_t kFewCells = 32;
// The cells' room kept from fill to fill: a few megabytes.
constexpr size_t kKeptCells = size_t(1) << 17;

// floor(v) for the device coordinates kept here (well inside int), without a call to libm.
inline int Floor(double v)
{
    const int i = int(v);
    return i > v ? i - 1 : i;
}

struct DevicePoint {
    double x, y;
};

// What one pixel's edges leave in it: `cover` is the height the edges cross in the pixel's
// row (signed by their direction), `area` that height weighted by where across the pixel they
// run, so the pixel itself is covered by cover - area and every pixel right of it by cover.
struct Cell {
    int x, y;
    double cover, area;
};

// The cells of one fill, gathered edge by edge, then swept row by row. Coordinates are taken
// from the corner of the figure's box, so the same figure a whole pixel away, or on a canvas
// of its own, is worked out in the same numbers and covers its pixels alike.
class Rasteriser {
public:
    // Starts a figure whose pixels lie in `box`.
    void Begin(const QRect& box)
    {
        m_box = box;
        m_cells.clear();
    }
    void Edge(DevicePoint from, DevicePoint to);
    // Blends the gathered coverage into `image` in the opaque `pixel`.
    void Sweep(const QImage& image, uint32_t pixel, bool evenOdd);

private:
    void RowPiece(int row, double xa, double ya, double xb, double yb);
    void Add(int x, int y, double cover, double area)
    {
        if (!m_cells.empty() && m_cells.back().x == x && m_cells.back().y == y) {
            m_cells.back().cover += cover;
            m_cells.back().area += area;
            return;
        }
        m_cells.push_back({x, y, cover, area});
    }
    void SortByRow();
    void SweepRow(uint32_t* row, Cell* begin, Cell* end, uint32_t pixel, bool evenOdd) const;
    void Span(uint32_t* row, int x, int n, double coverage, uint32_t pixel, bool evenOdd) const;

    QRect m_box;
    std::vector<Cell> m_cells, m_sorted;
    std::vector<int> m_rowStart, m_rowNext;
};

void Rasteriser::Edge(DevicePoint from, DevicePoint to)
{
    if (from.y == to.y)
        return;
    const double dxdy = (to.x - from.x) / (to.y - from.y);
    const double lowX = std::min(from.x, to.x), highX = std::max(from.x, to.x);
    // Each row boundary's crossing is worked out from the edge's ends alone, so the two rows
    // that share it see the same point.
    const auto xAt = [&](double y) { return std::clamp(from.x + (y - from.y) * dxdy, lowX, highX); };
    const bool down = to.y > from.y;
    const double top = down ? from.y : to.y, bottom = down ? to.y : from.y;
    const int firstRow = Floor(top), lastRow = -Floor(-bottom) - 1;
    for (int row = firstRow; row <= lastRow; ++row) {
        const double y0 = std::max(top, double(row)), y1 = std::min(bottom, double(row + 1));
        const double x0 = y0 == from.y ? from.x : y0 == to.y ? to.x : xAt(y0);
        const double x1 = y1 == from.y ? from.x : y1 == to.y ? to.x : xAt(y1);
        if (down)
            RowPiece(row, x0, y0, x1, y1);
        else
            RowPiece(row, x1, y1, x0, y0);
    }
}

// The piece of an edge inside one row, split where it crosses from pixel to pixel.
void Rasteriser::RowPiece(int row, double xa, double ya, double xb, double yb)
{
    int cell = Floor(xa);
    const int lastCell = Floor(xb);
    if (cell == lastCell) {
        Add(cell, row, yb - ya, (yb - ya) * ((xa + xb) / 2 - cell));
        return;
    }
    const int step = xb > xa ? 1 : -1;
    const double dydx = (yb - ya) / (xb - xa);
    double x = xa, y = ya;
    for (;;) {
        // The side of the pixel the piece leaves it by; the last pixel holds the piece's end.
        const double side = step > 0 ? cell + 1 : cell;
        const bool last = step > 0 ? xb <= side : xb >= side;
        const double nx = last ? xb : side, ny = last ? yb : ya + (side - xa) * dydx;
        if (ny != y)
            Add(cell, row, ny - y, (ny - y) * ((x + nx) / 2 - cell));
        if (last)
            return;
        x = nx, y = ny;
        cell += step;
    }
}

// The cells grouped by row (a count per row, then each put in its row's place).
void Rasteriser::SortByRow()
{
    const size_t rows = size_t(m_box.height());
    m_rowStart.assign(rows + 1, 0);
    for (const Cell& c : m_cells)
        ++m_rowStart[size_t(c.y) + 1];
    for (size_t r = 0; r < rows; ++r)
        m_rowStart[r + 1] += m_rowStart[r];
    m_rowNext.assign(m_rowStart.begin(), m_rowStart.end() - 1);
    m_sorted.resize(m_cells.size());
    for (const Cell& c : m_cells)
        m_sorted[size_t(m_rowNext[size_t(c.y)]++)] = c;
}

void Rasteriser::Sweep(const QImage& image, uint32_t pixel, bool evenOdd)
{
    if (m_cells.empty())
        return;
    SortByRow();
    const RectSpans::PixelRows rows(image);
    for (int y = 0; y < m_box.height(); ++y) {
        Cell* begin = m_sorted.data() + m_rowStart[size_t(y)];
        Cell* end = m_sorted.data() + m_rowStart[size_t(y) + 1];
        if (begin != end)
            SweepRow(rows[m_box.top() + y] + m_box.left(), begin, end, pixel, evenOdd);
    }
    // A figure of very many cells does not hold their room for the rest of the thread's life.
    if (m_cells.capacity() > kKeptCells) {
        std::vector<Cell>().swap(m_cells);
        std::vector<Cell>().swap(m_sorted);
    }
}

// A row's cells in order across: each cell's pixel by its own coverage, the pixels up to the
// next cell by the cover of every edge left of them.
void Rasteriser::SweepRow(uint32_t* row, Cell* begin, Cell* end, uint32_t pixel, bool evenOdd) const
{
    // A row mostly holds a few cells, mostly in order already; a row crossed by many edges of
    // many figures is sorted as a whole.
    if (end - begin > kFewCells) {
        std::sort(begin, end, [](const Cell& a, const Cell& b) { return a.x < b.x; });
    } else {
        for (Cell* i = begin + 1; i < end; ++i)
            for (Cell* j = i; j > begin && j[-1].x > j->x; --j)
                std::swap(j[-1], *j);
    }
    double cover = 0;
    for (const Cell* c = begin; c < end;) {
        const int x = c->x;
        double here = 0, area = 0;
        for (; c < end && c->x == x; ++c)
            here += c->cover, area += c->area;
        Span(row, x, 1, cover + here - area, pixel, evenOdd);
        cover += here;
        if (c < end && c->x > x + 1)
            Span(row, x + 1, c->x - x - 1, cover, pixel, evenOdd);
    }
}

// `n` pixels from `x` covered by `coverage` (the signed winding area), under the fill rule.
void Rasteriser::Span(uint32_t* row, int x, int n, double coverage, uint32_t pixel, bool evenOdd) const
{
    // Levels of 1/256 as the engine counts them; rounded, so that sums of pieces that make a
    // whole (or twice a whole) land on it exactly.
    int level = int(std::fabs(coverage) * 256 + 0.5);
    if (evenOdd) {
        level &= 511;
        if (level > 256)
            level = 512 - level;
    }
    level = std::min(level, 255);
    // Only pixels inside the figure's box: an edge along its side leaves an empty cell past it.
    const int from = std::max(x, 0), to = std::min(x + n, m_box.width());
    if (level == 0 || from >= to)
        return;
    if (level == 255)
        std::fill(row + from, row + to, pixel);
    else
        PixelBlend::BlendSolid(PixelBlend::ByteMul(pixel, uint32_t(level)), row + from, to - from);
}

// The thread's lists, reused from fill to fill.
struct ScanLists {
    Rasteriser rasteriser;
    std::vector<PointF> flatPoints;
    std::vector<BYTE> flatTypes;
    std::vector<DevicePoint> device;
};

[[gnu::noinline]] ScanLists& ThreadLists()
{
    thread_local ScanLists lists;
    return lists;
}

bool Curved(const std::vector<BYTE>& types)
{
    return std::any_of(types.begin(), types.end(),
                       [](BYTE t) { return (t & PathPointTypePathTypeMask) == PathPointTypeBezier; });
}

// The points in device pixels on the engine's grid of 1/64 pixel; false for a point not finite
// or far off, or a figure that goes on past its close without a start of its own.
bool ToDevice(const std::vector<PointF>& points, const std::vector<BYTE>& types, const QTransform& t,
              std::vector<DevicePoint>& out)
{
    out.resize(points.size());
    for (size_t i = 0; i < points.size(); ++i) {
        const double x = std::round((points[i].X * t.m11() + t.dx()) * 64) / 64;
        const double y = std::round((points[i].Y * t.m22() + t.dy()) * 64) / 64;
        if (!(std::fabs(x) < kFarOff && std::fabs(y) < kFarOff))
            return false;
        if (i > 0 && (types[i - 1] & PathPointTypeCloseSubpath) &&
            (types[i] & PathPointTypePathTypeMask) != PathPointTypeStart)
            return false;
        out[i] = {x, y};
    }
    return true;
}

} // namespace

bool ScanFill::Fill(QPainter& painter, const GraphicsPath& path, const QColor& colour, const QRect& clear)
{
    QImage* image = RectSpans::SpanImage(painter);
    const QTransform& t = painter.transform();
    if (!image || !colour.isValid() || colour.alpha() != 255 || !painter.testRenderHint(QPainter::Antialiasing) ||
        t.type() > QTransform::TxScale || path.GetPointCount() <= 0)
        return false;
    ScanLists& lists = ThreadLists();
    const std::vector<PointF>* points = &path.Points();
    const std::vector<BYTE>* types = &path.Types();
    if (Curved(*types)) {
        const double scale = std::max(std::fabs(t.m11()), std::fabs(t.m22()));
        if (!(scale > 0) || !std::isfinite(scale))
            return false;
        PathFlattener::FlattenInto(*points, *types, REAL(kFlatness / scale), lists.flatPoints, lists.flatTypes);
        points = &lists.flatPoints;
        types = &lists.flatTypes;
    }
    std::vector<DevicePoint>& device = lists.device;
    if (!ToDevice(*points, *types, t, device))
        return false;
    double left = device[0].x, right = left, top = device[0].y, bottom = top;
    for (const DevicePoint& p : device) {
        left = std::min(left, p.x), right = std::max(right, p.x);
        top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    // The pixels the figure can cover: none for a figure without area.
    const QRect box(QPoint(int(std::floor(left)), int(std::floor(top))),
                    QPoint(int(std::ceil(right)) - 1, int(std::ceil(bottom)) - 1));
    if (box.isEmpty())
        return true;
    if (!clear.intersected(image->rect()).contains(box))
        return false;
    // From the box's corner: exact, both lie on the grid of 1/64.
    for (DevicePoint& p : device)
        p = {p.x - box.left(), p.y - box.top()};
    Rasteriser& r = lists.rasteriser;
    r.Begin(box);
    size_t start = 0;
    for (size_t i = 1; i <= device.size(); ++i) {
        // Every figure is closed for filling.
        const bool figureEnds = i == device.size() || ((*types)[i] & PathPointTypePathTypeMask) == PathPointTypeStart;
        if (figureEnds) {
            r.Edge(device[i - 1], device[start]);
            start = i;
        } else {
            r.Edge(device[i - 1], device[i]);
        }
    }
    r.Sweep(*image, RectSpans::EnginePixel(colour), path.GetFillMode() == FillModeAlternate);
    return true;
}

ScanFill::WholePicture::WholePicture() { ++t_wholePictureDepth; }
ScanFill::WholePicture::~WholePicture() { --t_wholePictureDepth; }
bool ScanFill::WholePicture::Active() { return t_wholePictureDepth > 0; }

} // namespace Gdiplus
