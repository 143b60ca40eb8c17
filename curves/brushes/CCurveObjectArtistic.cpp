// The artistic brush (mode 2): the curve's brush record bent along the stroke, its x axis along
// the stroke's length and its y axis across it. Scale type 0 smooths the record into cardinal
// splines and spans the whole stroke; types 1 and 2 keep its Bezier runs and scale the cross
// size by the width percent, type 2 keeping the head and tail at their own length.
#include "curves/CCurveObject.h"

#include "core/LibraryRecordCache.h"
#include "curves/PathArrays.h"
#include "curves/brushes/BrushRecordMapping.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>
#include <utility>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;

namespace {

enum class ScaleType { Smooth, Stretch, FixedEnds };

constexpr BYTE kClosingLine = 0x81;
constexpr BYTE kClosingBezier = 0x83;

bool Closes(BYTE type) { return type == kClosingLine || type == kClosingBezier; }

// Paints the mapped figures: every closed figure, and every figure but the last, by the
// colorization; an open last figure is always stroked.
void PaintFigures(const std::vector<PointF>& e, const std::vector<BYTE>& types, bool splines, int32_t colorization,
                  BYTE alpha, Gdiplus::ARGB paint, Pen& pen, Graphics& graphics)
{
    Gdiplus::ARGB fill = paint;
    const size_t n = e.size();
    size_t start = 0;
    while (start < n) {
        size_t end = start + 1;
        while (end < n && types[end] != 0)
            ++end;
        const bool closed = Closes(types[end - 1]);
        const auto count = Gdiplus::INT(end - start);
        GraphicsPath scratch;
        if (splines)
            closed ? scratch.AddClosedCurve(&e[start], count) : scratch.AddCurve(&e[start], count);
        else {
            scratch.AddBeziers(&e[start], count);
            if (closed)
                scratch.CloseFigure();
        }
        const bool last = end == n;
        if (last && !closed) {
            graphics.DrawPath(&pen, &scratch);
        } else {
            Gdiplus::SolidBrush brush{Gdiplus::Color(fill)};
            switch (colorization) {
            case 0: graphics.DrawPath(&pen, &scratch); break;
            case 1: graphics.FillPath(&brush, &scratch); break;
            case 2:
            case 3:
                graphics.FillPath(&brush, &scratch);
                // Each later figure darker (2) or lighter (3) than the one before.
                fill = brushmap::ShadeWrapped(fill, colorization == 2 ? -10 : 10, alpha);
                break;
            default: break;
            }
        }
        start = end;
    }
}

} // namespace

void CCurveObject::DrawArtisticBrushSmooth(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    PaintArtisticBrush(pen, path, graphics, 0);
}

void CCurveObject::DrawArtisticBrushStretch(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    PaintArtisticBrush(pen, path, graphics, 1);
}

void CCurveObject::DrawArtisticBrushFixedEnds(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    PaintArtisticBrush(pen, path, graphics, 2);
}

void CCurveObject::PaintArtisticBrush(Pen& pen, GraphicsPath& path, Graphics& graphics, int32_t scaleType)
{
    m_bClosed = FALSE;
    const BrushFileRecord* record = CachedBrushRecord(m_strPatternSymbolFile, m_nPatternSymbol);
    if (!record || record->count <= 0 || record->width == 0.0f || record->height == 0.0f)
        return;
    const bool swapped = m_nArtisticDirection != 0;
    float w0 = record->width, h0 = record->height;
    if (swapped)
        std::swap(w0, h0);

    const std::vector<PointF> outline = PathPointsOf(path);
    const brushmap::StrokeSamples samples =
        brushmap::SamplesOf(outline.data(), int32_t(outline.size()), brushmap::kArtisticSamples);

    const bool smooth = scaleType == 0;
    GraphicsPath expanded;
    brushmap::ExpandRecord(*record, smooth ? brushmap::Expansion::Splines : brushmap::Expansion::Beziers, expanded);
    std::vector<PointF> e = PathPointsOf(expanded);
    const std::vector<BYTE> types = PathTypesOf(expanded);
    Gdiplus::RectF box;
    expanded.GetBounds(&box);
    // A margin of 5 units round the shape.
    for (PointF& p : e)
        p = PointF(p.X + (5.0f - box.X), p.Y + (5.0f - box.Y));
    float W = std::max(w0, box.Width + 10.0f);
    float H = std::max(h0, box.Height + 10.0f);
    if (swapped) {
        W = std::max(W, box.Height + 10.0f);
        H = std::max(H, box.Width + 10.0f);
    }
    const float length = samples.Length();
    const float g = length / W;
    const float percent = float(m_nArtisticWidthPercent) / 100.0f;
    if (!smooth)
        m_fBrushWidth = float(m_nArtisticWidthPercent) * H / 100.0f;

    const Gdiplus::ARGB paint = ColorrefToArgb(m_clrFill, m_byFillAlpha);
    pen.SetColor(Gdiplus::Color(paint));

    const bool wide = m_rcBounds.Width() >= m_rcBounds.Height();
    const float start = float(m_nArtisticStart), end = float(m_nArtisticEnd);
    for (PointF& p : e) {
        const float u = swapped ? p.Y : p.X;
        const float v = swapped ? p.X : p.Y;
        float s = g * u;
        if (scaleType == 2) {
            // The head and the tail keep their own length at the stroke's two ends.
            if (p.X < start)
                s = p.X;
            else if (p.X <= end)
                s = g * u - start;
            else
                s = length - (W - p.X);
        }
        float off = v - H / 2.0f;
        if (!smooth)
            off *= percent;
        PointF place;
        float angle = 0.0f;
        if (samples.q.empty() || !brushmap::PlaceAt(samples, s, place, angle))
            continue;
        p = brushmap::Displace(place, angle, m_fBrushWidth * off / H, wide);
    }
    PaintFigures(e, types, smooth, m_nArtisticColorization, m_byFillAlpha, paint, pen, graphics);
}
