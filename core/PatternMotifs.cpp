// Motifs of the tiled patterns. Most are tables of figures whose points are fractions of the
// tile; the few with computed layouts (confetti, eyes, stone courses...) have a function each.
#include "core/PatternMotifs.h"

#include "core/PatternPathHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"

#include <cmath>
#include <cstddef>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// A point of a motif: (⌊x·W/den⌋ + ox, ⌊y·H/den⌋ + oy) from the tile origin, the fractions
// taken in unsigned arithmetic on the tile size.
struct MotifPoint {
    // Numerators run from 0 to the motif's denominator. A mirrored figure uses den - x, so a
    // numerator above the denominator would turn negative and wrap to a huge value in the unsigned
    // product of Part().
    int8_t x;
    int8_t y;
    // Whole units added after the fraction is floored, so they do not scale with the tile. {1, 1,
    // -4, 0} with denominator 1 stays 4 units short of the right edge on every tile size.
    int8_t ox = 0;
    int8_t oy = 0;
};

// Keep leaves the figure in the tile's path, so the next paint that is not Keep covers it together
// with its own figure. The last entry of a motif has to paint, or its outline would stay in the
// path and join whatever is drawn next.
enum class Paint : uint8_t { Keep, Stroke, Fill, FillStroke };
// How the points are joined: straight lines, cubic Béziers, or a cardinal spline through the
// points, either open or closed.
enum class Kind : uint8_t { Lines, Beziers, Curve, ClosedCurve };
// Bits that may be combined: kMirrorX reflects left to right, kMirrorY top to bottom, and both
// together turn the figure by half a circle about the tile centre.
enum Mirror : uint8_t { kNoMirror = 0, kMirrorY = 1, kMirrorX = 2 };

// A figure takes the next `count` points of its motif. A mirrored figure lists its points as
// the unmirrored original and is drawn reflected in the tile (the fraction k becoming den - k).
constexpr int32_t kMaxFigurePoints = 16;

// One run of points plus the way it is joined, closed, painted and reflected. It holds no index
// into the points: its start is wherever the preceding figure of the motif stopped, so reordering
// figures means reordering the points too.
struct MotifFigure {
    uint8_t count; // at most kMaxFigurePoints
    Paint paint;
    // Adds the straight closing edge from the last point back to the first. ClosedCurve figures
    // leave it false, since that spline closes itself.
    bool closed = false;
    Kind kind = Kind::Lines;
    uint8_t mirror = kNoMirror;
};

// Refers to point and figure tables without owning them, so these need static storage. The number
// of points is not kept here; PaintLines relies on MakeMotif having matched it with the figures.
struct LineMotif {
    // Divides both axes, so {1, 1} over 2 is the centre of the tile whatever its proportions.
    int32_t den;
    const MotifPoint* points;
    const MotifFigure* figures;
    int32_t figureCount;
};

// True when the figures take exactly the points listed, none longer than a figure may be.
template <std::size_t F>
constexpr bool FiguresFit(std::size_t pointCount, const MotifFigure (&figures)[F])
{
    // Sums the counts and compares them with the table length. kFigures6, for example, takes 3 + 3
    // + 7 + 2 + 2 = 17 points, exactly the length of kPoints6.
    std::size_t used = 0;
    for (const MotifFigure& f : figures) {
        // The painters copy each figure into a stack array of kMaxFigurePoints, so a longer one
        // must be rejected here. An empty figure is refused as well.
        if (f.count == 0 || f.count > kMaxFigurePoints)
            return false;
        used += f.count;
    }
    return used == pointCount;
}

// Both array lengths are deduced from the tables, so adding a point or a figure needs no count to
// be updated by hand, other than the figure's own.
template <std::size_t P, std::size_t F>
constexpr LineMotif MakeMotif(int32_t den, const MotifPoint (&points)[P], const MotifFigure (&figures)[F])
{
    // The motifs are constexpr variables, and a throw cannot be evaluated in a constant
    // expression. A table whose counts do not add up therefore stops the build instead of reading
    // past its points at run time.
    return FiguresFit(P, figures) ? LineMotif{den, points, figures, int32_t(F)} : throw "figures do not fit the points";
}

// Chooses between AddRectangle and AddEllipse for a whole box motif; one motif cannot mix the two.
enum class Shape : uint8_t { Rectangle, Ellipse };

// A rectangle or ellipse box (x, y, width, height), each a fraction of the tile.
struct MotifBox {
    // Position and size are floored separately when painted, so boxes that touch in the table can
    // be a unit apart in the tile. With 13 units over 5, a box at 1 of width 1 covers 2 to 4,
    // while its neighbour at 2 starts at 5.
    int8_t x;
    int8_t y;
    int8_t w;
    int8_t h;
};

// Boxes that share a denominator, a shape and a paint rule. Keep for each and FillStroke for the
// last gathers them in one path, filled once and then outlined; Fill for both paints them one at a
// time.
struct BoxMotif {
    int32_t den;
    Shape shape;
    Paint paintEach; // after every box
    Paint paintLast; // after the last box
    const MotifBox* boxes;
    int32_t count;
};

// The count comes from the array length, and every box stands alone, so no check like FiguresFit
// is needed.
template <std::size_t N>
constexpr BoxMotif MakeBoxes(int32_t den, Shape shape, Paint each, Paint last, const MotifBox (&boxes)[N])
{
    return {den, shape, each, last, boxes, int32_t(N)};
}

// Points in twentieths of the tile, kept in floating point.
struct MotifPointF {
    // Used by the motifs whose points need finer steps than a small common denominator gives, such
    // as 17.6 twentieths.
    float x;
    float y;
};

// Has no denominator, since PaintFloat always divides by twenty. The mirror bits of its figures
// are not read either, so a float table has to list every figure as it is drawn.
struct FloatMotif {
    const MotifPointF* points;
    const MotifFigure* figures;
    int32_t figureCount;
};

template <std::size_t P, std::size_t F>
constexpr FloatMotif MakeFloatMotif(const MotifPointF (&points)[P], const MotifFigure (&figures)[F])
{
    return FiguresFit(P, figures) ? FloatMotif{points, figures, int32_t(F)} : throw "figures do not fit the points";
}

// One- and two-letter forms of the Paint values, used by the tables and the computed motifs below.
constexpr Paint S = Paint::Stroke;
constexpr Paint K = Paint::Keep;
constexpr Paint F = Paint::Fill;
constexpr Paint FS = Paint::FillStroke;

// ⌊k·size/den⌋ in unsigned arithmetic.
int64_t Part(uint32_t size, int32_t k, int32_t den)
{
    // The product is taken in 64 bits, so it cannot overflow before the division, and unsigned
    // division floors it: k = 3 of 4 on a size of 25 gives 75 / 4 = 18. k must not be negative,
    // because it is converted to uint32_t first.
    return int64_t(uint64_t(uint32_t(k)) * size / uint32_t(den));
}

// The sum stays in 64-bit integers until the last conversion, so every result is a whole number.
// With t.x = 10, t.w = 25, k = 1, den = 2 and off = -1, it is 10 + 12 - 1 = 21. k equal to den
// gives the far edge, t.x + t.w.
float TileX(const PatternTile& t, int32_t k, int32_t den, int32_t off = 0)
{
    return float(int64_t(t.x) + Part(t.w, k, den) + off);
}

float TileY(const PatternTile& t, int32_t k, int32_t den, int32_t off = 0)
{
    return float(int64_t(t.y) + Part(t.h, k, den) + off);
}

// Ends a figure or a group of figures: whatever has gathered in the path is painted in one go. All
// motif drawing goes through here, which keeps the path empty between groups.
void PaintPath(PatternTile& t, Paint paint)
{
    switch (paint) {
    case Paint::Keep:
        // Returns before the reset below; that is the whole effect of Keep.
        return;
    case Paint::Stroke:
        t.graphics.DrawPath(&t.pen, &t.path);
        break;
    case Paint::Fill:
        t.graphics.FillPath(&t.fill, &t.path);
        break;
    case Paint::FillStroke:
        // Fill first, so that the outline is drawn over the edge of the filled area and keeps its
        // full width.
        t.graphics.FillPath(&t.fill, &t.path);
        t.graphics.DrawPath(&t.pen, &t.path);
        break;
    }
    // Without this, the next figure would paint this one a second time.
    t.path.Reset();
}

