// Rings, pies and targets: the arrow ring 753, the sector rings 754, 756 and 757 (the last two
// around an inset centre or none), the pie 755 and the concentric target 758. Every part is
// filled with its item cell's colour, outlined with the line pen and labelled with its text.
#include "table/templates/business/CircularChartLayout.h"

#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// r = k × u by the row count: the arrow ring and the gapped doughnut.
constexpr CircularFactor kArrowRingFactors[] = {{2, 0.4f}, {3, 0.25f}, {4, 0.35f}, {INT32_MAX, 0.4f}};
constexpr CircularFactor kSectorRingFactors[] = {{3, 0.8f}, {6, 0.65f}, {9, 0.8f}, {INT32_MAX, 0.9f}};
constexpr CircularFactor kSlantedRingFactors[] = {{3, 0.8f}, {4, 0.5f}, {6, 0.65f}, {9, 0.8f}, {INT32_MAX, 0.9f}};
constexpr float kPieFactor = 0.65f;

// The rectangle of the inner ellipse: the body less 2r on every side.
RectF InnerRect(const CircularFrame& f, float r) { return RectF(f.X + 2 * r, f.Y + 2 * r, f.W - 4 * r, f.H - 4 * r); }

// The items of a sector kind from `first` on, one step A apart: item k's part ends at θ, which
// starts at A − 90. Each part is filled with its item cell's colour and outlined, then the
// cell's text goes in the label square of half side r on the circle of radius S/2 − r, at the
// part's middle angle moved by `labelShift`.
template <typename Build>
void PaintSectorRing(Gdiplus::Graphics& g, const CTableObject& t, const CircularFrame& f, float r, int32_t first,
                     float A, float labelShift, Build build)
{
    Gdiplus::Pen pen(Gdiplus::Color(), 1.0f);
    SetChartLinePen(pen, t, true);
    const ChartFont font = ChartContentFont(t);
    float theta = A - 90;
    for (int32_t i = first; i < f.n; ++i) {
        Gdiplus::GraphicsPath part;
        build(part, theta);
        part.CloseFigure();
        const int64_t cell = CircularItemCell(t, i);
        FillStrokeCircularPart(g, part, t.CellOrBlank(cell).clrFill, pen);
        DrawChartLabelSquare(g, t.CellTextAt(cell), font, f.P(theta - A / 2 + labelShift, f.S / 2 - r), r);
        theta += A;
    }
}

// A sector between the inner and the body ellipse, from two arcs joined by the path's own
// lines: the inner edge from θ + `innerStart` back by A − `trim`, the outer edge from
// θ − A + `outerStart` on by as much.
struct SectorCut {
    float innerStart, outerStart, trim;
};
void AddSector(Gdiplus::GraphicsPath& part, const CircularFrame& f, const RectF& inner, float theta, float A,
               const SectorCut& cut)
{
    part.AddArc(inner, theta + cut.innerStart, -(A - cut.trim));
    part.AddArc(f.Body(), theta - A + cut.outerStart, A - cut.trim);
}
// 754 whole sectors; 756 stops each 4 degrees before its end; 757 runs its inner edge 4 degrees
// later than its outer one, a slanted seam.
constexpr SectorCut kWholeSector{0, 0, 0};
constexpr SectorCut kGappedSector{-4, 0, 4};
constexpr SectorCut kSlantedSector{4, 4, 4};

// 754 and 757: sectors 1 to n − 1 round cell 0, then cell 0's disc after the ring: the inner
// ellipse unframed (754), or with `inset` the inner rectangle less the row count taken as a
// length on every side, outlined before it is filled (757).
template <size_t N>
void PaintCentredSectors(Gdiplus::Graphics& g, const CTableObject& t, const CircularFactor (&factors)[N],
                         const SectorCut& cut, bool inset)
{
    const CircularFrame f = CircularFrameOf(t);
    if (f.n == 1)
        PaintLoneCircularCentre(g, t, f);
    if (!f.HasPitch())
        return;
    const float r = CircularFactorOf(factors, f.n) * f.u;
    const RectF inner = InnerRect(f, r);
    const float A = 360.0f / float(f.n - 1);
    PaintSectorRing(g, t, f, r, 1, A, 0,
                    [&](Gdiplus::GraphicsPath& part, float theta) { AddSector(part, f, inner, theta, A, cut); });
    const float d = inset ? float(f.n) : 0.0f;
    const RectF disc(inner.X + d, inner.Y + d, inner.Width - 2 * d, inner.Height - 2 * d);
    const TableCellRecord& centre = t.CellOrBlank(0);
    if (inset) {
        Gdiplus::Pen pen(Gdiplus::Color(), 1.0f);
        SetChartLinePen(pen, t, true);
        g.DrawEllipse(&pen, disc);
    }
    const Gdiplus::SolidBrush brush(ChartColor(centre.clrFill));
    g.FillEllipse(&brush, disc);
    DrawChartText(g, FixedText(centre.szText), ChartContentFont(t), disc);
}

// The arrow of the clockwise ring whose tip stands at θ.
void AddClockwiseArrow(Gdiplus::GraphicsPath& path, const PointF& c, float theta, float A, float Ri, float Ro,
                       float Rm, const RectF& inner, const RectF& outer)
{
    const float E = theta - 15;
    const PointF T = CircularPoint(c, theta, Rm), N = CircularPoint(c, theta - A, Rm);
    const PointF Bi = CircularPoint(c, E, Ri - 15), Bo = CircularPoint(c, E, Ro + 15);
    path.AddLine(T, Bi);
    path.AddArc(inner, E, -(A - 7));
    PointF last;
    path.GetLastPoint(&last);
    path.AddLine(last, N);
    path.AddArc(outer, theta - A - 11, A - 4);
    path.AddLine(Bo, T);
    path.CloseFigure();
}

