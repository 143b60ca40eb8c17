// The gloss effect: a shaded body, a white highlight shaped by the effect style, the outline.
#include "core/CDiagramObject.h"
#include "core/ColorHelpers.h"
#include "core/SavedClip.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/LinearGradientBrush.h"
#include "platform/gdiplus/Matrix.h"
#include "platform/gdiplus/PathGradientBrush.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

#include <algorithm>

using Gdiplus::Color;
using Gdiplus::GraphicsPath;
using Gdiplus::Point;
using Gdiplus::PointF;
using Gdiplus::RectF;

namespace {

// The shading stops of the body: lightness lowered by `darken` at each position.
struct GlossStop {
    int darken;
    float position;
};
static constexpr GlossStop kLinearGlossStops[] = {
    {0, 0.0f}, {15, 0.257f}, {30, 0.4124f}, {45, 0.616f}, {60, 1.0f},
};
static constexpr GlossStop kRadialGlossStops[] = {
    {120, 0.0f}, {90, 0.157f}, {60, 0.4124f}, {30, 0.616f}, {0, 1.0f},
};

const Color kWhite(255, 255, 255, 255);

Gdiplus::ARGB Darkened(COLORREF fill, int darken)
{
    if (darken == 0)
        return Color::FromCOLORREF(fill, 255).GetValue();
    return 0xFF000000u | (DarkenColor(fill, darken) & 0x00FFFFFFu);
}

// Stores the stops in the object's custom gradient and gives them as colours.
void StoreGlossStops(GradientStops& gradient, COLORREF fill, const GlossStop (&stops)[5], Color* colors,
                     float* positions)
{
    for (int i = 0; i < 5; ++i) {
        gradient.aColors[i] = Darkened(fill, stops[i].darken);
        gradient.aPositions[i] = stops[i].position;
        colors[i] = Color(gradient.aColors[i]);
        positions[i] = stops[i].position;
    }
    gradient.nCount = 5;
}

void FillVertical(Gdiplus::Graphics& g, const GraphicsPath& shape, const RectF& over, const Color& top,
                  const Color& bottom)
{
    Gdiplus::LinearGradientBrush brush(over, top, bottom, Gdiplus::LinearGradientModeVertical);
    g.FillPath(&brush, &shape);
}

void FillEllipseGradient(Gdiplus::Graphics& g, const RectF& r, const Color& centre, const Color& surround)
{
    GraphicsPath ellipse;
    ellipse.AddEllipse(r);
    Gdiplus::PathGradientBrush brush(&ellipse);
    brush.SetCenterPoint(PointF(r.X + r.Width / 2.0f, r.Y + r.Height / 2.0f));
    brush.SetCenterColor(centre);
    Color s = surround;
    Gdiplus::INT count = 1;
    brush.SetSurroundColors(&s, &count);
    g.FillPath(&brush, &ellipse);
}

} // namespace