// Adds one figure from points already placed in the tile, then applies its paint. The array must
// hold at least figure.count points.
void AddFigure(PatternTile& t, const MotifFigure& figure, const PointF* points)
{
    // Breaks the link to a figure kept from before; otherwise GDI+ would join its last point to
    // this figure's first one with a line.
    t.path.StartFigure();
    switch (figure.kind) {
    case Kind::Lines:
        t.path.AddLines(points, figure.count);
        break;
    case Kind::Beziers:
        // A Bézier run needs 3n + 1 points: one start, then two controls and an end for each
        // segment. The tables use 4 for one segment and 7 for two.
        t.path.AddBeziers(points, figure.count);
        break;
    case Kind::Curve:
        // The spline passes through every point, unlike the Béziers, whose control points only
        // pull the curve.
        t.path.AddCurve(points, figure.count);
        break;
    case Kind::ClosedCurve:
        t.path.AddClosedCurve(points, figure.count);
        break;
    }
    if (figure.closed)
        t.path.CloseFigure();
    PaintPath(t, figure.paint);
}

// Walks points and figures side by side: each figure takes its count of points, reflects them if
// asked, places them in the tile and hands them to AddFigure.
void PaintLines(PatternTile& t, const LineMotif& motif)
{
    // Advances over the whole table and never goes back. That is why a mirrored figure carries its
    // own copy of the original's points.
    const MotifPoint* next = motif.points;
    for (int32_t i = 0; i < motif.figureCount; ++i) {
        const MotifFigure& figure = motif.figures[i];
        PointF points[kMaxFigurePoints];
        for (int32_t k = 0; k < figure.count; ++k, ++next) {
            int32_t x = next->x, ox = next->ox, y = next->y, oy = next->oy;
            if (figure.mirror & kMirrorX) {
                // Reflects the fraction before it is floored, so the image can differ by a unit
                // from an exact reflection. On 25 units over 4, a point at 1 lands at 6 and its
                // mirror at 3 lands at 18, not at 25 - 6 = 19.
                x = motif.den - x;
                // The offset has to change direction with the fraction: one unit inside the left
                // edge becomes one unit inside the right edge.
                ox = -ox;
            }
            if (figure.mirror & kMirrorY) {
                y = motif.den - y;
                oy = -oy;
            }
            points[k] = PointF(TileX(t, x, motif.den, ox), TileY(t, y, motif.den, oy));
        }
        AddFigure(t, figure, points);
    }
}

// Adds the boxes in table order and lets the paint rule decide after each one whether the path is
// painted or goes on gathering. Later boxes lie over earlier ones only when they are painted
// separately.
void PaintBoxes(PatternTile& t, const BoxMotif& motif)
{
    for (int32_t i = 0; i < motif.count; ++i) {
        const MotifBox& b = motif.boxes[i];
        // Width and height are scaled on their own rather than taken from the far corner, so all
        // boxes of equal table size are equally large in the tile.
        const RectF box(TileX(t, b.x, motif.den), TileY(t, b.y, motif.den), float(Part(t.w, b.w, motif.den)),
                        float(Part(t.h, b.h, motif.den)));
        if (motif.shape == Shape::Ellipse)
            t.path.AddEllipse(box);
        else
            t.path.AddRectangle(box);
        // A motif with a single box uses paintLast alone.
        PaintPath(t, i + 1 == motif.count ? motif.paintLast : motif.paintEach);
    }
}

// The counterpart of PaintLines for float tables: same walk over figures and points, but nothing
// is floored and nothing is mirrored.
void PaintFloat(PatternTile& t, const FloatMotif& motif)
{
    const MotifPointF* next = motif.points;
    // Units per twentieth, kept as a fraction: a width of 25 gives 1.25, so a point at 3 lies 3.75
    // from the tile's left edge.
    const float sx = float(t.w) / 20.0f;
    const float sy = float(t.h) / 20.0f;
    for (int32_t i = 0; i < motif.figureCount; ++i) {
        const MotifFigure& figure = motif.figures[i];
        PointF points[kMaxFigurePoints];
        for (int32_t k = 0; k < figure.count; ++k, ++next)
            points[k] = PointF(float(t.x) + next->x * sx, float(t.y) + next->y * sy);
        AddFigure(t, figure, points);
    }
}

// ---- Line tables, pattern by pattern -------------------------------------------------------

constexpr MotifPoint kPoints0[] = {{0, 1}, {2, 1}};
// A single stroked segment. Patterns 0 to 3 share it, as a figure table describes only counts and
// paint and fits any point table of the same length.
constexpr MotifFigure kFigures0[] = {{2, S}};
// Horizontal line at half height; on a height of 25 it lies 12 below the top.
constexpr LineMotif kMotif0 = MakeMotif(2, kPoints0, kFigures0);

constexpr MotifPoint kPoints1[] = {{1, 0}, {1, 2}};
// The same line turned upright, at half width.
constexpr LineMotif kMotif1 = MakeMotif(2, kPoints1, kFigures0);

constexpr MotifPoint kPoints2[] = {{0, 0}, {1, 1}};
// Falls from the top-left to the bottom-right corner. The far end is at t.x + t.w, where an
// adjoining tile would begin.
constexpr LineMotif kMotif2 = MakeMotif(1, kPoints2, kFigures0);

constexpr MotifPoint kPoints3[] = {{1, 0}, {0, 1}};
// Rises from the bottom-left to the top-right corner.
constexpr LineMotif kMotif3 = MakeMotif(1, kPoints3, kFigures0);

constexpr MotifPoint kPoints4[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
// Three listed edges plus the closing one make the full tile outline.
constexpr MotifFigure kFigures4[] = {{4, S, true}};
constexpr LineMotif kMotif4 = MakeMotif(1, kPoints4, kFigures4);

constexpr MotifPoint kPoints5[] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};
// Two separate segments, each stroked on its own; pattern 43 uses this table again for its two
// edges.
constexpr MotifFigure kFigures5[] = {{2, S}, {2, S}};
constexpr LineMotif kMotif5 = MakeMotif(1, kPoints5, kFigures5);

constexpr MotifPoint kPoints6[] = {{0, 0}, {1, 1}, {2, 0}, {4, 0}, {5, 1}, {6, 0}, {5, 1}, {5, 3}, {4, 4}, {3, 3},
                                   {2, 4}, {1, 3}, {1, 1}, {2, 4}, {2, 6}, {4, 4}, {4, 6}};
// Two Vs hanging from the top edge, a seven-point run that joins their tips through the lower
// half, and two stems from that run down to the bottom edge.
constexpr MotifFigure kFigures6[] = {{3, S}, {3, S}, {7, S}, {2, S}, {2, S}};
constexpr LineMotif kMotif6 = MakeMotif(6, kPoints6, kFigures6);

constexpr MotifPoint kPoints7[] = {{0, 0}, {4, 4}, {4, 0}, {0, 4}, {2, 1}, {1, 2}, {2, 3}, {3, 2}, {2, 0}, {0, 2},
                                   {2, 4}, {4, 2}, {0, 1}, {1, 0}, {3, 0}, {4, 1}, {4, 3}, {3, 4}, {0, 3}, {1, 4}};
// Both diagonals, then a small and a large diamond around the centre, then four short strokes that
// cut the corners.
constexpr MotifFigure kFigures7[] = {{2, S}, {2, S}, {4, S, true}, {4, S, true}, {2, S}, {2, S}, {2, S}, {2, S}};
constexpr LineMotif kMotif7 = MakeMotif(4, kPoints7, kFigures7);

constexpr MotifPoint kPoints8[] = {{4, 2}, {2, 0}, {1, 1}, {0, 0}, {0, 0}, {1, 1}, {0, 2}, {1, 3},
                                   {0, 4}, {3, 1}, {2, 2}, {4, 4}, {3, 3}, {2, 4}};
// The fourth segment is kept and comes out with the stroke of the fifth. StartFigure keeps the two
// apart, so no line runs between them.
constexpr MotifFigure kFigures8[] = {{4, S}, {4, S}, {2, S}, {2, K}, {2, S}};
constexpr LineMotif kMotif8 = MakeMotif(4, kPoints8, kFigures8);

