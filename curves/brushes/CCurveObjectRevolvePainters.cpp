// The revolve painters: the revolved curve laid down band by band, one band per angle step in
// the order of the painter's angle schedule (later bands cover earlier ones), each band shaded
// by moving the lightness of the fill colour. The painters differ by the profile they expect
// (straight segments, a typed path, smooth curves), by whether the rings spread from band to
// band, by their schedules and shades and by how a band is built.
#include "curves/CCurveObject.h"

#include "core/ColorShift.h"
#include "curves/brushes/RevolveGeometry.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::ARGB;
using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

enum class Painter { Polyline, TypedPath, Curve, Spread };

// One loop of a schedule: bands from `first`, the next `dir` steps on, while the angle meets
// the bound; each band sweeps `sweepSign` steps.
struct BandLoop {
    enum Cmp { AtLeast, AtMost, Above, Below };
    int64_t first;
    int32_t dir;
    Cmp cmp;
    int64_t bound;
    int32_t sweepSign;

    bool Meets(int64_t f) const
    {
        switch (cmp) {
        case AtLeast: return f >= bound;
        case AtMost: return f <= bound;
        case Above: return f > bound;
        case Below: return f < bound;
        }
        return false;
    }
};

struct Schedule {
    Painter painter;
    int64_t step;
    int32_t light;
    int32_t loops;
    BandLoop loop[2];
};

// The angle step the painters take: as stored, but at least one degree so the loops end.
int64_t PainterStep(int32_t stored) { return std::max<int64_t>(stored, 1); }

Schedule ScheduleOf(Painter painter, const CCurveObject& c)
{
    const int64_t step = PainterStep(c.m_nRevolveAngleStep);
    const int64_t e = c.m_nRevolveEndAngle;
    const int64_t s90 = step == 90 ? c.m_nRevolveStartAngle : 0;
    const int64_t d = e <= 90 ? 270 : e <= 180 ? e : e <= 270 ? 360 - e : 90;
    const int64_t e2 = e > 270 ? e - 270 : 0;
    const int64_t cc = e <= 90 ? 270 : e <= 270 ? 360 - e : 90;
    const int64_t b = (c.m_nRevolveLight == 0 ? 90 : 180) + s90;
    Schedule s{painter, step, c.m_nRevolveLight, 2, {}};
    switch (painter) {
    case Painter::Polyline:
        s.loop[0] = {270 - s90, -1, BandLoop::AtLeast, d + s90, -1};
        s.loop[1] = {-90 - s90, +1, BandLoop::AtMost, e2, +1};
        break;
    case Painter::TypedPath:
        s.loop[0] = {-90, +1, BandLoop::AtMost, e2, +1};
        s.loop[1] = {270, -1, BandLoop::Above, cc, -1};
        break;
    case Painter::Curve:
        s.loop[0] = {360 - s90, -1, BandLoop::Above, b, -1};
        s.loop[1] = {-s90, +1, BandLoop::Below, b, +1};
        break;
    case Painter::Spread: s.loops = 1; break;
    }
    return s;
}

// The spread painters' one loop: down from -90 (or 0) to the negated end angle.
Schedule SpreadSchedule(const CCurveObject& c, int64_t first, int32_t sweepSign)
{
    Schedule s = ScheduleOf(Painter::Spread, c);
    s.loop[0] = {first, -1, BandLoop::Above, -int64_t(c.m_nRevolveEndAngle), sweepSign};
    return s;
}

// The lightness change of a band at angle f in loop `l` (0 or 1).
int32_t ShadeOf(const Schedule& s, int32_t l, int64_t f)
{
    const int64_t step = s.step;
    const int32_t o = step == 90 ? 45 : 1;
    const int32_t v = step <= 2 ? 1 : step <= 7 ? int32_t(step) : 8;
    const int32_t light = s.light;
    auto pick = [](bool first, int32_t a, int32_t b) { return first ? a : b; };
    switch (s.painter) {
    case Painter::Polyline:
        if (l == 0) {
            if (light == 1)
                return pick(f < 181, -1, +1);
            if (light == 2)
                return pick(f < 181, +1, -1);
            return pick(f < 181, +o, -o);
        }
        if (light == 1)
            return pick(f < 0, -1, +1);
        if (light == 2)
            return pick(f < 0, +1, -1);
        return pick(f < 0, -o, +o);
    case Painter::TypedPath:
        if (l == 0) {
            if (light == 2)
                return pick(f < 0, +1, -1);
            return pick(f < 0, -v, +v);
        }
        if (light == 1)
            return pick(f < 181, -1, +1);
        return pick(f < 181, +v, -v);
    case Painter::Curve: {
        const int32_t big = step == 90 ? (l == 0 ? 45 : 49) : v;
        if (light == 1)
            return l == 0 ? pick(f < 360, +1, 0) : +1;
        if (light == 2)
            return l == 0 ? pick(f < 360, -1, 0) : -1;
        if (l == 1)
            return +big;
        return f <= 180 ? +big : f <= 270 ? -big : +big;
    }
    case Painter::Spread: return (f / 90) % 2 == 0 ? +1 : -1;
    }
    return 0;
}

