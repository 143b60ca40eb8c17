// Outline builders of Shield (category 59): kinds 1-16.
#include "shapes/CDrawObject.h"

// Not drawn yet: these kinds build no outline until their catalogue is written.
void CDrawObject::BuildShieldPath(Gdiplus::GraphicsPath*, float, float, float, float) {}