constexpr MotifPoint kPoints9[] = {{0, 0, 0, 4}, {0, 1}, {1, 1, -4, 0}};
// An L down the left edge and along the bottom, its ends pulled in by 4 units. On a 20 by 20 tile
// at the origin it runs (0, 4), (0, 20), (16, 20).
constexpr MotifFigure kFigures9[] = {{3, S}};
constexpr LineMotif kMotif9 = MakeMotif(1, kPoints9, kFigures9);

constexpr MotifPoint kPoints11[] = {{0, 0}, {1, 0}, {2, 3}, {1, 6}, {0, 6}, {6, 0}, {5, 0},
                                    {4, 3}, {5, 6}, {6, 6}, {2, 3}, {4, 3}};
// A bracket opening to each side and a bar between them; the ends on opposite edges lie at equal
// heights, so adjoining tiles complete the six-sided cells.
constexpr MotifFigure kFigures11[] = {{5, S}, {5, S}, {2, S}};
constexpr LineMotif kMotif11 = MakeMotif(6, kPoints11, kFigures11);

constexpr MotifPoint kPoints12[] = {{1, 0}, {1, 1}, {0, 1}, {2, 1}, {2, 2}, {1, 2}};
constexpr MotifFigure kFigures12[] = {{3, S}, {3, S}};
constexpr LineMotif kMotif12 = MakeMotif(2, kPoints12, kFigures12);

constexpr MotifPoint kPoints13[] = {
    {0, 0, 0, 2}, {1, 0, 0, 2}, {1, 0, 0, 2}, {2, 0, 0, -3}, {3, 0, 0, -3}, {4, 0, 0, 2}, {4, 0, 0, 2}, {5, 0, 0, 2},
    {0, 5, 0, -2}, {1, 5, 0, -2}, {1, 5, 0, -2}, {2, 5, 0, -7}, {3, 5, 0, -7}, {4, 5, 0, -2}, {4, 5, 0, -2},
    {5, 5, 0, -2}, {1, 0, 0, 2}, {1, 5, 0, -2}, {4, 0, 0, 2}, {4, 5, 0, -2}};
// The Bézier figures start and end 2 units below the top edge, with both controls 3 units above
// it. The middle of the curve is at (2 - 9 - 9 + 2) / 8 = -1.75, so it passes slightly outside the
// tile. The lower row has the same shape, 2 units above the bottom edge at its ends.
constexpr MotifFigure kFigures13[] = {{2, S}, {4, S, false, Kind::Beziers}, {2, S}, {2, S},
                                      {4, S, false, Kind::Beziers}, {2, S}, {2, S}, {2, S}};
constexpr LineMotif kMotif13 = MakeMotif(5, kPoints13, kFigures13);

constexpr MotifPoint kPoints14[] = {{2, 0}, {2, 1}, {1, 2}, {0, 2}, {2, 3}, {2, 4}, {3, 2}, {4, 2},
                                    {2, 1}, {1, 2}, {2, 3}, {3, 2}};
// Four stubs from the middles of the tile edges, each ending on a corner of the closed diamond.
constexpr MotifFigure kFigures14[] = {{2, S}, {2, S}, {2, S}, {2, S}, {4, S, true}};
constexpr LineMotif kMotif14 = MakeMotif(4, kPoints14, kFigures14);

constexpr MotifPoint kPoints15[] = {{2, 1}, {2, 3}, {1, 2}, {3, 2}, {0, 0}, {1, 0}, {2, 1}, {3, 0}, {4, 0},
                                    {0, 4}, {1, 4}, {2, 3}, {3, 4}, {4, 4}, {0, 0}, {0, 1}, {1, 2}, {0, 3},
                                    {0, 4}, {4, 0}, {4, 1}, {3, 2}, {4, 3}, {4, 4}};
// A small cross in the centre, then one five-point run along each tile edge that dips inwards to
// an end of that cross.
constexpr MotifFigure kFigures15[] = {{2, S}, {2, S}, {5, S}, {5, S}, {5, S}, {5, S}};
constexpr LineMotif kMotif15 = MakeMotif(4, kPoints15, kFigures15);

constexpr MotifPoint kPoints16[] = {
    {0, 0, 0, 1}, {1, 0, 0, 1}, {2, 4, 0, -2}, {6, 4, 0, -2}, {7, 0, 0, 1}, {8, 0, 0, 1},
    {1, 0, 2, 0}, {2, 4, 2, -4}, {6, 4, -2, -4}, {7, 0, -2, 0},
    {0, 0, 0, 1}, {1, 0, 0, 1}, {2, 4, 0, -2}, {6, 4, 0, -2}, {7, 0, 0, 1}, {8, 0, 0, 1},
    {1, 0, 2, 0}, {2, 4, 2, -4}, {6, 4, -2, -4}, {7, 0, -2, 0}};
// The last two figures repeat the points of the first two and flip them. On a height of 40 the
// inner run lies at 20 - 2 = 18 and its image at 20 + 2 = 22, which leaves a channel 4 units wide
// whatever the tile size.
constexpr MotifFigure kFigures16[] = {{6, S}, {4, S}, {6, S, false, Kind::Lines, kMirrorY},
                                      {4, S, false, Kind::Lines, kMirrorY}};
constexpr LineMotif kMotif16 = MakeMotif(8, kPoints16, kFigures16);

constexpr MotifPoint kPoints17[] = {{1, 0, -1, 0}, {1, 1, -1, -1}, {0, 1, 0, -1}, {1, 0, 1, 0},  {1, 1, 1, -1},
                                    {2, 1, 0, -1}, {0, 1, 0, 1},   {1, 1, -1, 1}, {1, 2, -1, 0}, {1, 2, 1, 0},
                                    {1, 1, 1, 1},  {2, 1, 0, 1}};
// Four corner pieces, each held one unit away from the centre lines. On a width of 20 the uprights
// stand at 9 and 11.
constexpr MotifFigure kFigures17[] = {{3, S}, {3, S}, {3, S}, {3, S}};
constexpr LineMotif kMotif17 = MakeMotif(2, kPoints17, kFigures17);

constexpr MotifPoint kPoints28[] = {{7, 0},  {16, 9}, {9, 0},  {16, 7}, {9, 16}, {0, 7}, {7, 16}, {0, 9},
                                    {0, 7},  {7, 0},  {1, 8},  {8, 1},  {16, 9}, {9, 16}, {15, 8}, {8, 15}};
constexpr MotifFigure kFigures28[] = {{2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S}};
constexpr LineMotif kMotif28 = MakeMotif(16, kPoints28, kFigures28);

constexpr MotifPoint kPoints29[] = {{4, 0}, {10, 6}, {6, 10}, {0, 4}, {0, 5}, {5, 0},
                                    {10, 5}, {5, 10}, {0, 6}, {6, 0}, {10, 4}, {4, 10}};
// Three closed quadrilaterals stroked one after another: a slanted band, the diamond through the
// edge middles, and the band that slants the other way.
constexpr MotifFigure kFigures29[] = {{4, S, true}, {4, S, true}, {4, S, true}};
constexpr LineMotif kMotif29 = MakeMotif(10, kPoints29, kFigures29);

constexpr MotifPoint kPoints30[] = {{0, 0}, {0, 1}, {3, 2}, {3, 4}, {0, 5}, {0, 6}, {3, 4},
                                    {6, 5}, {6, 6}, {3, 2}, {6, 1}, {6, 0}};
// The six-point run goes round the left side; the two three-point runs branch from it towards the
// right edge.
constexpr MotifFigure kFigures30[] = {{6, S}, {3, S}, {3, S}};
constexpr LineMotif kMotif30 = MakeMotif(6, kPoints30, kFigures30);

constexpr MotifPoint kPoints31[] = {{0, 1}, {2, 2}, {2, 0}, {2, 0}, {2, 2}, {4, 1}, {2, 2}, {4, 1}, {4, 3},
                                    {2, 2}, {4, 3}, {2, 4}, {2, 2}, {2, 4}, {0, 3}, {2, 2}, {0, 3}, {0, 1}};
// Six triangles around the centre point {2, 2}, alternately outlined and filled. Each is painted
// before the next one, so a filled triangle lies over the strokes of its predecessor.
constexpr MotifFigure kFigures31[] = {{3, S, true}, {3, FS, true}, {3, S, true},
                                      {3, FS, true}, {3, S, true}, {3, FS, true}};
