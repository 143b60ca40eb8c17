// Pies and doughnuts, flat and 3D: a plain pie (types 2, 22), every slice pulled out (3, 24),
// the first slice pulled out to the right (4, 25), a ring (5, 23) and a ring with every sector
// pulled out (6, 26). Each series is one slice sized by its first value.
#include "chart/CGraphObject.h"

#include "chart/ChartFlatLayout.h"
#include "chart/ChartGeometry.h"
#include "chart/ChartPaint.h"
#include "core/ColorHelpers.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "core/ViewSettings.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The kind picks the layout in the PiePainter constructor, how slices move and which paint pass
// runs. Flat or 3D is a separate flag, so each kind serves two chart types.
enum class PieKind { Plain, CutAll, CutOne, Ring, CutRing };

// How far the pulled-out slices move, and the depth of the bodies that ignore the thickness.
constexpr float kPullOut = 15.0f;

// A pulled-out slice's move by its start angle and sweep: the first row that matches holds.
struct PullOutRule {
    // Angles are in degrees, clockwise from the right, as GDI+ measures them. The range is half
    // open, so a start of exactly 270 belongs to the next quadrant's row.
    float fStartFrom, fStartTo;   // fStartFrom <= start < fStartTo
    // A slice sweeping this much or more is left in place, so a single slice of 360 degrees does
    // not move.
    float fSweepBelow;
    float dx, dy;
};
// A cut pie is laid out from 180 and its angles are not wrapped back, so the rows run from 180 to
// 540; 360 to 450 is the lower right quadrant. The shifts are plain 15s and have to follow
// kPullOut if that changes.
constexpr PullOutRule kCutPieRules[] = {
    {180, 270, 270, -15, -15}, {360, 450, 180, 15, 15}, {450, 540, 180, -15, 15}, {270, 360, 180, 15, -15}};
// A cut ring is laid out from 0, so its rows are the plain quadrants. A sector starting at 100
// with a sweep of 60 moves by (-15, 15), down and to the left.
constexpr PullOutRule kCutRingRules[] = {
    {0, 90, 180, 15, 15}, {90, 180, 180, -15, 15}, {180, 270, 180, -15, -15}, {270, 360, 180, 15, -15}};

template <size_t N>
PointF PullOut(const PullOutRule (&rules)[N], float start, float sweep)
{
    // The direction comes from the start angle alone, not from the slice's middle: a cut pie slice
    // from 260 to 320 still moves up and left.
    for (const PullOutRule& r : rules)
        if (start >= r.fStartFrom && start < r.fStartTo && sweep < r.fSweepBelow)
            return PointF(r.dx, r.dy);
    // Reached by a sweep too wide for its row or a start outside the table, such as an empty last
    // slice that begins exactly at 540.
    return PointF(0.0f, 0.0f);
}

// The colour with its lightness moved by `delta`, held to 0..255 so a very dark or very light
// colour keeps its shade on its own side.
Color Shade(COLORREF c, int32_t delta)
{
    // COLORREF keeps red in the low byte while the HLS helpers take 0x00RRGGBB, so the channels
    // are repacked: RGB(16, 32, 48) becomes 0x102030.
    const int32_t rgb = int32_t((DWORD(GetRValue(c)) << 16) | (DWORD(GetGValue(c)) << 8) | GetBValue(c));
    const int32_t hls = RGBToHLS(rgb);
    const int32_t lightness = std::clamp((hls & 0xFF) + delta, 0, 255);
    // Only the low byte, the lightness, is replaced. The clamp above matters here as well, since a
    // value outside 0..255 would spill into the neighbouring byte.
    const int32_t out = HLSToRGB((hls & 0xFFFF00) | lightness);
    return Color(BYTE(out >> 16), BYTE(out >> 8), BYTE(out));
}

// Angles are in degrees and stay unwrapped: the first slice of a CutOne pie starts below 0, and
// slices laid out from 180 can run past 360. FrontArc, the rule tables and PaintCutOne compare
// against these raw values.
struct Slice {
    float fValue;   // as drawn: a cut pie's empty first slice takes a stand-in value
    float fStart;
    float fSweep;
    COLORREF clr;
    Color dark;
    Color light;
    float End() const { return fStart + fSweep; }
};

