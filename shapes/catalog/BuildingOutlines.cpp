// Outline builders of Tower-block buildings (category 9).
#include "shapes/CDrawObject.h"

// Not drawn yet: these kinds build no outline until their catalogue is written.
void CDrawObject::BuildBuildingPath(Gdiplus::GraphicsPath*, float, float, float, float) {}