constexpr LineMotif kMotif31 = MakeMotif(4, kPoints31, kFigures31);

constexpr MotifPoint kPoints32[] = {{0, 0}, {1, 1}, {1, 2}, {0, 1}, {1, 1}, {2, 0}, {2, 1}, {1, 2},
                                    {2, 0}, {3, 1}, {3, 2}, {2, 1}, {3, 1}, {4, 0}, {4, 1}, {3, 2},
                                    {0, 0}, {1, 1}, {1, 2}, {0, 1}, {1, 1}, {2, 0}, {2, 1}, {1, 2},
                                    {2, 0}, {3, 1}, {3, 2}, {2, 1}, {3, 1}, {4, 0}, {4, 1}, {3, 2}};
// The first seven parallelograms only gather; the eighth fills and outlines all of them. Done one
// by one, a later fill could cover half of an outline drawn earlier. The four mirrored entries
// repeat the first four and make up the lower half.
constexpr MotifFigure kFigures32[] = {{4, K, true},
                                      {4, K, true},
                                      {4, K, true},
                                      {4, K, true},
                                      {4, K, true, Kind::Lines, kMirrorY},
                                      {4, K, true, Kind::Lines, kMirrorY},
                                      {4, K, true, Kind::Lines, kMirrorY},
                                      {4, FS, true, Kind::Lines, kMirrorY}};
constexpr LineMotif kMotif32 = MakeMotif(4, kPoints32, kFigures32);

constexpr MotifPoint kPoints33[] = {{0, 0}, {1, 0}, {2, 3}, {3, 3}, {4, 3}, {5, 0}, {6, 0},
                                    {0, 0}, {1, 0}, {2, 3}, {3, 3}, {4, 3}, {5, 0}, {6, 0}};
// Seven points are two Bézier segments that share {3, 3}. The curve sinks from the top edge to
// half height and returns, and its mirror image rises from the bottom edge to meet it.
constexpr MotifFigure kFigures33[] = {{7, K, true, Kind::Beziers}, {7, FS, true, Kind::Beziers, kMirrorY}};
constexpr LineMotif kMotif33 = MakeMotif(6, kPoints33, kFigures33);

constexpr MotifPoint kPoints34[] = {{0, 0}, {2, 0}, {0, 1}, {0, 1}, {1, 3}, {0, 5}, {0, 5}, {0, 6}, {2, 6},
                                    {2, 6}, {3, 4}, {4, 6}, {2, 0}, {3, 2}, {4, 0}, {4, 0}, {6, 0}, {6, 1},
                                    {4, 6}, {6, 6}, {6, 5}, {6, 5}, {5, 3}, {6, 1}, {1, 3}, {3, 2}, {5, 3},
                                    {3, 4}};
// Eight triangles along the edges and a diamond in the middle, all painted by the diamond's entry.
constexpr MotifFigure kFigures34[] = {{3, K, true}, {3, K, true}, {3, K, true}, {3, K, true}, {3, K, true},
                                      {3, K, true}, {3, K, true}, {3, K, true}, {4, FS, true}};
constexpr LineMotif kMotif34 = MakeMotif(6, kPoints34, kFigures34);

constexpr MotifPoint kPoints35[] = {{2, 2}, {2, 4}, {4, 2}, {4, 4}, {2, 1}, {4, 1}, {2, 5}, {4, 5},
                                    {1, 1}, {1, 0}, {1, 2}, {0, 2}, {1, 4}, {0, 4}, {1, 4}, {1, 6},
                                    {5, 5}, {5, 6}, {5, 4}, {6, 4}, {5, 2}, {6, 2}, {5, 1}, {5, 0}};
// Twelve short segments that connect the squares of kBoxMotif35 with one another and with the tile
// edges. They are drawn after the squares.
constexpr MotifFigure kFigures35[] = {{2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S},
                                      {2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S}};
constexpr LineMotif kMotif35 = MakeMotif(6, kPoints35, kFigures35);

constexpr MotifPoint kPoints37[] = {{4, 0}, {5, 1}, {4, 2}, {3, 1}, {8, 4}, {7, 5}, {6, 4}, {7, 3},
                                    {4, 8}, {5, 7}, {4, 6}, {3, 7}, {0, 4}, {1, 5}, {2, 4}, {1, 3}};
// Four small diamonds, one near the middle of each edge, filled and outlined together by the last
// entry.
constexpr MotifFigure kFigures37[] = {{4, K, true}, {4, K, true}, {4, K, true}, {4, FS, true}};
constexpr LineMotif kMotif37 = MakeMotif(8, kPoints37, kFigures37);

constexpr MotifPoint kPoints38[] = {{2, 0}, {0, 2}, {1, 1}, {2, 2}};
constexpr MotifFigure kFigures38[] = {{2, K}, {2, S}};
constexpr LineMotif kMotif38 = MakeMotif(2, kPoints38, kFigures38);

constexpr MotifPoint kPoints39[] = {{0, 0}, {2, 0}, {2, 1}, {0, 1}, {1, 1}, {1, 2}};
// A closed box over the upper half and a stem in the middle of the lower half, stroked as one
// path.
constexpr MotifFigure kFigures39[] = {{4, K, true}, {2, S}};
constexpr LineMotif kMotif39 = MakeMotif(2, kPoints39, kFigures39);

// The V bands of patterns 40 and 46: top two, the same at the bottom edge.
#define ZELTO_VBAND_POINTS                                                                                   \
    {0, 0}, {5, 5}, {10, 0}, {9, 0}, {5, 4}, {1, 0}, {2, 0}, {5, 3}, {8, 0}, {7, 0}, {5, 2}, {3, 0}, {0, 0},  \
        {5, 5}, {10, 0}, {9, 0}, {5, 4}, {1, 0}, {2, 0}, {5, 3}, {8, 0}, {7, 0}, {5, 2}, {3, 0}
// The V bands first, then the side bands, whose second pair is mirrored to the right edge, then
// two small triangles at the top and bottom. Each band runs along its outer V and back along its
// inner one.
constexpr MotifPoint kPoints40[] = {ZELTO_VBAND_POINTS,
                                    {0, 1}, {4, 5}, {0, 9}, {0, 8}, {3, 5}, {0, 2},
                                    {0, 3}, {2, 5}, {0, 7}, {0, 6}, {1, 5}, {0, 4},
                                    {0, 1}, {4, 5}, {0, 9}, {0, 8}, {3, 5}, {0, 2},
                                    {0, 3}, {2, 5}, {0, 7}, {0, 6}, {1, 5}, {0, 4},
                                    {4, 0}, {5, 1}, {6, 0}, {4, 10}, {5, 9}, {6, 10}};
// Only the last of the ten figures paints, so the whole pattern is one fill with no outline. Eight
// bands of 6 points and two triangles of 3 use 54 points.
constexpr MotifFigure kFigures40[] = {{6, K, true},
                                      {6, K, true},
                                      {6, K, true, Kind::Lines, kMirrorY},
                                      {6, K, true, Kind::Lines, kMirrorY},
                                      {6, K, true},
                                      {6, K, true},
                                      {6, K, true, Kind::Lines, kMirrorX},
                                      {6, K, true, Kind::Lines, kMirrorX},
                                      {3, K, true},
                                      {3, F, true}};
constexpr LineMotif kMotif40 = MakeMotif(10, kPoints40, kFigures40);

// The bands at the top and bottom alone, without the side bands and triangles of pattern 40.
constexpr MotifPoint kPoints46[] = {ZELTO_VBAND_POINTS};
#undef ZELTO_VBAND_POINTS
constexpr MotifFigure kFigures46[] = {{6, K, true}, {6, K, true}, {6, K, true, Kind::Lines, kMirrorY},
                                      {6, F, true, Kind::Lines, kMirrorY}};
constexpr LineMotif kMotif46 = MakeMotif(10, kPoints46, kFigures46);

constexpr MotifPoint kPoints43[] = {{0, 0}, {1, 0}, {0, 0}, {0, 1}};
// The top and left edges only; PaintDottedGrid sets the dash before drawing them.
constexpr LineMotif kMotif43 = MakeMotif(1, kPoints43, kFigures5);

