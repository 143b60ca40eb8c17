// Trapezoid rings: cell 0 in a polygon at the centre and the other rows in segments around it,
// one ring deep (765 with straight sides, 766 with its outer edges on the body ellipse) or two
// (768, 769, whose inner ring shows the next column). 770 draws cell 0 alone on a shadow.
#include "table/templates/business/CircularChartLayout.h"

#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <cmath>
#include <vector>

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// How a segment's inner and outer edges run: chords between the corners, or arcs of a circle
// (or of the body ellipse) through them.
enum class Edge { Chord, Arc, BodyArc };

struct RingSpec {
    float Ri, Ro;     // the radii of the inner and outer corners
    Edge inner, outer;
    int64_t cellStep; // 0 the standard item cell, 1 the next cell
};

// The segments' start angle: half a step before 12 o'clock, at 12 o'clock for five and six rows.
float FirstSegmentAngle(const CircularFrame& f, float A) { return f.n == 5 || f.n == 6 ? -90.0f : A / 2 - 90; }

// One ring of segments from α on; the inner corners at each segment's start go to `vertices`.
void PaintRing(Gdiplus::Graphics& g, const CTableObject& t, const CircularFrame& f, const RingSpec& ring,
               std::vector<PointF>& vertices)
{
    const float A = 360.0f / float(f.n - 1);
    Gdiplus::Pen pen(Gdiplus::Color(), 1.0f);
    SetChartLinePen(pen, t, true);
    const ChartFont font = ChartContentFont(t);
    float alpha = FirstSegmentAngle(f, A);
    vertices.clear();
    for (int32_t i = 1; i < f.n; ++i) {
        const PointF P1 = f.P(alpha, ring.Ri), P2 = f.P(alpha + A, ring.Ri);
        const PointF Q1 = f.P(alpha, ring.Ro), Q2 = f.P(alpha + A, ring.Ro);
        vertices.push_back(P1);
        Gdiplus::GraphicsPath segment;
        if (ring.inner == Edge::Chord)
            segment.AddLine(P1, P2);
        else
            segment.AddArc(f.Circle(ring.Ri), alpha, A);
        if (ring.outer == Edge::Chord)
            segment.AddLine(Q2, Q1);
        else
            segment.AddArc(ring.outer == Edge::BodyArc ? f.Body() : f.Circle(ring.Ro), alpha + A, -A);
        segment.CloseFigure();
        // The label square sits on the mean of the corners, half as wide as the start edge's
        // larger extent.
        const PointF mid((P1.X + P2.X + Q1.X + Q2.X) / 4, (P1.Y + P2.Y + Q1.Y + Q2.Y) / 4);
        const float h = std::max(std::fabs(Q1.X - P1.X) / 2, std::fabs(Q1.Y - P1.Y) / 2);
        const int64_t cell = CircularItemCell(t, i) + ring.cellStep;
        FillStrokeCircularPart(g, segment, t.CellOrBlank(cell).clrFill, pen);
        DrawChartLabelSquare(g, t.CellTextAt(cell), font, mid, h);
        alpha += A;
    }
}

// The centre: a polygon through the ring's inner corners in cell 0's colour, unframed, and cell
// 0's text in `textBox`. The corners grow with the rows.
void PaintCentre(Gdiplus::Graphics& g, const CTableObject& t, const std::vector<PointF>& vertices,
                 const RectF& textBox)
{
    const TableCellRecord& centre = t.CellOrBlank(0);
    if (vertices.size() >= 3) {
        const Gdiplus::SolidBrush brush(ChartColor(centre.clrFill));
        Gdiplus::GraphicsPath polygon;
        polygon.AddLines(vertices.data(), Gdiplus::INT(vertices.size()));
        polygon.CloseFigure();
        g.FillPath(&brush, &polygon);
    }
    DrawChartText(g, FixedText(centre.szText), ChartContentFont(t), textBox);
}

// The segment kinds: one ring or two from the same start, then the centre on the last ring's
// inner corners.
void PaintSegmentKind(Gdiplus::Graphics& g, const CTableObject& t, std::initializer_list<RingSpec> rings,
                      const RectF& textBox)
{
    const CircularFrame f = CircularFrameOf(t);
    if (f.n == 1)
        PaintLoneCircularCentre(g, t, f);
    if (!f.HasPitch())
        return;
    std::vector<PointF> vertices;
    for (const RingSpec& ring : rings)
        PaintRing(g, t, f, ring, vertices);
    PaintCentre(g, t, vertices, textBox);
}

RectF PitchSquare(const CircularFrame& f) { return RectF(f.cx - f.u, f.cy - f.u, 2 * f.u, 2 * f.u); }

} // namespace

void CTableObject::DrawCircularChart765(Gdiplus::Graphics* pGraphics)
{
    const CircularFrame f = CircularFrameOf(*this);
    const float half = f.S / 2;
    PaintSegmentKind(*pGraphics, *this, {{half - 1.8f * f.u, half, Edge::Chord, Edge::Chord, 0}}, PitchSquare(f));
}

void CTableObject::DrawCircularChart766(Gdiplus::Graphics* pGraphics)
{
    const CircularFrame f = CircularFrameOf(*this);
    const float half = f.S / 2;
    PaintSegmentKind(*pGraphics, *this, {{half - 1.6f * f.u, half, Edge::Chord, Edge::BodyArc, 0}},
                     RectF(f.X + 2 * f.u, f.Y + 2 * f.u, f.W - 4 * f.u, f.H - 4 * f.u));
}

void CTableObject::DrawCircularChart768(Gdiplus::Graphics* pGraphics)
{
    const CircularFrame f = CircularFrameOf(*this);
    const float half = f.S / 2;
    PaintSegmentKind(*pGraphics, *this,
                     {{half - f.u, half, Edge::Chord, Edge::Chord, 0},
                      {half - 2 * f.u, half - f.u, Edge::Chord, Edge::Chord, 1}},
                     f.Body());
}

void CTableObject::DrawCircularChart769(Gdiplus::Graphics* pGraphics)
{
    const CircularFrame f = CircularFrameOf(*this);
    const float half = f.S / 2;
    PaintSegmentKind(*pGraphics, *this,
                     {{half - f.u, half, Edge::Arc, Edge::BodyArc, 0}, {f.u, half - f.u, Edge::Chord, Edge::Arc, 1}},
                     PitchSquare(f));
}

void CTableObject::DrawCircularChart770(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const CircularFrame f = CircularFrameOf(*this);
    // The node stands 5 units short of the body's right and bottom, over its shadow.
    const Gdiplus::SolidBrush shadow(ChartColor(m_clrShadow));
    g.FillEllipse(&shadow, f.Body());
    const RectF node(f.X, f.Y, f.W - 5, f.H - 5);
    const TableCellRecord& cell = CellOrBlank(0);
    const Gdiplus::SolidBrush fill(ChartColor(cell.clrFill));
    const Gdiplus::Pen rim(Gdiplus::Color(255, 255, 255, 255), 6.0f);
    g.FillEllipse(&fill, node);
    g.DrawEllipse(&rim, node);
    DrawChartText(g, FixedText(cell.szText), ChartContentFont(*this), node);
}
