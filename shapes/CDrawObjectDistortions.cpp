// Outline distortions of the shape: pucker and bloat, twist, zigzag and wave. They come with
// their own step; until then an outline is not distorted.
#include "shapes/CDrawObject.h"

void CDrawObject::ApplyPuckerBloat(Gdiplus::GraphicsPath*) {}
void CDrawObject::ApplyTwist(Gdiplus::GraphicsPath*) {}
void CDrawObject::ApplyZigzag(Gdiplus::GraphicsPath*) {}
void CDrawObject::ApplyZigzagEllipse(Gdiplus::GraphicsPath*) {}