int32_t RgbOf(COLORREF c) { return (int32_t(GetRValue(c)) << 16) | (int32_t(GetGValue(c)) << 8) | GetBValue(c); }
ARGB Opaque(int32_t rgb) { return 0xFF000000u | (ARGB(rgb) & 0xFFFFFFu); }

// Runs the schedule, handing every band its angle, sweep and colour: the plain fill colour
// unless the fill mode shades, when the running colour (the fill at the start of each loop)
// moves by the band's shade first.
template <class Band>
void RunBands(const Schedule& s, const CCurveObject& c, Band&& band)
{
    const bool shaded = c.m_nRevolveFillMode == 1;
    const int32_t fill = RgbOf(c.m_clrFill);
    for (int32_t l = 0; l < s.loops; ++l) {
        const BandLoop& loop = s.loop[l];
        int32_t running = fill;
        int32_t bands = 0;
        for (int64_t f = loop.first; loop.Meets(f) && bands < kMaxRevolveBands; f += loop.dir * s.step, ++bands) {
            ARGB color = Opaque(fill);
            if (shaded) {
                running = WrapLightness(running, ShadeOf(s, l, f));
                color = Opaque(running);
            }
            band(float(f), float(loop.sweepSign * s.step), color);
        }
    }
}

// A band's ring points: S where each ring's arc starts, E where it ends.
struct BandPoints {
    std::vector<RectF> rings;
    std::vector<PointF> s, e;

    void Take(const RevolveGeometry& g, float p, float f, float sweep)
    {
        g.Rings(p, rings);
        g.RingPoints(rings, f, s);
        g.RingPoints(rings, f + sweep, e);
    }
};

// Paints band paths, turned with the figure when it turns, and keeps the box of every path it
// is asked to keep; that box becomes the curve's corner points.
class BandCanvas {
public:
    BandCanvas(Graphics& graphics, const RevolveGeometry& g) : m_graphics(graphics), m_geometry(g) {}

    void Fill(const Gdiplus::Brush& brush, GraphicsPath& path, bool keep = true)
    {
        Turn(path);
        m_graphics.FillPath(&brush, &path);
        if (keep)
            Keep(path);
    }
    void Draw(const Gdiplus::Pen& pen, GraphicsPath& path, bool keep = false)
    {
        Turn(path);
        m_graphics.DrawPath(&pen, &path);
        if (keep)
            Keep(path);
    }
    void Keep(const GraphicsPath& path)
    {
        for (const PointF& q : path.Points()) {
            m_min.X = std::min(m_min.X, q.X);
            m_min.Y = std::min(m_min.Y, q.Y);
            m_max.X = std::max(m_max.X, q.X);
            m_max.Y = std::max(m_max.Y, q.Y);
            m_kept = true;
        }
    }
    // The box of what was kept, as a path for the corner points.
    GraphicsPath Box() const
    {
        GraphicsPath box;
        if (m_kept) {
            const PointF corners[4] = {m_min, PointF(m_max.X, m_min.Y), m_max, PointF(m_min.X, m_max.Y)};
            box.AddPolygon(corners, 4);
        }
        return box;
    }

private:
    void Turn(GraphicsPath& path) const
    {
        if (m_geometry.Turns())
            path.Transform(&m_geometry.Turn());
    }

    Graphics& m_graphics;
    const RevolveGeometry& m_geometry;
    PointF m_min{1e30f, 1e30f}, m_max{-1e30f, -1e30f};
    bool m_kept = false;
};

// The cap: the polygon through every ring's end point.
GraphicsPath Cap(const std::vector<PointF>& e)
{
    GraphicsPath path;
    if (!e.empty())
        path.AddPolygon(e.data(), Gdiplus::INT(e.size()));
    return path;
}

// Edge line i (E[i-1] to E[i]), with the line back to E[0] after the last point of a closed
// profile.
GraphicsPath Edge(const std::vector<PointF>& e, size_t i, bool closing)
{
    GraphicsPath path;
    path.AddLine(e[i - 1], e[i]);
    if (closing)
        path.AddLine(e[i], e[0]);
    return path;
}