// The arc of a slice's wall that faces the viewer: a slice running past 360 shows from 0.
std::pair<float, float> FrontArc(const Slice& s)
{
    // The part before 360 lies on the far side of the pie and is dropped. A slice from 300 to 420
    // gives a start of 0 and a sweep of 60.
    if (s.fStart < 360.0f && s.End() > 360.0f)
        return {0.0f, s.End() - 360.0f};
    // Other slices come back whole, including those on the far side, whose walls are then largely
    // painted over by the top faces.
    return {s.fStart, s.fSweep};
}

// The first and last point of an arc as the path lays it out.
std::pair<PointF, PointF> ArcEnds(const RectF& box, float start, float sweep)
{
    // Reading the ends from a real path puts the cut faces on the same points as the arcs drawn
    // from the same box and angles.
    GraphicsPath arc;
    arc.AddArc(box, start, sweep);
    const Gdiplus::INT n = arc.GetPointCount();
    // At least one element is kept so that front() and back() are valid for an empty path; both
    // ends are then (0, 0).
    std::vector<PointF> points(size_t(std::max<Gdiplus::INT>(n, 1)));
    if (n > 0)
        arc.GetPathPoints(points.data(), n);
    return {points.front(), points.back()};
}

// The slice's top face: its arc lifted, closed through the lifted apex.
void AddWedge(GraphicsPath& path, const RectF& box, float start, float sweep, PointF apex, float lift)
{
    GraphicsPath arc;
    arc.AddArc(box, start, sweep);
    // Reversed, the arc runs from its end back to its start, so the last point read below is the
    // slice's start edge. The line goes from there to the apex, and closing the figure draws the
    // end edge.
    arc.Reverse();
    Gdiplus::Matrix up;
    up.Translate(0.0f, -lift);
    arc.Transform(&up);
    path.AddPath(&arc, FALSE);
    PointF last;
    path.GetLastPoint(&last);
    path.AddLine(last, PointF(apex.X, apex.Y - lift));
    path.CloseFigure();
}

// A curved strip along an arc, `dy` high (negative: upwards).
void AddBand(GraphicsPath& path, const RectF& box, float start, float sweep, float dy)
{
    path.AddArc(box, start, sweep);
    GraphicsPath back;
    back.AddArc(box, start, sweep);
    // The second arc has to run backwards: joining it to the first then draws a short vertical
    // edge at the arc's end, and closing draws the one at its start. Run forwards, the joining
    // lines would cut across the strip.
    back.Reverse();
    Gdiplus::Matrix move;
    move.Translate(0.0f, dy);
    back.Transform(&move);
    path.AddPath(&back, TRUE);
    path.CloseFigure();
}

// The cut face of a slice from the apex out to its edge point, `depth` high.
void AddRadialFace(GraphicsPath& path, PointF apex, PointF edge, float depth)
{
    // The face rises from the given points by `depth`, matching a top face that AddWedge lifts by
    // the same amount.
    const PointF points[] = {apex, edge, PointF(edge.X, edge.Y - depth), PointF(apex.X, apex.Y - depth)};
    path.AddLines(points, 4);
    path.CloseFigure();
}

// A doughnut's top face between the outer and the inner arc.
void AddRingSector(GraphicsPath& path, const RectF& outer, const RectF& hole, float start, float sweep)
{
    path.AddArc(outer, start, sweep);
    // The inner arc runs backwards from the end angle, so GDI+ joins the two arcs along the end
    // edge and CloseFigure adds the start edge.
    path.AddArc(hole, start + sweep, -sweep);
    path.CloseFigure();
}

// One paint of a pie type: the layout every pass shares.
class PiePainter {
public:
    PiePainter(CGraphObject& chart, Gdiplus::Graphics* g, PieKind kind, bool deep);
    void Paint();

private:
    // RectF takes a width and a height, so the box is m_left + m_pieW wide and its centre is at
    // 1.5 * m_left + 0.5 * m_pieW, the point Apex computes. With m_left 20 and m_pieW 280 it spans
    // 20 to 320, centred on 170. The move shifts the box without resizing it.
    RectF PieBox(PointF move) const
    {
        return RectF(float(m_left) + move.X, float(m_top) + move.Y, float(m_left + m_pieW), float(m_top + m_pieH));
    }
    // Shares its centre with PieBox, apart from integer rounding: with m_left 20 and m_pieW 280 it
    // spans 90 to 250, again centred on 170. A change to one box has to be made in the other to
    // keep the ring even.
    RectF HoleBox(PointF move) const
    {
        return RectF(float(m_left + m_pieW / 4) + move.X, float(m_top + m_pieH / 4) + move.Y,
                     float(m_left + m_pieW / 2), float(m_top + m_pieH / 2));
    }
    PointF Move(size_t i) const;
    PointF Apex(size_t i) const;
    void Fill(const GraphicsPath& path, const Color& fill, const Color* outline) const;
    void Label(const Slice& s);
    void PaintPlain();
    void PaintCutAll();
    void PaintCutOne();
    void PaintRing();
    void PaintCutRing();

