// Glossy buttons 975..980: a body in the fill colour, five-stop shading kept in the object's
// gradient block, a white highlight fading to the fill colour, an outline in one of the
// stops, then the caption. 975..977 are circles of diameter min(W, H) at the top-left.
#include "core/FloatToInt.h"
#include "core/SavedClip.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "table/templates/chartshapes/ChartShapeShading.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// Stop colours as lightness changes of the fill colour, and their positions.
static constexpr ShadeStop kRimShadeStops[] = {{116, 0.0f}, {-110, 0.157f}, {-60, 0.4124f}, {-30, 0.716f}, {0, 1.0f}};
static constexpr ShadeStop kWideShadeStops[] = {{116, 0.0f}, {-120, 0.157f}, {-60, 0.4124f}, {-30, 0.616f}, {0, 1.0f}};
static constexpr ShadeStop kDownShadeStops[] = {{0, 0.0f}, {-20, 0.257f}, {-40, 0.4124f}, {-60, 0.616f}, {-80, 1.0f}};

struct GlossyKind {
    int16_t kind;
    const ShadeStop (&stops)[5];
    int8_t outlineStop; // the stop the outline is drawn in
};
static constexpr GlossyKind kGlossyKinds[] = {
    {975, kRimShadeStops, 1},  {976, kWideShadeStops, 1}, {977, kWideShadeStops, 3},
    {978, kDownShadeStops, 1}, {979, kDownShadeStops, 1}, {980, kDownShadeStops, 1},
};

const GlossyKind& GlossyKindOf(int32_t kind) { return kGlossyKinds[std::clamp(kind - 975, 0, 5)]; }

// A vertical highlight over `rect` from opaque white to the fill colour at `alpha`.
void FillHighlight(Graphics& g, const CTableObject& t, const GraphicsPath& path, const RectF& rect, BYTE alpha)
{
    const Gdiplus::LinearGradientBrush brush(rect, Color(255, 255, 255, 255), Color::FromCOLORREF(t.m_clrFill, alpha),
                                             Gdiplus::LinearGradientModeVertical);
    g.FillPath(&brush, &path);
}

void DrawCircularGlossy(CTableObject& t, Graphics& g, int32_t kind)
{
    const GlossyKind& k = GlossyKindOf(kind);
    const ShapeArea a = ShapeAreaOf(t);
    const float m = a.Min();
    const ShapeStops stops = StoreShadeStops(t, k.stops);
    GraphicsPath body;
    body.AddEllipse(a.x, a.y, m, m);
    SavedClip clip(g);
    clip.ClipTo(&body);
    const Gdiplus::SolidBrush fill(Color::FromCOLORREF(t.m_clrFill));
    g.FillPath(&fill, &body);

    GraphicsPath shading;
    if (kind == 975) {
        const int32_t cx = TruncToInt(a.x + m / 2), cy = TruncToInt(a.y + m / 4), r = TruncToInt(m);
        AddWholePixelCircle(shading, cx, cy, r);
    } else {
        shading.AddEllipse(a.Rect());
    }
    FillWithRadialStops(g, shading, stops);

    GraphicsPath highlight;
    switch (kind) {
    case 975: {
        // An arc over the top, closed by two curves along a line a little above the middle.
        const float yb = a.y + m / 2 - 5;
        highlight.AddArc(a.x + 2, a.y + 2, m - 4, m - 4, 205.0f, 130.0f);
        PointF start, end;
        highlight.GetPathPoints(&start, 1);
        highlight.GetLastPoint(&end);
        const PointF mid(a.x + m / 2, yb);
        highlight.AddBezier(end, PointF(a.x + m - 4, yb), PointF(a.x + 3 * m / 4, yb), mid);
        highlight.AddBezier(mid, PointF(a.x + m / 4, yb), PointF(a.x + 2, yb), start);
        highlight.CloseFigure();
        FillHighlight(g, t, highlight, RectF(a.x + 2, a.y + 2, m - 4, m / 2 - 4), 25);
        break;
    }
    case 976: {
        const RectF oval(a.x + m / 5, a.y + 2, 3 * m / 5, m / 2 - 4);
        highlight.AddEllipse(oval);
        FillHighlight(g, t, highlight, oval, 25);
        break;
    }
    default:
        highlight.AddEllipse(a.Rect());
        FillHighlight(g, t, highlight, RectF(a.x, a.y, m, m), 0);
        break;
    }
    clip.Restore();
    const Gdiplus::Pen pen(stops.colors[k.outlineStop], 1.0f);
    g.DrawPath(&pen, &body);
    DrawShapeCaption(g, t, a.Rect());
}