void CDiagramObject::DrawGlossEffect(Gdiplus::Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    Gdiplus::Graphics& g = *pGraphics;
    const float X = float(m_rcBounds.left);
    const float Y = float(m_rcBounds.top);
    const float W = float(m_rcBounds.Width());
    const float H = float(m_rcBounds.Height());
    const RectF R(X, Y, W, H);
    const Color fill = Color::FromCOLORREF(m_clrFill, 255);
    const Color clear = Color::FromCOLORREF(m_clrFill, 0);

    GraphicsPath A;
    BuildPath(&A, R, 0.0f);
    if (m_nKind == OBJ_CURVE || m_nKind == OBJ_SYMBOL) {
        Gdiplus::Matrix move;
        move.Translate(X, Y);
        A.Transform(&move);
    }
    SavedClip clip(g);
    clip.ClipTo(&A);
    if (m_bFlipH || m_bFlipV)
        FlipPath(&A);

    Color lineColor = Color::FromCOLORREF(m_clrLine, 255);
    Color colors[5];
    float positions[5];
    if (m_nFillType == FILL_LINEAR_GRADIENT) {
        StoreGlossStops(m_gradient, m_clrFill, kLinearGlossStops, colors, positions);
        Gdiplus::LinearGradientBrush body(R, Color::FromCOLORREF(m_clrFill2, 255), fill,
                                          Gdiplus::LinearGradientModeVertical);
        body.SetGammaCorrection(TRUE);
        body.SetInterpolationColors(colors, positions, 5);
        g.FillPath(&body, &A);
    } else if (m_nFillType == FILL_RADIAL_GRADIENT) {
        StoreGlossStops(m_gradient, m_clrFill, kRadialGlossStops, colors, positions);
        const int32_t cx = int32_t(X + W / 2.0f);
        const int32_t cy = int32_t(Y + 3.0f * H / 4.0f);
        const int32_t r = int32_t(std::max(W, H));
        GraphicsPath disc;
        disc.AddEllipse(float(cx - r), float(cy - r), float(2 * r), float(2 * r));
        Gdiplus::PathGradientBrush body(&disc);
        body.SetInterpolationColors(colors, positions, 5);
        g.FillPath(&body, &disc);
        lineColor = colors[0];
    } else {
        Gdiplus::SolidBrush body(fill);
        g.FillPath(&body, &A);
    }

    switch (m_nEffectStyle) {
    case 1: {
        const RectF G(X + W / 5.0f, Y + 2.0f, 3.0f * W / 5.0f, H / 2.0f - 4.0f);
        GraphicsPath e;
        e.AddEllipse(G);
        FillVertical(g, e, G, kWhite, clear);
        break;
    }
    case 2: {
        GraphicsPath p;
        p.AddArc(X + 2.0f, Y + 2.0f, W - 4.0f, H - 4.0f, 205.0f, 130.0f);
        PointF end;
        p.GetLastPoint(&end);
        const PointF start = p.Points().empty() ? end : p.Points().front();
        const float m = Y + H / 2.0f - 5.0f;
        const PointF back[] = {end,
                               PointF(X + W - 4.0f, m),
                               PointF(X + 3.0f * W / 4.0f, m),
                               PointF(X + W / 2.0f, m),
                               PointF(X + W / 4.0f, m),
                               PointF(X + 2.0f, m),
                               start};
        p.AddBeziers(back, 7);
        p.CloseFigure();
        FillVertical(g, p, RectF(X + 2.0f, Y + 2.0f, W - 4.0f, H / 2.0f - 4.0f), kWhite, clear);
        break;
    }
    case 3: {
        // Whole units, as integer arcs take them.
        const int32_t x = int32_t(X), y = int32_t(Y), w = int32_t(W), h = int32_t(H);
        const int32_t s = int32_t(1.5f * float(std::min(w, h)) / 4.0f);
        GraphicsPath p;
        p.AddArc(x + 2, y + 2, s, s, 90.0f, 180.0f);
        p.AddArc(x + 2 + (w - s - 2), y + 2, s, s, 270.0f, 180.0f);
        p.CloseFigure();
        FillVertical(g, p, RectF(X + 2.0f, Y + 2.0f, W - 4.0f, H / 2.0f - 4.0f), kWhite, clear);
        break;
    }
    case 4: {
        const int32_t x = int32_t(X), y = int32_t(Y), w = int32_t(W), h = int32_t(H);
        const int32_t r = std::min(w, h) / 4;
        const int32_t r23 = int32_t(2.3f * float(r));
        GraphicsPath p;
        p.AddArc(x, y, r, r, 180.0f, 90.0f);
        p.AddArc(x + w - r, y, r, r, 270.0f, 90.0f);
        const Point cap[] = {Point(x + w, y + r / 2),     Point(x + w, y + 2 * r), Point(x + 3 * w / 4, y + r23),
                             Point(x + w / 2, y + r23),   Point(x + w / 4, y + r23), Point(x, y + 2 * r),
                             Point(x, y + r / 2)};
        p.AddBeziers(cap, 7);
        p.CloseFigure();
        FillVertical(g, p, RectF(X, Y, W, 3.0f * H / 4.0f), kWhite, clear);
        break;
    }
    case 5:
    case 6:
        FillVertical(g, A, R, kWhite, clear);
        break;
    case 7:
        FillEllipseGradient(g, R, kWhite, clear);
        break;
    default:
        FillEllipseGradient(g, R, clear, kWhite);
        break;
    }
    clip.Restore();

    Gdiplus::Pen pen(lineColor, m_fLineWidth);
    g.DrawPath(&pen, &A);
}
