// The bristle brush (mode 3): a bundle of thin strands along the curve's first 60 points, laid
// out in rings or flat, with extra passes by style; any other style stretches the curve's brush
// record along its points with a thick paint pen and thinner, lighter passes below it.
#include "curves/CCurveObject.h"

#include "core/LibraryRecordCache.h"
#include "curves/PathArrays.h"
#include "curves/brushes/BrushRecordMapping.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/Pen.h"

#include <algorithm>
#include <cmath>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;

namespace {

// At most this many bristles of at most this many points.
constexpr int32_t kMaxBristles = 60;
// The record style follows at most this many of the curve's points.
constexpr int32_t kRecordSamples = 1000;
// Thinning passes of a huge bristle width would never end (the width stops falling once 0.25
// is below its precision); a thousand already wrap the lightness many times.
constexpr int32_t kMaxThinningPasses = 1000;

enum class Layout { Ring, Flat };
enum class Radius { Half, Taper, TaperFromZero, EndsZero };
enum class Extra { None, ShiftAgain, ReverseShiftReverse, Thinning };

} // namespace

struct CCurveObject::BristleStyle {
    int32_t style;
    Layout layout;
    Radius radius;
    Extra extra;
    float dy; // how far each extra pass moves the bristles down
};

namespace {

using BristleStyle = CCurveObject::BristleStyle;

constexpr BristleStyle kBristleStyles[] = {
    {1, Layout::Ring, Radius::Half, Extra::None, 0.0f},
    {2, Layout::Ring, Radius::Taper, Extra::None, 0.0f},
    {3, Layout::Ring, Radius::Half, Extra::ShiftAgain, 2.0f},
    {4, Layout::Ring, Radius::TaperFromZero, Extra::ReverseShiftReverse, -1.0f},
    {5, Layout::Ring, Radius::EndsZero, Extra::None, 0.0f},
    {6, Layout::Flat, Radius::Half, Extra::None, 0.0f},
    {7, Layout::Ring, Radius::EndsZero, Extra::Thinning, 1.0f},
    {8, Layout::Ring, Radius::Taper, Extra::Thinning, 2.0f},
    {9, Layout::Ring, Radius::Half, Extra::Thinning, 1.0f},
    {10, Layout::Flat, Radius::Half, Extra::Thinning, 1.0f},
};

float RingRadius(Radius rule, int32_t i, int32_t n, float w)
{
    switch (rule) {
    case Radius::Taper: return float(n - 1 - i) * (w / 2.0f) / float(n);
    case Radius::TaperFromZero: return i == 0 ? 0.0f : float(n - 1 - i) * (w / 2.0f) / float(n - 1);
    case Radius::EndsZero: return i == 0 || i == n - 1 ? 0.0f : w / 2.0f;
    case Radius::Half: break;
    }
    return w / 2.0f;
}

PointF Polar(const PointF& p, float r, int32_t degrees)
{
    const float theta = float(degrees) / 180.0f * 3.14159f;
    return PointF(p.X + r * std::cos(theta), p.Y + r * std::sin(theta));
}

// Each group of B / R bristles is one ring; every inner ring is 0.6 times as wide and turned
// another 5 degrees. Fewer than one ring, or rings of fewer than one bristle, count as one.
void LayRings(PointF grid[][kMaxBristles], const PointF* p, int32_t n, int32_t bristles, int32_t rings, float w,
              Radius rule)
{
    const int32_t per = std::max(1, bristles / std::max(1, rings));
    const int32_t step = 360 / per;
    for (int32_t i = 0; i < n; ++i) {
        float r = RingRadius(rule, i, n, w);
        int32_t offset = 0, previous = 0;
        for (int32_t j = 0; j < bristles; ++j) {
            int32_t angle = previous + step;
            if (angle == 360)
                angle = 0;
            grid[j][i] = Polar(p[i], r, angle + offset);
            previous = angle;
            if ((j + 1) % per == 0) {
                offset += 5;
                r *= 0.6f;
            }
        }
    }
}

// The bristles alternately below and above each point, nearer at every pair.
void LayFlat(PointF grid[][kMaxBristles], const PointF* p, int32_t n, int32_t bristles, float w)
{
    for (int32_t i = 0; i < n; ++i) {
        float r = w / 2.0f;
        int32_t angle = 90, sign = 1, offset = 0;
        for (int32_t j = 0; j < bristles; ++j) {
            angle += 180;
            if (angle >= 360)
                angle -= 360;
            grid[j][i] = Polar(p[i], r, angle + offset);
            offset += sign * 5;
            sign = -sign;
            r -= w / float(bristles);
        }
    }
}

void MovePath(GraphicsPath& path, float dy)
{
    Gdiplus::Matrix move;
    move.Translate(0.0f, dy);
    path.Transform(&move);
}

// Lower, thinner and lighter strokes of the path while the width stays above 1.
void ThinningPasses(GraphicsPath& path, Pen& pen, float width, float dy, BYTE alpha, Graphics& graphics)
{
    float w = width;
    for (int32_t pass = 0; w > 1.0f && pass < kMaxThinningPasses; ++pass) {
        MovePath(path, dy);
        pen.SetWidth(w);
        Gdiplus::Color color;
        pen.GetColor(&color);
        pen.SetColor(Gdiplus::Color(brushmap::ShadeWrapped(color.GetValue(), 15, alpha)));
        graphics.DrawPath(&pen, &path);
        w -= 0.25f;
    }
}

int32_t BristleCount(float count)
{
    if (!(count >= 1.0f))
        return 0;
    return int32_t(std::min(count, float(kMaxBristles)));
}

} // namespace

