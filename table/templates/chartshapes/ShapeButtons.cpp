// Circular buttons 966..968 (a shadow disc or a 91-step bevel ring around the face) and push
// buttons 972..974 (an inner shadow of sixteen fading strokes inside the outline).
#include "core/SavedClip.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"
#include "table/templates/business/ChartConventions.h"
#include "table/templates/chartshapes/ChartShapeShading.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;
using Gdiplus::RectF;

namespace {

// 966 and 967: a shadow disc over the whole area, the face in `face` (966 keeps the area's
// top-left corner and leaves 5 pixels of shadow), a white ring 6 wide on the face's edge.
void DrawShadowedButton(CTableObject& t, Graphics& g, const RectF& face)
{
    const ShapeArea a = ShapeAreaOf(t);
    const Gdiplus::SolidBrush shadow(ChartColor(t.m_clrShadow));
    const Gdiplus::SolidBrush fill(ChartColor(t.m_clrFill));
    const Gdiplus::Pen ring(Color(255, 255, 255, 255), 6.0f);
    g.FillEllipse(&shadow, a.Rect());
    g.FillEllipse(&fill, face);
    g.DrawEllipse(&ring, face);
    DrawShapeCaption(g, t, face);
}

// One 2-degree piece of the bevel ring from angle `a`: the inner ellipse's arc, then the outer
// one's traced back, closed.
void AddRingSegment(GraphicsPath& path, const RectF& inner, const RectF& outer, float a)
{
    path.Reset();
    path.AddArc(inner, a, 2.0f);
    path.AddArc(outer, a + 2.0f, -2.0f);
    path.CloseFigure();
}

// Which pen the inner shadow's final outline takes.
enum class PushOutline { Rectangle, RoundRect, Ellipse };

void DrawPushButton(CTableObject& t, Graphics& g, PushOutline kind)
{
    const ShapeArea a = ShapeAreaOf(t);
    GraphicsPath outline;
    switch (kind) {
    case PushOutline::Rectangle: outline.AddRectangle(a.Rect()); break;
    case PushOutline::RoundRect: AddButtonRoundRect(outline, a); break;
    case PushOutline::Ellipse: outline.AddEllipse(a.Rect()); break;
    }
    const Gdiplus::SolidBrush fill(ChartColor(t.m_clrFill));
    // The clip narrows the page crop the object was given, and that crop comes back after.
    SavedClip clip(g);
    clip.ClipTo(&outline);
    g.FillPath(&fill, &outline);
    // Only the inner half of each stroke survives the clip: darkest at the edge, fading inwards.
    Gdiplus::Pen shade(Color(0, 96, 96, 96), 32.0f);
    shade.SetLineJoin(Gdiplus::LineJoinRound);
    for (int32_t i = 0; i < 16; ++i) {
        shade.SetColor(Color(BYTE(2 * i), 96, 96, 96));
        shade.SetWidth(float(2 * (16 - i)));
        g.DrawPath(&shade, &outline);
    }
    clip.Restore();
    const Color edge = kind == PushOutline::Rectangle ? Color::FromCOLORREF(t.m_clrLine, t.m_byLineAlpha)
                                                      : Color(255, 96, 96, 96);
    const Gdiplus::Pen pen(edge, 1.0f);
    g.DrawPath(&pen, &outline);
    RectF bounds;
    outline.GetBounds(&bounds);
    DrawShapeCaption(g, t, bounds);
}

} // namespace

void CTableObject::Draw2DShape966(Graphics* pGraphics)
{
    const ShapeArea a = ShapeAreaOf(*this);
    DrawShadowedButton(*this, *pGraphics, RectF(a.x, a.y, a.w - 5, a.h - 5));
}

void CTableObject::Draw2DShape967(Graphics* pGraphics)
{
    const ShapeArea a = ShapeAreaOf(*this);
    DrawShadowedButton(*this, *pGraphics, RectF(a.x + 4, a.y + 4, a.w - 8, a.h - 8));
}

void CTableObject::Draw2DShape968(Graphics* pGraphics)
{
    Graphics& g = *pGraphics;
    const ShapeArea a = ShapeAreaOf(*this);
    const RectF outer = a.Rect(), inner(a.x + 8, a.y + 8, a.w - 16, a.h - 16);
    // Two sweeps from the lower right, one each way round, lighten a step at a time and meet at
    // the upper left in the lightest grey.
    COLORREF grey = RGB(126, 126, 126);
    float up = 45.0f, down = 45.0f;
    Gdiplus::SolidBrush brush(ChartColor(grey));
    Gdiplus::Pen pen(ChartColor(grey), 1.0f);
    GraphicsPath segment;
    for (int32_t step = 0; step < 91; ++step) {
        brush.SetColor(ChartColor(grey));
        AddRingSegment(segment, inner, outer, up);
        g.FillPath(&brush, &segment);
        AddRingSegment(segment, inner, outer, down);
        g.FillPath(&brush, &segment);
        const Color lighter = ChartShade(grey, 1);
        grey = lighter.ToCOLORREF();
        pen.SetColor(lighter);
        AddRingSegment(segment, inner, outer, up);
        g.DrawPath(&pen, &segment);
        AddRingSegment(segment, inner, outer, down);
        g.DrawPath(&pen, &segment);
        up += 2.0f;
        down -= 2.0f;
    }
    const Gdiplus::SolidBrush fill(ChartColor(m_clrFill));
    const Gdiplus::Pen edge(ChartColor(m_clrFill), 1.0f);
    g.FillEllipse(&fill, inner);
    g.DrawEllipse(&edge, inner);
    DrawShapeCaption(g, *this, outer);
}

void CTableObject::Draw2DShape972(Graphics* pGraphics) { DrawPushButton(*this, *pGraphics, PushOutline::Rectangle); }
void CTableObject::Draw2DShape973(Graphics* pGraphics) { DrawPushButton(*this, *pGraphics, PushOutline::RoundRect); }
void CTableObject::Draw2DShape974(Graphics* pGraphics) { DrawPushButton(*this, *pGraphics, PushOutline::Ellipse); }