constexpr MotifPoint kPoints44[] = {{2, 0}, {4, 2}, {2, 4}, {0, 2}, {2, 2}, {6, 0}, {4, 2}, {6, 4}, {8, 2}, {6, 2},
                                    {8, 6}, {6, 4}, {4, 6}, {6, 8}, {6, 6}, {0, 6}, {2, 4}, {4, 6}, {2, 8}, {2, 6}};
// Each figure is a diamond with its own centre as fifth point. The closing edge runs from there to
// the first corner, which leaves out the quarter facing the nearest tile corner.
constexpr MotifFigure kFigures44[] = {{5, F, true}, {5, F, true}, {5, F, true}, {5, F, true}};
constexpr LineMotif kMotif44 = MakeMotif(8, kPoints44, kFigures44);

constexpr MotifPoint kPoints45[] = {{7, 0}, {1, 0}, {4, 3}, {0, 1}, {0, 7}, {3, 4},
                                    {8, 7}, {8, 1}, {5, 4}, {7, 8}, {1, 8}, {4, 5}};
// One triangle per edge, its tip an eighth of the tile from the centre, so the four never touch.
constexpr MotifFigure kFigures45[] = {{3, FS, true}, {3, FS, true}, {3, FS, true}, {3, FS, true}};
constexpr LineMotif kMotif45 = MakeMotif(8, kPoints45, kFigures45);

// One lens from the top-left corner to the centre and back, reflected towards the others.
constexpr MotifPoint kPoints49[] = {{0, 0}, {1, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 1}, {0, 0}, {0, 0}, {1, 0}, {2, 1},
                                    {2, 2}, {1, 2}, {0, 1}, {0, 0}, {0, 0}, {1, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 1},
                                    {0, 0}, {0, 0}, {1, 0}, {2, 1}, {2, 2}, {1, 2}, {0, 1}, {0, 0}};
// Four Bézier lenses, filled one after another. Their points are identical; only the mirror bits
// send them to different corners.
constexpr MotifFigure kFigures49[] = {{7, F, true, Kind::Beziers},
                                      {7, F, true, Kind::Beziers, kMirrorX},
                                      {7, F, true, Kind::Beziers, kMirrorX | kMirrorY},
                                      {7, F, true, Kind::Beziers, kMirrorY}};
constexpr LineMotif kMotif49 = MakeMotif(4, kPoints49, kFigures49);

constexpr MotifPoint kPoints51[] = {{1, 1}, {0, 0}, {0, 1}, {1, 1}, {1, 0}, {2, 0},
                                    {1, 1}, {2, 2}, {2, 1}, {1, 1}, {0, 2}, {1, 2}};
constexpr MotifFigure kFigures51[] = {{3, F, true}, {3, F, true}, {3, F, true}, {3, F, true}};
constexpr LineMotif kMotif51 = MakeMotif(2, kPoints51, kFigures51);

constexpr MotifPoint kPoints52[] = {{0, 1}, {1, 0}, {2, 1}, {1, 2}};
constexpr MotifFigure kFigures52[] = {{4, F, true}};
constexpr LineMotif kMotif52 = MakeMotif(2, kPoints52, kFigures52);

constexpr MotifPoint kPoints54[] = {{0, 1}, {4, 1}, {0, 2}, {4, 2}, {6, 5}, {2, 5}, {6, 4}, {2, 4},
                                    {1, 6}, {1, 2}, {2, 6}, {2, 2}, {5, 0}, {5, 4}, {4, 0}, {4, 4},
                                    {5, 1}, {6, 1}, {5, 2}, {6, 2}, {0, 5}, {1, 5}, {0, 4}, {1, 4},
                                    {1, 0}, {1, 1}, {2, 0}, {2, 1}, {5, 6}, {5, 5}, {4, 6}, {4, 5}};
constexpr MotifFigure kFigures54[] = {{2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S},
                                      {2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S}};
constexpr LineMotif kMotif54 = MakeMotif(6, kPoints54, kFigures54);

constexpr MotifPoint kPoints65[] = {{0, 9}, {0, 1}, {8, 1}, {8, 7}, {4, 7}, {4, 5},
                                    {6, 5}, {6, 3}, {2, 3}, {2, 9}, {10, 9}};
// A single open run that winds inwards and out again. It enters at the left edge and leaves at the
// right edge, both at 9/10 of the height, so adjoining tiles continue the line.
constexpr MotifFigure kFigures65[] = {{11, S}};
constexpr LineMotif kMotif65 = MakeMotif(10, kPoints65, kFigures65);

constexpr MotifPoint kPoints66[] = {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {1, 0}, {1, 3}, {0, 3}, {3, 3}, {1, 1}, {4, 1},
                                    {3, 1}, {3, 4}, {2, 0}, {2, 1}, {2, 3}, {2, 4}, {0, 2}, {1, 2}, {3, 2}, {4, 2}};
constexpr MotifFigure kFigures66[] = {{4, S, true}, {2, S}, {2, S}, {2, S}, {2, S},
                                      {2, S},       {2, S}, {2, S}, {2, S}};
constexpr LineMotif kMotif66 = MakeMotif(4, kPoints66, kFigures66);

constexpr MotifPoint kPoints68[] = {{0, 0},  {10, 10}, {10, 0}, {0, 10}, {6, 4},  {10, 8}, {7, 3},  {10, 6},
                                    {8, 2},  {10, 4},  {9, 1},  {10, 2}, {4, 6},  {0, 2},  {3, 7},  {0, 4},
                                    {2, 8},  {0, 6},   {1, 9},  {0, 8},  {4, 4},  {8, 0},  {3, 3},  {6, 0},
                                    {2, 2},  {4, 0},   {1, 1},  {2, 0},  {6, 6},  {2, 10}, {7, 7},  {4, 10},
                                    {8, 8},  {6, 10},  {9, 9},  {8, 10}};
// The two full diagonals, then four groups of four parallel segments that fill the triangles
// between them.
constexpr MotifFigure kFigures68[] = {{2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S},
                                      {2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S}, {2, S}};
constexpr LineMotif kMotif68 = MakeMotif(10, kPoints68, kFigures68);

// ---- Box tables ----------------------------------------------------------------------------

constexpr MotifBox kBoxes35[] = {{1, 1, 1, 1}, {4, 1, 1, 1}, {1, 4, 1, 1}, {4, 4, 1, 1}};
// The squares share one fill and one outline pass, which ends before the connecting lines are
// drawn.
constexpr BoxMotif kBoxMotif35 = MakeBoxes(6, Shape::Rectangle, K, FS, kBoxes35);

constexpr MotifBox kBoxes36[] = {{0, 0, 2, 2}, {0, 3, 2, 2}, {3, 0, 2, 2}, {3, 3, 2, 2}, {2, 2, 1, 1}};
// Four squares of 2/5 in the corners and one of 1/5 in the centre.
constexpr BoxMotif kBoxMotif36 = MakeBoxes(5, Shape::Rectangle, K, FS, kBoxes36);

constexpr MotifBox kBoxes41[] = {{0, 0, 1, 1}, {0, 2, 1, 1}, {0, 4, 1, 1}, {1, 1, 1, 1}, {1, 3, 1, 1},
                                 {2, 0, 1, 1}, {2, 2, 1, 1}, {2, 4, 1, 1}, {3, 1, 1, 1}, {3, 3, 1, 1},
                                 {4, 0, 1, 1}, {4, 2, 1, 1}, {4, 4, 1, 1}};
// The cells of a 5 by 5 board whose column and row add up to an even number.
constexpr BoxMotif kBoxMotif41 = MakeBoxes(5, Shape::Rectangle, K, FS, kBoxes41);

constexpr MotifBox kBoxes42[] = {{0, 0, 1, 1}, {2, 0, 1, 1}, {4, 0, 1, 1}, {0, 2, 1, 1},
                                 {4, 2, 1, 1}, {0, 4, 1, 1}, {2, 4, 1, 1}, {4, 4, 1, 1}};
// The cells with even column and row, without the one in the centre.
constexpr BoxMotif kBoxMotif42 = MakeBoxes(5, Shape::Rectangle, K, FS, kBoxes42);

constexpr MotifBox kBoxes44[] = {{3, 3, 2, 2}};
// The square in the middle, between the four notched diamonds of kMotif44.
constexpr BoxMotif kBoxMotif44 = MakeBoxes(8, Shape::Rectangle, F, F, kBoxes44);

