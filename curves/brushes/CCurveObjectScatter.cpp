// The scatter brush (mode 4): stamps at the curve's sample points, every step-th one, of a
// built-in figure, a brush record or a symbol record, filled and stroked together.
#include "curves/CCurveObject.h"

#include "core/LibraryRecordCache.h"
#include "core/PatternPathHelpers.h"
#include "curves/PathArrays.h"
#include "curves/brushes/ScatterFigures.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <array>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;

namespace {

constexpr int32_t kSymbolStyle = 100;
// Record and symbol stamps never shrink below this size.
constexpr float kSmallestStamp = 4.0f;

using Samples = std::array<PointF, CCurveObject::kBrushSampleCapacity>;

// A freehand curve stamps at its own points, every other kind at its sample points.
int32_t TakeSamples(const CCurveObject& curve, const GraphicsPath& path, Samples& samples)
{
    samples.fill(PointF());
    if (curve.m_nCurveKind != CURVE_FREEHAND)
        return curve.GetBrushSamplePoints(&path, samples.data());
    const int32_t n = curve.m_pPoints ? std::clamp(curve.m_nPoints, 0, CCurveObject::kBrushSampleCapacity) : 0;
    std::copy(curve.m_pPoints, curve.m_pPoints + n, samples.begin());
    return n;
}

// The stamping step as the curve stores it, read unsigned; a step below 1 stamps every sample.
uint32_t StepOf(int32_t stored) { return std::max(1u, uint32_t(stored)); }

// Stamps the outline of `count` points and types at every step-th sample: uniformly scaled to
// the stamp size e (2 less per stamp when shrinking, never below 4), centred on the sample,
// turned by 0, 120 or 240 degrees by the sample index when asked.
void StampOutline(const CCurveObject& curve, const PointF* points, const BYTE* types, int32_t count,
                  const Samples& samples, int32_t n, GraphicsPath& out)
{
    const uint32_t step = StepOf(curve.m_nBrushStep);
    float e = curve.m_fBrushWidth;
    for (int32_t i = 0; i < n; ++i) {
        if (uint32_t(i) % step != 0)
            continue;
        if (curve.m_bBrushShrink) {
            e -= 2.0f;
            if (e < kSmallestStamp)
                e = kSmallestStamp;
        }
        const PointF& p = samples[size_t(i)];
        GraphicsPath stamp(points, types, count, Gdiplus::FillModeAlternate);
        Gdiplus::Matrix move;
        move.Translate(p.X - e / 2.0f, p.Y - e / 2.0f);
        stamp.Transform(&move);
        ScalePathToWidth(stamp, p.X, p.Y, e);
        if (curve.m_bScatterRotate) {
            Gdiplus::Matrix turn;
            turn.RotateAt(float(i % 3) * 120.0f, p);
            stamp.Transform(&turn);
        }
        out.StartFigure();
        out.AddPath(&stamp, FALSE);
        out.SetMarker();
    }
}

// An opaque fill of the stamps one by one paints what the fill of all of them paints (copies of
// one figure wind alike, so overlaps never cancel), and the raster engine fills a thousand
// small figures many times faster than one path of them all. Each stamp ends at a marker.
void FillStampByStamp(Graphics& graphics, const Gdiplus::SolidBrush& brush, const GraphicsPath& path)
{
    const std::vector<PointF> points = PathPointsOf(path);
    const std::vector<BYTE> types = PathTypesOf(path);
    size_t start = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        if (!(types[i] & Gdiplus::PathPointTypePathMarker) && i + 1 < points.size())
            continue;
        const GraphicsPath stamp(&points[start], &types[start], Gdiplus::INT(i + 1 - start), Gdiplus::FillModeWinding);
        graphics.FillPath(&brush, &stamp);
        start = i + 1;
    }
}

} // namespace

void CCurveObject::DrawScatterBrush(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    if (m_nStrokeStyle >= 1 && m_nStrokeStyle <= 20)
        DrawScatterFigures(path);
    else if (m_nStrokeStyle == kSymbolStyle)
        DrawScatterSymbol(path);
    else
        DrawScatterRecord(path);
    path.SetFillMode(Gdiplus::FillModeWinding);
    Gdiplus::SolidBrush brush(Gdiplus::Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
    if (m_byFillAlpha == 255)
        FillStampByStamp(graphics, brush, path);
    else
        graphics.FillPath(&brush, &path);
    graphics.DrawPath(&pen, &path);
}

void CCurveObject::DrawScatterRecord(GraphicsPath& path)
{
    if ((m_nStrokeStyle >= 0 && m_nStrokeStyle <= 20) || m_nStrokeStyle == kSymbolStyle)
        return;
    const BrushFileRecord* record = CachedBrushRecord(m_strPatternSymbolFile, m_nPatternSymbol);
    if (!record || record->count <= 0 || record->width == 0.0f || record->height == 0.0f)
        return;
    Samples samples;
    const int32_t n = TakeSamples(*this, path, samples);
    path.Reset();
    StampOutline(*this, record->points, record->types, record->count, samples, n, path);
}

void CCurveObject::DrawScatterSymbol(GraphicsPath& path)
{
    if (m_nStrokeStyle != kSymbolStyle)
        return;
    if (uint32_t(m_nBrushStep) < 2)
        m_nBrushStep = 2;
    Samples samples;
    const int32_t n = TakeSamples(*this, path, samples);
    path.Reset();
    // A symbol that cannot be read stamps nothing.
    const SymbolFileRecord* symbol = CachedSymbolRecord(m_strPatternSymbolFile, m_nPatternSymbol);
    if (!symbol || symbol->count <= 0)
        return;
    StampOutline(*this, symbol->points, symbol->types, symbol->count, samples, n, path);
}

void CCurveObject::DrawScatterFigures(GraphicsPath& path)
{
    const scatter::ScatterFigure* figure = scatter::FindScatterFigure(m_nStrokeStyle);
    if (!figure)
        return;
    Samples samples;
    const int32_t n = TakeSamples(*this, path, samples);
    path.Reset();
    const uint32_t step = StepOf(m_nBrushStep);
    const float w0 = m_fBrushWidth;
    // Figures shrink at every sample, stamped or not, by an amount of the curve kind.
    const float shrink = m_nCurveKind == CURVE_FREEHAND || m_nCurveKind == CURVE_BEZIER ? 0.2f
                         : m_nCurveKind == CURVE_SPLINE                               ? 0.6f
                                                                                      : 2.0f;
    float w = w0;
    for (int32_t i = 0; i < n; ++i) {
        if (m_bBrushShrink) {
            w -= shrink;
            if (w < kSmallestStamp)
                w = kSmallestStamp;
        }
        if (uint32_t(i) % step != 0)
            continue;
        scatter::AddScatterFigure(path, *figure, samples[size_t(i)], w, w0, uint32_t(i));
        path.SetMarker();
    }
}
