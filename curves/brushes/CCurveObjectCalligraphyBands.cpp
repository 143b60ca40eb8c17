// Calligraphy filled band styles 27 to 30: a band around the curve filled with the fill colour
// and edged, held like a flat nib (27, 28) or spread across each segment (29, 30).
#include "curves/CCurveObject.h"
#include "curves/brushes/CalligraphyGeometry.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <cmath>
#include <functional>
#include <vector>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;

namespace {

using calligraphy::PointCount;
using calligraphy::Points;

PointF Plus(const PointF& p, const PointF& d) { return PointF(p.X + d.X, p.Y + d.Y); }
PointF Minus(const PointF& p, const PointF& d) { return PointF(p.X - d.X, p.Y - d.Y); }

// The band edges of a steep stroke, segment by segment. A segment with no direction of its own
// (no length, or straight to the left) keeps the offsets of the segment before it, the first
// such segment none, so the band never runs off to the corner.
void SteepOffsets(const CCurveObject& curve, Points& upper, Points& lower)
{
    const PointF* p = curve.m_pPoints;
    PointF atStart, atEnd;   // the upper points' offsets of the last segment that had a direction
    for (int32_t i = 1; i < curve.m_nPoints; ++i) {
        const size_t a = size_t(i - 1), b = size_t(i);
        if (curve.ComputeSegmentOffsets(curve.m_fBrushWidth, p[i - 1], p[i], &upper[a], &lower[a], &upper[b],
                                        &lower[b])) {
            atStart = Minus(upper[a], p[i - 1]);
            atEnd = Minus(upper[b], p[i]);
            continue;
        }
        upper[a] = Plus(p[i - 1], atStart);
        lower[a] = Minus(p[i - 1], atStart);
        upper[b] = Plus(p[i], atEnd);
        lower[b] = Minus(p[i], atEnd);
    }
}

void AddEdge(GraphicsPath& path, const Points& points, bool polyline)
{
    if (polyline)
        path.AddLines(points.data(), int32_t(points.size()));
    else
        path.AddCurve(points.data(), int32_t(points.size()));
}

// Fills the band between the two sides: the first side, then the second reversed, closed.
void FillBand(Graphics& graphics, const GraphicsPath& first, const GraphicsPath& second, COLORREF fill,
              const Pen* edge)
{
    GraphicsPath band, back;
    band.AddPath(&first, FALSE);
    back.AddPath(&second, FALSE);
    back.Reverse();
    band.AddPath(&back, TRUE);
    band.CloseFigure();
    const Gdiplus::SolidBrush brush(Gdiplus::Color::FromCOLORREF(fill, 255));
    graphics.FillPath(&brush, &band);
    if (edge)
        graphics.DrawPath(edge, &band);
}

// The half width at inner point i of styles 29 and 30.
using HalfWidth = std::function<float(int32_t)>;

// Both sides of the band at every point, across the segment that ends there; the first side
// above every segment that is not vertical, right of the vertical ones.
void DrawSegmentBand(CCurveObject& curve, Pen& pen, GraphicsPath& path, Graphics& graphics, const HalfWidth& half)
{
    const int32_t n = PointCount(curve);
    if (n < 2)
        return;
    curve.m_bFilled = FALSE;
    const PointF* p = curve.m_pPoints;
    Points first(p, p + n), second(p, p + n);
    for (int32_t i = 1; i < n - 1; ++i) {
        const float h = half(i);
        const PointF& a = p[i - 1];
        const PointF& b = p[i];
        PointF d;
        if (a.X == b.X)
            d = PointF(h, 0.0f);
        else if (a.Y == b.Y)
            d = PointF(0.0f, -h);
        else {
            const float theta = std::atan((b.Y - a.Y) / (b.X - a.X));
            d = PointF(h * std::sin(theta), -h * std::cos(theta));
        }
        first[size_t(i)] = Plus(b, d);
        second[size_t(i)] = Minus(b, d);
    }
    GraphicsPath one, two;
    one.AddCurve(first.data(), n);
    two.AddCurve(second.data(), n);
    FillBand(graphics, one, two, curve.m_clrFill, &pen);
    graphics.DrawPath(&pen, &path);
}

} // namespace

// The flat nib: straight up and down from a stroke that is not steep, narrowing to the end;
// across each segment of a steep one. Style 28 also draws the centre line.
void CCurveObject::DrawCalligraphyBrush27(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    const int32_t n = PointCount(*this);
    if (n < 2)
        return;
    m_bFilled = FALSE;
    path.Reset();
    Gdiplus::Color color(Gdiplus::Color::Black);
    if (pen.GetPenType() != Gdiplus::PenTypeSolidColor || pen.GetColor(&color) != Gdiplus::Ok)
        color = Gdiplus::Color(Gdiplus::Color::Black);
    Pen edge(color, 1.0f);
    const PointF* p = m_pPoints;
    const float w = m_fBrushWidth;
    Points upper(static_cast<size_t>(n)), lower(static_cast<size_t>(n));
    if (std::fabs(p[n - 1].Y - p[0].Y) > 3.0f * std::fabs(p[n - 1].X - p[0].X))
        SteepOffsets(*this, upper, lower);
    else
        for (int32_t i = 0; i < n; ++i) {
            const float v = w * (1.0f - float(i) / float(n - 1));
            upper[size_t(i)] = PointF(p[i].X, p[i].Y - v);
            lower[size_t(i)] = PointF(p[i].X, p[i].Y + v);
        }
    const bool polyline = m_nCurveKind == CURVE_POLYLINE;
    GraphicsPath centre, top, bottom;
    AddEdge(centre, Points(p, p + n), polyline);
    AddEdge(top, upper, polyline);
    AddEdge(bottom, lower, polyline);
    edge.SetStartCap(pen.GetStartCap());
    edge.SetEndCap(pen.GetEndCap());
    edge.SetDashStyle(Gdiplus::DashStyleSolid);
    FillBand(graphics, top, bottom, m_clrFill, nullptr);
    edge.SetWidth(0.05f * w);
    edge.SetColor(color);
    graphics.DrawPath(&edge, &top);
    graphics.DrawPath(&edge, &bottom);
    if (m_nStrokeStyle == 28)
        graphics.DrawPath(&edge, &centre);
}

// Full half width at points 1 and 2, then tapering to the last point.
void CCurveObject::DrawCalligraphyBrush29(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    const float w = m_fBrushWidth, n = float(m_nPoints);
    DrawSegmentBand(*this, pen, path, graphics,
                    [&](int32_t i) { return i <= 2 ? w / 2.0f : w / 2.0f * (n - float(i)) / n; });
}

// Widest at the middle point, about half that just after it, tapering to the last point.
void CCurveObject::DrawCalligraphyBrush30(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    const float w = m_fBrushWidth;
    const int32_t n = m_nPoints;
    DrawSegmentBand(*this, pen, path, graphics, [&](int32_t i) {
        return i <= n / 2 ? w * float(i) / float(n) : w / 2.0f * float(n - i) / float(n);
    });
}
