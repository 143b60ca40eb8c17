// Calligraphy parallel-line styles 21 to 26: copies of the stroke's course side by side,
// stroked as a bundle of thin lines or filled band by band with shades of the fill colour.
#include "curves/CCurveObject.h"
#include "curves/brushes/CalligraphyGeometry.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <cmath>
#include <functional>
#include <span>
#include <vector>

using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::Pen;
using Gdiplus::PointF;

namespace {

using calligraphy::PointCount;
using calligraphy::Points;

// A line's shift from the stroke, in brush widths.
struct Shift {
    float x, y;
};

constexpr Shift kStyle21Lines[] = {{-2, -1}, {-1, -0.5f}, {0, 0}, {1, 0.5f}, {2, 1}};
constexpr Shift kStyle23Lines[] = {{-2, -1},     {-1.5f, -0.75f}, {-1, -0.5f}, {-0.5f, -0.25f}, {0, 0},
                                   {0.5f, 0.25f}, {1, 0.5f},       {1.5f, 0.75f}, {2, 1}};
constexpr Shift kStyle24Lines[] = {{0, 0},         {0.5f, 0.3f}, {-0.5f, -0.3f}, {1.25f, 0.65f},
                                   {-1.25f, -0.65f}, {2, 1},      {-2, -1}};

// A band between the lines at multiples a and b of the offset, and the shade it is filled with.
struct Band {
    float a, b;
    int shade;
};

constexpr Band kStyle22Bands[] = {{-2, -1, 0}, {-1, 0, 30}, {0, 1, 60}, {1, 2, 90}};
constexpr Band kStyle25Bands[] = {{-2, -1, 0}, {-1, 0, 15}, {0, 1, 30}, {1, 2, 45}};
constexpr Band kStyle26Bands[] = {
    {-0.5f, 0.5f, 0}, {-0.5f, -1.5f, 20}, {-2.5f, -1.5f, 40}, {1.5f, 0.5f, 20}, {2.5f, 1.5f, 40}};

// A bundle line by its point count alone: 2 a straight line, 4 one Bezier segment, 7 two,
// anything else a cardinal spline.
void AddBundleLine(GraphicsPath& path, const Points& line)
{
    switch (line.size()) {
    case 2: path.AddLine(line[0], line[1]); break;
    case 4:
    case 7: path.AddBeziers(line.data(), int32_t(line.size())); break;
    default: path.AddCurve(line.data(), int32_t(line.size())); break;
    }
}

void DrawBundle(CCurveObject& curve, Pen& pen, GraphicsPath& path, Graphics& graphics, std::span<const Shift> shifts)
{
    const int32_t n = PointCount(curve);
    if (n < 2)
        return;
    curve.m_bFilled = FALSE;
    path.Reset();
    const float w = curve.m_fBrushWidth;
    Points line(static_cast<size_t>(n));
    for (const Shift& shift : shifts) {
        for (int32_t i = 0; i < n; ++i)
            line[size_t(i)] = PointF(curve.m_pPoints[i].X + shift.x * w, curve.m_pPoints[i].Y + shift.y * w);
        GraphicsPath copy;
        AddBundleLine(copy, line);
        graphics.DrawPath(&pen, &copy);
    }
}

// A band edge by the curve kind; false for the kinds that have no such line.
bool AddBandLine(GraphicsPath& path, int32_t kind, const Points& line)
{
    switch (kind) {
    case CURVE_SPLINE:
    case CURVE_FREEHAND: path.AddCurve(line.data(), int32_t(line.size())); return true;
    case CURVE_POLYLINE: path.AddLines(line.data(), int32_t(line.size())); return true;
    case CURVE_BEZIER: path.AddBeziers(line.data(), int32_t(line.size())); return true;
    default: return false;
    }
}

// The offset of point i for a multiple of 1.
using Offset = std::function<PointF(int32_t)>;

void FillBands(CCurveObject& curve, GraphicsPath& path, Graphics& graphics, std::span<const Band> bands,
               const Offset& offset)
{
    const int32_t n = PointCount(curve);
    if (n < 2)
        return;
    curve.m_bFilled = FALSE;
    path.Reset();
    Points unit(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i)
        unit[size_t(i)] = offset(i);
    auto lineAt = [&](float k, GraphicsPath& into) {
        Points line(static_cast<size_t>(n));
        for (int32_t i = 0; i < n; ++i)
            line[size_t(i)] = PointF(curve.m_pPoints[i].X + k * unit[size_t(i)].X,
                                     curve.m_pPoints[i].Y + k * unit[size_t(i)].Y);
        return AddBandLine(into, curve.m_nCurveKind, line);
    };
    // Every shade comes from the fill itself, not from the band before.
    const Gdiplus::Color base = Gdiplus::Color::FromCOLORREF(curve.m_clrFill, 255);
    for (const Band& band : bands) {
        GraphicsPath figure, back;
        if (!lineAt(band.a, figure) || !lineAt(band.b, back))
            return;
        back.Reverse();
        figure.AddPath(&back, TRUE);
        figure.CloseFigure();
        const Gdiplus::SolidBrush brush(band.shade == 0 ? base : calligraphy::Shade(base, band.shade));
        graphics.FillPath(&brush, &figure);
    }
}

// Lens-shaped offsets of styles 25 and 26: right and down by the segment's unsigned slope,
// nothing at the ends, widest at the middle.
PointF LensOffset(const CCurveObject& curve, int32_t i)
{
    const int32_t n = curve.m_nPoints;
    const PointF* p = curve.m_pPoints;
    const float w = curve.m_fBrushWidth;
    const float v = float(i) <= float(n) * 0.5f - 1.0f ? w * float(i) / float(n - 1)
                                                      : w * (1.0f - float(i) / float(n - 1));
    const int32_t j = i < n - 1 ? i : n - 2;
    const PointF& a = p[j];
    const PointF& b = p[j + 1];
    const float m = a.X == b.X ? 10000.0f : (b.Y - a.Y) / (b.X - a.X);
    const float theta = std::atan(std::fabs(m));
    return PointF(v * std::sin(theta), v * std::cos(theta));
}

} // namespace