constexpr MotifBox kBoxes47[] = {{0, 0, 1, 1}, {1, 1, 1, 1}};
constexpr BoxMotif kBoxMotif47 = MakeBoxes(2, Shape::Ellipse, F, F, kBoxes47);

constexpr MotifBox kBoxes48[] = {{0, 0, 2, 1}, {0, 1, 1, 3}, {1, 1, 1, 3}, {2, 3, 2, 1}, {2, 0, 1, 3}, {3, 0, 1, 3}};
// Six bricks that fill the 4 by 4 grid completely: 2 + 3 + 3 + 2 + 3 + 3 = 16 cells.
constexpr BoxMotif kBoxMotif48 = MakeBoxes(4, Shape::Rectangle, K, FS, kBoxes48);

constexpr MotifBox kBoxes50[] = {{0, 0, 1, 1}, {1, 1, 1, 1}};
constexpr BoxMotif kBoxMotif50 = MakeBoxes(2, Shape::Rectangle, F, F, kBoxes50);

// ---- Float tables (twentieths of the tile) -------------------------------------------------

constexpr MotifPointF kPoints69[] = {
    {1, 0}, {3, 1}, {5, 1.4f}, {7, 0}, {8, 0}, {9, 1.3f}, {13, 1.2f}, {14, 0}, {15, 0}, {16, 1.1f}, {17.6f, 1.3f},
    {19, 0}, {1, 20}, {3, 19}, {5, 19}, {7, 20}, {8, 20}, {9, 18}, {13, 18.2f}, {14, 20}, {15, 20}, {16, 18.1f},
    {17.6f, 18.3f}, {19, 20}, {0, 1}, {1.2f, 2}, {1.4f, 5}, {0, 6}, {0, 7}, {1.2f, 9}, {1.6f, 12.2f}, {0, 15},
    {0, 16}, {1, 16.1f}, {1.2f, 18.3f}, {0, 19}, {20, 1}, {19, 1.8f}, {18.2f, 5}, {20, 6}, {20, 7}, {18.4f, 8},
    {18.7f, 12.2f}, {20, 15}, {20, 16}, {19, 16.1f}, {18.3f, 18}, {20, 19},
    {3.2f, 2.1f}, {7, 2.6f}, {10.3f, 3.9f}, {8.7f, 5.9f}, {3.7f, 5},
    {12.8f, 2.1f}, {14.9f, 2.6f}, {17.3f, 3.9f}, {15.7f, 6.9f}, {11.7f, 6},
    {2.8f, 13.1f}, {4.9f, 13}, {10.3f, 13.9f}, {10.7f, 16}, {2.7f, 16.5f},
    {2.8f, 6.1f}, {4.9f, 6.7f}, {8.2f, 7.4f}, {8.1f, 11}, {3, 10.5f},
    {10.2f, 7.8f}, {14.9f, 8.3f}, {17, 8.4f}, {16.18f, 11}, {10, 10.5f},
    {11.2f, 11.8f}, {14.9f, 12.3f}, {17.6f, 12.4f}, {18, 16}, {16, 17}, {13.18f, 16}, {12, 13.5f}};
// Twelve of these take the first 48 points, three for each tile edge. Every one starts and ends on
// its edge, at the same positions as on the opposite edge (1, 7, 8, 14, 15, 19 on top and bottom),
// so halves cut by the edge meet when tiles adjoin.
constexpr MotifFigure kOpenCurve4 = {4, S, false, Kind::Curve};
constexpr MotifFigure kFigures69[] = {kOpenCurve4, kOpenCurve4, kOpenCurve4, kOpenCurve4, kOpenCurve4, kOpenCurve4,
                                      kOpenCurve4, kOpenCurve4, kOpenCurve4, kOpenCurve4, kOpenCurve4, kOpenCurve4,
                                      {5, S, false, Kind::ClosedCurve}, {5, S, false, Kind::ClosedCurve},
                                      {5, S, false, Kind::ClosedCurve}, {5, S, false, Kind::ClosedCurve},
                                      {5, S, false, Kind::ClosedCurve}, {7, S, false, Kind::ClosedCurve}};
constexpr FloatMotif kFloatMotif69 = MakeFloatMotif(kPoints69, kFigures69);

constexpr MotifPointF kPoints71[] = {
    {5, 0}, {5, 1}, {6, 2}, {8, 2}, {10, 2.2f}, {11, 0},
    {12, 0}, {12, 1}, {13, 1.4f}, {15, 1.4f}, {16, 1}, {16, 0},
    {17, 0}, {17, 1}, {18, 2}, {20, 2},
    {5, 20}, {5, 18}, {6, 17}, {10, 17}, {11, 18}, {11, 20},
    {12, 20}, {12, 18}, {14, 16}, {15, 16.5f}, {16, 17}, {17, 18}, {16, 20},
    {17, 20}, {17.5f, 18}, {18, 16}, {19, 15}, {20, 15},
    {0, 2}, {1, 2}, {2, 1.2f}, {4, 0},
    {0, 3}, {1, 4}, {1, 6}, {0, 7},
    {0, 8}, {1, 8}, {2, 9}, {4, 11}, {2, 14}, {1, 14}, {0, 14},
    {0, 15}, {2, 15}, {4, 17}, {4, 20},
    {20, 3}, {17, 2.5f}, {16, 3}, {16, 3}, {17, 6}, {18, 7}, {20, 7},
    {20, 8}, {19, 8}, {18, 10}, {18, 12}, {19, 13}, {20, 14},
    {7, 10}, {8, 7}, {11, 6}, {14, 8}, {12, 12}, {10, 12},
    {6, 10}, {10, 13}, {9, 16}, {6, 16}, {4.5f, 15}, {3.5f, 13},
    {11, 5}, {11, 3}, {14, 2.5f}, {16, 5}, {14, 7}, {11, 5},
    {4, 10}, {2, 8}, {3, 6}, {5, 5}, {7, 7}, {6, 9},
    {1, 3}, {3, 1}, {5, 2}, {5, 4}, {4, 5}, {2, 5},
    {6, 5}, {6, 3}, {8, 3}, {10, 4}, {10, 5}, {8, 6},
    {11, 13}, {12.5f, 13}, {14, 15}, {12, 17}, {10, 16}, {11, 13},
    {14, 10}, {17, 12}, {16, 13}, {14, 14}, {13, 12}, {14, 10},
    {14, 9}, {16, 7}, {17, 7}, {18.5f, 8}, {17, 11}, {14, 9},
    {15, 16}, {15, 14.5f}, {16.5f, 13.5f}, {18, 14}, {18, 15}, {17, 16}};
// Six points joined by straight lines and closed. The stones within the tile use it, while those
// cut by an edge are the open runs listed before them.
constexpr MotifFigure kPebble = {6, S, true};
constexpr MotifFigure kFigures71[] = {{6, S}, {6, S}, {4, S}, {6, S}, {7, S}, {5, S}, {4, S}, {4, S},
                                      {7, S}, {4, S}, {7, S}, {6, S}, kPebble, kPebble, kPebble, kPebble,
                                      kPebble, kPebble, kPebble, kPebble, kPebble, kPebble};
constexpr FloatMotif kFloatMotif71 = MakeFloatMotif(kPoints71, kFigures71);

// ---- Motifs with computed layouts ----------------------------------------------------------

// The two diagonals at half a tile less and more an eighth, each term floored on its own.
void PaintDoubleDiagonals(PatternTile& t)
{
    // Two floored terms cannot be written as one MotifPoint. On a width of 20 this gives 10 - 2 =
    // 8, whereas 3/8 floored at once would give 7.
    const float ax = float(int64_t(t.x) + Part(t.w, 1, 2) - Part(t.w, 1, 8));
    const float bx = float(int64_t(t.x) + Part(t.w, 1, 2) + Part(t.w, 1, 8));
    const float ay = float(int64_t(t.y) + Part(t.h, 1, 2) - Part(t.h, 1, 8));
    const float by = float(int64_t(t.y) + Part(t.h, 1, 2) + Part(t.h, 1, 8));
    const float x0 = float(t.x), y0 = float(t.y);
    const float x1 = TileX(t, 1, 1), y1 = TileY(t, 1, 1);
    // Two parallel lines across the top-left corner and two across the bottom-right one. On a 20
    // by 20 tile the first pair joins (8, 0) to (0, 8) and (12, 0) to (0, 12).
    const PointF lines[4][2] = {{{ax, y0}, {x0, ay}}, {{bx, y0}, {x0, by}}, {{x1, ay}, {ax, y1}}, {{x1, by}, {bx, y1}}};
    for (const auto& line : lines) {
        t.path.AddLine(line[0], line[1]);
        PaintPath(t, S);
    }
}