    CGraphObject& m_chart;
    Gdiplus::Graphics* m_g;
    PieKind m_kind;
    bool m_deep;
    int32_t m_pieW = 0, m_pieH = 0, m_left = 0, m_top = 0;
    // The lift or wall height of Plain, CutOne and Ring, and the base of CutOne's move. CutAll and
    // CutRing use kPullOut instead.
    float m_T = 0.0f;
    float m_total = 0.0f;
    std::vector<Slice> m_slices;
};

PiePainter::PiePainter(CGraphObject& chart, Gdiplus::Graphics* g, PieKind kind, bool deep)
    : m_chart(chart), m_g(g), m_kind(kind), m_deep(deep)
{
    const int32_t W = chart.m_rcBounds.Width(), H = chart.m_rcBounds.Height();
    m_pieW = ChartTrunc(0.7 * W);
    m_pieH = ChartTrunc(0.6 * H);
    const CPoint origin = chart.GetPlotOrigin();
    // GetPlotOrigin returns (0, 0) when no legend or chart type rule sets a position, and the
    // defaults below then apply.
    if (origin.x != 0 || origin.y != 0) {
        m_left = origin.x;
        m_top = origin.y;
    } else {
        m_left = ChartTrunc(0.05 * W);
        m_top = kind == PieKind::Ring ? 0 : ChartTrunc(0.2 * H);
    }
    // Added to either origin, the chart's own or the default.
    if (kind == PieKind::Plain || kind == PieKind::CutOne)
        m_top += 10;
    m_T = float(chart.m_nPieThickness);

    const int32_t n = chart.SeriesInUse();
    for (int32_t i = 0; i < n; ++i) {
        float v = chart.GetValue(i, 0);
        // An empty first slice would have nothing to pull out: it is drawn with a stand-in.
        if (i == 0 && TruncToInt(v) == 0) {
            // The test is on the truncated value, so 0.6 is replaced too. With values 0, 30 and 50
            // the first slice of a CutAll pie becomes 20 of 100, a sweep of 72 degrees.
            if (kind == PieKind::CutAll)
                v = 20.0f;
            else if (kind == PieKind::CutOne)
                v = 10.0f;
        }
        m_slices.push_back({v, 0.0f, 0.0f, chart.m_series[i].clr, Shade(chart.m_series[i].clr, -30),
                            Shade(chart.m_series[i].clr, 30)});
        m_total += v;
    }
    // Sweeps need the finished total, so they are set in a second pass; starts need the final
    // sweeps and follow in a third.
    for (Slice& s : m_slices)
        s.fSweep = ChartFraction(s.fValue, m_total) * 360.0f;
    // The 3D one-slice pie leaves a gap of a fifth of its last slice before the first.
    if (kind == PieKind::CutOne && deep && !m_slices.empty())
        m_slices.back().fSweep *= 0.8f;
    // 180 is the left end of the pie. For CutOne the start is half the first slice before 0, so
    // that slice is centred on the right, the way Move pulls it: a sweep of 72 runs from -36 to
    // 36.
    float start = 180.0f;
    if (kind == PieKind::CutRing)
        start = 0.0f;
    else if (kind == PieKind::CutOne && !m_slices.empty())
        start = -m_slices.front().fSweep / 2.0f;
    for (Slice& s : m_slices) {
        s.fStart = start;
        start += s.fSweep;
    }
}

PointF PiePainter::Move(size_t i) const
{
    const Slice& s = m_slices[i];
    switch (m_kind) {
    case PieKind::CutAll: return PullOut(kCutPieRules, s.fStart, s.fSweep);
    case PieKind::CutRing: return PullOut(kCutRingRules, s.fStart, s.fSweep);
    // Only the first slice moves, and twice as far in 3D.
    case PieKind::CutOne: return i == 0 ? PointF(m_deep ? 2.0f * m_T : m_T, 0.0f) : PointF(0.0f, 0.0f);
    default: return PointF(0.0f, 0.0f);
    }
}

