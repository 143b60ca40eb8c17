// The brush stroke dispatch: a curve whose brush mode is 1 to 4 is painted by its brush family
// in place of its outline stroke. Mode 5 (line effects) is the curve painters' own.
#include "curves/CCurveObject.h"

#include "platform/gdiplus/GraphicsPath.h"

#include <algorithm>
#include <cmath>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;

void CCurveObject::DrawBrushStroke(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    switch (m_nBrushMode) {
    case 1: DrawCalligraphyBrush(graphics, pen, path); break;
    case 2:
        // By the scale type; any other paints nothing.
        switch (m_nArtisticScaleType) {
        case 0: DrawArtisticBrushSmooth(pen, path, graphics); break;
        case 1: DrawArtisticBrushStretch(pen, path, graphics); break;
        case 2: DrawArtisticBrushFixedEnds(pen, path, graphics); break;
        default: break;
        }
        break;
    case 3: DrawBristleBrush(pen, path, graphics); break;
    case 4: DrawScatterBrush(pen, path, graphics); break;
    default: break;
    }
}

int32_t CCurveObject::GetBrushSamplePoints(const GraphicsPath* path, PointF* buffer) const
{
    if (!buffer)
        return 0;
    switch (m_nCurveKind) {
    case CURVE_SPLINE:
    case CURVE_BEZIER:
    case CURVE_ARC_CW:
    case CURVE_PATH: {
        if (!path)
            return 0;
        GraphicsPath outline;
        outline.AddPath(path, FALSE);
        outline.SetFillMode(path->GetFillMode());
        outline.Outline(nullptr, 0.25f);
        const Gdiplus::INT count = std::min(outline.GetPointCount(), Gdiplus::INT(kBrushSampleCapacity));
        if (count > 0)
            outline.GetPathPoints(buffer, count);
        return count;
    }
    case CURVE_POLYLINE: {
        const int32_t n = m_pPoints ? m_nPoints : 0;
        if (n <= 0)
            return 0;
        // Whole-unit spacing, at least 5; a width that is no number spaces by 5.
        const float width = std::isfinite(m_fBrushWidth) ? std::min(m_fBrushWidth, 1.0e6f) : 0.0f;
        const int32_t spacing = int32_t(std::max(5.0f, width));
        int32_t count = 0;
        for (int32_t i = 1; i < n && count < kBrushSampleCapacity; ++i) {
            const PointF a = m_pPoints[i - 1], b = m_pPoints[i];
            const float dx = b.X - a.X, dy = b.Y - a.Y;
            const float length = std::sqrt(dx * dx + dy * dy);
            // The pieces are counted in full; only the buffer stops the appending.
            const float pieces = std::min(std::trunc(length / float(spacing)), 1.0e9f);
            const int32_t k = std::max(1, int32_t(pieces));
            for (int32_t j = 0; j < k && count < kBrushSampleCapacity; ++j)
                buffer[count++] = PointF(a.X + float(j) * dx / float(k), a.Y + float(j) * dy / float(k));
        }
        if (count < kBrushSampleCapacity)
            buffer[count++] = m_pPoints[n - 1];
        return count;
    }
    default: return 0;
    }
}