void DrawRectangularGlossy(CTableObject& t, Graphics& g, int32_t kind)
{
    const GlossyKind& k = GlossyKindOf(kind);
    const ShapeArea a = ShapeAreaOf(t);
    const float m = a.Min();
    const ShapeStops stops = StoreShadeStops(t, k.stops);
    GraphicsPath body;
    AddButtonRoundRect(body, a);
    const Gdiplus::SolidBrush fill(Color::FromCOLORREF(t.m_clrFill));
    g.FillPath(&fill, &body);
    Gdiplus::LinearGradientBrush shading(a.Rect(), stops.colors[0], stops.colors[4], Gdiplus::LinearGradientModeVertical);
    shading.SetInterpolationColors(stops.colors, stops.positions, 5);
    g.FillPath(&shading, &body);

    const int32_t x0 = TruncToInt(a.x), y0 = TruncToInt(a.y);
    GraphicsPath highlight;
    switch (kind) {
    case 978: {
        // A capsule along the top.
        const int32_t side = TruncToInt(0.375f * m);
        highlight.AddArc(x0 + 2, y0 + 2, side, side, 90.0f, 180.0f);
        highlight.AddArc(x0 + 2 + TruncToInt(a.w - 0.375f * m - 2), y0 + 2, side, side, 270.0f, 180.0f);
        highlight.CloseFigure();
        FillHighlight(g, t, highlight, RectF(a.x + 2, a.y + 2, a.w - 4, a.h / 2), 0);
        break;
    }
    case 979: {
        // The top corners of the body, closed by a curve that dips to about 0.575 m.
        const float q = m / 4;
        const int32_t d = TruncToInt(q), x1 = x0 + TruncToInt(a.w - q);
        const auto P = [&](float dx, float dy) { return PointF(float(x0 + TruncToInt(dx)), float(y0 + TruncToInt(dy))); };
        highlight.AddArc(x0, y0, d, d, 180.0f, 90.0f);
        highlight.AddArc(x1, y0, d, d, 270.0f, 90.0f);
        highlight.AddBezier(P(a.w, q / 2), P(a.w, 2 * q), P(3 * a.w / 4, 2.3f * q), P(a.w / 2, 2.3f * q));
        highlight.AddBezier(P(a.w / 2, 2.3f * q), P(a.w / 4, 2.3f * q), P(0, 2 * q), P(0, q / 2));
        highlight.CloseFigure();
        FillHighlight(g, t, highlight, RectF(a.x, a.y, a.w, 3 * a.h / 4), 0);
        break;
    }
    default:
        FillHighlight(g, t, body, a.Rect(), 0);
        break;
    }
    const Gdiplus::Pen pen(stops.colors[k.outlineStop], 1.0f);
    g.DrawPath(&pen, &body);
    DrawShapeCaption(g, t, a.Rect());
}

} // namespace

void CTableObject::Draw2DShape975(Graphics* pGraphics) { DrawCircularGlossy(*this, *pGraphics, 975); }
void CTableObject::Draw2DShape976(Graphics* pGraphics) { DrawCircularGlossy(*this, *pGraphics, 976); }
void CTableObject::Draw2DShape977(Graphics* pGraphics) { DrawCircularGlossy(*this, *pGraphics, 977); }
void CTableObject::Draw2DShape978(Graphics* pGraphics) { DrawRectangularGlossy(*this, *pGraphics, 978); }
void CTableObject::Draw2DShape979(Graphics* pGraphics) { DrawRectangularGlossy(*this, *pGraphics, 979); }
void CTableObject::Draw2DShape980(Graphics* pGraphics) { DrawRectangularGlossy(*this, *pGraphics, 980); }