PointF PiePainter::Apex(size_t i) const
{
    PointF apex(float(1.5 * m_left + 0.5 * m_pieW), float(1.5 * m_top + 0.5 * m_pieH));
    const PointF move = Move(i);
    // The apex has to move with the slice's box, or the wedge would stretch back to the old
    // centre. The ring kinds have no apex and do not call this.
    if (m_kind == PieKind::CutOne) {
        apex.X += move.X;
    } else if (m_kind == PieKind::CutAll && (move.X != 0.0f || move.Y != 0.0f)) {
        // The apex follows the box by 14 to 16 units, by the start angle.
        const double theta = double(m_slices[i].fStart) * 3.1415926 / 180.0;
        // For a start of 180 the cosine is -1, so the apex moves left by 14 while the box moves by
        // 15.
        apex.X += float((move.X > 0 ? 1.0 : -1.0) * (15.0 + std::cos(theta)));
        apex.Y += float((move.Y > 0 ? 1.0 : -1.0) * (15.0 + std::sin(theta)));
    }
    return apex;
}

void PiePainter::Fill(const GraphicsPath& path, const Color& fill, const Color* outline) const
{
    const Gdiplus::SolidBrush brush(fill);
    m_g->FillPath(&brush, &path);
    // The outline is optional and is stroked after the fill, so it stays visible on top.
    if (outline) {
        const Gdiplus::Pen pen(*outline, float(m_chart.m_nSeriesLineWidth));
        m_g->DrawPath(&pen, &path);
    }
}

void PiePainter::Label(const Slice& s)
{
    if (!m_chart.m_bShowValues)
        return;
    const CString text = ChartValueText(ChartFraction(s.fValue * 100.0f, m_total), m_chart.m_bIntegerValues, true);
    // The slice's middle angle in radians: an end of 270 and a sweep of 90 give 225 degrees.
    const double phi = (double(s.End()) - double(s.fSweep) / 2.0) / 180.0 * 3.1415;
    const double lx = m_left + 0.5 * m_pieW, ly = m_top + 0.5 * m_pieH;
    double rx = 0.5 * std::min(m_pieW, m_pieH), ry = rx;
    if (m_kind == PieKind::Ring) {
        // Three eighths of the size is halfway between the hole's quarter and the rim's half, so
        // the label sits on the ring. A m_pieH of 180 gives 67, as the division is in integers.
        rx = (3 * int64_t(m_pieW)) / 8;
        ry = (3 * int64_t(m_pieH)) / 8;
    }
    double y = ly + ry * std::sin(phi);
    if (m_kind == PieKind::Plain)
        y -= int32_t(m_T) / 2;
    m_chart.DrawValueLabelAt(m_g, text, float(lx + rx * std::cos(phi)), float(y));
}

void PiePainter::Paint()
{
    // The paint passes rely on this check: PaintCutAll reads the first slice without testing for
    // one.
    if (m_slices.empty() || !m_g)
        return;
    switch (m_kind) {
    case PieKind::Plain: PaintPlain(); break;
    case PieKind::CutAll: PaintCutAll(); break;
    case PieKind::CutOne: PaintCutOne(); break;
    case PieKind::Ring: PaintRing(); break;
    case PieKind::CutRing: PaintCutRing(); break;
    }
}

void PiePainter::PaintPlain()
{
    const RectF box = PieBox(PointF(0.0f, 0.0f));
    // All walls are painted before any top face, so that no wall covers a neighbour's top.
    if (m_deep)
        for (const Slice& s : m_slices) {
            const auto [start, sweep] = FrontArc(s);
            GraphicsPath wall(Gdiplus::FillModeWinding);
            AddBand(wall, box, start, sweep, -m_T);
            Fill(wall, s.dark, &s.dark);
        }
    for (size_t i = 0; i < m_slices.size(); ++i) {
        GraphicsPath top;
        // The lift applies to the flat pie too, so the top face sits at the same height in both
        // forms.
        AddWedge(top, box, m_slices[i].fStart, m_slices[i].fSweep, Apex(i), m_T);
        Fill(top, ChartColor(m_slices[i].clr), nullptr);
        Label(m_slices[i]);
    }
}

