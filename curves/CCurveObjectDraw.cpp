// Painting of the curve: the outline built for every paint, filled when closed and stroked
// with the line style, then the resize handles.
#include "curves/CCurveObject.h"

#include "core/CPageViewServices.h"
#include "platform/gdi/CDC.h"
#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/Pen.h"
#include "platform/gdiplus/SolidBrush.h"

using Gdiplus::Color;
using Gdiplus::Graphics;
using Gdiplus::GraphicsPath;

void CCurveObject::Draw(CDC* pDC)
{
    if (!pDC)
        return;
    Graphics graphics(pDC);
    graphics.SetSmoothingMode(Gdiplus::SmoothingModeHighQuality);
    graphics.SetPageUnit(Gdiplus::UnitWorld);
    ClipToPageClip(graphics, m_rcBounds);
    const Gdiplus::GraphicsState state = graphics.Save();
    ApplyClipByGroup(&graphics);
    GraphicsPath path;
    BuildPaintedOutline(path);
    // Points are relative to the bounds (to the group's corner for a grouped curve).
    const CRect& origin = m_bGrouped ? m_rcGroup : m_rcBounds;
    graphics.TranslateTransform(float(origin.left), float(origin.top));
    PaintOutline(graphics, path);
    graphics.Restore(state);
    DrawTracker(&graphics);
}

void CCurveObject::DrawToGraphics(Graphics* pGraphics)
{
    if (!pGraphics)
        return;
    const Gdiplus::GraphicsState state = pGraphics->Save();
    GraphicsPath path;
    BuildPaintedOutline(path);
    const CRect& origin = m_bGrouped ? m_rcGroup : m_rcBounds;
    pGraphics->TranslateTransform(float(origin.left), float(origin.top));
    PaintOutline(*pGraphics, path);
    pGraphics->Restore(state);
}

void CCurveObject::BuildPaintedOutline(GraphicsPath& path)
{
    BuildPath(&path);
    ApplyPathEffects(&path);
    if (m_fRepeatStep == 0.0f || m_nRepeatCount == 0 || m_bRepeatFilled)
        return;
    // The copies rebuild the outline; the stored page outline stays the curve's own.
    GraphicsPath own;
    own.AddPath(&path, FALSE);
    own.SetFillMode(path.GetFillMode());
    AddRepeatCopies(&path);
    SetPath(&own);
}

void CCurveObject::PaintOutline(Graphics& graphics, GraphicsPath& path)
{
    if (m_bClosed && m_nFillType != 0) {
        Gdiplus::SolidBrush fill(Color::FromCOLORREF(m_clrFill, m_byFillAlpha));
        graphics.FillPath(&fill, &path);
    }
    if (!m_bNoOutline) {
        Gdiplus::Pen pen(Color::FromCOLORREF(m_clrLine, m_byLineAlpha), m_fLineWidth);
        ApplyLineStyle(&pen);
        graphics.DrawPath(&pen, &path);
    }
}