// The arrow of the counter-clockwise ring whose straight tail stands at θ.
void AddCounterClockwiseArrow(Gdiplus::GraphicsPath& path, const PointF& c, float theta, float A, float Ri,
                              float Ro, float Rm, const RectF& inner, const RectF& outer)
{
    const float E = theta - A + 15;
    const PointF T = CircularPoint(c, theta - A, Rm);
    const PointF Bi = CircularPoint(c, E, Ri - 15), Bo = CircularPoint(c, E, Ro + 15);
    path.AddArc(outer, theta, -(A - 15));
    path.AddLine(Bo, T);
    path.AddLine(T, Bi);
    path.AddArc(inner, E, A - 15);
    path.CloseFigure();
}

} // namespace

void CTableObject::DrawCircularChart753(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const CircularFrame f = CircularFrameOf(*this);
    if (!f.HasPitch())
        return;
    // The ring stands in the square of side S at the body's top-left corner.
    const float r = CircularFactorOf(kArrowRingFactors, f.n) * f.u;
    const PointF c(f.X + f.S / 2, f.Y + f.S / 2);
    const float Ri = f.S / 2 - 2 * r, Ro = f.S / 2, Rm = f.S / 2 - r;
    const RectF inner(f.X + 2 * r, f.Y + 2 * r, f.S - 4 * r, f.S - 4 * r), outer(f.X, f.Y, f.S, f.S);
    const float A = 360.0f / float(f.n);
    Gdiplus::Pen pen(Gdiplus::Color(), 1.0f);
    SetChartLinePen(pen, *this, true);
    const ChartFont font = ChartContentFont(*this);
    const bool clockwise = m_nTemplateStyle == 1;
    float theta = clockwise ? A - 90 : 90;
    for (int32_t i = 0; i < f.n; ++i) {
        Gdiplus::GraphicsPath arrow;
        if (clockwise) {
            AddClockwiseArrow(arrow, c, theta, A, Ri, Ro, Rm, inner, outer);
            theta += A;
        } else {
            AddCounterClockwiseArrow(arrow, c, theta, A, Ri, Ro, Rm, inner, outer);
            theta -= A;
        }
        const int64_t cell = CircularItemCell(*this, i);
        FillStrokeCircularPart(g, arrow, CellOrBlank(cell).clrFill, pen);
        RectF bounds;
        arrow.GetBounds(&bounds);
        DrawChartText(g, CellTextAt(cell), font, bounds);
    }
}

void CTableObject::DrawCircularChart754(Gdiplus::Graphics* pGraphics)
{
    PaintCentredSectors(*pGraphics, *this, kSectorRingFactors, kWholeSector, false);
}

void CTableObject::DrawCircularChart755(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const CircularFrame f = CircularFrameOf(*this);
    if (!f.HasPitch())
        return;
    // The pitch comes from n − 1 although the pie has n slices.
    const float r = kPieFactor * f.u;
    const float A = 360.0f / float(f.n);
    PaintSectorRing(g, *this, f, r, 0, A, 0, [&](Gdiplus::GraphicsPath& part, float theta) {
        part.AddArc(f.Body(), theta - A, A);
        PointF last;
        part.GetLastPoint(&last);
        part.AddLine(last, PointF(f.cx, f.cy));
    });
}

void CTableObject::DrawCircularChart756(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const CircularFrame f = CircularFrameOf(*this);
    if (!f.HasPitch())
        return;
    const float r = CircularFactorOf(kArrowRingFactors, f.n) * f.u;
    const RectF inner = InnerRect(f, r);
    const float A = 360.0f / float(f.n);
    PaintSectorRing(g, *this, f, r, 0, A, -4,
                    [&](Gdiplus::GraphicsPath& part, float theta) { AddSector(part, f, inner, theta, A, kGappedSector); });
}

void CTableObject::DrawCircularChart757(Gdiplus::Graphics* pGraphics)
{
    PaintCentredSectors(*pGraphics, *this, kSlantedRingFactors, kSlantedSector, true);
}

void CTableObject::DrawCircularChart758(Gdiplus::Graphics* pGraphics)
{
    Gdiplus::Graphics& g = *pGraphics;
    const CircularFrame f = CircularFrameOf(*this);
    if (f.n < 1)
        return;
    const float dx = f.W / float(2 * f.n), dy = f.H / float(2 * f.n);
    Gdiplus::Pen pen(Gdiplus::Color(), 1.0f);
    SetChartLinePen(pen, *this, true);
    const Gdiplus::SolidBrush centre(ChartColor(m_clrFill));
    const Gdiplus::SolidBrush band1(ChartColor(m_clrStripe1)), band2(ChartColor(m_clrStripe2));
    // Each ellipse covers the middle of the one before: rings from the outside in.
    float insetX = 0, insetY = 0;
    for (int32_t i = 0; i < f.n; ++i) {
        const RectF ring(f.X + insetX, f.Y + insetY, f.W - 2 * insetX, f.H - 2 * insetY);
        const Gdiplus::SolidBrush& fill = i == f.n - 1 ? centre : i % 2 == 0 ? band1 : band2;
        g.FillEllipse(&fill, ring);
        g.DrawEllipse(&pen, ring);
        insetX += dx;
        insetY += dy;
    }
}