void PiePainter::PaintCutAll()
{
    // The order is back to front: cut faces, the level bar, the curved walls, then the tops over
    // them all.
    if (m_deep) {
        for (size_t i = 0; i < m_slices.size(); ++i) {
            const auto [from, to] = ArcEnds(PieBox(Move(i)), m_slices[i].fStart, m_slices[i].fSweep);
            for (const PointF& edge : {from, to}) {
                GraphicsPath face;
                AddRadialFace(face, Apex(i), edge, kPullOut);
                Fill(face, m_slices[i].dark, nullptr);
            }
        }
        // The first slice starts at 180, pointing left, and this bar fills a level strip on the
        // left half in its dark shade. Its height of 15 is written out and has to match kPullOut.
        const Gdiplus::SolidBrush bar(m_slices.front().dark);
        m_g->FillRectangle(&bar, m_left, m_top + m_pieH / 2 - 15, m_pieW / 2, 15);
        for (size_t i = 0; i < m_slices.size(); ++i) {
            const auto [start, sweep] = FrontArc(m_slices[i]);
            GraphicsPath wall;
            // The move is looked up from the slice's own start, not from the shortened front arc,
            // so the wall stays with its top face.
            AddBand(wall, PieBox(Move(i)), start, sweep, -kPullOut);
            Fill(wall, m_slices[i].dark, nullptr);
        }
    }
    for (size_t i = 0; i < m_slices.size(); ++i) {
        GraphicsPath top;
        AddWedge(top, PieBox(Move(i)), m_slices[i].fStart, m_slices[i].fSweep, Apex(i), kPullOut);
        Fill(top, ChartColor(m_slices[i].clr), nullptr);
        Label(m_slices[i]);
    }
}

void PiePainter::PaintCutOne()
{
    if (m_deep) {
        for (size_t i = 0; i < m_slices.size(); ++i) {
            const Slice& s = m_slices[i];
            // The faces show where the slice's edges face the viewer.
            float start = s.fStart, sweep = s.fSweep;
            // Only the first slice starts below 0. Its range is cut to the lower half, so one face
            // stands at angle 0 and one at its lower edge: -36 to 36 becomes 0 to 36.
            if (s.fStart < 0.0f && s.End() > 0.0f) {
                start = 0.0f;
                sweep = s.fSweep / 2.0f;
            } else if (s.fStart < 180.0f && s.End() > 180.0f) {
                // The second face is placed at 180 instead of at the hidden end: a slice from 100
                // to 220 gets a sweep of 80.
                sweep = 180.0f - s.fStart;
            }
            const auto [from, to] = ArcEnds(PieBox(Move(i)), start, sweep);
            for (const PointF& edge : {from, to}) {
                GraphicsPath face;
                AddRadialFace(face, Apex(i), edge, m_T);
                Fill(face, s.dark, &s.dark);
            }
        }
        for (size_t i = 0; i < m_slices.size(); ++i) {
            GraphicsPath wall;
            // FrontArc is not needed here: the layout starts half a slice before 0, so the last
            // slice ends before 360.
            AddBand(wall, PieBox(Move(i)), m_slices[i].fStart, m_slices[i].fSweep, -m_T);
            Fill(wall, m_slices[i].dark, &m_slices[i].dark);
        }
    }
    for (size_t i = 0; i < m_slices.size(); ++i) {
        GraphicsPath top;
        AddWedge(top, PieBox(Move(i)), m_slices[i].fStart, m_slices[i].fSweep, Apex(i), m_T);
        Fill(top, ChartColor(m_slices[i].clr), nullptr);
        Label(m_slices[i]);
    }
}

void PiePainter::PaintRing()
{
    const RectF box = PieBox(PointF(0.0f, 0.0f)), hole = HoleBox(PointF(0.0f, 0.0f));
    // A ring's top face stays at the box and its walls hang m_T below it, the opposite of the
    // pies, whose tops are lifted.
    if (m_deep)
        for (const Slice& s : m_slices) {
            const auto [start, sweep] = FrontArc(s);
            GraphicsPath outer;
            AddBand(outer, box, start, sweep, m_T);
            Fill(outer, s.dark, &s.dark);
            GraphicsPath inner;
            // The inner wall takes the whole arc, because its far side shows through the hole. The
            // tops painted later cover what lies under the ring.
            AddBand(inner, hole, s.fStart, s.fSweep, m_T);
            Fill(inner, s.light, &s.dark);
        }
    for (const Slice& s : m_slices) {
        GraphicsPath top;
        AddRingSector(top, box, hole, s.fStart, s.fSweep);
        const Color fill = ChartColor(s.clr);
        Fill(top, fill, &fill);
        Label(s);
    }
}