// The pen the polyline painters draw ring pieces with: the fill darkened by 60, one unit wide.
Gdiplus::Pen RingPen(const CCurveObject& c) { return Gdiplus::Pen(Color(Opaque(WrapLightness(RgbOf(c.m_clrFill), -60))), 1.0f); }

// The piece of ring i a band spans: its chord, or with arcs its arc; forward from where the
// ring's arc starts to where it ends, or back.
void AddPiece(GraphicsPath& path, const BandPoints& b, size_t i, bool arcs, bool forward, float f, float sweep)
{
    if (arcs)
        forward ? RevolveGeometry::AddRingArc(path, b.rings[i], f, sweep)
                : RevolveGeometry::AddRingArc(path, b.rings[i], f + sweep, -sweep);
    else
        forward ? path.AddLine(b.s[i], b.e[i]) : path.AddLine(b.e[i], b.s[i]);
}

// The four-sided piece between rings `from` and `to`: back along the first, forward along the
// second, closed.
GraphicsPath Quad(const BandPoints& b, size_t from, size_t to, bool arcs, float f, float sweep)
{
    GraphicsPath quad(Gdiplus::FillModeWinding);
    AddPiece(quad, b, from, arcs, false, f, sweep);
    AddPiece(quad, b, to, arcs, true, f, sweep);
    quad.CloseFigure();
    return quad;
}

// Straight profiles (kinds 4 and 12): a quad a point with its edge line, the profile's cap when
// it is closed, and ring pieces in the darker ring pen; with arcs for spread rings.
void PaintPolylineBands(CCurveObject& c, Graphics& graphics, const Schedule& schedule, bool arcs)
{
    const Gdiplus::Pen ringPen = RingPen(c);
    GraphicsPath q;
    c.BuildKindPath(&q);
    const RevolveGeometry g(c, q);
    BandCanvas canvas(graphics, g);
    q.Transform(&g.Turn());
    canvas.Keep(q);
    const size_t n = size_t(g.Count());
    const bool closed = c.m_bClosed != FALSE;
    BandPoints b;
    float p = 1.0f;
    RunBands(schedule, c, [&](float f, float sweep, ARGB color) {
        const Gdiplus::SolidBrush brush{Color(color)};
        const Gdiplus::Pen pen(Color(color), 1.0f);
        b.Take(g, p, f, sweep);
        for (size_t i = 0; i < n; ++i) {
            GraphicsPath piece;
            AddPiece(piece, b, i, arcs, i != 0, f, sweep);
            if (i == 0) {
                canvas.Draw(ringPen, piece, true);
                continue;
            }
            GraphicsPath quad = Quad(b, i - 1, i, arcs, f, sweep);
            canvas.Fill(brush, quad);
            const bool last = i + 1 == n;
            GraphicsPath edge = Edge(b.e, i, last && closed);
            canvas.Draw(pen, edge);
            if (last && closed) {
                GraphicsPath cap = Cap(b.e);
                canvas.Fill(brush, cap, false);
            }
            // A closed profile's chords are kept but not drawn; arcs are always drawn.
            if (arcs || !closed)
                canvas.Draw(ringPen, piece, true);
            else
                canvas.Keep(piece);
        }
        p = g.NextSpread(p);
    });
    GraphicsPath box = canvas.Box();
    c.UpdateCornerPoints(&box);
}

// Typed paths (kind 13): a quad a point with its edge line, the cap at the last point and a
// closing piece back to the first ring. Plain rings take the outline of the path and colour
// each point apart; spread rings take the stored points and arcs.
void PaintTypedBands(CCurveObject& c, Graphics& graphics, const Schedule& schedule, bool spread)
{
    GraphicsPath q;
    c.BuildKindPath(&q);
    if (!spread)
        q.Outline(nullptr, 0.25f);
    const RevolveGeometry g(c, q);
    BandCanvas canvas(graphics, g);
    const size_t n = size_t(g.Count());
    BandPoints b;
    float p = 1.0f;
    RunBands(schedule, c, [&](float f, float sweep, ARGB color) {
        b.Take(g, p, f, sweep);
        p = g.NextSpread(p);
        ARGB pointColor = color;
        for (size_t i = 1; i < n; ++i) {
            // Each point adds i + 2 to every channel of the band colour, wrapping.
            if (!spread) {
                const uint32_t add = uint32_t(i + 2) & 0xFF;
                pointColor = 0xFF000000u;
                for (int32_t shift = 0; shift <= 16; shift += 8)
                    pointColor |= ((((color >> shift) & 0xFFu) + add) & 0xFFu) << shift;
            }
            const Gdiplus::SolidBrush brush{Color(pointColor)};
            const Gdiplus::Pen pen(Color(pointColor), 1.0f);
            GraphicsPath quad = Quad(b, i - 1, i, spread, f, sweep);
            canvas.Fill(brush, quad);
            GraphicsPath edge = Edge(b.e, i, false);
            canvas.Draw(pen, edge);
            if (i + 1 == n) {
                GraphicsPath cap = Cap(b.e);
                canvas.Fill(brush, cap, false);
            }
        }
        if (n == 0)
            return;
        const Gdiplus::SolidBrush closing{Color(pointColor)};
        GraphicsPath back = Quad(b, n - 1, 0, spread, f, sweep);
        canvas.Fill(closing, back);
    });
    GraphicsPath box = canvas.Box();
    c.UpdateCornerPoints(&box);
}

} // namespace

