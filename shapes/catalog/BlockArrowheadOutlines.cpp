// Outline builders of Block Arrowhead (category 2): the 28 kinds, shaft and head from the adjustment ratios.
#include "shapes/CDrawObject.h"

// Not drawn yet: these kinds build no outline until their catalogue is written.
void CDrawObject::BuildBlockArrowheadKindPath(Gdiplus::GraphicsPath*, float, float, float, float) {}