void CCurveObject::DrawBristleBrush(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    pen.SetColor(Gdiplus::Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
    for (const BristleStyle& style : kBristleStyles)
        if (style.style == m_nStrokeStyle) {
            PaintBristles(pen, path, graphics, style);
            return;
        }
    DrawBristleBrushRecord(pen, path, graphics);
}

void CCurveObject::PaintBristles(Pen& pen, GraphicsPath& path, Graphics& graphics, const BristleStyle& style)
{
    if (m_nCurveKind == CURVE_ARC_CW || m_nCurveKind == CURVE_PATH) {
        graphics.DrawPath(&pen, &path);
        return;
    }
    Gdiplus::Color color;
    pen.GetColor(&color);
    Pen bristle(Gdiplus::Color((Gdiplus::ARGB(m_byLineAlpha) << 24) | (color.GetValue() & 0x00FFFFFFu)),
                m_fBristleWidth);
    bristle.SetStartCap(pen.GetStartCap());
    bristle.SetEndCap(pen.GetEndCap());
    bristle.SetLineJoin(pen.GetLineJoin());

    const int32_t n = m_pPoints ? std::clamp(m_nPoints, 0, kMaxBristles) : 0;
    path.Reset();
    static thread_local PointF grid[kMaxBristles][kMaxBristles];
    std::fill(&grid[0][0], &grid[0][0] + kMaxBristles * kMaxBristles, PointF());
    const int32_t bristles = BristleCount(m_fBristleCount);
    const float w = m_fBrushWidth;
    if (style.layout == Layout::Ring)
        LayRings(grid, m_pPoints, n, bristles, m_nBristleRings, w, style.radius);
    else
        LayFlat(grid, m_pPoints, n, bristles, w);
    // Every bristle is a strand of its own.
    for (int32_t j = 0; j < bristles; ++j) {
        path.StartFigure();
        path.AddCurve(grid[j], n);
    }

    switch (style.extra) {
    case Extra::None: graphics.DrawPath(&bristle, &path); break;
    case Extra::ShiftAgain:
        graphics.DrawPath(&bristle, &path);
        MovePath(path, style.dy);
        graphics.DrawPath(&bristle, &path);
        break;
    case Extra::ReverseShiftReverse:
        path.Reverse();
        graphics.DrawPath(&bristle, &path);
        MovePath(path, style.dy);
        path.Reverse();
        graphics.DrawPath(&bristle, &path);
        break;
    case Extra::Thinning:
        graphics.DrawPath(&bristle, &path);
        ThinningPasses(path, bristle, m_fBristleWidth, style.dy, m_byLineAlpha, graphics);
        break;
    }
}

void CCurveObject::DrawBristleBrushRecord(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    m_bClosed = FALSE;
    const BrushFileRecord* record = CachedBrushRecord(m_strPatternSymbolFile, m_nPatternSymbol);
    if (!record || record->count <= 0 || record->width == 0.0f || record->height == 0.0f)
        return;
    const brushmap::StrokeSamples samples = brushmap::SamplesOf(m_pPoints, m_nPoints, kRecordSamples);
    GraphicsPath expanded;
    brushmap::ExpandRecord(*record, brushmap::Expansion::Beziers, expanded);
    std::vector<PointF> e = PathPointsOf(expanded);
    const std::vector<BYTE> types = PathTypesOf(expanded);
    Gdiplus::RectF box;
    expanded.GetBounds(&box);
    const float W = std::max(record->width, box.Width);
    const float H = std::max(record->height, box.Height);
    const float g = samples.Length() / W;
    const bool wide = m_rcBounds.Width() >= m_rcBounds.Height();
    for (PointF& p : e) {
        PointF place;
        float angle = 0.0f;
        if (!samples.q.empty() && brushmap::PlaceAt(samples, g * p.X, place, angle))
            p = brushmap::Displace(place, angle, m_fBrushWidth * (p.Y - H / 2.0f) / H, wide);
    }
    path.Reset();
    path.SetFillMode(Gdiplus::FillModeAlternate);
    if (!e.empty()) {
        const GraphicsPath mapped(e.data(), types.data(), Gdiplus::INT(e.size()));
        path.AddPath(&mapped, FALSE);
    }
    Pen paint(Gdiplus::Color::FromCOLORREF(m_clrFill, m_byFillAlpha), m_fBristleWidth);
    paint.SetStartCap(pen.GetStartCap());
    paint.SetEndCap(pen.GetEndCap());
    paint.SetDashCap(Gdiplus::DashCapRound);
    graphics.DrawPath(&paint, &path);
    ThinningPasses(path, paint, m_fBristleWidth, 1.0f, m_byLineAlpha, graphics);
}
