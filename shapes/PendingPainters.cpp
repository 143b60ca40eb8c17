// Painters of steps still to come: each paints nothing until its step is written.
#include "shapes/CDrawObject.h"

void CDrawObject::Draw3DStructure(Gdiplus::Graphics*, Gdiplus::Pen*, Gdiplus::LinearGradientBrush*, Gdiplus::SolidBrush*) {}