void CCurveObject::DrawCalligraphyBrush21(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    DrawBundle(*this, pen, path, graphics, kStyle21Lines);
}

// A ribbon lit from one edge to the other, narrowing to the last point when the brush shrinks.
void CCurveObject::DrawCalligraphyBrush22(Pen&, GraphicsPath& path, Graphics& graphics)
{
    const float t = m_bBrushShrink ? 1.0f : 0.0f;
    const int32_t n = PointCount(*this);
    FillBands(*this, path, graphics, kStyle22Bands, [&](int32_t i) {
        const float v = m_fBrushWidth * (1.0f - t * float(i) / float(n - 1));
        return PointF(v, v / 2.0f);
    });
}

void CCurveObject::DrawCalligraphyBrush23(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    DrawBundle(*this, pen, path, graphics, kStyle23Lines);
}

void CCurveObject::DrawCalligraphyBrush24(Pen& pen, GraphicsPath& path, Graphics& graphics)
{
    DrawBundle(*this, pen, path, graphics, kStyle24Lines);
}

void CCurveObject::DrawCalligraphyBrush25(Pen&, GraphicsPath& path, Graphics& graphics)
{
    FillBands(*this, path, graphics, kStyle25Bands, [&](int32_t i) { return LensOffset(*this, i); });
}

// A tube darkest in the middle, lighter towards both edges.
void CCurveObject::DrawCalligraphyBrush26(Pen&, GraphicsPath& path, Graphics& graphics)
{
    FillBands(*this, path, graphics, kStyle26Bands, [&](int32_t i) { return LensOffset(*this, i); });
}