void CCurveObject::DrawRevolvedPolyline(Graphics& graphics)
{
    PaintPolylineBands(*this, graphics, ScheduleOf(Painter::Polyline, *this), false);
}

void CCurveObject::DrawSpreadPolyline(Graphics& graphics)
{
    PaintPolylineBands(*this, graphics, SpreadSchedule(*this, -90, +1), true);
}

void CCurveObject::DrawRevolvedTypedPath(Graphics& graphics)
{
    PaintTypedBands(*this, graphics, ScheduleOf(Painter::TypedPath, *this), false);
}

void CCurveObject::DrawSpreadTypedPath(Graphics& graphics)
{
    PaintTypedBands(*this, graphics, SpreadSchedule(*this, -90, +1), true);
}

void CCurveObject::DrawRevolvedCurve(Graphics& graphics)
{
    GraphicsPath q;
    BuildKindPath(&q);
    const RevolveGeometry g(*this, q);
    BandCanvas canvas(graphics, g);
    const std::vector<BYTE>& types = g.Types();
    const Gdiplus::INT n = Gdiplus::INT(g.Count());
    BandPoints b;
    RunBands(ScheduleOf(Painter::Curve, *this), *this, [&](float f, float sweep, ARGB color) {
        if (n == 0)
            return;
        const Gdiplus::SolidBrush brush{Color(color)};
        const Gdiplus::Pen pen(Color(color), 1.0f);
        b.Take(g, 1.0f, f, sweep);
        // The ends of every ring piece, then back along their starts.
        GraphicsPath band(b.e.data(), types.data(), n, Gdiplus::FillModeAlternate);
        GraphicsPath starts(b.s.data(), types.data(), n);
        starts.Reverse();
        band.AddPath(&starts, TRUE);
        canvas.Fill(brush, band);
        canvas.Draw(pen, band);
    });
    GraphicsPath box = canvas.Box();
    UpdateCornerPoints(&box);
}

void CCurveObject::DrawSpreadCurve(Graphics& graphics)
{
    GraphicsPath q;
    BuildKindPath(&q);
    const RevolveGeometry g(*this, q);
    BandCanvas canvas(graphics, g);
    const std::vector<BYTE>& types = g.Types();
    const Gdiplus::INT n = Gdiplus::INT(g.Count());
    std::vector<PointF> previous = g.ShiftedPoints();
    BandPoints b;
    float p = 1.0f;
    RunBands(SpreadSchedule(*this, 0, -1), *this, [&](float f, float sweep, ARGB color) {
        if (n == 0)
            return;
        const Gdiplus::SolidBrush brush{Color(color)};
        const Gdiplus::Pen pen(Color(color), 1.0f);
        b.Take(g, p, f, sweep);
        // The last band's edge backwards, then this band's first ring, its edge and its last
        // ring back.
        GraphicsPath band(previous.data(), types.data(), n, Gdiplus::FillModeWinding);
        band.Reverse();
        band.StartFigure();
        RevolveGeometry::AddRingArc(band, b.rings[0], f, sweep);
        GraphicsPath ends(b.e.data(), types.data(), n);
        band.AddPath(&ends, TRUE);
        RevolveGeometry::AddRingArc(band, b.rings[size_t(n - 1)], f + sweep, -sweep);
        canvas.Fill(brush, band);
        canvas.Draw(pen, band);
        previous = b.e;
        p = g.NextSpread(p);
    });
    GraphicsPath box = canvas.Box();
    UpdateCornerPoints(&box);
}
