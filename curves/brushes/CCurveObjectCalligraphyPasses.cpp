// Calligraphy multi-pass styles 15 to 20: the stroke painted again and again while a width
// shrinks towards nothing, lighter (or darker) pass by pass, or as nested outlines.
#include "curves/CCurveObject.h"
#include "curves/brushes/CalligraphyGeometry.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <vector>

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;

namespace {

using calligraphy::PointCount;
using calligraphy::Points;

Color ColorOf(const Pen& pen)
{
    Color color(Color::Black);
    pen.GetColor(&color);
    return color;
}

// The pass step of styles 17 to 20, read unsigned; a step of 0 would never end the passes.
float PassStep(const CCurveObject& curve) { return float(std::max(uint32_t(curve.m_nBrushStep), 1u)); }

// The lightness step of the shaded tube styles: the ring count's lowest byte.
int LightnessStep(const CCurveObject& curve) { return int(uint32_t(curve.m_nBristleRings) & 0xFFu); }

// Styles 17 and 18 trace the freehand kind's own points; the others sample their outline.
Points StrokeSamples(const CCurveObject& curve, const GraphicsPath& path)
{
    if (curve.m_nCurveKind == CURVE_FREEHAND) {
        const int32_t n = std::min(PointCount(curve), CCurveObject::kBrushSampleCapacity);
        return Points(curve.m_pPoints, curve.m_pPoints + std::max(n, 0));
    }
    Points samples(static_cast<size_t>(CCurveObject::kBrushSampleCapacity));
    samples.resize(size_t(curve.GetBrushSamplePoints(&path, samples.data())));
    return samples;
}

// The spline of the upper points, then that of the lower points reversed, as one closed figure.
void DrawBand(Graphics& graphics, const Pen& pen, const Points& upper, const Points& lower)
{
    if (upper.size() < 2)
        return;
    GraphicsPath band, back;
    band.AddCurve(upper.data(), int32_t(upper.size()));
    back.AddCurve(lower.data(), int32_t(lower.size()));
    back.Reverse();
    band.AddPath(&back, TRUE);
    band.CloseFigure();
    graphics.DrawPath(&pen, &band);
}

// Nested outlines around the samples: style 17 spreads them straight up and down, style 18
// along the diagonal with a cross line at every sample.
void DrawNestedOutlines(CCurveObject& curve, Pen& pen, GraphicsPath& path, Graphics& graphics, bool diagonal)
{
    if (PointCount(curve) < 2)
        return;
    Points upper = StrokeSamples(curve, path);
    curve.m_bFilled = FALSE;
    path.Reset();
    Points lower = upper;
    const float h = curve.m_fBrushWidth / 2.0f;
    for (size_t i = 0; i < upper.size(); ++i) {
        upper[i] = PointF(upper[i].X - (diagonal ? h : 0.0f), upper[i].Y - h);
        lower[i] = PointF(lower[i].X + (diagonal ? h : 0.0f), lower[i].Y + h);
    }
    const float step = diagonal ? PassStep(curve) : PassStep(curve) / 2.0f;
    calligraphy::ForEachPass(h, step, [&](float e) {
        const float ex = diagonal ? e : 0.0f;
        for (size_t i = 0; i < upper.size(); ++i) {
            upper[i] = PointF(upper[i].X + ex, upper[i].Y + e);
            lower[i] = PointF(lower[i].X - ex, lower[i].Y - e);
            if (diagonal)
                graphics.DrawLine(&pen, upper[i], lower[i]);
        }
        DrawBand(graphics, pen, upper, lower);
    });
}

// Pairs of diagonal lines closing in on the stroke, or with shrink one shape pointed at the
// last point; the colour moves by `shade` every pass.
void DrawDiagonalPairs(CCurveObject& curve, const Pen& pen, GraphicsPath& path, Graphics& graphics, int shade)
{
    const int32_t n = PointCount(curve);
    if (n < 2)
        return;
    curve.m_bFilled = FALSE;
    path.Reset();
    Pen line(ColorOf(pen), 1.0f);
    line.SetDashStyle(pen.GetDashStyle());
    const float t = curve.m_bBrushShrink ? 1.0f : 0.0f;
    Points first(static_cast<size_t>(n)), second(static_cast<size_t>(n));
    calligraphy::ForEachPass(curve.m_fBrushWidth, PassStep(curve), [&](float f) {
        for (int32_t i = 0; i < n; ++i) {
            const float v = f * (1.0f - t * float(i) / float(n - 1));
            const PointF& p = curve.m_pPoints[i];
            first[size_t(i)] = PointF(p.X - v, p.Y - v);
            second[size_t(i)] = PointF(p.X + v, p.Y + v);
        }
        line.SetColor(calligraphy::Shade(ColorOf(line), shade));
        if (curve.m_bBrushShrink) {
            Points shape(first.rbegin(), first.rend());
            shape.insert(shape.end(), second.begin(), second.end());
            graphics.DrawClosedCurve(&line, shape.data(), int32_t(shape.size()));
        } else {
            graphics.DrawCurve(&line, first.data(), n);
            graphics.DrawCurve(&line, second.data(), n);
        }
    });
}

} // namespace

