/*
 * Gives painters a snapshot of a shape's rectangle, anchor and flips, and strokes its outline and
 * selected anchor. The snapshot does not follow the shape, so Take has to run again after the
 * shape changes.
 */
#include "shapes/catalog/CatalogPaintFrame.h"

#include "platform/gdiplus/Graphics.h"
#include "platform/gdiplus/GraphicsPath.h"
#include "platform/gdiplus/Pen.h"
#include "shapes/CDrawObject.h"

#include <algorithm>

namespace catalog {

void PaintFrame::Take(const CDrawObject& shape)
{
    const Gdiplus::RectF r = shape.ShapeRectF();
    x = r.X, y = r.Y, w = r.Width, h = r.Height;
    cx = x + w / 2, cy = y + h / 2;
    ax = float(shape.m_ptAnchor.x), ay = float(shape.m_ptAnchor.y);
    bMirrored = shape.m_bFlipH != FALSE;
    bUpsideDown = shape.m_bFlipV != FALSE;
}

bool IsListed(std::span<const int32_t> kinds, int32_t kind)
{
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

void BuildAndStrokeOutline(CDrawObject& shape, OutlineBuilder build, Gdiplus::Graphics* pGraphics,
                           Gdiplus::Pen* pPen, Gdiplus::GraphicsPath& path, std::span<const int32_t> unstroked)
{
    // Built before the list is consulted: a kind in `unstroked` skips the stroke, yet its finished
    // outline is still in `path` for the caller to fill or draw.
    shape.FinishEffectedOutline(&path, build, shape.ShapeRectF());
    if (!IsListed(unstroked, shape.m_nShapeKind))
        pGraphics->DrawPath(pPen, &path);
}

void DrawSelectedAnchor(CDrawObject& shape, Gdiplus::Graphics* pGraphics, std::span<const int32_t> kinds)
{
    if (!shape.m_bSelected || !IsListed(kinds, shape.m_nShapeKind))
        return;
    // The marker pen is local, so the caller's pen keeps its colour and width.
    Gdiplus::Pen marker(Gdiplus::Color::FromCOLORREF(shape.m_clrLine, 255), 1.0f);
    shape.DrawAnchorMarker(pGraphics, &marker);
}

} // namespace catalog