// A decimal fraction of the tile added to the origin, truncated toward zero.
float DecimalX(const PatternTile& t, float sixths)
{
    // The origin is added before truncation, so this can differ from TileX when it is negative.
    // With t.x = -10, t.w = 25 and half a sixth, the sum is about -7.92 and becomes -7; flooring
    // the fraction alone would give -10 + 2 = -8.
    return float(int64_t(float(t.x) + sixths * float(t.w) / 6.0f));
}

float DecimalY(const PatternTile& t, float sixths)
{
    return float(int64_t(float(t.y) + sixths * float(t.h) / 6.0f));
}

// Four groups of three lines, horizontal and vertical in turn around the tile. Each group reaches
// past the middle, to 3.5 or from 2.5 sixths, and so ends exactly on the nearest line of the next
// group. On a width of 24 the first group stops at 14, where the first vertical stands.
void PaintBasketWeave(PatternTile& t)
{
    const float right = float(int64_t(t.x) + t.w);
    const float bottom = float(int64_t(t.y) + t.h);
    for (float k : {0.5f, 1.5f, 2.5f}) {
        t.path.AddLine(float(t.x), DecimalY(t, k), DecimalX(t, 3.5f), DecimalY(t, k));
        PaintPath(t, S);
    }
    for (float k : {3.5f, 4.5f, 5.5f}) {
        t.path.AddLine(DecimalX(t, k), float(t.y), DecimalX(t, k), DecimalY(t, 3.5f));
        PaintPath(t, S);
    }
    for (float k : {0.5f, 1.5f, 2.5f}) {
        t.path.AddLine(DecimalX(t, k), DecimalY(t, 2.5f), DecimalX(t, k), bottom);
        PaintPath(t, S);
    }
    for (float k : {3.5f, 4.5f, 5.5f}) {
        t.path.AddLine(DecimalX(t, 2.5f), DecimalY(t, k), right, DecimalY(t, k));
        PaintPath(t, S);
    }
}

void PaintDottedGrid(PatternTile& t)
{
    // Dash lengths count in pen widths: one on, one off, repeated.
    static constexpr Gdiplus::REAL kDots[] = {1, 1, 1, 1};
    // The dash settings stay on the tile's pen after this function returns, so later strokes with
    // the same pen are dotted too.
    t.pen.SetDashCap(Gdiplus::DashCapRound);
    t.pen.SetDashPattern(kDots, 4);
    PaintLines(t, kMotif43);
}

// 5 x 5 squares on the centre and the corners, and the spokes from the centre to the corners.
void PaintNodeLattice(PatternTile& t)
{
    const float cx = TileX(t, 1, 2);
    const float cy = TileY(t, 1, 2);
    const PointF nodes[5] = {{cx, cy},
                             {float(t.x), float(t.y)},
                             {TileX(t, 1, 1), float(t.y)},
                             {TileX(t, 1, 1), TileY(t, 1, 1)},
                             {float(t.x), TileY(t, 1, 1)}};
    for (const PointF& node : nodes) {
        // Starting 2 units before the node with a size of 5 leaves 2 units on either side of the
        // node's own unit. The squares at the corners reach beyond the tile.
        t.path.AddRectangle(RectF(node.X - 2.0f, node.Y - 2.0f, 5.0f, 5.0f));
        PaintPath(t, S);
    }
    // Node 0 is the centre, so the spokes start at 1. They are drawn after the squares and run
    // over them up to the nodes.
    for (int k = 1; k < 5; ++k) {
        t.path.AddLine(nodes[0], nodes[k]);
        PaintPath(t, S);
    }
}

// Places 100 small shapes on a 10 by 10 grid. The spacing follows the tile size, while the shapes
// keep their size of 1 to 3 units.
void PaintConfetti(PatternTile& t)
{
    const float cw = float(t.w) / 10.0f;
    const float ch = float(t.h) / 10.0f;
    for (int i = 0; i < 10; ++i) {
        for (int j = 0; j < 10; ++j) {
            // Counts down the columns, as i moves along x. It alone picks the shape, so the layout
            // is the same on each call.
            const int k = 10 * i + j;
            const float mx = float(t.x) + (float(i) + 0.5f) * cw;
            const float my = float(t.y) + (float(j) + 0.5f) * ch;
            // The order of the tests decides for numbers that pass several: 12 becomes a circle
            // although 4 divides it, 20 a square although 5 divides it, and 0 a circle. 37 passes
            // none and falls to the taller triangle.
            if (k % 3 == 0) {
                t.path.AddEllipse(mx - 2.0f, my - 2.0f, 3.0f, 3.0f);
            } else if (k % 4 == 0) {
                t.path.AddRectangle(RectF(mx - 1.0f, my + 1.0f, 2.0f, 2.0f));
            } else if (k % 5 == 0) {
                const PointF tri[3] = {{mx + 1.0f, my + 1.0f}, {mx + 2.0f, my + 2.0f}, {mx, my + 2.0f}};
                t.path.AddPolygon(tri, 3);
            } else {
                const PointF tri[3] = {{mx + 1.0f, my}, {mx + 2.0f, my + 2.0f}, {mx, my + 2.0f}};
                t.path.AddPolygon(tri, 3);
            }
            PaintPath(t, S);
        }
    }
}

void PaintPolyline(PatternTile& t, const float* xs, const float* ys, int n)
{
    // Room for the six points of a bracket; n must not exceed 6.
    PointF points[6];
    for (int i = 0; i < n; ++i)
        points[i] = PointF(xs[i], ys[i]);
    t.path.StartFigure();
    t.path.AddLines(points, n);
    PaintPath(t, S);
}

// Draws four courses, each a bracket at the left edge, one or two blocks and a bracket at the
// right edge. Neighbouring courses are 2 units apart: on a height of 120 they cover 2 to 32, 34 to
// 62, 64 to 92 and 94 to 120.
void PaintStoneCourses(PatternTile& t)
{
    // ⌊k·W/d⌋ + off from the origin, one term per call so sums floor term by term.
    const auto X = [&t](int32_t k, int32_t d) { return Part(t.w, k, d); };
    const auto Y = [&t](int32_t k, int32_t d) { return Part(t.h, k, d); };
    const int64_t ox = t.x, oy = t.y;
    const int64_t W = t.w, H = t.h;
    // The sums stay integers until here, so every corner lands on a whole unit.
    const auto px = [ox](int64_t v) { return float(ox + v); };
    const auto py = [oy](int64_t v) { return float(oy + v); };
    const auto block = [&](int64_t x, int64_t y, int64_t w, int64_t h) {
        AddChamferedRectangle(t.path, RectF(px(x), py(y), float(w), float(h)));
        PaintPath(t, S);
    };
    // A six-point bracket from the tile edge in along the course's top, down the column with
    // its corners cut by one unit, and back along its bottom.
    const auto bracket = [&](int64_t edge, int64_t inner, int64_t column, int64_t top, int64_t bottom) {
        // inner lies one unit from column on the side of edge, which cuts the corner. The left
        // brackets pass column - 1 and the right ones column + 1, so the same code serves both
        // sides.
        const float xs[6] = {px(edge), px(inner), px(column), px(column), px(inner), px(edge)};
        const float ys[6] = {py(top), py(top), py(top + 1), py(bottom - 1), py(bottom), py(bottom)};
        PaintPolyline(t, xs, ys, 6);
    };
    // Course 1.
    bracket(0, X(1, 4) - 1, X(1, 4), 2, Y(1, 4) + 2);
    // On a width of 120 the left bracket stands at 30, this block covers 32 to 73, the next 75 to
    // 100, and the right bracket stands at 102, so the joints are 2 units wide.
    block(X(1, 4) + 2, 2, X(1, 3) + 1, Y(1, 4));
    // The 5 added to the start and taken from the width cancel, so the right edge is X(1, 3) +
    // 2·X(1, 4). As every term is floored alone, the last joint can vary: on a width of 70 it runs
    // from 57 to 60.
    block(X(1, 3) + X(1, 4) + 5, 2, X(1, 4) - 5, Y(1, 4));
    bracket(W, X(5, 6) + 3, X(5, 6) + 2, 2, Y(1, 4) + 2);
    // Course 2.
    bracket(0, X(1, 6) - 1, X(1, 6), Y(1, 4) + 4, Y(1, 2) + 2);
    // Joints are shifted against the first course: on a width of 120 the block covers 22 to 80,
    // between brackets at 20 and 82.
    block(X(1, 6) + 2, Y(1, 4) + 4, X(1, 2) - 2, Y(1, 4) - 2);
    bracket(W, X(2, 3) + 3, X(2, 3) + 2, Y(1, 4) + 4, Y(1, 2) + 2);
    // Course 3.
    bracket(0, X(1, 3) + 1, X(1, 3) + 2, Y(1, 2) + 4, Y(3, 4) + 2);
    // Here the block covers 44 to 108 on a width of 120, between brackets at 42 and 110.
    block(X(1, 3) + 4, Y(1, 2) + 4, X(1, 2) + 4, Y(1, 4) - 2);
    bracket(W, X(5, 6) + 11, X(5, 6) + 10, Y(1, 2) + 4, Y(3, 4) + 2);
    // Course 4.
    bracket(0, X(1, 4) - 1, X(1, 4), Y(3, 4) + 4, H);
    // This course ends on the bottom edge of the tile: the 4 units added to the top are taken from
    // the height again.
    block(X(1, 4) + 2, Y(3, 4) + 4, X(1, 4), Y(1, 4) - 4);
    block(X(1, 2) + 4, Y(3, 4) + 4, X(5, 12), Y(1, 4) - 4);
    bracket(W, X(11, 12) + 7, X(11, 12) + 6, Y(3, 4) + 4, H);
}

