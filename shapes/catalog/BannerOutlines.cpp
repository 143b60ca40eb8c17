// Outline builders of Banner (category 4).
#include "shapes/CDrawObject.h"

// Not drawn yet: these kinds build no outline until their catalogue is written.
void CDrawObject::BuildBannerPath(Gdiplus::GraphicsPath*, float, float, float, float) {}
