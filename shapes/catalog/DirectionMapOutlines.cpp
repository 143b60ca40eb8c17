// Outline builders of 3D Direction Map (group 15, category 68).
#include "shapes/CDrawObject.h"

// Not drawn yet: these kinds build no outline until their catalogue is written.
void CDrawObject::Build3DDirectionMapPath(Gdiplus::GraphicsPath*, float, float, float, float) {}
