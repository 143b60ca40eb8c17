// Outline builders of Swirl (category 5).
#include "shapes/CDrawObject.h"

// Not drawn yet: these kinds build no outline until their catalogue is written.
void CDrawObject::BuildSwirlPath(Gdiplus::GraphicsPath*, float, float, float, float) {}
