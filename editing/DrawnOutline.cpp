/*
 * Gives any object's outline in page coordinates, whatever coordinates its kind keeps its points
 * in.
 */
#include "editing/DrawnOutline.h"

#include "core/CDiagramObject.h"
#include "core/ObjectStyleTypes.h"
#include "platform/gdiplus/Matrix.h"

Gdiplus::GraphicsPath DrawnOutlineOf(CDiagramObject& o)
{
    Gdiplus::GraphicsPath path;
    if (o.m_nKind == OBJ_TEXTART) {
        path.AddPath(&o.m_path, FALSE);
        return path;
    }
    o.RebuildPath(&path);
    // A relative point at x 10 in bounds whose left is 200 lands at 210.
    if (KindHasRelativePoints(o.m_nKind)) {
        Gdiplus::Matrix move;
        move.Translate(float(o.m_rcBounds.left), float(o.m_rcBounds.top));
        path.Transform(&move);
    }
    return path;
}