void PiePainter::PaintCutRing()
{
    if (m_deep) {
        for (size_t i = 0; i < m_slices.size(); ++i) {
            const Slice& s = m_slices[i];
            // Sectors laid out from 0 do not run past 360, so the whole arc is used instead of
            // FrontArc.
            GraphicsPath outer;
            AddBand(outer, PieBox(Move(i)), s.fStart, s.fSweep, kPullOut);
            Fill(outer, s.dark, nullptr);
            GraphicsPath inner;
            AddBand(inner, HoleBox(Move(i)), s.fStart, s.fSweep, kPullOut);
            Fill(inner, s.dark, nullptr);
        }
        for (size_t i = 0; i < m_slices.size(); ++i) {
            const Slice& s = m_slices[i];
            const RectF box = PieBox(Move(i));
            const auto [os, oe] = ArcEnds(box, s.fStart, s.fSweep);
            const auto [is, ie] = ArcEnds(HoleBox(Move(i)), s.fStart, s.fSweep);
            // The grey at the top of each face is the default shade's red, whatever the colour.
            const BYTE grey = i < size_t(kSeriesColorCount) ? GetRValue(g_aSeriesColors[i].lighter) : 255;
            // The gradient area is the moved box with a margin of 15 on each side. The faces hang
            // kPullOut below the box and so stay inside it; beyond it the tiled gradient would
            // start again.
            Gdiplus::LinearGradientBrush brush(
                RectF(box.X - 15.0f, box.Y - 15.0f, float(m_left + m_pieW + 30), float(m_top + m_pieH + 30)),
                Color(grey, grey, grey), ChartColor(s.clr), Gdiplus::LinearGradientModeVertical);
            brush.SetWrapMode(Gdiplus::WrapModeTile);
            brush.SetGammaCorrection(TRUE);
            // One face at the sector's start edge and one at its end edge, each pairing the inner
            // point with the outer point at the same angle.
            for (const auto& [inner, outer] : {std::pair{is, os}, std::pair{ie, oe}}) {
                GraphicsPath face;
                const PointF points[] = {inner, PointF(inner.X, inner.Y + kPullOut), PointF(outer.X, outer.Y + kPullOut),
                                         outer};
                face.AddLines(points, 4);
                face.CloseFigure();
                m_g->FillPath(&brush, &face);
            }
        }
    }
    // One area for all sectors, so the gradient runs across the ring as a whole instead of
    // restarting in each sector.
    const RectF shine(float(m_left - 12), float(m_top - 12), float(m_left + m_pieW + 24), float(m_top + m_pieH + 24));
    for (size_t i = 0; i < m_slices.size(); ++i) {
        const Slice& s = m_slices[i];
        GraphicsPath top;
        AddRingSector(top, PieBox(Move(i)), HoleBox(Move(i)), s.fStart, s.fSweep);
        // Style 0 is a plain fill; any other value fades from white at the top to the slice's
        // colour.
        if (m_chart.m_nBarFillStyle == 0) {
            Fill(top, ChartColor(s.clr), nullptr);
        } else {
            Gdiplus::LinearGradientBrush brush(shine, Color(255, 255, 255), ChartColor(s.clr),
                                               Gdiplus::LinearGradientModeVertical);
            brush.SetWrapMode(Gdiplus::WrapModeTile);
            brush.SetGammaCorrection(TRUE);
            m_g->FillPath(&brush, &top);
        }
        Label(s);
    }
}

} // namespace

// The painter lives for one call, so the layout is worked out afresh from the chart at each paint.
// Depth is chosen by exclusion: type 2 is flat and any other type drawn through here is 3D. The
// four methods below work the same way with their own flat type.
void CGraphObject::DrawPie(Gdiplus::Graphics* pGraphics)
{
    PiePainter(*this, pGraphics, PieKind::Plain, m_nChartType != 2).Paint();
}

void CGraphObject::DrawCutPie(Gdiplus::Graphics* pGraphics)
{
    PiePainter(*this, pGraphics, PieKind::CutAll, m_nChartType != 3).Paint();
}

void CGraphObject::DrawPieCutOneSlice(Gdiplus::Graphics* pGraphics)
{
    PiePainter(*this, pGraphics, PieKind::CutOne, m_nChartType != 4).Paint();
}

void CGraphObject::DrawDonaut(Gdiplus::Graphics* pGraphics)
{
    PiePainter(*this, pGraphics, PieKind::Ring, m_nChartType != 5).Paint();
}

void CGraphObject::DrawCutDonaut(Gdiplus::Graphics* pGraphics)
{
    PiePainter(*this, pGraphics, PieKind::CutRing, m_nChartType != 6).Paint();
}