void PaintEyes(PatternTile& t)
{
    // The unit comes from the height alone and also scales the horizontal extent, so the rings
    // keep their proportions on wide tiles.
    const float u = float(t.h / 20);
    const float cx = TileX(t, 1, 2);
    const float cy = TileY(t, 1, 2);
    // Four nested rings that grow in equal steps. With u = 5 the outermost reaches 24 above and
    // below the centre and 60 to each side, past the edges of a tile 100 wide.
    for (int k = 1; k <= 4; ++k) {
        const float fk = float(k);
        // Top, right of top, outer right; the bottom half mirrors them; the left half too.
        const PointF ring[10] = {{cx, cy - 1.2f * fk * u},
                                 {cx + 1.2f * fk * u, cy - fk * u},
                                 {cx + 3.0f * fk * u, cy - 0.35f * fk * u},
                                 {cx + 3.0f * fk * u, cy + 0.35f * fk * u},
                                 {cx + 1.2f * fk * u, cy + fk * u},
                                 {cx, cy + 1.2f * fk * u},
                                 {cx - 1.2f * fk * u, cy + fk * u},
                                 {cx - 3.0f * fk * u, cy + 0.35f * fk * u},
                                 {cx - 3.0f * fk * u, cy - 0.35f * fk * u},
                                 {cx - 1.2f * fk * u, cy - fk * u}};
        t.path.AddClosedCurve(ring, 10);
        PaintPath(t, S);
    }
    // The upper lid arches from 2/5 of the height at both sides to 7/40 in the middle. On a height
    // of 40 the points lie at 16, 9, 7, 9, 16. Equal heights at both ends let the line continue
    // into an adjoining tile.
    const PointF upper[5] = {{float(t.x), TileY(t, 2, 5)},
                             {TileX(t, 1, 4), TileY(t, 9, 40)},
                             {TileX(t, 1, 2), TileY(t, 7, 40)},
                             {TileX(t, 3, 4), TileY(t, 9, 40)},
                             {TileX(t, 1, 1), TileY(t, 2, 5)}};
    t.path.AddCurve(upper, 5);
    PaintPath(t, S);
    // The upper lid reflected about half height: 24, 31, 33, 31, 24 on a height of 40.
    const PointF lower[5] = {{float(t.x), TileY(t, 3, 5)},
                             {TileX(t, 1, 4), TileY(t, 31, 40)},
                             {TileX(t, 1, 2), TileY(t, 33, 40)},
                             {TileX(t, 3, 4), TileY(t, 31, 40)},
                             {TileX(t, 1, 1), TileY(t, 3, 5)}};
    t.path.AddCurve(lower, 5);
    PaintPath(t, S);
}

} // namespace

// Expects an empty path, since the first figure is added to whatever the tile's path already holds
// and is painted with it. Returns true once a motif has been drawn.
bool PaintTileMotif(int32_t pattern, PatternTile& tile)
{
    switch (pattern) {
    case 0: PaintLines(tile, kMotif0); return true;
    case 1: PaintLines(tile, kMotif1); return true;
    case 2: PaintLines(tile, kMotif2); return true;
    case 3: PaintLines(tile, kMotif3); return true;
    case 4: PaintLines(tile, kMotif4); return true;
    case 5: PaintLines(tile, kMotif5); return true;
    case 6: PaintLines(tile, kMotif6); return true;
    case 7: PaintLines(tile, kMotif7); return true;
    case 8: PaintLines(tile, kMotif8); return true;
    case 9: PaintLines(tile, kMotif9); return true;
    case 10: PaintDoubleDiagonals(tile); return true;
    case 11: PaintLines(tile, kMotif11); return true;
    case 12: PaintLines(tile, kMotif12); return true;
    case 13: PaintLines(tile, kMotif13); return true;
    case 14: PaintLines(tile, kMotif14); return true;
    case 15: PaintLines(tile, kMotif15); return true;
    case 16: PaintLines(tile, kMotif16); return true;
    case 17: PaintLines(tile, kMotif17); return true;
    case 27: PaintBasketWeave(tile); return true;
    case 28: PaintLines(tile, kMotif28); return true;
    case 29: PaintLines(tile, kMotif29); return true;
    case 30: PaintLines(tile, kMotif30); return true;
    case 31: PaintLines(tile, kMotif31); return true;
    case 32: PaintLines(tile, kMotif32); return true;
    case 33: PaintLines(tile, kMotif33); return true;
    case 34: PaintLines(tile, kMotif34); return true;
    // The squares go first, so the connecting lines are drawn over their outlines.
    case 35: PaintBoxes(tile, kBoxMotif35); PaintLines(tile, kMotif35); return true;
    case 36: PaintBoxes(tile, kBoxMotif36); return true;
    case 37: PaintLines(tile, kMotif37); return true;
    case 38: PaintLines(tile, kMotif38); return true;
    case 39: PaintLines(tile, kMotif39); return true;
    case 40: PaintLines(tile, kMotif40); return true;
    case 41: PaintBoxes(tile, kBoxMotif41); return true;
    case 42: PaintBoxes(tile, kBoxMotif42); return true;
    case 43: PaintDottedGrid(tile); return true;
    case 44: PaintLines(tile, kMotif44); PaintBoxes(tile, kBoxMotif44); return true;
    case 45: PaintLines(tile, kMotif45); return true;
    case 46: PaintLines(tile, kMotif46); return true;
    case 47: PaintBoxes(tile, kBoxMotif47); return true;
    case 48: PaintBoxes(tile, kBoxMotif48); return true;
    case 49: PaintLines(tile, kMotif49); return true;
    case 50: PaintBoxes(tile, kBoxMotif50); return true;
    case 51: PaintLines(tile, kMotif51); return true;
    case 52: PaintLines(tile, kMotif52); return true;
    case 54: PaintLines(tile, kMotif54); return true;
    case 65: PaintLines(tile, kMotif65); return true;
    case 66: PaintLines(tile, kMotif66); return true;
    case 67: PaintNodeLattice(tile); return true;
    case 68: PaintLines(tile, kMotif68); return true;
    case 69: PaintFloat(tile, kFloatMotif69); return true;
    case 70: PaintConfetti(tile); return true;
    case 71: PaintFloat(tile, kFloatMotif71); return true;
    case 72: PaintStoneCourses(tile); return true;
    case 73: PaintEyes(tile); return true;
    // Numbers without a motif, such as 18 to 26, 53 and 55 to 64, leave the tile untouched, and
    // the result tells the caller that nothing was drawn.
    default: return false;
    }
}