// A shaded tube: the outline path stroked ever narrower and lighter.
void CCurveObject::DrawCalligraphyBrush15(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    if (PointCount(*this) < 2)
        return;
    m_bFilled = FALSE;
    m_bClosed = FALSE;
    Pen tube(ColorOf(pen), m_fBrushWidth);
    tube.SetStartCap(pen.GetStartCap());
    tube.SetEndCap(pen.GetEndCap());
    tube.SetLineJoin(pen.GetLineJoin());
    const int lightness = LightnessStep(*this);
    calligraphy::ForEachPass(m_fBrushWidth, 1.0f, [&](float d) {
        tube.SetColor(calligraphy::Shade(ColorOf(tube), lightness));
        tube.SetWidth(d);
        graphics.DrawPath(&tube, &path);
    });
}

// Wedges with a round start, each narrower and lighter, painted on top of each other.
void CCurveObject::DrawCalligraphyBrush16(Pen& pen, GraphicsPath&, Graphics& graphics)
{
    const int32_t n = PointCount(*this);
    if (n < 2)
        return;
    m_bClosed = FALSE;
    m_bFilled = FALSE;
    Pen edge(ColorOf(pen), 1.0f);
    const int lightness = LightnessStep(*this);
    const bool bezier = m_nCurveKind == CURVE_BEZIER;
    Points first(static_cast<size_t>(n)), second(static_cast<size_t>(n));
    calligraphy::ForEachPass(m_fBrushWidth, 1.0f, [&](float d) {
        ComputeTaperOffsets(first.data(), second.data(), 1.0f, d);
        first[size_t(n - 1)] = second[size_t(n - 1)] = m_pPoints[n - 1];
        GraphicsPath wedge;
        calligraphy::AddStartCap(wedge, m_pPoints, first.data(), second.data(), d);
        calligraphy::AddSide(wedge, first.data(), n, bezier, true, false);
        wedge.Reverse();
        calligraphy::AddSide(wedge, second.data(), n, bezier, true, false);
        wedge.CloseFigure();
        const Color shade = calligraphy::Shade(ColorOf(edge), lightness);
        const Gdiplus::SolidBrush brush(shade);
        edge.SetColor(shade);
        graphics.FillPath(&brush, &wedge);
        graphics.DrawPath(&edge, &wedge);
    });
}

void CCurveObject::DrawCalligraphyBrush17(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    DrawNestedOutlines(*this, pen, path, graphics, false);
}

void CCurveObject::DrawCalligraphyBrush18(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    DrawNestedOutlines(*this, pen, path, graphics, true);
}

void CCurveObject::DrawCalligraphyBrush19(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    DrawDiagonalPairs(*this, pen, path, graphics, 3);
}

void CCurveObject::DrawCalligraphyBrush20(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    DrawDiagonalPairs(*this, pen, path, graphics, -3);
}
