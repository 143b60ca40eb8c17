// The Common Shape outlines (category 1) and their dispatch by kind.
#include "shapes/CDrawObject.h"

using Gdiplus::GraphicsPath;
using Gdiplus::PointF;

void CDrawObject::BuildCommonShapePath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    switch (m_nShapeKind) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
        BuildCommonShape1To5Path(pPath, x, y, w, h);
        break;
    case 6: BuildCommonShapeRaceTrackPath(pPath, x, y, w, h); break;
    case 7: BuildCommonShapeRhombusPath(pPath, x, y, w, h); break;
    case 8: BuildCommonShapeTrianglePath(pPath, x, y, w, h); break;
    case 9: BuildCommonShapeHexagonPath(pPath, x, y, w, h); break;
    case 10: BuildCommonShapeParallelogramPath(pPath, x, y, w, h); break;
    case 11: BuildCommonShapeOctagonPath(pPath, x, y, w, h); break;
    case 15: BuildCommonShapeBalloonPath(pPath, x, y, w, h); break;
    case 50:
    case 51:
    case 52:
    case 53:
        BuildCommonShapeSliderPath(pPath);
        break;
    default:
        // Kinds 12 to 14 and 16 to 47 come with their outlines; 48, 49 and kinds outside 1
        // to 53 have none.
        break;
    }
}

void CDrawObject::BuildCommonShape1To5Path(GraphicsPath* pPath, float x, float y, float w, float h)
{
    switch (m_nShapeKind) {
    case 1: BuildCommonShapeRectanglePath(pPath, x, y, w, h); break;
    case 2: BuildCommonShapeRoundRectanglePath(pPath, x, y, w, h); break;
    case 3: BuildCommonShapeCirclePath(pPath, x, y, w, h); break;
    case 4: BuildCommonShapeEllipsePath(pPath, x, y, w, h); break;
    case 5: BuildCommonShapePentagonPath(pPath, x, y, w, h); break;
    default: break;
    }
}

// Not drawn yet: kinds 1 to 11 build no outline until their geometry is written.
void CDrawObject::BuildCommonShapeRectanglePath(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildCommonShapeRoundRectanglePath(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildCommonShapeCirclePath(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildCommonShapeEllipsePath(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildCommonShapePentagonPath(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildCommonShapeRaceTrackPath(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildCommonShapeRhombusPath(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildCommonShapeTrianglePath(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildCommonShapeHexagonPath(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildCommonShapeParallelogramPath(GraphicsPath*, float, float, float, float) {}
void CDrawObject::BuildCommonShapeOctagonPath(GraphicsPath*, float, float, float, float) {}

void CDrawObject::BuildCommonShapeBalloonPath(GraphicsPath* pPath, float x, float y, float w, float h)
{
    const PointF pts[7] = {{x + w / 2.0f, y},     {x, y},         {x, y + h / 2.0f},    {x + w / 2.0f, y + h},
                           {x + w, y + h / 2.0f}, {x + w, y},     {x + w / 2.0f, y}};
    pPath->AddBeziers(pts, 7);
    pPath->CloseFigure();
    m_path.Reset();
    m_path.AddPath(pPath, FALSE);
}

void CDrawObject::BuildCommonShapeSliderPath(GraphicsPath* pPath)
{
    const int32_t top = m_rcBounds.top + (m_rcBounds.bottom - m_rcBounds.top) / 2 - 1;
    pPath->AddArc(m_rcBounds.left, top, 3, 3, 90.0f, 180.0f);
    pPath->AddArc(m_rcBounds.right - 3, top, 3, 3, -90.0f, 180.0f);
    pPath->CloseFigure();
}
