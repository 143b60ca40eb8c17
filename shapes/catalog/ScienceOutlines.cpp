// Outline builders of Science and education (group 8). 2D Geometry and Math Curve take whole-unit rectangles.
#include "shapes/CDrawObject.h"

// Every Math Curve kind is outlined by its rectangle; the painter draws the curve itself.
void CDrawObject::BuildMathCurvePath(Gdiplus::GraphicsPath* pPath, int32_t x, int32_t y, int32_t w, int32_t h)
{
    pPath->Reset();
    pPath->AddRectangle(Gdiplus::Rect(x, y, w, h));
}

// Every 3D Structure kind is outlined by its rectangle; the painter draws the model.
void CDrawObject::Build3DStructurePath(Gdiplus::GraphicsPath* pPath, float x, float y, float w, float h)
{
    pPath->AddRectangle(Gdiplus::RectF(x, y, w, h));
}
